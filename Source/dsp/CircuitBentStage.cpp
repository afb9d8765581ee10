#include "CircuitBentStage.h"

#include "MathConstants.h"

#include <cmath>

namespace brimvalk
{
namespace
{
constexpr float kOversampling = 4.0f;
constexpr float kOversamplingCutoff = 17500.0f;
} // namespace

void CircuitBentStage::prepare (float sampleRate)
{
    const double period = 1.0 / (double) (kOversampling * sampleRate);
    filterLeft.coefficient = filterRight.coefficient = (float) (kTwoPi * period);

    const float gain = std::sin (kOversamplingCutoff * (float) (kPi / 2.0 * period));
    upsamplerLeft = upsamplerRight = downsamplerLeft = downsamplerRight = { gain, {} };

    gate.prepare (sampleRate);
}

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
    const auto channel = [&] (auto& upsampler, auto& filter, auto& downsampler, float input, float cutoff)
    {
        const auto step = [&] (float x)
        {
            const float driven = kOversampling * upsampler.processSample (x);
            return downsampler.processSample (filter.processSample (driven, cutoff, resonance, mode));
        };

        const float kept = step (input);
        step (0.0f);
        step (0.0f);
        step (0.0f);
        return kept;
    };

    const float envelope = gate.processSample (std::abs (inputLeft + inputRight), gateDecibels);

    return { envelope * channel (upsamplerLeft, filterLeft, downsamplerLeft, inputLeft, cutoffLeft),
             envelope * channel (upsamplerRight, filterRight, downsamplerRight, inputRight, cutoffRight) };
}
} // namespace brimvalk
