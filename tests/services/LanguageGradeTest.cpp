/*
 * Walks the language and grade selections from the request to their completion event. A request
 * either completes at once, when the step is already done, or leads through the parental gate to
 * the screen, and a recent solve lets it skip the gate. The screen is removed before the
 * completion event fires, which the listeners of both fixtures record. Choices are then checked in
 * the config, the preferences and the analytics properties, partly after a simulated next run.
 */
#include "tests/services/AccountFixture.h"

#include "core/FontUpdater.h"
#include "engine/assets/Sprite.h"
#include "engine/device/HeadlessLinks.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "services/DinoGradeSelectionUI.h"
#include "services/LanguageSelectionItemUI.h"
#include "services/LanguageSelectionUI.h"
#include "tests/support/ListenerOwner.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class LanguageSelectionTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        auto onCompleted = [this](bool a_bBack, bool a_bChanged) {
            completed.emplace_back(a_bBack, a_bChanged);
            // Read inside the callback, because only at that moment can the order be seen: the
            // screen must be gone before listeners hear of the completion.
            screenGoneFirst = LanguageSelectionHandler::languageSelectionUI() == nullptr;
        };
        engine::GameObject* listener = testing_support::NewListenerOwner();
        LanguageSelectionHandler::OnLanguageSelectionCompleted.Subscribe(listener, onCompleted);
    }

    // From settings: the first set-up is done by then.
    void OpenScreen(bool a_bInitialSetup) {
        if (!a_bInitialSetup) GameConfig::GameConfigData()->IsFirstTimeSetupDone = true;
        LanguageSelectionHandler::ShowLanguageSelection(a_bInitialSetup);
        StepFrames(1);
        // Within the window of an earlier solve the gate lets the request pass.
        if (IsShown("ParentalDino1")) SolveGate();
        ASSERT_NE(LanguageSelectionHandler::languageSelectionUI(), nullptr);
    }

    // Items may lie outside the scroll view, so they are picked from the screen's list.
    static void Pick(DinoLanguages a_eLanguage) {
        LanguageSelectionUI* screen = LanguageSelectionHandler::languageSelectionUI();
        ASSERT_NE(screen, nullptr);
        for (auto& item : screen->m_lstItemUIs) {
            if (item.Get()->DinoLanguage() == a_eLanguage) {
                // Calls the item's handler directly, without a press on screen, since an item
                // scrolled out of view could not be pressed.
                item.Get()->OnSelectedLanguageItem();
                return;
            }
        }
        ADD_FAILURE() << "no item for " << ToString(a_eLanguage);
    }

    // Downloaded (or not) bundle records of a language.
    static void MarkDownloaded(DinoLanguages a_eLanguage, bool a_bDownloaded) {
        // Iterates by reference so that the flags change in the stored config itself and not in
        // copies.
        for (auto& bundle : *GameConfig::GameConfigData()->GetAssetBundleDataForLang(a_eLanguage)) {
            bundle.IsDownloaded = a_bDownloaded;
        }
    }

    static std::string SuperProperty(const std::string& a_strKey) {
        for (const auto& [key, value] : engine::AnalyticsClient::SuperProperties()) {
            if (key == a_strKey) return engine::AnalyticsClient::Dump(engine::AnalyticsClient::ToJson(value));
        }
        return "<none>";
    }

    // Holds the back flag and then the changed flag. The Back button gives {true, false}, a new
    // language {false, true}, and Done without a change or a closed gate {false, false}.
    std::vector<std::pair<bool, bool>> completed;
    bool screenGoneFirst = false;
};

TEST_F(LanguageSelectionTest, AfterTheFirstSetUpTheSetUpStepCompletesAtOnce) {
    GameConfig::GameConfigData()->IsFirstTimeSetupDone = true;
    LanguageSelectionHandler::ShowLanguageSelection(true);
    // No frame is stepped, so the event has to fire inside the call itself.
    EXPECT_EQ(completed, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_TRUE(HasLog(LogLevel::Info, "CurrentLangauge : English"));
    EXPECT_FALSE(HasTranscript("template dino-parental-phone"));
}

TEST_F(LanguageSelectionTest, TheFirstSetUpGateHasNoCloseAndChoosingAnotherLanguageSwitchesInOrder) {
    LanguageSelectionHandler::ShowLanguageSelection(true);
    StepFrames(1);
    // During the first set-up the gate offers no way out except solving it; opened from settings
    // it does have a close button.
    EXPECT_FALSE(IsShown("CloseButton"));
    SolveGate();
    EXPECT_TRUE(HasTranscript("template dino-language-selection-ui"));
    EXPECT_FALSE(IsShown("LanguageBackButton"));
    EXPECT_TRUE(IsShown("BottomHint"));
    EXPECT_TRUE(IsShown("English/Tick"));
    EXPECT_TRUE(IsShown("English/Highlight"));
    EXPECT_EQ(TextOf("English/Name"), "English");

    // Every step of the switch is done before the next one looks.
    std::vector<std::string> seen;
    // Puts the config, the language in use, a translated text and the analytics count into one
    // line, so the state at the time of each event can be compared as a whole.
    auto snapshot = [&](const std::string& a_strWhen) {
        const GameConfigData* config = GameConfig::GameConfigData();
        seen.push_back(a_strWhen + " config " + ToString(config->CurrentLanguage) + "/" + ToString(config->LastLanguage) +
                       " current " + ToString(LanguageManager::CurrentLanguage()) + " text " +
                       LanguageManager::GetUIContentFromKey("done_text") + " tracked " +
                       std::to_string(Tracked("LanguageSelected").size()));
    };
    FontUpdater::OnFontsUpdated().Subscribe(testing_support::NewListenerOwner(), [&] { snapshot("fonts"); });
    LanguageManager::OnLanguageUpdated().Subscribe(testing_support::NewListenerOwner(), [&] { snapshot("texts"); });

    Pick(DinoLanguages::German);
    // A pick moves the highlight only; nothing is switched until Done is pressed.
    EXPECT_FALSE(IsShown("English/Highlight"));
    EXPECT_TRUE(IsShown("English/Tick")) << "the tick stays on the language in use";
    ASSERT_TRUE(Press("LanguageDoneButton"));

    // Fonts are announced before texts, and by then the config, the current language and the texts
    // are all German. The count of 0 shows that the analytics event follows after both.
    EXPECT_EQ(seen, (std::vector<std::string>{"fonts config German/English current German text Fertig tracked 0",
                                              "texts config German/English current German text Fertig tracked 0"}));
    EXPECT_EQ(completed, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_TRUE(screenGoneFirst);
    EXPECT_EQ(Tracked("LanguageSelected"), std::vector<std::string>{"{\"language_selected\":\"german\"}"});
    EXPECT_EQ(SuperProperty("CurrentLanguage"), "\"german\"");
    // Stored for the next run.
    NextRun();
    EXPECT_EQ(GameConfig::GameConfigData()->CurrentLanguage, DinoLanguages::German);
    EXPECT_EQ(GameConfig::GameConfigData()->LastLanguage, DinoLanguages::English);
}

TEST_F(LanguageSelectionTest, FromSettingsTheCurrentLanguageChangesNothingAndBackAlwaysKeepsIt) {
    OpenScreen(false);
    EXPECT_TRUE(IsShown("LanguageBackButton"));
    EXPECT_FALSE(IsShown("BottomHint"));
    ASSERT_TRUE(Press("LanguageDoneButton"));
    EXPECT_EQ(completed, (std::vector<std::pair<bool, bool>>{{false, false}}));

    OpenScreen(false);
    Pick(DinoLanguages::French);
    ASSERT_TRUE(Press("LanguageBackButton"));
    // The French pick is dropped: leaving with Back reports no change and keeps English.
    EXPECT_EQ(completed.back(), std::make_pair(true, false));
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::English);
    EXPECT_TRUE(Tracked("LanguageSelected").empty());

    // Closing the gate keeps everything too.
    StepSeconds(301);
    LanguageSelectionHandler::ShowLanguageSelection(false);
    StepFrames(1);
    // The 301 seconds stepped above outlast the window of the earlier solve, so the gate appears
    // again and can be closed.
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_EQ(completed.back(), std::make_pair(false, false));
    EXPECT_EQ(completed.size(), 3u);
}

TEST_F(LanguageSelectionTest, ReplacingAnotherDownloadedLanguageAsksFirst) {
    MarkDownloaded(DinoLanguages::German, true);
    // The confirmation depends on the language being replaced, so the downloaded one has to be the
    // current language before the screen opens.
    LanguageManager::SetCurrentLanguage(DinoLanguages::German);
    OpenScreen(false);
    Pick(DinoLanguages::French);
    ASSERT_TRUE(Press("LanguageDoneButton"));
    EXPECT_TRUE(IsShown("ConfirmPanel"));
    EXPECT_FALSE(IsShown("LanguageDoneButton"));
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(Press("LanguageCancelButton"));
    EXPECT_FALSE(IsShown("ConfirmPanel"));
    // Cancelling keeps the pick, so Done asks again without a new choice and confirming switches
    // to French.
    ASSERT_TRUE(Press("LanguageDoneButton"));
    ASSERT_TRUE(Press("LanguageConfirmButton"));
    EXPECT_EQ(completed, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_EQ(LanguageManager::CurrentLanguage(), DinoLanguages::French);

    // English needs no download, so nothing is removed and nobody is asked.
    OpenScreen(false);
    Pick(DinoLanguages::English);
    ASSERT_TRUE(Press("LanguageDoneButton"));
    EXPECT_EQ(completed.back(), std::make_pair(false, true));
}

TEST_F(LanguageSelectionTest, TheScrollContentHasOneColumnPerTwoLanguagesAndArrowsFollowIt) {
    GameConfig::GameConfigData();
    auto items = LanguageManager::languageItems();
    ASSERT_NE(items, nullptr);
    // A copy by value, because the loop changes the flags of the shared list itself; the copy is
    // written back after the loop.
    const auto original = items->languageSelectionItems;
    struct Case {
        size_t shown;
        float width;
    };
    // Languages fill columns of two, 600 units wide, and an odd one takes a column of its own. So
    // 5 and 6 both need 3 columns, or 1800, while 7 needs 4, or 2400, and 12 needs 6, or 3600.
    for (const Case& c : {Case{5, 1800}, Case{6, 1800}, Case{7, 2400}, Case{12, 3600}}) {
        for (size_t i = 0; i < items->languageSelectionItems.size(); ++i) items->languageSelectionItems[i].showOnSelection = i < c.shown;
        OpenScreen(false);
        LanguageSelectionUI* screen = LanguageSelectionHandler::languageSelectionUI();
        EXPECT_EQ(screen->m_lstItemUIs.size(), c.shown);
        engine::ScrollRect* scroll = screen->langScrollRect.Get();
        EXPECT_EQ(scroll->ContentSize().x, c.width) << c.shown;
        EXPECT_EQ(scroll->ContentSize().y, 1000.0f) << c.shown;
        EXPECT_EQ(scroll->NormalizedPosition().x, 0.0f);
        ASSERT_TRUE(Press("LanguageBackButton"));
    }
    items->languageSelectionItems = original;

    OpenScreen(false);
    LanguageSelectionUI* screen = LanguageSelectionHandler::languageSelectionUI();
    EXPECT_FALSE(IsShown("LeftArrow"));
    EXPECT_TRUE(IsShown("RightArrow"));
    // Position 1 is the far right end, where only the left arrow still has somewhere to go.
    screen->langScrollRect.Get()->SetHorizontalNormalizedPosition(1);
    EXPECT_TRUE(IsShown("LeftArrow"));
    EXPECT_FALSE(IsShown("RightArrow"));
    // One size for every name, and no sizing by the text itself.
    for (auto& item : screen->m_lstItemUIs) EXPECT_FALSE(item.Get()->nameTxt.Get()->EnableAutoSizing());
}

TEST_F(LanguageSelectionTest, TheHelpButtonShowsContactsThatDoNothing) {
    OpenScreen(false);
    ASSERT_TRUE(Press("LanguageHelpButton"));
    EXPECT_TRUE(HasTranscript("template dino-help-ui-popup-phone"));
    ASSERT_TRUE(Press("HelpEmailButton"));
    ASSERT_TRUE(Press("HelpUSPhoneButton"));
    EXPECT_TRUE(engine::HeadlessLinks::Device().Opened().empty());
    // The one gate is that of OpenScreen; opening help does not ask for another.
    EXPECT_EQ(CountTranscript("template dino-parental-phone"), 1u);
}

class GradeSelectionTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        DinoGradeSelectionHandler::OnGradeSelectionCompleted.Subscribe(testing_support::NewListenerOwner(), [this] {
            // This event carries no arguments, so a plain count is enough to notice a missing or
            // repeated completion.
            ++completed;
            screenGoneFirst = DinoGradeSelectionHandler::GradeSelectionUI() == nullptr;
        });
    }

    int completed = 0;
    bool screenGoneFirst = false;
};

TEST_F(GradeSelectionTest, AStoredGradeCompletesAtOnceAndClosingTheGateStoresNone) {
    engine::Prefs::SetInt("DinoTempGradeIndex", 3);
    DinoGradeSelectionHandler::ShowGradeSelection(false);
    EXPECT_EQ(completed, 1);
    // The stored index runs one ahead of the grade number: 3 stands for Grade_2, and the slider
    // test stores 2 for Grade_1.
    EXPECT_EQ(DinoGradeSelectionHandler::Grade(), DinoGrade::Grade_2);
    EXPECT_FALSE(HasTranscript("template dino-parental-phone"));

    engine::Prefs::DeleteKey("DinoTempGradeIndex");
    NextRun();
    // Subscribes again because the simulated next run drops the listener from SetUp. The count
    // carries on from 1, so the 2 expected below means one more completion.
    DinoGradeSelectionHandler::OnGradeSelectionCompleted.Subscribe(testing_support::NewListenerOwner(),
                                                                   [this] { ++completed; });
    DinoGradeSelectionHandler::ShowGradeSelection(true);
    StepFrames(1);
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(engine::Prefs::HasKey("DinoTempGradeIndex"));
    // Closing the gate still completes the step, but with no grade stored, so the question can
    // come up again later.
    EXPECT_EQ(DinoGradeSelectionHandler::Grade(), DinoGrade::Grade_None);
}

TEST_F(GradeSelectionTest, WithinTheGatesWindowTheSliderPicksAndStoresTheGrade) {
    // A gate solved for the language step lets the grade step pass without one.
    LanguageSelectionHandler::ShowLanguageSelection(false);
    StepFrames(1);
    SolveGate();
    // Takes the screen away without completing the language step, leaving just the solved gate
    // behind. The captured lines are cleared next, or the gate's own template line would fail the
    // check below.
    LanguageSelectionHandler::RemoveLanguageSelectionUI();
    ClearCaptured();
    DinoGradeSelectionHandler::ShowGradeSelection(false);
    StepFrames(1);
    EXPECT_FALSE(HasTranscript("template dino-parental-phone"));
    EXPECT_TRUE(HasTranscript("template dino-grade-selection-ui"));

    DinoGradeSelectionUI* screen = DinoGradeSelectionHandler::GradeSelectionUI();
    ASSERT_NE(screen, nullptr);
    engine::Image* handle = screen->m_refSliderImage.Get();
    EXPECT_EQ(handle->GetSprite()->Name(), "grade-dino-pre-k");
    EXPECT_EQ(TextOf("GradeText"), "Pre-K");

    screen->m_refGradeSlider.Get()->SetValue(2.0f);
    // Setting the slider's value runs the change handler, which updates the sprite, its scale and
    // the text together.
    EXPECT_EQ(handle->GetSprite()->Name(), "grade-dino-1");
    EXPECT_EQ(handle->GetTransform()->LocalScale().x, 0.8f);
    EXPECT_EQ(TextOf("GradeText"), "Grade 1");
    // A value without an item leaves the handle as it was.
    screen->OnSliderValueChanged(42);
    // The handler was called directly, so 42 reaches it whatever range the slider itself allows.
    EXPECT_EQ(handle->GetSprite()->Name(), "grade-dino-1");

    ASSERT_TRUE(Press("GradeDoneButton"));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(screenGoneFirst);
    EXPECT_EQ(engine::Prefs::GetInt("DinoTempGradeIndex", -1), 2);
    std::string grade = "<none>";
    for (const auto& [key, value] : engine::AnalyticsClient::SuperProperties()) {
        if (key == "Grade") grade = engine::AnalyticsClient::Dump(engine::AnalyticsClient::ToJson(value));
    }
    EXPECT_EQ(grade, "\"Grade_1\"");

    // Asked only while none is stored.
    DinoGradeSelectionHandler::ShowGradeSelection(false);
    // The grade stored by Done makes this request complete inside the call, raising the count from
    // 1 to 2.
    EXPECT_EQ(completed, 2);
}

}  // namespace
