/*
 * Describes the parameters to the host and turns their current values into plain numbers for the
 * audio code. createParameterLayout runs first, since the value tree is built from its result.
 * ParameterReader then keeps a pointer to each live value, and its read gathers them into a
 * BlockSettings. On the way percentages become fractions, degrees become cycles and a synced note
 * length becomes a rate in hertz.
 */
#include "Parameters.h"

#include "dsp/CircuitBentFilter.h"
#include "dsp/FilterMode.h"
#include "dsp/Waveform.h"
#include "kit/Brimvalk_ParameterFunctions.h"

namespace brimvalk
{
namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
using Mapping = ParameterMapping;
using Unit = ParameterUnit;

constexpr float kPercent = 0.01f;
// This is 1/360, so the stereo range of -180 to 180 degrees becomes -0.5 to 0.5 cycles.
constexpr float kCyclesPerDegree = 0.0027777778f;

auto createCutoff (const juce::String& identifier, const juce::String& name, float defaultValue)
{
    return createContinuousParameter (identifier, name, { 20.0f, 20000.0f }, defaultValue, Unit::Hz, Mapping::Cubic);
}

auto createAmount (const juce::String& identifier, const juce::String& name, float defaultValue)
{
    return createContinuousParameter (identifier, name, { 0.0f, 100.0f }, defaultValue, Unit::Percent, Mapping::Linear);
}

// Adds one oscillator's seven parameters. The two mappings are arguments because the oscillators
// differ in them, while ranges and defaults are shared.
void addOscillator (Layout& layout,
                    const OscillatorIdentifiers& ids,
                    const juce::String& name,
                    Mapping depthMapping,
                    Mapping frequencyMapping)
{
    // The parameter's value is an index into this list, and read passes it on as a Waveform, so
    // the order has to match that enumeration. A name inserted in the middle would shift the
    // meaning of saved values.
    const juce::StringArray waveforms { "Sine",      "Triangle", "Saw",       "Square", "Pulse",
                                        "Trapezoid", "Flip",     "Parabolic", "Cubic",  "S-curve",
                                        "Exponent",  "Fin",      "Spike",     "3-step", "4-step" };

    layout.add (createContinuousParameter (ids.depth, name + " Depth", { -100.0f, 100.0f }, 0.0f, Unit::BipolarPercent,
                                           depthMapping));
    layout.add (createBoolParameter (ids.sync, name + " Sync", true));
    layout.add (createContinuousParameter (ids.frequency, name + " Frequency", { -20.0f, 20.0f }, 1.0f, Unit::BipolarHz,
                                           frequencyMapping));
    // A synced cycle lasts N/D whole notes. The defaults give 1/4, a quarter note, and the minimum
    // of 1 keeps read from dividing by zero.
    layout.add (createIntegerParameter (ids.rateN, name + " Rate N", { 1, 32 }, 1, Unit::Text));
    layout.add (createIntegerParameter (ids.rateD, name + " Rate D", { 1, 32 }, 4, Unit::Text));
    layout.add (createChoiceParameter (ids.waveform, name + " Waveform", waveforms, Waveform::sine));
    layout.add (createContinuousParameter (ids.stereo, name + " Stereo", { -180.0f, 180.0f }, 0.0f, Unit::BipolarDegree,
                                           Mapping::BipolarQuadratic));
}
} // namespace

Layout createParameterLayout()
{
    // These are indices too: runMultimodeFilter compares them with FilterMode, so the names keep
    // that enumeration's order.
    const juce::StringArray filterModes { "Bypass", "Low-Pass", "High-Pass", "Band-Pass", "Notch", "Peaking" };

    Layout layout;
    layout.add (createCutoff (kParameter_CBFCutoff, "CBF Frequency", 2500.0f));
    layout.add (createAmount (kParameter_CBFResonance, "CBF Resonance", 50.0f));
    layout.add (createChoiceParameter (kParameter_CBFMode, "CBF Mode", { "A", "B" }, CircuitBentFilter::modeA));
    layout.add (createContinuousParameter (kParameter_CBFGate, "CBF Gate", { -96.0f, -12.0f }, -60.0f, Unit::Decibel,
                                           Mapping::Linear));
    layout.add (createAmount (kParameter_CBFLevel, "CBF Level", 50.0f));
    addOscillator (layout, kOscillator1, "LFO1", Mapping::BipolarQuadratic, Mapping::BipolarCubic);

    layout.add (createCutoff (kParameter_MMFCutoff, "MMF Frequency", 20000.0f));
    layout.add (createAmount (kParameter_MMFResonance, "MMF Resonance", 20.0f));
    layout.add (createIntegerParameter (kParameter_MMFSlope, "MMF Slope", { 1, 4 }, 2, Unit::Text));
    layout.add (createChoiceParameter (kParameter_MMFMode, "MMF Mode", filterModes, FilterMode::lowPass));
    layout.add (createAmount (kParameter_DryWetMix, "Dry/Wet Mix", 100.0f));

    // The curves are the first oscillator's the other way round. Recorded automation depends on them.
    addOscillator (layout, kOscillator2, "LFO2", Mapping::BipolarCubic, Mapping::BipolarQuadratic);
    return layout;
}

// The pointers refer to values inside the state, so the state has to outlive the reader. An
// identifier that is missing from the layout gives a null pointer here, which read would then
// dereference.
ParameterReader::ParameterReader (const juce::AudioProcessorValueTreeState& state)
    : cbfCutoff (state.getRawParameterValue (kParameter_CBFCutoff)),
      cbfResonance (state.getRawParameterValue (kParameter_CBFResonance)),
      cbfGate (state.getRawParameterValue (kParameter_CBFGate)),
      cbfLevel (state.getRawParameterValue (kParameter_CBFLevel)),
      cbfMode (state.getRawParameterValue (kParameter_CBFMode)),
      mmfCutoff (state.getRawParameterValue (kParameter_MMFCutoff)),
      mmfResonance (state.getRawParameterValue (kParameter_MMFResonance)),
      mmfSlope (state.getRawParameterValue (kParameter_MMFSlope)),
      mmfMode (state.getRawParameterValue (kParameter_MMFMode)),
      dryWetMix (state.getRawParameterValue (kParameter_DryWetMix)),
      lfo1 (state, kOscillator1),
      lfo2 (state, kOscillator2)
{
}

// Each value is an atomic load of its own. The int casts drop any fraction, which relies on the
// choice and integer parameters holding whole numbers.
BlockSettings ParameterReader::read (float beatsPerMinute) const
{
    BlockSettings settings;
    settings.cbfCutoff = *cbfCutoff;
    settings.cbfResonance = *cbfResonance * kPercent;
    settings.cbfGate = *cbfGate;
    settings.cbfLevel = *cbfLevel * kPercent;
    settings.cbfMode = (int) *cbfMode;
    settings.mmfCutoff = *mmfCutoff;
    settings.mmfResonance = *mmfResonance * kPercent;
    settings.mmfSlope = (int) *mmfSlope;
    settings.mmfMode = (int) *mmfMode;
    settings.dryWetMix = *dryWetMix * kPercent;
    settings.lfo1 = lfo1.read (beatsPerMinute);
    settings.lfo2 = lfo2.read (beatsPerMinute);
    return settings;
}

ParameterReader::Oscillator::Oscillator (const juce::AudioProcessorValueTreeState& state,
                                         const OscillatorIdentifiers& ids)
    : depth (state.getRawParameterValue (ids.depth)),
      frequency (state.getRawParameterValue (ids.frequency)),
      rateN (state.getRawParameterValue (ids.rateN)),
      rateD (state.getRawParameterValue (ids.rateD)),
      sync (state.getRawParameterValue (ids.sync)),
      waveform (state.getRawParameterValue (ids.waveform)),
      stereo (state.getRawParameterValue (ids.stereo))
{
}

OscillatorSettings ParameterReader::Oscillator::read (float beatsPerMinute) const
{
    OscillatorSettings settings;
    settings.depth = *depth * kPercent;
    settings.sync = *sync != 0.0f;
    settings.ratio = *rateN / *rateD;
    // A whole note lasts 240 / bpm seconds, four beats of 60 / bpm each. At 120 bpm a ratio of 1/4
    // gives 120 / (240 * 0.25) = 2 Hz. The free frequency may be negative, unlike a synced rate.
    settings.rate = settings.sync ? beatsPerMinute / (240.0f * settings.ratio) : frequency->load();
    settings.waveform = (int) *waveform;
    settings.stereo = *stereo * kCyclesPerDegree;
    return settings;
}
} // namespace brimvalk
