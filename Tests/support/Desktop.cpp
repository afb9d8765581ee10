#include "Desktop.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace test
{
#if JUCE_WINDOWS
void prepareDisplay() {}

juce::Image captureWindow (void* handle)
{
    // Wine never delivers the vertical-blank repaints that JUCE waits for.
    RedrawWindow ((HWND) handle, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return juce::createSnapshotOfNativeWindow (handle);
}
#else
namespace
{
/** A virtual display restarts when its last client leaves, and turns away one that arrives just then. */
Display* openDisplay()
{
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        if (auto* display = XOpenDisplay (nullptr))
            return display;

        juce::Thread::sleep (20);
    }

    return nullptr;
}

/** Never closed, because a server forgets its atoms when its last client leaves. */
Display* getDisplay()
{
    static auto* const display = openDisplay();
    return display;
}
} // namespace

void prepareDisplay()
{
    // JUCE only looks these up, and dies with BadAtom when nobody has made them.
    if (getDisplay() != nullptr)
        for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                                  "_NET_WM_PING", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE" })
            XInternAtom (getDisplay(), name, False);
}

// Not JUCE's own snapshot, which in 7.0.5 dies releasing shared memory that it never had.
juce::Image captureWindow (void* handle)
{
    XWindowAttributes window;

    if (XGetWindowAttributes (getDisplay(), (Window) handle, &window) == 0 || window.map_state != IsViewable)
        return {};

    auto* pixels = XGetImage (getDisplay(), (Window) handle, 0, 0, (unsigned) window.width, (unsigned) window.height,
                              AllPlanes, ZPixmap);
    juce::Image image (juce::Image::RGB, window.width, window.height, false, juce::SoftwareImageType());

    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x)
            image.setPixelAt (x, y, juce::Colour (0xff000000 | (juce::uint32) XGetPixel (pixels, x, y)));

    XDestroyImage (pixels);
    return image;
}
#endif

void runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

bool runMessageLoopUntil (const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 10000.0;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        runMessageLoop (10);
    }

    return true;
}
} // namespace test
