#pragma once

#include "Brimvalk_Colours.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace brimvalk
{
/** What the kit's buttons share: they click as the mouse goes down, and draw themselves in ColourId::buttonNormal,
    or in ColourId::buttonPressed while it stays down.
*/
class Brimvalk_Button : public juce::TextButton, public juce::Button::Listener
{
public:
    void buttonClicked (juce::Button*) override { repaint(); }

protected:
    Brimvalk_Button (const juce::String& name, juce::Colour normal, juce::Colour pressed) : TextButton (name)
    {
        setTriggeredOnMouseDown (true);
        setColour (ColourId::buttonNormal, normal);
        setColour (ColourId::buttonPressed, pressed);
    }

    juce::Colour getCurrentColour() const
    {
        return findColour (isMouseButtonDown() ? ColourId::buttonPressed : ColourId::buttonNormal);
    }
};
} // namespace brimvalk
