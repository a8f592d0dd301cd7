/*
 * Prepares one covering piece and hides it when the pointer enters it during a rub. Init must come
 * first, as it finds or makes the collider that EnableInteraction switches together with the
 * piece's own flag. An accepted entry goes through HideThis to the owning area, which counts it
 * and decides when the rub is complete.
 */
#include "stories/SwipeHandler.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "stories/DinoStoryController.h"
#include "stories/StoryInteractionHandler.h"
#include "stories/SwipeInteractionHandler.h"

namespace Zentor::Dino {

void SwipeHandler::Init(SwipeInteractionHandler* a_refSwipeInteractionHandler, const std::string& a_strSwipeObjName,
                        InteractionType a_eInteractionType, engine::skeletal::SkeletonAnimation* a_refSkeleton,
                        engine::PolygonCollider2D* a_refPoly2D) {
    swipeInteractionHandler = engine::Ref<SwipeInteractionHandler>(a_refSwipeInteractionHandler);
    interactionType = a_eInteractionType;
    StoryInteractionHandler::FollowBone(GetTransform(), false);
    engine::PolygonCollider2D* own = GetComponent<engine::PolygonCollider2D>();
    // The piece's own collider comes first, then a copy of the one passed in, and with neither,
    // one made from the skeleton's bounding box.
    if (own == nullptr && a_refPoly2D == nullptr) {
        own = DinoStoryController::SetBoundingBoxFollower(a_refSkeleton, GetTransform(), a_strSwipeObjName,
                                                          DinoStoryController::BOUNDING_BOX_PREFIX);
    } else if (own == nullptr) {
        own = GetGameObject()->AddComponent<engine::PolygonCollider2D>();
        own->SetIsTrigger(true);
        own->SetPath(0, a_refPoly2D->GetPath(0));
        // The outline now belongs to the piece itself; left enabled, the source would be a second
        // collider of the same shape.
        a_refPoly2D->SetEnabled(false);
    }
    if (own == nullptr) engine::Debug::LogWarning("[SwipeHandler/Init] : No PolygonCollider2D found");
    polyCollider2d = engine::Ref<engine::PolygonCollider2D>(own);
}

void SwipeHandler::EnableInteraction(bool a_bEnable) {
    if (engine::PolygonCollider2D* collider = polyCollider2d.Get()) collider->SetEnabled(a_bEnable);
    isInteractable = a_bEnable;
}

void SwipeHandler::OnPointerEnter(engine::PointerEventData& /*a_refEventData*/) {
    // StartCleaning is the flag shared by the swipe areas, so a pointer merely passing over, with
    // no rub under way, leaves the piece in place.
    if (StoryInteractionHandler::IsStoryPaused() || !isInteractable || interactionType != InteractionType::CLEAR ||
        !SwipeInteractionHandler::StartCleaning()) {
        return;
    }
    HideThis();
}

void SwipeHandler::HideThis() {
    // Hidden by scale instead of destroyed, so the area's reference to the piece stays usable.
    GetTransform()->SetLocalScale(engine::Vector3::Zero());
    if (SwipeInteractionHandler* area = swipeInteractionHandler.Get()) area->OnSwipeDone();
}

}  // namespace Zentor::Dino
