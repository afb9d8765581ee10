#include "support/SandboxTest.h"

using namespace test;

namespace
{
using Renders = SandboxTest;

#if JUCE_LINUX
constexpr float kTolerance = 0.0f;
#else
// Another math library rounds a few sines and tangents the other way. MinGW's is at most 3e-7 off.
constexpr float kTolerance = 1e-6f;
#endif

Buffer readRender (const juce::String& name)
{
    return readWav (getBuildMachineFile (GLITMORA_RENDERS).getChildFile (name + ".wav")).value().samples;
}
} // namespace

TEST_F (Renders, MatchTheReferences)
{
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
        rig.set (settings);
        rig.transport.timeInSamples = 7200;
        rig.transport.quarterNotes = 7200.0 / 24000.0;

        const float difference = maxDifference (rig.play (readRender ("input")), readRender (name));
        std::cout << name << " differs by " << difference << '\n';
        EXPECT_LE (difference, kTolerance) << name;
    }
}
