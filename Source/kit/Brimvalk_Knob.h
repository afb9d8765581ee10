#pragma once

#include "Brimvalk_Widget.h"

namespace brimvalk
{
/** A rotary control: a disc in ColourId::knobBody with a pointer in ColourId::knobDetail. Shift drags finely. */
class Brimvalk_Knob final : public Brimvalk_SingleDraggedWidget<Brimvalk_Knob>
{
public:
    Brimvalk_Knob (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    /** Marks the middle of the range. Call it before the knob is shown. */
    void setBipolar() { bipolar = true; }

    /** Leaves only a ring, to lie over a display of the value, and drags twice as fast. Call it before the knob is
     * shown. */
    void setOverlay() { overlay = true; }

    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    bool bipolar = false;
    bool overlay = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_Knob)
};
} // namespace brimvalk
