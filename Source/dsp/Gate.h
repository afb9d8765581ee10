#pragma once

namespace brimvalk
{
/** The envelope that silences the circuit-bent filter, which would otherwise ring on by itself.

    It opens in 1 ms, holds for 25 ms after the last sample above the threshold, and closes in about 230 ms.
*/
struct Gate
{
    enum State : int
    {
        Idle,
        Attack,
        Hold,
        Release
    };

    /** Also closes the gate. */
    void prepare (float sampleRate);

    void reset();

    /** Returns the gain, 0..1. The level is a magnitude and is compared with 10^(dB / 10), so -60 dB means 1e-6:
        saved sounds rely on that scale.
    */
    float processSample (float level, float thresholdDecibels);

    State state = Idle;
    float envelope = 0.0f;
    float attackIncrement = 0.0f;
    float holdCounter = 0.0f;
    float holdLength = 0.0f;
    float releaseCoefficient = 0.0f;

    /** The latest threshold in both units, since it rarely changes and a power is slow. */
    float decibels = 0.0f, threshold = 1.0f;
};
} // namespace brimvalk
