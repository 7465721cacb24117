/*
 * Checks the easing curves as plain functions from progress to eased value, with no engine
 * running. Known points pin the shape of single curves, while loops over the name table check the
 * end points and the name lookup for each entry in it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, ValuesAtFixedPoints) {
    // The values follow from the usual formulas. OutQuad at 0.5 is 1 - 0.5^2 = 0.75, and
    // InOutQuart at 0.75 is 1 - 8 * 0.25^4 = 0.96875.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::OutQuint, 0.5f, 1 - 1 / 32.0f},
        {Ease::OutExpo, 1, 1},
        {Ease::InExpo, 0, 0},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::OutCirc, 1, 1},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1, 1},
        {Ease::InBounce, 0, 0},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0, 0},
        {Ease::OutElastic, 1, 1},
        {Ease::InElastic, 1, 1},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBack, 1, 1},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << engine::EaseName(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (const auto& [name, ease] : engine::kEaseNames) {
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-6f) << name;
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-6f) << name;
        // Progress outside 0..1 is held at the ends.
        EXPECT_NEAR(EaseValue(ease, 1.5f), 1, 1e-6f) << name;
    }
}

TEST(Ease, BackAndElasticLeaveTheRangeAndTakeTheirParameters) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);
    // More overshoot, further past the end.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f, 3), EaseValue(Ease::OutBack, 0.8f));
    // With no overshoot the back curve reduces to the cubic one: both give 1 - 0.2^3 = 0.992 at
    // 0.8.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.8f, 0), EaseValue(Ease::OutCubic, 0.8f), 1e-5f);
    // The spring overshoots early, and a longer period swings slower.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1);
    EXPECT_NE(EaseValue(Ease::OutElastic, 0.1f, 1, 0.6f), EaseValue(Ease::OutElastic, 0.1f));
}

TEST(Ease, NamesRoundTrip) {
    for (const auto& [name, ease] : engine::kEaseNames) {
        // The lookup returns an optional, which equals a plain Ease only when it holds that value,
        // so an unknown name fails here too.
        EXPECT_EQ(engine::EaseFromName(name), ease);
        EXPECT_STREQ(engine::EaseName(ease), name);
    }
    // Names are matched with their case, and a miss gives an empty optional.
    EXPECT_FALSE(engine::EaseFromName("outquad").has_value());
}

}  // namespace
