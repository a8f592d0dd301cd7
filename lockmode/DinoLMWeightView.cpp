/*
 * Runs a quiz in which the player picks how many reference objects match the dinosaur's weight.
 * Prepare clears the texts and starts LoadData, which fetches the reference weight and picture,
 * opens interaction and builds the answer buttons. A press reaches SelectedOption, which starts
 * two routines side by side: LoadMatchItems fills the compare panel and ShowClickFeedback colours
 * the button. allowInteraction is the gate between them: a press closes it, a wrong answer reopens
 * it after the feedback, and the right one leaves it closed and goes on to the sentence and
 * CompletedTab.
 */
#include "lockmode/DinoLMWeightView.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/text/AsciiText.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "lockmode/CustomTabButtonView.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/HelperAudioGuard.h"
#include "lockmode/LMModeView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zentor::Dino {
namespace {

// Held apart from the views, so the flag is shared between instances of the tab.
struct Statics {
    bool playedHelperAudio = false;
};

// The comparison is exact and in lower case, so LoadData passes the icon name through Lower first.
// A name not listed gives an empty title.
std::string ReferenceTitle(const std::string& a_strIcon) {
    if (a_strIcon == "elephant") return DinoLockModeConstants::WeightTextElephant();
    if (a_strIcon == "bear") return DinoLockModeConstants::WeightTextBear();
    if (a_strIcon == "labrador") return DinoLockModeConstants::WeightTextLabrador();
    if (a_strIcon == "schoolbag") return DinoLockModeConstants::WeightTextSchoolBag();
    if (a_strIcon == "bread") return DinoLockModeConstants::WeightTextBread();
    if (a_strIcon == "diningtable") return DinoLockModeConstants::WeightTextTable();
    return "";
}

// Works on its own copy, so the data keeps the original spelling that LoadSprite is given.
std::string Lower(std::string a_strText) {
    std::transform(a_strText.begin(), a_strText.end(), a_strText.begin(), engine::AsciiLower);
    return a_strText;
}

void SetText(const engine::Ref<engine::Text>& a_refText, const std::string& a_strValue) {
    if (engine::Text* text = a_refText.Get()) text->SetText(a_strValue);
}

void SetShown(engine::GameObject* a_refObject, bool a_bShow) {
    if (a_refObject != nullptr) a_refObject->SetActive(a_bShow);
}

}  // namespace

void DinoLMWeightView::Describe(engine::TypeBuilder<DinoLMWeightView>& type) {
    type.Field("titleBG", &DinoLMWeightView::titleBG)
        .Field("titleText", &DinoLMWeightView::titleText)
        .Field("comparePanel", &DinoLMWeightView::comparePanel)
        .Field("buttonsPanel", &DinoLMWeightView::buttonsPanel)
        .Field("dinoWeightText", &DinoLMWeightView::dinoWeightText)
        .Field("compareWeightText", &DinoLMWeightView::compareWeightText);
}

// Returns a reference, so a caller can set the flag as well as read it.
bool& DinoLMWeightView::PlayedHelperAudio() {
    static engine::StaticState<Statics> state;
    return state->playedHelperAudio;
}

// Rounds before formatting: 0.96 kg is scaled to 9.6, rounded to 10 and divided back to 1, so it
// shows as "1"; 0.44 kg shows as "0.4" and 2.5 kg as "2".
std::string DinoLMWeightView::KilogramsText(float a_fPounds) {
    const float kilograms = a_fPounds * DinoMiscConstants::LBStoKGsRatio;
    // The default rounding mode sends halves to the even neighbour.
    const float rounded = kilograms < 1 ? std::nearbyint(kilograms * 10) / 10 : std::nearbyint(kilograms);
    // The plain "{}" writes the shortest text that reads back as the same float, so a whole value
    // gets no ".0".
    return fmt::format("{}", rounded);
}

void DinoLMWeightView::InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) {
    dinoData = std::move(dinoDataRef);
    lMModeView = engine::Ref<LMModeView>(lmModeViewRef);
    // The largest cell, for the single picture shown before an answer; LoadMatchItems picks the
    // size again for each choice.
    SetGridCellSize(500);
    // Comes after the data is stored, because Prepare returns without loading when dinoData is
    // null.
    PrepareIfStarted();
}

void DinoLMWeightView::Prepare() {
    isInit = true;
    for (const auto* text : {&titleText, &compareWeightText, &dinoWeightText}) {
        if (engine::Text* found = text->Get()) TextLocalizationExtension::AddDynamicLocalizationText(found);
    }
    ParkTitleBG();
    // Text left in the template would otherwise stay visible until LoadData and the right answer
    // write their own.
    SetText(titleText, "");
    SetText(compareWeightText, "");
    SetText(dinoWeightText, "");
    if (dinoData == nullptr) return;
    RestartLoadData(LoadData());
}

void DinoLMWeightView::HideView() {
    // Stopped first, so that loading does not go on to add buttons to a view that is being hidden.
    StopLoadData();
    // Set once the right answer has brought up the sentence. The quiz parts are then switched off
    // here, before DestroyOrSlideAway deals with the rest of the view.
    if (shownUI) {
        SetShown(dinoWeightText.Get() != nullptr ? dinoWeightText.Get()->GetGameObject() : nullptr, false);
        SetShown(compareWeightText.Get() != nullptr ? compareWeightText.Get()->GetGameObject() : nullptr, false);
        SetShown(buttonsPanel.Get(), false);
        SetShown(comparePanel.Get(), false);
    }
    DestroyOrSlideAway();
}

void DinoLMWeightView::SetTitleText(const std::string& msg) { SetText(titleText, msg); }

void DinoLMWeightView::SetGridCellSize(float a_fSide) {
    engine::GameObject* panel = comparePanel.Get();
    auto* grid = panel != nullptr ? panel->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (grid != nullptr) grid->SetCellSize({a_fSide, a_fSide});
}

// Needs dinoData; its caller LoadData is started by Prepare after the null check.
void DinoLMWeightView::SetWeightTexts(float a_fReferencePounds) {
    if (LanguageManager::IsCurrLanguageUsesMetric()) {
        SetText(dinoWeightText, fmt::format("{0} kgs", KilogramsText(dinoData->Weight)));
        SetText(compareWeightText, fmt::format("{0} {1}", KilogramsText(a_fReferencePounds), "kgs"));
        return;
    }
    const std::string unit = DinoLockModeConstants::LBS_Text();
    // Pounds are cut, not rounded: 1200.9 shows as 1200. The reference weight below keeps its
    // fraction, so an object of 0.5 does not show as 0.
    SetText(dinoWeightText, fmt::format("{0} {1}", static_cast<long long>(std::trunc(dinoData->Weight)), unit));
    SetText(compareWeightText, fmt::format("{0} {1}", a_fReferencePounds, unit));
}

engine::Routine DinoLMWeightView::LoadData() {
    // The single suspension in this routine: title, picture, texts and buttons all follow in one
    // go after it.
    co_await engine::NextFrame();
    DinoLockModeManager* manager = Driver();
    const std::string icon = Lower(dinoData->WeightIconToUse);
    const float* found = manager != nullptr ? manager->DinoReferencesWeights.Find(icon) : nullptr;
    // An icon without an entry counts as 0 pounds, and the quiz still loads.
    const float referencePounds = found != nullptr ? *found : 0;
    engine::Debug::LogWarning(fmt::format("[LoadData]: WeightView Init {0}", dinoData->WeightIconToUse));
    if (LMModeView* view = ModeView()) view->SetTitleText(true, ReferenceTitle(icon));
    if (manager == nullptr) co_return;
    // Has to come before LoadOneCompareItem, since LoadCompareItem takes its picture from this
    // field.
    spriteToShowForComparison = manager->LoadSprite(dinoData->WeightIconToUse);
    PlayHelperAuido();
    allowInteraction = true;
    if (LMModeView* view = ModeView()) view->TabViewInitFinished();
    LoadOneCompareItem();

    auto buttonTemplate = manager->LoadObject(OPTION_BUTTON_TEMPLATE);
    if (buttonTemplate == nullptr) co_return;
    if (!DinoLMWeightAnswers::ParseWholeNumber(dinoData->WeightAnswers.CorrectAnswer, correctAnswer)) {
        // The quiz cannot be won; the other answers still show.
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoLMWeightView/LoadData] : Correct weight answer is not a whole number : " +
                                  dinoData->WeightAnswers.CorrectAnswer);
        // The field starts at 0, which an answer of 0 would match.
        correctAnswer = -1;
    }
    SetWeightTexts(referencePounds);
    engine::GameObject* panel = buttonsPanel.Get();
    if (panel == nullptr) co_return;
    for (int value : dinoData->WeightOptionsShuffled()) {
        engine::GameObject* instance = engine::Instantiate(buttonTemplate, panel->GetTransform());
        if (instance == nullptr) continue;
        auto* button = instance->AddComponent<CustomTabButtonView>();
        // The handler keeps a Ref and its own copy of value, so each press reports its own button
        // and number long after the loop has moved on.
        const engine::Ref<CustomTabButtonView> buttonRef(button);
        button->Init(std::to_string(value), [this, buttonRef, value] { SelectedOption(buttonRef.Get(), value); });
    }
}

// Puts up the resting state of the panel, one picture, at the start and again after a wrong
// answer.
void DinoLMWeightView::LoadOneCompareItem() {
    DinoLockModeManager* manager = Driver();
    if (auto matchTemplate = manager != nullptr ? manager->LoadObject(MATCH_ITEM_TEMPLATE) : nullptr) {
        LoadCompareItem(matchTemplate);
    }
}

void DinoLMWeightView::LoadCompareItem(const std::shared_ptr<engine::TemplateAsset>& a_refTemplate) {
    engine::GameObject* panel = comparePanel.Get();
    engine::GameObject* item = panel != nullptr ? engine::Instantiate(a_refTemplate, panel->GetTransform()) : nullptr;
    if (item == nullptr) return;
    if (auto* image = item->GetComponentInChildren<engine::Image>(true)) image->SetSprite(spriteToShowForComparison);
}

void DinoLMWeightView::ClearCompareItem() {
    engine::GameObject* panel = comparePanel.Get();
    if (panel == nullptr) return;
    // Walks a copy of the list, because destroying a child may change the transform's own list
    // during the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(panel->GetTransform()->Children())) {
        engine::Destroy(child->GetGameObject());
    }
}

void DinoLMWeightView::SelectedOption(CustomTabButtonView* buttonView, int optionSelected) {
    if (!allowInteraction) return;
    // Set before the routine starts, because LoadMatchItems reads both the cell size and the
    // number of pictures from it.
    noOfItemsToCompare = optionSelected;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    engine::Debug::LogWarning(fmt::format("[SelectedOption] : {0}", optionSelected));
    // An earlier fill that is still running would go on adding pictures to the panel cleared next.
    if (loadMatches) StopCoroutine(loadMatches);
    ClearCompareItem();
    // Closed until ShowClickFeedback reopens it, so a second press during the feedback has no
    // effect.
    allowInteraction = false;
    loadMatches = StartCoroutine(LoadMatchItems());
    const bool right = optionSelected == correctAnswer;
    if (!right) {
        if (DinoLockModeManager* manager = Driver()) manager->PlaySFXAudio("error_pop_up");
    }
    StartCoroutine(ShowClickFeedback(buttonView, right));
}

engine::Routine DinoLMWeightView::LoadMatchItems() {
    DinoLockModeManager* manager = Driver();
    auto matchTemplate = manager != nullptr ? manager->LoadObject(MATCH_ITEM_TEMPLATE) : nullptr;
    // Cells shrink as the count grows: 1 or 2 pictures get 500, 3 to 6 get 420, 7 or more get 350.
    SetGridCellSize(noOfItemsToCompare >= 7 ? 350.0f : noOfItemsToCompare >= 3 ? 420.0f : 500.0f);
    if (matchTemplate == nullptr) co_return;
    for (int made = 0; made < noOfItemsToCompare; ++made) {
        LoadCompareItem(matchTemplate);
        // Spreads the work over frames: an answer of 5 adds one picture in each of five frames.
        co_await engine::EndOfFrame();
    }
}

engine::Routine DinoLMWeightView::ShowClickFeedback(CustomTabButtonView* buttonView, bool success) {
    LMModeView* view = ModeView();
    if (view != nullptr) view->SetInfoText(false, "");
    engine::Transform* background =
        buttonView != nullptr ? Helper::FindDeepChild(buttonView->GetTransform(), "btn-bg") : nullptr;
    // Held as Refs and fetched anew after the waits, because the button can be destroyed while the
    // routine is suspended.
    const engine::Ref<engine::Image> picture(background != nullptr ? background->GetGameObject()->GetComponent<engine::Image>()
                                                                   : nullptr);
    const engine::Ref<engine::Shadow> shadow(background != nullptr ? background->GetGameObject()->GetComponent<engine::Shadow>()
                                                                   : nullptr);
    const engine::Ref<engine::Text> label(background != nullptr ? background->GetGameObject()->GetComponentInChildren<engine::Text>(true)
                                                                : nullptr);
    // The colours are read before the tint below; read later, they would hold the feedback colours
    // and restore would bring nothing back.
    const engine::Color pictureColor = picture.Get() != nullptr ? picture.Get()->GetColor() : engine::Color();
    const engine::Color shadowColor = shadow.Get() != nullptr ? shadow.Get()->EffectColor() : engine::Color();
    const engine::Color labelColor = label.Get() != nullptr ? label.Get()->GetColor() : engine::Color();
    if (engine::Image* found = picture.Get()) found->SetColor(Helper::GetColorFromHex(success ? "009621" : "FF7557"));
    if (engine::Text* found = label.Get()) found->SetColor(Helper::GetColorFromHex("FFFFFF"));
    // Capturing by reference holds across the waits, since the captured locals live in the
    // routine's own frame.
    auto restore = [&] {
        if (engine::Image* found = picture.Get()) found->SetColor(pictureColor);
        if (engine::Shadow* found = shadow.Get()) found->SetEffectColor(shadowColor);
        if (engine::Text* found = label.Get()) found->SetColor(labelColor);
    };

    if (!success) {
        co_await engine::WaitForSeconds(WRONG_FEEDBACK_SECONDS);
        restore();
        // The chosen number of pictures stays up during the wait, so the player can see the wrong
        // amount before the panel returns to one. Interaction opens last, when the panel is ready
        // for another try.
        ClearCompareItem();
        LoadOneCompareItem();
        allowInteraction = true;
        co_return;
    }
    co_await engine::WaitForSeconds(RIGHT_FEEDBACK_SECONDS);
    restore();
    SetShown(buttonsPanel.Get(), false);
    // Asked for again, because the mode view may have gone during the wait.
    if ((view = ModeView()) != nullptr) {
        view->SetInfoText(false, "");
        view->SetTitleText(false, "");
    }
    SetTitleText(fmt::format("{0}", dinoData->WeightSentence));
    SetTitleBG(true, false);
    // Tells HideView that the sentence is up and the quiz parts can be switched off.
    shownUI = true;
    co_await engine::WaitForSeconds(SENTENCE_DELAY_SECONDS);
    DinoLockModeManager* manager = Driver();
    const float length = manager != nullptr ? manager->PlayVOAudio(SelectedModelKey() + "_weight_sen") : 0;
    // Leaves a second after the voice: a clip of 3 seconds waits 4. Without a manager the length
    // is 0 and the tab completes after 1 second.
    co_await engine::WaitForSeconds(length + 1.0);
    if ((view = ModeView()) != nullptr) view->CompletedTab(this);
}

void DinoLMWeightView::PlayHelperAuido() {
    HelperAudioGuard::Play(HELPER_AUDIO_PREF_KEY, PlayedHelperAudio(), DinoLockModeConstants::WeightHelperVO01());
}

}  // namespace Zentor::Dino
