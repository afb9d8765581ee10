#pragma once

#include <algorithm>

namespace brimvalk
{
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;

// The order of these multiplications decides the last bit, and so is part of the sound.
constexpr float cube (float x)
{
    return x * x * x;
}

constexpr float fourthPower (float x)
{
    const float square = x * x;
    return square * square;
}

/** For numbers from outside: unlike std::clamp this lets no NaN through, and gives the lower limit for one. */
template <typename Number>
constexpr Number clampUntrusted (Number value, Number lowest, Number highest)
{
    return value > lowest ? std::min (value, highest) : lowest;
}
} // namespace brimvalk
