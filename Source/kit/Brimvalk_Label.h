#pragma once

#include "Brimvalk_Fonts.h"
#include "Brimvalk_Widget.h"

namespace brimvalk
{
/** Shows a parameter's value in the parameter's own words, with the degree sign that not every host can show. */
class Brimvalk_Label final : public Brimvalk_Widget<Brimvalk_Label, juce::Label>
{
public:
    Brimvalk_Label (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void mouseUp (const juce::MouseEvent&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Brimvalk_ParameterAttachment attachment;
    SharedFonts fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_Label)
};
} // namespace brimvalk
