#pragma once

#include <array>

namespace brimvalk
{
/** The eight-pole low-pass on either side of the oversampled filter: four Chamberlin sections with a damping of 1.

    Each section takes two steps a sample, which keeps it stable and in tune close to the host's Nyquist frequency.
*/
struct OversamplingFilter
{
    struct Section
    {
        float lowPass = 0.0f;
        float bandPass = 0.0f;
    };

    float processSample (float x)
    {
        for (auto& [lp, bp] : sections)
        {
            lp += coefficient * bp;
            bp += coefficient * (x - lp - bp);
            lp += coefficient * bp;
            bp += coefficient * (x - lp - bp);
            x = lp;
        }

        return x;
    }

    float coefficient = 0.0f;
    std::array<Section, 4> sections {};
};
} // namespace brimvalk
