#include "Audio.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace test
{
juce::File getBuildMachineFile (const juce::String& path)
{
#if JUCE_WINDOWS
    return { "Z:" + path };
#else
    return { path };
#endif
}

std::optional<Recording> readWav (const juce::File& file)
{
    auto stream = file.createInputStream();

    if (stream == nullptr)
        return {};

    // The reader owns the stream from here on, and the true has JUCE delete it if no reader can be
    // made, hence the release.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (stream.release(), true));

    // Every frame takes at least a byte, whatever a damaged header claims.
    if (reader == nullptr || reader->lengthInSamples <= 0
        || reader->lengthInSamples > std::min<juce::int64> (file.getSize(), std::numeric_limits<int>::max()))
        return {};

    // The length fits an int because of the check above, which also stops a 500-byte file that
    // claims a million frames from causing a huge allocation.
    Buffer samples ((int) reader->numChannels, (int) reader->lengthInSamples);

    if (! reader->read (samples.getArrayOfWritePointers(), samples.getNumChannels(), 0, samples.getNumSamples()))
        return {};

    return Recording { std::move (samples), reader->sampleRate };
}

bool writeWav (const Recording& recording, const juce::File& file)
{
    const auto& samples = recording.samples;
    juce::MemoryBlock data;

    {
        // The writer completes the header and its stream hands over the final size only when they
        // are destroyed, so this scope has to close before the data goes to the file.
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (data, false), recording.sampleRate,
                                                    (unsigned) samples.getNumChannels(), 32, {}, 0));

        if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples()))
            return false;
    }

    return writeFile (data, file);
}

bool writeFile (const juce::MemoryBlock& data, const juce::File& file)
{
    juce::FileOutputStream stream (file);

    // JUCE opens an existing file at its end, and truncate cuts at the current position, so going
    // back to 0 must come first.
    if (! (stream.openedOk() && stream.setPosition (0) && stream.truncate().wasOk()
           && stream.write (data.getData(), data.getSize())))
        return false;

    stream.flush();
    return file.getSize() == (juce::int64) data.getSize();
}

Buffer makeLoop (double sampleRate, int numSamples)
{
    constexpr int notes[] = { 45, 45, 57, 48, 45, 55, 52, 43 };
    constexpr double noteSeconds = 0.25;

    Buffer loop (2, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const double seconds = i / sampleRate;
        const double age = std::fmod (seconds, noteSeconds);
        // At 0.6 seconds the index is 2, which is note 57 or 220 Hz, with an age of 0.1 seconds.
        // The eight notes repeat every two seconds.
        const double hertz =
            juce::MidiMessage::getMidiNoteInHertz (notes[(size_t) (seconds / noteSeconds) % std::size (notes)]);

        for (const int channel : { 0, 1 })
        {
            // The second channel runs 0.5% sharp, so that the two differ and a mix-up of channels
            // can show.
            const double saw = 2.0 * std::fmod (age * hertz * (1.0 + 0.005 * channel), 1.0) - 1.0;
            loop.setSample (channel, i, (float) (0.6 * std::exp (-10.0 * age) * saw));
        }
    }

    return loop;
}

float maxDifference (const Buffer& a, const Buffer& b)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();

    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return infinity;

    float largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
        {
            const float difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
            // Once infinite, the result stays so. NaN needs the explicit test because std::max
            // would keep the earlier value and hide it.
            largest = std::isfinite (difference) ? std::max (largest, difference) : infinity;
        }
    }

    return largest;
}

float peakOf (const Buffer& audio)
{
    return maxDifference (audio, makeSilence (audio.getNumChannels(), audio.getNumSamples()));
}

Buffer makeSilence (int numChannels, int numSamples)
{
    Buffer silence (numChannels, numSamples);
    silence.clear();
    return silence;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Transport::getPosition() const
{
    PositionInfo info;
    // Without a tempo the processor sees none, yet play still moves quarterNotes on by the tempo
    // field.
    info.setBpm (givesTempo ? juce::makeOptional (tempo) : juce::nullopt);
    info.setPpqPosition (quarterNotes);
    info.setTimeInSamples (timeInSamples);
    info.setTimeInSeconds (0.0); // JUCE's host insists on one
    info.setIsPlaying (isPlaying);
    return info;
}

Buffer Transport::play (juce::AudioProcessor& processor, Buffer audio, int blockSize)
{
    juce::MidiBuffer midi;
    processor.setPlayHead (this);

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        const int length = std::min (blockSize, audio.getNumSamples() - start);
        // Refers to the audio's own memory, so the processor's output replaces the input in place.
        // With 600 samples and a block size of 256 the lengths are 256, 256 and 88. The block size
        // must be positive for the loop to advance.
        Buffer block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
        processor.processBlock (block, midi);

        timeInSamples += length;
        // At 120 BPM and 48000 Hz, 24000 samples make one quarter note. The position carries over
        // to the next call.
        quarterNotes += length * tempo / (60.0 * processor.getSampleRate());
    }

    // The processor keeps only a raw pointer, which would dangle if it outlived this transport, as
    // it does in Rig.
    processor.setPlayHead (nullptr);
    return audio;
}
} // namespace test
