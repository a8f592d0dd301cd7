/*
 * Hands each log line, with its level, to the registered sinks in token order.
 */
#include "engine/log/Debug.h"

#include <map>

namespace engine {
namespace {

struct SinkList {
    std::map<int, Debug::Sink> sinks;
    int next = 1;
};

SinkList& Sinks() {
    // Built on first use, so a sink can be added even during another file's static initialization.
    static SinkList list;
    return list;
}

void Emit(LogLevel level, std::string_view text) {
    // Copy first: a sink may add or remove sinks while it runs.
    auto snapshot = Sinks().sinks;
    std::string line(text);
    for (auto& [token, sink] : snapshot) sink(level, line);
}

}  // namespace

void Debug::Log(std::string_view text) { Emit(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Emit(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Emit(LogLevel::Error, text); }
void Debug::EngineLog(std::string_view text) { Emit(LogLevel::Engine, text); }

int Debug::AddSink(Sink sink) {
    // Tokens count up from 1 and are not reused, so removing a stale one cannot drop a newer sink.
    int token = Sinks().next++;
    Sinks().sinks.emplace(token, std::move(sink));
    return token;
}

void Debug::RemoveSink(int token) { Sinks().sinks.erase(token); }

}  // namespace engine
