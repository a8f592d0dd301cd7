#include "engine/analytics/AnalyticsClient.h"

#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/runtime/Time.h"
#include "engine/storage/FloatText.h"
#include "engine/storage/Paths.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct AnalyticsState {
    std::int64_t initializationFrame = 3;
    bool identified = false;
    AnalyticsProperties superProperties;
    std::vector<AnalyticsEvent> tracked;
    std::vector<std::string> identifies;
    std::vector<std::size_t> flushPositions;
    std::size_t firstQueued = 0;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

// 0 on success, else the errno of the failing call.
int AppendAll(const std::filesystem::path& file, const std::string& text) {
    std::error_code folderError;
    std::filesystem::create_directories(file.parent_path(), folderError);
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    const char* data = text.data();
    size_t left = text.size();
    int error = 0;
    while (left > 0 && error == 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno != EINTR) error = errno;
            continue;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

struct ToJsonVisitor {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const std::string& text) const { return text; }
    Json operator()(float value) const { return FloatText::ForJson(value); }
    Json operator()(double value) const { return value; }
    Json operator()(std::int32_t value) const { return value; }
    Json operator()(std::uint32_t value) const { return value; }
    Json operator()(bool value) const { return value; }
};

}  // namespace

bool AnalyticsClient::IsInitialized() { return Time::FrameCount() >= State().initializationFrame; }

void AnalyticsClient::SetInitializationFrame(std::int64_t frame) { State().initializationFrame = frame; }

Json AnalyticsClient::ToJson(const AnalyticsValue& value) { return std::visit(ToJsonVisitor{}, value); }

Json AnalyticsClient::ToJson(const AnalyticsProperties& properties) {
    Json out = Json::object();
    for (const auto& [key, value] : properties) out[key] = ToJson(value);
    return out;
}

std::string AnalyticsClient::Dump(const Json& json) {
    // Replace rather than throw on text that is not valid UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AnalyticsClient::Identify(std::string_view distinctId) {
    State().identified = true;
    State().identifies.emplace_back(distinctId);
    Transcript::Write("analytics identify " + Transcript::Escape(distinctId));
}

void AnalyticsClient::Register(std::string_view key, const AnalyticsValue& value) {
    State().superProperties[std::string(key)] = value;
    Transcript::Write(fmt::format("analytics register {} {}", Transcript::Escape(key), Dump(ToJson(value))));
}

void AnalyticsClient::Track(std::string_view event) { Track(event, AnalyticsProperties{}); }

void AnalyticsClient::Track(std::string_view event, const AnalyticsProperties& properties) {
    auto& state = State();
    state.tracked.push_back({std::string(event), properties, state.superProperties, state.identified});
    Transcript::Write(fmt::format("analytics track {} {}", Transcript::Escape(event), Dump(ToJson(properties))));
}

void AnalyticsClient::Flush() {
    auto& state = State();
    Transcript::Write("analytics flush");
    state.flushPositions.push_back(state.tracked.size());
    if (state.firstQueued >= state.tracked.size()) return;
    std::string lines;
    for (std::size_t i = state.firstQueued; i < state.tracked.size(); ++i) {
        const AnalyticsEvent& event = state.tracked[i];
        Json line = Json::object();
        line["event"] = event.name;
        line["properties"] = ToJson(event.properties);
        line["super_properties"] = ToJson(event.superProperties);
        line["identified"] = event.identified;
        lines += Dump(line);
        lines += '\n';
    }
    const std::filesystem::path file = FilePath();
    if (int error = AppendAll(file, lines); error != 0) {
        // The events stay queued for the next flush.
        Debug::EngineLog(fmt::format("Analytics: cannot append to {}: {}", file.string(), std::strerror(error)));
        return;
    }
    state.firstQueued = state.tracked.size();
}

std::filesystem::path AnalyticsClient::FilePath() { return Paths::PersistentDataPath() / "analytics.jsonl"; }

const std::vector<AnalyticsEvent>& AnalyticsClient::Tracked() { return State().tracked; }
const AnalyticsProperties& AnalyticsClient::SuperProperties() { return State().superProperties; }
const std::vector<std::string>& AnalyticsClient::Identifies() { return State().identifies; }
int AnalyticsClient::FlushCount() { return static_cast<int>(State().flushPositions.size()); }
const std::vector<std::size_t>& AnalyticsClient::FlushPositions() { return State().flushPositions; }
std::size_t AnalyticsClient::QueuedCount() { return State().tracked.size() - State().firstQueued; }

void AnalyticsClient::Reset() { State() = AnalyticsState{}; }

}  // namespace engine
