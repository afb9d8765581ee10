#pragma once

#include "Brimvalk_Fonts.h"
#include "Brimvalk_Widget.h"

namespace brimvalk
{
/** A narrow selector for a stepped parameter, set by drag or wheel: its text in a box, all in ColourId::knobDetail. */
class Brimvalk_MiniKnob final : public Brimvalk_SingleDraggedWidget<Brimvalk_MiniKnob>
{
public:
    Brimvalk_MiniKnob (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

    /** Drawn right after the value. */
    juce::String suffix;

private:
    juce::String text;
    SharedFonts fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_MiniKnob)
};
} // namespace brimvalk
