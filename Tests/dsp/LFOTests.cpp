/*
 * Runs the LFO at rates that make its phase easy to follow by hand and compares the samples, the
 * phase and the pending realignment. A last test covers the conversion of a host's quarter notes
 * into samples. The LFO tests go through one helper, and what a block leaves behind shows in the
 * LFO's phase and resyncPosition.
 */
#include "dsp/HostPosition.h"
#include "dsp/LFO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace brimvalk;

namespace
{
/** At 16 samples a second a rate of 1 Hz visits every sixteenth of a cycle exactly. */
LFO makeLfo (float sampleRate = 16.0f)
{
    return { sampleRate, 1.0f / sampleRate };
}

std::vector<float> render (LFO& lfo, int waveform, float hertz, size_t length, const float* offset = nullptr)
{
    // One rate more than there are samples, so that even an empty block has a first rate to
    // realign by. The 9 below lies outside the waveforms' -1 to 1 and so shows samples left
    // unwritten.
    const std::vector<float> rate (length + 1, hertz);
    std::vector<float> output (length, 9.0f);
    lfo.generateBlock (waveform, rate.data(), offset, output.data(), (int) length);
    return output;
}
} // namespace

TEST (LFO, DrawsEveryWaveform)
{
    // The phases to compare, in sixteenths of a cycle. Column i of each row below belongs to
    // sixteenths[i].
    constexpr size_t sixteenths[] = { 0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15 };

    // clang-format off
    const std::pair<int, std::vector<double>> rows[] = {
        { Waveform::sine,      { 0, -0.383, -0.924, -1, -0.924, -0.383, 0, 0.383, 0.924, 1, 0.924, 0.383 } },
        { Waveform::triangle,  { 1, 0.75, 0.25, 0, -0.25, -0.75, -1, -0.75, -0.25, 0, 0.25, 0.75 } },
        { Waveform::saw,       { 1, 0.875, 0.625, 0.5, 0.375, 0.125, 0, -0.125, -0.375, -0.5, -0.625, -0.875 } },
        { Waveform::square,    { 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1 } },
        { Waveform::pulse,     { 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1 } },
        { Waveform::trapezoid, { 1, 1, 0.5, 0, -0.5, -1, -1, -1, -0.5, 0, 0.5, 1 } },
        { Waveform::flip,      { 1, 0.938, 0.813, 0.75, 0.688, 0.563, 0.5, 0.063, 0.188, 0.25, 0.313, 0.438 } },
        { Waveform::parabolic, { 0, 0.684, 0.996, 1, 0.996, 0.684, 0, -0.684, -0.996, -1, -0.996, -0.684 } },
        { Waveform::cubic,     { 1, 0.422, 0.016, 0, -0.016, -0.422, -1, -0.422, -0.016, 0, 0.016, 0.422 } },
        { Waveform::sCurve,    { -0.905, -0.809, -0.358, 0, 0.358, 0.809, 0.905, 0.954, 0.99, -0.995, -0.99, -0.954 } },
        { Waveform::exponent,  { 1, 0.73, 0.387, 0.282, 0.204, 0.106, 0.076, 0.054, 0.026, 0.017, 0.011, 0.002 } },
        { Waveform::fin,       { 0, 0.5, 0.721, 0.794, 0.855, 0.956, 1, 0.67, 0.244, 0.125, 0.053, 0.002 } },
        { Waveform::spike,     { 0, 0, 0, 0, 0, 0.5, 1, 0.5, 0, 0, 0, 0 } },
        { Waveform::threeStep, { 1, 1, 1, 1, 1, 0.5, 0.5, 0.5, 0, 0, 0, 0 } },
        { Waveform::fourStep,  { 1, 1, 1, 1, 0.667, 0.667, 0.667, 0.333, 0.333, 0.333, 0, 0 } },
    };
    // clang-format on

    for (const auto& [waveform, expected] : rows)
    {
        auto lfo = makeLfo();
        const auto cycle = render (lfo, waveform, 1.0f, 16);

        for (size_t i = 0; i < std::size (sixteenths); ++i)
            EXPECT_NEAR (cycle[sixteenths[i]], expected[i], 0.001)
                << "waveform " << waveform << " at " << sixteenths[i];

        // Sixteen steps of 1/16 add up without a rounding error, so the phase wraps to exactly 0.
        EXPECT_EQ (lfo.phase, 0.0f);
    }
}

TEST (LFO, RunsBackwardsAndKeepsTheOffsetOutOfItsPhase)
{
    auto lfo = makeLfo();
    const float offsets[] = { -0.25f, 0.5f, 0.0f };

    // Each sample moves the phase by -4 / 16 = -0.25, and the saw is 1 - 2 * phase. With the
    // offsets it reads -0.25, 0.25 and -0.5, which wrap to 0.75, 0.25 and 0.5. Three steps without
    // them end at -0.75, which wraps to 0.25.
    EXPECT_EQ (render (lfo, Waveform::saw, -4.0f, 3, offsets), (std::vector { -0.5f, 0.5f, 0.0f }));
    EXPECT_EQ (lfo.phase, 0.25f);
}

TEST (LFO, AnUnknownWaveformWritesNothingButKeepsTime)
{
    auto lfo = makeLfo();

    for (const int waveform : { -1, (int) Waveform::count })
        EXPECT_EQ (render (lfo, waveform, 1.0f, 2), (std::vector { 9.0f, 9.0f }));

    // Two blocks of two samples, at 1/16 a sample.
    EXPECT_EQ (lfo.phase, 0.25f);
}

TEST (LFO, RealignsOnceEvenInAnEmptyBlock)
{
    // 96000 samples at 48 kHz are 2 s. So 0.75 Hz gives 1.5 cycles and phase 0.5, while -0.625 Hz
    // gives -1.25 cycles and phase -0.25, as the fraction keeps its sign. The old phase of 0.1
    // doesn't count.
    for (const auto& [hertz, phase] : { std::pair { 0.75f, 0.5f }, { -0.625f, -0.25f }, { 0.0f, 0.0f } })
    {
        auto lfo = makeLfo (48000.0f);
        lfo.phase = 0.1f;
        lfo.resyncPosition = 96000.0;
        render (lfo, Waveform::saw, hertz, 0);

        EXPECT_NEAR (lfo.phase, phase, 1e-6) << hertz;
        EXPECT_LT (lfo.resyncPosition, 0.0);
    }
}

// A quarter note is 22050 samples. A position before zero moves up by whole notes, so -1 becomes 3
// quarters or 66150 samples, while 9 isn't wrapped and gives 198450. Infinities and NaN give 0.
TEST (HostPosition, TurnsAnyPositionIntoSamplesThatAreNotNegative)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();

    // A whole note is 88200 samples here.
    const std::pair<double, double> rows[] = { { 2.0, 44100.0 },  { 9.0, 198450.0 },       { -1.0, 66150.0 },
                                               { -4.0, 0.0 },     { -4e9 - 1.0, 66150.0 }, { -infinity, 0.0 },
                                               { infinity, 0.0 }, { std::nan (""), 0.0 } };

    for (const auto& [quarterNotes, samples] : rows)
        EXPECT_EQ (HostPosition { quarterNotes }.toResyncPosition (44100.0f), samples) << quarterNotes;
}
