#pragma once

namespace brimvalk
{
/** The choices of the multimode filter's mode parameter: bypass, then StateVariableFilter's types in order. */
namespace FilterMode
{
enum : int
{
    bypass,
    lowPass,
    highPass,
    bandPass,
    notch,
    peaking
};
} // namespace FilterMode
} // namespace brimvalk
