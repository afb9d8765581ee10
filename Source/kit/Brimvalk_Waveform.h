#pragma once

#include "Brimvalk_Widget.h"

namespace brimvalk
{
/** A line picture of a Waveform in ColourId::displayBright.

    The pictures are icons, not plots of the oscillator: each starts where its shape is easiest to recognise.
*/
class Brimvalk_Waveform final : public Brimvalk_Widget<Brimvalk_Waveform>
{
public:
    Brimvalk_Waveform (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Brimvalk_ParameterAttachment attachment;
    int shape = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_Waveform)
};
} // namespace brimvalk
