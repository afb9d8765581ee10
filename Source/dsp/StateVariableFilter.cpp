/*
 * Runs one or two channels through a chain of two-pole filter stages whose cutoff and resonance
 * may change at every sample. For each sample the resonance becomes a damping shared by both
 * channels, each cutoff becomes a gain read from a tangent table, and a Cascade feeds each stage's
 * response into the next. The constructor fills the table; the states persist between blocks until
 * reset().
 */
#include "StateVariableFilter.h"

#include "Maths.h"

#include <cmath>
#include <cstddef>

namespace brimvalk
{
namespace
{
using StageValues = StateVariableFilter::StageValues;

/** Added to a state as it is read and taken off as it is written, which keeps silence clear of subnormals. */
constexpr double kStateOffset = 1e-15;

// Resonance 0 gives a damping of 2. Resonance 1 gives 1 / 4 = 0.25 for one stage and 1 / 3.0725,
// about 0.33, for two, unless the type is peak.
float dampingFor (float resonance, int type, int stages)
{
    // The peaks of stages in series multiply, so each further stage takes resonance from all of them.
    for (int stage = 1; stage < stages; ++stage)
        resonance *= 0.735f;

    if (type == StateVariableFilter::peak)
        resonance *= 0.5f;

    return 1.0f / (3.5f * resonance + 0.5f);
}

float responseOf (int type, float lp, float bp, float hp, float k)
{
    // lp + k * bp + hp equals the stage's input, so the notch is the input less k * bp and the
    // all-pass is the input less 2 * k * bp.
    switch (type)
    {
        case StateVariableFilter::highPass: return hp;
        case StateVariableFilter::bandPass: return bp;
        case StateVariableFilter::notch: return lp + hp;
        case StateVariableFilter::peak: return lp - hp;
        case StateVariableFilter::allPass: return lp + hp - k * bp;
        default: return lp;
    }
}

/** The states of one channel's stages. */
struct Cascade
{
    float processSample (float x, float g, float k, int type, int stages) const
    {
        // hp depends on bp and lp, which depend on hp in the same sample; dividing by 1 + g * (g +
        // k) solves that loop without a delay.
        const float m = g + k;
        const float denominator = m * g + 1.0f;

        for (std::size_t j = 0; j < (std::size_t) stages; ++j)
        {
            const auto state1 = (float) ((double) s1[j] + kStateOffset);
            const auto state2 = (float) ((double) s2[j] + kStateOffset);

            const float hp = (x - (m * state1 + state2)) / denominator;
            const float bp = state1 + hp * g;
            const float lp = state2 + bp * g;

            s1[j] = (float) ((double) (hp * g + bp) - kStateOffset);
            s2[j] = (float) ((double) (bp * g + lp) - kStateOffset);
            stageOutput[j] = x = responseOf (type, lp, bp, hp, k);
        }

        return x;
    }

    // References, so the const processSample() still updates the filter's own arrays.
    StageValues& s1;
    StageValues& s2;
    StageValues& stageOutput;
};
} // namespace

StateVariableFilter::StateVariableFilter()
{
    for (std::size_t i = 0; i < tanTable.size(); ++i)
        tanTable[i] = std::tan (((float) i * (float) kTwoPi) * (1.0f / (float) kTableSize));
}

void StateVariableFilter::reset()
{
    s1Left = s1Right = s2Left = s2Right = stageOutputLeft = stageOutputRight = {};
}

void StateVariableFilter::processBlock (const float* inputLeft,
                                        const float* inputRight,
                                        const float* cutoffLeft,
                                        const float* cutoffRight,
                                        const float* resonance,
                                        int type,
                                        int stages,
                                        float* outputLeft,
                                        float* outputRight,
                                        int numSamples)
{
    const Cascade left { s1Left, s2Left, stageOutputLeft };
    const Cascade right { s1Right, s2Right, stageOutputRight };
    const bool isStereo = inputRight != nullptr && outputRight != nullptr;

    for (int i = 0; i < numSamples; ++i)
    {
        const float k = dampingFor (resonance[i], type, stages);
        // In stereo this is written before the right input is read, so outputLeft and inputRight
        // must not share a buffer.
        outputLeft[i] = left.processSample (inputLeft[i], gainFor (cutoffLeft[i]), k, type, stages);

        if (isStereo)
            outputRight[i] = right.processSample (inputRight[i], gainFor (cutoffRight[i]), k, type, stages);
    }
}

float StateVariableFilter::gainFor (float cutoff) const
{
    const float position = (float) ((double) cutoff * kPi * (double) invSampleRate) * tableScale;
    const auto wrapped = [this] (int index) { return (std::size_t) (index < tableSize ? index : index - tableSize); };

    const auto lower = wrapped ((int) position);
    // Index tableSize wraps to entry 0, whose tangent of 0 equals that of a full turn.
    const auto upper = wrapped ((int) position + 1);
    return tanTable[lower] + (tanTable[upper] - tanTable[lower]) * (position - (float) lower);
}
} // namespace brimvalk
