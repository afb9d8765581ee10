/*
 * Checks the block of bytes in which a host stores the plugin's state, from its exact layout to
 * the values that come back. Helpers build blocks by hand, so that a test can damage the header,
 * the text or the XML separately. Most tests restore a block into a rig and compare it with
 * another rig or with its own state from before. A refused block must change nothing, neither
 * parameters nor preset path.
 */
#include "ProductConstants.h"
#include "support/SandboxTest.h"

using namespace test;

namespace
{
using State = SandboxTest;

// Builds the block as JUCE lays it out: a four-byte marker, the length as a little-endian integer,
// the text and a closing zero. The length leaves out the zero, so the text "<a>" gives 12 bytes
// with a length of 3. A length error falsifies only the number, not the text.
juce::MemoryBlock wrap (const std::string& text, int lengthError = 0, const char* marker = "VC2!")
{
    juce::MemoryOutputStream stream;
    stream << marker;
    stream.writeInt ((int) text.size() + lengthError);
    stream.write (text.c_str(), text.size() + 1);
    return stream.getMemoryBlock();
}

// The path differs from the one a rig starts with, so a block that is wrongly accepted shows even
// when its parameters change nothing.
std::string stateWith (const std::string& content)
{
    return R"(<Brimvalk presetPath="/Other.bk"><Parameters>)" + content + "</Parameters></Brimvalk>";
}

// Repeats the opener and then as many closing tags, so "<a>" at depth 2 gives <a><a></a></a>. The
// opener may hold bytes beyond ASCII, so it is passed as UTF-8.
std::string nested (const char* opener, int depth)
{
    return (juce::String::repeatedString (juce::CharPointer_UTF8 (opener), depth)
            + juce::String::repeatedString ("</a>", depth))
        .toStdString();
}
} // namespace

TEST_F (State, IsOneLineOfXmlWithThePresetPathAndPlainValues)
{
    const auto state = Rig().saveState();
    // This drops the eight bytes of marker and length in front and the zero at the end.
    const std::string text (state.begin() + 8, state.end() - 1);
    const auto start = R"(<?xml version="1.0" encoding="UTF-8"?> <Brimvalk presetPath=")" + brimvalk::kDefaultPresetPath
                       + R"("><Parameters><PARAM id="CBFCutoff" value="2500.0"/>)";

    // Wrapping the text again must give the same bytes, which checks the marker, the length and
    // the closing zero together.
    EXPECT_EQ (state, wrap (text));
    EXPECT_TRUE (juce::String (text).startsWith (start)) << text;

    juce::StringArray identifiers;

    for (const auto& entry : juce::ValueTree::fromXml (text).getChild (0))
        identifiers.add (entry["id"]);

    // The state lists its parameters by identifier in alphabetical order, not in the order in
    // which the module shows them.
    EXPECT_EQ (identifiers.joinIntoString (" "),
               "CBFCutoff CBFGate CBFLevel CBFMode CBFResonance DryWetMix "
               "LFO1Depth LFO1Frequency LFO1RateDenominator LFO1RateNumerator LFO1Stereo LFO1Sync LFO1Waveform "
               "LFO2Depth LFO2Frequency LFO2RateDenominator LFO2RateNumerator LFO2Stereo LFO2Sync LFO2Waveform "
               "MMFCutoff MMFMode MMFResonance MMFSlope");
}

TEST_F (State, BringsBackEveryValueToTheLastBit)
{
    Rig saved, restored;
    // The fixed seed makes a failing round repeatable.
    juce::Random random (1);
    // The path needs both UTF-8 and XML escaping to survive.
    saved.presets.setCurrentPresetPath (juce::CharPointer_UTF8 ("/Gone/K\xc3\xa4se & <Brot>.bk"));

    for (int round = 0; round < 3000; ++round)
    {
        for (auto* parameter : saved.processor.getParameters())
            parameter->setValueNotifyingHost (random.nextFloat());

        restored.restoreState (saved.saveState());
        ASSERT_EQ (restored.getAll(), saved.getAll()) << round;
    }

    EXPECT_EQ (restored.presets.getCurrentPresetPath(), saved.presets.getCurrentPresetPath());
}

// JUCE 7.0.9 passes over a change this small, on the way to its tree and on the way to the audio thread.
TEST_F (State, TellsValuesApartThatDifferInTheLastBit)
{
    Rig saved, restored;

    // This visits each float from 0.7 up to 0.70001. They lie about 6e-8 apart, which makes some
    // 170 positions. The restored rig still holds the previous one each time, so a comparison with
    // any tolerance would leave it there.
    for (float position = 0.7f; position < 0.70001f; position = std::nextafter (position, 1.0f))
    {
        for (auto* parameter : saved.processor.getParameters())
            parameter->setValueNotifyingHost (position);

        restored.restoreState (saved.saveState());
        ASSERT_EQ (restored.getAll(), saved.getAll());
    }

    // This leaves the tree behind what is heard with any version.
    *saved.processor.getValueTreeState().getRawParameterValue ("CBFLevel") = 25.0f;
    restored.restoreState (saved.saveState());
    EXPECT_EQ (restored.getAll(), saved.getAll());

    // The level is now one step below its default position of 0.5, and the empty list of
    // parameters has to bring back exactly 0.5.
    restored.parameter ("CBFLevel").setValueNotifyingHost (std::nextafter (0.5f, 0.0f));
    restored.restoreState (wrap (stateWith ("")));
    EXPECT_EQ (restored.getAll(), Rig().getAll()) << "a default is exact too";
}

TEST_F (State, LeavesEachSwitchAtExactlyZeroOrOne)
{
    Rig rig ({ { "LFO2Sync", 0.0f } });
    const auto state = rig.saveState();
    // 0.7 still counts as on and 0.3 as off, the same as in the saved state. Restoring must
    // correct the position even though neither switch changes sides.
    rig.parameter ("LFO1Sync").setValueNotifyingHost (0.7f);
    rig.parameter ("LFO2Sync").setValueNotifyingHost (0.3f);
    rig.restoreState (state);

    EXPECT_EQ (rig.parameter ("LFO1Sync").getValue(), 1.0f);
    EXPECT_EQ (rig.parameter ("LFO2Sync").getValue(), 0.0f);
}

TEST_F (State, GivesDefaultsForValuesThatAreMissingOrNotNumbersAndClampsTheRest)
{
    Rig rig (kHeavySettings);
    rig.set ({ { "LFO1Sync", 0.0f } });
    // 4294967297 is 2^32 + 1, so an exponent that wrapped at 32 bits would read as 5e1, which is
    // 50. Expected is the default instead. Of two entries for the same parameter the later counts,
    // and 1e300 is clamped to 100.
    rig.restoreState (wrap (stateWith (R"(<PARAM id="MMFCutoff" value="nan"/><PARAM id="MMFSlope" value="-nan"/>
                                          <PARAM id="LFO1Sync" value="NaN"/><PARAM id="LFO1Depth"/> stray text
                                          <PARAM id="LFO2Depth" value="5e4294967297"/>
                                          <PARAM id="CBFLevel" value="25"/><PARAM id="CBFLevel" value="1e300"/>
                                          <PARAM id="Unknown" value="1"/>)")));

    EXPECT_EQ (rig.getAll(), Rig ({ { "CBFLevel", 100.0f } }).getAll());
    // The quote limits the search to attribute values that end in nan.
    EXPECT_FALSE (rig.presets.createStateXml().toString().containsIgnoreCase ("nan\""));
}

TEST_F (State, AppliesTheParametersAndThePresetPathIndependently)
{
    Rig rig (kHeavySettings);

    // A length that claims more than the block holds is tolerated. Without a parameters element
    // the values stay as they are, and only the path is taken over.
    rig.restoreState (wrap (R"(<Brimvalk presetPath="/Kept.bk"/>)", 1000));
    EXPECT_EQ (rig.getAll(), Rig (kHeavySettings).getAll());

    // Here an empty parameters element resets all values, while the empty path leaves the former
    // one in place.
    rig.restoreState (wrap (R"(<Brimvalk presetPath=""><parameters/></Brimvalk>)"));
    EXPECT_EQ (rig.getAll(), Rig().getAll());
    EXPECT_EQ (rig.presets.getCurrentPresetPath(), "/Kept.bk");
}

TEST_F (State, IgnoresBlocksThatAreDamagedForeignOrHostile)
{
    // Enough to be refused for its depth, but not for its size.
    constexpr int deep = 1000;
    const auto good = stateWith ("");

    // The rows named "deep behind" hide tags where a simple count would go wrong, such as a
    // closing tag inside a comment. The bytes c0 bc are an overlong form of "<" that a lenient
    // decoder accepts. Cutting 20 characters leaves the text ending in "</Pa".
    const std::pair<const char*, juce::MemoryBlock> rows[] = {
        { "empty", {} },
        { "header only", { wrap (good).getData(), 8 } },
        { "wrong marker", wrap (good, 0, "VC3!") },
        { "negative length", wrap (good, -1000) },
        { "cut short", wrap (good, -20) },
        { "not XML", wrap ("Glitmora") },
        { "not UTF-8", wrap (stateWith ("") + "\xf0") },
        { "another root", wrap (R"(<brimvalk presetPath="/Other.bk"><Parameters/></brimvalk>)") },
        { "deep enough to overflow a stack", wrap (stateWith (nested ("<a>", 200000))) },
        { "huge", wrap (stateWith (std::string (100000, ' '))) },
        { "instruction before text", wrap (stateWith ("<?x?>text")) },
        { "deep", wrap (stateWith (nested ("<a>", deep))) },
        { "deep behind quotes", wrap (stateWith (nested ("<a b='/>'>", deep))) },
        { "deep behind comments", wrap (stateWith (nested ("<a><!-- > </a> -->", deep))) },
        { "deep behind character data", wrap (stateWith (nested ("<a><![CDATA[ > </a> ]]>", deep))) },
        { "deep behind entities", wrap (stateWith (nested ("<a>&</a>;", deep))) },
        { "deep behind overlong UTF-8", wrap (stateWith (nested ("\xc0\xbcx>", deep))) },
        { "endless entity", wrap (R"(<!DOCTYPE a [ <!ENTITY e "<a>&e;</a>"> ]>)" + stateWith ("&e;")) },
    };

    Rig rig (kHeavySettings);
    const auto before = rig.saveState();

    for (const auto& [name, block] : rows)
    {
        rig.restoreState (block);
        EXPECT_EQ (rig.saveState(), before) << name;
    }

    // The same wrapping around sound content is accepted, so the refusals above come from the
    // damage and not from the helper.
    rig.restoreState (wrap (good));
    EXPECT_NE (rig.saveState(), before);
}
