/*
 * Animates one home screen item and turns its click into the handler call for its mode. Init
 * stores the handler, starts the endless AnimateItem routine and adjusts the name text for other
 * languages. The routine waits a random time, then alternates between two loops, each reached
 * through a one-shot transition; both directions share one routine that differs only in animation
 * names and wait range. The references are looked up again after each wait, since objects can go
 * while the routine is suspended.
 */
#include "core/DinoHomescreenUIItem.h"

#include "core/DinoHomescreenUIHandler.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"

namespace Zentor::Dino {

void DinoHomescreenUIItem::Describe(engine::TypeBuilder<DinoHomescreenUIItem>& type) {
    type.Field("GameState", &DinoHomescreenUIItem::GameState)
        .Field("m_refItemSkeleton", &DinoHomescreenUIItem::m_refItemSkeleton)
        .Method("OnButtonClicked", &DinoHomescreenUIItem::OnButtonClicked);
}

void DinoHomescreenUIItem::Init(DinoHomescreenUIHandler* a_refManager) {
    m_refManager = engine::Ref<DinoHomescreenUIHandler>(a_refManager);
    // Set before the routine starts, because AnimateItem ends at its first check if this is false.
    m_bKeepAnimating = true;
    StartCoroutine(AnimateItem());
    m_refNameHolder = engine::Ref<engine::GameObject>(Helper::GetChildObjectFromName(GetGameObject(), NAME_HOLDER_OBJECT_NAME, true));
    if (LanguageManager::CurrentLanguage() != DinoLanguages::English) {
        if (engine::GameObject* holder = m_refNameHolder.Get()) {
            // Longer names than the English ones must still fit.
            if (engine::Text* text = holder->GetComponentInChildren<engine::Text>(true)) text->SetEnableAutoSizing(true);
        }
    }
}

// GameState, set in the template, picks the handler method. None, the default, and modes without a
// case here do nothing.
void DinoHomescreenUIItem::OnButtonClicked() {
    DinoHomescreenUIHandler* handler = m_refManager.Get();
    if (handler == nullptr) return;
    switch (GameState) {
        case DinoGameStates::Explore: handler->OnARClicked(); break;
        case DinoGameStates::Catalogue: handler->OnCatalogueButtonClicked(); break;
        case DinoGameStates::DinoStories: handler->OnDinoStoriesClicked(); break;
        case DinoGameStates::ARKitMode: handler->OnARKitButtonClicked(); break;
        default: break;
    }
}

engine::Routine DinoHomescreenUIItem::AnimateItem() {
    // Each item draws its own delay of 3 to 9 seconds, so items started together by the handler do
    // not move in step.
    co_await engine::WaitForSeconds(engine::Random::Range(3.0f, 9.0f));
    // Tested once per pair of loops, so clearing the flag lets the current pair finish first.
    while (m_bKeepAnimating) {
        co_await GoToSecondAnimationAndLoopForRandomTime();
        co_await GoToFirstAnimationAndLoopForRandomTime();
    }
}

engine::Routine DinoHomescreenUIItem::GoToFirstAnimationAndLoopForRandomTime() {
    co_await GoToAnimationAndLoopForRandomTime("anim_04", "anim_01_loop", "anim_01", 3.0f, 9.0f);
}

engine::Routine DinoHomescreenUIItem::GoToSecondAnimationAndLoopForRandomTime() {
    co_await GoToAnimationAndLoopForRandomTime("anim_02", "anim_03_loop", "anim_03", 2.0f, 5.0f);
}

// Queues the transition and the loop on track 0, waits, then waits out the cycle in progress so
// that the next transition starts from the loop's end and not from mid-pose. Without a skeleton
// both ends stay 0, but the random wait still suspends the routine, so the caller's loop does not
// spin.
engine::Routine DinoHomescreenUIItem::GoToAnimationAndLoopForRandomTime(const char* a_strTransition,
                                                                        const char* a_strLoop,
                                                                        const char* a_strLoopFallback, float a_fMinWait,
                                                                        float a_fMaxWait) {
    engine::skeletal::SkeletonGraphic* skeleton = m_refItemSkeleton.Get();
    engine::skeletal::AnimationState* state = skeleton != nullptr ? skeleton->AnimationState() : nullptr;
    double transitionEnd = 0;
    double loopEnd = 0;
    if (state != nullptr) {
        if (auto transition = state->SetAnimation(0, a_strTransition, false)) transitionEnd = transition->AnimationEnd();
        // Skeletons differ in naming: the "_loop" animation is preferred, and the plain name is
        // used where it does not exist.
        const char* loop = state->Data().HasAnimation(a_strLoop) ? a_strLoop : a_strLoopFallback;
        // The transition's length is passed as the delay, so the loop starts as the transition
        // ends.
        if (auto queued = state->AddAnimation(0, loop, true, static_cast<float>(transitionEnd))) {
            loopEnd = queued->AnimationEnd();
        }
    }
    // With a transition of 1 s, a loop of 2 s and a range of 2 to 5 s, this waits 5 to 8 s: the
    // transition, one full loop and the random part.
    co_await engine::WaitForSeconds(transitionEnd + loopEnd + engine::Random::Range(a_fMinWait, a_fMaxWait));

    // The skeleton may have gone while waiting.
    skeleton = m_refItemSkeleton.Get();
    state = skeleton != nullptr ? skeleton->AnimationState() : nullptr;
    double rest = 0;
    if (state != nullptr) {
        // What is left of the current cycle: 0.5 s into a 2 s loop gives a further wait of 1.5 s.
        if (auto current = state->GetCurrent(0)) rest = current->AnimationEnd() - current->AnimationTime();
    }
    co_await engine::WaitForSeconds(rest);
}

}  // namespace Zentor::Dino
