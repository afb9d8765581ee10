/*
 * Turns a level into a gain with a state machine that goes from attack through hold and release to
 * idle, advancing once a sample. prepare() must come first, as the increments and the hold length
 * depend on the sample rate.
 */
#include "Gate.h"

#include <cmath>

namespace brimvalk
{
void Gate::prepare (float sampleRate)
{
    const float invSampleRate = 1.0f / sampleRate;

    attackIncrement = (1.0f / 0.001f) * invSampleRate;
    holdLength = 0.025f * sampleRate;
    releaseCoefficient = 20.0f * invSampleRate;
    reset();
}

void Gate::reset()
{
    state = Idle;
    envelope = 0.0f;
}

float Gate::processSample (float level, float thresholdDecibels)
{
    // Aiming below zero brings the exponential release to true silence in finite time.
    constexpr float releaseTarget = -0.01f;

    if (thresholdDecibels != decibels)
    {
        decibels = thresholdDecibels;
        threshold = std::pow (10.0f, decibels * 0.1f);
    }

    // This restarts the attack from any state and from the present envelope: a release turns
    // upwards without a jump, and a hold returns to hold with its counter at 0 in the same call.
    if (level > threshold)
        state = Attack;

    switch (state)
    {
        case Attack:
            envelope += attackIncrement;

            if (envelope >= 1.0f)
            {
                envelope = 1.0f;
                holdCounter = 0.0f;
                state = Hold;
            }
            break;

        case Hold:
            holdCounter += 1.0f;

            if (holdCounter > holdLength)
                state = Release;
            break;

        case Release:
            envelope += (releaseTarget - envelope) * releaseCoefficient;

            if (envelope <= 0.0f)
                reset();
            break;

        case Idle:
        default: envelope = 0.0f; break;
    }

    return envelope;
}
} // namespace brimvalk
