/*
 * Generates control waveforms sample by sample: the phase, in cycles, is read through an optional
 * offset and a shift for some shapes, turned into a value by valueAt() and then advanced by the
 * rate. A pending resync first replaces the phase with one computed from the timeline position.
 * The phase carries over between blocks, and invSampleRate has to be set before use, because its
 * initial 0 would hold the phase still.
 */
#include "LFO.h"

#include "Maths.h"

#include <cmath>

namespace brimvalk
{
namespace
{
// Corrects by one cycle at most: 1.25 becomes 0.25 and -0.25 becomes 0.75, but 2.5 would stay out
// of range.
float wrap (float phase)
{
    if (phase >= 1.0f)
        return phase - 1.0f;

    return phase < 0.0f ? phase + 1.0f : phase;
}

bool startsAQuarterIn (int waveform)
{
    // At phase 0 the triangle thus stands at its peak of 1, while the sine, computed as a cosine,
    // crosses zero downwards.
    return waveform == Waveform::sine || waveform == Waveform::triangle || waveform == Waveform::trapezoid
           || waveform == Waveform::cubic || waveform == Waveform::sCurve;
}

float triangle (float p)
{
    if (p <= 0.25f)
        return 4.0f * p;

    return p <= 0.75f ? 2.0f - 4.0f * p : 4.0f * p - 4.0f;
}

float trapezoid (float p)
{
    if (p <= 0.125f)
        return 8.0f * p;

    if (p <= 0.375f)
        return 1.0f;

    if (p <= 0.625f)
        return 4.0f - 8.0f * p;

    return p <= 0.875f ? -1.0f : 8.0f * p - 8.0f;
}

float spike (float p)
{
    if (p <= 0.375f || p > 0.625f)
        return 0.0f;

    return 0.5f - 0.5f * (p <= 0.5f ? 7.0f - 16.0f * p : 16.0f * p - 9.0f);
}

float threeStep (float p)
{
    if (p <= 0.333333f)
        return 1.0f;

    return p <= 0.666666f ? 0.5f : 0.0f;
}

float fourStep (float p)
{
    if (p <= 0.25f)
        return 1.0f;

    if (p <= 0.5f)
        return 0.6666665f;

    return p <= 0.75f ? 0.3333335f : 0.0f;
}

// The near-thirds here and above are part of the sound: exact thirds would move the cutoff's last bits.
float valueAt (int waveform, float p)
{
    switch (waveform)
    {
        case Waveform::sine: return std::cos ((float) ((double) p * kTwoPi));
        case Waveform::triangle: return triangle (p);
        case Waveform::saw: return 1.0f - 2.0f * p;
        case Waveform::square: return p <= 0.5f ? 1.0f : -1.0f;
        case Waveform::pulse: return p <= 0.25f ? 1.0f : -1.0f;
        case Waveform::trapezoid: return trapezoid (p);
        case Waveform::flip: return 0.5f * (p <= 0.5f ? 1.0f - 2.0f * p : 2.0f * p - 2.0f) + 0.5f;
        case Waveform::parabolic:
            return p <= 0.5f ? 1.0f - fourthPower (4.0f * p - 1.0f) : fourthPower (4.0f * p - 3.0f) - 1.0f;
        case Waveform::cubic: return cube (triangle (p));
        case Waveform::sCurve: return std::tanh (6.0f * p - 3.0f);
        // The constants stretch exp(-5p), which runs from 1 to about 0.0067, so that it ends at 0
        // and still starts at 1.
        case Waveform::exponent: return std::exp (-5.0f * p) * 1.0067836f - 0.0067836544f;
        case Waveform::fin: return p <= 0.5f ? std::pow (2.0f * p, 0.333333f) : cube (2.0f - 2.0f * p);
        case Waveform::spike: return spike (p);
        case Waveform::threeStep: return threeStep (p);
        case Waveform::fourStep: return fourStep (p);
        default: return 0.0f;
    }
}
} // namespace

void LFO::generateBlock (int waveform, const float* rate, const float* phaseOffset, float* output, int numSamples)
{
    if (resyncPosition >= 0.0)
    {
        // Double precision, because an hour into a song a float no longer resolves single samples.
        const double seconds = resyncPosition * (double) invSampleRate;
        const auto hertz = (double) rate[0];
        // At 2 Hz, 2.25 s lies 0.25 s into a cycle of 0.5 s, so the phase is 0.5. A negative rate
        // gives a phase in -1..0, which wrap() brings back into range; a rate of 0 gives 0.
        phase = (float) (std::fmod (seconds, 1.0 / hertz) * hertz);
        resyncPosition = kNoResync;
    }

    const bool isKnown = waveform >= 0 && waveform < Waveform::count;
    const float shift = startsAQuarterIn (waveform) ? 0.25f : 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        const float offsetPhase = phaseOffset != nullptr ? wrap (phase + phaseOffset[i]) : phase;

        if (isKnown)
            output[i] = valueAt (waveform, wrap (offsetPhase + shift));

        // Advancing after the output lets a re-aligned block start exactly at its computed phase.
        phase = wrap (rate[i] * invSampleRate + phase);
    }
}
} // namespace brimvalk
