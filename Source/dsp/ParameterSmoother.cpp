#include "ParameterSmoother.h"

#include "Maths.h"

#include <algorithm>
#include <cmath>

namespace brimvalk
{
void ParameterSmoother::prepare (float sampleRate)
{
    const float samplesPerCycle = 0.25f * sampleRate;
    coefficient = (float) (1.0 - std::exp (-kTwoPi / (double) samplesPerCycle));
}

void ParameterSmoother::processBlock (float target, float* output, int numSamples)
{
    if (primed != kPrimed)
    {
        current = target;
        primed = kPrimed;
    }

    const auto stepFrom = [target, c = coefficient] (float value) { return value + (target - value) * c; };

    // Not a test for the target itself: rounding stalls the glide a little short of it.
    if (stepFrom (current) == current)
    {
        std::fill_n (output, numSamples, current);
        return;
    }

    for (int i = 0; i < numSamples; ++i)
        output[i] = current = stepFrom (current);
}
} // namespace brimvalk
