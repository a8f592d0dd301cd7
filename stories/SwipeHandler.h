#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "stories/InteractionType.h"

#include <string>

namespace engine {
class PolygonCollider2D;
namespace skeletal {
class SkeletonAnimation;
}  // namespace skeletal
}  // namespace engine

namespace Zentor::Dino {

class SwipeInteractionHandler;

// One piece covering a swipe area: it vanishes when the finger passes over it while the
// area is being rubbed.
class SwipeHandler : public engine::Component, public engine::IPointerEnterHandler {
public:
    InteractionType interactionType = InteractionType::CLEAR;
    engine::Ref<SwipeInteractionHandler> swipeInteractionHandler;
    engine::Ref<engine::PolygonCollider2D> polyCollider2d;
    bool isInteractable = false;

    void Init(SwipeInteractionHandler* a_refSwipeInteractionHandler, const std::string& a_strSwipeObjName,
              InteractionType a_eInteractionType, engine::skeletal::SkeletonAnimation* a_refSkeleton,
              engine::PolygonCollider2D* a_refPoly2D);
    void EnableInteraction(bool a_bEnable);
    void OnPointerEnter(engine::PointerEventData& a_refEventData) override;
    void HideThis();
};

}  // namespace Zentor::Dino
