#pragma once

#include "Parameters.h"
#include "dsp/CircuitBentStage.h"
#include "dsp/EnvelopeFollower.h"
#include "dsp/HostPosition.h"
#include "dsp/LFO.h"
#include "dsp/ModulationSmoother.h"
#include "dsp/ParameterSmoother.h"
#include "dsp/StateVariableFilter.h"
#include "kit/PreferenceManager.h"
#include "kit/PresetManager.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

/** One instance of the plug-in.

    PluginProcessor.cpp holds its answers to the host. ProcessingChain.cpp holds the real-time path, which allocates
    nothing, takes no lock and shares only the parameters and the two atomic members with other threads.
*/
class BrimvalkTemplateAudioProcessor final : public juce::AudioProcessor
{
public:
    BrimvalkTemplateAudioProcessor();

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void reset() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    const juce::String getName() const override;
    double getTailLengthSeconds() const override { return 300.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // Presets are files of our own, so the host sees only the one program that it insists on.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorValueTreeState& getValueTreeState() { return parameters; }
    brimvalk::PresetManager& getPresetManager() { return presetManager; }
    brimvalk::PreferenceManager& getPreferenceManager() { return preferenceManager; }

    /** The tempo of the latest block. */
    std::atomic<float> hostBpm { (float) brimvalk::HostPosition::kDefaultTempo };

    /** The input level every 40 ms, oldest first, in the first kHistoryLength entries. The rest stay 0. */
    std::array<std::atomic<float>, 256> envelopeHistory {};
    static constexpr size_t kHistoryLength = 64;

private:
    using Buffer = std::vector<float>;

    /** The members that make up one oscillator pair and the cutoff that it sweeps, so one routine serves both. */
    struct Sweep
    {
        struct Channel
        {
            brimvalk::LFO& lfo;
            brimvalk::ModulationSmoother& smoother;
            Buffer& modulation;
            Buffer& sweptCutoff;
        };

        Channel left, right;
        const Buffer &cutoff, &depth, &rate, &stereo;
        float& lastRatio;
        bool& lastSync;
    };

    /** A stretch of the host's block that fits the scratch buffers. */
    struct Slice
    {
        float* left;
        float* right; ///< null with a mono output
        int length;
    };

    std::array<brimvalk::ParameterSmoother*, 13> getParameterSmoothers();
    std::array<const Sweep::Channel*, 4> getSweepChannels() const;

    void alignOscillators (const brimvalk::HostPosition&, const brimvalk::BlockSettings&, int numSamples);
    void processSlice (const Slice&, const brimvalk::BlockSettings&);
    void readInput (const Slice&);
    void smoothParameters (const brimvalk::BlockSettings&, int numSamples);
    static void sweepCutoff (const Sweep&, int waveform, float maxCutoff, int numSamples);
    void runCircuitBentStage (const Slice&, int mode);
    void runMultimodeFilter (const Slice&, int mode, int slope);
    void recordInputLevel (const Slice&);
    void mixIntoOutput (const Slice&);

    juce::AudioProcessorValueTreeState parameters;
    brimvalk::PresetManager presetManager { parameters };
    brimvalk::PreferenceManager preferenceManager;
    const brimvalk::ParameterReader parameterReader { parameters };

    Buffer dryLeft, dryRight, wetLeft, wetRight, outputLeft, outputRight;
    Buffer lfo1LeftBuffer, lfo1RightBuffer, lfo2LeftBuffer, lfo2RightBuffer;
    Buffer cbfCutoffLeft, cbfCutoffRight, mmfCutoffLeft, mmfCutoffRight;
    Buffer cbfCutoffBuffer, cbfResonanceBuffer, cbfGateBuffer, cbfLevelBuffer;
    Buffer lfo1DepthBuffer, lfo1RateBuffer, lfo1StereoBuffer;
    Buffer mmfCutoffBuffer, mmfResonanceBuffer;
    Buffer lfo2DepthBuffer, lfo2RateBuffer, lfo2StereoBuffer;
    Buffer dryWetMixBuffer, levelBuffer;

    std::int64_t historyInterval = 0, historyCounter = 0;
    brimvalk::EnvelopeFollower levelFollower;

    brimvalk::ParameterSmoother cbfCutoffSmoother, cbfResonanceSmoother, cbfGateSmoother, cbfLevelSmoother;
    brimvalk::ParameterSmoother lfo1DepthSmoother, lfo1RateSmoother, lfo1StereoSmoother;
    brimvalk::ParameterSmoother mmfCutoffSmoother, mmfResonanceSmoother;
    brimvalk::ParameterSmoother lfo2DepthSmoother, lfo2RateSmoother, lfo2StereoSmoother;
    brimvalk::ParameterSmoother dryWetMixSmoother;

    brimvalk::CircuitBentStage circuitBentStage;
    brimvalk::StateVariableFilter multimodeFilter;
    float mmfMaxCutoff = 0.0f;

    brimvalk::LFO lfo1Left, lfo1Right, lfo2Left, lfo2Right;
    brimvalk::ModulationSmoother lfo1LeftSmoother, lfo1RightSmoother, lfo2LeftSmoother, lfo2RightSmoother;

    // What the previous block saw of the host and the sync settings.
    float lastTempo = 0.0f;
    bool lastPlaying = false;
    double lastTimeInSamples = 0.0;
    float lastLfo1Ratio = 0.0f, lastLfo2Ratio = 0.0f;
    bool lastLfo1Sync = false, lastLfo2Sync = false;

    // clang-format off
    const Sweep cbfSweep { { lfo1Left, lfo1LeftSmoother, lfo1LeftBuffer, cbfCutoffLeft },
                           { lfo1Right, lfo1RightSmoother, lfo1RightBuffer, cbfCutoffRight },
                           cbfCutoffBuffer, lfo1DepthBuffer, lfo1RateBuffer, lfo1StereoBuffer,
                           lastLfo1Ratio, lastLfo1Sync };

    const Sweep mmfSweep { { lfo2Left, lfo2LeftSmoother, lfo2LeftBuffer, mmfCutoffLeft },
                           { lfo2Right, lfo2RightSmoother, lfo2RightBuffer, mmfCutoffRight },
                           mmfCutoffBuffer, lfo2DepthBuffer, lfo2RateBuffer, lfo2StereoBuffer,
                           lastLfo2Ratio, lastLfo2Sync };
    // clang-format on

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrimvalkTemplateAudioProcessor)
};
