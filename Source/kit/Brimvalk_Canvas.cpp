#include "Brimvalk_Canvas.h"

#include "Brimvalk_Colours.h"
#include "dsp/Maths.h"

#include <cstdlib>

namespace brimvalk
{
namespace
{
// The curve spans more bars than fit, so the last sixteen lie beyond the right edge.
constexpr size_t kBars = 81;
constexpr float kVisibleGaps = 64.0f;
} // namespace

Brimvalk_Canvas::Brimvalk_Canvas (juce::AudioProcessorValueTreeState& state,
                                  const juce::String& cutoffID,
                                  const juce::String& resonanceID)
    : cutoffAttachment (state, cutoffID),
      resonanceAttachment (state, resonanceID)
{
    setColour (ColourId::displayBright, Colours::grey);
    setColour (ColourId::displayDim, Colours::grey);
    cutoffAttachment.setListener (this);
    resonanceAttachment.setListener (this);

    for (auto& entry : noise)
        entry = (float) std::rand() / (float) RAND_MAX;
}

void Brimvalk_Canvas::paint (juce::Graphics& g)
{
    constexpr float barWidth = 3.0f;
    const auto w = (float) getWidth(), h = (float) getHeight();
    const float spacing = (w - 8.0f) / kVisibleGaps;

    g.setColour (findColour (ColourId::displayBright));

    for (size_t bar = 0; bar < kBars; ++bar)
    {
        // A wild input level would overflow the renderer's coordinates, so a bar ends just out of sight.
        const float top = std::max (getBarDepth (bar) * (h - 8.0f) + 4.0f, -barWidth);
        g.fillRoundedRectangle ((float) bar * spacing + 2.5f, top, barWidth, h - 1.0f - top, 0.5f * barWidth);
    }
}

/** How far down a bar starts: 0 at the top, 1 at the bottom. */
float Brimvalk_Canvas::getBarDepth (size_t bar) const
{
    const float position = (float) bar / (float) (kBars - 1);
    const float corner = cutoff * cutoff;
    const float slope = std::sin (juce::MathConstants<float>::pi * (position + 0.5f - corner));
    const float response = position < corner ? 1.0f : std::max (cube (slope), 0.0f);
    const float roughness = 0.13f * resonance;

    return 1.0f - 0.03f * envelope[bar] + (roughness - 0.84f) * response - (0.05f + roughness) * noise[bar];
}

void Brimvalk_Canvas::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    auto& target = parameter->paramID == cutoffAttachment.getParameterID() ? cutoff : resonance;
    target = parameter->convertTo0to1 (newValue);
    repaint();
}
} // namespace brimvalk
