#pragma once

#include "support/SandboxTest.h"

namespace test
{
/** The real window on the display, worked through the same door as the system's mouse events.

    Places are in the layout's unscaled pixels.
*/
class EditorTest : public SandboxTest, private juce::AudioProcessorListener
{
protected:
    using Place = juce::Point<int>;

    static constexpr int kShift = juce::ModifierKeys::shiftModifier;
    static constexpr int kAlt = juce::ModifierKeys::altModifier;

    // The centres of the columns and the rows of controls.
    static constexpr int kColumn1 = 151, kColumn2 = 233, kColumn3 = 301, kColumn4 = 369, kColumn5 = 451;
    static constexpr int kCbfRow = 207, kLfo1Row = 303, kMmfRow = 399, kLfo2Row = 495;

    EditorTest();
    ~EditorTest() override;

    void reopenWindow();
    juce::Component& getContent() const { return *window->getChildren().getLast(); }

    void press (Place, int keys = 0);
    void moveUp (int pixels);
    void release();

    void click (Place, int keys = 0);
    void doubleClick (Place);
    void dragUp (Place, int pixels, int keys = 0);
    void turnWheel (Place, float deltaY, bool isReversed = false, int keys = 0);

    /** What the host has been told since the last call: "[" begins a gesture, "]" ends it and "=" sets a value. */
    juce::String takeHostLog();

    /** The label's text, or nothing if no label is showing there. */
    juce::String textAt (Place);

    /** The name and the value under the control whose centre this is. */
    juce::String labelsOf (Place control)
    {
        return textAt (control + Place (0, 36)) + ": " + textAt (control + Place (0, 51));
    }

    /** Unscaled windows only. */
    juce::Image draw (juce::Rectangle<int> area);
    juce::String colourAt (Place place)
    {
        return draw (window->getLocalBounds()).getPixelAt (place.x, place.y).toString();
    }
    static bool looksTheSame (const juce::Image&, const juce::Image&);

    Rig rig;
    std::unique_ptr<juce::AudioProcessorEditor> window;

private:
    juce::Point<float> toWindow (Place) const;
    void sendMouseEvent (int keysAndButtons);

    void log (const char* mark, int parameterIndex);
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { log ("=", index); }
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { log ("[", index); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { log ("]", index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::Point<float> pointer;
    int heldKeys = 0;
    juce::int64 clock = 0;
    juce::StringArray hostLog;
};
} // namespace test
