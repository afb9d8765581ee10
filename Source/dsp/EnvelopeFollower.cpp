/*
 * Smooths the magnitude of a signal with a one-pole whose coefficient is chosen for each sample:
 * attack while the magnitude is above the level, release otherwise.
 */
#include "EnvelopeFollower.h"

#include <cmath>

namespace brimvalk
{
void EnvelopeFollower::prepare (float sampleRate)
{
    // A one-pole needs ln 9 time constants to get from 10 % to 90 %.
    constexpr float ln9 = 2.1972245773362196f;

    attack = std::exp (-ln9 / (0.01f * sampleRate));
    release = std::exp (-ln9 / (0.05f * sampleRate));
}

void EnvelopeFollower::processBlock (const float* input, float* output, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
    {
        // Read before the output is written, so both may be one buffer.
        const float x = std::abs (input[i]);
        const float a = x > level ? attack : release;
        output[i] = level = (float) ((1.0 - (double) a) * (double) x + (double) (a * level));
    }
}
} // namespace brimvalk
