/*
 * Checks how parameter values turn into text, how positions from 0 to 1 map to values, and how
 * typed frequencies are read. Tables of inputs and expected results drive most of it. The
 * formatter and curve tests call the functions directly, while the others reach finished
 * parameters through a Rig.
 */
#include "kit/Brimvalk_ParameterFunctions.h"
#include "support/SandboxTest.h"

using namespace brimvalk;
using namespace test;

using Parameters = SandboxTest;

TEST (Formatters, WriteValuesWithTheirUnits)
{
    struct Row
    {
        juce::String (*format) (float, int);
        std::vector<std::pair<float, const char*>> cases;
    };

    // The number of decimals and the unit are picked before rounding: 999.96 stays in hertz and
    // reads 1000.0 Hz, and 9.996 keeps two decimals as 10.00 Hz. Bipolar degrees are cut instead,
    // so 12.36 gives +12.3, and -0.004 keeps its minus sign.
    const Row rows[] = {
        { createTextValue, { { 3.7f, "3" }, { -3.7f, "-3" } } },
        { createDecibelValue, { { -60.0f, "-60.0 dB" }, { 12.0f, "+12.0 dB" }, { 0.0f, "0.0 dB" } } },
        { createDegreeValue, { { -45.0f, "45.0 deg" } } },
        { createBipolarDegreeValue, { { 12.36f, "+12.3 deg" }, { -0.004f, "-0.0 deg" }, { 0.0f, "0.0 deg" } } },
        { createHzValue, { { 1000.0f, "1.00 kHz" }, { 999.96f, "1000.0 Hz" }, { 9.996f, "10.00 Hz" } } },
        { createBipolarHzValue, { { 1.0f, "+1.00 Hz" }, { -2.5f, "-2.50 Hz" }, { 0.0f, "0.00 Hz" } } },
        { createMillisecondValue, { { 49.96f, "50.0 ms" }, { 50.0f, "50 ms" }, { 123.46f, "123 ms" } } },
        { createPercentValue, { { 50.0f, "50.0 %" } } },
        { createBipolarPercentValue, { { 50.0f, "+50.0 %" }, { -100.0f, "-100.0 %" }, { 0.0f, "0.0 %" } } },
        { createSpeedValue, { { 1.5f, "1.50 fwd" }, { -0.25f, "0.25 rev" }, { 0.0f, "stop" } } },
        { createInterpolationValue, { { 0.0f, "Lo-Fi" }, { 1.0f, "Vintage" }, { 2.0f, "Modern" }, { 1.5f, "" } } },
    };

    // The length of 4 must not shorten a text, as "-60.0 dB" is longer than that.
    for (const auto& row : rows)
        for (const auto& [value, text] : row.cases)
            EXPECT_EQ (row.format (value, 4), text);
}

TEST (Curves, MapBothWaysAndStayInRange)
{
    struct Row
    {
        ParameterMapping mapping;
        float start, end, normalised, value;
    };

    // The curve bends the position before it is scaled. Cubic at 0.5 gives 20 + 0.125 * 19980 =
    // 2517.5. The bipolar curves bend the distance from the centre: 0.75 is halfway to the upper
    // end, so the quadratic one gives 0.25 * 100 = 25 and the cubic one 0.125 * 20 = 2.5.
    const Row rows[] = {
        { ParameterMapping::Linear, -96.0f, -12.0f, 0.5f, -54.0f },
        { ParameterMapping::Quadratic, 10.0f, 110.0f, 0.5f, 35.0f },
        { ParameterMapping::Cubic, 20.0f, 20000.0f, 0.5f, 2517.5f },
        { ParameterMapping::BipolarQuadratic, -100.0f, 100.0f, 0.75f, 25.0f },
        { ParameterMapping::BipolarQuadratic, -180.0f, 180.0f, 0.25f, -45.0f },
        { ParameterMapping::BipolarCubic, -20.0f, 20.0f, 0.75f, 2.5f },
        { ParameterMapping::BipolarCubic, -20.0f, 20.0f, 0.25f, -2.5f },
    };

    for (const auto& row : rows)
    {
        // The range is copied, so it doesn't depend on how long the created parameter lives.
        const auto range = createContinuousParameter ("id", "name", { row.start, row.end }, row.start,
                                                      ParameterUnit::Text, row.mapping)
                               ->range;

        EXPECT_EQ (range.convertFrom0to1 (row.normalised), row.value);
        EXPECT_EQ (range.convertTo0to1 (row.value), row.normalised);
        // Values beyond either end must clamp instead of extrapolating.
        EXPECT_EQ (range.convertTo0to1 (row.start - 1000.0f), 0.0f);
        EXPECT_EQ (range.convertTo0to1 (row.end + 1000.0f), 1.0f);
    }
}

TEST_F (Parameters, ReadTypedFrequenciesInHertzOrKilohertz)
{
    Rig rig;
    auto& cutoff = rig.parameter ("CBFCutoff");

    // The unit is read in any case, and a bare number means hertz. So "2.5" is 2.5 Hz, which is
    // raised to the lowest cutoff of 20 Hz, where "nan" ends up too.
    const std::pair<const char*, float> rows[] = { { "2.50 kHz", 2500.0f }, { "12KHZ ", 12000.0f },
                                                   { "440.0 Hz", 440.0f },  { "2500", 2500.0f },
                                                   { "2.5", 20.0f },        { "nan", 20.0f } };

    for (const auto& [text, hertz] : rows)
        EXPECT_NEAR (cutoff.convertFrom0to1 (cutoff.getValueForText (text)), hertz, 0.01) << text;
}

TEST_F (Parameters, KeepTheVersionHintAndTheChoicesThatProjectsRelyOn)
{
    Rig rig;

    for (const auto* parameter : rig.processor.getParameters())
        EXPECT_EQ (parameter->getVersionHint(), 0);

    // Joining the texts checks their order too. A choice is set by its number, so moving one would
    // change existing projects: 3 must remain Band-Pass.
    const auto choicesOf = [&] (const char* id)
    { return rig.parameter (id).getAllValueStrings().joinIntoString (" "); };

    EXPECT_EQ (choicesOf ("MMFMode"), "Bypass Low-Pass High-Pass Band-Pass Notch Peaking");
    EXPECT_EQ (
        choicesOf ("LFO2Waveform"),
        "Sine Triangle Saw Square Pulse Trapezoid Flip Parabolic Cubic S-curve Exponent Fin Spike 3-step 4-step");
}
