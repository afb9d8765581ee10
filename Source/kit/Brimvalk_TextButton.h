#pragma once

#include "Brimvalk_Button.h"
#include "Brimvalk_Fonts.h"

namespace brimvalk
{
/** A button that is nothing but one centred line of text. */
class Brimvalk_TextButton final : public Brimvalk_Button
{
public:
    Brimvalk_TextButton();

    void setText (const juce::String& newText);

    void paint (juce::Graphics&) override;

private:
    juce::String text;
    SharedFonts fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_TextButton)
};
} // namespace brimvalk
