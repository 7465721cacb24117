#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/NodePath.h"
#include "engine/core/Registry.h"

using namespace engine;

namespace {

struct Seeker : Behaviour {
    static constexpr NodePath kHead{"./head"}, kStr{"Canvas/str"};
    static constexpr NodePath kNeeds[] = {kHead, kStr};
};
struct Follower : Seeker {};  // looks up nothing of its own
struct Picky : Seeker {
    static constexpr NodePath kNeeds[] = {{"./tail"}};
};

// What a type's code looks up is what the scene checker checks: its own list, then its bases', each once.
TEST(Needs, ATypesOwnListReachesTheCheckerOnceAlongItsBases) {
    Registry reg;
    reg.Behaviour<Seeker>("Seeker");
    reg.Behaviour<Follower, Seeker>("Follower");
    reg.Behaviour<Picky, Seeker>("Picky");
    using Paths = std::vector<std::string>;
    EXPECT_EQ(reg.Find("Seeker")->AllNeeds(), (Paths{"./head", "Canvas/str"}));
    EXPECT_EQ(reg.Find("Follower")->AllNeeds(), (Paths{"./head", "Canvas/str"}));
    EXPECT_EQ(reg.Find("Picky")->AllNeeds(), (Paths{"./tail", "./head", "Canvas/str"}));
}

TEST(Needs, ANameIsThePathsLastPart) {
    EXPECT_EQ(NodePath{"Canvas/bts/tips"}.Name(), "tips");
    EXPECT_EQ(NodePath{"./head"}.Name(), "head");
    EXPECT_EQ(NodePath{"coop"}.Name(), "coop");
}

}  // namespace
