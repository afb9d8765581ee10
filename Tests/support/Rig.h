#pragma once

#include "Audio.h"
#include "PluginProcessor.h"

#include <vector>

namespace test
{
/** Parameter values in their own units, by identifier. */
using Settings = std::vector<std::pair<const char*, float>>;

/** Both oscillators at work on both channels, and the steepest filter. */
inline const Settings kHeavySettings { { "LFO1Depth", 40.0f },  { "LFO2Depth", -30.0f },  { "LFO1Stereo", 90.0f },
                                       { "LFO2Stereo", 45.0f }, { "MMFCutoff", 3000.0f }, { "MMFSlope", 4.0f } };

bool setChannels (juce::AudioProcessor&, int numInputs, int numOutputs);

/** A processor in this process, with what a host would do to it. */
struct Rig
{
    static constexpr double kSampleRate = 48000.0;
    static constexpr int kBlockSize = 256;

    /** Sets the parameters, prepares and resets. */
    explicit Rig (const Settings& = {}, double sampleRate = kSampleRate, int maxBlockSize = kBlockSize);

    void prepare (double sampleRate, int maxBlockSize);
    Buffer play (const Buffer& input, int blockSize = kBlockSize)
    {
        return transport.play (processor, input, blockSize);
    }

    juce::RangedAudioParameter& parameter (juce::StringRef identifier);
    void set (const Settings&);

    /** The value that the audio thread sees. */
    float get (juce::StringRef identifier);
    std::vector<float> getAll();

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock&);

    BrimvalkTemplateAudioProcessor processor;
    brimvalk::PresetManager& presets = processor.getPresetManager();
    Transport transport;
};
} // namespace test
