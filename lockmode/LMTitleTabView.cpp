/*
 * Slides a tab's title background in and out and can destroy the tab's object once the slide ends.
 * SetTitleBG keeps one slide running at a time, and ShowHideTitleBG moves the background from
 * wherever it is.
 */
#include "lockmode/LMTitleTabView.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace Zentor::Dino {
namespace {

engine::RectTransform* RectOf(engine::GameObject* a_refObject) {
    return a_refObject != nullptr ? a_refObject->GetRectTransform() : nullptr;
}

}  // namespace

void LMTitleTabView::Start() { Prepare(); }

void LMTitleTabView::PrepareIfStarted() {
    if (isInit) Prepare();
}

void LMTitleTabView::ParkTitleBG() {
    engine::GameObject* background = titleBG.Get();
    if (background == nullptr) return;
    // Moved to the hidden position before being activated, so it does not appear in its shown
    // place first.
    if (engine::RectTransform* rect = RectOf(background)) rect->SetAnchoredPosition({0, TITLE_HIDDEN_Y});
    background->SetActive(true);
}

void LMTitleTabView::DestroyOrSlideAway() {
    if (shownUI) {
        SetTitleBG(false, true);
    } else {
        engine::Destroy(GetGameObject());
    }
}

void LMTitleTabView::SetTitleBG(bool doShow, bool destroyAtEnd) {
    // A slide that is replaced also loses its destroyAtEnd; only the newest call decides.
    if (moveTitleCor) StopCoroutine(moveTitleCor);
    moveTitleCor = StartCoroutine(ShowHideTitleBG(doShow, destroyAtEnd));
}

engine::Routine LMTitleTabView::ShowHideTitleBG(bool doShow, bool destroyAtEnd) {
    engine::RectTransform* rect = RectOf(titleBG.Get());
    if (rect != nullptr) {
        const engine::Vector2 start = rect->AnchoredPosition();
        const engine::Vector2 end(0, doShow ? 0 : TITLE_HIDDEN_Y);
        // Time follows the distance left: a slide reversed halfway takes half of
        // TITLE_SLIDE_SECONDS. Already at the end gives 0, which skips the loop and its division.
        const float duration = std::fabs(start.y - end.y) / TITLE_HIDDEN_Y * TITLE_SLIDE_SECONDS;
        float t = 0;
        while (duration > 0 && t < 1) {
            t += engine::Time::DeltaTime() / duration;
            // Fetched again each frame, since the background may be destroyed while the routine is
            // suspended.
            rect = RectOf(titleBG.Get());
            if (rect == nullptr) break;
            rect->SetAnchoredPosition(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
            co_await engine::EndOfFrame();
        }
        if (engine::RectTransform* last = RectOf(titleBG.Get())) last->SetAnchoredPosition(end);
    }
    if (destroyAtEnd) engine::Destroy(GetGameObject());
}

}  // namespace Zentor::Dino
