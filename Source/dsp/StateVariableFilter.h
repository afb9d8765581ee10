#pragma once

#include <array>

namespace brimvalk
{
/** The multimode filter: identical two-pole trapezoidal state-variable stages in series, for one or two channels.

    It checks nothing. The caller sets invSampleRate and keeps to 1..kMaxStages stages, a resonance of 0..1 and
    cutoffs above 0 Hz and up to kMaxCutoffRatio of the sample rate.
*/
struct StateVariableFilter
{
    /** Any other number is a low-pass. */
    enum Type : int
    {
        lowPass,
        highPass,
        bandPass,
        notch,
        peak,
        allPass
    };

    static constexpr int kMaxStages = 8;
    static constexpr int kTableSize = 2048;

    /** The prewarping tangent has its pole at half the sample rate, and the filter explodes beyond it. */
    static constexpr float kMaxCutoffRatio = 0.49f;

    using StageValues = std::array<float, kMaxStages>;

    StateVariableFilter();

    void reset();

    /** Cutoffs and resonance are given for each sample. May run in place. The right channel runs only when it has
        both an input and an output.
    */
    void processBlock (const float* inputLeft,
                       const float* inputRight,
                       const float* cutoffLeft,
                       const float* cutoffRight,
                       const float* resonance,
                       int type,
                       int stages,
                       float* outputLeft,
                       float* outputRight,
                       int numSamples);

    float invSampleRate = 0.0f;
    StageValues s1Left {}, s1Right {}, s2Left {}, s2Right {}, stageOutputLeft {}, stageOutputRight {};

    /** One whole turn of the tangent, so that a sweeping cutoff costs no trigonometry. */
    int tableSize = kTableSize;
    std::array<float, kTableSize> tanTable;
    float tableScale = 325.94931f; // entries per radian

private:
    float gainFor (float cutoff) const;
};
} // namespace brimvalk
