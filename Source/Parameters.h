#pragma once

#include "ParameterIdentifiers.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace brimvalk
{
/** The 24 parameters, in the order in which hosts list them. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

struct OscillatorSettings
{
    float depth; ///< -1..1
    bool sync;
    float ratio;  ///< the length of a synced cycle in whole notes
    float rate;   ///< hertz, synced or free
    int waveform; ///< a Waveform
    float stereo; ///< the right channel's lead in cycles
};

/** What the parameters say for one block. Cutoffs are in hertz, the gate is in decibels, and amounts are 0..1. */
struct BlockSettings
{
    float cbfCutoff, cbfResonance, cbfGate, cbfLevel;
    int cbfMode; ///< a CircuitBentFilter::Mode
    float mmfCutoff, mmfResonance;
    int mmfSlope;
    int mmfMode; ///< a FilterMode
    float dryWetMix;
    OscillatorSettings lfo1, lfo2;
};

/** Reads the parameters for the audio thread. It looks them up by name once, which small blocks would notice. */
class ParameterReader
{
public:
    explicit ParameterReader (const juce::AudioProcessorValueTreeState&);

    BlockSettings read (float beatsPerMinute) const;

private:
    using RawValue = const std::atomic<float>*;

    struct Oscillator
    {
        Oscillator (const juce::AudioProcessorValueTreeState&, const OscillatorIdentifiers&);

        OscillatorSettings read (float beatsPerMinute) const;

        RawValue depth, frequency, rateN, rateD, sync, waveform, stereo;
    };

    RawValue cbfCutoff, cbfResonance, cbfGate, cbfLevel, cbfMode, mmfCutoff, mmfResonance, mmfSlope, mmfMode, dryWetMix;
    Oscillator lfo1, lfo2;
};
} // namespace brimvalk
