#pragma once

#include "engine/input/EventInterfaces.h"
#include "stories/StoryInteractionHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class TemplateAsset;
}  // namespace engine

namespace Zentor::Dino {

class SwipeHandler;
class SwipeObjData;

// An area of the picture covered with pieces (its direct children): the child presses inside
// it and rubs, a brush and a dust effect follow the finger, and each piece passed over
// vanishes. Enough pieces gone is a success; there is no failure.
class SwipeInteractionHandler : public StoryInteractionHandler,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler {
public:
    static constexpr float BRUSH_HEIGHT = 2.5f;

    std::string interactableObjectName;
    engine::Vector3 screenPoint;
    std::shared_ptr<engine::TemplateAsset> dustParticle;
    engine::Ref<engine::GameObject> dustBrush;
    engine::Ref<engine::PolygonCollider2D> polyCollider2d;
    std::vector<engine::Ref<SwipeHandler>> swipeHandlers;
    int currSwipedCount = 0;
    int totalSwipeObjects = 0;
    engine::Ref<engine::Transform> swipeBrush;
    engine::Vector3 brushInitScale = engine::Vector3::One();

    // One flag for every swipe area: set from a press on an area until release or completion.
    static bool StartCleaning();
    static void SetStartCleaning(bool a_bCleaning);

    void Init(InteractionHandlerSetup a_refSetup) override;
    void SetupSwipeHandlers();
    void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) override;

    void OnPointerDown(engine::PointerEventData& a_refEventData) override;
    void OnDrag(engine::PointerEventData& a_refEventData) override;
    void OnPointerUp(engine::PointerEventData& a_refEventData) override;
    void OnBrushStart(engine::Vector3 a_vPoint);
    void UpdateBrushPosition(engine::Vector3 a_vPoint);
    void OnBrushEnd();
    void OnSwipeDone();
    // A dust copy below the parent that removes itself a second later.
    void InitDust(engine::Transform* a_refParent, engine::Vector3 a_vPosition);

private:
    const SwipeObjData* Data() const;
};

}  // namespace Zentor::Dino
