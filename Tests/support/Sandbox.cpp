#include "Sandbox.h"

#include "Desktop.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace test
{
namespace
{
juce::File enterEmptyFolder()
{
    const auto folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("glitmora-" + juce::Uuid().toString());

#if JUCE_WINDOWS
    // Windows has no home folder to redirect, so the tests rely on the throw-away Wine prefix that CTest sets up.
    const bool isIsolated = std::getenv ("GLITMORA_TEST_PREFIX") != nullptr;
#else
    // Without a desktop's dialog programs on the path, JUCE shows file dialogs of its own, which a test can drive.
    const bool isIsolated = setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1) == 0
                            && setenv ("PATH", folder.getFullPathName().toRawUTF8(), 1) == 0;
#endif

    if (! isIsolated || ! folder.createDirectory())
    {
        std::fputs ("Refusing to run within reach of the user's own settings and presets\n", stderr);
        std::abort();
    }

    return folder;
}

juce::File getSettingsRoot()
{
#if JUCE_WINDOWS
    return { juce::SystemStats::getEnvironmentVariable ("APPDATA", {}) };
#else
    return { "~" };
#endif
}
} // namespace

Sandbox::Sandbox()
    : folder (enterEmptyFolder()),
      settingsFile (getSettingsRoot().getChildFile ("Brimvalk/Glitmora v3/Glitmora v3.settings"))
{
#if JUCE_WINDOWS
    settingsFile.getParentDirectory().deleteRecursively();
    allUsersSettingsFile.deleteFile();
    juce::File ("C:/Program Files/Common Files/Brimvalk").deleteRecursively();
#else
    // Spoils freed memory, so that a listener which outlives its owner crashes a test without a sanitizer too.
    mallopt (M_PERTURB, 0xa5);
#endif

    prepareDisplay();
    juceInitialiser.emplace();
}

Sandbox::~Sandbox()
{
    juceInitialiser.reset();
    folder.deleteRecursively();
}

juce::String takeWarning()
{
    runMessageLoop (20);
    auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

    if (box == nullptr || box->getAlertType() != juce::MessageBoxIconType::WarningIcon)
        return {};

    const auto text = box->getDescription();
    box->exitModalState (0);
    runMessageLoop (20);
    return text;
}
} // namespace test
