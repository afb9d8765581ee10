#pragma once

namespace brimvalk
{
/** The oscillator shapes. Presets and projects store these numbers, so the order is fixed. */
namespace Waveform
{
enum : int
{
    sine,
    triangle,
    saw,
    square,
    pulse,
    trapezoid,
    flip,
    parabolic,
    cubic,
    sCurve,
    exponent,
    fin,
    spike,
    threeStep,
    fourStep,
    count
};
} // namespace Waveform
} // namespace brimvalk
