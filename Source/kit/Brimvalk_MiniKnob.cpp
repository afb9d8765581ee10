/*
 * Changes one parameter by drag or wheel and draws its text in a box. Both kinds of input go out
 * through the attachment, while parameterChanged brings back the 0..1 value for the next move and
 * the text for paint.
 */
#include "Brimvalk_MiniKnob.h"

#include "Brimvalk_Colours.h"
#include "Brimvalk_Drawing.h"

namespace brimvalk
{
namespace
{
constexpr float kSensitivity = 0.008f;
constexpr float kWheelStep = 0.25f;
constexpr float kFineWheelStep = 0.025f;
} // namespace

Brimvalk_MiniKnob::Brimvalk_MiniKnob (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : Brimvalk_SingleDraggedWidget (state, parameterID)
{
    setColour (ColourId::knobDetail, Colours::white);
    setColour (ColourId::knobBody, Colours::grey);
    attachment.setListener (this);
}

void Brimvalk_MiniKnob::mouseDrag (const juce::MouseEvent& event)
{
    drag (event, kSensitivity, value, attachment);
    notifyListeners();
}

void Brimvalk_MiniKnob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Undoes the system's reversed scrolling, so the same physical turn has the same effect under
    // either setting.
    const float turn = wheel.isReversed ? -wheel.deltaY : wheel.deltaY;

    // A wheel has no press or release, so each event is a complete gesture of its own. A turn of
    // 0.1 asks for a step of 0.025, or 0.0025 with shift.
    attachment.sendBeginGesture();
    nudge (turn * (event.mods.isShiftDown() ? kFineWheelStep : kWheelStep), value, attachment);
    attachment.sendEndGesture();
    notifyListeners();
}

void Brimvalk_MiniKnob::paint (juce::Graphics& g)
{
    g.setColour (findColour (ColourId::knobDetail));
    g.drawRoundedRectangle (getCentredSquare (*this, 7.0f), 8.0f, 2.0f);
    g.setFont (fonts->selector);
    g.drawText (text + suffix, getLocalBounds().withY (-1), juce::Justification::centred);
}

void Brimvalk_MiniKnob::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    value = parameter->convertTo0to1 (newValue);
    text = getValueText (*parameter, newValue);
    repaint();
}
} // namespace brimvalk
