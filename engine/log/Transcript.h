#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// One line per platform event the driver prints ("scene load DinoHomescreen single",
// "audio play ..."). Modules write here; the driver and tests subscribe.
class Transcript {
public:
    using Sink = std::function<void(const std::string&)>;

    static void Write(std::string_view line);
    // Whether any sink is attached: a writer may skip composing a line nobody reads.
    static bool HasSinks();
    static int AddSink(Sink sink);
    static void RemoveSink(int token);

    // Newlines become "\n" so every event stays on one line.
    static std::string Escape(std::string_view text);
    // Up to three decimals, trailing zeros dropped, invariant ("0.1", "1", "0.125").
    static std::string Number(double value);
};

}  // namespace engine
