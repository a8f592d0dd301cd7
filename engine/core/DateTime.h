#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local date and time to the second, with no time zone: the app compares and prints it,
// nothing more.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 0001-01-01 00:00:00 (proleptic Gregorian); orders like the date.
    int64_t TotalSeconds() const;
    static DateTime FromTotalSeconds(int64_t seconds);
    DateTime AddSeconds(int64_t seconds) const { return FromTotalSeconds(TotalSeconds() + seconds); }

    // "YYYY-MM-DD HH:MM:SS"; none when malformed or out of range.
    static std::optional<DateTime> Parse(std::string_view text);
    // The invariant default form "MM/dd/yyyy HH:mm:ss".
    std::string ToInvariantString() const;
    // "YYYY-MM-DD HH:MM:SS".
    std::string ToIsoString() const;

    auto operator<=>(const DateTime& other) const { return TotalSeconds() <=> other.TotalSeconds(); }
    bool operator==(const DateTime& other) const { return TotalSeconds() == other.TotalSeconds(); }
};

}  // namespace engine
