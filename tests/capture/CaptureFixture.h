#pragma once

#include "capture/CameraCapture.h"
#include "capture/CaptureMemoriesAnalyticsHandler.h"
#include "capture/CaptureMemoriesController.h"
#include "capture/MainManager.h"
#include "capture/UIManager.h"
#include "core/DinoGameController.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/device/CameraDevices.h"
#include "engine/device/HeadlessCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "tests/support/AppFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The app started into its home screen, on a small phone-shaped screen unless a test sets
// another, with a camera whose picture is one plain colour, so a photo's pixels tell the
// camera from the overlay.
class CaptureFixture : public testing_support::AppFixture {
protected:
    static constexpr engine::Texture2D::Pixel kCameraColour{30, 60, 220, 255};

    void SetUp() override {
        AppFixture::SetUp();
        settings.analyticsReadyFrame = 0;
        settings.screenWidth = 600;
        settings.screenHeight = 270;
    }

    // A launch with a globe stored, into the base scene: the home screen.
    void StartAtHome() {
        Boot();
        const std::filesystem::path picture = dataDir / "camera.png";
        std::ofstream(picture, std::ios::binary) << engine::Texture2D(40, 60, kCameraColour).EncodeToPNG();
        engine::HeadlessCamera::Device().SetPictureFile(picture);
        engine::Prefs::SetInt("DinoOldOrNewGlobe", 1);
        engine::SceneManager::LoadScene("DinoSplashscreen");
        StepFrames(2);
        engine::SceneManager::LoadScene("DinoHomescreen");
        StepFrames(2);
        ClearCaptured();
    }

    // The home screen's photo button, and the frames until the photo scene has started.
    void EnterCapture() {
        ASSERT_TRUE(Press("CaptureMemoriesButton"));
        StepFrames(2);
        ASSERT_NE(UI(), nullptr);
    }

    // Get started, the shutter, and the frames until the preview shows the photo.
    void TakePhoto() {
        ASSERT_TRUE(Press("GetStartedButton"));
        StepFrames(2);
        ASSERT_TRUE(Press("ScreenshotButton"));
        ASSERT_TRUE(StepUntil([] { return !engine::UiQuery::FindVisible("SaveButton").empty(); }, 10));
    }

    // The save, and the frames until the saved popup shows.
    void SavePhoto() {
        ASSERT_TRUE(Press("SaveButton"));
        ASSERT_TRUE(StepUntil([] { return !engine::UiQuery::FindVisible("SavedPopup").empty(); }, 10));
    }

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

    static bool Shown(const std::string& a_strName) { return !engine::UiQuery::FindVisible(a_strName).empty(); }

    static Zentor::Dino::DinoGameController* Controller() { return Zentor::Dino::DinoGameController::Instance.Get(); }
    static Mintaloom::CaptureMemories::UIManager* UI() { return Mintaloom::CaptureMemories::UIManager::Instance.Get(); }
    static Mintaloom::CaptureMemories::MainManager* Main() {
        return Mintaloom::CaptureMemories::MainManager::Instance.Get();
    }

    // The events of that name tracked so far.
    static std::vector<engine::AnalyticsEvent> Tracked(const std::string& a_strName) {
        std::vector<engine::AnalyticsEvent> events;
        for (const engine::AnalyticsEvent& e : engine::AnalyticsClient::Tracked()) {
            if (e.name == a_strName) events.push_back(e);
        }
        return events;
    }

    std::filesystem::path Album() const { return dataDir / "Gallery" / "Mintaloom_Memories"; }
};
