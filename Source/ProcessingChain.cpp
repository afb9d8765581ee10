// The processor's real-time path. The circuit-bent filter magnifies a change in the last bit of anything that feeds
// it, so the precision and the order of the arithmetic here are part of how saved projects sound.

#include "PluginProcessor.h"

#include "dsp/FilterMode.h"
#include "dsp/Maths.h"

#include <algorithm>
#include <cmath>

using namespace brimvalk;

namespace
{
constexpr float kMinCutoff = 20.0f;
constexpr float kMaxCutoff = 20000.0f;
constexpr float kOctavesAtFullDepth = 8.0f;
constexpr double kHistoryEntriesPerSecond = 25.0;

// Validators try rates such as 1234 Hz, and below about 2.2 kHz the oversampling filters are unstable.
constexpr double kMinSampleRate = 4000.0;
constexpr double kMaxSampleRate = 1e7;

// Gives a complete position whatever the host supplies. No play head or no position yields a
// default HostPosition, and a single missing field falls back on its own.
HostPosition readHostPosition (const juce::AudioPlayHead* playHead)
{
    const auto info = playHead != nullptr ? playHead->getPosition() : juce::nullopt;

    if (! info.hasValue())
        return {};

    HostPosition position;
    position.quarterNotes = info->getPpqPosition().orFallback (0.0);
    position.tempo = HostPosition::boundTempo (info->getBpm().orFallback (HostPosition::kDefaultTempo));
    position.timeInSamples = (double) info->getTimeInSamples().orFallback (0);
    position.isPlaying = info->getIsPlaying();
    return position;
}

/** A single NaN, infinity or overflow would stay in the filters' states for good. */
float sanitise (float sample)
{
    constexpr float limit = CircuitBentStage::kMaxInput;
    // The finite test has to come first, because a NaN passes through std::clamp unchanged.
    // Infinity becomes silence rather than the limit.
    return std::isfinite (sample) ? std::clamp (sample, -limit, limit) : 0.0f;
}

float transpose (float frequency, float octaves)
{
    // Below this the power rounds to exactly 1. A depth that glides to 0 never quite arrives there.
    constexpr float negligibleOctaves = 1e-8f;
    return std::abs (octaves) < negligibleOctaves ? frequency : frequency * std::pow (2.0f, octaves);
}
} // namespace

// Does the allocating and the rate-dependent setup, so it has to run before processBlock. Every
// scratch buffer belongs in this list, because processBlock takes the capacity of all of them from
// dryLeft. At least one sample is reserved, since slices of length 0 would never get through a
// block.
void BrimvalkTemplateAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // clang-format off
    for (auto* buffer : { &dryLeft, &dryRight, &wetLeft, &wetRight, &outputLeft, &outputRight,
                          &lfo1LeftBuffer, &lfo1RightBuffer, &lfo2LeftBuffer, &lfo2RightBuffer,
                          &cbfCutoffLeft, &cbfCutoffRight, &mmfCutoffLeft, &mmfCutoffRight,
                          &cbfCutoffBuffer, &cbfResonanceBuffer, &cbfGateBuffer, &cbfLevelBuffer,
                          &lfo1DepthBuffer, &lfo1RateBuffer, &lfo1StereoBuffer,
                          &mmfCutoffBuffer, &mmfResonanceBuffer,
                          &lfo2DepthBuffer, &lfo2RateBuffer, &lfo2StereoBuffer,
                          &dryWetMixBuffer, &levelBuffer })
        buffer->resize ((size_t) std::max (maximumExpectedSamplesPerBlock, 1));
    // clang-format on

    sampleRate = clampUntrusted (sampleRate, kMinSampleRate, kMaxSampleRate);
    const auto fs = (float) sampleRate;

    levelFollower.prepare (fs);
    // At 48 kHz this is 48000 / 25 = 1920 samples. The lower bound on the rate keeps it at 160 or
    // more.
    historyInterval = (std::int64_t) (sampleRate / kHistoryEntriesPerSecond);

    for (auto* smoother : getParameterSmoothers())
        smoother->prepare (fs);

    circuitBentStage.prepare (fs);
    multimodeFilter.invSampleRate = 1.0f / fs;
    mmfMaxCutoff = std::min (kMaxCutoff, StateVariableFilter::kMaxCutoffRatio * fs);

    for (const auto* channel : getSweepChannels())
    {
        channel->lfo.sampleRate = fs;
        channel->lfo.invSampleRate = 1.0f / fs;
        channel->smoother.prepare (fs);
    }
}

void BrimvalkTemplateAudioProcessor::reset()
{
    for (auto* smoother : getParameterSmoothers())
        smoother->reset();

    circuitBentStage.reset();
    multimodeFilter.reset();

    for (auto& entry : envelopeHistory)
        entry = 0.0f;

    for (const auto* channel : getSweepChannels())
    {
        channel->lfo.phase = 0.0f;
        channel->smoother.reset();
    }
}

// The host's position and the parameters are read once, so all slices of a block share the same
// targets. Alignment comes before the slicing because it needs the length of the whole block.
void BrimvalkTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto capacity = (int) dryLeft.size();
    const int numSamples = buffer.getNumSamples();
    const int numChannels = std::min (getTotalNumOutputChannels(), buffer.getNumChannels());

    // The capacity is 0 until prepareToPlay has run, and the loop below could then never advance.
    if (capacity == 0 || numChannels == 0)
        return;

    const auto position = readHostPosition (getPlayHead());
    hostBpm = (float) position.tempo;

    const auto settings = parameterReader.read ((float) position.tempo);
    alignOscillators (position, settings, numSamples);

    // Slices keep a block that is longer than announced inside our own buffers, though not inside those of JUCE's
    // VST3 wrapper. An empty block still takes one pass, which primes the smoothers.
    int start = 0;

    // A block of 1200 samples with room for 512 runs as 512, 512 and 176.
    do
    {
        const Slice slice { buffer.getWritePointer (0) + start,
                            numChannels > 1 ? buffer.getWritePointer (1) + start : nullptr,
                            std::min (numSamples - start, capacity) };
        processSlice (slice, settings);
        start += slice.length;
    } while (start < numSamples);
}

// The order matters, because each step reads what earlier ones left in the scratch buffers: the
// sweeps need the smoothed parameters, both filters need the swept cutoffs, and the multimode
// filter works on the circuit-bent stage's output. The host's buffer is written only by the final
// mix.
void BrimvalkTemplateAudioProcessor::processSlice (const Slice& slice, const BlockSettings& settings)
{
    readInput (slice);
    smoothParameters (settings, slice.length);
    sweepCutoff (cbfSweep, settings.lfo1.waveform, kMaxCutoff, slice.length);
    sweepCutoff (mmfSweep, settings.lfo2.waveform, mmfMaxCutoff, slice.length);
    runCircuitBentStage (slice, settings.cbfMode);
    runMultimodeFilter (slice, settings.mmfMode, settings.mmfSlope);
    recordInputLevel (slice);
    mixIntoOutput (slice);
}

// Sets a resync position only when the steady run breaks: playback starts, time jumps, the tempo
// changes, sync is switched on or the ratio changes.
void BrimvalkTemplateAudioProcessor::alignOscillators (const HostPosition& position,
                                                       const BlockSettings& settings,
                                                       int numSamples)
{
    // Measured with this block's length rather than the previous one's, so a change of block size counts as a jump.
    const bool hasJumped = std::abs (position.timeInSamples - (lastTimeInSamples + numSamples)) > 1.0;
    // lastTempo is a float, so the tempo is narrowed before the comparison. A double such as 120.1
    // would otherwise differ from its stored copy in every block.
    const bool transportChanged = ! lastPlaying || hasJumped || (float) position.tempo != lastTempo;

    const auto align = [&] (const Sweep& sweep, const OscillatorSettings& oscillator)
    {
        const bool settingsChanged = ! sweep.lastSync || oscillator.ratio != sweep.lastRatio;

        // Sync switched on while the transport is stopped sets nothing here. The start of playback
        // does it later, because lastPlaying is then still false.
        if (oscillator.sync && position.isPlaying && (transportChanged || settingsChanged))
            sweep.left.lfo.resyncPosition = sweep.right.lfo.resyncPosition =
                position.toResyncPosition (sweep.left.lfo.sampleRate);

        // The sweep is const, but these are references to the processor's own members, so the
        // values last until the next block.
        sweep.lastRatio = oscillator.ratio;
        sweep.lastSync = oscillator.sync;
    };

    align (cbfSweep, settings.lfo1);
    align (mmfSweep, settings.lfo2);

    lastTempo = (float) position.tempo;
    lastPlaying = position.isPlaying;
    lastTimeInSamples = position.timeInSamples;
}

// Copies the input away, because the host's buffer also takes the output. With a mono input and a
// stereo output the right channel carries no input, so it gets the left one, already sanitised.
void BrimvalkTemplateAudioProcessor::readInput (const Slice& slice)
{
    std::transform (slice.left, slice.left + slice.length, dryLeft.begin(), sanitise);

    if (slice.right == nullptr)
        std::fill_n (dryRight.begin(), slice.length, 0.0f);
    else if (getTotalNumInputChannels() == 1)
        std::copy_n (dryLeft.begin(), slice.length, dryRight.begin());
    else
        std::transform (slice.right, slice.right + slice.length, dryRight.begin(), sanitise);
}

// Turns each target into one value per sample, so that a moved control glides. Modes, slope and
// waveforms are not smoothed and change at a block boundary.
void BrimvalkTemplateAudioProcessor::smoothParameters (const BlockSettings& settings, int numSamples)
{
    cbfCutoffSmoother.processBlock (settings.cbfCutoff, cbfCutoffBuffer.data(), numSamples);
    cbfResonanceSmoother.processBlock (settings.cbfResonance, cbfResonanceBuffer.data(), numSamples);
    cbfGateSmoother.processBlock (settings.cbfGate, cbfGateBuffer.data(), numSamples);
    cbfLevelSmoother.processBlock (settings.cbfLevel, cbfLevelBuffer.data(), numSamples);
    lfo1DepthSmoother.processBlock (settings.lfo1.depth, lfo1DepthBuffer.data(), numSamples);
    lfo1RateSmoother.processBlock (settings.lfo1.rate, lfo1RateBuffer.data(), numSamples);
    lfo1StereoSmoother.processBlock (settings.lfo1.stereo, lfo1StereoBuffer.data(), numSamples);
    mmfCutoffSmoother.processBlock (settings.mmfCutoff, mmfCutoffBuffer.data(), numSamples);
    mmfResonanceSmoother.processBlock (settings.mmfResonance, mmfResonanceBuffer.data(), numSamples);
    lfo2DepthSmoother.processBlock (settings.lfo2.depth, lfo2DepthBuffer.data(), numSamples);
    lfo2RateSmoother.processBlock (settings.lfo2.rate, lfo2RateBuffer.data(), numSamples);
    lfo2StereoSmoother.processBlock (settings.lfo2.stereo, lfo2StereoBuffer.data(), numSamples);
    dryWetMixSmoother.processBlock (settings.dryWetMix, dryWetMixBuffer.data(), numSamples);
}

// Each channel's wave is generated, smoothed in place and then used to move the smoothed cutoff by
// octaves, sample by sample.
void BrimvalkTemplateAudioProcessor::sweepCutoff (const Sweep& sweep, int waveform, float maxCutoff, int numSamples)
{
    const auto sweepChannel = [&] (const Sweep::Channel& channel, const float* phaseOffset)
    {
        auto* modulation = channel.modulation.data();
        channel.lfo.generateBlock (waveform, sweep.rate.data(), phaseOffset, modulation, numSamples);
        channel.smoother.processBlock (modulation, modulation, numSamples);

        for (size_t i = 0; i < (size_t) numSamples; ++i)
        {
            // With a depth of 0.25 and a modulation of -1 the shift is 8 * 0.25 * -1 = -2 octaves,
            // so 1000 Hz becomes 250 Hz.
            const float cutoff = transpose (sweep.cutoff[i], kOctavesAtFullDepth * sweep.depth[i] * modulation[i]);
            // Eight octaves take 2500 Hz to 640 kHz or to about 10 Hz, so ordinary settings can
            // meet both limits.
            channel.sweptCutoff[i] = std::min (std::max (cutoff, kMinCutoff), maxCutoff);
        }
    };

    sweepChannel (sweep.left, nullptr);
    sweepChannel (sweep.right, sweep.stereo.data());
}

void BrimvalkTemplateAudioProcessor::runCircuitBentStage (const Slice& slice, int mode)
{
    for (size_t i = 0; i < (size_t) slice.length; ++i)
    {
        const auto wet = circuitBentStage.processSample (dryLeft[i], dryRight[i], cbfGateBuffer[i], cbfCutoffLeft[i],
                                                         cbfCutoffRight[i], cbfResonanceBuffer[i], mode);
        wetLeft[i] = wet.left;
        wetRight[i] = wet.right;
    }
}

void BrimvalkTemplateAudioProcessor::runMultimodeFilter (const Slice& slice, int mode, int slope)
{
    // The wet buffers then keep the circuit-bent stage's output, and the filter's state stays as
    // it was.
    if (mode == FilterMode::bypass)
        return;

    auto* left = wetLeft.data();
    auto* right = slice.right != nullptr ? wetRight.data() : nullptr;

    // Filters in place. Subtracting the low-pass value numbers the filter types from 0.
    multimodeFilter.processBlock (left, right, mmfCutoffLeft.data(), mmfCutoffRight.data(), mmfResonanceBuffer.data(),
                                  mode - FilterMode::lowPass, slope, left, right, slice.length);
}

void BrimvalkTemplateAudioProcessor::recordInputLevel (const Slice& slice)
{
    juce::FloatVectorOperations::add (levelBuffer.data(), dryLeft.data(), dryRight.data(), slice.length);
    levelFollower.processBlock (levelBuffer.data(), levelBuffer.data(), slice.length);

    for (size_t i = 0; i < (size_t) slice.length; ++i)
    {
        // The counter carries over from slice to slice, so entries stay evenly spaced whatever the
        // block size. The first sample of each interval is the one recorded.
        if (historyCounter == 0)
        {
            for (size_t entry = 1; entry < kHistoryLength; ++entry)
                envelopeHistory[entry - 1] = envelopeHistory[entry].load();

            envelopeHistory[kHistoryLength - 1] = levelBuffer[i];
        }

        // A lower sample rate can shrink the interval below a count already under way, which an
        // equality test would step past.
        if (++historyCounter >= historyInterval)
            historyCounter = 0;
    }
}

void BrimvalkTemplateAudioProcessor::mixIntoOutput (const Slice& slice)
{
    const auto mixChannel = [&] (const Buffer& dry, const Buffer& wet, Buffer& output, float* destination)
    {
        for (size_t i = 0; i < (size_t) slice.length; ++i)
        {
            // Both signals are at full gain in the middle, and each fades only on the far side of it.
            const float wetGain = std::min (2.0f * dryWetMixBuffer[i], 1.0f);
            // A mix of 0.25 gives wet 0.5 and dry 1, and 0.75 gives wet 1 and dry 0.5.
            const float dryGain = std::min (2.0f - 2.0f * dryWetMixBuffer[i], 1.0f);
            output[i] = dry[i] * dryGain + cbfLevelBuffer[i] * (wet[i] * wetGain);
        }

        std::copy_n (output.begin(), slice.length, destination);
    };

    mixChannel (dryLeft, wetLeft, outputLeft, slice.left);

    if (slice.right != nullptr)
        mixChannel (dryRight, wetRight, outputRight, slice.right);
}

// A new smoother has to be added here and the array size raised, or it is neither prepared nor
// reset. Too short a list would still compile and leave null pointers for the loops to follow.
auto BrimvalkTemplateAudioProcessor::getParameterSmoothers() -> std::array<ParameterSmoother*, 13>
{
    return { &cbfCutoffSmoother, &cbfResonanceSmoother, &cbfGateSmoother,   &cbfLevelSmoother,     &lfo1DepthSmoother,
             &lfo1RateSmoother,  &lfo1StereoSmoother,   &mmfCutoffSmoother, &mmfResonanceSmoother, &lfo2DepthSmoother,
             &lfo2RateSmoother,  &lfo2StereoSmoother,   &dryWetMixSmoother };
}

// The method is const, yet callers can change the oscillators and smoothers, because a Channel
// holds references to them.
auto BrimvalkTemplateAudioProcessor::getSweepChannels() const -> std::array<const Sweep::Channel*, 4>
{
    return { &cbfSweep.left, &cbfSweep.right, &mmfSweep.left, &mmfSweep.right };
}
