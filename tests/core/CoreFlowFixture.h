#pragma once

#include "core/ARSessionCheckAvailability.h"
#include "core/DinoDataHandler.h"
#include "core/FontUpdater.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/animation/skeletal/SkeletalTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "globe/DinoMarkerHandler.h"
#include "services/DinoGradeSelectionHandler.h"
#include "services/DinoLoginHandler.h"
#include "services/LanguageSelectionHandler.h"
#include "services/ZentorDinoSyncHandler.h"
#include "tests/support/AppFixture.h"

#include <algorithm>
#include <string>
#include <vector>

// The headless app with the core's components registered and every static service of the
// start-up flow back to a fresh run; the data folder (and so the preferences) is kept by Boot.
class CoreFlowFixture : public testing_support::AppFixture {
protected:
    // The set-up's screens on a first launch, as a grown-up passes them: the gate held open,
    // the language kept, the login skipped and the first grade chosen.
    void PassSetUpScreens() {
        ASSERT_TRUE(StepUntil([] { return !engine::UiQuery::FindVisible("ParentalDino1").empty(); }, 300));
        for (auto [finger, picture] : {std::pair{0, "ParentalDino1"}, std::pair{1, "ParentalDino4"}}) {
            engine::TappableResult target = engine::UiQuery::FindTappable(picture);
            ASSERT_TRUE(target.reachable) << picture;
            engine::Input::Press(finger, target.centre);
        }
        StepSeconds(3.2);
        engine::Input::Release(0);
        engine::Input::Release(1);
        StepFrames(1);
        ASSERT_TRUE(Press("LanguageDoneButton"));
        ASSERT_TRUE(Press("GuestButton"));
        ASSERT_TRUE(Press("SkipLoginButton"));
        ASSERT_TRUE(Press("GradeDoneButton"));
    }

    // Loaded (in this frame's scene step) and started (in the next frame).
    void LoadSceneNow(const std::string& a_strScene) {
        engine::SceneManager::LoadScene(a_strScene);
        StepFrames(2);
    }


    // The one visible, interactable element of that name (or path end), pressed from code.
    static bool Press(const std::string& a_strName) {
        auto matches = engine::UiQuery::FindVisible(a_strName);
        if (matches.size() != 1) {
            ADD_FAILURE() << "expected one visible '" << a_strName << "', found " << matches.size();
            return false;
        }
        engine::Button* button = matches[0]->GetComponent<engine::Button>();
        if (button == nullptr || !button->Press()) {
            ADD_FAILURE() << "'" << a_strName << "' cannot be pressed";
            return false;
        }
        return true;
    }

    size_t CountTranscript(const std::string& a_strLine) const {
        return static_cast<size_t>(std::count(transcript.begin(), transcript.end(), a_strLine));
    }

    // Index of the first transcript line equal to the text at or after `from`, or npos.
    size_t TranscriptIndex(const std::string& a_strLine, size_t a_iFrom = 0) const {
        for (size_t i = a_iFrom; i < transcript.size(); ++i) {
            if (transcript[i] == a_strLine) return i;
        }
        return std::string::npos;
    }

    size_t CountWarnings(const std::string& a_strText) const {
        auto warnings = Warnings();
        return static_cast<size_t>(std::count(warnings.begin(), warnings.end(), a_strText));
    }
};
