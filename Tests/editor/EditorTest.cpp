/*
 * Drives a real editor window with synthetic mouse events and records what the host is told.
 * press, moveUp and release keep the pointer, the held keys and a private clock between them, and
 * click, doubleClick and dragUp are built from these. toWindow scales layout places to the
 * window's current size, and sendMouseEvent passes the result to the window's peer. The fixture
 * also listens to the processor and notes parameter changes and gestures in hostLog until
 * takeHostLog empties it.
 */
#include "EditorTest.h"

namespace test
{
namespace
{
constexpr auto kMouse = juce::MouseInputSource::InputSourceType::mouse;
constexpr int kButton = juce::ModifierKeys::leftButtonModifier;

/** In milliseconds, and too long for a double-click. */
constexpr int kPause = 2000;
} // namespace

EditorTest::EditorTest()
{
    rig.processor.addListener (this);
    reopenWindow();
}

EditorTest::~EditorTest()
{
    // Members are destroyed in reverse order, hostLog before window and rig last. A listener still
    // registered by then could write to a log that is gone.
    rig.processor.removeListener (this);
}

void EditorTest::reopenWindow()
{
    // The old window must go first: the argument of the next reset is evaluated before that reset
    // deletes anything, so two editors would exist at once.
    window.reset();
    window.reset (rig.processor.createEditor());
    window->addToDesktop (0);

    // Like the screen, a snapshot then keeps showing the old picture of anything that didn't ask to be repainted.
    getContent().setBufferedToImage (true);
}

void EditorTest::press (Place place, int keys)
{
    clock += kPause;
    pointer = toWindow (place);
    heldKeys = keys;
    // The pointer arrives with no button down, then the button is pressed on the spot.
    sendMouseEvent (heldKeys);
    sendMouseEvent (heldKeys | kButton);
}

void EditorTest::moveUp (int pixels)
{
    // Scaling has no offset, so it suits distances too: in a window of double size, 100 becomes
    // 200.
    pointer -= toWindow ({ 0, pixels });
    sendMouseEvent (heldKeys | kButton);
}

void EditorTest::release()
{
    sendMouseEvent (heldKeys);
}

void EditorTest::click (Place place, int keys)
{
    press (place, keys);
    release();
}

void EditorTest::doubleClick (Place place)
{
    click (place);
    // Cancels the pause that press is about to add, so the second press comes 3 ms after the
    // first.
    clock -= kPause;
    click (place);
}

void EditorTest::dragUp (Place place, int pixels, int keys)
{
    press (place, keys);
    moveUp (pixels);
    release();
}

void EditorTest::turnWheel (Place place, float deltaY, bool isReversed, int keys)
{
    juce::ModifierKeys::currentModifiers = keys;
    window->getPeer()->handleMouseWheel (kMouse, toWindow (place), ++clock, { 0.0f, deltaY, isReversed, false, false });
}

juce::String EditorTest::takeHostLog()
{
    return std::exchange (hostLog, {}).joinIntoString (" ");
}

juce::String EditorTest::textAt (Place place)
{
    // Names overlap the values below them, so this looks only at the top of each label.
    for (auto* child : getContent().getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->isVisible())
            if (label->getBounds().withHeight (14).contains (place))
                return label->getText();

    return {};
}

juce::Image EditorTest::draw (juce::Rectangle<int> area)
{
    return window->createComponentSnapshot (area);
}

bool EditorTest::looksTheSame (const juce::Image& a, const juce::Image& b)
{
    // Both images should have the same size, as the loops follow the first.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

juce::Point<float> EditorTest::toWindow (Place place) const
{
    return place.toFloat() * ((float) window->getWidth() / 516.0f);
}

void EditorTest::sendMouseEvent (int keysAndButtons)
{
    juce::ModifierKeys::currentModifiers = keysAndButtons;
    window->getPeer()->handleMouseEvent (kMouse, pointer, keysAndButtons, 0.0f, 0.0f, ++clock);
}

void EditorTest::log (const char* mark, int parameterIndex)
{
    // Tests also change parameters from other threads, and hostLog has no lock.
    if (juce::MessageManager::existsAndIsCurrentThread())
        hostLog.add (
            mark + dynamic_cast<juce::RangedAudioParameter&> (*rig.processor.getParameters()[parameterIndex]).paramID);
}
} // namespace test
