#pragma once

#include "Brimvalk_Widget.h"

#include <array>

namespace brimvalk
{
/** The scope: bars in ColourId::displayBright that sketch a filter's response, roughened by fixed noise and lifted
    by the recent input level. It is an impression, not a measurement.
*/
class Brimvalk_Canvas final : public Brimvalk_Widget<Brimvalk_Canvas>
{
public:
    using Levels = std::array<float, 256>;

    Brimvalk_Canvas (juce::AudioProcessorValueTreeState&,
                     const juce::String& cutoffID,
                     const juce::String& resonanceID);

    /** One level for each bar, from the left. The caller repaints. */
    void setEnvelope (const Levels& levels) { envelope = levels; }

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    float getBarDepth (size_t bar) const;

    Brimvalk_ParameterAttachment cutoffAttachment, resonanceAttachment;
    float cutoff = 0.0f, resonance = 0.0f; // normalised
    Levels envelope {}, noise {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_Canvas)
};
} // namespace brimvalk
