#include "Vst3Host.h"

#include "Desktop.h"
#include "Rig.h"

#if JUCE_WINDOWS
#include <windows.h>
#endif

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
    const auto location = getModuleFile().getSiblingFile ("../..");
#endif

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, location.getFullPathName());

    if (descriptions.size() != 1)
        return nullptr;

    return format.createInstanceFromDescription (*descriptions[0], Rig::kSampleRate, Rig::kBlockSize);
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

    juce::Image screenshot;

    const auto isDrawn = [&]
    {
        // Long enough for a few ticks of the window's timer, which fills in the tempo and the scope.
        runMessageLoop (100);

#if JUCE_WINDOWS
        // Wine never delivers the vertical-blank repaints that JUCE waits for.
        RedrawWindow ((HWND) editor->getWindowHandle(), nullptr, nullptr,
                      RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
#endif

        screenshot = juce::createSnapshotOfNativeWindow (editor->getWindowHandle());
        return screenshot.getPixelAt (2, screenshot.getHeight() - 2).withAlpha (1.0f) == juce::Colour (0xff2a2a2a);
    };

    for (int attempt = 0; attempt < 100; ++attempt)
        if (isDrawn())
            return screenshot;

    return {};
}
} // namespace test
