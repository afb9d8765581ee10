#include "ModulationSmoother.h"

#include "MathConstants.h"

#include <cmath>

namespace brimvalk
{
void ModulationSmoother::prepare (float sampleRate)
{
    const float samplesPerCycle = 0.001f * sampleRate;
    coefficient = 1.0f - std::exp ((float) -kTwoPi / samplesPerCycle);
}

void ModulationSmoother::processBlock (const float* input, float* output, int numSamples)
{
    if (primed != kPrimed && numSamples > 0)
    {
        stage1 = stage2 = input[0];
        primed = kPrimed;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        stage1 += (input[i] - stage1) * coefficient;
        stage2 += (stage1 - stage2) * coefficient;
        output[i] = stage2;
    }
}
} // namespace brimvalk
