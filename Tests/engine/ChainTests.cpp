/*
 * Tests the whole audio processor from outside, by playing a loop through it and comparing
 * buffers. Most tests set up a Rig with parameters and a transport, play the shared loop, and
 * compare the result with that of a second Rig or with a buffer calculated by hand, often
 * demanding a difference of exactly zero. Where no exact result is known, isSaneSound only bounds
 * the peak. A Rig keeps its state between calls to play, which the tests of recovery, reset and
 * re-alignment depend on.
 */
#include "support/SandboxTest.h"

using namespace test;

namespace
{
constexpr auto kInfinity = std::numeric_limits<float>::infinity();
constexpr auto kNaN = std::numeric_limits<float>::quiet_NaN();

struct Chain : SandboxTest
{
    const Buffer loop = makeLoop (Rig::kSampleRate, 16 * Rig::kBlockSize);
};

// Builds a buffer from the listed channels in that order. A channel may be listed twice, so { 0, 0
// } makes stereo with two equal sides.
Buffer pickChannels (const Buffer& source, std::initializer_list<int> channels)
{
    Buffer picked ((int) channels.size(), source.getNumSamples());
    int next = 0;

    for (const int channel : channels)
        picked.copyFrom (next++, 0, source, channel, 0, source.getNumSamples());

    return picked;
}

testing::AssertionResult isSaneSound (const Buffer& audio)
{
    // A peak that is NaN fails as well, because both comparisons are then false. The lower bound
    // catches silence.
    const float peak = peakOf (audio);
    return testing::AssertionResult (peak > 0.01f && peak < 4.0f) << "the peak is " << peak;
}
} // namespace

TEST_F (Chain, MixesWithBothSignalsAtFullGainInTheMiddle)
{
    const auto wet = Rig ({ { "CBFLevel", 100.0f } }).play (loop);
    ASSERT_TRUE (isSaneSound (wet));

    struct Row
    {
        float mix, level, dryGain, wetGain;
    };

    // The dry gain is 2 - 2 * mix and the wet gain 2 * mix * level, with the mix's part limited to
    // 1. At 25 % and full level that is 1 and 0.5; at 75 % and no level, 0.5 and 0. Scaling by 0,
    // 0.5 or 1 doesn't round, so an exact match can be demanded.
    for (const auto& row : { Row { 0, 50, 1, 0 }, { 25, 100, 1, 0.5f }, { 50, 50, 1, 0.5f }, { 75, 0, 0.5f, 0 } })
    {
        auto expected = loop;
        expected.applyGain (row.dryGain);

        for (const int channel : { 0, 1 })
            expected.addFrom (channel, 0, wet, channel, 0, wet.getNumSamples(), row.wetGain);

        Rig rig ({ { "DryWetMix", row.mix }, { "CBFLevel", row.level } });
        EXPECT_EQ (maxDifference (rig.play (loop), expected), 0.0f) << row.mix;
    }
}

TEST_F (Chain, GivesEveryStepOfASelectorASoundOfItsOwn)
{
    for (const auto* id : { "MMFMode", "MMFSlope", "LFO1Waveform", "LFO2Waveform" })
    {
        // Copies the range, as the Rig that it comes from is gone after this line.
        const auto range = Rig().parameter (id).getNormalisableRange();
        std::vector<Buffer> earlier;

        for (float step = range.start; step <= range.end; ++step)
        {
            Rig rig (kHeavySettings);
            rig.set ({ { "LFO1RateDenominator", 32.0f }, { "LFO2RateDenominator", 32.0f }, { id, step } });
            const auto output = rig.play (loop);

            // Each step is compared with all of those before it, so two that sound alike are found
            // even if they aren't neighbours. Six filter modes make 15 pairs.
            for (const auto& other : earlier)
                EXPECT_GT (maxDifference (output, other), 1e-4f) << id << " " << step;

            earlier.push_back (output);
        }
    }
}

TEST_F (Chain, TreatsMonoInputLikeStereoWithTheSameOrASilentRightChannel)
{
    // A high threshold, so that what the gate hears of the right channel matters.
    auto settings = kHeavySettings;
    settings.emplace_back ("CBFGate", -12.0f);
    auto quiet = loop;
    quiet.applyGain (0.11f);

    Rig widening (settings);
    ASSERT_TRUE (setChannels (widening.processor, 1, 2));
    // The input still holds the loop's own right channel. With one input channel none of that may
    // be heard, and the result must equal stereo with the left side on both.
    EXPECT_EQ (maxDifference (widening.play (quiet), Rig (settings).play (pickChannels (quiet, { 0, 0 }))), 0.0f);

    Rig mono (settings);
    ASSERT_TRUE (setChannels (mono.processor, 1, 1));
    // From here the right side is silent, so a mono processor must match the left output of a
    // stereo one that gets this buffer.
    quiet.clear (1, 0, quiet.getNumSamples());
    const auto expected = pickChannels (Rig (settings).play (quiet), { 0 });
    EXPECT_TRUE (isSaneSound (expected));
    EXPECT_EQ (maxDifference (mono.play (pickChannels (quiet, { 0 })), expected), 0.0f);
}

TEST_F (Chain, SoundsSaneAtEverySampleRate)
{
    // The loop is made for the rate in question and is half a second long, whatever the rate.
    for (const double rate : { 8000.0, 11025.0, 16000.0, 22050.0, 32000.0, 44100.0, 96000.0, 192000.0, 384000.0 })
        for (const auto& settings :
             { Settings {}, kHeavySettings, Settings { { "MMFResonance", 100.0f }, { "CBFMode", 1.0f } } })
            EXPECT_TRUE (isSaneSound (Rig (settings, rate).play (makeLoop (rate, (int) rate / 2)))) << rate;
}

TEST_F (Chain, SurvivesSampleRatesThatNoSoundCardHas)
{
    for (const double rate : std::initializer_list<double> { 1234.5678, 0.0, -48000.0, kInfinity, kNaN })
    {
        Rig rig (kHeavySettings);
        // Only finite output is demanded at such a rate. Preparing the same processor with an
        // ordinary rate afterwards must bring back normal sound, so nothing bad may be left in its
        // state.
        rig.processor.prepareToPlay (rate, Rig::kBlockSize);
        EXPECT_TRUE (std::isfinite (peakOf (rig.play (loop)))) << rate;

        rig.prepare (Rig::kSampleRate, Rig::kBlockSize);
        EXPECT_TRUE (isSaneSound (rig.play (loop))) << "after " << rate;
    }
}

TEST_F (Chain, TakesSamplesThatAreNotFiniteAsZero)
{
    // At 50 % both signals are at full gain, so a bad sample that got through on either path would
    // show.
    const Settings halfDry { { "DryWetMix", 50.0f } };

    for (const float bad : { kNaN, kInfinity, -kInfinity })
    {
        auto clean = loop, damaged = loop;

        for (const int channel : { 0, 1 })
        {
            // The channels are damaged at different positions, 100 and 101, so each has to be
            // cleaned for itself.
            clean.setSample (channel, 100 + channel, 0.0f);
            damaged.setSample (channel, 100 + channel, bad);
        }

        EXPECT_EQ (maxDifference (Rig (halfDry).play (damaged), Rig (halfDry).play (clean)), 0.0f) << bad;
    }
}

TEST_F (Chain, RecoversFromTheLargestFiniteSamples)
{
    auto huge = loop;

    for (const int channel : { 0, 1 })
        for (int i = 0; i < huge.getNumSamples(); ++i)
            huge.setSample (channel, i, std::numeric_limits<float>::max() * (i % 6 < 3 ? 1.0f : -1.0f));

    Rig rig;
    EXPECT_TRUE (std::isfinite (peakOf (rig.play (huge))));
    // Played on the same rig without a reset, so the sound has to recover by itself.
    EXPECT_TRUE (isSaneSound (rig.play (loop)));

    for (const auto& entry : rig.processor.envelopeHistory)
        EXPECT_TRUE (std::isfinite (entry.load()));
}

TEST_F (Chain, SurvivesAnyPositionAndTempo)
{
    // The second number is the tempo that the processor must publish: limited to between 1 and
    // 10000, with 1 for a tempo that isn't a number.
    const std::pair<double, float> tempos[] = { { 97.5, 97.5f }, { 0.0, 1.0f },      { -kInfinity, 1.0f },
                                                { kNaN, 1.0f },  { 1e30, 10000.0f }, { kInfinity, 10000.0f } };

    for (const auto& [tempo, published] : tempos)
    {
        for (const double position :
             std::initializer_list<double> { 0.0, -1e18, -1e300, 1e300, -kInfinity, kInfinity, kNaN })
        {
            Rig rig (kHeavySettings, 8000.0);
            rig.set ({ { "LFO1RateDenominator", 32.0f }, { "LFO2Waveform", 10.0f } });
            rig.transport.tempo = tempo;
            rig.transport.quarterNotes = position;

            EXPECT_TRUE (isSaneSound (rig.play (loop))) << tempo << " BPM at " << position;
            EXPECT_EQ (rig.processor.hostBpm, published);

            // Back to an ordinary transport but with the same processor, to show that the odd
            // position left no lasting damage.
            rig.transport = {};
            EXPECT_TRUE (isSaneSound (rig.play (loop))) << "after " << tempo << " BPM at " << position;
        }
    }
}

TEST_F (Chain, RunsAt120BpmWithoutAPlayHead)
{
    Rig stopped (kHeavySettings), alone (kHeavySettings);
    stopped.transport.isPlaying = false;

    auto audio = loop;
    juce::MidiBuffer midi;
    // The processor is called directly and gets the loop as a single block. It works in place,
    // hence the copy.
    alone.processor.processBlock (audio, midi);

    EXPECT_EQ (maxDifference (audio, stopped.play (loop)), 0.0f);
}

TEST_F (Chain, FollowsThePositionAt120BpmWhenTheHostGivesNoTempo)
{
    Rig told (kHeavySettings), untold (kHeavySettings);
    // The position isn't zero, so a processor that ignored it when the tempo is missing would
    // sound different.
    told.transport.quarterNotes = untold.transport.quarterNotes = 0.3;
    untold.transport.givesTempo = false;

    EXPECT_EQ (maxDifference (untold.play (loop), told.play (loop)), 0.0f);
    EXPECT_EQ (untold.processor.hostBpm, 120.0f);
}

TEST_F (Chain, ProcessesAllOfABlockLongerThanItWasPreparedFor)
{
    constexpr int blockSize = 1000;
    const auto expected = Rig (kHeavySettings, Rig::kSampleRate, blockSize).play (loop, blockSize);

    // The result may not depend on the prepared size, not even when that is zero or just one
    // sample short.
    for (const int prepared : { 0, 64, blockSize - 1 })
        EXPECT_EQ (maxDifference (Rig (kHeavySettings, Rig::kSampleRate, prepared).play (loop, blockSize), expected),
                   0.0f)
            << prepared;
}

TEST_F (Chain, GlidesUpFromZeroUntilTheFirstResetWhichEvenAnEmptyBlockActsOn)
{
    BrimvalkTemplateAudioProcessor processor;
    Transport transport;
    processor.setRateAndBufferSizeDetails (Rig::kSampleRate, Rig::kBlockSize);
    // Before prepareToPlay the audio must pass through unchanged.
    EXPECT_EQ (maxDifference (transport.play (processor, loop, 64), loop), 0.0f) << "unprepared";

    // The mix is 100 % but starts at 0, so the first sample is dry.
    processor.prepareToPlay (Rig::kSampleRate, Rig::kBlockSize);
    EXPECT_NEAR (transport.play (processor, loop, 64).getSample (0, 0), loop.getSample (0, 0), 1e-6);

    // With the level at 0 the wet signal is silent, so the output shows the dry gain alone.
    Rig rig ({ { "CBFLevel", 0.0f } });
    Buffer empty (2, 0);
    juce::MidiBuffer midi;
    // The block has no samples, but it carries out the pending reset, which sets the mix straight
    // to 100 %. Otherwise the reset would come after the next change and there would be no glide
    // to measure.
    rig.processor.processBlock (empty, midi);
    rig.set ({ { "DryWetMix", 0.0f } });

    // The glide is a one-pole filter at 4 Hz, and the dry signal is at full gain from half way on.
    const double decayPerSample = juce::MathConstants<double>::twoPi * 4.0 / Rig::kSampleRate;
    auto expected = loop;

    // The mix falls as exp (-decay * n) and has already moved once at the first sample, hence i +
    // 1. The dry gain is 2 - 2 * mix, at most 1, and gets there when the mix is at a half, after
    // ln 2 / (2 * pi * 4), about 28 ms.
    for (int i = 0; i < loop.getNumSamples(); ++i)
        expected.applyGain (i, 1, (float) std::min (2.0 - 2.0 * std::exp (-decayPerSample * (i + 1)), 1.0));

    EXPECT_LT (maxDifference (rig.play (loop), expected), 1e-4f) << "the glide to dry starts from wet";
}

TEST_F (Chain, RestartsItsSoundOnReset)
{
    Rig used (kHeavySettings), fresh (kHeavySettings);
    // While stopped, the oscillators don't follow the host's position, so it doesn't matter that
    // one rig has already played.
    used.transport.isPlaying = fresh.transport.isPlaying = false;
    // Plays with other settings first, to fill the processor with a state that the fresh one has
    // never had. The values set after that are those of kHeavySettings again.
    used.set ({ { "CBFCutoff", 300.0f }, { "CBFMode", 1.0f } });
    used.play (loop);
    used.set ({ { "CBFCutoff", 2500.0f }, { "CBFMode", 0.0f } });

    // The oversampling filters are the one part that preparing clears and resetting doesn't.
    used.prepare (Rig::kSampleRate, Rig::kBlockSize);
    used.processor.reset();

    EXPECT_EQ (maxDifference (used.play (loop), fresh.play (loop)), 0.0f);
}

TEST_F (Chain, RealignsASyncedOscillatorOnlyWhenSomethingChanges)
{
    using Event = std::function<void (Rig&)>;

    struct Row
    {
        const char* name;
        bool realigns;
        Event event;
        // A row that leaves this out plays on with the usual block size, so the block size isn't a
        // change of its own.
        int blockSize = Rig::kBlockSize;
    };

    // Plays a stretch with the given sync and transport state and then turns both on, so that the
    // next block sees the change.
    const auto playWith = [this] (Rig& rig, float sync, bool isPlaying)
    {
        rig.set ({ { "LFO1Sync", sync } });
        rig.transport.isPlaying = isPlaying;
        rig.play (loop);
        rig.set ({ { "LFO1Sync", 1.0f } });
        rig.transport.isPlaying = true;
    };

    // One sample of difference from the expected time counts as jitter, two as a jump. The rows
    // "stop" and "sync off" also change the block size, which by itself re-aligns, so they show
    // that a stopped or unsynced oscillator ignores even that.
    const Row rows[] = {
        { "steady", false, [] (Rig&) {} },
        { "one sample of jitter", false, [] (Rig& rig) { rig.transport.timeInSamples += 1; } },
        { "jump ahead", true, [] (Rig& rig) { rig.transport.timeInSamples += 2; } },
        { "jump back", true, [] (Rig& rig) { rig.transport.timeInSamples -= 2; } },
        { "block size", true, [] (Rig&) {}, 128 },
        { "tempo", true, [] (Rig& rig) { rig.transport.tempo = 121.0; } },
        { "its ratio", true,
          [] (Rig& rig) {
              rig.set ({ { "LFO1RateNumerator", 3.0f } });
          } },
        { "the other ratio", false,
          [] (Rig& rig) {
              rig.set ({ { "LFO2RateNumerator", 3.0f } });
          } },
        { "reset", false, [] (Rig& rig) { rig.processor.reset(); } },
        { "start", true, [&] (Rig& rig) { playWith (rig, 1.0f, false); } },
        { "sync on", true, [&] (Rig& rig) { playWith (rig, 0.0f, true); } },
        { "stop", false, [] (Rig& rig) { rig.transport.isPlaying = false; }, 128 },
        { "sync off", false,
          [] (Rig& rig) {
              rig.set ({ { "LFO1Sync", 0.0f } });
          },
          128 },
    };

    for (const auto& row : rows)
    {
        // The musical position is heard only through a re-alignment.
        const auto playFrom = [&] (double quarterNotes)
        {
            // A new rig for each position, so the two runs differ in nothing but quarterNotes. Any
            // difference in the sound then means that the position was taken up after the event.
            Rig rig ({ { "LFO1Depth", 40.0f } });
            rig.play (loop);
            row.event (rig);
            rig.transport.quarterNotes = quarterNotes;
            return rig.play (loop, row.blockSize);
        };

        EXPECT_EQ (maxDifference (playFrom (0.0), playFrom (0.3)) > 0.0f, row.realigns) << row.name;
    }
}

TEST_F (Chain, RecordsTheLevelOfTheChannelSumEvery40Ms)
{
    // 40 ms at 44100 Hz.
    constexpr int interval = 1764;
    Rig rig ({}, 44100.0);
    const auto& history = rig.processor.envelopeHistory;

    const auto playConstant = [&] (int length)
    {
        Buffer input (2, length);
        // The sum is -0.75 + 0.25 = -0.5, so a settled level reads 0.5. Either channel alone would
        // give another value.
        std::fill_n (input.getWritePointer (0), length, -0.75f);
        std::fill_n (input.getWritePointer (1), length, 0.25f);
        rig.play (input);
    };

    const auto countEntries = [&]
    { return std::count_if (history.begin(), history.end(), [] (float x) { return x != 0.0f; }); };

    // One entry after 1764 samples and a second one sample later: entries fall on the first sample
    // of each interval.
    playConstant (interval);
    EXPECT_EQ (countEntries(), 1);

    playConstant (1);
    EXPECT_EQ (countEntries(), 2);
    // The newest entry is the last, at 63, and older ones move towards the front. The first was
    // taken when the level had only begun to rise, the second when it had settled.
    EXPECT_NEAR (history[62], 0.0025, 0.0001);
    EXPECT_NEAR (history[63], 0.5, 0.001);

    // Brings 70 more entries, more than the 64 that the history holds, so the oldest drop out.
    playConstant (70 * interval);
    EXPECT_EQ (countEntries(), 64);

    rig.processor.reset();
    EXPECT_EQ (countEntries(), 0);
}
