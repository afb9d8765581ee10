/*
 * Draws a stylised response curve for the chosen mode, cut to the ring of the knob.
 * parameterChanged stores the mode, and paint samples getResponse at each pixel column and fills
 * the area below. The curve depends on the mode alone, not on cutoff or resonance.
 */
#include "Brimvalk_Filter.h"

#include "Brimvalk_Colours.h"
#include "Brimvalk_Drawing.h"
#include "dsp/FilterMode.h"

namespace brimvalk
{
namespace
{
/** The picture's height, 0..1, at a point 0..1 across it. */
float getResponse (int mode, float u)
{
    // Since paint scales by 0.666 of the height, unity lies at 0.75 * 0.666, or about half-way up.
    constexpr float unity = 0.75f;
    // Peaks at 1 for u = 0.5 and reaches 0 at u = 1/6 and 5/6.
    const float bell = std::max (1.0f - juce::square (3.0f * u - 1.5f), 0.0f);

    switch (mode)
    {
        case FilterMode::lowPass: return u < 0.5f ? std::max (bell, unity) : bell;
        case FilterMode::highPass: return u > 0.5f ? std::max (bell, unity) : bell;
        case FilterMode::bandPass: return bell;
        // Dips to 0.5 in the middle and meets unity at u = 1/3 and 2/3.
        case FilterMode::notch: return std::min (0.25f * juce::square (6.0f * u - 3.0f) + 0.5f, unity);
        case FilterMode::peaking: return std::max (bell, unity);
        default: return unity;
    }
}
} // namespace

Brimvalk_Filter::Brimvalk_Filter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : attachment (state, parameterID)
{
    setColour (ColourId::displayBright, Colours::grey);
    attachment.setListener (this);
}

void Brimvalk_Filter::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();

    juce::Path ring;
    ring.addEllipse (getRingBounds (*this));

    juce::Path response;
    response.startNewSubPath (0.0f, h);

    for (int x = 0; x <= getWidth(); ++x)
        response.lineTo ((float) x, h - getResponse (mode, (float) x / w) * 0.666f * h);

    response.lineTo (w, h);
    response.closeSubPath();

    g.setColour (findColour (ColourId::displayBright));
    // Setting the colour replaces the opacity too, so this comes after it.
    g.setOpacity (0.333f);
    g.reduceClipRegion (ring);
    g.fillPath (response);
}

void Brimvalk_Filter::parameterChanged (juce::RangedAudioParameter*, float newValue)
{
    mode = (int) newValue;
    repaint();
}
} // namespace brimvalk
