/*
 * Hosts the built module through JUCE's VST3 classes, plays recordings through it and captures its
 * editor from the screen. The instance from loadPlugin serves both playThrough and PluginWindow.
 * Failures to load or draw come back as a null pointer or null image.
 */
#include "Vst3Host.h"

#include "Desktop.h"
#include "Rig.h"

namespace test
{
juce::File getModuleFile()
{
    return getBuildMachineFile (GLITMORA_MODULE);
}

std::unique_ptr<juce::AudioPluginInstance> loadPlugin()
{
#if JUCE_WINDOWS
    const auto location = getModuleFile();
#else
    // Climbs from Name.vst3/Contents/arch/Name.so to Name.vst3, the bundle itself.
    const auto location = getModuleFile().getSiblingFile ("../..");
#endif

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, location.getFullPathName());

    if (descriptions.size() != 1)
        return nullptr;

    return format.createInstanceFromDescription (*descriptions[0], Rig::kSampleRate, Rig::kBlockSize);
}

Buffer playThrough (juce::AudioPluginInstance& plugin, const Recording& input)
{
    // The recording's own rate replaces the one given at creation.
    plugin.prepareToPlay (input.sampleRate, Rig::kBlockSize);
    plugin.reset();
    return Transport().play (plugin, input.samples, Rig::kBlockSize);
}

PluginWindow::PluginWindow (juce::AudioPluginInstance& plugin, juce::Point<int> position)
    : editor (plugin.createEditorIfNeeded())
{
    if (editor == nullptr)
        return;

    editor->setTopLeftPosition (position);
    editor->addToDesktop (0);
    editor->setVisible (true);
}

juce::Image PluginWindow::takeScreenshot() const
{
    if (editor == nullptr)
        return {};

    // Gives up after 100 waits of 100 ms, about ten seconds.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        // Long enough for a few ticks of the window's timer, which fills in the tempo and the scope.
        runMessageLoop (100);
        const auto screenshot = captureWindow (editor->getWindowHandle());

        // An empty capture reads as transparent here, so it is retried like an undrawn window.
        if (screenshot.getPixelAt (2, screenshot.getHeight() - 2) == juce::Colour (0xff2a2a2a))
            return screenshot;
    }

    return {};
}
} // namespace test
