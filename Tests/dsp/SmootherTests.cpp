/*
 * Feeds constant values to the three smoothers block by block and compares the results with
 * exponential curves. The helpers keep no state of their own, so successive calls act on one
 * smoother like successive blocks of audio.
 */
#include "dsp/EnvelopeFollower.h"
#include "dsp/ModulationSmoother.h"
#include "dsp/ParameterSmoother.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace brimvalk;

namespace
{
std::vector<float> glide (ParameterSmoother& smoother, float target, size_t length)
{
    std::vector<float> output (length);
    smoother.processBlock (target, output.data(), (int) length);
    return output;
}

template <typename Filter>
std::vector<float> feed (Filter& filter, float value, size_t length)
{
    std::vector<float> samples (length, value);
    filter.processBlock (samples.data(), samples.data(), (int) length);
    return samples;
}
} // namespace

TEST (ParameterSmoother, GlidesFromZeroAt4HzUntilAResetMakesItJump)
{
    ParameterSmoother smoother;
    smoother.prepare (44100.0f);

    // One time constant is 44100 / (8 pi) = 1755 samples.
    EXPECT_NEAR (glide (smoother, 2500.0f, 755).front(), 1.4244, 1e-4);
    // 755 + 1000 samples make one time constant, after which 1 - 1/e = 0.6321 of the way is done.
    EXPECT_NEAR (glide (smoother, 2500.0f, 1000).back(), 2500.0 * 0.6321, 1.0);

    smoother.reset();
    glide (smoother, 100.0f, 0);
    EXPECT_EQ (glide (smoother, 100.0f, 3), std::vector (3, 100.0f));
    // One step down from 100 gives 100 * exp (-1 / 1755) = 99.943.
    EXPECT_NEAR (glide (smoother, 0.0f, 1).front(), 99.943, 1e-3);
}

TEST (ParameterSmoother, GivesTheSameBitsInShortBlocksAsInOneLongOne)
{
    // Long enough for the glide to stall short of its target.
    constexpr size_t length = 64000;

    ParameterSmoother whole;
    whole.prepare (48000.0f);
    auto pieces = whole;

    const auto expected = glide (whole, 2500.0f, length);
    ASSERT_LT (expected.back(), 2500.0f);

    for (auto piece = expected.begin(); piece != expected.end(); piece += 32)
        ASSERT_EQ (glide (pieces, 2500.0f, 32), std::vector (piece, piece + 32));
}

TEST (ModulationSmoother, StartsAtItsInputAndRoundsAStepWithoutOvershoot)
{
    ModulationSmoother smoother;
    smoother.prepare (44100.0f);
    // An empty block must not count as the start, or the -1 below would be reached by a glide from
    // 0.3.
    feed (smoother, 0.3f, 0);
    EXPECT_EQ (feed (smoother, -1.0f, 4), std::vector (4, -1.0f));

    const auto step = feed (smoother, 1.0f, 100);
    // The first output covers 0.1327915 squared of the step of 2, as two equal one-pole stages in
    // series do, and lands at -0.9647.
    EXPECT_NEAR (step.front(), -1.0 + 2.0 * 0.1327915 * 0.1327915, 1e-6);
    EXPECT_TRUE (std::is_sorted (step.begin(), step.end()));
    EXPECT_NEAR (step.back(), 0.9999, 1e-4);

    smoother.reset();
    EXPECT_EQ (feed (smoother, 0.25f, 1).front(), 0.25f);
}

TEST (EnvelopeFollower, RisesIn10MsAndFallsIn50)
{
    EnvelopeFollower follower;
    follower.prepare (44100.0f);

    // Each time span closes 8/9 of the gap. The -1 counts as 1 and gives 8/9 after 441 samples,
    // then 2205 samples of silence leave a ninth of that, 8/81.
    EXPECT_NEAR (feed (follower, -1.0f, 441).back(), 8.0 / 9.0, 1e-4);
    EXPECT_NEAR (feed (follower, 0.0f, 2205).back(), 8.0 / 81.0, 1e-4);
}
