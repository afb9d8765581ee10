#pragma once

#include "kit/Brimvalk_Editor.h"

/** The plug-in's window: its content, magnified by the user's scale and kept in step with the two sync switches. */
class BrimvalkTemplateAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                                   public juce::AudioProcessorValueTreeState::Listener,
                                                   private juce::AsyncUpdater
{
public:
    explicit BrimvalkTemplateAudioProcessorEditor (BrimvalkTemplateAudioProcessor&);
    ~BrimvalkTemplateAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Runs on whichever thread moved a sync switch, the audio thread included. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

private:
    void handleAsyncUpdate() override;

    BrimvalkTemplateAudioProcessor& ownerProcessor;
    brimvalk::Brimvalk_EditorInfo editorInfo { this };
    brimvalk::Brimvalk_Editor content { ownerProcessor, editorInfo };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrimvalkTemplateAudioProcessorEditor)
};
