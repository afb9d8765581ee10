#pragma once

#include "Brimvalk_Widget.h"

namespace brimvalk
{
/** A faint picture of a FilterMode in ColourId::displayBright, cut to fill an overlay knob of the same size. */
class Brimvalk_Filter final : public Brimvalk_Widget<Brimvalk_Filter>
{
public:
    Brimvalk_Filter (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Brimvalk_ParameterAttachment attachment;
    int mode = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_Filter)
};
} // namespace brimvalk
