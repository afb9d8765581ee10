/*
 * Drives the plugin's window with simulated mouse and wheel input and checks the parameter values,
 * the drawn pixels and the order of the host's notifications. Places are window coordinates built
 * from column and row constants. Taking the host's log also empties it, so tests take it once
 * after their set-up to drop what that caused.
 */
#include "EditorTest.h"

#include "kit/Brimvalk_Knob.h"

#include <thread>

using namespace test;

namespace
{
struct Controls : EditorTest
{
    float normalised (const char* id) { return rig.parameter (id).getValue(); }

    // The log of one complete gesture, with [ for its start, = for a change of value and ] for its
    // end.
    static juce::String gesture (const juce::String& id) { return "[" + id + " =" + id + " ]" + id; }
};
} // namespace

TEST_F (Controls, EachParameterCanBeSetAndShowsWhatTheHostSets)
{
    struct Row
    {
        const char* id;
        Place place;
        // Positive is up and raises the value. 0 makes a plain click, which is enough for a
        // switch.
        int pixelsUp;
        float expected; // normalised
        // Goes to the sync switches of both LFOs, since the same knob sets the frequency when sync
        // is off and the ratio when it is on.
        bool synced = true;
    };

    // DryWetMix starts at 1, and 100 pixels down leave 0.75, so its range takes 400 pixels. A
    // ratio knob turns its numerator in the upper half and its denominator from the centre down,
    // hence kLfo1Row - 1 and kLfo1Row.
    const Row rows[] = {
        { "CBFCutoff", { kColumn1, kCbfRow }, 100, 0.7488f },
        { "CBFResonance", { kColumn2, kCbfRow }, -100, 0.25f },
        { "CBFMode", { kColumn3, kCbfRow }, 63, 1.0f },
        { "CBFGate", { kColumn4, kCbfRow }, 100, 0.6786f },
        { "CBFLevel", { kColumn5, kCbfRow }, 40, 0.6f },
        { "LFO1Depth", { kColumn1, kLfo1Row }, 100, 0.75f },
        { "LFO1Frequency", { kColumn2, kLfo1Row }, 100, 0.9342f, false },
        { "LFO1RateNumerator", { kColumn2, kLfo1Row - 1 }, 100, 6.0f / 31.0f },
        { "LFO1RateDenominator", { kColumn2, kLfo1Row }, 100, 9.0f / 31.0f },
        { "LFO1Sync", { kColumn3, kLfo1Row }, 0, 0.0f },
        { "LFO1Waveform", { kColumn4, kLfo1Row }, 100, 0.5f },
        { "LFO1Stereo", { kColumn5, kLfo1Row }, -100, 0.25f },
        { "MMFCutoff", { kColumn1, kMmfRow }, -100, 0.75f },
        { "MMFResonance", { kColumn2, kMmfRow }, 100, 0.45f },
        { "MMFSlope", { kColumn3, kMmfRow }, 42, 2.0f / 3.0f },
        { "MMFMode", { kColumn4, kMmfRow }, 80, 0.6f },
        { "DryWetMix", { kColumn5, kMmfRow }, -100, 0.75f },
        { "LFO2Depth", { kColumn1, kLfo2Row }, -100, 0.25f },
        { "LFO2Frequency", { kColumn2, kLfo2Row }, 100, 0.8618f, false },
        { "LFO2RateNumerator", { kColumn2, kLfo2Row - 20 }, 500, 1.0f },
        { "LFO2RateDenominator", { kColumn2, kLfo2Row + 20 }, -20, 2.0f / 31.0f },
        { "LFO2Sync", { kColumn3, kLfo2Row }, 0, 0.0f },
        { "LFO2Waveform", { kColumn4, kLfo2Row }, 200, 1.0f },
        { "LFO2Stereo", { kColumn5, kLfo2Row }, 100, 0.75f },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        rig.set ({ { "LFO1Sync", row.synced }, { "LFO2Sync", row.synced } });
        takeHostLog();

        const auto look = [&] { return draw (juce::Rectangle<int> (36, 40).withCentre (row.place)); };
        const auto atDefault = look();

        dragUp (row.place, row.pixelsUp);
        EXPECT_EQ (takeHostLog(), gesture (row.id));
        EXPECT_NEAR (normalised (row.id), row.expected, 1e-4);
        EXPECT_FALSE (looksTheSame (look(), atDefault));

        auto& parameter = rig.parameter (row.id);
        // Sets the value from another thread, so the widget can redraw only once the message loop
        // runs. This also puts the default back for the next row.
        std::thread ([&] { parameter.setValueNotifyingHost (parameter.getDefaultValue()); }).join();
        EXPECT_TRUE (runMessageLoopUntil ([&] { return looksTheSame (look(), atDefault); }));
    }
}

TEST_F (Controls, ADragStartsFromTheValueThatTheHostSet)
{
    rig.set ({ { "MMFSlope", 4.0f }, { "LFO1RateDenominator", 16.0f } });

    dragUp ({ kColumn3, kMmfRow }, -42);
    EXPECT_EQ (rig.get ("MMFSlope"), 3.0f);

    // 20 pixels below the centre lies in the denominator's half.
    dragUp ({ kColumn2, kLfo1Row + 20 }, 16);
    EXPECT_EQ (rig.get ("LFO1RateDenominator"), 17.0f);
}

TEST_F (Controls, ShiftDragsKnobsFinelyButNotSelectors)
{
    // Without shift, 80 of 400 pixels would add 20 to the default of 50. Shift makes the drag 20
    // times finer, so it adds 1.
    dragUp ({ kColumn2, kCbfRow }, 80, kShift);
    EXPECT_NEAR (rig.get ("CBFResonance"), 51.0, 1e-4);

    dragUp ({ kColumn4, kMmfRow }, 1600, kShift);
    EXPECT_EQ (rig.get ("MMFMode"), 2.0f);

    dragUp ({ kColumn3, kMmfRow }, 42, kShift);
    EXPECT_EQ (rig.get ("MMFSlope"), 3.0f);
}

TEST_F (Controls, ADragReversesAtOnceFromAnEndAndAddsUpBetweenSteps)
{
    press ({ kColumn5, kMmfRow });
    moveUp (300);
    // The 300 pixels past the end are not saved up, so 40 pixels down take a tenth off 100 at
    // once.
    moveUp (-40);
    release();
    EXPECT_NEAR (rig.get ("DryWetMix"), 90.0, 1e-4);
    takeHostLog();

    press ({ kColumn3, kMmfRow });

    // No single pixel is enough for a step, so the fractions have to add up. The 25 pixels reach
    // one step and log one change.
    for (int pixel = 0; pixel < 25; ++pixel)
        moveUp (1);

    release();
    EXPECT_EQ (takeHostLog(), gesture ("MMFSlope"));
    EXPECT_EQ (rig.get ("MMFSlope"), 3.0f);
}

TEST_F (Controls, ADoubleClickOrAltRecallsTheDefaultAndDragsNothing)
{
    struct Row
    {
        Place place;
        Settings settings;
        juce::String firstClick, recall;
    };

    // The first click starts and ends a gesture without a change, then the recall follows. On the
    // ratio knob the press lands on the denominator, but the recall covers both parameters,
    // numerator first.
    const Row rows[] = {
        { { kColumn1, kCbfRow }, { { "CBFCutoff", 100.0f } }, "[CBFCutoff ]CBFCutoff ", gesture ("CBFCutoff") },
        { { kColumn3, kMmfRow }, { { "MMFSlope", 4.0f } }, "[MMFSlope ]MMFSlope ", gesture ("MMFSlope") },
        { { kColumn2, kLfo2Row },
          { { "LFO2RateNumerator", 7.0f }, { "LFO2RateDenominator", 8.0f } },
          "[LFO2RateDenominator ]LFO2RateDenominator ",
          gesture ("LFO2RateNumerator") + " " + gesture ("LFO2RateDenominator") },
    };

    const auto defaults = rig.getAll();

    for (const auto& row : rows)
    {
        rig.set (row.settings);
        takeHostLog();
        doubleClick (row.place);
        EXPECT_EQ (takeHostLog(), row.firstClick + row.recall);
        EXPECT_EQ (rig.getAll(), defaults);

        rig.set (row.settings);
        takeHostLog();
        dragUp (row.place, 100, kAlt);
        EXPECT_EQ (takeHostLog(), row.recall);
        EXPECT_EQ (rig.getAll(), defaults);

        dragUp (row.place, 100);
        EXPECT_NE (rig.getAll(), defaults) << "the next press drags again";
        // Puts the defaults back for the next row.
        doubleClick (row.place);
    }
}

TEST_F (Controls, TheWheelTurnsSelectorsOnlyOneGestureAtATime)
{
    const Place slope (kColumn3, kMmfRow);

    turnWheel (slope, 1.0f);
    EXPECT_EQ (takeHostLog(), gesture ("MMFSlope"));
    EXPECT_EQ (rig.get ("MMFSlope"), 3.0f);

    turnWheel (slope, 3.0f, true);
    EXPECT_EQ (rig.get ("MMFSlope"), 1.0f);

    turnWheel (slope, 13.0f, false, kShift);
    EXPECT_EQ (rig.get ("MMFSlope"), 2.0f);

    takeHostLog();
    // A knob ignores the wheel, without even an empty gesture.
    turnWheel ({ kColumn1, kCbfRow }, 1.0f);
    EXPECT_EQ (takeHostLog(), "");
}

TEST_F (Controls, ClosingTheWindowInMidDragEndsTheGesture)
{
    press ({ kColumn5, kCbfRow });
    moveUp (10);
    // No release comes, so closing has to send the end of the gesture, or the host would take the
    // knob as still held.
    window.reset();

    EXPECT_EQ (takeHostLog(), gesture ("CBFLevel"));
}

TEST_F (Controls, ASecondFingerOnARatioKnobTakesOverTheGesture)
{
    auto& knob = *window->getComponentAt (kColumn2, kLfo1Row);

    // The system's door lets only one pointer in here, so these go straight to the knob.
    const auto touch = [&] (float y, int keys = 0)
    {
        const juce::Point position (33.0f, y);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, keys, 0.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, &knob, &knob, {}, position, {}, 1, false);
    };

    // The first finger presses the numerator at y = 10, and the second the denominator at y = 50,
    // which ends N and starts D. The second finger's release ends D, after which the first one's
    // drag and release log nothing. With alt the second press recalls both parameters, which log
    // no = as they are at their defaults.
    const std::pair<int, const char*> rows[] = {
        { 0, "[N ]N [D ]D" },
        { kAlt, "[N ]N [N ]N [D ]D" },
    };

    for (const auto& [keys, expected] : rows)
    {
        knob.mouseDown (touch (10.0f));
        knob.mouseDown (touch (50.0f, keys));
        knob.mouseUp (touch (50.0f));
        knob.mouseDrag (touch (-100.0f));
        knob.mouseUp (touch (-100.0f));

        EXPECT_EQ (takeHostLog().replace ("LFO1RateNumerator", "N").replace ("LFO1RateDenominator", "D"), expected);
    }
}

TEST_F (Controls, AWidgetWithoutAParameterStillTellsItsListenersUntilOneDeletesIt)
{
    struct Deleter : brimvalk::Brimvalk_Knob::Listener
    {
        void widgetTouched (brimvalk::Brimvalk_Knob*) override
        {
            // The third call destroys the knob in the middle of its own notification, so the knob
            // must touch neither its members nor its other listener afterwards.
            if (++calls == 3)
                knob.reset();
        }

        int calls = 0;
        std::unique_ptr<brimvalk::Brimvalk_Knob> knob;
    } first, last;

    // No parameter has this ID, so the drag must leave the host's log empty.
    last.knob = std::make_unique<brimvalk::Brimvalk_Knob> (rig.processor.getValueTreeState(), "Unknown");
    last.knob->addListener (&first);
    last.knob->addListener (&last);
    last.knob->setBounds (100, 100, 66, 66);
    window->addAndMakeVisible (*last.knob);

    dragUp ({ 133, 133 }, 10);

    EXPECT_EQ (last.calls, 3);
    // The listener added last is told first, so this one misses the third call.
    EXPECT_EQ (first.calls, 2);
    EXPECT_EQ (takeHostLog(), "");
}
