/*
 * Draws one line of text in the button's current colour. setText stores the text and asks for a
 * repaint, so it also works while visible.
 */
#include "Brimvalk_TextButton.h"

namespace brimvalk
{
Brimvalk_TextButton::Brimvalk_TextButton() : Brimvalk_Button ("Text", Colours::white, Colours::grey) {}

void Brimvalk_TextButton::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void Brimvalk_TextButton::paint (juce::Graphics& g)
{
    g.setColour (getCurrentColour());
    g.setFont (fonts->title);
    g.drawText (text, getLocalBounds(), juce::Justification::centred);
}
} // namespace brimvalk
