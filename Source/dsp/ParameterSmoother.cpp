#include "ParameterSmoother.h"

#include "MathConstants.h"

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

    if (current == target)
    {
        std::fill_n (output, numSamples, target);
        return;
    }

    for (int i = 0; i < numSamples; ++i)
        output[i] = current = current + (target - current) * coefficient;
}
} // namespace brimvalk
