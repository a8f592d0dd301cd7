/*
 * Runs a star popup from set-up to answer. Initialize has to be called first with the manager: it
 * wires the buttons, locks submit and builds two parallel lists with one entry per child of the
 * stars' holder. A star click redraws the whole row, stores the rating and unlocks submit, which
 * then tracks that rating and hands it over. Submit and close both look the manager up at the
 * moment of the click, since it may be gone by then.
 */
#include "services/DinoRatingUIHandler.h"

#include "core/AudioManager.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>

namespace Zentor::Dino {

void DinoRatingUIHandler::Describe(engine::TypeBuilder<DinoRatingUIHandler>& type) {
    type.Field("submitBtn", &DinoRatingUIHandler::submitBtn)
        .Field("closeBtn", &DinoRatingUIHandler::closeBtn)
        .Field("ratingStarsParent", &DinoRatingUIHandler::ratingStarsParent)
        .Field("titleText", &DinoRatingUIHandler::titleText)
        .Method("OnRatingClick", &DinoRatingUIHandler::OnRatingClick)
        .Method("OnSubmitButtonClicked", &DinoRatingUIHandler::OnSubmitButtonClicked)
        .Method("OnCloseButtonClicked", &DinoRatingUIHandler::OnCloseButtonClicked)
        .Method("SetSubmitButtonState", &DinoRatingUIHandler::SetSubmitButtonState);
}

std::string DinoRatingUIHandler::GetStarAnimName(int a_iRating) { return fmt::format("{:02}_star", a_iRating); }

// Can run again on the same popup: old listeners are removed before new ones are added, so one
// click does not fire twice, and the rating and both lists start afresh.
void DinoRatingUIHandler::Initialize(engine::Ref<IDinoFeedbackManager> a_refManager) {
    m_refManager = a_refManager;
    if (engine::Text* title = titleText.Get()) {
        TextLocalizationExtension::AddDynamicLocalizationText(title);
        title->SetText(LanguageManager::GetUIContentFromKey(RATING_TITLE_KEY));
    }
    if (engine::Button* submit = submitBtn.Get()) {
        submit->OnClick().RemoveAllListeners();
        submit->OnClick().AddListener(this, &DinoRatingUIHandler::OnSubmitButtonClicked);
    }
    if (engine::Button* close = closeBtn.Get()) {
        close->OnClick().RemoveAllListeners();
        close->OnClick().AddListener(this, &DinoRatingUIHandler::OnCloseButtonClicked);
    }
    currentRating = 0;
    SetSubmitButtonState(false);

    ratingButtons.clear();
    ratingGraphics.clear();
    engine::Transform* stars = ratingStarsParent.Get();
    if (stars == nullptr) return;
    // The child's position gives its rating: child 0 is one star, child 4 is five. An entry is
    // added even when a star lacks a button or graphic, so that index i stays star i + 1, which
    // OnRatingClick relies on.
    for (size_t i = 0; i < stars->ChildCount(); ++i) {
        int rating = static_cast<int>(i) + 1;
        engine::GameObject* star = stars->GetChild(i)->GetGameObject();
        engine::Button* button = star->GetComponentInChildren<engine::Button>(true);
        auto* graphic = star->GetComponentInChildren<engine::skeletal::SkeletonGraphic>(true);
        ratingButtons.emplace_back(button);
        ratingGraphics.emplace_back(graphic);
        if (button != nullptr) {
            button->OnClick().RemoveAllListeners();
            // The rating is captured by value, so each star keeps its own number after the loop
            // has moved on.
            button->OnClick().AddListener(this, [this, rating] { OnRatingClick(rating); });
        }
        ChangeAnim(graphic, STAR_OUTLINE_ANIM);
    }
}

void DinoRatingUIHandler::OnRatingClick(int a_iRating) {
    // With a rating of 3 in a row of five, stars 1 and 2 get the body animation, star 3 gets its
    // numbered one, and 4 and 5 return to the outline. Redrawing the whole row is what clears the
    // higher stars when the rating is lowered.
    for (size_t i = 0; i < ratingGraphics.size(); ++i) {
        int star = static_cast<int>(i) + 1;
        std::string anim = star < a_iRating    ? STAR_BODY_ANIM
                           : star == a_iRating ? GetStarAnimName(a_iRating)
                                               : STAR_OUTLINE_ANIM;
        ChangeAnim(ratingGraphics[i].Get(), anim);
    }
    currentRating = a_iRating;
    SetSubmitButtonState(true);
}

void DinoRatingUIHandler::SetSubmitButtonState(bool a_bInteractable) {
    if (engine::Button* submit = submitBtn.Get()) submit->SetInteractable(a_bInteractable);
}

void DinoRatingUIHandler::ChangeAnim(engine::skeletal::SkeletonGraphic* a_refGraphic, const std::string& a_strAnim) {
    if (a_refGraphic == nullptr) return;
    StartCoroutine(ChangeAnimAtEndOfFrame(engine::Ref<engine::skeletal::SkeletonGraphic>(a_refGraphic), a_strAnim));
}

// Both parameters are taken by value because the routine resumes after ChangeAnim has returned; a
// reference to its string could dangle. The graphic is looked up only after the wait, as it may be
// destroyed before the frame ends.
engine::Routine DinoRatingUIHandler::ChangeAnimAtEndOfFrame(engine::Ref<engine::skeletal::SkeletonGraphic> a_refGraphic,
                                                            std::string a_strAnim) {
    co_await engine::EndOfFrame();
    engine::skeletal::SkeletonGraphic* graphic = a_refGraphic.Get();
    if (graphic == nullptr || graphic->AnimationState() == nullptr) co_return;
    graphic->AnimationState()->SetAnimation(0, a_strAnim, false);
}

void DinoRatingUIHandler::PlayButtonClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

// May return null, and the popup is then already on its way out, so callers test the result.
IDinoFeedbackManager* DinoRatingUIHandler::TakeManager() {
    IDinoFeedbackManager* manager = m_refManager.Get();
    if (manager == nullptr) engine::Destroy(GetGameObject());
    return manager;
}

void DinoRatingUIHandler::OnSubmitButtonClicked() {
    AnalyticsDictionary properties;
    properties["StarsClicked"] = currentRating;
    Mintaloom::MintaloomAnalyticsManager::Track(RATING_STARS_CLICKED_EVENT, properties, true);
    // Locked before the manager is told, so a second tap cannot send the same rating again;
    // choosing a star unlocks it.
    SetSubmitButtonState(false);
    PlayButtonClick();
    if (auto* manager = TakeManager()) manager->OnSubmitRating(currentRating);
}

void DinoRatingUIHandler::OnCloseButtonClicked() {
    PlayButtonClick();
    if (auto* manager = TakeManager()) manager->OnRatingPopupCloseClicked();
}

}  // namespace Zentor::Dino
