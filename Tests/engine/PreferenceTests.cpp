#include "support/SandboxTest.h"

using namespace brimvalk;
using namespace test;

using Preferences = SandboxTest;

TEST_F (Preferences, AreWrittenAtOnceAndReachLaterInstances)
{
    PreferenceManager first;
    EXPECT_EQ (first.getPreference ("EditorScale", 1.0), 1.0);
    EXPECT_FALSE (settingsFile.exists());

    first.setPreference ("EditorScale", 5.5);
    EXPECT_TRUE (settingsFile.loadFileAsString().contains (R"(<VALUE name="EditorScale" val="5.5"/>)"));

    PreferenceManager second;
    EXPECT_EQ (second.getPreference ("EditorScale", 1.0), 5.5);
    EXPECT_EQ (second.getPreference ("editorscale", 1.0), 1.0);
}

TEST_F (Preferences, NeitherUseNorOverwriteADamagedFile)
{
    for (const auto* text : { "not settings", "<PROPERTIES><?x?>hangs the parser</PROPERTIES>" })
    {
        writeText (settingsFile, text);

        {
            PreferenceManager preferences;
            preferences.setPreference ("EditorScale", 1.4);
            EXPECT_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
        }

        EXPECT_EQ (settingsFile.loadFileAsString(), text);
    }
}
