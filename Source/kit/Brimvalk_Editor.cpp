/*
 * Builds the window's content once, then keeps it current from a timer. The constructor places the
 * title, the scope and four rows, each described by a Row with a height and a colour. The controls
 * are bound to their parameters by identifier, so the methods here deal with the scale buttons,
 * the tempo, the input level and the choice between a frequency and a ratio knob. The processor,
 * the preference manager and the info are held by reference and must outlive the editor.
 */
#include "Brimvalk_Editor.h"

#include "PluginProcessor.h"
#include "ProductConstants.h"

namespace brimvalk
{
namespace
{
constexpr int kRefreshMilliseconds = 16;
constexpr int kScaleButtonSize = 20;

// The left edges of the columns. The third is the narrow one.
constexpr int kHeaderColumn = 36, kColumn1 = 118, kColumn2 = 200, kColumn3 = 282, kColumn4 = 336, kColumn5 = 418;

void addHeader (const Row& row, Brimvalk_Header& header, const char* line1, const char* line2, const char* line3)
{
    header.setText (line1, line2, line3);
    row.add (header, row.wideCell (kHeaderColumn), ColourId::knobDetail);
}
} // namespace

// The depth knob and the connector share one parameter, as do the waveform knob and its display,
// so each pair moves together without a link between the widgets.
Brimvalk_Editor::OscillatorRow::OscillatorRow (juce::AudioProcessorValueTreeState& state,
                                               const OscillatorIdentifiers& ids)
    : depth (state, ids.depth),
      connector (state, ids.depth),
      sync (state, ids.sync),
      frequency (state, ids.frequency),
      ratio (state, ids.rateN, ids.rateD),
      waveformDisplay (state, ids.waveform),
      waveform (state, ids.waveform),
      stereo (state, ids.stereo)
{
}

Brimvalk_Editor::Brimvalk_Editor (BrimvalkTemplateAudioProcessor& owner, Brimvalk_EditorInfo& info)
    : parameters (owner.getValueTreeState()),
      preferenceManager (owner.getPreferenceManager()),
      processor (owner),
      editorInfo (info),
      presetController (*this, owner.getPresetManager(), info.width)
{
    addScaleButton (scaleDownButton, Brimvalk_ShapeButton::topLeftCorner, 0, 0);
    addScaleButton (scaleUpButton, Brimvalk_ShapeButton::bottomRightCorner, info.width - kScaleButtonSize,
                    info.height - kScaleButtonSize);
    addTitleAndScope();

    // Rows are measured from the bottom edge and lie 96 pixels apart: at a height of 582 their
    // tops are 174, 270, 366 and 462.
    addCircuitBentRow ({ *this, *fonts, info.height - 408, Colours::blue });
    addOscillatorRow ({ *this, *fonts, info.height - 312, Colours::yellow }, lfo1);
    addMultimodeRow ({ *this, *fonts, info.height - 216, Colours::blue });
    addOscillatorRow ({ *this, *fonts, info.height - 120, Colours::orange }, lfo2);

    // This has to follow the rows, since adding a widget makes it visible and would show the
    // frequency and ratio knobs together.
    followSyncSwitches();
    startTimer (kRefreshMilliseconds);
}

Brimvalk_Editor::~Brimvalk_Editor()
{
    // No callback may arrive while the members it uses are being destroyed.
    stopTimer();
    scaleUpButton.removeListener (this);
    scaleDownButton.removeListener (this);
}

void Brimvalk_Editor::addScaleButton (Brimvalk_ShapeButton& button, int shape, int x, int y)
{
    button.setShape (shape);
    button.setBounds (x, y, kScaleButtonSize, kScaleButtonSize);
    button.setColour (ColourId::buttonNormal, Colours::grey);
    button.setColour (ColourId::buttonPressed, Colours::white);
    button.addListener (this);
    addAndMakeVisible (button);
}

void Brimvalk_Editor::addTitleAndScope()
{
    titleLabel.setText ("Glitmora " + kProductVersion, juce::dontSendNotification);
    titleLabel.setFont (fonts->title);
    titleLabel.setBounds (15, 15, 150, 20);
    titleLabel.setJustificationType (juce::Justification::left);
    titleLabel.setColour (juce::Label::textColourId, Colours::grey);
    addAndMakeVisible (titleLabel);

    canvas.setBounds (36, 60, editorInfo.width - 72, 100);
    canvas.setColour (ColourId::displayBright, Colours::vividBlue);
    addAndMakeVisible (canvas);
}

void Brimvalk_Editor::addCircuitBentRow (const Row& row)
{
    addHeader (row, cbfHeader, "Circuit", "Bent", "Filter");
    cbfCutoff.addTo (row, kColumn1, "Cutoff");
    cbfResonance.addTo (row, kColumn2, "Resonance");
    cbfMode.addTo (row, kColumn3, "Mode");
    cbfGate.addTo (row, kColumn4, "Gate");
    cbfLevel.addTo (row, kColumn5, "Level");
}

void Brimvalk_Editor::addMultimodeRow (const Row& row)
{
    // The sign is two bytes of UTF-8, and a juce::String built straight from a char pointer
    // expects plain ASCII.
    const auto multiplicationSign = juce::String::fromUTF8 ("\xc3\x97");

    addHeader (row, mmfHeader, "Multi", "Mode", "Filter");
    mmfCutoff.addTo (row, kColumn1, "Cutoff");
    mmfResonance.addTo (row, kColumn2, "Resonance");
    mmfSlope.addTo (row, kColumn3, "Slope").suffix = multiplicationSign;
    row.add (mmfModeDisplay, row.wideCell (kColumn4), ColourId::displayBright);
    // The knob goes in after the picture, in the same cell, so that it lies in front.
    mmfMode.addTo (row, kColumn4, "Mode").setOverlay();
    mix.addTo ({ row.parent, row.fonts, row.y, Colours::red }, kColumn5, "Mix");
}

void Brimvalk_Editor::addOscillatorRow (const Row& row, OscillatorRow& lfo)
{
    addHeader (row, lfo.header, "Low", "Frequency", "Oscillator");
    lfo.depth.addTo (row, kColumn1, "Depth").setBipolar();
    // The bracket's arms meet the centres of two knobs. With its margin of 2 it runs from y - 63
    // to y + 33, and the 66-pixel knobs centre on y + 33 here and on y - 96 + 33 = y - 63 in the
    // row above.
    row.add (lfo.connector, { kColumn1 - 5, row.y - 65, 9, 100 }, ColourId::displayBright);
    lfo.frequency.addTo (row, kColumn2, "Frequency").setBipolar();
    // Shares its cell with the frequency knob; setSyncVisibility decides which is seen.
    lfo.ratio.addTo (row, kColumn2, "Rate");
    lfo.sync.addTo (row, kColumn3, "Sync");
    row.add (lfo.waveformDisplay, row.wideCell (kColumn4).withSizeKeepingCentre (36, 22), ColourId::displayBright);
    lfo.waveform.addTo (row, kColumn4, "Waveform").setOverlay();
    lfo.stereo.addTo (row, kColumn5, "Stereo").setBipolar();

    // In the orange row too.
    lfo.connector.setColour (ColourId::displayDim, Colours::darkYellow);
}

void Brimvalk_Editor::setSyncVisibility (int oscillator, bool synced)
{
    auto& lfo = oscillator == 1 ? lfo1 : lfo2;
    lfo.frequency.setVisible (! synced);
    lfo.ratio.setVisible (synced);
}

void Brimvalk_Editor::followSyncSwitches()
{
    // The raw value is snapped, whereas the normalised one can be 0.3 for a switch that is off.
    setSyncVisibility (1, *parameters.getRawParameterValue (kParameter_LFO1Sync) != 0.0f);
    setSyncVisibility (2, *parameters.getRawParameterValue (kParameter_LFO2Sync) != 0.0f);
}

void Brimvalk_Editor::buttonClicked (juce::Button* button)
{
    if (button != &scaleUpButton && button != &scaleDownButton)
        return;

    editorInfo.setScale (editorInfo.scale + (button == &scaleUpButton ? editorInfo.scaleStep : -editorInfo.scaleStep));
    // The scale is read back after setScale, so that the limited value is stored: a step up from
    // 2.0 asks for 2.2 but saves 2.0.
    preferenceManager.setPreference (Brimvalk_EditorInfo::kScalePreference, (double) editorInfo.scale);
}

void Brimvalk_Editor::timerCallback()
{
    // The labels are rewritten only when the tempo moves, and stay untouched while it is still the
    // initial 0.
    if (const float bpm = processor.hostBpm; bpm != lastBpm)
    {
        lastBpm = bpm;

        for (auto* lfo : { &lfo1, &lfo2 })
            lfo->ratio.tempoLabel.setText (juce::String (bpm, 2) + " BPM", juce::dontSendNotification);
    }

    // The copy runs to the history's end, so the history may hold no more than the snapshot's 256
    // levels.
    std::copy (processor.envelopeHistory.begin(), processor.envelopeHistory.end(), envelopeSnapshot.begin());
    canvas.setEnvelope (envelopeSnapshot);
    canvas.repaint();
}
} // namespace brimvalk
