#pragma once

#include <functional>
#include <optional>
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
    // A name as one field: escaped, and in double quotes (with \" and \\ inside) when it
    // is empty or holds a space or a quote, so a line splits one way only.
    static std::string Word(std::string_view text);

    // The longest value written whole; anything longer is shortened by Value.
    static constexpr size_t kLongValue = 100;
    // A stored value as a line shows it: whole (escaped) up to kLongValue characters; else
    // "[N bytes]" and, when it and the value before it are JSON objects, the members that
    // changed ("a.b=1 c={...} -d" for set, changed and removed members), otherwise its start
    // and "...". The change list is cut at kLongValue characters too.
    static std::string Value(std::string_view text, std::optional<std::string_view> before);
};

}  // namespace engine
