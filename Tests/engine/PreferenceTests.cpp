/*
 * Checks how preferences travel between PreferenceManager instances by way of settings files.
 * Separate instances share nothing here but the disk, so a value that one sets and a later one
 * reads must have been through the file. Damaged files are planted to show that reading falls back
 * on the caller's default.
 */
#include "support/SandboxTest.h"

using namespace brimvalk;
using namespace test;

using Preferences = SandboxTest;

TEST_F (Preferences, AreWrittenAtOnceAndReachLaterInstances)
{
    PreferenceManager first;
    EXPECT_EQ (first.getPreference ("EditorScale", 1.0), 1.0);
    // Reading alone must not create the file.
    EXPECT_FALSE (settingsFile.exists());

    first.setPreference ("EditorScale", 5.5);
    // The first manager is still alive here, so a value that was only written on destruction would
    // be missed.
    EXPECT_TRUE (settingsFile.loadFileAsString().contains (R"(<VALUE name="EditorScale" val="5.5"/>)"));

    PreferenceManager second;
    EXPECT_EQ (second.getPreference ("EditorScale", 1.0), 5.5);
    // Names are case-sensitive, so this one is unknown and gives the default.
    EXPECT_EQ (second.getPreference ("editorscale", 1.0), 1.0);
}

TEST_F (Preferences, NeitherUseNorOverwriteADamagedFile)
{
    for (const auto* text : { "not settings", "<PROPERTIES><?x?>hangs the parser</PROPERTIES>" })
    {
        writeText (settingsFile, text);

        {
            // The manager is destroyed before the file is compared, so that a late write from its
            // destructor would show as well.
            PreferenceManager preferences;
            preferences.setPreference ("EditorScale", 1.4);
            // With a damaged file even a value that was just set is dropped, and the default of
            // 1.0 comes back.
            EXPECT_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
        }

        EXPECT_EQ (settingsFile.loadFileAsString(), text);
    }
}

// Only under Wine does the file for all users lie inside the sandbox.
#if JUCE_WINDOWS
TEST_F (Preferences, FallBackOnTheFileForAllUsersUnlessItIsDamaged)
{
    const std::pair<std::string, double> rows[] = {
        { R"(<PROPERTIES><VALUE name="EditorScale" val="1.2"/></PROPERTIES>)", 1.2 },
        { R"(<PROPERTIES><VALUE name="EditorScale" val="1.2)", 1.0 },
        { "<PROPERTIES><?x?>hangs the parser</PROPERTIES>", 1.0 },
    };

    for (const auto& [text, fallback] : rows)
    {
        SCOPED_TRACE (text);
        writeText (allUsersSettingsFile, text);
        // The user's own file from the round before would otherwise win over the one for all
        // users.
        settingsFile.deleteFile();
        EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), fallback);

        // The first value has to create the user's file, and the second has to replace what is in
        // it.
        for (const double scale : { 1.6, 1.8 })
        {
            PreferenceManager().setPreference ("EditorScale", scale);
            EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), scale);
        }

        EXPECT_TRUE (settingsFile.existsAsFile());
        EXPECT_EQ (allUsersSettingsFile.loadFileAsString().toStdString(), text);
    }
}
#endif
