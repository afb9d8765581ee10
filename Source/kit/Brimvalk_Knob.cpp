/*
 * Turns drags into changes of one parameter and shows its value as a rotating pointer. A drag goes
 * out through the attachment, and the new value comes back through parameterChanged, which stores
 * it as 0..1 and repaints.
 */
#include "Brimvalk_Knob.h"

#include "Brimvalk_Colours.h"
#include "Brimvalk_Drawing.h"

namespace brimvalk
{
namespace
{
constexpr float kSensitivity = 0.0025f;
constexpr float kOverlaySensitivity = 0.005f;
constexpr float kFineSensitivity = 0.000125f;
constexpr float kTravelInRadians = 4.7f;
} // namespace

Brimvalk_Knob::Brimvalk_Knob (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : Brimvalk_SingleDraggedWidget (state, parameterID)
{
    setColour (ColourId::knobDetail, Colours::grey);
    setColour (ColourId::knobBody, Colours::white);
    // This calls parameterChanged before it returns, so value is already set at the first paint.
    attachment.setListener (this);
}

void Brimvalk_Knob::mouseDrag (const juce::MouseEvent& event)
{
    const float coarse = overlay ? kOverlaySensitivity : kSensitivity;
    // Shift cuts the normal rate to a twentieth (0.0025 to 0.000125), and the overlay's to a
    // fortieth.
    drag (event, event.mods.isShiftDown() ? kFineSensitivity : coarse, value, attachment);
    notifyListeners();
}

void Brimvalk_Knob::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const float w = bounds.getWidth(), h = bounds.getHeight();
    const auto drawMark = [&g] (float x, float y) { g.fillRoundedRectangle (x, y, 2.0f, 2.0f, 1.0f); };

    g.setColour (findColour (ColourId::knobBody));

    if (overlay)
    {
        g.drawEllipse (getRingBounds (*this), 2.0f);
        return;
    }

    g.fillEllipse (bounds.reduced (7.0f));
    drawMark (9.0f, h - 13.0f);
    drawMark (w - 11.0f, h - 13.0f);

    if (bipolar)
        drawMark (0.5f * w - 1.0f, 1.0f);

    g.setColour (findColour (ColourId::knobDetail));
    // The marks come before this transform so that they stay put. The pointer starts at the lower
    // left, and a value of 0.5 turns it 2.35 radians clockwise, to the top of a square knob.
    g.addTransform (juce::AffineTransform::rotation (value * kTravelInRadians, 0.5f * w, 0.5f * h));
    g.fillEllipse (16.0f, h - 24.0f, 8.0f, 8.0f);
}

void Brimvalk_Knob::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    value = parameter->convertTo0to1 (newValue);
    repaint();
}
} // namespace brimvalk
