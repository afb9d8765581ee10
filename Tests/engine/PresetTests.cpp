/*
 * Runs the preset manager against real files in the sandbox: saving, loading, stepping through a
 * folder, and reporting files that can't be used. The rig begins with settings other than the
 * defaults, so a load shows both in what it sets and in what it puts back to the default. Most
 * checks compare parameter values or the whole saved state, which also holds the path of the
 * current preset.
 */
#include "support/SandboxTest.h"

#if JUCE_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace test;

namespace
{
// The base class is built first, so the sandbox is in place before the rig looks for any files.
// The reference is bound to a member of the rig and has to be declared after it.
struct Presets : SandboxTest
{
    Rig rig { kHeavySettings };
    brimvalk::PresetManager& presets = rig.presets;
};
} // namespace

TEST_F (Presets, StartAtTheFactoryDefaultWithoutLoadingOrCreatingIt)
{
#if JUCE_WINDOWS
    const juce::File expected ("C:\\Program Files\\Common Files\\Brimvalk\\Glitmora v3\\Presets\\Factory\\Default.bk");
#else
    const auto expected = folder.getChildFile (".local/share/Brimvalk/Glitmora v3/Presets/Factory/Default.bk");
#endif

    EXPECT_EQ (presets.getCurrentPresetFile(), expected);
    EXPECT_EQ (presets.getCurrentPresetName(), "Default");
    presets.loadNextPreset();
    // The sibling ".." of the file is the folder above Factory, so this also rules out a partly
    // created path.
    EXPECT_FALSE (expected.getSiblingFile ("..").exists());

    writePreset (expected, 10);
    // The preset on disk has a level of 10, so 50 shows that a new rig keeps its own defaults.
    EXPECT_EQ (Rig().get ("CBFLevel"), 50.0f);
}

TEST_F (Presets, SaveAFileThatAnotherInstanceLoads)
{
    // The target already exists, so the save has to replace older content.
    const auto file = writeText (folder.getChildFile ("Wobble.bk"), "an older file");
    presets.savePreset (file);

    EXPECT_EQ (presets.getCurrentPresetFile(), file);
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                                     "<Brimvalk product=\"Glitmora v3\" version=\"3.0.0\">\r\n"
                                                     "  <Parameters>\r\n"
                                                     "    <PARAM id=\"CBFCutoff\" value=\"2500.0\"/>\r\n"));
    Rig other;
    other.presets.loadPreset (file);
    // The state includes the preset path, so this compares the current file of both rigs as well
    // as their parameters.
    EXPECT_EQ (other.saveState(), rig.saveState());
}

TEST_F (Presets, LoadAFileThatWasEditedByHand)
{
    // Among the oddities are a byte order mark, a quote and a bare ampersand inside a comment, a
    // space written as a character reference in the product name, and a lower-case parameters
    // element. The value "nan" gives the default, as do the parameters that aren't listed.
    presets.loadPreset (
        writeText (folder.getChildFile ("Edited.bk"),
                   "\xef\xbb\xbf<?xml version='1.0'?><!DOCTYPE Brimvalk><!-- it's <b>loud</b> & odd -->"
                   "<Brimvalk version='1.0.0' product='Glitmora&#32;v3'><Notes><![CDATA[ a < b ]]></Notes>"
                   "<parameters><PARAM id='CBFLevel' value='25'></PARAM>"
                   "<PARAM id='MMFCutoff' value='nan' /></parameters></Brimvalk>"));

    EXPECT_EQ (rig.getAll(), Rig ({ { "CBFLevel", 25.0f } }).getAll());
    EXPECT_EQ (presets.getCurrentPresetName(), "Edited");
}

TEST_F (Presets, StepRoundTheCurrentFolderInOrderOfName)
{
    const auto bank = folder.getChildFile ("Bass; Lead");

    // The files are created out of order. The text file and the folder whose name ends in .bk must
    // both be passed over, and a level of 1 would give them away.
    for (const auto& [name, level] :
         { std::pair { "C.bk", 75 }, { "A.bk", 0 }, { "B.bk", 25 }, { "B2.txt", 1 }, { "B3.bk/D.bk", 1 } })
        writePreset (bank.getChildFile (name), level);

    presets.loadPreset (bank.getChildFile ("B.bk"));

    // From B the steps lead to C, round the end to A, and back to B.
    for (const float level : { 75.0f, 0.0f, 25.0f })
    {
        presets.loadNextPreset();
        EXPECT_EQ (rig.get ("CBFLevel"), level);
    }

    for (const auto* name : { "A", "C", "B" })
    {
        presets.loadPreviousPreset();
        EXPECT_EQ (presets.getCurrentPresetName(), name);
    }

    // C can't be loaded, so B stays current after the first step. Had C become current, the second
    // step would have led to A.
    writeText (bank.getChildFile ("C.bk"), "damaged");
    presets.loadNextPreset();
    presets.loadNextPreset();
    EXPECT_EQ (presets.getCurrentPresetName(), "B") << "stepping stops at a file that doesn't load";
}

TEST_F (Presets, StepToTheDefaultWhenTheCurrentOneIsGone)
{
    writePreset (presets.getCurrentPresetFile(), 25);
    writePreset (folder.getChildFile ("Sibling.bk"), 75);
    // The missing file's folder does hold a sibling, but its level of 75 must not be picked.
    presets.setCurrentPresetPath (folder.getChildFile ("Gone.bk").getFullPathName());
    presets.loadPreviousPreset();

    EXPECT_EQ (presets.getCurrentPresetName(), "Default");
    EXPECT_EQ (rig.get ("CBFLevel"), 25.0f);
}

#if JUCE_LINUX
TEST_F (Presets, WarnAboutForeignFilesAndIgnoreUnreadableOnes)
{
    const juce::String warning = "Brimvalk Glitmora v3. Unable to read data from preset \"Odd\": incompatible format. "
                                 "Please remove this file from the preset folder.";

    // A warning is due when the file can be read as XML but its root or product is another one.
    // Text that is broken, too deep, too long or without a parameters element is passed over in
    // silence.
    const std::pair<juce::String, juce::String> rows[] = {
        { R"(<brimvalk product="Glitmora v3"><Parameters/></brimvalk>)", warning },
        { R"(<Brimvalk product="Glitmora v2"><Parameters/></Brimvalk>)", warning },
        { R"(<Brimvalk><Parameters/></Brimvalk>)", warning },
        { R"(<Brimvalk product="Glitmora v3">no parameters</Brimvalk>)", "" },
        { R"(<Brimvalk product="Glitmora v3"><Parameters>)", "" },
        { juce::String::repeatedString ("<a>", 200000) + juce::String::repeatedString ("</a>", 200000), "" },
        { R"(<Brimvalk product="Glitmora v3"><Parameters/>)" + juce::String::repeatedString (" ", 100000)
              + "</Brimvalk>",
          "" },
        { "not XML", "" },
    };

    const auto before = rig.saveState();

    for (const auto& [text, expected] : rows)
    {
        presets.loadPreset (writeText (folder.getChildFile ("Odd.bk"), text.toStdString()));
        EXPECT_EQ (takeWarning(), expected) << text.substring (0, 80);
        EXPECT_EQ (rig.saveState(), before);
    }
}

TEST_F (Presets, WarnWhenASaveFailsAndKeepTheOldFile)
{
    // The folder is missing, and saving must fail instead of creating it.
    presets.savePreset (folder.getChildFile ("Missing/Lost.bk"));
    EXPECT_EQ (takeWarning(), "Brimvalk Glitmora v3. Unable to save preset \"Lost\".");

    // A limit on the size of files cuts a write short, as a full disk does.
    const auto file = writeText (folder.getChildFile ("Old.bk"), "the old sound");
    rlimit original {};
    getrlimit (RLIMIT_FSIZE, &original);
    // A preset with all its parameters is longer than 200 bytes, so the write stops partway. Only
    // the soft limit is lowered, because a process can raise that again without special rights.
    const rlimit tight { 200, original.rlim_max };
    // By default this signal ends the process. Once it is ignored, the write returns an error
    // instead.
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &tight);
    presets.savePreset (file);
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit (RLIMIT_FSIZE, &original);

    EXPECT_EQ (takeWarning(), "Brimvalk Glitmora v3. Unable to save preset \"Old\".");
    EXPECT_EQ (file.loadFileAsString(), "the old sound");
    // Only Old.bk may be left, without a temporary file beside it.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (presets.getCurrentPresetName(), "Default");
}
#endif
