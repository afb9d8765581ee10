/*
 * Defines the palette's shared constants as 0xAARRGGBB values, so that a colour is changed here
 * alone.
 */
#include "Brimvalk_Colours.h"

namespace brimvalk::Colours
{
const juce::Colour background { 0xff2a2a2a };
const juce::Colour white { 0xffdcdcdc };
const juce::Colour grey { 0xff808080 };
const juce::Colour dark { 0xff404040 };
const juce::Colour black { 0xff000000 };
const juce::Colour red { 0xffe65758 };
// An alpha of 0x26 is 38 of 255, or 0.149. The other six digits repeat the hue above, so the two
// must change together.
const juce::Colour darkRed { 0x26e65758 };
const juce::Colour orange { 0xfff4824b };
const juce::Colour darkOrange { 0x26f4824b };
const juce::Colour yellow { 0xffd9e360 };
const juce::Colour darkYellow { 0x26d9e360 };
const juce::Colour green { 0xff7fee48 };
const juce::Colour darkGreen { 0x267fee48 };
const juce::Colour blue { 0xff52b4eb };
const juce::Colour darkBlue { 0x2652b4eb };
const juce::Colour vividBlue { 0xff59c3ff };
} // namespace brimvalk::Colours
