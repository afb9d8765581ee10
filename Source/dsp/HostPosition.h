#pragma once

namespace brimvalk
{
/** Where the host's transport stands at the start of a block. The defaults are for a host that doesn't say. */
struct HostPosition
{
    static constexpr double kDefaultTempo = 120.0;

    /** The upper limit is ten times what a DAW offers, and keeps the fastest synced oscillator below 1.4 kHz. */
    static constexpr double kMinTempo = 1.0;
    static constexpr double kMaxTempo = 10000.0;

    /** Brings any number, or a NaN, within the limits. */
    static double boundTempo (double beatsPerMinute);

    /** The musical position in samples at the present tempo, finite and never negative: a pre-roll is moved on by
        whole notes, and a position that is no finite number counts as 0. The tempo must be within its limits.
    */
    double toResyncPosition (float sampleRate) const;

    double quarterNotes = 0.0;
    double tempo = kDefaultTempo;
    double timeInSamples = 0.0;
    bool isPlaying = false;
};
} // namespace brimvalk
