/*
 * Boots the headless app before each test and gives static helpers that turn the analytics
 * client's tracked events into name and key lists a test can compare. The helpers read the
 * client's record anew at each call, so a result shows what had been tracked up to that moment.
 */
#pragma once

#include "core/MintaloomAnalyticsManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Packages.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "tests/support/AppFixture.h"

#include <string>
#include <vector>

// A booted headless app with the analytics facade, audio and input back to a fresh run.
class CoreBehaviourFixture : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Boot();
    }

    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : engine::AnalyticsClient::Tracked()) names.push_back(event.name);
        return names;
    }

    // Searches from the back, so the newest event of that name wins; null means none was tracked.
    // The pointer leads into the tracked list, not to a copy.
    static const engine::AnalyticsEvent* LastEvent(const std::string& name) {
        const auto& tracked = engine::AnalyticsClient::Tracked();
        for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }

    static std::vector<std::string> KeysOf(const engine::AnalyticsProperties& properties) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : properties) keys.push_back(key);
        return keys;
    }
};
