#include "HostPosition.h"

#include "Maths.h"

#include <cmath>

namespace brimvalk
{
double HostPosition::boundTempo (double beatsPerMinute)
{
    return clampUntrusted (beatsPerMinute, kMinTempo, kMaxTempo);
}

double HostPosition::toResyncPosition (float sampleRate) const
{
    constexpr double longestPreRoll = 1024.0; // whole notes

    const double wholeNote = (double) sampleRate * 240.0 / tempo;
    double position = 0.25 * quarterNotes * wholeNote;

    if (! std::isfinite (position))
        return 0.0;

    // fmod rounds differently from repeated addition, so it only takes over where adding would take too long.
    if (position < -longestPreRoll * wholeNote)
        position = std::fmod (position, wholeNote);

    while (position < 0.0)
        position += wholeNote;

    return position;
}
} // namespace brimvalk
