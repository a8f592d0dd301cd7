/*
 * Cuts one piece loose and flies it to a target fixed at set-up. Init must come first, as it
 * supplies the target and the highlight that CutThisPart hides.
 */
#include "stories/CutItemHandler.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "stories/DinoStoryController.h"
#include "stories/StoryInteractionHandler.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zentor::Dino {

void CutItemHandler::Init(engine::Vector3 a_vFinalPosition, int a_iIndex) {
    moveToPosition = a_vFinalPosition;
    highlightTransform = engine::Ref<engine::Transform>(
        DinoStoryController::FindDeepChild(GetTransform(), fmt::format("drag_item_highlight_{0:02}", a_iIndex)));
}

void CutItemHandler::EnableInteraction(bool a_bDoEnable) {
    if (a_bDoEnable) StoryInteractionHandler::FollowBone(GetTransform(), false);
}

void CutItemHandler::CutThisPart(float a_fDuration) {
    // The tool can stay close over many drag events; only the first starts a flight.
    if (isCut) return;
    // Set before the flight begins, since the cut handler counts cut pieces right after this call.
    isCut = true;
    if (moveToRoutine) StopCoroutine(moveToRoutine);
    moveToRoutine = StartCoroutine(MoveToEnd(a_fDuration));
    if (engine::Transform* highlight = highlightTransform.Get()) {
        StoryInteractionHandler::FollowBone(highlight, false);
        highlight->SetLocalScale(engine::Vector3::Zero());
    }
}

engine::Routine CutItemHandler::MoveToEnd(float a_fDuration) {
    const engine::Vector3 from = GetTransform()->Position();
    float progress = 0;
    while (progress < 1) {
        // Progress is a fraction of the duration: with 2 seconds, a frame of 0.5 adds 0.25. The
        // clamp below lands the last step exactly on the target.
        progress += engine::Time::DeltaTime() / a_fDuration;
        GetTransform()->SetPosition(from + (moveToPosition - from) * std::clamp(progress, 0.0f, 1.0f));
        co_await engine::EndOfFrame();
    }
    moveToRoutine = {};
}

}  // namespace Zentor::Dino
