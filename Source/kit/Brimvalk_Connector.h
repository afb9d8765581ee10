#pragma once

#include "Brimvalk_Widget.h"

namespace brimvalk
{
/** The bracket from an oscillator's depth to the cutoff that it sweeps: ColourId::displayBright, or
    ColourId::displayDim while the bipolar parameter rests exactly in the middle.
*/
class Brimvalk_Connector final : public Brimvalk_Widget<Brimvalk_Connector>
{
public:
    Brimvalk_Connector (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Brimvalk_ParameterAttachment attachment;
    float value = 0.0f; // normalised

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_Connector)
};
} // namespace brimvalk
