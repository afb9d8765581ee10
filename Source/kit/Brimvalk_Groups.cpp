/*
 * Places controls and their labels in a row of the window. A group's addTo first adds its control
 * through Row::add, which gives it bounds and the row's colour, and then hangs the labels on it.
 * That order matters because the labels take their position and width from the control's bounds. A
 * group is no component itself, so hiding one means hiding each of its widgets.
 */
#include "Brimvalk_Groups.h"

namespace brimvalk
{
namespace
{
// The offset counts from the control's top, not from its bottom.
void addLabel (const Row& row, juce::Label& label, const juce::Font& font, const juce::Component& control, int offset)
{
    label.setFont (font);
    label.setJustificationType (juce::Justification::centred);
    row.add (label, control.getBounds().translated (0, offset).withHeight (20), juce::Label::textColourId);
}

void setAllVisible (std::initializer_list<juce::Component*> components, bool shouldBeVisible)
{
    for (auto* component : components)
        component->setVisible (shouldBeVisible);
}
} // namespace

void Row::add (juce::Component& widget, juce::Rectangle<int> bounds, int colourId) const
{
    widget.setBounds (bounds);
    widget.setColour (colourId, colour);
    parent.addAndMakeVisible (widget);
}

void Row::addName (juce::Label& label, const juce::Component& control, const juce::String& name) const
{
    label.setText (name, juce::dontSendNotification);
    // Under a 66-pixel control the text box starts 6 pixels inside it.
    addLabel (*this, label, fonts.parameter, control, 60);
}

void Row::addValue (juce::Label& label, const juce::Component& control) const
{
    // This box starts 14 pixels below the name's, so the two 20-pixel boxes overlap by 6.
    addLabel (*this, label, fonts.label, control, 74);
}

Brimvalk_Knob& KnobGroup::addTo (const Row& row, int x, const juce::String& name)
{
    // The pointer looks like a hole in the knob.
    knob.setColour (ColourId::knobDetail, Colours::background);
    row.add (knob, row.wideCell (x), ColourId::knobBody);
    row.addName (nameLabel, knob, name);
    row.addValue (valueLabel, knob);
    return knob;
}

void KnobGroup::setVisible (bool shouldBeVisible)
{
    setAllVisible ({ &knob, &nameLabel, &valueLabel }, shouldBeVisible);
}

Brimvalk_MiniKnob& MiniGroup::addTo (const Row& row, int x, const juce::String& name)
{
    // A narrow cell is 38 pixels wide but as tall as a wide one, so the name lines up with its
    // neighbours.
    row.add (knob, row.narrowCell (x), ColourId::knobDetail);
    row.addName (nameLabel, knob, name);
    return knob;
}

void SwitchGroup::addTo (const Row& row, int x, const juce::String& name)
{
    row.add (dot, row.narrowCell (x), ColourId::switchDot);
    row.addName (nameLabel, dot, name);
}

void RatioGroup::addTo (const Row& row, int x, const juce::String& name)
{
    row.add (knob, row.wideCell (x), ColourId::knobBody);
    row.addName (nameLabel, knob, name);
    row.addValue (tempoLabel, knob);
}

// Call this after addTo, which makes all three widgets visible.
void RatioGroup::setVisible (bool shouldBeVisible)
{
    setAllVisible ({ &knob, &nameLabel, &tempoLabel }, shouldBeVisible);
}
} // namespace brimvalk
