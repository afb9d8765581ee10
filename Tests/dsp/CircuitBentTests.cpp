/*
 * Checks the gate, the circuit-bent filter and the oversampling filter alone, then the whole stage
 * against a plain model built from the same parts. The stage test compares with exact equality, so
 * the model has to round like the stage and clear the same states at the same calls.
 */
#include "dsp/CircuitBentStage.h"
#include "dsp/Maths.h"

#include <gtest/gtest.h>

#include <complex>
#include <random>

using namespace brimvalk;

namespace
{
constexpr float kSampleRate = 48000.0f;
// 2 pi / (4 * rate), the radians that 1 Hz advances in one step at four times the sample rate.
// 1000 Hz makes about 0.0327 a step.
constexpr auto kCoreCoefficient = (float) (kPi / (2.0 * kSampleRate));

float getOversamplingGain()
{
    return std::sin (17500.0f * (float) (kPi / (8.0 * kSampleRate)));
}

// Counts the sample that ends the state as well, and gives 0 if the gate is in another state. The
// cap ends the loop should the gate never move on.
int countSilentSamplesWhile (Gate& gate, Gate::State state)
{
    int count = 0;

    for (; gate.state == state && count < 100000; ++count)
        gate.processSample (0.0f, -60.0f);

    return count;
}

/** One channel of the stage, wired up one step at a time. */
struct PlainChannel
{
    // Clears the two oversampling filters but leaves the states of the circuit-bent filter as they
    // are. The stage test relies on that split, as it prepares without resetting the filter.
    void prepare() { upsampler = downsampler = { getOversamplingGain(), {} }; }

    float processSample (float input, float cutoff, float resonance, int mode)
    {
        // Three zeros after each input raise the rate fourfold and quarter the mean level, which
        // the factor 4 below makes up for.
        float steps[] = { input, 0.0f, 0.0f, 0.0f };

        for (auto& x : steps)
            x = downsampler.processSample (
                filter.processSample (4.0f * upsampler.processSample (x), cutoff, resonance, mode));

        // Keeps one output in four. The other three still had to run, to move the filters' states
        // on.
        return steps[0];
    }

    OversamplingFilter upsampler, downsampler;
    CircuitBentFilter filter { 0.0f, 0.0f, kCoreCoefficient };
};
} // namespace

// 49 and 45 samples are just over 1 ms, 1201 and 1103 just over 25 ms, and the release takes about
// 231 ms at either rate.
TEST (Gate, OpensHoldsAndClosesOnTime)
{
    for (const auto& [rate, attack, hold, release] :
         { std::tuple { 48000.0f, 49, 1201, 11074 }, { 44100.0f, 45, 1103, 10175 } })
    {
        Gate gate;
        gate.prepare (rate);
        gate.processSample (1.0f, -60.0f);

        // The loud sample has already started the attack, hence the 1.
        EXPECT_EQ (1 + countSilentSamplesWhile (gate, Gate::Attack), attack);
        EXPECT_EQ (countSilentSamplesWhile (gate, Gate::Hold), hold);
        EXPECT_EQ (countSilentSamplesWhile (gate, Gate::Release), release);
        EXPECT_EQ (gate.processSample (0.0f, -60.0f), 0.0f);
    }
}

// The threshold is 10 ^ (decibels / 10), so -12 gives 10 ^ -1.2 = 0.0631.
TEST (Gate, FollowsAThresholdInTenthsOfItsDecibels)
{
    Gate gate;
    gate.prepare (kSampleRate);

    for (const auto& [decibels, threshold] : { std::pair { 0.0f, 1.0f }, { -60.0f, 1e-6f }, { -12.0f, 0.0631f } })
    {
        gate.reset();
        EXPECT_EQ (gate.processSample (0.99f * threshold, decibels), 0.0f) << decibels;
        EXPECT_GT (gate.processSample (1.01f * threshold, decibels), 0.0f) << decibels;
    }
}

TEST (CircuitBentFilter, ResetsBothStatesInModeAAndEachAloneInModeB)
{
    using Filter = CircuitBentFilter;

    struct Row
    {
        int mode;
        float s1, s2, expectedS1, expectedS2;
    };

    // Only a state beyond 1 in size resets, so exactly 1 and -1 stay. Mode 2 in the last row gives
    // the same result as mode A.
    const Row rows[] = {
        { Filter::modeA, 1.2f, 0.5f, 0.0f, 0.0f },   { Filter::modeA, 0.5f, -1.2f, 0.0f, 0.0f },
        { Filter::modeA, 1.0f, -1.0f, 1.0f, -1.0f }, { Filter::modeB, 1.2f, 0.5f, 0.0f, 0.5f },
        { Filter::modeB, 0.5f, -1.2f, 0.5f, 0.0f },  { 2, 1.2f, 0.5f, 0.0f, 0.0f },
    };

    for (const auto& row : rows)
    {
        // With a cutoff of 0 the states pass through unchanged to the reset rule.
        Filter filter { row.s1, row.s2, kCoreCoefficient };
        EXPECT_EQ (filter.processSample (0.0f, 0.0f, 0.5f, row.mode), row.expectedS2);
        EXPECT_EQ (filter.s1, row.expectedS1);
    }
}

TEST (CircuitBentFilter, GrowsOnItsOwnFasterWithMoreResonance)
{
    for (const auto& [resonance, expectedSteps] : { std::pair { 0.0f, 900 }, { 0.5f, 165 }, { 1.0f, 90 } })
    {
        // Without input the state grows from 0.1 until the reset rule zeroes it, and the first
        // output of exactly 0 marks that step.
        CircuitBentFilter filter { 0.1f, 0.0f, kCoreCoefficient };
        int steps = 1;

        while (filter.processSample (0.0f, 1000.0f, resonance, CircuitBentFilter::modeA) != 0.0f && steps < 10000)
            ++steps;

        EXPECT_NEAR (steps, expectedSteps, 0.05 * expectedSteps);
    }
}

TEST (OversamplingFilter, PassesTheBassAndRejectsTheImages)
{
    const auto measureDecibels = [] (double hertz)
    {
        OversamplingFilter filter { getOversamplingGain(), {} };
        std::complex<double> sum;

        for (int i = 0; i < 2048; ++i)
            sum += (double) filter.processSample (i == 0 ? 1.0f : 0.0f)
                   * std::polar (1.0, -kTwoPi * hertz * i / (4.0 * kSampleRate));

        return 20.0 * std::log10 (std::abs (sum));
    };

    EXPECT_NEAR (measureDecibels (100.0), 0.0, 0.01);
    EXPECT_NEAR (measureDecibels (8750.0), 0.0, 0.5);
    // 39250 Hz is the lower image of 8750 Hz around 48 kHz.
    EXPECT_LT (measureDecibels (kSampleRate - 8750.0), -85.0);
}

TEST (CircuitBentStage, EqualsItsPartsWiredPlainlyAcrossResetsAndPreparations)
{
    CircuitBentStage stage;
    PlainChannel left, right;
    Gate gate;

    std::mt19937 generator (1);
    const auto random = [&] (float low, float high) { return std::uniform_real_distribution (low, high) (generator); };

    for (int round = 0; round < 12; ++round)
    {
        if (round % 3 == 0)
        {
            stage.prepare (kSampleRate);
            left.prepare();
            right.prepare();
            gate.prepare (kSampleRate);
        }
        else
        {
            stage.reset();
            left.filter.reset();
            right.filter.reset();
            gate.reset();
        }

        for (int i = 0; i < 1000; ++i)
        {
            const float inLeft = random (-1.5f, 1.5f), inRight = random (-0.2f, 0.2f), resonance = random (0.0f, 1.0f);
            const float cutoffLeft = random (20.0f, 20000.0f), cutoffRight = random (20.0f, 2000.0f);
            const int mode = round % 2;

            const auto wet = stage.processSample (inLeft, inRight, -12.0f, cutoffLeft, cutoffRight, resonance, mode);
            // The gate follows the sum of both inputs, and its one envelope scales both outputs.
            const float envelope = gate.processSample (std::abs (inLeft + inRight), -12.0f);

            ASSERT_EQ (wet.left, envelope * left.processSample (inLeft, cutoffLeft, resonance, mode))
                << round << ", " << i;
            ASSERT_EQ (wet.right, envelope * right.processSample (inRight, cutoffRight, resonance, mode))
                << round << ", " << i;
        }
    }
}
