#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <optional>

namespace brimvalk
{
/** The user's settings file, which outlives instances and projects. For the message thread only.

    The file is read once, on first use, and the last instance to save wins. One that exists but can't be read is
    neither used nor overwritten.
*/
class PreferenceManager
{
public:
    PreferenceManager();

    /** Writes the file at once. A failed write is tried again by the next one and on destruction. */
    void setPreference (const juce::String& key, double value);

    /** The user's value, else the one for all users, else the default. */
    double getPreference (const juce::String& key, double defaultValue);

private:
    /** Null if the settings can't be read. */
    juce::PropertiesFile* getSettings();

    /** Returns false if the user's file can't be read. A damaged file for all users counts as absent. */
    bool openFiles();

    const juce::String manufacturer, product;
    juce::ApplicationProperties applicationProperties;
    std::optional<bool> isReadable;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferenceManager)
};
} // namespace brimvalk
