/*
 * Takes each stereo sample through four steps at four times the rate: upsamplers, then the
 * circuit-bent filters, then downsamplers, with the gate's envelope scaling the one step that is
 * kept. The filter states live in the class between samples; processSample() gathers them into
 * SIMD lanes, runs the steps and scatters them back. prepare() has to come first, since it sets
 * the coefficients.
 */
#include "CircuitBentStage.h"

#include "Maths.h"

#include <xsimd/xsimd.hpp>

#include <cmath>

namespace brimvalk
{
namespace
{
constexpr float kOversampling = 4.0f;
constexpr float kOversamplingCutoff = 17500.0f;

// The four oversampling filters run side by side, one in each lane of a SIMD register.
using Lanes = xsimd::make_sized_batch_t<float, 4>;
using LaneFilter = BasicOversamplingFilter<Lanes>;
using LaneValues = std::array<float, Lanes::size>;
using Filters = std::array<OversamplingFilter*, Lanes::size>;

// These index LaneValues, so they must match the order of the filters and of the step's input in
// processSample().
enum Lane : size_t
{
    upLeft,
    upRight,
    downLeft,
    downRight
};

LaneValues split (Lanes lanes)
{
    LaneValues values;
    lanes.store_unaligned (values.data());
    return values;
}

/** The filters must share one coefficient. */
LaneFilter gather (const Filters& filters)
{
    LaneFilter lanes;
    lanes.coefficient = filters[0]->coefficient;

    for (size_t i = 0; i < lanes.sections.size(); ++i)
    {
        const auto &a = filters[0]->sections[i], &b = filters[1]->sections[i];
        const auto &c = filters[2]->sections[i], &d = filters[3]->sections[i];
        lanes.sections[i] = { { a.lowPass, b.lowPass, c.lowPass, d.lowPass },
                              { a.bandPass, b.bandPass, c.bandPass, d.bandPass } };
    }

    return lanes;
}

void scatter (const LaneFilter& lanes, const Filters& filters)
{
    for (size_t i = 0; i < lanes.sections.size(); ++i)
    {
        const auto lowPass = split (lanes.sections[i].lowPass), bandPass = split (lanes.sections[i].bandPass);

        for (size_t lane = 0; lane < Lanes::size; ++lane)
            filters[lane]->sections[i] = { lowPass[lane], bandPass[lane] };
    }
}
} // namespace

void CircuitBentStage::prepare (float sampleRate)
{
    const double period = 1.0 / (double) (kOversampling * sampleRate);
    // The circuit-bent filters run once per step, so at 44100 Hz a cutoff of 1000 Hz means 2 pi *
    // 1000 / 176400, about 0.036 radians a step.
    filterLeft.coefficient = filterRight.coefficient = (float) (kTwoPi * period);

    const float gain = std::sin (kOversamplingCutoff * (float) (kPi / 2.0 * period));
    // Clears the states along with setting the gain. All four need the same gain, because gather()
    // reads only the first filter's.
    upsamplerLeft = upsamplerRight = downsamplerLeft = downsamplerRight = { gain, {} };
    pendingSteps = {};

    gate.prepare (sampleRate);
}

// The pending steps stay as well, so the next sample still feeds three earlier results to the
// downsamplers.
void CircuitBentStage::reset()
{
    filterLeft.reset();
    filterRight.reset();
    gate.reset();
}

StereoSample CircuitBentStage::processSample (float inputLeft,
                                              float inputRight,
                                              float gateDecibels,
                                              float cutoffLeft,
                                              float cutoffRight,
                                              float resonance,
                                              int mode)
{
    const Filters filters { &upsamplerLeft, &upsamplerRight, &downsamplerLeft, &downsamplerRight };
    auto lanes = gather (filters);

    const auto step = [&] (StereoSample up, StereoSample down)
    {
        const Lanes input { up.left, up.right, down.left, down.right };
        return split (lanes.processSample (input));
    };

    // The gain makes up for the three zeros that follow each input sample.
    const auto bend = [&] (const LaneValues& x) -> StereoSample
    {
        return { filterLeft.processSample (kOversampling * x[upLeft], cutoffLeft, resonance, mode),
                 filterRight.processSample (kOversampling * x[upRight], cutoffRight, resonance, mode) };
    };

    // Of a sample's four steps only the first is heard. So the downsamplers can run three steps behind, beside the
    // upsamplers instead of waiting for them, and still deliver that step in time.
    const auto first = step ({ inputLeft, inputRight }, pendingSteps[0]);
    const auto second = step ({}, pendingSteps[1]);
    const auto third = step ({}, pendingSteps[2]);
    // With this the downsamplers have had the last sample's steps two to four and this sample's
    // first, in their true order.
    const auto fourth = step ({}, bend (first));
    // Braces evaluate from left to right, which matters because each bend() advances the states of
    // the circuit-bent filters.
    pendingSteps = { bend (second), bend (third), bend (fourth) };
    scatter (lanes, filters);

    // The envelope only scales the output, so the circuit-bent filters keep running while the gate
    // is closed.
    const float envelope = gate.processSample (std::abs (inputLeft + inputRight), gateDecibels);
    return { envelope * fourth[downLeft], envelope * fourth[downRight] };
}
} // namespace brimvalk
