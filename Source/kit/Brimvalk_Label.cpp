/*
 * Keeps a JUCE label in step with one parameter: the attachment calls parameterChanged, which
 * formats the value and sets the text.
 */
#include "Brimvalk_Label.h"

#include "Brimvalk_Colours.h"

namespace brimvalk
{
Brimvalk_Label::Brimvalk_Label (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : attachment (state, parameterID)
{
    setFont (fonts->label);
    setColour (textColourId, Colours::white);
    setJustificationType (juce::Justification::centred);
    attachment.setListener (this);
}

void Brimvalk_Label::mouseUp (const juce::MouseEvent&)
{
    notifyListeners();
}

void Brimvalk_Label::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    // The bytes are UTF-8 for a space and the degree sign, so "45.0 deg" becomes "45.0 °".
    const auto degrees = juce::String::fromUTF8 (" \xc2\xb0");
    setText (getValueText (*parameter, newValue).replace (" deg", degrees), juce::dontSendNotification);
}
} // namespace brimvalk
