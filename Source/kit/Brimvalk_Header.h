#pragma once

#include "Brimvalk_Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace brimvalk
{
/** A row's title: three short lines in ColourId::knobDetail, laid out for a square component. */
class Brimvalk_Header final : public juce::Component
{
public:
    Brimvalk_Header();

    /** Call it before the header is shown. */
    void setText (const juce::String& first, const juce::String& second, const juce::String& third);

    void paint (juce::Graphics&) override;

private:
    juce::String line1 { "Example" }, line2 { "Header" }, line3 { "Text" };
    SharedFonts fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_Header)
};
} // namespace brimvalk
