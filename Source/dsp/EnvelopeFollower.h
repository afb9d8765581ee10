#pragma once

namespace brimvalk
{
/** Follows the magnitude of a finite signal, from 10 % to 90 % of a step in 10 ms upwards and 50 ms downwards. */
struct EnvelopeFollower
{
    void prepare (float sampleRate);

    /** May run in place. */
    void processBlock (const float* input, float* output, int numSamples);

    float attack = 0.0f;
    float release = 0.0f;

    /** A weighted mean of magnitudes, and so never negative. */
    float level = 0.0f;
};
} // namespace brimvalk
