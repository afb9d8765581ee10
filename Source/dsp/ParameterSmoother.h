#pragma once

namespace brimvalk
{
/** Turns a value that changes once a block into a glide: a one-pole low-pass at 4 Hz, in any unit.

    Until the first reset() it glides up from 0.
*/
struct ParameterSmoother
{
    static constexpr int kPrimed = -1;

    void prepare (float sampleRate);

    /** Makes the next block, even an empty one, jump to its target. */
    void reset() { primed = 0; }

    void processBlock (float target, float* output, int numSamples);

    float coefficient = 0.0f;
    float current = 0.0f;
    int primed = kPrimed;
};
} // namespace brimvalk
