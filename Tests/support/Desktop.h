#pragma once

#include <functional>

namespace test
{
/** Does the one thing that JUCE's windows need of a window manager, since a virtual display has none. */
void prepareDisplay();

void runMessageLoop (int milliseconds);

/** Returns false if the condition still doesn't hold after ten seconds. */
bool runMessageLoopUntil (const std::function<bool()>& condition);
} // namespace test
