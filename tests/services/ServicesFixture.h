#pragma once

#include "core/AudioManager.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/device/Links.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "services/DinoAPIManager.h"
#include "services/DinoLoginHandler.h"
#include "services/GameSelection.h"
#include "services/MintaloomParentalManager.h"
#include "tests/support/AppFixture.h"

#include <algorithm>
#include <string>
#include <vector>

// The headless app with the services' components registered, an event system for pointer
// input and a sound service, so popups can be driven as a grown-up would.
class ServicesFixture : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        settings.analyticsReadyFrame = 0;
        BootServices();
        ClearCaptured();
    }

    // A run with the base the screens need: an event system and a sound service.
    void BootServices() {
        Boot();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::World::BeginBuild();
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        auto* manager = audio->AddComponent<Zentor::AudioManager>();
        manager->m_voiceOverAudioSource = engine::Ref<engine::AudioSource>(
            engine::GameObject::Create("VoiceOver", audio->GetTransform())->AddComponent<engine::AudioSource>());
        engine::World::EndBuild();
        StepFrames(1);
    }

    static engine::GameObject* FindOne(const std::string& a_strName) {
        auto matches = engine::UiQuery::FindVisible(a_strName);
        return matches.size() == 1 ? matches[0] : nullptr;
    }

    static bool IsShown(const std::string& a_strName) { return !engine::UiQuery::FindVisible(a_strName).empty(); }

    // Presses the one visible button of that name from code, as a tap would.
    static bool Press(const std::string& a_strName) {
        engine::GameObject* found = FindOne(a_strName);
        if (found == nullptr) {
            ADD_FAILURE() << "expected one visible '" << a_strName << "'";
            return false;
        }
        auto* button = found->GetComponent<engine::Button>();
        if (button == nullptr || !button->Press()) {
            ADD_FAILURE() << "'" << a_strName << "' cannot be pressed";
            return false;
        }
        return true;
    }

    // A finger down on the centre of a visible element, through the event system.
    void FingerDown(int a_iFinger, const std::string& a_strName) {
        engine::TappableResult target = engine::UiQuery::FindTappable(a_strName);
        ASSERT_TRUE(target.object != nullptr && target.reachable) << a_strName;
        engine::Input::Press(a_iFinger, target.centre);
    }
    static void FingerUp(int a_iFinger) { engine::Input::Release(a_iFinger); }

    // Events of that name, in order, as compact JSON of their properties.
    static std::vector<std::string> Tracked(const std::string& a_strEvent) {
        std::vector<std::string> found;
        for (const auto& event : engine::AnalyticsClient::Tracked()) {
            if (event.name == a_strEvent) {
                found.push_back(engine::AnalyticsClient::Dump(engine::AnalyticsClient::ToJson(event.properties)));
            }
        }
        return found;
    }

    size_t CountTranscript(const std::string& a_strLine) const {
        return static_cast<size_t>(std::count(transcript.begin(), transcript.end(), a_strLine));
    }
    size_t CountLogs(engine::LogLevel a_eLevel, const std::string& a_strText) const {
        return static_cast<size_t>(std::count_if(logLines.begin(), logLines.end(), [&](const auto& line) {
            return line.level == a_eLevel && line.text == a_strText;
        }));
    }
};
