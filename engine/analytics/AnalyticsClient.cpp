#include "engine/analytics/AnalyticsClient.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/text/FloatText.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <system_error>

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
    // Whether the log's end was checked since launch (and since the last failed append).
    bool endChecked = false;
};

AnalyticsState& State() {
    static StaticState<AnalyticsState> state;
    return *state;
}

// Owner-only: events carry the grown-up's e-mail address.
constexpr unsigned kLogPermissions = 0600;

// The offset just past the last newline before `end`; 0 when there is none. Reads backwards
// in chunks, so a long log costs one chunk.
std::optional<std::uintmax_t> LineStartBefore(std::ifstream& in, std::uintmax_t end) {
    constexpr std::uintmax_t kChunk = 4096;
    std::string chunk;
    while (end > 0) {
        const std::uintmax_t begin = end > kChunk ? end - kChunk : 0;
        chunk.resize(static_cast<std::size_t>(end - begin));
        in.seekg(static_cast<std::streamoff>(begin));
        if (!in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()))) return std::nullopt;
        if (auto newline = chunk.rfind('\n'); newline != std::string::npos) return begin + newline + 1;
        end = begin;
    }
    return 0;
}

// A crash can leave the last line torn, or zero-filled by the file system, and the next
// event would be glued onto it. Such a line is cut back to the newline before it; a whole
// event that only lost its newline gets it back. False when the log could not be read or
// mended, so nothing is appended to it.
bool MendLastLine(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return !std::filesystem::exists(file, error) && !error;
    if (size == 0) return true;
    std::ifstream in(file, std::ios::binary);
    char last = 0;
    if (!in.seekg(static_cast<std::streamoff>(size - 1)) || !in.get(last)) return false;
    const std::uintmax_t end = last == '\n' ? size - 1 : size;
    const std::optional<std::uintmax_t> start = LineStartBefore(in, end);
    if (!start) return false;
    std::string line(static_cast<std::size_t>(end - *start), '\0');
    in.seekg(static_cast<std::streamoff>(*start));
    if (!in.read(line.data(), static_cast<std::streamsize>(line.size()))) return false;
    in.close();
    const bool whole = Json::parse(line, nullptr, false).is_object();
    if (whole) return last == '\n' || AtomicFile::Append(file, "\n", kLogPermissions);
    Debug::EngineLog(fmt::format("Analytics: cutting a torn last line of {} bytes from {}", line.size(), file.string()));
    return AtomicFile::Truncate(file, *start);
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
    state.endChecked = state.endChecked || MendLastLine(file);
    if (!state.endChecked || !AtomicFile::Append(file, lines, kLogPermissions)) {
        // The events stay queued for the next flush; the file holds none of them, and its end
        // is checked again in case cutting back failed too.
        Debug::EngineLog(fmt::format("Analytics: cannot append to {}; {} events stay queued", file.string(),
                                     state.tracked.size() - state.firstQueued));
        state.endChecked = false;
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

}  // namespace engine
