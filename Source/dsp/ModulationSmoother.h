#pragma once

namespace brimvalk
{
/** Two one-pole low-passes at 1 kHz, so that an oscillator's jumps reach a cutoff without a click. */
struct ModulationSmoother
{
    static constexpr int kPrimed = -1;

    void prepare (float sampleRate);

    /** Makes the output start at the next input sample instead of gliding there. */
    void reset() { primed = 0; }

    /** May run in place. */
    void processBlock (const float* input, float* output, int numSamples);

    float coefficient = 0.0f;
    float stage1 = 0.0f;
    float stage2 = 0.0f;
    int primed = 0;
};
} // namespace brimvalk
