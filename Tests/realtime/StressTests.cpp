#include "support/SandboxTest.h"

#include <future>

using namespace test;

namespace
{
using Stress = SandboxTest;

template <typename Value>
Value pick (juce::Random& random, std::initializer_list<Value> values)
{
    return values.begin()[random.nextInt ((int) values.size())];
}

void disturbTransport (Transport& transport, juce::Random& random)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();

    transport.isPlaying = random.nextInt (4) != 0;
    transport.tempo = pick (random, { 120.0, 20.0 + 980.0 * random.nextDouble(), 0.0, infinity, std::nan ("") });
    transport.quarterNotes = pick (random, { 1000.0 * random.nextDouble(), -3.5, -1e300, infinity, std::nan ("") });
    transport.timeInSamples = random.nextInt();
}

/** Plays a few takes at a random rate and returns their peak. */
float playTakes (Rig& rig, juce::Random& random)
{
    const double rate = pick (random, { 8000.0, 22050.0, 44100.0, 48000.0, 96000.0, 384000.0 });
    rig.prepare (rate, 1 + random.nextInt (1024));
    float peak = 0.0f;

    for (int take = 0; take < 8; ++take)
    {
        const auto& parameters = rig.processor.getParameters();

        for (int change = 0; change < 6; ++change)
            parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (
                pick (random, { 0.0f, 1.0f, random.nextFloat() }));

        if (random.nextInt (3) == 0)
            disturbTransport (rig.transport, random);

        if (random.nextInt (10) == 0)
            rig.processor.reset();

        const auto input = makeLoop (rate, 1 + random.nextInt (2048));
        peak = std::max (peak, peakOf (rig.play (input, 1 + random.nextInt (1500))));
    }

    return peak;
}

/** Cuts the block short or spoils one byte of it, or now and then leaves it whole. */
void damage (juce::MemoryBlock& state, juce::Random& random)
{
    // JUCE asserts on an encoding that it doesn't know, which is harmless, so the XML declaration is spared.
    constexpr int headerSize = 8, declarationEnd = headerSize + 38;
    const int inText = random.nextInt ({ declarationEnd, (int) state.getSize() });

    switch (random.nextInt (4))
    {
        case 0: state.setSize ((size_t) random.nextInt ((int) state.getSize())); break;
        case 1: state[random.nextInt (headerSize)] = (char) random.nextInt (256); break;
        case 2: state[inText] = pick (random, { '<', '>', '&', '"', '/', 'e', '\0', '\xf0' }); break;
        default: break;
    }
}

/** Returns the peak. */
float playForThreeSeconds (Rig& rig)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + 3000.0;
    juce::Random random (1);
    float peak = 0.0f;

    while (juce::Time::getMillisecondCounterHiRes() < end)
        peak = std::max (peak, playTakes (rig, random));

    return peak;
}

/** Returns the number of restores. */
int saveAndRestoreWhile (const std::atomic<bool>& isPlaying, Rig& rig)
{
    juce::Random random (2);
    auto earlier = rig.saveState();
    int count = 0;

    for (; isPlaying; ++count)
    {
        auto state = std::exchange (earlier, rig.saveState());
        damage (state, random);
        rig.restoreState (state);
    }

    return count;
}
} // namespace

TEST_F (Stress, AudioStaysFiniteWhileAnotherThreadSavesAndRestores)
{
    Rig rig;
    std::atomic<bool> isPlaying { true };
    auto restores = std::async (std::launch::async, [&] { return saveAndRestoreWhile (isPlaying, rig); });
    auto audio = std::async (std::launch::async, [&] { return playForThreeSeconds (rig); });

    // The message thread has its own share, since JUCE copies the parameters into their tree from a timer.
    while (audio.wait_for (std::chrono::seconds (0)) != std::future_status::ready)
        runMessageLoop (10);

    isPlaying = false;

    const float peak = audio.get();
    EXPECT_TRUE (peak > 0.1f && peak < 1000.0f) << peak;
    EXPECT_GT (restores.get(), 10);
}
