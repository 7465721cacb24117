/*
 * Parses, checks and formats calendar times. Parse eats the text from the front through small
 * helpers that shorten the view as they match, then leaves it to IsValid to refuse dates that
 * don't exist.
 */
#include "engine/io/DateTime.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

bool IsLeap(int y) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; IsValid checks it before calling.
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Reads between minDigits and maxDigits decimal digits from the front of `s`.
bool TakeNumber(std::string_view& s, int minDigits, int maxDigits, int& out) {
    // Digits past the maximum stay in `s`: with a limit of two, "123" yields 12 and leaves "3". On
    // failure `s` and `out` are untouched.
    int n = 0;
    int value = 0;
    while (n < maxDigits && n < static_cast<int>(s.size()) && s[n] >= '0' && s[n] <= '9') {
        value = value * 10 + (s[n] - '0');
        ++n;
    }
    if (n < minDigits) return false;
    s.remove_prefix(n);
    out = value;
    return true;
}

bool TakeChar(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

DateTime DateTime::Now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool DateTime::IsValid(const DateTime& d) {
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12) return false;
    if (d.day < 1 || d.day > DaysIn(d.year, d.month)) return false;
    return d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 59;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string_view s = Trim(text);
    DateTime d{};
    if (!TakeNumber(s, 4, 4, d.year) || s.empty()) return std::nullopt;
    // The first separator must be used again, so "2026-02/03" is refused.
    const char sep = s.front();
    if (sep != '-' && sep != '/') return std::nullopt;
    if (!TakeChar(s, sep) || !TakeNumber(s, 1, 2, d.month)) return std::nullopt;
    if (!TakeChar(s, sep) || !TakeNumber(s, 1, 2, d.day)) return std::nullopt;
    if (!s.empty()) {
        if (!TakeChar(s, ' ') || !TakeNumber(s, 1, 2, d.hour)) return std::nullopt;
        if (!TakeChar(s, ':') || !TakeNumber(s, 1, 2, d.minute)) return std::nullopt;
        if (!TakeChar(s, ':') || !TakeNumber(s, 1, 2, d.second)) return std::nullopt;
        if (!s.empty()) return std::nullopt;
    }
    if (!IsValid(d)) return std::nullopt;
    return d;
}

std::string DateTime::ToString() const {
    // Room for unchecked fields too: six ints of up to 11 characters, five separators and the end
    // mark make 72.
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::string DateTime::Stamp() const {
    char buf[80];
    // Padded with zeros, so names with four-digit years sort by time.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", year, month, day, hour, minute, second);
    return buf;
}

}  // namespace engine
