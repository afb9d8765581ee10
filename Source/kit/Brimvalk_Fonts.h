#pragma once

#include <juce_graphics/juce_graphics.h>

namespace brimvalk
{
/** The two embedded faces and their sizes. Hold them through SharedFonts, never in a static.

    A font built while the module loads crashes the host on Linux, since JUCE reads the font configuration before its
    own globals exist, and one in a function-local static is reported as a leak when the module unloads.
*/
struct Fonts
{
    Fonts();

    const juce::Font regular, bold;
    const juce::Font parameter = regular.withPointHeight (12.0f);
    const juce::Font label = regular.withPointHeight (10.0f);
    const juce::Font toggle = regular.withPointHeight (13.0f);
    const juce::Font title = regular.withPointHeight (13.0f);
    const juce::Font time = bold.withPointHeight (14.0f);
    const juce::Font section = bold.withPointHeight (12.0f);
    const juce::Font selector = bold.withPointHeight (12.0f);
    const juce::Font group = regular.withPointHeight (16.0f);
};

using SharedFonts = juce::SharedResourcePointer<Fonts>;
} // namespace brimvalk
