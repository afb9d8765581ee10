/*
 * Declares a control that holds two attachments with a text and a value for each, and uses
 * activeHalf to send a drag to one of them.
 */
#pragma once

#include "Brimvalk_Fonts.h"
#include "Brimvalk_Widget.h"

namespace brimvalk
{
/** Two parameters as a fraction in a ring, all in ColourId::knobBody. A press drags the half that it lands in. */
class Brimvalk_RatioKnob final : public Brimvalk_DraggedWidget<Brimvalk_RatioKnob>
{
public:
    Brimvalk_RatioKnob (juce::AudioProcessorValueTreeState&,
                        const juce::String& numeratorID,
                        const juce::String& denominatorID);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    enum class Half
    {
        none,
        numerator,
        denominator
    };

    void endDrag();
    // Gives the denominator for Half::none too, so check activeHalf before calling it.
    Brimvalk_ParameterAttachment& getActiveAttachment();

    Brimvalk_ParameterAttachment numeratorAttachment, denominatorAttachment;
    juce::String numeratorText { "0" }, denominatorText { "0" };
    // Normalised to 0..1, the form that dragging works in, and refreshed by parameterChanged.
    float numeratorValue = 0.0f, denominatorValue = 0.0f;
    // Anything but none means a drag is in progress, and endDrag must run before another half is
    // chosen.
    Half activeHalf = Half::none;
    SharedFonts fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_RatioKnob)
};
} // namespace brimvalk
