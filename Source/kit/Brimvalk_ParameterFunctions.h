#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace brimvalk
{
/** Chooses the formatter of the same name. */
enum class ParameterUnit
{
    Text,
    Decibel,
    Degree,
    BipolarDegree,
    Hz,
    BipolarHz,
    Millisecond,
    Percent,
    BipolarPercent,
    Speed,
    Interpolation
};

/** Chooses the pair of curves of the same name. The bipolar ones are finest around the middle of the range. */
enum class ParameterMapping
{
    Linear,
    Quadratic,
    BipolarQuadratic,
    Cubic,
    BipolarCubic
};

// Formatters. They return the whole text whatever the maximum length, since a value without its unit would mislead.
juce::String createTextValue (float value, int maximumLength);
juce::String createDecibelValue (float value, int maximumLength);
juce::String createDegreeValue (float value, int maximumLength);
juce::String createBipolarDegreeValue (float value, int maximumLength);
juce::String createHzValue (float value, int maximumLength);
juce::String createBipolarHzValue (float value, int maximumLength);
juce::String createMillisecondValue (float value, int maximumLength);
juce::String createPercentValue (float value, int maximumLength);
juce::String createBipolarPercentValue (float value, int maximumLength);
juce::String createSpeedValue (float value, int maximumLength);
juce::String createInterpolationValue (float value, int maximumLength);

// Curves from 0..1 to start..end, and back. Their results stay in range for any argument, a NaN included.
float brimvalkLinearMapFunction (float start, float end, float normalised);
float brimvalkLinearUnMapFunction (float start, float end, float value);
float brimvalkQuadraticMapFunction (float start, float end, float normalised);
float brimvalkQuadraticUnMapFunction (float start, float end, float value);
float brimvalkBipolarQuadraticMapFunction (float start, float end, float normalised);
float brimvalkBipolarQuadraticUnMapFunction (float start, float end, float value);
float brimvalkCubicMapFunction (float start, float end, float normalised);
float brimvalkCubicUnMapFunction (float start, float end, float value);
float brimvalkBipolarCubicMapFunction (float start, float end, float normalised);
float brimvalkBipolarCubicUnMapFunction (float start, float end, float value);

std::unique_ptr<juce::AudioParameterFloat> createContinuousParameter (const juce::String& identifier,
                                                                      const juce::String& name,
                                                                      juce::Range<float> range,
                                                                      float defaultValue,
                                                                      ParameterUnit,
                                                                      ParameterMapping);

/** The range includes its end. */
std::unique_ptr<juce::AudioParameterInt> createIntegerParameter (
    const juce::String& identifier, const juce::String& name, juce::Range<int> range, int defaultValue, ParameterUnit);

std::unique_ptr<juce::AudioParameterBool>
createBoolParameter (const juce::String& identifier, const juce::String& name, bool defaultValue);

std::unique_ptr<juce::AudioParameterChoice> createChoiceParameter (const juce::String& identifier,
                                                                   const juce::String& name,
                                                                   const juce::StringArray& choices,
                                                                   int defaultIndex);
} // namespace brimvalk
