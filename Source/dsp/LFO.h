#pragma once

#include "Waveform.h"

namespace brimvalk
{
/** A low-frequency oscillator that can be re-aligned to a position on the host's timeline.

    Flip, exponent, fin, spike and the two staircases stay within 0..1; the other shapes swing over -1..1.
    Nothing is band-limited, and rates must stay below the sample rate.
*/
struct LFO
{
    static constexpr double kNoResync = -1.0;

    /** Renders one Waveform; an unknown one moves the phase and leaves the output alone.

        @param rate         hertz for each sample, negative to run backwards. A pending re-alignment reads
                            the first one, even for an empty block.
        @param phaseOffset  cycles (-1..1) for each sample, or null
    */
    void generateBlock (int waveform, const float* rate, const float* phaseOffset, float* output, int numSamples);

    float sampleRate = 44100.0f;
    float invSampleRate = 0.0f;

    /** In cycles. */
    float phase = 0.0f;

    /** A finite position in samples makes the next block start at the phase of an oscillator that has run
        since position 0. Negative while no re-alignment is pending.
    */
    double resyncPosition = kNoResync;
};
} // namespace brimvalk
