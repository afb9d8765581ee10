/*
 * Follows one parameter and draws a bracket open to the right, whose colour tells whether that
 * parameter rests at its centre.
 */
#include "Brimvalk_Connector.h"

#include "Brimvalk_Colours.h"
#include "Brimvalk_Drawing.h"

namespace brimvalk
{
Brimvalk_Connector::Brimvalk_Connector (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : attachment (state, parameterID)
{
    setColour (ColourId::displayBright, Colours::grey);
    setColour (ColourId::displayDim, Colours::grey);
    attachment.setListener (this);
}

void Brimvalk_Connector::paint (juce::Graphics& g)
{
    // The two-pixel margin keeps the one-pixel stroke and its rounded ends inside the component.
    const auto area = getLocalBounds().toFloat().reduced (2.0f);
    const auto bracket =
        toPath ({ area.getTopRight(), area.getTopLeft(), area.getBottomLeft(), area.getBottomRight() });

    // An exact comparison works for a linear range such as -1..1, where 0 normalises to (0 + 1) /
    // 2 = 0.5.
    g.setColour (findColour (value == 0.5f ? ColourId::displayDim : ColourId::displayBright));
    g.strokePath (bracket, { 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void Brimvalk_Connector::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    value = parameter->convertTo0to1 (newValue);
    repaint();
}
} // namespace brimvalk
