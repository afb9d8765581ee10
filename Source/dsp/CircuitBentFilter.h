#pragma once

#include <algorithm>
#include <cmath>

namespace brimvalk
{
/** A two-state filter with its feedback miswired: it grows on its own, and a state that leaves -1..1 snaps to zero.

    Those resets are the sound, and they bound the output for any finite settings. They also make it chaotic: a
    change in the last bit of any term is soon audible, so the order of the arithmetic must stay as it is.
*/
struct CircuitBentFilter
{
    /** Any other number is mode A. */
    enum Mode : int
    {
        modeA, ///< both states reset together
        modeB  ///< each state resets alone, so the other can keep the filter ringing
    };

    /** The input is clipped to -1..1, the cutoff is in hertz and the resonance is 0..1. */
    float processSample (float input, float cutoff, float resonance, int mode)
    {
        const float a = cutoff * coefficient;
        const float d = 1.0f - a * (0.9f - 0.9f * resonance);

        s1 = (s1 * d - s2 * a) + std::clamp (input, -1.0f, 1.0f) * a;
        s2 = s2 * d - s1 * a;

        const bool s1Escaped = std::abs (s1) > 1.0f;
        const bool s2Escaped = std::abs (s2) > 1.0f;

        if (s1Escaped || s2Escaped)
        {
            s1 = mode == modeB && ! s1Escaped ? s1 : 0.0f;
            s2 = mode == modeB && ! s2Escaped ? s2 : 0.0f;
        }

        return s2;
    }

    void reset() { s1 = s2 = 0.0f; }

    float s1 = 0.0f;
    float s2 = 0.0f;

    /** Radians per sample for one hertz. */
    float coefficient = 0.0f;
};
} // namespace brimvalk
