/*
 * Paints particles from a loaded scene and reads pixels back to pin down their shape, size, colour
 * and draw order. One test emits a single particle per emitter by hand; the other steps the scene
 * so that an emitter fills its own stream, then compares the drops seen with its count.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/ParticleEmitter.h"
#include "support/PixelFixture.h"

namespace {

using namespace engine;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kGrey;
using testing_support::kMagenta;
using testing_support::kRed;
using testing_support::Near;

class ParticleDraw : public testing_support::PixelTest {
protected:
    void EmitOne(const char* node) { scene().Find(node)->GetComponent<ParticleEmitter>()->Emit(1); }
};

// RenderplusParticles: 100 px a unit, world (x, y) at px (270 + 100x, 480 - 100y).
TEST_F(ParticleDraw, ParticlesAreRoundDropsSortedWithTheSprites) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderplusParticles"));
    for (const char* n : {"drop", "over", "under", "pictures"}) EmitOne(n);
    Paint();
    // The drop has a 20 px radius about (120, 280). The probe at (137, 297) is 17 px off both
    // ways, about 24 px from the centre, so only a square would paint it.
    ExpectPixels({
        {120, 280, kBlue, "a 40 px drop at its centre"},
        {120, 268, kBlue, "solid well inside its radius"},
        {137, 297, kGrey, "round: the corner of its square is empty"},
        {145, 280, kGrey, "nothing beyond its size"},
        {420, 280, kGreen, "a higher sorting order draws over the sprite"},
        {445, 280, kRed, "the sprite beside the drop"},
        {420, 580, kRed, "a sprite of a higher order covers the particle"},
        {105, 565, kRed, "a sprite particle: its top left"},
        {135, 595, kMagenta, "a sprite particle: its bottom right"},
    });
}

TEST_F(ParticleDraw, AStreamShowsEveryDropOut) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderplusParticles"));
    Step(1);
    const auto* stream = scene().Find("stream")->GetComponent<ParticleEmitter>();
    ASSERT_GE(stream->ParticleCount(), 9);
    Paint();
    // 10 px drops 20 px apart flowing right from px (70, 830): one blue run each.
    int runs = 0;
    bool in = false;
    for (int x = 60; x < 300; ++x) {
        const bool blue = Near(At(x, 830), kBlue);
        // Counts a run at its first blue pixel, so a 10 px drop adds one, not ten.
        runs += blue && !in;
        in = blue;
    }
    EXPECT_EQ(runs, stream->ParticleCount());
}

}  // namespace
