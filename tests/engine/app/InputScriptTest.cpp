/*
 * Checks the input script's text format and its playback: Parse turns lines of a time, an action
 * and its arguments into events, and TakeDue hands them out as time passes. A bad line yields no
 * script at all, plus an error naming the source and the line. Times may repeat but may not go
 * back.
 */
#include <gtest/gtest.h>

#include "engine/app/InputScript.h"

namespace {

using engine::InputScript;
using Kind = engine::ScriptEvent::Kind;

TEST(InputScript, ReadsEveryKindOfLine) {
    std::string err;
    auto s = InputScript::Parse(
        "# a tap and a drag\n"
        "\n"
        "0.5 click Canvas/back_bt   # the back button\n"
        "1 down 360 640\n"
        "1.25 move 400.5 600\r\n"
        "1.5 up 400 600\n"
        "2 key space down\n"
        "2 key Shift up\n"
        "3 click Main Camera/ui\n",
        "t.txt", err);
    // One bad line refuses the whole script, good lines included. The number in the error counts
    // comments and blank lines too: the Shift line is the sixth event but the eighth line.
    ASSERT_FALSE(s) << "Shift is not a key name";
    EXPECT_NE(err.find("line 8"), std::string::npos) << err;

    // The same script without the bad line. The \r\n ending stays in, so a Windows line end must
    // not become part of the last number.
    s = InputScript::Parse(
        "0.5 click Canvas/back_bt # the back button\n1 down 360 640\n1.25 move 400.5 600\r\n"
        "1.5 up 400 600\n2 key space down\n3 click Main Camera/ui\n",
        "t.txt", err);
    ASSERT_TRUE(s) << err;
    const auto& ev = s->Events();
    ASSERT_EQ(ev.size(), 6u);
    EXPECT_EQ(ev[0].kind, Kind::Click);
    EXPECT_EQ(ev[0].path, "Canvas/back_bt");
    EXPECT_EQ(ev[2].kind, Kind::Move);
    EXPECT_EQ(ev[2].pos, (engine::Vec2{400.5f, 600}));
    EXPECT_EQ(ev[4].kind, Kind::KeyDown);
    EXPECT_EQ(ev[4].key, engine::Key::Space);
    EXPECT_EQ(ev[5].path, "Main Camera/ui") << "paths may hold spaces";
    EXPECT_EQ(ev[5].line, 6);

    EXPECT_EQ(s->TakeDue(0.4).size(), 0u);
    // The limit is inclusive: the events at 0.5 and 1 are both due at 1.0. The four left, at 1.25,
    // 1.5, 2 and 3, come out together at 10.
    EXPECT_EQ(s->TakeDue(1.0).size(), 2u);
    EXPECT_EQ(s->TakeDue(1.0).size(), 0u) << "each event once";
    EXPECT_EQ(s->TakeDue(10).size(), 4u);
    EXPECT_TRUE(s->Done());
}

TEST(InputScript, RefusesABadLineNamingIt) {
    struct Case {
        const char* text;
        const char* line;
        const char* why;
    } cases[] = {
        {"1 down 10\n", "line 1", "down X Y"},
        {"1 down 10 20 30\n", "line 1", "down X Y"},
        {"# ok\nsoon click ok\n", "line 2", "time"},
        {"-1 click ok\n", "line 1", "time"},
        {"1 tap 3 4\n", "line 1", "down, move, up, click or key"},
        {"1 click\n", "line 1", "click NODE"},
        {"2 up 1 1\n1 down 1 1\n", "line 2", "goes back"},
        {"1 key space\n", "line 1", "key NAME down|up"},
        {"1 key banana down\n", "line 1", "unknown key"},
        {"1 move nan 3\n", "line 1", "move X Y"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(InputScript::Parse(c.text, "in.txt", err)) << c.text;
        // The source name given to Parse must appear in front of the line number, so the user
        // knows which file to open.
        EXPECT_NE(err.find(std::string("input in.txt ") + c.line), std::string::npos) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
    }
}

TEST(InputScript, MissingFileIsAClearError) {
    std::string err;
    EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt", err));
    EXPECT_NE(err.find("/nonexistent/input.txt"), std::string::npos);
}

}  // namespace
