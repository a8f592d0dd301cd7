/*
 * Passes event lines to subscribed sinks and supplies the formatting that keeps each event on one
 * line. Write sends its text as given, so callers compose a line from Escape, Number, Word and
 * Value first. Value builds on the helpers above it: Changes lists how two JSON objects differ and
 * Cut bounds the length.
 */
#include "engine/log/Transcript.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace engine {
namespace {

struct SinkList {
    std::map<int, Transcript::Sink> sinks;
    int next = 1;
};

SinkList& Sinks() {
    static SinkList list;
    return list;
}

using Json = nlohmann::ordered_json;

// Indent -1 keeps the dump on one line, and the replace handler substitutes invalid UTF-8 where
// the default would throw.
std::string Compact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Members of `after` that differ from `before`, objects compared member by member.
void Changes(const Json& before, const Json& after, const std::string& prefix, std::vector<std::string>& out) {
    for (const auto& [key, value] : after.items()) {
        auto old = before.find(key);
        std::string path = prefix + key;
        if (old != before.end() && *old == value) continue;
        // Only two objects are descended into: {"a":{"b":1}} becoming {"a":{"b":2}} gives a.b=2,
        // while an array that differs is printed whole.
        if (old != before.end() && old->is_object() && value.is_object()) {
            Changes(*old, value, path + ".", out);
        } else {
            out.push_back(path + "=" + Compact(value));
        }
    }
    for (const auto& [key, value] : before.items()) {
        if (!after.contains(key)) out.push_back("-" + prefix + key);
    }
}

// At most `limit` bytes, not splitting a UTF-8 sequence.
std::string Cut(std::string text, size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte dropped. If it is a continuation byte, the cut falls inside a
    // character, so back up to its lead byte and drop that too.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + "...";
}

}  // namespace

void Transcript::Write(std::string_view line) {
    // Sinks run from a copy, so one may add or remove sinks without invalidating this loop.
    auto snapshot = Sinks().sinks;
    std::string text(line);
    for (auto& [token, sink] : snapshot) sink(text);
}

bool Transcript::HasSinks() { return !Sinks().sinks.empty(); }

int Transcript::AddSink(Sink sink) {
    int token = Sinks().next++;
    Sinks().sinks.emplace(token, std::move(sink));
    return token;
}

void Transcript::RemoveSink(int token) { Sinks().sinks.erase(token); }

std::string Transcript::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

std::string Transcript::Number(double value) {
    // The point stops the zero stripping, so 10 goes "10.000", "10.", "10" and keeps its own zero.
    // -0.0001 ends as "-0", hence the last check.
    std::string text = fmt::format("{:.3f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string Transcript::Word(std::string_view text) {
    if (!text.empty() && text.find_first_of(" \"") == std::string_view::npos) return Escape(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    // Escape runs after quoting, so the backslash it writes for a newline is not doubled.
    return Escape(out + "\"");
}

std::string Transcript::Value(std::string_view text, std::optional<std::string_view> before) {
    std::string whole = Escape(text);
    if (whole.size() <= kLongValue) return whole;
    std::string shown;
    // With exceptions off, bad JSON yields a discarded value, which is not an object. That, like a
    // missing `before`, leads to the plain cut below.
    Json now = Json::parse(text, nullptr, false);
    Json old = before ? Json::parse(*before, nullptr, false) : Json();
    if (now.is_object() && old.is_object()) {
        std::vector<std::string> changes;
        Changes(old, now, "", changes);
        for (const std::string& change : changes) shown += (shown.empty() ? "" : " ") + change;
        if (changes.empty()) shown = "unchanged";
    } else {
        shown = whole;
    }
    // The count is of the raw text, though the length test above used the escaped form.
    return fmt::format("[{} bytes] {}", text.size(), Cut(Escape(shown), kLongValue));
}

}  // namespace engine
