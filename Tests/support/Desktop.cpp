#include "Desktop.h"

#include <juce_events/juce_events.h>

#if JUCE_LINUX
#include <X11/Xlib.h>
#endif

namespace test
{
void prepareDisplay()
{
#if JUCE_LINUX
    // JUCE only looks these up, and dies with BadAtom when nobody has made them. The connection stays open because
    // a server forgets its atoms when its last client leaves.
    static auto* const display = XOpenDisplay (nullptr);

    if (display != nullptr)
        for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                                  "_NET_WM_PING", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE" })
            XInternAtom (display, name, False);
#endif
}

void runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

bool runMessageLoopUntil (const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        if (condition())
            return true;

        runMessageLoop (10);
    }

    return false;
}
} // namespace test
