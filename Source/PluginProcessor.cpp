/*
 * Answers the host's questions about name, channels, window and saved state, and leaves the state
 * itself to the preset manager. The parameter tree has to be declared before the preset manager
 * and the parameter reader, because both are constructed from it and members are built in order of
 * declaration.
 */
#include "PluginProcessor.h"

#include "PluginEditor.h"
#include "ProductConstants.h"
#include "kit/UntrustedXml.h"

BrimvalkTemplateAudioProcessor::BrimvalkTemplateAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      parameters (*this, nullptr, brimvalk::PresetManager::kStateType, brimvalk::createParameterLayout())
{
}

const juce::String BrimvalkTemplateAudioProcessor::getName() const
{
    return brimvalk::kProductName;
}

bool BrimvalkTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();

    // Mono may widen to stereo, in which case readInput copies the one channel to the right, but
    // stereo into mono is refused.
    return (input == mono && (output == mono || output == stereo)) || (input == stereo && output == stereo);
}

juce::AudioProcessorEditor* BrimvalkTemplateAudioProcessor::createEditor()
{
    // The caller takes ownership and deletes the editor.
    return new BrimvalkTemplateAudioProcessorEditor (*this);
}

void BrimvalkTemplateAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (presetManager.createStateXml(), destination);
}

void BrimvalkTemplateAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    presetManager.loadStateXml (brimvalk::parseUntrustedState (data, sizeInBytes).get());
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new BrimvalkTemplateAudioProcessor();
}
