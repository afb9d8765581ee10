/*
 * Draws a line picture of the waveform that a parameter selects. A parameter change stores the
 * shape's number and asks for a repaint; paint then has createPicture build the points afresh for
 * the current pixel size, scales them and strokes them. Straight-edged shapes are listed corner by
 * corner, while curved ones are sampled by plot from functions of t.
 */
#include "Brimvalk_Waveform.h"

#include "Brimvalk_Colours.h"
#include "Brimvalk_Drawing.h"
#include "dsp/Maths.h"
#include "dsp/Waveform.h"

namespace brimvalk
{
namespace
{
// A picture's points run from 0 to 1 across it and from kTop to kBottom down it.
constexpr float kTop = 0.0f, kMiddle = 0.5f, kBottom = 1.0f;

/** From a value of -1..1 to a height in the picture. */
float bipolar (float value)
{
    // Heights grow downwards, so the sign flips: 1 gives 0, the top, and -1 gives 1, the bottom.
    return 0.5f - 0.5f * value;
}

float sine (float t)
{
    return bipolar (std::sin (juce::MathConstants<float>::twoPi * t));
}

float parabolic (float t)
{
    return bipolar (t < 0.5f ? 1.0f - fourthPower (4.0f * t - 1.0f) : fourthPower (4.0f * t - 3.0f) - 1.0f);
}

float cubic (float t)
{
    if (t <= 0.5f)
        return bipolar (fourthPower (t <= 0.25f ? 4.0f * t : 2.0f - 4.0f * t));

    // The argument falls from 0 to -1 at t = 0.75, then restarts at 1 and falls back to 0. The
    // even power hides that jump in sign.
    return bipolar (-fourthPower (t <= 0.75f ? 2.0f - 4.0f * t : 4.0f - 4.0f * t));
}

float sCurve (float t)
{
    return bipolar (std::tanh (6.0f * t - 3.0f));
}

float exponent (float t)
{
    // The factor is 1 / (1 - exp (-5)), which takes the curve from the top at t = 0 to the bottom
    // at t = 1.
    return 1.0067836f - 1.0067836f * std::exp (-5.0f * t);
}

float fin (float t)
{
    return kBottom - (t <= 0.5f ? std::pow (2.0f * t, 0.333333f) : std::pow (2.0f - 2.0f * t, 3.0f));
}

Polyline plot (float (*curve) (float), int numPoints, int pointsAcross)
{
    Polyline points;

    for (int i = 0; i < numPoints; ++i)
    {
        // Reaching t = 1 takes pointsAcross + 1 points. With only pointsAcross of them, the last
        // falls one step short.
        const float t = (float) i / (float) pointsAcross;
        points.emplace_back (t, curve (t));
    }

    return points;
}

Polyline pulse (float width)
{
    return { { 0, kMiddle }, { 0, kTop }, { width, kTop }, { width, kBottom }, { 1, kBottom }, { 1, kMiddle } };
}

/** The size in pixels decides how many points a curve gets; the two with sharp tips get four to a pixel. */
Polyline createPicture (int shape, int width, int height)
{
    const float pixel = 1.0f / (float) height;
    Polyline points;

    switch (shape)
    {
        case Waveform::sine: return plot (sine, width + 1, width);
        case Waveform::triangle: return { { 0, kMiddle }, { 0.25f, kTop }, { 0.75f, kBottom }, { 1, kMiddle } };
        case Waveform::saw: return { { 0, kMiddle }, { 0, kTop }, { 1, kBottom }, { 1, kMiddle } };
        case Waveform::square: return pulse (0.5f);
        case Waveform::pulse: return pulse (0.25f);
        case Waveform::parabolic: return plot (parabolic, width + 1, width);
        case Waveform::fin: return plot (fin, 4 * width, 4 * width);

        // clang-format off
        case Waveform::trapezoid:
            return { { 0, kMiddle }, { 0.125f, kTop }, { 0.375f, kTop },
                     { 0.625f, kBottom }, { 0.875f, kBottom }, { 1, kMiddle } };

        case Waveform::flip:
            return { { 0, kMiddle }, { 0, kTop }, { 0.5f, kMiddle - pixel }, { 0.5f, kBottom }, { 1, kMiddle } };

        case Waveform::spike:
            return { { 0, kBottom }, { 0.375f, kBottom }, { 0.5f, kTop }, { 0.625f, kBottom }, { 1, kBottom } };

        case Waveform::threeStep:
            return { { 0, kTop }, { 0.333f, kTop }, { 0.333f, kMiddle },
                     { 0.666f, kMiddle }, { 0.666f, kBottom }, { 1, kBottom } };

        case Waveform::fourStep:
            return { { 0, kTop }, { 0.25f, kTop }, { 0.25f, 0.333f }, { 0.5f, 0.333f },
                     { 0.5f, 0.666f }, { 0.75f, 0.666f }, { 0.75f, kBottom }, { 1, kBottom } };
            // clang-format on

        case Waveform::cubic:
            // One pixel wider and two taller than the others.
            points = plot (cubic, 4 * (width + 1), 4 * width);

            // Stretches from the top down: at a height of 20 the factor is 1.1, so the middle
            // lands at 11 pixels and the lowest point at 22.
            for (auto& point : points)
                point.y *= 1.0f + 2.0f * pixel;

            return points;

        case Waveform::sCurve:
            points = plot (sCurve, width + 1, width);
            // tanh (3) is about 0.995, so the curve starts near the bottom and ends near the top.
            // The added points draw the upright edges from and to the middle.
            points.insert (points.begin(), { 0, kMiddle });
            points.emplace_back (1.0f, kMiddle);
            return points;

        case Waveform::exponent:
            points = plot (exponent, width + 1, width);
            points.insert (points.begin(), { 0, kBottom });
            return points;

        default: return points;
    }
}
} // namespace

Brimvalk_Waveform::Brimvalk_Waveform (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : attachment (state, parameterID)
{
    setColour (ColourId::displayBright, Colours::grey);
    attachment.setListener (this);
}

void Brimvalk_Waveform::paint (juce::Graphics& g)
{
    const int width = getWidth() - 2, height = getHeight() - 4;

    // Also keeps createPicture from dividing by a width or height of 0.
    if (width < 1 || height < 1)
        return;

    auto picture = toPath (createPicture (shape, width, height));
    // Scaled before stroking, so that the line is 2 pixels thick in both directions whatever the
    // component's proportions.
    picture.applyTransform (juce::AffineTransform::scale ((float) width, (float) height).translated (1.0f, 1.0f));

    g.setColour (findColour (ColourId::displayBright));
    g.strokePath (picture, { 2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded });
}

void Brimvalk_Waveform::parameterChanged (juce::RangedAudioParameter*, float newValue)
{
    shape = (int) newValue;
    repaint();
}
} // namespace brimvalk
