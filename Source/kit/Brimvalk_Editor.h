#pragma once

#include "Brimvalk_Canvas.h"
#include "Brimvalk_Connector.h"
#include "Brimvalk_EditorInfo.h"
#include "Brimvalk_Filter.h"
#include "Brimvalk_Groups.h"
#include "Brimvalk_Header.h"
#include "Brimvalk_Waveform.h"
#include "ParameterIdentifiers.h"
#include "PreferenceManager.h"
#include "PresetController.h"

class BrimvalkTemplateAudioProcessor;

namespace brimvalk
{
/** Everything in the window, laid out once in unscaled pixels: a title line, the scope and four rows of controls.

    It is the one part of the kit that knows the processor, from which it polls the tempo and the input level.
*/
class Brimvalk_Editor final : public juce::Component, public juce::Button::Listener, public juce::Timer
{
public:
    Brimvalk_Editor (BrimvalkTemplateAudioProcessor&, Brimvalk_EditorInfo&);
    ~Brimvalk_Editor() override;

    /** Gives oscillator 1 or 2 its ratio knob when synced, and its frequency knob when not. */
    void setSyncVisibility (int oscillator, bool synced);

    /** Does that for both, going by the switches as the audio thread reads them. */
    void followSyncSwitches();

    void buttonClicked (juce::Button*) override;
    void timerCallback() override;

private:
    struct OscillatorRow
    {
        OscillatorRow (juce::AudioProcessorValueTreeState&, const OscillatorIdentifiers&);

        Brimvalk_Header header;
        KnobGroup depth;
        Brimvalk_Connector connector;
        SwitchGroup sync;
        KnobGroup frequency;
        RatioGroup ratio;
        Brimvalk_Waveform waveformDisplay;
        KnobGroup waveform, stereo;
    };

    void addScaleButton (Brimvalk_ShapeButton&, int shape, int x, int y);
    void addTitleAndScope();
    void addCircuitBentRow (const Row&);
    void addMultimodeRow (const Row&);
    static void addOscillatorRow (const Row&, OscillatorRow&);

    juce::AudioProcessorValueTreeState& parameters;
    PreferenceManager& preferenceManager;
    const BrimvalkTemplateAudioProcessor& processor;
    float lastBpm = 0.0f;
    Brimvalk_Canvas::Levels envelopeSnapshot {};
    Brimvalk_EditorInfo& editorInfo;
    SharedFonts fonts;

    Brimvalk_Canvas canvas { parameters, kParameter_CBFCutoff, kParameter_CBFResonance };
    Brimvalk_ShapeButton scaleDownButton, scaleUpButton;
    juce::Label titleLabel;
    PresetController presetController;

    Brimvalk_Header cbfHeader;
    KnobGroup cbfCutoff { parameters, kParameter_CBFCutoff };
    KnobGroup cbfResonance { parameters, kParameter_CBFResonance };
    MiniGroup cbfMode { parameters, kParameter_CBFMode };
    KnobGroup cbfGate { parameters, kParameter_CBFGate };
    KnobGroup cbfLevel { parameters, kParameter_CBFLevel };

    OscillatorRow lfo1 { parameters, kOscillator1 };

    Brimvalk_Header mmfHeader;
    KnobGroup mmfCutoff { parameters, kParameter_MMFCutoff };
    KnobGroup mmfResonance { parameters, kParameter_MMFResonance };
    MiniGroup mmfSlope { parameters, kParameter_MMFSlope };
    Brimvalk_Filter mmfModeDisplay { parameters, kParameter_MMFMode };
    KnobGroup mmfMode { parameters, kParameter_MMFMode };
    KnobGroup mix { parameters, kParameter_DryWetMix };

    OscillatorRow lfo2 { parameters, kOscillator2 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_Editor)
};
} // namespace brimvalk
