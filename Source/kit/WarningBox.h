#pragma once

#include <juce_core/juce_core.h>

namespace brimvalk
{
/** Shows the system's warning box under the product's name and returns at once. For the message thread only.

    The host may close the window and unload the module while the box is up.
*/
void showWarning (const juce::String& message);
} // namespace brimvalk
