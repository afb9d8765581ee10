#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace test
{
/** Does the one thing that JUCE's windows need of a window manager, since a virtual display has none. */
void prepareDisplay();

/** What the screen shows in a window of the system's, which has to lie wholly on it. */
juce::Image captureWindow (void* handle);

void runMessageLoop (int milliseconds);

/** Returns false if the condition still doesn't hold after ten seconds. */
bool runMessageLoopUntil (const std::function<bool()>& condition);
} // namespace test
