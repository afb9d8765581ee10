/*
 * Checks what the editor window writes and paints, from label texts down to single pixels. A test
 * sets parameters or the transport through rig, runs the message loop where the window catches up
 * later, then reads labels with labelsOf or renders the window with draw, colourAt and topOfInk.
 * Places are unscaled layout pixels, so the window has to keep its original size here. Its content
 * is buffered, so a change shows in a picture only if the component asked to be repainted.
 */
#include "EditorTest.h"

#include "kit/Brimvalk_Fonts.h"

using namespace test;

namespace
{
const juce::String kBackground = "ff2a2a2a";
constexpr auto kBlue = "ff52b4eb", kYellow = "ffd9e360", kOrange = "fff4824b", kRed = "ffe65758";

struct Drawing : EditorTest
{
    /** The first pixel down a column that isn't background. */
    int topOfInk (int x, int fromY, int toY)
    {
        // If the whole column is background, the loop stops at its height and the result is toY,
        // so a caller can tell "no ink" by comparing with the end of its range.
        const auto column = draw ({ x, fromY, 1, toY - fromY });
        int y = 0;

        while (y < column.getHeight() && column.getPixelAt (0, y).toString() == kBackground)
            ++y;

        return fromY + y;
    }
};
} // namespace

TEST_F (Drawing, LabelsNameEveryControlAndItsValue)
{
    const std::pair<int, const char*> rows[] = {
        { kCbfRow, "Cutoff: 2.50 kHz, Resonance: 50.0 %, Mode: , Gate: -60.0 dB, Level: 50.0 %" },
        { kLfo1Row, "Depth: +40.0 %, Rate: 97.50 BPM, Sync: , Waveform: Sine, Stereo: +90.0 \xc2\xb0" },
        { kMmfRow, "Cutoff: 3.00 kHz, Resonance: 20.0 %, Slope: , Mode: Low-Pass, Mix: 100.0 %" },
        { kLfo2Row, "Depth: -30.0 %, Frequency: +1.00 Hz, Sync: , Waveform: Sine, Stereo: +45.0 \xc2\xb0" },
    };

    rig.set (kHeavySettings);
    // With its sync off the second oscillator shows a frequency, while the first keeps its
    // tempo-based rate, so both kinds of rate label are covered.
    rig.set ({ { "LFO2Sync", 0.0f } });
    // The tempo reaches the window in two steps: playing a block hands it to the processor, and
    // the message loop then brings it to the label. Without the wait the labels could be read too
    // early.
    rig.transport.tempo = 97.5;
    rig.play (makeSilence (2, 1));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return labelsOf ({ kColumn2, kLfo1Row }).contains ("BPM"); }));

    for (const auto& [y, expected] : rows)
    {
        juce::StringArray labels;

        for (const int x : { kColumn1, kColumn2, kColumn3, kColumn4, kColumn5 })
            labels.add (labelsOf ({ x, y }));

        // The degree sign is spelled as its two UTF-8 bytes, c2 b0, in the expected text, and
        // toStdString returns UTF-8 as well.
        EXPECT_EQ (labels.joinIntoString (", ").toStdString(), expected);
    }

    EXPECT_EQ (textAt ({ 20, 20 }), "Glitmora 3.0.0");
}

TEST_F (Drawing, BothTempoLabelsKeepFollowingTheHost)
{
    for (const auto& [tempo, text] : { std::pair { 140.123, "Rate: 140.12 BPM" }, { 60.0, "Rate: 60.00 BPM" } })
    {
        rig.transport.tempo = tempo;
        rig.play (makeSilence (2, 1));

        // Only the first label is waited for. The second must have changed by the same moment,
        // which is why it is checked directly afterwards.
        EXPECT_TRUE (runMessageLoopUntil (
            [this, expected = text] {
                return labelsOf ({ kColumn2, kLfo1Row }) == expected;
            }));
        EXPECT_EQ (labelsOf ({ kColumn2, kLfo2Row }), text);
    }
}

TEST_F (Drawing, EachRowHasItsHeader)
{
    const std::tuple<int, const char*, juce::StringArray> rows[] = {
        { kCbfRow, kBlue, { "Circuit", "Bent", "Filter" } },
        { kLfo1Row, kYellow, { "Low", "Frequency", "Oscillator" } },
        { kMmfRow, kBlue, { "Multi", "Mode", "Filter" } },
        { kLfo2Row, kOrange, { "Low", "Frequency", "Oscillator" } },
    };

    for (const auto& [y, colour, lines] : rows)
    {
        // The image starts out transparent, as does the snapshot of a component that isn't opaque,
        // so the header has to match in its text and also in leaving the window's background
        // alone.
        const juce::Image expected (juce::Image::ARGB, 66, 66, true);

        {
            juce::Graphics g (expected);
            g.setFont (brimvalk::SharedFonts()->section);
            g.setColour (juce::Colour::fromString (colour));

            for (int i = 0; i < lines.size(); ++i)
                g.drawText (lines[i], juce::Rectangle (3.0f, 12.5f + 13.0f * (float) i, 66.0f, 13.0f),
                            juce::Justification::left);
        }

        // The window is unscaled, so the layout position can be used directly to find the
        // component lying there.
        auto& header = *window->getComponentAt (69, y);
        EXPECT_TRUE (looksTheSame (header.createComponentSnapshot (header.getLocalBounds()), expected)) << y;
    }
}

TEST_F (Drawing, EachButtonHasItsIcon)
{
    // A slice across the middle of the button, from its left edge, tells the icons apart.
    const std::tuple<const char*, Place, const char*> rows[] = {
        { "previous", { 405, 26 }, ".......###.........." }, { "next", { 430, 26 }, "..........###......." },
        { "load", { 455, 26 }, "....##........##...." },     { "save", { 482, 26 }, "...##########......." },
        { "smaller", { 0, 10 }, "......##............" },    { "larger", { 496, 572 }, "............##......" },
    };

    for (const auto& [name, start, expected] : rows)
    {
        const auto pixels = draw ({ start.x, start.y, 20, 1 });
        std::string slice;

        // The background's brightness is 42 / 255, about 0.16, well under the threshold, so it
        // reads as a dot, and only the clearly lit parts of an icon become a hash.
        for (int x = 0; x < pixels.getWidth(); ++x)
            slice += pixels.getPixelAt (x, 0).getBrightness() > 0.35f ? '#' : '.';

        EXPECT_EQ (slice, expected) << name;
    }
}

TEST_F (Drawing, EveryTextFitsInTheEmbeddedFaces)
{
    const brimvalk::SharedFonts fonts;

    const auto expectLabelsToFit = [this]
    {
        for (const auto* child : getContent().getChildren())
        {
            if (const auto* label = dynamic_cast<const juce::Label*> (child))
            {
                // A label squeezes its text this far before it resorts to an ellipsis.
                const float squeezed = 0.7f * label->getFont().getStringWidthFloat (label->getText());

                // The border doesn't belong to the text, so only the width between its left and
                // right edges counts.
                EXPECT_LT (squeezed, label->getWidth() - label->getBorderSize().getLeftAndRight()) << label->getText();
                EXPECT_EQ (label->getFont().getTypefacePtr(), brimvalk::SharedFonts()->regular.getTypefacePtr());
            }
        }
    };

    ASSERT_TRUE (runMessageLoopUntil ([&] { return labelsOf ({ kColumn2, kLfo1Row }).contains ("BPM"); }));

    // Fifteen steps from 0 to 1, as many as EachWaveformHasItsPicture has waveforms; step 7 puts
    // each parameter at 0.5. No message loop runs in between, so the labels are measured just as
    // the parameter change leaves them.
    for (int step = 0; step <= 14; ++step)
    {
        for (auto* parameter : rig.processor.getParameters())
            parameter->setValueNotifyingHost ((float) step / 14.0f);

        expectLabelsToFit();
    }

    // EachRowHasItsHeader draws these lines from x = 3 in a picture 66 pixels wide, which leaves
    // 63.
    for (const auto* line : { "Frequency", "Oscillator" })
        EXPECT_LT (fonts->section.getStringWidth (line), 63) << line;

    EXPECT_LT (fonts->time.getStringWidth ("32"), 30);

    const auto outlineOf = [] (const juce::Font& font, juce::juce_wchar character)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font, juce::String::charToString (character), 0.0f, 0.0f);
        juce::Path outline;
        glyphs.createPath (outline);
        return outline.toString();
    };

    // The last character is from Unicode's private use area and stands for one that the face
    // lacks. A sign that was lacking too would get the same outline, so a different outline shows
    // that the face has a glyph for it.
    constexpr juce::juce_wchar degreeSign = 0xb0, multiplicationSign = 0xd7, missing = 0xf8f0;
    EXPECT_NE (outlineOf (fonts->label, degreeSign), outlineOf (fonts->label, missing));
    EXPECT_NE (outlineOf (fonts->selector, multiplicationSign), outlineOf (fonts->selector, missing));
}

TEST_F (Drawing, TheFacesAreSharedWhileAWindowIsOpenAndLetGoAfterIt)
{
    // Holding this pointer keeps the old typeface alive to the end of the test, so a newly loaded
    // one can't turn up at the same address and pass for it.
    const auto face = brimvalk::SharedFonts()->bold.getTypefacePtr();
    EXPECT_EQ (brimvalk::SharedFonts()->bold.getTypefacePtr(), face);

    // Each SharedFonts above was a temporary, gone at the end of its statement. After this line
    // nothing but the test's own pointer refers to the old face, and the next SharedFonts has to
    // load another.
    window.reset();
    EXPECT_NE (brimvalk::SharedFonts()->bold.getTypefacePtr(), face);
}

TEST_F (Drawing, BipolarKnobsHaveACentreMarkAndTheSlopeItsSign)
{
    // Without sync, column 2 of both oscillator rows holds the signed frequency knob, so all three
    // of the columns checked there are bipolar.
    rig.set ({ { "LFO1Sync", 0.0f }, { "LFO2Sync", 0.0f }, { "MMFSlope", 1.0f } });

    for (const int y : { kCbfRow, kLfo1Row, kMmfRow, kLfo2Row })
        for (const int x : { kColumn1, kColumn2, kColumn5 })
            EXPECT_EQ (colourAt ({ x, y - 32 }) != kBackground, y == kLfo1Row || y == kLfo2Row) << x << ", " << y;

    // A lone digit doesn't reach this far to the right.
    EXPECT_LT (topOfInk (kColumn3 + 5, kMmfRow - 8, kMmfRow + 8), kMmfRow + 8);
}

TEST_F (Drawing, ControlsTakeTheColourOfTheirRow)
{
    const std::pair<Place, juce::String> rows[] = {
        { { 5, 300 }, kBackground },
        { { kColumn1, kCbfRow }, kBlue },
        { { kColumn2, kCbfRow - 18 }, kBackground },      // the pointer of a knob at its middle
        { { kColumn5 + 13, kMmfRow + 13 }, kBackground }, // and of one at its end
        { { kColumn5, kMmfRow }, kRed },
        { { kColumn3 - 12, kMmfRow }, kBlue },       // a selector's box
        { { kColumn2, kLfo1Row }, kYellow },         // the fraction bar
        { { kColumn3, kLfo2Row }, kOrange },         // a switch that is on
        { { kColumn4 - 25, kLfo2Row }, kOrange },    // an overlay's ring
        { { kColumn4, kLfo2Row + 18 }, kBackground } // and its inside
    };

    for (const auto& [place, colour] : rows)
        EXPECT_EQ (colourAt (place), colour) << place.toString();
}

TEST_F (Drawing, BothConnectorsAreDarkYellowAtZeroDepthOnly)
{
    // The same spot in both oscillator rows, 48 pixels above the centre of the controls.
    const Place first (115, kLfo1Row - 48), second (115, kLfo2Row - 48);
    const auto dim = colourAt (first);

    // The line covers half of this pixel, and the colour is 15 % opaque.
    const auto expected =
        juce::Colour::fromString (kBackground).interpolatedWith (juce::Colour::fromString (kYellow), 0.075f);
    // Green goes from 42 towards 227 and blue from 42 towards 96, so 7.5 % of the way gives about
    // 56 and 46. A missing line would leave green at 42, far outside the tolerance.
    EXPECT_NEAR (juce::Colour::fromString (dim).getGreen(), expected.getGreen(), 2);
    EXPECT_NEAR (juce::Colour::fromString (dim).getBlue(), expected.getBlue(), 2);
    EXPECT_EQ (colourAt (second), dim);

    // Even the smallest move away from zero must change the second connector, and must leave the
    // first as it was.
    rig.set ({ { "LFO2Depth", 0.01f } });
    EXPECT_EQ (colourAt (first), dim);
    EXPECT_NE (colourAt (second), dim);
}

TEST_F (Drawing, EachWaveformHasItsPicture)
{
    // The height of the line, 0 at the top and 18 at the bottom, 15, 40, 60 and 85 % of the way across.
    constexpr int columns[] = { 6, 14, 21, 30 };
    const std::vector<int> rows[] = { { 1, 4, 14, 16 },   { 3, 5, 13, 14 }, { 3, 7, 11, 16 },   { 0, 0, 18, 18 },
                                      { 0, 18, 18, 18 },  { 0, 2, 16, 18 }, { 3, 6, 16, 11 },   { 0, 1, 17, 17 },
                                      { 7, 10, 10, 11 },  { 18, 14, 4, 0 }, { 10, 16, 17, 18 }, { 6, 1, 9, 18 },
                                      { 18, 15, 15, 18 }, { 0, 9, 9, 18 },  { 0, 6, 12, 18 } };

    for (size_t waveform = 0; waveform < std::size (rows); ++waveform)
    {
        rig.set ({ { "LFO1Waveform", (float) waveform } });

        for (size_t i = 0; i < std::size (columns); ++i)
        {
            // The picture's corner is at 351, 293, which is 18 pixels left of column 4 and 10
            // above the row's centre. Waveform 0 is therefore first probed at 351 + 6, 293 + 1,
            // and that pixel must be much brighter than the background's 0.16.
            const auto ink = juce::Colour::fromString (colourAt ({ 351 + columns[i], 293 + rows[waveform][i] }));
            EXPECT_GT (ink.getBrightness(), 0.4f) << "waveform " << waveform << ", point " << i;
        }
    }
}

TEST_F (Drawing, EachFilterModeHasItsPicture)
{
    // Where the shading starts to the left, in the middle and to the right. The flat line lies at 33.
    const std::vector<int> rows[] = { { 33, 33, 33 }, { 33, 22, 41 }, { 41, 22, 33 },
                                      { 41, 22, 41 }, { 33, 44, 33 }, { 33, 22, 33 } };

    for (size_t mode = 0; mode < std::size (rows); ++mode)
    {
        rig.set ({ { "MMFMode", (float) mode } });

        // The corner 336, 366 lies 33 pixels left of and above the control's centre, so the three
        // columns are at x = 354, 369 and 384. The search covers heights 18 to 50, and 50 would
        // mean that no shading was found.
        for (const size_t i : { 0u, 1u, 2u })
            EXPECT_NEAR (topOfInk (336 + 18 + 15 * (int) i, 366 + 18, 366 + 50) - 366, rows[mode][i], 2)
                << mode << ", " << i;

        // This point is 25 pixels left of and 23 below the centre, so about 34 away: still inside
        // the square of 66 pixels, but beyond the circle that fits in it.
        EXPECT_EQ (colourAt ({ 336 + 8, 366 + 56 }), kBackground) << "outside the ring";
    }
}

TEST_F (Drawing, TheScopeFollowsTheFilterAndTheInputLevel)
{
    // Heights count down from the scope's top edge at y = 60, so a smaller number is a taller bar.
    // The search starts five pixels higher, which makes a bar that leaves the scope come out
    // negative. Bar 20 is read at x = 40 + 20 * 436 / 64 = 176.
    const auto topOfBar = [this] (int bar) { return topOfInk (36 + 4 + bar * 436 / 64, 55, 160) - 60; };

    // The noise lifts a bar by up to five pixels.
    rig.set ({ { "CBFCutoff", 20.0f }, { "CBFResonance", 0.0f } });
    EXPECT_NEAR (topOfBar (0), 16, 3);
    EXPECT_NEAR (topOfBar (20), 66, 3);
    EXPECT_NEAR (topOfBar (64), 93, 3);

    // With the cutoff at its upper end the last bar stands as high as the first did before.
    rig.set ({ { "CBFCutoff", 20000.0f } });
    EXPECT_NEAR (topOfBar (64), 16, 3);

    const auto smooth = draw ({ 36, 60, 444, 100 });
    rig.set ({ { "CBFResonance", 100.0f } });
    EXPECT_FALSE (looksTheSame (draw ({ 36, 60, 444, 100 }), smooth));
    rig.set ({ { "CBFResonance", 0.0f } });

    const int resting = topOfBar (62);
    // The test writes the history itself, as no audio is played here. Both entries are in place
    // before the message loop runs, so the repaint that lifts bar 62 shows bar 63 too, and the
    // absurdly large value must stop exactly at the top edge.
    rig.processor.envelopeHistory[62] = 4.0f;
    rig.processor.envelopeHistory[63] = 1e30f;
    ASSERT_TRUE (runMessageLoopUntil ([&] { return topOfBar (62) != resting; }));
    EXPECT_NEAR (resting - topOfBar (62), 11, 1);
    EXPECT_EQ (topOfBar (63), 0);
}
