/*
 * Covers the window as a whole: its scale, the switch between the two rate controls, and closing
 * and reopening under load. The scale buttons are clicked at layout places, which the fixture
 * converts to the current size, so one place works at each scale. Other tests change the sync
 * switches from a second thread and expect the window to follow only through the message loop.
 */
#include "EditorTest.h"

#include <thread>

using namespace test;

namespace
{
struct Window : EditorTest
{
    static constexpr Place kScaleDown { 10, 10 }, kScaleUp { 506, 572 };

    static juce::String sizeOf (const juce::Component& c)
    {
        return juce::String (c.getWidth()) + "x" + juce::String (c.getHeight());
    }

    juce::String getSize() const { return sizeOf (*window); }

    static juce::String getSizeInNewInstance()
    {
        Rig other;
        // A separate processor knows of the scale only through what was stored.
        return sizeOf (*std::unique_ptr<juce::Component> (other.processor.createEditor()));
    }

    /** Which rate control each oscillator shows. */
    juce::String getRateControls()
    {
        // The name label sits 36 pixels below a control's centre, and hidden labels are skipped,
        // so this reads "Rate" or "Frequency" for each row.
        return textAt ({ kColumn2, kLfo1Row + 36 }) + " " + textAt ({ kColumn2, kLfo2Row + 36 });
    }
};
} // namespace

TEST_F (Window, ScalesInStepsBetweenItsLimitsAndStoresEach)
{
    EXPECT_EQ (getSize(), "516x582");

    // A step is 0.2 and sizes are cut to whole pixels: 516 * 1.2 = 619.2 gives 619. At 2.0 a
    // further click changes nothing.
    for (const auto* size : { "619x698", "722x814", "825x931", "928x1047", "1032x1164", "1032x1164" })
    {
        click (kScaleUp);
        EXPECT_EQ (getSize(), size);
    }

    dragUp ({ kColumn5, kCbfRow }, 100);
    EXPECT_EQ (rig.get ("CBFLevel"), 75.0f) << "the controls are magnified along with the window";

    for (int step = 0; step < 5; ++step)
        click (kScaleDown);

    // One pixel less than at the start: adding and subtracting 0.2 in floating point ends just
    // below 1.0, and cutting 515.99 gives 515.
    EXPECT_EQ (getSize(), "515x581");
    EXPECT_EQ (getSizeInNewInstance(), "515x581");

    click (kScaleDown);
    // The second click has no effect, as 0.8 is the lower limit: 516 * 0.8 = 412.8.
    click (kScaleDown);
    reopenWindow();
    EXPECT_EQ (getSize(), "412x465");
    EXPECT_EQ (getContent().getBoundsInParent().toString(), "0 0 413 466") << "the content shrinks with it";
}

TEST_F (Window, ClampsAStoredScale)
{
    // Values beyond the limits end at the nearer one, and the one that isn't a number at the
    // lower.
    for (const auto& [scale, size] : { std::pair { "5.0", "1032x1164" }, { "0.1", "412x465" }, { "nan", "412x465" } })
    {
        writeText (settingsFile,
                   R"(<PROPERTIES><VALUE name="EditorScale" val=")" + std::string (scale) + R"("/></PROPERTIES>)");
        EXPECT_EQ (getSizeInNewInstance(), size) << scale;
    }
}

TEST_F (Window, ShowsTheRateControlThatTheAudioUses)
{
    EXPECT_EQ (getRateControls(), "Rate Rate");

    for (const auto* expected : { "Frequency Rate", "Rate Rate", "Frequency Rate" })
    {
        click ({ kColumn3, kLfo1Row });
        EXPECT_EQ (getRateControls(), expected);
    }

    std::thread (
        [this]
        {
            // The switches snap, so 0.7 counts as on and 0.3 as off.
            rig.parameter ("LFO1Sync").setValueNotifyingHost (0.7f);
            rig.parameter ("LFO2Sync").setValueNotifyingHost (0.3f);
        })
        .join();
    EXPECT_EQ (getRateControls(), "Frequency Rate") << "components belong to the message thread";
    EXPECT_TRUE (runMessageLoopUntil ([this] { return getRateControls() == "Rate Frequency"; }));

    reopenWindow();
    EXPECT_EQ (getRateControls(), "Rate Frequency");
}

TEST_F (Window, ClosesAndReopensWhileAnotherThreadAutomatesTheSwitches)
{
    std::atomic<bool> isRunning { true };

    // The checks in the loop below don't return early, since leaving the test before join would
    // destroy a running std::thread and end the program.
    std::thread automation (
        [&]
        {
            for (int count = 0; isRunning; ++count)
            {
                // Runs through all four combinations: off-off, on-off, off-on and on-on.
                rig.set ({ { "LFO1Sync", (float) (count % 2) }, { "LFO2Sync", (float) (count / 2 % 2) } });
                rig.play (makeLoop (Rig::kSampleRate, Rig::kBlockSize));
            }

            // A known final state, which the window has to reach after the thread has ended.
            rig.set ({ { "LFO1Sync", 0.0f }, { "LFO2Sync", 1.0f } });
        });

    for (int round = 0; round < 8; ++round)
    {
#if JUCE_LINUX
        // Rounds 0, 1, 4 and 5 open a dialog, load and save in turn, so half of the windows close
        // with one still open.
        if (round % 4 < 2)
            click (round % 2 == 0 ? Place (465, 26) : Place (492, 26));

        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), round % 4 < 2 ? 1 : 0);
#endif
        runMessageLoop (10);
        window.reset();
        runMessageLoop (round % 3);
        reopenWindow();
    }

    isRunning = false;
    automation.join();

    EXPECT_TRUE (runMessageLoopUntil ([this] { return getRateControls() == "Frequency Rate"; }));
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0) << "a dialog goes away with its window";
}
