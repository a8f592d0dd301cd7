/*
 * Runs the mode strip as a small state machine driven by button clicks and three routine slots.
 * Opening hides the open button, scales the strip in and rebuilds its buttons; choosing a mode
 * tells ARUIManager and starts a delayed close, which scales the strip out and brings the open
 * button back. selectingMode gates the clicks: it turns true when the scale-in ends and false when
 * the close begins. The open button's object name carries the chosen mode from one opening to the
 * next, and SetupButtons compares names with it to mark the selected button.
 */
#include "roomar/TabModeUIView.h"

#include "core/AudioManager.h"
#include "core/Helper.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Text.h"
#include "roomar/ARKitController.h"
#include "roomar/ARManager.h"
#include "roomar/ARUIManager.h"
#include "roomar/DinoARKitModeConstants.h"
#include "roomar/RoomARTiming.h"

namespace ARKitMode {
namespace {

struct Statics {
    bool firstTime = true;
};

// The flag belongs to the app run and not to one strip, so a strip made later does not repeat the
// voice-over.
Statics& State() {
    static engine::StaticState<Statics> statics;
    return *statics;
}

void PlayClick() {
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

engine::GameObject* Child(engine::GameObject* a_refParent, const std::string& a_strName) {
    engine::Transform* child = a_refParent != nullptr ? a_refParent->GetTransform()->Find(a_strName) : nullptr;
    return child != nullptr ? child->GetGameObject() : nullptr;
}

// The strip's buttons, in the order they are made, with their labels and icons.
struct ModeButton {
    ARMode mode;
    const char* name;
};
// Each name becomes the object name of its button and later that of the open button. SetupButtons
// tells buttons apart by it alone, so the names must stay distinct and differ from
// OPEN_BUTTON_NAME.
constexpr ModeButton MODE_BUTTONS[] = {
    {ARMode::Diet, "Diet"}, {ARMode::Length, "Length"}, {ARMode::Height, "Height"}, {ARMode::FreeWalk, "FreeWalk"}};

}  // namespace

void TabModeUIView::Describe(engine::TypeBuilder<TabModeUIView>& type) {
    type.Field("modeButtonsTab", &TabModeUIView::modeButtonsTab)
        .Field("modeButtonsParent", &TabModeUIView::modeButtonsParent)
        .Field("modeTabOpenButton", &TabModeUIView::modeTabOpenButton);
}

bool& TabModeUIView::firstTime() { return State().firstTime; }

// Leaves both the strip and its open button hidden; one of the public methods has to show them.
void TabModeUIView::Start() {
    if (engine::Button* open = modeTabOpenButton.Get()) {
        // The listener holds a Ref and checks it at click time, so a strip that is gone is
        // skipped.
        engine::Ref<TabModeUIView> self(this);
        open->OnClick().AddListener(this, [self] {
            PlayClick();
            if (TabModeUIView* strip = self.Get()) strip->OnModeTabOpenBtnClick(0);
        });
        if (engine::GameObject* icon = Child(open->GetGameObject(), "icon-img")) {
            modeTabOpenBtnImage = engine::Ref<engine::Image>(icon->GetComponent<engine::Image>());
        }
    }
    if (engine::GameObject* tab = modeButtonsTab.Get()) tab->SetActive(false);
    SetModeTabButton(false);
}

void TabModeUIView::OnModeTabOpenBtnClick(float timeToWait) {
    SetModeTabButton(false);
    SetModeTab(true);
    InitTabs(timeToWait);
}

void TabModeUIView::SetModeTabButton(bool doShow) {
    if (engine::Button* open = modeTabOpenButton.Get()) open->GetGameObject()->SetActive(doShow);
}

// Both directions share m_scaleRoutine, so a new one stops the other along with its end callback.
// Opening during a scale-out therefore can't be followed by that scale-out hiding the strip.
void TabModeUIView::SetModeTab(bool doShow) {
    engine::GameObject* tab = modeButtonsTab.Get();
    if (tab == nullptr) return;
    engine::Ref<TabModeUIView> self(this);
    if (doShow) {
        tab->SetActive(true);
        // Clicks count only once the strip is at full size; until then OnModeBtnClick ignores
        // them.
        m_scaleRoutine.Start(*this, ShowUI(0, 1, [self] {
            if (TabModeUIView* strip = self.Get()) strip->selectingMode = true;
        }));
        return;
    }
    // A strip already scaled to 0 has nothing to animate: it is switched off at once, and the open
    // button is left as it is.
    if (tab->GetTransform()->LocalScale().x > 0) {
        m_scaleRoutine.Start(*this, ShowUI(1, 0, [self] {
            TabModeUIView* strip = self.Get();
            if (strip == nullptr) return;
            if (engine::GameObject* hidden = strip->modeButtonsTab.Get()) hidden->SetActive(false);
            strip->SetModeTabButton(true);
        }));
        return;
    }
    tab->SetActive(false);
}

// Moves the scale linearly from startScale to endScale, then calls OnEnd one frame end after the
// last step. If the routine is stopped midway, the scale stays where it was and OnEnd never runs.
engine::Routine TabModeUIView::ShowUI(float startScale, float endScale, std::function<void()> OnEnd) {
    float fraction = 0;
    while (fraction < 1) {
        fraction += RoomARTiming::Fraction(engine::Time::DeltaTime(), SCALE_SECONDS);
        if (engine::GameObject* tab = modeButtonsTab.Get()) {
            // The clamp makes the last step land exactly on endScale. Closing from 1 to 0, a
            // fraction of 0.25 gives 0.75, and an overshoot of 1.1 counts as 1 and gives 0, not
            // -0.1.
            tab->GetTransform()->SetLocalScale(engine::Vector3::One() *
                                               (startScale + (endScale - startScale) * std::min(fraction, 1.0f)));
        }
        co_await engine::EndOfFrame();
    }
    if (OnEnd) OnEnd();
}

void TabModeUIView::InitTabs(float timeToWait) {
    CleanTabButtons();
    // Forgotten on each opening, so the mode chosen last time can be chosen again.
    lastClickedARMode = ARMode::None;
    ARManager* manager = ARManager::Instance();
    auto asset = manager != nullptr ? manager->LoadObject(BUTTON_TEMPLATE) : nullptr;
    engine::GameObject* parent = modeButtonsParent.Get();
    if (asset != nullptr && parent != nullptr) {
        for (const ModeButton& entry : MODE_BUTTONS) {
            engine::GameObject* button = engine::Instantiate(asset, parent->GetTransform());
            if (button == nullptr) continue;
            button->SetName(entry.name);
            SetModeButtonUI(button, entry.mode);
        }
    }
    engine::Button* open = modeTabOpenButton.Get();
    // After a choice the open button bears that mode's name, say "Height", so the new Height
    // button is marked. After Reset it is "ModeButton", which matches none.
    SetupButtons(false, true, open != nullptr ? open->GetGameObject()->Name() : OPEN_BUTTON_NAME);
    helperVORoutine.Start(*this, PlayHelperVO(timeToWait));
}

void TabModeUIView::CleanTabButtons() {
    engine::GameObject* parent = modeButtonsParent.Get();
    if (parent == nullptr) return;
    // Walks a copy of the child list, so destroying a child can't disturb the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->GetTransform()->Children())) {
        engine::Destroy(child->GetGameObject());
    }
}

// Fills one button made from the template and wires its click. A missing icon, label or manager
// only skips the part that needs it.
void TabModeUIView::SetModeButtonUI(engine::GameObject* tabButtonObj, ARMode arMode) {
    ARManager* manager = ARManager::Instance();
    engine::GameObject* iconObject = Child(tabButtonObj, "Icon");
    engine::GameObject* nameObject = Child(tabButtonObj, "Name");
    engine::Image* icon = iconObject != nullptr ? iconObject->GetComponent<engine::Image>() : nullptr;
    engine::Text* label = nameObject != nullptr ? nameObject->GetComponent<engine::Text>() : nullptr;
    TextLocalizationExtension::AddDynamicLocalizationText(label);

    std::string text;
    std::string sprite;
    switch (arMode) {
        case ARMode::FreeWalk: {
            // Without a manager or a current dinosaur the category falls back to Land, which gives
            // the walking text.
            const auto category = manager != nullptr && manager->currDinoData != nullptr
                                      ? manager->currDinoData->Category
                                      : Zentor::Dino::DinoCategory::Land;
            text = category == Zentor::Dino::DinoCategory::Water ? DinoARKitModeConstants::ARWatchMeSwim()
                   : category == Zentor::Dino::DinoCategory::Air ? DinoARKitModeConstants::ARWatchMeFly()
                                                                 : DinoARKitModeConstants::ARWatchMeWalk();
            sprite = WALK_ICON;
            break;
        }
        case ARMode::Height:
            text = DinoARKitModeConstants::ARMyHeight();
            sprite = "dino-arkit-height-btn";
            break;
        case ARMode::Length:
            text = DinoARKitModeConstants::ARMyLength();
            sprite = "dino-arkit-length-btn";
            break;
        case ARMode::Diet:
            text = DinoARKitModeConstants::ARFeedMe();
            sprite = "dino-arkit-feed-btn";
            break;
        case ARMode::Compare:
            text = DinoARKitModeConstants::ARCompare();
            sprite = "dino-arkit-compare-btn";
            break;
        default: break;
    }
    // A mode without a case above leaves the sprite name empty, and the template's own look stays.
    if (!sprite.empty()) {
        if (label != nullptr) label->SetText(text);
        if (icon != nullptr && manager != nullptr) icon->SetSprite(manager->LoadSprite(sprite));
    }
    auto* button = tabButtonObj->GetComponent<engine::Button>();
    if (button == nullptr) return;
    engine::Ref<TabModeUIView> self(this);
    engine::Ref<engine::GameObject> buttonObject(tabButtonObj);
    engine::Ref<engine::Image> iconRef(icon);
    button->OnClick().AddListener(this, [self, arMode, buttonObject, iconRef] {
        PlayClick();
        TabModeUIView* strip = self.Get();
        engine::Image* image = iconRef.Get();
        // The sprite is read at click time, so the open button gets whatever picture this button
        // shows then.
        if (strip != nullptr) strip->OnModeBtnClick(arMode, buttonObject.Get(), image != nullptr ? image->GetSprite() : nullptr);
    });
}

void TabModeUIView::OnModeBtnClick(ARMode arMode, engine::GameObject* tabButtonObj,
                                   std::shared_ptr<engine::Sprite> modeSprite) {
    if (!selectingMode || tabButtonObj == nullptr) return;
    helperVORoutine.Stop();
    // A second tap on the same mode ends here: it is not counted, not sent on, and does not put
    // off the pending close.
    if (arMode == lastClickedARMode) return;
    AddToAnalyticsData(arMode);
    lastClickedARMode = arMode;
    if (engine::Image* icon = modeTabOpenBtnImage.Get()) icon->SetSprite(std::move(modeSprite));
    if (engine::Button* open = modeTabOpenButton.Get()) open->GetGameObject()->SetName(tabButtonObj->Name());
    if (ARUIManager* ui = ARUIManager::Instance()) ui->ClickOnARMode(arMode);
    SetupButtons(false, true, tabButtonObj->Name());
    // Starting the slot again restarts the delay. With Length tapped at 0 s and Height at 1 s, the
    // strip closes at 2.5 s, not at 1.5 s.
    lockChangeRoutine.Start(*this, LockModeAndClose());
}

engine::Routine TabModeUIView::LockModeAndClose() {
    co_await engine::WaitForSeconds(CLOSE_DELAY);
    // Cleared before the scale-out, so taps on the shrinking buttons do nothing.
    selectingMode = false;
    SetModeTab(false);
}

// With `all`, every marker is set to doShow and objName is ignored. Otherwise the marker goes on
// only for the child named objName, and off for the rest.
void TabModeUIView::SetupButtons(bool all, bool doShow, const std::string& objName) {
    engine::GameObject* parent = modeButtonsParent.Get();
    if (parent == nullptr) return;
    for (engine::Transform* child : parent->GetTransform()->Children()) {
        engine::GameObject* selected = Child(child->GetGameObject(), "Selected");
        if (selected == nullptr) continue;
        selected->SetActive(all ? doShow : doShow && child->GetGameObject()->Name() == objName);
    }
}

// Counts choices, not taps, as OnModeBtnClick drops repeats first. Modes without a case here are
// not counted.
void TabModeUIView::AddToAnalyticsData(ARMode arMode) {
    Zentor::Dino::ARKitController* state = Zentor::Dino::ARKitController::Instance();
    if (state == nullptr) return;
    auto& record = state->ARKitModeAnalytics;
    switch (arMode) {
        case ARMode::FreeWalk: ++record.FreeWalkIconClickCount; break;
        case ARMode::Height: ++record.HeightIconClickCount; break;
        case ARMode::Length: ++record.LengthIconClickCount; break;
        case ARMode::Diet: ++record.FeedMeIconClickCount; break;
        default: break;
    }
}

void TabModeUIView::StopRoutines() {
    // A close still pending would bring the open button back over the start popup.
    lockChangeRoutine.Stop();
    helperVORoutine.Stop();
    m_scaleRoutine.Stop();
    selectingMode = false;
}

// The routines stop first, since their end callbacks would change the flag and the buttons set
// here. The strip is switched off directly because SetModeTab(false) could animate and then show
// the open button.
void TabModeUIView::Reset() {
    StopRoutines();
    SetupButtons(true, false, "");
    if (engine::Button* open = modeTabOpenButton.Get()) open->GetGameObject()->SetName(OPEN_BUTTON_NAME);
    if (engine::Image* icon = modeTabOpenBtnImage.Get()) {
        if (ARManager* manager = ARManager::Instance()) icon->SetSprite(manager->LoadSprite(WALK_ICON));
    }
    SetModeTabButton(false);
    if (engine::GameObject* tab = modeButtonsTab.Get()) tab->SetActive(false);
}

engine::Routine TabModeUIView::PlayHelperVO(float timeToWait) {
    if (!firstTime()) co_return;
    co_await engine::WaitForSeconds(timeToWait);
    if (ARManager* manager = ARManager::Instance()) manager->PlayVOAudio(DinoARKitModeConstants::ARLeftIconVO());
    // Cleared only after the wait, so a voice-over stopped by an early choice gets another chance
    // at the next opening.
    firstTime() = false;
}

}  // namespace ARKitMode
