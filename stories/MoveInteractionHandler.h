#pragma once

#include "engine/input/EventInterfaces.h"
#include "stories/StoryInteractionHandler.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class GameObject;
class TemplateAsset;
}  // namespace engine

namespace Zentor::Dino {

class MoveObjData;

// An object the child steers to a target: pressing and dragging sets a point the object
// chases at a fixed speed, the story camera following, inside the area of a background node.
// Close enough to the target it glides onto it and reports a success. With MoveBG the
// background chases the point instead.
class MoveInteractionHandler : public StoryInteractionHandler,
                               public engine::IPointerDownHandler,
                               public engine::IDragHandler,
                               public engine::IPointerUpHandler {
public:
    static constexpr float GLIDE_DURATION = 2.0f;
    static constexpr float CHASE_TOLERANCE_SQR = 0.1f;

    std::string interactableObjectName;
    engine::Vector3 camOffSet;
    float mainCamPosZ = 0;
    engine::Vector3 screenPoint;
    std::shared_ptr<engine::TemplateAsset> moveParticleTemplate;
    engine::Ref<engine::GameObject> moveBrush;
    engine::Ref<engine::GameObject> moveTrail;
    engine::Ref<engine::PolygonCollider2D> polyCollider2d;
    engine::Ref<engine::Transform> pointerTransform;
    engine::Ref<engine::Transform> endTransform;
    engine::Ref<engine::Transform> bgObj;
    engine::Vector3 bgObjInitStartPos;
    engine::RoutineHandle moveToRoutine;
    engine::Vector3 newMoveToPos;
    engine::Ref<engine::PolygonCollider2D> movementBoundary;
    engine::RoutineHandle alertRoutine;
    engine::RoutineHandle sfxRoutine;

    void Init(InteractionHandlerSetup a_refSetup) override;
    void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& a_refEventData) override;
    void OnDrag(engine::PointerEventData& a_refEventData) override;
    void OnPointerUp(engine::PointerEventData& a_refEventData) override;
    void OnMoveStart(engine::Vector3 a_vPoint);
    void UpdateMovePosition(engine::Vector3 a_vPoint);
    void OnMoveEnd();
    void OnMoveDone();

    engine::Routine MoveToPos(engine::Vector3 a_vStartPos, engine::Vector3 a_vEndPos, bool a_bIsSuccess);
    engine::Routine AlertOutOfZone();
    // Waits the clip's length, so at most one out sound plays at a time.
    engine::Routine StartPlayingSFX(std::string a_strName);
    // The node's right axis towards the point, in the picture plane.
    static void RotateTowards(engine::Transform* a_refToRotate, engine::Vector3 a_vPointTowards);

private:
    const MoveObjData* Data() const;
    // The background with MoveBG, else the object.
    engine::Transform* MovingNode() const;
    // Whose bone link the handler switches.
    engine::Transform* SwitchedNode() const;
    void FollowCamera();
};

}  // namespace Zentor::Dino
