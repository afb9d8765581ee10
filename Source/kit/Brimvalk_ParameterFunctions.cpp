/*
 * Builds parameters and supplies the text and curves they use. createContinuousParameter picks a
 * formatter by ParameterUnit and a pair of curves by ParameterMapping, then hands them to JUCE,
 * which calls them whenever it converts or shows a value. The curved pairs bend only the 0..1 side
 * and leave the scaling to the linear pair. The enums index the tables directly, so an enum and
 * its table must change together.
 */
#include "Brimvalk_ParameterFunctions.h"

#include "dsp/Maths.h"

#include <cmath>

namespace brimvalk
{
namespace
{
/** Audio Unit hosts order parameters by this, so raising it would shuffle recorded automation. */
constexpr int kVersionHint = 0;

using Formatter = juce::String (*) (float, int);
using Curve = float (*) (float, float, float);

// In the order of ParameterUnit.
constexpr Formatter kFormatters[] = { createTextValue,          createDecibelValue,      createDegreeValue,
                                      createBipolarDegreeValue, createHzValue,           createBipolarHzValue,
                                      createMillisecondValue,   createPercentValue,      createBipolarPercentValue,
                                      createSpeedValue,         createInterpolationValue };

// In the order of ParameterMapping.
constexpr std::pair<Curve, Curve> kCurves[] = {
    { brimvalkLinearMapFunction, brimvalkLinearUnMapFunction },
    { brimvalkQuadraticMapFunction, brimvalkQuadraticUnMapFunction },
    { brimvalkBipolarQuadraticMapFunction, brimvalkBipolarQuadraticUnMapFunction },
    { brimvalkCubicMapFunction, brimvalkCubicUnMapFunction },
    { brimvalkBipolarCubicMapFunction, brimvalkBipolarCubicUnMapFunction },
};

juce::String fixed (float value, int decimals)
{
    return { (double) value, decimals };
}

juce::String withSign (float value, int decimals)
{
    // The sign is written separately and the number formatted from its magnitude, so a minus can't
    // appear twice. Zero gets no sign.
    const auto* sign = value > 0.0f ? "+" : (value < 0.0f ? "-" : "");
    return sign + fixed (std::abs (value), decimals);
}

float readHertz (const juce::String& text)
{
    // "2.5 kHz" reads as 2500 and "440 Hz" as 440: getDoubleValue takes the leading number and
    // ignores the unit after it. Text without a number reads as 0.
    const double scale = text.trimEnd().endsWithIgnoreCase ("kHz") ? 1000.0 : 1.0;
    return (float) (text.getDoubleValue() * scale);
}

/** A NaN can get here, since "nan" can be typed into a host. */
float clamp01 (float x)
{
    return clampUntrusted (x, 0.0f, 1.0f);
}

/** From 0..1 to -1..1. */
float toBipolar (float x)
{
    return 2.0f * x - 1.0f;
}

/** Back to 0..1, from a magnitude and the side of the middle that it lies on. */
float fromBipolar (float magnitude, float side)
{
    // A magnitude of 0.25 gives 0.375 on the negative side and 0.625 on the other. A magnitude of
    // 0 gives the middle, 0.5, whichever the side.
    return clamp01 (magnitude) * (side < 0.0f ? -0.5f : 0.5f) + 0.5f;
}
} // namespace

juce::String createTextValue (float value, int)
{
    // The cast drops any fraction, towards zero.
    return juce::String ((int) value);
}

juce::String createDecibelValue (float value, int)
{
    return withSign (value, 1) + " dB";
}

juce::String createDegreeValue (float value, int)
{
    return fixed (std::abs (value), 1) + " deg";
}

juce::String createBipolarDegreeValue (float value, int)
{
    // Formatting two decimals and dropping the last cuts the value to one decimal instead of
    // rounding it: 12.39 shows as "+12.3 deg".
    return withSign (value, 2).dropLastCharacters (1) + " deg";
}

juce::String createHzValue (float value, int)
{
    // 1500 shows as "1.50 kHz", 440 as "440.0 Hz" and 2.5 as "2.50 Hz". readHertz understands both
    // units.
    if (value >= 1000.0f)
        return fixed (value * 0.001f, 2) + " kHz";

    return fixed (value, value >= 10.0f ? 1 : 2) + " Hz";
}

juce::String createBipolarHzValue (float value, int)
{
    return withSign (value, 2) + " Hz";
}

juce::String createMillisecondValue (float value, int)
{
    // From 50 up, the point and the decimal are cut off, not rounded: 99.9 shows as "99 ms", while
    // 12.5 stays "12.5 ms".
    return fixed (value, 1).dropLastCharacters (value >= 50.0f ? 2 : 0) + " ms";
}

juce::String createPercentValue (float value, int)
{
    return fixed (value, 1) + " %";
}

juce::String createBipolarPercentValue (float value, int)
{
    return withSign (value, 1) + " %";
}

juce::String createSpeedValue (float value, int)
{
    // Only an exact zero is "stop". Otherwise the word carries the direction and the number has no
    // sign: -1.5 shows as "1.50 rev".
    if (value == 0.0f)
        return "stop";

    return fixed (std::abs (value), 2) + (value > 0.0f ? " fwd" : " rev");
}

juce::String createInterpolationValue (float value, int)
{
    // Exact comparison works because whole numbers this small convert from int to float without
    // error. Other values give empty text.
    if (value == 0.0f)
        return "Lo-Fi";

    if (value == 1.0f)
        return "Vintage";

    return value == 2.0f ? "Modern" : "";
}

float brimvalkLinearMapFunction (float start, float end, float normalised)
{
    return start + clamp01 (normalised) * (end - start);
}

float brimvalkLinearUnMapFunction (float start, float end, float value)
{
    // A value outside start..end lands on the nearer end, 0 or 1, which also keeps the roots in
    // the other curves within 0..1.
    return clamp01 ((value - start) / (end - start));
}

float brimvalkQuadraticMapFunction (float start, float end, float normalised)
{
    // Over 0..100, a position of 0.5 gives 25, so the lower values get more of the travel.
    return brimvalkLinearMapFunction (start, end, normalised * normalised);
}

float brimvalkQuadraticUnMapFunction (float start, float end, float value)
{
    // Undoes the square: 25 in 0..100 is 0.25, whose root is the position 0.5.
    return std::sqrt (brimvalkLinearUnMapFunction (start, end, value));
}

float brimvalkBipolarQuadraticMapFunction (float start, float end, float normalised)
{
    // Squaring loses the sign, so c is also passed as the side. Over -100..100, a position of 0.75
    // gives c = 0.5, a magnitude of 0.25, then 0.625 and a value of 25.
    const float c = toBipolar (normalised);
    return brimvalkLinearMapFunction (start, end, fromBipolar (c * c, c));
}

float brimvalkBipolarQuadraticUnMapFunction (float start, float end, float value)
{
    const float c = toBipolar (brimvalkLinearUnMapFunction (start, end, value));
    // The root needs the magnitude, as a negative c would give a NaN. A value of 25 in -100..100
    // gives c = 0.25, a root of 0.5 and the position 0.75.
    return fromBipolar (std::sqrt (std::abs (c)), c);
}

float brimvalkCubicMapFunction (float start, float end, float normalised)
{
    // Bends more than the square: over 0..100, a position of 0.5 gives 12.5.
    return brimvalkLinearMapFunction (start, end, cube (normalised));
}

float brimvalkCubicUnMapFunction (float start, float end, float value)
{
    return std::cbrt (brimvalkLinearUnMapFunction (start, end, value));
}

float brimvalkBipolarCubicMapFunction (float start, float end, float normalised)
{
    const float c = toBipolar (normalised);
    // fromBipolar clamps its magnitude to 0..1, so without abs the whole lower half would collapse
    // onto the middle. Over -100..100, a position of 0.75 gives 0.125, then 0.5625 and a value of
    // 12.5.
    return brimvalkLinearMapFunction (start, end, fromBipolar (cube (std::abs (c)), c));
}

float brimvalkBipolarCubicUnMapFunction (float start, float end, float value)
{
    const float c = toBipolar (brimvalkLinearUnMapFunction (start, end, value));
    // cbrt accepts negative numbers, but fromBipolar needs a magnitude, with the sign given apart.
    return fromBipolar (std::cbrt (std::abs (c)), c);
}

std::unique_ptr<juce::AudioParameterFloat> createContinuousParameter (const juce::String& identifier,
                                                                      const juce::String& name,
                                                                      juce::Range<float> range,
                                                                      float defaultValue,
                                                                      ParameterUnit unit,
                                                                      ParameterMapping mapping)
{
    const auto [map, unmap] = kCurves[(size_t) mapping];
    // JUCE takes the curve from 0..1 first and its inverse second. No interval is given, so values
    // are not snapped to steps.
    const juce::NormalisableRange<float> mappedRange (range.getStart(), range.getEnd(), map, unmap);
    auto attributes = juce::AudioParameterFloatAttributes().withStringFromValueFunction (kFormatters[(size_t) unit]);

    // JUCE's default reads just the number, so "1.50 kHz" typed back in would become 1.5 Hz.
    if (unit == ParameterUnit::Hz || unit == ParameterUnit::BipolarHz)
        attributes = attributes.withValueFromStringFunction (readHertz);

    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (identifier, kVersionHint), name, mappedRange,
                                                        defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterInt> createIntegerParameter (const juce::String& identifier,
                                                                 const juce::String& name,
                                                                 juce::Range<int> range,
                                                                 int defaultValue,
                                                                 ParameterUnit unit)
{
    // Adapts the float formatters to JUCE's int signature. The unit is captured by value because
    // the parameter keeps this function after the call returns.
    const auto toText = [unit] (int value, int length) { return kFormatters[(size_t) unit]((float) value, length); };
    const auto attributes = juce::AudioParameterIntAttributes().withStringFromValueFunction (toText);

    return std::make_unique<juce::AudioParameterInt> (juce::ParameterID (identifier, kVersionHint), name,
                                                      range.getStart(), range.getEnd(), defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterBool>
createBoolParameter (const juce::String& identifier, const juce::String& name, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID (identifier, kVersionHint), name,
                                                       defaultValue);
}

std::unique_ptr<juce::AudioParameterChoice> createChoiceParameter (const juce::String& identifier,
                                                                   const juce::String& name,
                                                                   const juce::StringArray& choices,
                                                                   int defaultIndex)
{
    // The value is an index into choices, so reordering the list changes what a stored value
    // selects.
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID (identifier, kVersionHint), name, choices,
                                                         defaultIndex);
}
} // namespace brimvalk
