#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and wall-clock time, to the second. Fields run from the largest to the smallest,
// so the defaulted comparison orders by time.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;

    // The current local date and time.
    static DateTime Now();
    // "YYYY-MM-DD" or "YYYY/MM/DD", optionally followed by a space and "HH:MM:SS"; month, day and the time
    // fields may have one digit. Surrounding spaces are ignored. A date alone means its midnight. Anything
    // else, or a day or time that does not exist (2026-02-30, 25:00:00), is no date.
    static std::optional<DateTime> Parse(std::string_view text);
    static bool IsValid(const DateTime& d);

    // "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;
    // "YYYYMMDD-HHMMSS", for file names.
    std::string Stamp() const;
};

}  // namespace engine
