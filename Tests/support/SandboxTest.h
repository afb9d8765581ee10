#pragma once

#include "Desktop.h"
#include "Rig.h"
#include "Sandbox.h"

#include <gtest/gtest.h>

namespace test
{
/** The fixture of every test that uses JUCE. */
struct SandboxTest : testing::Test, Sandbox
{
};

/** Creates the folder too. */
inline juce::File writeText (const juce::File& file, const std::string& text)
{
    EXPECT_TRUE (file.create() && writeFile ({ text.data(), text.size() }, file));
    return file;
}

/** A preset that sets only the circuit-bent filter's level. */
inline juce::File writePreset (const juce::File& file, int level)
{
    return writeText (file, R"(<Brimvalk product="Glitmora v3"><Parameters><PARAM id="CBFLevel" value=")"
                                + std::to_string (level) + R"("/></Parameters></Brimvalk>)");
}
} // namespace test
