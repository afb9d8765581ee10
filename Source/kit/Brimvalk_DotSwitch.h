#pragma once

#include "Brimvalk_Widget.h"

namespace brimvalk
{
/** An on/off switch that toggles on any press: a ring in ColourId::switchDot, filled when on. */
class Brimvalk_DotSwitch final : public Brimvalk_Widget<Brimvalk_DotSwitch>
{
public:
    Brimvalk_DotSwitch (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Brimvalk_ParameterAttachment attachment;
    bool isOn = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_DotSwitch)
};
} // namespace brimvalk
