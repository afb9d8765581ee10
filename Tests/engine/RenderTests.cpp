/*
 * Plays a recorded input through a rig and compares the output sample by sample with stored
 * renders. One test plays single takes with various settings. The others play two takes on the
 * same rig and change something in between, so that what the first take leaves behind reaches the
 * second. Transport positions are fixed, since the synced modulation would otherwise start
 * elsewhere and no render would match.
 */
#include "support/SandboxTest.h"

using namespace test;

namespace
{
using Renders = SandboxTest;

#if JUCE_LINUX
constexpr float kTolerance = 0.0f;
#else
// Another math library rounds a few sines and tangents the other way. MinGW's is at most 5e-7 off.
constexpr float kTolerance = 1e-6f;
#endif

Buffer readRender (const juce::String& name)
{
    return readWav (getBuildMachineFile (GLITMORA_RENDERS).getChildFile (name + ".wav")).value().samples;
}

// The difference is printed even on success, which shows how much of the tolerance is used up.
void expectToMatch (const Buffer& output, const char* name)
{
    const float difference = maxDifference (output, readRender (name));
    std::cout << name << " differs by " << difference << '\n';
    EXPECT_LE (difference, kTolerance) << name;
}

/** Each take is the input and then silence, in which the gate closes. The second is 30 dB quieter. */
Buffer
playTwoTakes (const Settings& settings, double sampleRate, double tempo, const std::function<void (Rig&)>& change)
{
    Rig rig (settings, sampleRate);
    // The song position is set apart from the sample position. At 44100 Hz and a tempo of 93, 7200
    // samples last about 0.25 quarter notes, not 5.25.
    rig.transport.tempo = tempo;
    rig.transport.timeInSamples = 7200;
    rig.transport.quarterNotes = 5.25;

    auto take = readRender ("input");
    const int length = take.getNumSamples() + 2048;
    // The last argument clears the added 2048 samples, which would otherwise hold undefined data
    // instead of silence.
    take.setSize (2, length, true, true);

    auto output = rig.play (take);
    // The change falls between the takes on a rig that has already played. A new rig would have
    // nothing left over from the first take.
    change (rig);
    // A factor of 1/32 is about -30.1 dB.
    take.applyGain (1.0f / 32.0f);
    const auto second = rig.play (take);

    // The added half isn't cleared, because the loop below overwrites all of it.
    output.setSize (2, 2 * length, true);

    for (const int channel : { 0, 1 })
        output.copyFrom (channel, length, second, channel, 0, length);

    return output;
}
} // namespace

TEST_F (Renders, MatchTheReferences)
{
    // Many of these values lie at simple positions on their curves. The cutoff of 2517.5 is 20 +
    // 19980 * 0.125, position 0.5 on the cubic curve, and the gate of -54 is halfway from -96 to
    // -12.
    const Settings common { { "CBFCutoff", 2517.5f }, { "CBFGate", -54.0f }, { "MMFResonance", 25.0f } };

    // clang-format off
    const std::pair<const char*, Settings> rows[] = {
        { "mode-a-low-pass",  {} },
        { "mode-b-band-pass", { { "CBFMode", 1.0f }, { "MMFMode", 3.0f }, { "MMFSlope", 4.0f },
                                { "MMFCutoff", 2517.5f }, { "DryWetMix", 75.0f } } },
        { "free-sweep",       { { "MMFMode", 0.0f }, { "LFO1Sync", 0.0f }, { "LFO1Frequency", -20.0f },
                                { "LFO1Depth", 25.0f }, { "LFO1Stereo", 45.0f } } },
        { "synced-sweep",     { { "MMFMode", 5.0f }, { "MMFCutoff", 2517.5f }, { "LFO2RateDenominator", 32.0f },
                                { "LFO2Waveform", 11.0f }, { "LFO2Depth", -12.5f }, { "LFO2Stereo", 180.0f } } },
    };
    // clang-format on

    for (const auto& [name, settings] : rows)
    {
        Rig rig (common);
        // The row goes on after the common settings, so its values win.
        rig.set (settings);
        rig.transport.timeInSamples = 7200;
        // This gives 0.3 quarter notes, as 24000 samples are one quarter note at 120 beats a
        // minute and 48 kHz.
        rig.transport.quarterNotes = 7200.0 / 24000.0;

        expectToMatch (rig.play (readRender ("input")), name);
    }
}

TEST_F (Renders, MatchTheReferenceThroughAutomation)
{
    // clang-format off
    const Settings before {
        { "CBFCutoff", 2517.5f }, { "CBFResonance", 75.0f }, { "CBFGate", -33.0f },
        { "MMFCutoff", 2517.5f }, { "MMFResonance", 25.0f },
        { "LFO1Depth", 100.0f }, { "LFO1RateNumerator", 3.0f }, { "LFO1RateDenominator", 32.0f }, { "LFO1Waveform", 2.0f },
        { "LFO2Depth", -12.5f }, { "LFO2RateNumerator", 2.0f }, { "LFO2RateDenominator", 17.0f }, { "LFO2Waveform", 1.0f },
    };

    // These values arrive at once, so the second take begins with a jump in cutoff, gate, mix and
    // modulation. 332.1875 is 20 + 19980 / 64, position 0.25 on the cubic curve.
    const Settings after {
        { "CBFCutoff", 332.1875f }, { "CBFResonance", 25.0f }, { "CBFGate", -12.0f }, { "CBFLevel", 100.0f },
        { "MMFCutoff", 20000.0f }, { "MMFResonance", 75.0f }, { "DryWetMix", 25.0f },
        { "LFO1Depth", -25.0f }, { "LFO1Stereo", 45.0f }, { "LFO1RateNumerator", 1.0f },
        { "LFO2Depth", 100.0f }, { "LFO2Stereo", -180.0f }, { "LFO2Sync", 0.0f }, { "LFO2Frequency", 5.0f },
    };
    // clang-format on

    expectToMatch (playTwoTakes (before, 44100.0, 93.0, [&] (Rig& rig) { rig.set (after); }), "automation-44k");
}

TEST_F (Renders, MatchTheReferenceWhenPreparedAgainWithoutAReset)
{
    // clang-format off
    const Settings settings {
        { "CBFCutoff", 2517.5f }, { "CBFResonance", 100.0f }, { "CBFMode", 1.0f }, { "CBFGate", -54.0f },
        { "MMFMode", 2.0f }, { "MMFCutoff", 332.1875f }, { "MMFResonance", 75.0f },
        { "LFO1Depth", 25.0f }, { "LFO1Sync", 0.0f }, { "LFO1Frequency", 20.0f }, { "LFO1Waveform", 5.0f },
        { "LFO2Depth", 100.0f }, { "LFO2RateDenominator", 32.0f }, { "LFO2Waveform", 14.0f },
    };
    // clang-format on

    const auto prepareAgain = [] (Rig& rig) { rig.prepare (96000.0, Rig::kBlockSize); };
    expectToMatch (playTwoTakes (settings, 96000.0, 174.0, prepareAgain), "prepared-again-96k");
}
