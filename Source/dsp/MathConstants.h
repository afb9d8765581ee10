/*
 * Gives pi and a full turn in radians as compile-time doubles.
 */
#pragma once

namespace brimvalk
{
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
} // namespace brimvalk
