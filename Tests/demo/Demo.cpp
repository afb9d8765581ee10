// Plays a file through the built module and takes a picture of its window, for scripts/run. Paths are absolute.

#include "support/Rig.h"
#include "support/Sandbox.h"
#include "support/Vst3Host.h"

#include <iostream>

using namespace test;

namespace
{
int fail (const juce::String& reason)
{
    std::cerr << reason << '\n';
    return EXIT_FAILURE;
}

// Four times the sample rate, counted in samples, makes four seconds.
Recording makeDemoLoop()
{
    return { makeLoop (Rig::kSampleRate, 4 * (int) Rig::kSampleRate), Rig::kSampleRate };
}

// A rate of NaN fails too, as it compares false with both limits.
bool isPlayable (const Recording& recording)
{
    return recording.samples.getNumChannels() <= 2 && recording.sampleRate >= 8000.0
           && recording.sampleRate <= 384000.0;
}

// Encodes in memory first and calls writeFile only if that worked, so a failed encoding leaves the
// target untouched.
bool writePng (const juce::Image& image, const juce::File& file)
{
    juce::MemoryOutputStream png;
    return juce::PNGImageFormat().writeImageToStream (image, png) && writeFile (png.getMemoryBlock(), file);
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 3 && argc != 4)
        return fail ("Usage: Demo output.wav window.png [input.wav]");

    // Declared before the plugin, so it is destroyed after it.
    const Sandbox sandbox;
    const auto path = [argv] (int index) { return juce::String::fromUTF8 (argv[index]); };
    auto recording = argc == 4 ? readWav (path (3)) : makeDemoLoop();

    if (! recording.has_value() || ! isPlayable (*recording))
        return fail ("Cannot read " + path (3) + " as a mono or stereo WAV file of 8 to 384 kHz.");

    const auto plugin = loadPlugin();
    const int numChannels = recording->samples.getNumChannels();

    if (plugin == nullptr || ! setChannels (*plugin, numChannels, numChannels))
        return fail ("Cannot load " + getModuleFile().getFullPathName() + ".");

    // Replaces the samples alone, so the output keeps the input's sample rate.
    recording->samples = playThrough (*plugin, *recording);

    if (! writeWav (*recording, path (1)))
        return fail ("Cannot write " + path (1) + ".");

    // Taken after playback, so the picture shows the plugin as the audio left it. The window is a
    // temporary and is gone by the end of this statement, before the plugin.
    const auto screenshot = PluginWindow (*plugin).takeScreenshot();

    if (! screenshot.isValid() || ! writePng (screenshot, path (2)))
        return fail ("Cannot write a picture of the window to " + path (2) + ".");

    return EXIT_SUCCESS;
}
