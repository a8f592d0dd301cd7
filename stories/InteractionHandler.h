#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Quaternion.h"
#include "stories/StoryInteractionHandler.h"

#include <string>

namespace Zentor::Dino {

class AffectedObj;

// The drag, click and rotate objects of a story picture; the kind is fixed at set-up.
// Drag: carried to its target node it glides onto it and reports a success; dropped anywhere
// else it reports a failure (and glides back when its record asks for it). Click: one tap
// reports. Rotate: turned about its centre in one direction through the record's degrees, it
// settles at exactly that angle and reports.
class InteractionHandler : public StoryInteractionHandler,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
public:
    static void Describe(engine::TypeBuilder<InteractionHandler>& type);

    static constexpr float LANDING_DURATION = 0.29f;
    static constexpr float RAD_TO_DEG = 57.29578f;

    float ScreenOffsetX = 50;
    float ScreenOffsetY = 50;
    std::string interactableObjectName;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTransform;
    bool onSuccessStop = true;
    engine::Ref<engine::PolygonCollider2D> polyCollider2d;
    bool showHighlightOnDrag = false;
    engine::Ref<engine::Transform> highlightNode;
    engine::Ref<engine::Transform> yellowTextNode;
    engine::Ref<engine::Transform> whiteTextNode;
    engine::Ref<engine::Transform> hintUINode;
    engine::Ref<engine::Transform> hintCommonUINode;
    engine::Vector3 highlightNodeInitScale = engine::Vector3::One();
    engine::Vector3 yellowTextNodeInitScale = engine::Vector3::One();
    engine::Vector3 whiteTextNodeInitScale = engine::Vector3::One();
    engine::Vector3 hintUINodeInitScale = engine::Vector3::One();
    engine::Vector3 hintCommonUINodeInitSclale = engine::Vector3::One();
    engine::Vector3 startInteractionPos;
    engine::Quaternion startRot;
    bool hideCommonHintUIAtEnd = false;
    bool isInteracting = false;
    bool alwaysShowHighlight = false;
    engine::Ref<AffectedObj> affectedObj;
    float rotateAngle = 0;
    float lastDir = 0;
    engine::Vector3 rotateObjPos;
    float angleOffset = 0;
    float startAngleZ = 0;
    engine::RoutineHandle snapBackRoutine;

    void Awake() override;
    void Init(InteractionHandlerSetup a_refSetup) override;
    void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) override;
    void SetInteractable(bool a_bInteractable);
    void ShowHighlight(bool a_bShow) override;
    void ShowHintUI(bool a_bShow);
    void ShowHintCommonUI(bool a_bShow);
    void OnDragging(bool a_bIsDragging, bool a_bSnapBack);
    void ResetInteractionUI() override;
    void ResetToStart(bool a_bAlways) override;
    void SetToEndPosition() override;
    void FollowNode(bool a_bFollow);

    void OnPointerDown(engine::PointerEventData& a_refEventData) override;
    void OnDrag(engine::PointerEventData& a_refEventData) override;
    void OnPointerUp(engine::PointerEventData& a_refEventData) override;

    void OnClick();
    engine::Routine SnapBackObj(engine::Vector3 a_vStartPos, engine::Vector3 a_vEndPos, bool a_bIsSuccess);
    engine::Routine SnapToAngle(float a_fFinalAngleZ, float a_fDuration, bool a_bInvokeSuccess);
    // Strictly between the planes through A and B at right angles to AB.
    static bool IsBetweenPoints(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C);
    // In 0 to below 360.
    static float GetClampedAngle(float a_fAngleZ);
    // 1 for a clockwise step since the last check, -1 for a counter-clockwise one, 0 otherwise.
    int Check();
    void MoveAffectedObjects();

private:
    const class DraggableObjData* Drag() const;
    const class ClickableObjData* Click() const;
    const class RotateObjData* Rotate() const;
    float AngleZ() const;
    void SetAngleZ(float a_fAngle);
    bool CloseToTarget() const;
    void StartGlide(engine::Vector3 a_vStart, engine::Vector3 a_vEnd, bool a_bIsSuccess);
    float CompletedAngle() const;
    void Turn(const engine::Vector2& a_vPointer);
};

}  // namespace Zentor::Dino
