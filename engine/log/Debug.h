#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Engine };

// The app's log. Text is kept exactly as given; sinks (the driver's transcript, a test's
// capture) see every line. Engine diagnostics go to the Engine level and are shown only
// when a sink asks for them.
class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void EngineLog(std::string_view text);

    static int AddSink(Sink sink);
    static void RemoveSink(int token);
};

}  // namespace engine
