/*
 * Checks how a game's own options join the engine's: a table of ExtraOption goes to Options::Parse
 * and Options::Usage, and parsed values land in the map Options::extra. Parse returns an error
 * text, or nothing on success. Without the table, the same options are unknown and unlisted.
 */
#include <gtest/gtest.h>

#include "engine/app/Options.h"

namespace {

using engine::ExtraOption;
using engine::Options;

// Each row is the name, the placeholder for its value, the help text and the values allowed. An
// empty placeholder marks a flag that takes no value; an empty list accepts any text, as --name
// does with 小嘟.
const std::vector<ExtraOption> kGame = {
    {"--ads", "MODE", "how advertisements behave", {"ready", "never", "skip", "fail"}},
    {"--demo", "", "demo mode", {}},
    {"--name", "TEXT", "any text", {}},
};

TEST(GameOptions, AreParsedIntoTheirMap) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> extra;
    };
    // A value may follow as its own argument or after an equals sign. A flag is stored with an
    // empty value, so its presence in the map is what counts.
    const Case cases[] = {
        {{"--ads", "skip"}, {{"--ads", "skip"}}},
        {{"--ads=fail"}, {{"--ads", "fail"}}},
        {{"--demo"}, {{"--demo", ""}}},
        {{"--demo", "--headless", "--ads", "never", "--name", "小嘟"},
         {{"--demo", ""}, {"--ads", "never"}, {"--name", "小嘟"}}},
        {{"--headless"}, {}},
    };
    for (const auto& c : cases) {
        Options o;
        const auto err = Options::Parse(c.args, o, kGame);
        // Reading *err is fine here although err is normally empty: the message is only evaluated
        // when the expectation fails, which is when err holds a text.
        EXPECT_FALSE(err) << *err;
        EXPECT_EQ(o.extra, c.extra) << c.args.front();
    }
    Options o;
    ASSERT_FALSE(Options::Parse({"--demo", "--headless", "--max-time", "5"}, o, kGame));
    EXPECT_TRUE(o.headless) << "the engine's own options still work beside them";
    EXPECT_DOUBLE_EQ(o.maxTime, 5);
}

TEST(GameOptions, BadUseIsAnError) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--ads", "sometimes"}, "--ads: expected one of ready, never, skip, fail, got \"sometimes\""},
        {{"--ads"}, "--ads needs MODE"},
        {{"--demo=yes"}, "--demo takes no value"},
        {{"--nope"}, "unknown option --nope"},
    };
    for (const auto& [args, want] : cases) {
        Options o;
        const auto err = Options::Parse(args, o, kGame);
        ASSERT_TRUE(err) << args.front();
        EXPECT_EQ(*err, want);
    }
    Options o;
    // The table is left out here. Had the parse succeeded, value_or would give an empty text,
    // which fails the comparison.
    EXPECT_EQ(Options::Parse({"--demo"}, o).value_or(""), "unknown option --demo") << "not without the game";
}

TEST(GameOptions, HelpListsThemAmongTheEnginesInOrder) {
    const std::string usage = Options::Usage("shouty", kGame);
    const size_t ads = usage.find("  --ads MODE"), demo = usage.find("  --demo "),
                 headless = usage.find("--headless");
    ASSERT_NE(ads, std::string::npos) << usage;
    ASSERT_NE(demo, std::string::npos) << usage;
    EXPECT_LT(ads, demo);
    EXPECT_LT(demo, headless);
    EXPECT_NE(usage.find("how advertisements behave"), std::string::npos);
    EXPECT_EQ(Options::Usage("shouty").find("--ads"), std::string::npos);
}

}  // namespace
