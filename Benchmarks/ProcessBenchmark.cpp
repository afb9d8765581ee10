// The cost of the whole processBlock for one stereo frame at 48 kHz.
//
// Machines differ, so "floors" gives it as a multiple of the serial floor: the time that one oversampling section
// spends waiting for its own results in a frame, which no design with the same output can beat.

#include "support/Rig.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace test;

namespace
{
constexpr int kFrames = 1 << 16;

template <typename Action>
double measureNanosecondsPerFrame (Action&& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::nano> (std::chrono::steady_clock::now() - start).count() / kFrames;
}

void runSerialFloor (const float* input)
{
    constexpr int stepsPerFrame = 8;
    constexpr float g = 0.14f;
    float lp = 0.0f, bp = 0.0f;

    for (int i = 0; i < kFrames; ++i)
    {
        for (int step = 0; step < stepsPerFrame; ++step)
        {
            lp += g * bp;
            bp += g * (input[i] - lp - bp);
        }
    }

    benchmark::DoNotOptimize (lp + bp);
}

/** The floor is timed beside every pass, so that both see the same clock speed. */
void processBlock (benchmark::State& state, const Settings& settings, bool isSilent)
{
    const auto blockSize = (int) state.range (0);
    const auto music = makeLoop (Rig::kSampleRate, kFrames);
    const auto input = isSilent ? makeSilence (2, kFrames) : music;

    Rig rig (settings, Rig::kSampleRate, blockSize);
    rig.play (music, blockSize);
    double chain = 0.0, floor = 0.0;

    for ([[maybe_unused]] auto pass : state)
    {
        auto audio = input;
        chain += measureNanosecondsPerFrame ([&] { rig.transport.play (rig.processor, std::move (audio), blockSize); });
        floor += measureNanosecondsPerFrame ([&] { runSerialFloor (music.getReadPointer (0)); });
    }

    state.counters["frame_ns"] = { chain, benchmark::Counter::kAvgIterations };
    state.counters["floor_ns"] = { floor, benchmark::Counter::kAvgIterations };
    state.counters["floors"] = chain / floor;
}

BENCHMARK_CAPTURE (processBlock, default, Settings {}, false)->Arg (32)->Arg (512);
BENCHMARK_CAPTURE (processBlock, heavy, kHeavySettings, false)->Arg (32)->Arg (512);
BENCHMARK_CAPTURE (processBlock, default_silence, Settings {}, true)->Arg (512);
BENCHMARK_CAPTURE (processBlock, heavy_silence, kHeavySettings, true)->Arg (512);
} // namespace

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
