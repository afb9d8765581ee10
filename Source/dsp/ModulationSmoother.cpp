#include "ModulationSmoother.h"

#include "Maths.h"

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

    // Locals stay in registers, whereas the compiler must assume that the output overlaps the members.
    float first = stage1, second = stage2;

    for (int i = 0; i < numSamples; ++i)
    {
        first += (input[i] - first) * coefficient;
        second += (first - second) * coefficient;
        output[i] = second;
    }

    stage1 = first;
    stage2 = second;
}
} // namespace brimvalk
