#include "PluginEditor.h"

#include "PluginProcessor.h"

using namespace brimvalk;

BrimvalkTemplateAudioProcessorEditor::BrimvalkTemplateAudioProcessorEditor (BrimvalkTemplateAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      ownerProcessor (owner)
{
    content.setSize (editorInfo.width, editorInfo.height);
    addAndMakeVisible (content);

    editorInfo.setScale (
        (float) owner.getPreferenceManager().getPreference (Brimvalk_EditorInfo::kScalePreference, 1.0));

    for (const auto& id : { kParameter_LFO1Sync, kParameter_LFO2Sync })
        owner.getValueTreeState().addParameterListener (id, this);

    // Automation may have moved a switch while the preferences were being read.
    content.followSyncSwitches();
}

BrimvalkTemplateAudioProcessorEditor::~BrimvalkTemplateAudioProcessorEditor()
{
    // Removing a listener waits for a callback that is under way, so nothing can post an update after this.
    for (const auto& id : { kParameter_LFO1Sync, kParameter_LFO2Sync })
        ownerProcessor.getValueTreeState().removeParameterListener (id, this);

    cancelPendingUpdate();
}

void BrimvalkTemplateAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (Colours::background);
}

void BrimvalkTemplateAudioProcessorEditor::resized()
{
    content.setTransform (juce::AffineTransform::scale (editorInfo.scale));
}

void BrimvalkTemplateAudioProcessorEditor::parameterChanged (const juce::String&, float)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        content.followSyncSwitches();
    else
        triggerAsyncUpdate();
}

void BrimvalkTemplateAudioProcessorEditor::handleAsyncUpdate()
{
    content.followSyncSwitches();
}
