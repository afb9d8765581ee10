/*
 * Edits two parameters with one control. mouseDown picks a half and opens a gesture on its
 * attachment, mouseDrag moves that parameter, and endDrag closes the gesture. Both attachments
 * report to the same parameterChanged, which sorts the updates by parameter identifier.
 */
#include "Brimvalk_RatioKnob.h"

#include "Brimvalk_Colours.h"
#include "Brimvalk_Drawing.h"

namespace brimvalk
{
namespace
{
constexpr float kSensitivity = 0.002f;
} // namespace

Brimvalk_RatioKnob::Brimvalk_RatioKnob (juce::AudioProcessorValueTreeState& state,
                                        const juce::String& numeratorID,
                                        const juce::String& denominatorID)
    : numeratorAttachment (state, numeratorID),
      denominatorAttachment (state, denominatorID)
{
    setColour (ColourId::knobDetail, Colours::grey);
    setColour (ColourId::knobBody, Colours::white);
    numeratorAttachment.setListener (this);
    denominatorAttachment.setListener (this);
}

void Brimvalk_RatioKnob::mouseDown (const juce::MouseEvent& event)
{
    // A second finger takes over from the first.
    endDrag();

    // In this branch both parameters return to their defaults, each in its own gesture. activeHalf
    // stays none, so dragging on from this press moves nothing.
    if (beginPress (event))
    {
        for (auto* attachment : { &numeratorAttachment, &denominatorAttachment })
        {
            attachment->sendBeginGesture();
            attachment->recallDefault();
            attachment->sendEndGesture();
        }
    }
    else
    {
        // Set before getActiveAttachment, which depends on it. In a height of 60, a press at 29.9
        // takes the numerator and one at 30 the denominator.
        activeHalf = event.position.y < 0.5f * (float) getHeight() ? Half::numerator : Half::denominator;
        getActiveAttachment().sendBeginGesture();
    }

    notifyListeners();
}

void Brimvalk_RatioKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (activeHalf != Half::none)
        drag (event, kSensitivity, activeHalf == Half::numerator ? numeratorValue : denominatorValue,
              getActiveAttachment());

    notifyListeners();
}

void Brimvalk_RatioKnob::mouseUp (const juce::MouseEvent&)
{
    endDrag();
    notifyListeners();
}

void Brimvalk_RatioKnob::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (findColour (ColourId::knobBody));
    g.drawEllipse (getRingBounds (*this), 2.0f);
    g.fillRoundedRectangle (bounds.withSizeKeepingCentre (bounds.getWidth() - 46.0f, 2.0f), 1.0f);
    g.setFont (fonts->time);
    // The full bounds are shifted up by 12 here and down by 10 below, so each text is centred on
    // its own side of the bar.
    g.drawText (numeratorText, bounds.withY (-12.0f), juce::Justification::centred);
    g.drawText (denominatorText, bounds.withY (10.0f), juce::Justification::centred);
}

void Brimvalk_RatioKnob::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    const auto follow = [&] (const Brimvalk_ParameterAttachment& attachment, float& value, juce::String& text)
    {
        // Identifiers are compared because the callback doesn't say which attachment it came from.
        // If both halves name the same parameter, both update.
        if (parameter->paramID == attachment.getParameterID())
        {
            value = parameter->convertTo0to1 (newValue);
            text = getValueText (*parameter, newValue);
        }
    };

    follow (numeratorAttachment, numeratorValue, numeratorText);
    follow (denominatorAttachment, denominatorValue, denominatorText);
    repaint();
}

void Brimvalk_RatioKnob::endDrag()
{
    // The gesture must end before activeHalf is cleared, or getActiveAttachment would pick the
    // denominator whichever half was dragged.
    if (activeHalf != Half::none)
        getActiveAttachment().sendEndGesture();

    activeHalf = Half::none;
}

Brimvalk_ParameterAttachment& Brimvalk_RatioKnob::getActiveAttachment()
{
    return activeHalf == Half::numerator ? numeratorAttachment : denominatorAttachment;
}
} // namespace brimvalk
