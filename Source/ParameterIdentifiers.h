/*
 * Holds the one spelling of each parameter's identifier, which createParameterLayout registers and
 * ParameterReader looks up. The constants have internal linkage, so each source file that includes
 * them builds its own copies when the plug-in loads. Within such a file they are built from top to
 * bottom, which is why the two oscillator sets come after the strings that they copy.
 */
#pragma once

#include <juce_core/juce_core.h>

// Projects, presets and automation lanes store these texts: none of them can ever change.
namespace brimvalk
{
const juce::String kParameter_CBFCutoff = "CBFCutoff";
const juce::String kParameter_CBFResonance = "CBFResonance";
const juce::String kParameter_CBFMode = "CBFMode";
const juce::String kParameter_CBFGate = "CBFGate";
const juce::String kParameter_CBFLevel = "CBFLevel";

const juce::String kParameter_LFO1Depth = "LFO1Depth";
const juce::String kParameter_LFO1Frequency = "LFO1Frequency";
// The constant is shortened but the stored text is not, so renaming the constant is harmless.
const juce::String kParameter_LFO1RateN = "LFO1RateNumerator";
const juce::String kParameter_LFO1RateD = "LFO1RateDenominator";
const juce::String kParameter_LFO1Sync = "LFO1Sync";
const juce::String kParameter_LFO1Waveform = "LFO1Waveform";
const juce::String kParameter_LFO1Stereo = "LFO1Stereo";

const juce::String kParameter_LFO2Depth = "LFO2Depth";
const juce::String kParameter_LFO2Frequency = "LFO2Frequency";
const juce::String kParameter_LFO2RateN = "LFO2RateNumerator";
const juce::String kParameter_LFO2RateD = "LFO2RateDenominator";
const juce::String kParameter_LFO2Sync = "LFO2Sync";
const juce::String kParameter_LFO2Waveform = "LFO2Waveform";
const juce::String kParameter_LFO2Stereo = "LFO2Stereo";

const juce::String kParameter_MMFCutoff = "MMFCutoff";
const juce::String kParameter_MMFResonance = "MMFResonance";
const juce::String kParameter_MMFMode = "MMFMode";
const juce::String kParameter_MMFSlope = "MMFSlope";

const juce::String kParameter_DryWetMix = "DryWetMix";

/** The two oscillators are twins, and code that serves both is given one of these. */
struct OscillatorIdentifiers
{
    // Both sets below fill these by position, and all seven share a type, so a swapped pair would
    // compile and tie a setting to the wrong parameter.
    juce::String depth, frequency, rateN, rateD, sync, waveform, stereo;
};

const OscillatorIdentifiers kOscillator1 { kParameter_LFO1Depth, kParameter_LFO1Frequency, kParameter_LFO1RateN,
                                           kParameter_LFO1RateD, kParameter_LFO1Sync,      kParameter_LFO1Waveform,
                                           kParameter_LFO1Stereo };

const OscillatorIdentifiers kOscillator2 { kParameter_LFO2Depth, kParameter_LFO2Frequency, kParameter_LFO2RateN,
                                           kParameter_LFO2RateD, kParameter_LFO2Sync,      kParameter_LFO2Waveform,
                                           kParameter_LFO2Stereo };
} // namespace brimvalk
