/*
 * Paints three stacked lines of text as one block, placed vertically from the component's width
 * alone.
 */
#include "Brimvalk_Header.h"

#include "Brimvalk_Colours.h"

namespace brimvalk
{
Brimvalk_Header::Brimvalk_Header()
{
    setColour (ColourId::knobDetail, Colours::white);
    setColour (ColourId::knobBody, Colours::grey);
}

void Brimvalk_Header::setText (const juce::String& first, const juce::String& second, const juce::String& third)
{
    line1 = first;
    line2 = second;
    line3 = third;
}

void Brimvalk_Header::paint (juce::Graphics& g)
{
    constexpr float lineHeight = 13.0f;
    const auto w = (float) getWidth();
    // In a square, 0.5 * w - 19.5 would centre the 39-pixel block, so this sits one pixel higher:
    // a width of 60 gives 9.5 to 48.5.
    juce::Rectangle<float> area (3.0f, 0.5f * w - 20.5f, w, 3.0f * lineHeight);

    g.setFont (fonts->section);
    g.setColour (findColour (ColourId::knobDetail));

    for (const auto& line : { line1, line2, line3 })
        g.drawText (line, area.removeFromTop (lineHeight), juce::Justification::left);
}
} // namespace brimvalk
