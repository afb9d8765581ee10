#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace test
{
using Buffer = juce::AudioBuffer<float>;

struct Recording
{
    Buffer samples;
    double sampleRate;
};

/** For a path that CMake wrote into the program, which under Wine lacks its drive. */
juce::File getBuildMachineFile (const juce::String& path);

std::optional<Recording> readWav (const juce::File&);

/** As 32-bit floats. */
bool writeWav (const Recording&, const juce::File&);

/** Writes in place, so that a path which isn't a plain file is never replaced by one. */
bool writeFile (const juce::MemoryBlock&, const juce::File&);

Buffer makeSilence (int numChannels, int numSamples);

/** A stereo loop of plucked sawtooth notes at 120 BPM that peaks near 0.6, the same every time. */
Buffer makeLoop (double sampleRate, int numSamples);

/** The largest difference between two samples; infinite if the shapes differ or a sample isn't finite. */
float maxDifference (const Buffer&, const Buffer&);

/** The largest magnitude; infinite if a sample isn't finite. */
float peakOf (const Buffer&);

/** A host's transport, playing at 120 BPM from the start of the song until told otherwise. */
struct Transport final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override;

    /** Sends the audio through a prepared processor block by block, moving on as it goes. */
    Buffer play (juce::AudioProcessor&, Buffer audio, int blockSize);

    double tempo = 120.0;
    double quarterNotes = 0.0;
    juce::int64 timeInSamples = 0;
    bool isPlaying = true;
    bool givesTempo = true;
};
} // namespace test
