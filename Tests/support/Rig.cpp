/*
 * Drives the plugin's processor directly, the way a host would. Settings arrive in their own units
 * and are converted to the 0 to 1 range that JUCE's parameters take, while reads come from the raw
 * values in the parameter tree.
 */
#include "Rig.h"

namespace test
{
bool setChannels (juce::AudioProcessor& processor, int numInputs, int numOutputs)
{
    return processor.setBusesLayout ({ { juce::AudioChannelSet::canonicalChannelSet (numInputs) },
                                       { juce::AudioChannelSet::canonicalChannelSet (numOutputs) } });
}

Rig::Rig (const Settings& settings, double sampleRate, int maxBlockSize)
{
    // Set first, so that preparing and resetting already find the wanted values.
    set (settings);
    prepare (sampleRate, maxBlockSize);
    processor.reset();
}

void Rig::prepare (double sampleRate, int maxBlockSize)
{
    // Stores the rate that getSampleRate returns, by which Transport::play divides; prepareToPlay
    // alone doesn't record it.
    processor.setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
    processor.prepareToPlay (sampleRate, maxBlockSize);
}

juce::RangedAudioParameter& Rig::parameter (juce::StringRef identifier)
{
    // The identifier must exist, since getParameter returns null for an unknown one.
    return *processor.getValueTreeState().getParameter (identifier);
}

void Rig::set (const Settings& settings)
{
    for (const auto& [identifier, value] : settings)
        parameter (identifier).setValueNotifyingHost (parameter (identifier).convertTo0to1 (value));
}

float Rig::get (juce::StringRef identifier)
{
    return *processor.getValueTreeState().getRawParameterValue (identifier);
}

std::vector<float> Rig::getAll()
{
    std::vector<float> values;

    // Follows the processor's own parameter order, so two results can be compared index by index.
    for (const auto* each : processor.getParameters())
        values.push_back (get (dynamic_cast<const juce::RangedAudioParameter&> (*each).paramID));

    return values;
}

juce::MemoryBlock Rig::saveState()
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void Rig::restoreState (const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), (int) state.getSize());
}
} // namespace test
