/*
 * Exercises the preset browser in the window: stepping, showing the preset's name, and loading,
 * saving and revealing files. The fixture writes three factory presets, and the tests click the
 * browser's places and then compare the current preset, the parameters and the picture of the
 * name. That picture follows a change only once the message loop has run, hence the waits with
 * runMessageLoopUntil. On Linux answerDialog operates the file dialog that a click has opened.
 */
#include "EditorTest.h"

#include "ProductConstants.h"
#include "kit/PresetController.h"

using namespace test;

namespace
{
struct PresetBrowser : EditorTest
{
    static constexpr Place kName { 258, 25 }, kPrevious { 415, 26 }, kNext { 440, 26 }, kLoad { 465, 26 },
        kSave { 492, 26 };

    juce::Image drawName() { return draw ({ 150, 15, 216, 20 }); }

    // The base class is constructed first, so the rig and its window already exist when these
    // files are written. The number given to writePreset comes back as the level, 100 for Loud.
    const juce::File presets { brimvalk::kProductPresetPath };
    const juce::File factoryDefault = writePreset (presets.getChildFile ("Factory/Default.bk"), 25);
    const juce::File loud = writePreset (presets.getChildFile ("Factory/Loud.bk"), 100);
    const juce::File quiet = writePreset (presets.getChildFile ("Factory/Quiet.bk"), 0);
};
} // namespace

TEST_F (PresetBrowser, StepsAsTheMouseGoesDownAndShowsTheName)
{
    const auto defaultName = drawName();

    press (kNext);
    // Checked before the release, because the step belongs to the press.
    EXPECT_EQ (rig.presets.getCurrentPresetFile(), loud);
    release();
    EXPECT_EQ (labelsOf ({ kColumn5, kCbfRow }), "Level: 100.0 %");
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! looksTheSame (drawName(), defaultName); }));

    const auto loudName = drawName();
    // No message loop runs after this, so a new window must show the current name from the start.
    reopenWindow();
    EXPECT_TRUE (looksTheSame (drawName(), loudName));

    click (kPrevious);
    // From Loud the first click leads to Default, and the second wraps round from the first preset
    // to the last, Quiet.
    click (kPrevious);
    EXPECT_EQ (rig.presets.getCurrentPresetFile(), quiet);
}

TEST_F (PresetBrowser, ShowsTheNameOfARestoredStateAndStopsListeningWithItsWindow)
{
    Rig other;
    other.presets.loadPreset (loud);
    // Both are taken before the restore, as the references for the way back at the end.
    const auto defaultState = rig.saveState();
    const auto defaultName = drawName();

    rig.restoreState (other.saveState());
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! looksTheSame (drawName(), defaultName); }));

    // A browser that still listened would be called in freed memory, which the sandbox spoils.
    window.reset();
    rig.restoreState (defaultState);
    // Delivers the pending notification now, while no window exists.
    rig.presets.dispatchPendingMessages();

    reopenWindow();
    EXPECT_TRUE (looksTheSame (drawName(), defaultName));
}

TEST_F (PresetBrowser, ProposesTheUserFolderWhicheverSeparatorThePathHas)
{
    const auto propose = brimvalk::PresetController::proposeSavePath;

    EXPECT_EQ (juce::File (propose (rig.presets.getCurrentPresetPath())), presets.getChildFile ("User/Default.bk"));
    EXPECT_EQ (juce::File (propose (loud.getFullPathName())), presets.getChildFile ("User/Loud.bk"));
    // Each folder called exactly Factory is replaced, whichever separators surround it, and the
    // separators stay as they were.
    EXPECT_EQ (propose ("C:\\Factory\\Bank/Factory\\A.bk"), "C:\\User\\Bank/User\\A.bk");
    // Nothing changes here: one folder differs in case, one only contains the word, and the last
    // match is the file's own name.
    EXPECT_EQ (propose ("/factory/My Factory/Factory.bk"), "/factory/My Factory/Factory.bk");
}

// Elsewhere the dialogs belong to the system.
#if JUCE_LINUX
namespace
{
// Searches depth first and starts with the component itself. A null component gives null, so a
// missing dialog needs no check by the caller, and without a name the first component of the type
// is returned.
template <typename Wanted>
Wanted* findDescendant (juce::Component* component, const juce::String& name = {})
{
    if (component == nullptr)
        return nullptr;

    if (auto* wanted = dynamic_cast<Wanted*> (component); wanted != nullptr && wanted->getName().startsWith (name))
        return wanted;

    for (auto* child : component->getChildren())
        if (auto* wanted = findDescendant<Wanted> (child, name))
            return wanted;

    return nullptr;
}

/** Answers the open dialog with a file, or cancels it, and returns its title and the file that it proposed. */
juce::String answerDialog (const juce::File& answer = {})
{
    // With no dialog open this is null, no browser is found and the answer is an empty string,
    // which a test can use to show that nothing was opened.
    auto* dialog = juce::Component::getCurrentlyModalComponent();
    auto* browser = findDescendant<juce::FileBrowserComponent> (dialog);

    if (browser == nullptr)
        return {};

    EXPECT_TRUE (browser->isFileSuitable (juce::File ("/A.bk")));
    EXPECT_FALSE (browser->isFileSuitable (juce::File ("/A.xml")));

    // When the name box is empty, this is the folder itself.
    const auto proposal = browser->getRoot().getChildFile (findDescendant<juce::TextEditor> (browser)->getText());
    // Read before the answer, which changes the folder and the name and then closes the dialog.
    const auto description = dialog->getName() + " " + proposal.getFullPathName();

    if (answer != juce::File())
    {
        browser->setRoot (answer.getParentDirectory());
        browser->setFileName (answer.getFileName());
    }

    findDescendant<juce::TextButton> (dialog, answer != juce::File() ? browser->getActionVerb() : "Cancel")->onClick();
    // The dialog's result is handled in the message loop, so the caller would otherwise check too
    // early.
    runMessageLoop (20);
    return description;
}
} // namespace

TEST_F (PresetBrowser, LoadsFromADialogThatStartsAtTheCurrentPresetOrTheProductFolder)
{
    click (kLoad);
    EXPECT_EQ (answerDialog (loud), "Load Preset " + presets.getFullPathName());
    EXPECT_EQ (rig.get ("CBFLevel"), 100.0f);

    click (kName);
    EXPECT_EQ (answerDialog(), "Load Preset " + loud.getFullPathName());

    // Alt skips the current preset and starts at the product folder. The dialog is cancelled, so
    // Loud must stay current.
    click (kName, kAlt);
    EXPECT_EQ (answerDialog(), "Load Preset " + presets.getFullPathName());
    EXPECT_EQ (rig.presets.getCurrentPresetFile(), loud);
}

TEST_F (PresetBrowser, SavesFromADialogThatStartsInTheUserFolder)
{
    const auto mine = presets.getChildFile ("User/Mine.bk");
    ASSERT_TRUE (mine.getParentDirectory().createDirectory());

    click (kSave);
    EXPECT_EQ (answerDialog(), "Save Preset " + mine.getSiblingFile ("Default.bk").getFullPathName());
    // A cancelled save must leave no file behind and give no warning.
    EXPECT_EQ (mine.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 0);
    EXPECT_EQ (takeWarning(), "");

    const auto defaultName = drawName();
    // The file already exists with other contents, so saving has to overwrite it without opening a
    // second dialog. Finding a parameter's name in it afterwards proves that it did.
    writeText (mine, "replaced without a question");
    click (kSave);
    answerDialog (mine);
    EXPECT_TRUE (mine.loadFileAsString().contains ("CBFCutoff"));
    EXPECT_EQ (rig.presets.getCurrentPresetFile(), mine);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! looksTheSame (drawName(), defaultName); }));
}

TEST_F (PresetBrowser, AddsTheExtensionThatTheDialogLeftOut)
{
    // The second name has a dot, and ".2" must not be taken for an extension.
    for (const auto& [typed, saved] : { std::pair { "My Bass", "My Bass.bk" }, { "Bass v1.2", "Bass v1.2.bk" } })
    {
        click (kSave);
        answerDialog (loud.getSiblingFile (typed));

        EXPECT_EQ (rig.presets.getCurrentPresetFile(), loud.getSiblingFile (saved));
        EXPECT_TRUE (rig.presets.getPresetList().contains (loud.getSiblingFile (saved)));
        EXPECT_FALSE (loud.getSiblingFile (typed).exists());
    }

    rig.presets.savePreset (loud.getSiblingFile ("Exact"));
    EXPECT_TRUE (loud.getSiblingFile ("Exact").exists()) << "only the browser adds it";
}

TEST_F (PresetBrowser, RevealsThePresetsFolderWithoutRunningItsName)
{
    const auto opened = folder.getChildFile ("opened");
    // This script takes the place of the desktop's opener and writes its first argument, without a
    // line break, to a file in the home folder, which the sandbox has set to folder.
    writeText (folder.getChildFile ("xdg-open"), "#!/bin/sh\nprintf %s \"$1\" > \"$HOME/opened\"\n")
        .setExecutePermission (true);

    // A shell that expanded this name would turn it into "Bank run", and the comparison below
    // would fail.
    const auto bank = folder.getChildFile ("Bank $(echo run)");
    rig.presets.loadPreset (writePreset (bank.getChildFile ("A.bk"), 0));
    click (kName, juce::ModifierKeys::commandModifier);

    // The script runs in a process of its own, and its redirection creates the file before
    // anything is in it, so the test waits for contents and not for existence.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return opened.getSize() > 0; }));
    EXPECT_EQ (opened.loadFileAsString(), bank.getFullPathName());
    EXPECT_EQ (answerDialog(), "");
}
#endif
