#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace brimvalk
{
/** Reads and writes the parameters as preset files and as plug-in state, and knows which preset is current.

    It sends a change message whenever the current preset is set. The file operations belong on the message thread;
    the state and the current preset may be used from any thread but the audio thread.
*/
class PresetManager final : public juce::ChangeBroadcaster
{
public:
    /** The type of the parameter tree, and so its tag in files and states. */
    static constexpr const char* kStateType = "Parameters";

    /** The default preset is current at first, in name only: it isn't loaded, and need not exist. */
    explicit PresetManager (juce::AudioProcessorValueTreeState&);

    /** Warns about another product's file and ignores one that can't be read. Neither changes anything. */
    void loadPreset (const juce::File&);

    /** Warns if the file can't be written, in which case the current preset and any old file stay as they were. */
    void savePreset (const juce::File&);

    /** These go round the current preset's folder, or load the default preset if the current one isn't there. */
    void loadNextPreset() { stepPreset (1); }
    void loadPreviousPreset() { stepPreset (-1); }

    /** The preset files beside the current one, unsorted. */
    juce::Array<juce::File> getPresetList() const;

    juce::String getCurrentPresetPath() const;
    juce::File getCurrentPresetFile() const;
    juce::String getCurrentPresetName() const;
    void setCurrentPresetPath (const juce::String&);

    static void showAlertForPreset (const juce::String& presetName);

    juce::XmlElement createStateXml() const;

    /** Ignores null and anything that isn't a state of ours. */
    void loadStateXml (const juce::XmlElement*);

private:
    void stepPreset (int distance);
    juce::XmlElement createRootWithParameters() const;
    bool loadParametersFrom (const juce::XmlElement& root);

    juce::AudioProcessorValueTreeState& parameters;
    juce::String currentPresetPath;
    juce::CriticalSection pathLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
} // namespace brimvalk
