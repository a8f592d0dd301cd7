/*
 * Converts between calendar fields and a count of seconds from 0001-01-01, and reads and prints
 * two fixed text forms. Comparison and AddSeconds go through that count, so the two day
 * conversions must stay exact inverses.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (Howard Hinnant's algorithm, shifted).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last. 0001-01-01 becomes year 0 with
    // doy 306, and subtracting 306 at the end gives day 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 306: from 0000-03-01 to 0001-01-01
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on an era's final day:
    // doe 146096 gives 145999 / 365 = 399, where 146000 would give year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool ReadInt(std::string_view text, size_t pos, size_t len, int& out) {
    if (pos + len > text.size()) return false;
    auto s = text.substr(pos, len);
    // Checked by hand because from_chars would accept a leading minus sign.
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc();
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

int64_t DateTime::TotalSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromTotalSeconds(int64_t seconds) {
    // Rounds down, not toward zero, so the rest stays in 0..86399: -1 second gives day -1 and
    // 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    int64_t rest = seconds - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length is tested first, which keeps the fixed indexes in bounds.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    DateTime t;
    if (!ReadInt(text, 0, 4, t.year) || !ReadInt(text, 5, 2, t.month) || !ReadInt(text, 8, 2, t.day) ||
        !ReadInt(text, 11, 2, t.hour) || !ReadInt(text, 14, 2, t.minute) || !ReadInt(text, 17, 2, t.second)) {
        return std::nullopt;
    }
    // The month range must be tested before DaysInMonth, which uses the month as an array index.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::string DateTime::ToInvariantString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace engine
