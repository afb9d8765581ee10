#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace brimvalk
{
/** How a widget hears its parameters: always on the message thread, whichever thread changed them. */
class Brimvalk_ParameterListener
{
public:
    virtual ~Brimvalk_ParameterListener() = default;

    /** The value is in the parameter's own units. */
    virtual void parameterChanged (juce::RangedAudioParameter*, float newValue) = 0;
};

/** A widget's only road to one parameter. With an identifier that names none, everything here does nothing. */
class Brimvalk_ParameterAttachment
{
public:
    Brimvalk_ParameterAttachment (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    /** Ends a gesture that is still open, or a window closed in mid-drag would leave the host recording. */
    ~Brimvalk_ParameterAttachment();

    /** The listener hears the current value before this returns. */
    void setListener (Brimvalk_ParameterListener*);

    juce::String getParameterID() const;

    void sendBeginGesture();
    void sendEndGesture();

    /** These two belong inside a gesture. The listener hears the snapped value at once, unless nothing changed. */
    void setNormalisedValue (float);
    void recallDefault();

private:
    void parameterChangeCallback (float newValue);

    juce::RangedAudioParameter* const parameter;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    Brimvalk_ParameterListener* listener = nullptr;
    int openGestures = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_ParameterAttachment)
};

/** The parameter's own words for a value in its own units. */
juce::String getValueText (const juce::RangedAudioParameter&, float value);
} // namespace brimvalk
