#pragma once

#include <juce_graphics/juce_graphics.h>

namespace brimvalk
{
/** The palette. Its white is a light grey, and each dark hue is the bright one at 15 % opacity. */
namespace Colours
{
extern const juce::Colour background, white, grey, dark, black;
extern const juce::Colour red, darkRed, orange, darkOrange, yellow, darkYellow, green, darkGreen, blue, darkBlue;
extern const juce::Colour vividBlue;
} // namespace Colours

/** For juce::Component::setColour. Each kind of widget has two, and each widget says what it draws with them. */
namespace ColourId
{
enum : int
{
    buttonNormal = 0x2000100,
    buttonPressed = 0x2000101,
    knobDetail = 0x2000300,
    knobBody = 0x2000301,
    displayBright = 0x2000400,
    displayDim = 0x2000401,
    switchBackground = 0x2000800,
    switchDot = 0x2000801
};
} // namespace ColourId
} // namespace brimvalk
