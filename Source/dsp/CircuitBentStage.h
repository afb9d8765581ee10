#pragma once

#include "CircuitBentFilter.h"
#include "Gate.h"
#include "OversamplingFilter.h"

namespace brimvalk
{
struct StereoSample
{
    float left, right;
};

/** The heart of the effect: a CircuitBentFilter for each channel at four times the sample rate, behind one Gate. */
class CircuitBentStage
{
public:
    /** Beyond this the oversampling filters could overflow and never recover. */
    static constexpr float kMaxInput = 1e30f;

    /** Clears the oversampling filters and closes the gate; the circuit-bent filters ring on. */
    void prepare (float sampleRate);

    /** Clears the circuit-bent filters and closes the gate; the oversampling filters keep their tail. */
    void reset();

    /** Inputs lie within +-kMaxInput, cutoffs are in hertz, the resonance is 0..1 and the mode is a
        CircuitBentFilter::Mode. The gate listens to the sum of the two inputs.
    */
    StereoSample processSample (float inputLeft,
                                float inputRight,
                                float gateDecibels,
                                float cutoffLeft,
                                float cutoffRight,
                                float resonance,
                                int mode);

private:
    CircuitBentFilter filterLeft, filterRight;
    OversamplingFilter upsamplerLeft, upsamplerRight, downsamplerLeft, downsamplerRight;
    Gate gate;

    /** What the circuit-bent filters gave for the last sample's three later steps, yet to enter the downsamplers. */
    std::array<StereoSample, 3> pendingSteps {};
};
} // namespace brimvalk
