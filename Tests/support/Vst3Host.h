#pragma once

#include "Audio.h"

// A small host for the built module, which it knows only through the VST3 interface.
namespace test
{
/** The shared library inside the bundle. */
juce::File getModuleFile();

/** Returns null on failure. The module stays loaded until JUCE shuts down. */
std::unique_ptr<juce::AudioPluginInstance> loadPlugin();

/** Prepares and resets first, so that no parameter is still gliding. */
Buffer playThrough (juce::AudioPluginInstance&, const Recording&);

/** The plug-in's window inside one of the host's. */
class PluginWindow
{
public:
    explicit PluginWindow (juce::AudioPluginInstance&, juce::Point<int> position = {});

    /** What the screen shows there once the plug-in has drawn its background, or no image if it never does. */
    juce::Image takeScreenshot() const;

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace test
