/*
 * Drives a side bar in which a dinosaur is picked by scrolling to its name or tapping it.
 * OnDinoSelectBtnClick toggles the bar, and both directions run through AnimateWidths and end in
 * Opened or Closed. While the bar is open, a page change starts a timed chain: ChangeDino shows
 * the dinosaur, LockDino waits, and OnSelectedDino commits the choice, after which SelectedDino
 * closes the bar through the button's own handler. A page's key is the name of its text's game
 * object, which AddModelListButtons sets and the later steps read back.
 */
#include "roomar/ARDinoSelectionSideView.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Text.h"
#include "roomar/ARKitController.h"
#include "roomar/ARManager.h"
#include "roomar/ARUIManager.h"
#include "roomar/DinoARKitModeConstants.h"
#include "roomar/RoomARTiming.h"

#include <fmt/format.h>

namespace ARKitMode {
namespace {

struct Statics {
    bool firstTime = true;
};

Statics& State() {
    static engine::StaticState<Statics> statics;
    return *statics;
}

const char* const CHOSEN_COLOUR = "00A197";

engine::Color WithAlpha(const std::string& a_strHex, float a_fAlpha) {
    engine::Color color = Helper::GetColorFromHex(a_strHex);
    color.a = a_fAlpha;
    return color;
}

void Tint(engine::Image* a_refImage, const engine::Color& a_color) {
    if (a_refImage != nullptr) a_refImage->SetColor(a_color);
}

void PlayClick() {
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

}  // namespace

void ARDinoSelectionSideView::Describe(engine::TypeBuilder<ARDinoSelectionSideView>& type) {
    type.Field("sideBarTransform", &ARDinoSelectionSideView::sideBarTransform)
        .Field("sideBarBG", &ARDinoSelectionSideView::sideBarBG)
        .Field("modelNamesScrollRect", &ARDinoSelectionSideView::modelNamesScrollRect)
        .Field("modelNamesScrollSnap", &ARDinoSelectionSideView::modelNamesScrollSnap)
        .Field("dinoSelectBtn", &ARDinoSelectionSideView::dinoSelectBtn)
        .Field("dinoSelectBtnOuterBG", &ARDinoSelectionSideView::dinoSelectBtnOuterBG)
        .Field("dinoSeletionBtnShadow", &ARDinoSelectionSideView::dinoSeletionBtnShadow)
        .Field("dinoSeletionInnerImg", &ARDinoSelectionSideView::dinoSeletionInnerImg)
        .Field("dinoSeletionIconImg", &ARDinoSelectionSideView::dinoSeletionIconImg);
}

bool& ARDinoSelectionSideView::firstTime() { return State().firstTime; }

// The listeners hold a Ref instead of a bare this, so a call that comes after the picker is gone
// does nothing.
void ARDinoSelectionSideView::Awake() {
    engine::Ref<ARDinoSelectionSideView> self(this);
    if (engine::Button* button = dinoSelectBtn.Get()) {
        button->OnClick().AddListener(this, [self] {
            if (ARDinoSelectionSideView* picker = self.Get()) picker->OnDinoSelectBtnClick();
        });
    }
    if (engine::ScrollSnap* snap = modelNamesScrollSnap.Get()) {
        snap->OnPageChanged().AddListener(this, [self](int page) {
            if (ARDinoSelectionSideView* picker = self.Get()) picker->OnModelSelectionChanged(page);
        });
    }
    SetButtonUI(false);
}

// In the plain state, alpha 0 hides the inner image and the shadow, so their black is not seen.
// The button's handler uses the plain look when opening and the selected look when closing.
void ARDinoSelectionSideView::SetButtonUI(bool selected) {
    if (selected) {
        Tint(dinoSelectBtnOuterBG.Get(), WithAlpha("FFF600", 1));
        Tint(dinoSeletionIconImg.Get(), WithAlpha(CHOSEN_COLOUR, 1));
        Tint(dinoSeletionInnerImg.Get(), WithAlpha("FFFFFF", 1));
        Tint(dinoSeletionBtnShadow.Get(), WithAlpha("000000", 0.1f));
    } else {
        Tint(dinoSelectBtnOuterBG.Get(), WithAlpha("FFFFFF", 1));
        Tint(dinoSeletionIconImg.Get(), WithAlpha("FFFFFF", 1));
        Tint(dinoSeletionInnerImg.Get(), WithAlpha("000000", 0));
        Tint(dinoSeletionBtnShadow.Get(), WithAlpha("000000", 0));
    }
}

void ARDinoSelectionSideView::AddModelListButtons(const std::vector<std::string>& modelKeys) {
    ARManager* manager = ARManager::Instance();
    engine::ScrollRect* scroll = modelNamesScrollRect.Get();
    engine::ScrollSnap* snap = modelNamesScrollSnap.Get();
    if (manager == nullptr || scroll == nullptr || scroll->Content() == nullptr) return;
    // Advances only for pages that were really made, so the index a button captures matches the
    // page's place among them. If the second of three keys fails, the third gets index 1, not 2.
    int index = 0;
    for (const std::string& key : modelKeys) {
        auto asset = manager->LoadObject(PAGE_TEMPLATE);
        if (asset == nullptr) continue;
        engine::GameObject* page = engine::Instantiate(asset, scroll->Content());
        if (page == nullptr) continue;
        page->SetName(fmt::format("Page_{0}_{1}", index, key));
        if (engine::Text* text = page->GetComponentInChildren<engine::Text>(true)) {
            TextLocalizationExtension::AddDynamicLocalizationText(text);
            auto record = Zentor::Dino::DinoDataHandler::GetDinoData(key);
            text->SetText(record != nullptr ? record->Title : key);
            // The page is known by its text's name from now on.
            text->GetGameObject()->SetName(key);
        }
        if (auto* button = page->GetComponentInChildren<engine::Button>(true)) {
            engine::Ref<ARDinoSelectionSideView> self(this);
            button->OnClick().AddListener(this, [self, key, index] {
                if (ARDinoSelectionSideView* picker = self.Get()) picker->OnSelectedDino(key, index);
            });
        }
        if (engine::Text* current = CurrentPageText()) current->SetColor(Helper::GetColorFromHex(CHOSEN_COLOUR));
        ++index;
    }
    if (snap != nullptr) snap->UpdateLayout();
}

void ARDinoSelectionSideView::SetupDinoSelector(bool doShow) { GetGameObject()->SetActive(doShow); }

// Gives null for an index out of range, a missing page or a missing scroll snap, so ChangeDino can
// pass on the id of an event unchecked.
engine::Text* ARDinoSelectionSideView::PageText(int index) const {
    engine::ScrollSnap* snap = modelNamesScrollSnap.Get();
    if (snap == nullptr || index < 0 || index >= snap->PageCount()) return nullptr;
    engine::GameObject* page = snap->Pages()[static_cast<size_t>(index)];
    return page != nullptr ? page->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::Text* ARDinoSelectionSideView::CurrentPageText() const {
    engine::ScrollSnap* snap = modelNamesScrollSnap.Get();
    return snap != nullptr ? PageText(snap->CurrentPage()) : nullptr;
}

void ARDinoSelectionSideView::ResetDinoNameButtons() {
    engine::ScrollSnap* snap = modelNamesScrollSnap.Get();
    if (snap == nullptr) return;
    for (int i = 0; i < snap->PageCount(); ++i) {
        if (engine::Text* text = PageText(i)) text->SetColor(engine::Color::White());
    }
}

// Serves the user's tap and also SelectedDino, once a dinosaur has been committed. The flag flips
// before the branch, so it already holds the new state for page changes that arrive during the
// animation.
void ARDinoSelectionSideView::OnDinoSelectBtnClick() {
    ResetDinoNameButtons();
    ARManager* manager = ARManager::Instance();
    if (manager != nullptr) manager->CloseARMode(manager->currARMode);
    isSideBarOpen = !isSideBarOpen;
    ARUIManager* ui = ARUIManager::Instance();
    if (isSideBarOpen) {
        // The button stays off until Closed turns it on again. A tap in between would flip
        // isSideBarOpen and close the bar without a choice.
        if (engine::Button* button = dinoSelectBtn.Get()) button->SetInteractable(false);
        SetButtonUI(false);
        PlayClick();
        if (manager != nullptr) manager->ResetCurrMode();
        if (ui != nullptr) {
            ui->SetTitleText("", true);
            ui->SetMessageText("", true);
            ui->ResetTabButtonsUI();
            ui->SetScreenshotButton(false);
            ui->SetResetButton(false);
        }
        AnimateWidths(OPEN_BAR_WIDTH, OPEN_BUTTON_WIDTH, OPEN_SECONDS, [this] { Opened(); });
        return;
    }
    helperVORoutine.Stop();
    SetButtonUI(true);
    if (manager != nullptr) {
        auto record = Zentor::Dino::DinoDataHandler::GetDinoData(manager->modelKey);
        Zentor::Dino::ARKitController* state = Zentor::Dino::ARKitController::Instance();
        // Nothing tests for repeats, so closing twice on the same dinosaur adds its ID twice.
        if (record != nullptr && state != nullptr) state->ARKitModeAnalytics.ListOfModelIDsSeen.push_back(record->UniqueID);
    }
    AnimateWidths(0, CLOSED_BUTTON_WIDTH, BUTTON_CLOSE_SECONDS, [this] { Closed(); });
}

// Starts from the present widths, so a run begun midway does not jump. The bar and its background
// share one start and duration, while the button has its own time. OnEnd hangs on the button
// alone, so Opened or Closed runs when the button is done. The callers' callbacks capture a bare
// this, which is why the wrapper tests self first.
void ARDinoSelectionSideView::AnimateWidths(float barWidth, float buttonWidth, float buttonSeconds,
                                            std::function<void()> OnEnd) {
    engine::RectTransform* bar = sideBarTransform.Get();
    const float barFrom = bar != nullptr ? bar->SizeDelta().x : 0;
    StartCoroutine(ShowUI(sideBarTransform, barFrom, barWidth, OPEN_SECONDS, nullptr));
    StartCoroutine(ShowUI(sideBarBG, barFrom, barWidth, OPEN_SECONDS, nullptr));
    engine::Button* button = dinoSelectBtn.Get();
    engine::Ref<engine::RectTransform> buttonRect(button != nullptr ? button->GetGameObject()->GetRectTransform() : nullptr);
    const float buttonFrom = buttonRect.IsAlive() ? buttonRect.Get()->SizeDelta().x : 0;
    engine::Ref<ARDinoSelectionSideView> self(this);
    StartCoroutine(ShowUI(buttonRect, buttonFrom, buttonWidth, buttonSeconds, [self, OnEnd] {
        if (self.IsAlive() && OnEnd) OnEnd();
    }));
}

// The current page is handed to OnModelSelectionChanged directly, so the timed choice also starts
// when the user never scrolls. Until selectingDino is set at the end, OnSelectedDino ignores taps
// on names.
void ARDinoSelectionSideView::Opened() {
    helperVORoutine.Stop();
    if (engine::ScrollRect* scroll = modelNamesScrollRect.Get()) scroll->SetVertical(true);
    if (engine::ScrollSnap* snap = modelNamesScrollSnap.Get()) OnModelSelectionChanged(snap->CurrentPage());
    if (firstTime()) {
        toAutoCloseTime = FIRST_COMMIT_DELAY;
        helperVORoutine.Start(*this, StartHelperVO());
        firstTime() = false;
    } else {
        toAutoCloseTime = COMMIT_DELAY;
    }
    selectingDino = true;
}

void ARDinoSelectionSideView::Closed() {
    if (engine::Button* button = dinoSelectBtn.Get()) button->SetInteractable(true);
    ARUIManager* ui = ARUIManager::Instance();
    ARManager* manager = ARManager::Instance();
    if (ui == nullptr || manager == nullptr) return;
    ui->SetScreenshotButton(true);
    ui->SetResetButton(true);
    auto record = Zentor::Dino::DinoDataHandler::GetDinoData(manager->modelKey);
    ui->SetMessageText(record != nullptr ? record->Title : std::string(), true);
    // The voice-over's length plus 1 goes to ShowTabMode: a name of 1.5 s gives 2.5.
    const float nameLength = manager->PlayVOAudio(manager->modelKey + "_title");
    ui->ShowTabMode(nameLength + 1);
}

// Changes the width and keeps the height. From 0 to 200, a fraction of 0.25 gives 50, and the
// clamp makes a last fraction of 1.1 land exactly on 200. If the rect is gone, the time still runs
// on, so OnEnd is called all the same.
engine::Routine ARDinoSelectionSideView::ShowUI(engine::Ref<engine::RectTransform> rect, float startWidth,
                                                float endWidth, float duration, std::function<void()> OnEnd) {
    float fraction = 0;
    while (fraction < 1) {
        fraction += RoomARTiming::Fraction(engine::Time::DeltaTime(), duration);
        if (engine::RectTransform* target = rect.Get()) {
            engine::Vector2 size = target->SizeDelta();
            size.x = startWidth + (endWidth - startWidth) * engine::Mathf::Clamp01(fraction);
            target->SetSizeDelta(size);
        }
        co_await engine::EndOfFrame();
    }
    if (OnEnd) OnEnd();
}

void ARDinoSelectionSideView::OnModelSelectionChanged(int id) {
    engine::ScrollSnap* snap = modelNamesScrollSnap.Get();
    engine::GameObject* page = snap != nullptr ? snap->CurrentPageObject() : nullptr;
    if (auto* button = page != nullptr ? page->GetComponentInChildren<engine::Button>(true) : nullptr) {
        button->SetInteractable(true);
    }
    // Without this test, a page change with the bar closed would start ChangeDino and swap the
    // dinosaur.
    if (!isSideBarOpen) return;
    toAutoCloseTime = firstTime() ? FIRST_COMMIT_DELAY : COMMIT_DELAY;
    engine::Debug::LogWarning(fmt::format("Selected : {0}", id));
    dinoChangeRoutine.Start(*this, ChangeDino(id));
}

// LockDino starts only after the dinosaur has been shown, so toAutoCloseTime counts from the
// showing and not from the scroll. An id without a page ends the chain here.
engine::Routine ARDinoSelectionSideView::ChangeDino(int id) {
    co_await engine::WaitForSeconds(SHOW_DELAY);
    engine::Text* text = PageText(id);
    if (text == nullptr) {
        engine::Debug::LogWarning(fmt::format("WWWWWWWWWW :: [ARDinoSelectionSideView/ChangeDino] : No page {0}", id));
        co_return;
    }
    const std::string key = text->GetGameObject()->Name();
    if (ARUIManager* ui = ARUIManager::Instance()) ui->SelectedNewDino(key);
    lockChangeRoutine.Start(*this, LockDino(key, id));
}

// The key is taken by value, so this routine's own frame keeps it during the wait. A reference
// would point at a local string of ChangeDino, which has finished by then.
engine::Routine ARDinoSelectionSideView::LockDino(std::string key, int index) {
    co_await engine::WaitForSeconds(toAutoCloseTime);
    OnSelectedDino(key, index);
}

// Reached by a tap on a name or by LockDino's timer. The name on the current page is committed;
// another one is only scrolled to and needs a later call to be committed. The pending timer is
// stopped in both cases.
void ARDinoSelectionSideView::OnSelectedDino(const std::string& selectedModelName, int index) {
    if (!selectingDino) return;
    engine::Debug::LogWarning("OnSelectedDino : " + selectedModelName);
    engine::Text* current = CurrentPageText();
    lockChangeRoutine.Stop();
    if (current != nullptr && current->GetGameObject()->Name() == selectedModelName) {
        // Cleared before SelectedDino starts, so a second tap during its wait is ignored. Two runs
        // would call OnDinoSelectBtnClick twice, and the second call would open the bar again.
        selectingDino = false;
        PlayClick();
        StartCoroutine(SelectedDino());
        return;
    }
    if (engine::ScrollSnap* snap = modelNamesScrollSnap.Get()) snap->GoToScreen(index);
}

engine::Routine ARDinoSelectionSideView::SelectedDino() {
    SetButtonUI(true);
    // Scrolling is locked so that the chosen name stays in place during the wait; Opened unlocks
    // it.
    if (engine::ScrollRect* scroll = modelNamesScrollRect.Get()) scroll->SetVertical(false);
    if (engine::Text* current = CurrentPageText()) current->SetColor(Helper::GetColorFromHex(CHOSEN_COLOUR));
    co_await engine::WaitForSeconds(SHOW_DELAY);
    // Closes the bar. It also turns the names white again, so the chosen colour is seen only
    // during the wait above.
    OnDinoSelectBtnClick();
    if (ARUIManager* ui = ARUIManager::Instance()) ui->ModelSelected();
}

// Plays two lines in turn, the second after the length returned for the first. Opened starts it on
// the first opening only, and closing the bar stops it, so a quick choice can skip the second
// line.
engine::Routine ARDinoSelectionSideView::StartHelperVO() {
    ARManager* manager = ARManager::Instance();
    const float length = manager != nullptr ? manager->PlayVOAudio(DinoARKitModeConstants::ARRightIcon02VO()) : 0;
    co_await engine::WaitForSeconds(length);
    if (ARManager* arManager = ARManager::Instance()) arManager->PlayVOAudio(DinoARKitModeConstants::ARRightIcon01VO());
}

}  // namespace ARKitMode
