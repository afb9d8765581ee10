/*
 * Measures the filter's impulse response, turns it into a frequency response and compares it with
 * the analogue formula for the same row of settings. Further tests cover the optional right
 * channel, the decay of the states and a reset after NaN. The run helper spreads a row's constants
 * over the per-sample buffers that processBlock reads.
 */
#include "dsp/Maths.h"
#include "dsp/StateVariableFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

using namespace brimvalk;

namespace
{
using Filter = StateVariableFilter;
using Signal = std::vector<float>;

constexpr double kSampleRate = 48000.0;
constexpr size_t kLength = 8192;

struct Row
{
    int type, stages;
    float cutoff, resonance;
    // For the prediction only; the filter never gets it. It depends on more than the resonance, as
    // one stage at resonance 1 has 0.25 at 100 Hz but 0.44444 at 1 kHz.
    double damping;
};

Filter makeFilter()
{
    Filter filter;
    filter.invSampleRate = 1.0f / (float) kSampleRate;
    return filter;
}

Signal makeImpulse()
{
    Signal impulse (kLength);
    impulse[0] = 1.0f;
    return impulse;
}

void run (Filter& filter, const Row& row, Signal& left, const float* inputRight = nullptr, float* outputRight = nullptr)
{
    const Signal cutoff (left.size(), row.cutoff), resonance (left.size(), row.resonance);
    filter.processBlock (left.data(), inputRight, cutoff.data(), cutoff.data(), resonance.data(), row.type, row.stages,
                         left.data(), outputRight, (int) left.size());
}

// One bin of a Fourier transform. It needs a response that has died away within kLength samples,
// as the sum stops there.
std::complex<double> measureResponse (const Signal& impulseResponse, double hertz)
{
    std::complex<double> sum;

    for (size_t i = 0; i < impulseResponse.size(); ++i)
        sum += (double) impulseResponse[i] * std::polar (1.0, -kTwoPi * hertz * (double) i / kSampleRate);

    return sum;
}

/** The analogue prototype under the bilinear transform. */
std::complex<double> predictResponse (const Row& row, double hertz)
{
    // Scaled so that s = i at the cutoff, where a low pass with damping 2 gives 1 / (2i), a level
    // of 0.5 per stage.
    const std::complex<double> s (0.0,
                                  std::tan (kPi * hertz / kSampleRate) / std::tan (kPi * row.cutoff / kSampleRate));
    // In the order of the filter's type values, since row.type is the index.
    const std::complex<double> numerators[] = {
        1.0, s * s, s, 1.0 + s * s, 1.0 - s * s, 1.0 + s * s - row.damping * s
    };
    // Types past allPass count as low pass, like the unknownType of 7 below.
    const auto numerator = numerators[row.type <= Filter::allPass ? row.type : Filter::lowPass];

    return std::pow (numerator / (s * s + row.damping * s + 1.0), row.stages);
}
} // namespace

TEST (StateVariableFilter, RespondsAsTheoryPredicts)
{
    constexpr int unknownType = 7;

    const Row rows[] = {
        { Filter::lowPass, 1, 1000.0f, 0.0f, 2.0 },      { Filter::lowPass, 1, 100.0f, 1.0f, 0.25 },
        { Filter::lowPass, 4, 20000.0f, 1.0f, 0.52918 }, { Filter::lowPass, 8, 3000.0f, 0.0f, 2.0 },
        { Filter::highPass, 2, 1000.0f, 0.5f, 0.55983 }, { Filter::bandPass, 3, 5000.0f, 0.2f, 1.13873 },
        { Filter::notch, 2, 1000.0f, 0.5f, 0.55983 },    { Filter::peak, 1, 1000.0f, 1.0f, 0.44444 },
        { Filter::allPass, 2, 1000.0f, 0.5f, 0.55983 },  { unknownType, 1, 1000.0f, 0.0f, 2.0 },
    };

    for (const auto& row : rows)
    {
        auto filter = makeFilter();
        const auto impulse = makeImpulse();
        Signal left = impulse, right (kLength);
        run (filter, row, left, impulse.data(), right.data());
        EXPECT_EQ (left, right) << "in place and out of place";

        for (const double hertz : { 50.0, 0.5 * row.cutoff, 1.0 * row.cutoff, 1.1 * row.cutoff, 23000.0 })
        {
            const auto expected = predictResponse (row, hertz);
            // The fixed part is needed where the prediction is 0, as for the notch at its cutoff,
            // because a relative bound alone would allow no error there.
            EXPECT_LT (std::abs (measureResponse (left, hertz) - expected), 1e-4 + 0.005 * std::abs (expected))
                << "type " << row.type << ", " << row.stages << " stages, at " << hertz << " Hz";
        }
    }
}

TEST (StateVariableFilter, LeavesTheRightChannelAloneWithoutBothItsBuffers)
{
    const Row row { Filter::lowPass, 2, 1000.0f, 0.5f, {} };
    auto filter = makeFilter();
    Signal left (16, 1.0f), right (16, 1.0f);

    run (filter, row, left, right.data(), nullptr);
    run (filter, row, left, nullptr, right.data());

    EXPECT_EQ (right, Signal (16, 1.0f));
    EXPECT_EQ (filter.s1Right, Filter::StageValues {});
    // Shows that the filter did run, so the untouched right states mean something.
    EXPECT_NE (filter.s1Left, Filter::StageValues {});
}

TEST (StateVariableFilter, DiesAwayWithoutSubnormalStatesAndRecoversFromANaNOnReset)
{
    const Row row { Filter::lowPass, 4, 5000.0f, 0.2f, {} };
    auto filter = makeFilter();
    auto expected = makeImpulse();
    run (filter, row, expected);

    EXPECT_LT (std::abs (expected.back()), 1e-18f);

    // A state of exactly 0 passes. Subnormal floats are to be avoided because many processors are
    // slow with them.
    for (const auto& states : { filter.s1Left, filter.s2Left })
        for (const float state : states)
            EXPECT_NE (std::fpclassify (state), FP_SUBNORMAL);

    Signal bad (4, std::nanf ("")), left = makeImpulse(), right = left;
    // One buffer serves as input and output of both channels, so the NaN gets into the states on
    // either side.
    run (filter, row, bad, bad.data(), bad.data());
    filter.reset();
    run (filter, row, left, right.data(), right.data());

    // NaN never equals itself, so a single one left over would fail this exact comparison.
    EXPECT_EQ (left, expected);
    EXPECT_EQ (right, expected);
}
