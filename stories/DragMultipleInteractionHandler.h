#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/input/EventInterfaces.h"
#include "stories/StoryInteractionHandler.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

class AffectedObj;
class DraggableMultipleObjData;

// An object the child can drop on any of several targets: it lands on the first target in
// reach, the story plays that target's reaction, and the object comes back for the next one.
class DragMultipleInteractionHandler : public StoryInteractionHandler,
                                       public engine::IPointerDownHandler,
                                       public engine::IDragHandler,
                                       public engine::IPointerUpHandler {
public:
    static void Describe(engine::TypeBuilder<DragMultipleInteractionHandler>& type);

    static constexpr float LANDING_DURATION = 0.29f;

    float ScreenOffsetX = 50;
    float ScreenOffsetY = 50;
    std::string interactableObjectName;
    engine::Ref<engine::PolygonCollider2D> polyCollider2d;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Ref<engine::Transform> startTransform;
    // In the order of the record's target names; names without a node are left out.
    std::vector<engine::Ref<engine::Transform>> endTransforms;
    engine::Ref<engine::Transform> highlightNode;
    engine::Vector3 highlightNodeInitScale = engine::Vector3::One();
    std::vector<engine::Ref<engine::Transform>> hintUINodes;
    std::vector<engine::Vector3> hintUINodeInitScales;
    engine::Vector3 startInteractionPos;
    bool alwaysShowHighlight = false;
    engine::Ref<AffectedObj> affectedObj;
    engine::RoutineHandle snapBackRoutine;
    std::vector<bool> endPositionReached;
    // The reaction of the target reached last.
    int NextActionId = -1;

    void Init(InteractionHandlerSetup a_refSetup) override;
    void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) override;
    bool AllEndPositionReached() const override;
    int ReachedNextActionId() const override { return NextActionId; }
    void ResetToStart(bool a_bAlways) override;
    void ShowHighlight(bool a_bShow) override;
    void SetInteractable(bool a_bInteractable);
    void ShowHintUI(bool a_bShow);
    void OnDragging(bool a_bIsDragging);
    void CloseToEndPos(int a_iEndIndex);

    void OnPointerDown(engine::PointerEventData& a_refEventData) override;
    void OnDrag(engine::PointerEventData& a_refEventData) override;
    void OnPointerUp(engine::PointerEventData& a_refEventData) override;

    engine::Routine SnapBackObj(engine::Vector3 a_vStartPos, engine::Vector3 a_vEndPos, bool a_bIsSuccess,
                                int a_iEndIndex);

private:
    const DraggableMultipleObjData* Data() const;
    // The first target within reach, in list order; -1 when none.
    int TargetInReach() const;
    void StartGlide(engine::Vector3 a_vEnd, bool a_bIsSuccess, int a_iEndIndex);
};

}  // namespace Zentor::Dino
