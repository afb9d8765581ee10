/*
 * Sends the opposite of isOn to the parameter on each press and leaves isOn itself to
 * parameterChanged, so that the dot shows what the parameter reports rather than what was clicked.
 */
#include "Brimvalk_DotSwitch.h"

#include "Brimvalk_Colours.h"
#include "Brimvalk_Drawing.h"

namespace brimvalk
{
Brimvalk_DotSwitch::Brimvalk_DotSwitch (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : attachment (state, parameterID)
{
    setColour (ColourId::switchBackground, Colours::grey);
    setColour (ColourId::switchDot, Colours::white);
    attachment.setListener (this);
}

void Brimvalk_DotSwitch::mouseDown (const juce::MouseEvent&)
{
    // The gesture stays open until mouseUp ends it, so the two must remain paired.
    attachment.sendBeginGesture();
    attachment.setNormalisedValue (isOn ? 0.0f : 1.0f);
    notifyListeners();
}

void Brimvalk_DotSwitch::mouseUp (const juce::MouseEvent&)
{
    attachment.sendEndGesture();
    notifyListeners();
}

void Brimvalk_DotSwitch::paint (juce::Graphics& g)
{
    // In a 38-pixel cell the side is 38 - 2 * 13 = 12.
    const auto dot = getCentredSquare (*this, 13.0f);

    g.setColour (findColour (ColourId::switchDot));
    g.drawEllipse (dot, 2.0f);

    if (isOn)
        g.fillEllipse (dot);
}

void Brimvalk_DotSwitch::parameterChanged (juce::RangedAudioParameter*, float newValue)
{
    isOn = newValue != 0.0f;
    repaint();
}
} // namespace brimvalk
