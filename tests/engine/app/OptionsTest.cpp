#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "engine/app/App.h"
#include "engine/app/Options.h"
#include "support/TempDir.h"

namespace {

using engine::ExtraOption;
using engine::Options;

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

namespace {

class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

// A run with no --data-dir keeps its records where SDL's per-user folder is, without opening SDL for it.
TEST(DataFolder, IsSdlsPerUserFolderMadeForThisUserAlone) {
    testing_support::TempDir home;
    struct Case {
        const char* what;
        std::string xdg;  // empty: not set
    };
    const Case cases[] = {{"XDG_DATA_HOME", home.path() + "/data/"}, {"only HOME", ""}};
    for (const Case& c : cases) {
        EnvVar h("HOME", home.path().c_str());
        EnvVar x("XDG_DATA_HOME", c.xdg.empty() ? nullptr : c.xdg.c_str());
        const std::string ours = engine::ResolveDataDir("", "Shouty");
        char* sdl = SDL_GetPrefPath("Shouty", "Shouty");
        ASSERT_NE(sdl, nullptr);
        std::string theirs = sdl;
        SDL_free(sdl);
        theirs.pop_back();  // SDL's ends in a slash
        EXPECT_EQ(ours, theirs) << c.what;
        struct stat st {};
        ASSERT_EQ(::stat(ours.c_str(), &st), 0) << c.what;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << c.what;
    }
    EXPECT_EQ(engine::ResolveDataDir(home.path() + "/given", "Shouty"), home.path() + "/given");
}
