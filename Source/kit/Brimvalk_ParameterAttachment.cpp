/*
 * Links a widget to one parameter through JUCE's ParameterAttachment and counts the gestures it
 * opens. Values go out normalised and come back to the listener in the parameter's own units. Both
 * pointers are null for an unknown identifier, which the methods check before use.
 */
#include "Brimvalk_ParameterAttachment.h"

namespace brimvalk
{
Brimvalk_ParameterAttachment::Brimvalk_ParameterAttachment (juce::AudioProcessorValueTreeState& state,
                                                            const juce::String& parameterID)
    : parameter (state.getParameter (parameterID))
{
    if (parameter != nullptr)
        attachment = std::make_unique<juce::ParameterAttachment> (*parameter, [this] (float value)
                                                                  { parameterChangeCallback (value); });
}

Brimvalk_ParameterAttachment::~Brimvalk_ParameterAttachment()
{
    // Cleared first, because the listener may own this object and be partly destroyed by now.
    listener = nullptr;

    while (openGestures > 0)
        sendEndGesture();
}

void Brimvalk_ParameterAttachment::setListener (Brimvalk_ParameterListener* newListener)
{
    listener = newListener;

    if (attachment != nullptr)
        attachment->sendInitialUpdate();
}

juce::String Brimvalk_ParameterAttachment::getParameterID() const
{
    return parameter != nullptr ? parameter->paramID : juce::String();
}

void Brimvalk_ParameterAttachment::sendBeginGesture()
{
    if (attachment == nullptr)
        return;

    ++openGestures;
    attachment->beginGesture();
}

void Brimvalk_ParameterAttachment::sendEndGesture()
{
    // An end without a matching begin is dropped, so callers may end a gesture without knowing
    // whether one is open.
    if (openGestures == 0)
        return;

    --openGestures;
    attachment->endGesture();
}

void Brimvalk_ParameterAttachment::setNormalisedValue (float value)
{
    // JUCE expects the parameter's own units here, hence the conversion. A non-null attachment
    // implies a non-null parameter.
    if (attachment != nullptr)
        attachment->setValueAsPartOfGesture (parameter->convertFrom0to1 (value));
}

void Brimvalk_ParameterAttachment::recallDefault()
{
    // JUCE reports the default as 0..1, so it needs no conversion first.
    if (parameter != nullptr)
        setNormalisedValue (parameter->getDefaultValue());
}

void Brimvalk_ParameterAttachment::parameterChangeCallback (float newValue)
{
    if (listener != nullptr)
        listener->parameterChanged (parameter, newValue);
}

juce::String getValueText (const juce::RangedAudioParameter& parameter, float value)
{
    constexpr int maximumLength = 100;
    // getText takes a 0..1 value, so the value is normalised here and the parameter converts it
    // back before formatting.
    const auto text = parameter.getText (parameter.convertTo0to1 (value), maximumLength);

#if JUCE_MAC
    return text.convertToPrecomposedUnicode();
#else
    return text;
#endif
}
} // namespace brimvalk
