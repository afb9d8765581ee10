#pragma once

#include <array>

namespace brimvalk
{
/** The eight-pole low-pass on either side of the oversampled filter: four Chamberlin sections with a damping of 1.

    Each section takes two steps a sample, which keeps it stable and in tune close to the host's Nyquist frequency.
    A Sample is a float, or a SIMD register that runs one filter in each of its lanes.
*/
template <typename Sample>
struct BasicOversamplingFilter
{
    struct Section
    {
        Sample lowPass, bandPass;
    };

    Sample processSample (Sample x)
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

    Sample coefficient {};
    std::array<Section, 4> sections {};
};

using OversamplingFilter = BasicOversamplingFilter<float>;
} // namespace brimvalk
