#pragma once

#include "engine/analytics/AnalyticsValue.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    AnalyticsProperties properties;
    // As registered when the event was tracked.
    AnalyticsProperties superProperties;
    bool identified = false;
};

// The analytics client, headless: it records every call, writes the transcript and on Flush
// appends the queued events to <persistent>/analytics.jsonl, one JSON object a line.
class AnalyticsClient {
public:
    // True from frame K on (Time::FrameCount() >= K); K = 0 means ready at launch.
    static bool IsInitialized();
    static void SetInitializationFrame(std::int64_t frame);

    static void Identify(std::string_view distinctId);
    static void Register(std::string_view key, const AnalyticsValue& value);
    static void Track(std::string_view event);
    static void Track(std::string_view event, const AnalyticsProperties& properties);
    static void Flush();

    // Compact JSON, floats in their shortest round-trip form, empty as null.
    static nlohmann::ordered_json ToJson(const AnalyticsValue& value);
    static nlohmann::ordered_json ToJson(const AnalyticsProperties& properties);
    static std::string Dump(const nlohmann::ordered_json& json);

    static std::filesystem::path FilePath();

    // Recording view for tests.
    static const std::vector<AnalyticsEvent>& Tracked();
    static const AnalyticsProperties& SuperProperties();
    static const std::vector<std::string>& Identifies();
    static int FlushCount();
    // For each flush, how many events had been tracked before it.
    static const std::vector<std::size_t>& FlushPositions();
    // Tracked but not yet written by a flush.
    static std::size_t QueuedCount();
};

}  // namespace engine
