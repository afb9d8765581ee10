#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** Runs JUCE for as long as it lives, with no settings, no presets and none of the user's files in reach. */
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();

    /** An empty folder, which on Linux is also the home folder and the only place searched for programs. */
    const juce::File folder;

    /** Where the plug-in should keep the user's preferences. */
    const juce::File settingsFile;

#if JUCE_WINDOWS
    const juce::File allUsersSettingsFile { "C:/ProgramData/Brimvalk/Glitmora v3/Glitmora v3.settings" };
#endif

private:
    std::optional<juce::ScopedJuceInitialiser_GUI> juceInitialiser;
};

/** Closes the warning box that is showing and returns its title and message, or nothing if there is none.
    Linux only: elsewhere the box belongs to the system.
*/
juce::String takeWarning();
} // namespace test
