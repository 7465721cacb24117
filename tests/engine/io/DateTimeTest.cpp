/*
 * Pins down which texts parse to a date, how dates compare and how they are written out. The
 * parser is held to two tables, one of accepted forms with the fields they must give and one of
 * texts it must refuse. The ordering and formatting tests then check that a date without a time
 * stands for its midnight and that the text form parses back to the same value.
 */
#include "engine/io/DateTime.h"

#include <gtest/gtest.h>

using engine::DateTime;

namespace {

TEST(DateTime, ParsesTheAcceptedForms) {
    // One digit is enough for the month, the day and the parts of the time, blanks around the text
    // are ignored, and a missing time gives 0, 0, 0.
    const std::pair<const char*, DateTime> cases[] = {
        {"2026-03-05", {2026, 3, 5, 0, 0, 0}},
        {"2026/03/05", {2026, 3, 5, 0, 0, 0}},
        {"2026-03-05 13:04:59", {2026, 3, 5, 13, 4, 59}},
        {"2026/03/05 00:00:00", {2026, 3, 5, 0, 0, 0}},
        {"2019/6/1 9:5:7", {2019, 6, 1, 9, 5, 7}},
        {"2024-02-29", {2024, 2, 29, 0, 0, 0}},
        {"2000-02-29 23:59:59", {2000, 2, 29, 23, 59, 59}},
        {"  2026-12-31  ", {2026, 12, 31, 0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        auto d = DateTime::Parse(text);
        ASSERT_TRUE(d) << text;
        EXPECT_EQ(*d, expected) << text << " gave " << d->ToString();
    }
}

TEST(DateTime, RefusesImpossibleDatesAndJunk) {
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 in the table above
    // has one. A time needs all three of its parts and exactly one space before it, and the two
    // date separators must be the same.
    for (const char* text : {"",
                             " ",
                             "2026",
                             "2026-03",
                             "2026-02-30",
                             "2023-02-29",
                             "1900-02-29",
                             "2026-04-31",
                             "2026-13-01",
                             "2026-00-10",
                             "2026-01-00",
                             "0000-01-01",
                             "2026-01-01 24:00:00",
                             "2026-01-01 25:00:00",
                             "2026-01-01 23:60:00",
                             "2026-01-01 23:59:60",
                             "2026-01-01 10:00",
                             "2026-01-01 10",
                             "2026-01-01T10:00:00",
                             "2026-01-01  10:00:00",
                             "2026-01/01",
                             "2026.01.01",
                             "26-01-01",
                             "20260101",
                             "2026-001-01",
                             "-2026-01-01",
                             "abcd-ef-gh",
                             "2026-01-01 10:00:00 extra",
                             "2026-01-01x",
                             "2026-1-1 1:1:1:1",
                             "not pass data"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
    }
}

TEST(DateTime, OrdersByTimeAndADateMeansItsMidnight) {
    const auto day = *DateTime::Parse("2026-01-01");
    EXPECT_EQ(day, *DateTime::Parse("2026-01-01 00:00:00"));
    EXPECT_LT(day, *DateTime::Parse("2026-01-01 00:00:01"));
    EXPECT_LT(*DateTime::Parse("2025-12-31 23:59:59"), day);
    EXPECT_LT(*DateTime::Parse("2026-01-31"), *DateTime::Parse("2026-02-01"));  // month outranks day

    const DateTime now = DateTime::Now();
    EXPECT_TRUE(DateTime::IsValid(now)) << now.ToString();
    EXPECT_LT(*DateTime::Parse("2000-01-01"), now);
    EXPECT_GT(*DateTime::Parse("9999-12-31 23:59:59"), now);
    // The text carries every field that equality looks at, so nothing is lost on the way through
    // it.
    EXPECT_EQ(DateTime::Parse(now.ToString()), now);
}

TEST(DateTime, FormatsForTextAndFileNames) {
    const DateTime d{2026, 3, 5, 7, 8, 9};
    EXPECT_EQ(d.ToString(), "2026-03-05 07:08:09");
    EXPECT_EQ(d.Stamp(), "20260305-070809");
}

}  // namespace
