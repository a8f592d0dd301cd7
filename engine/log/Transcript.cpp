#include "engine/log/Transcript.h"

#include <fmt/format.h>

#include <map>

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

}  // namespace

void Transcript::Write(std::string_view line) {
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
    std::string text = fmt::format("{:.3f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

}  // namespace engine
