#pragma once

#include "Brimvalk_Colours.h"
#include "Brimvalk_DotSwitch.h"
#include "Brimvalk_Knob.h"
#include "Brimvalk_Label.h"
#include "Brimvalk_MiniKnob.h"
#include "Brimvalk_RatioKnob.h"

// A group is a control with the labels under it. Its widgets become children of the row's parent themselves, since
// the labels reach into the control above them.
namespace brimvalk
{
/** Where a row's widgets go and how they look. */
struct Row
{
    static constexpr int kControlSize = 66;

    /** Adds a widget in front of those before it, with the row's colour under the given identifier. */
    void add (juce::Component&, juce::Rectangle<int> bounds, int colourId) const;

    /** The line of text right under a control. */
    void addName (juce::Label&, const juce::Component& control, const juce::String& name) const;

    /** The line under that. */
    void addValue (juce::Label&, const juce::Component& control) const;

    juce::Rectangle<int> wideCell (int x) const { return { x, y, kControlSize, kControlSize }; }
    juce::Rectangle<int> narrowCell (int x) const { return wideCell (x).withWidth (38); }

    juce::Component& parent;
    const Fonts& fonts;
    int y;
    juce::Colour colour;
};

struct KnobGroup
{
    KnobGroup (juce::AudioProcessorValueTreeState& state, const juce::String& id)
        : knob (state, id),
          valueLabel (state, id)
    {
    }

    Brimvalk_Knob& addTo (const Row&, int x, const juce::String& name);
    void setVisible (bool);

    Brimvalk_Knob knob;
    juce::Label nameLabel;
    Brimvalk_Label valueLabel;
};

struct MiniGroup
{
    MiniGroup (juce::AudioProcessorValueTreeState& state, const juce::String& id) : knob (state, id) {}

    Brimvalk_MiniKnob& addTo (const Row&, int x, const juce::String& name);

    Brimvalk_MiniKnob knob;
    juce::Label nameLabel;
};

struct SwitchGroup
{
    SwitchGroup (juce::AudioProcessorValueTreeState& state, const juce::String& id) : dot (state, id) {}

    void addTo (const Row&, int x, const juce::String& name);

    Brimvalk_DotSwitch dot;
    juce::Label nameLabel;
};

struct RatioGroup
{
    RatioGroup (juce::AudioProcessorValueTreeState& state,
                const juce::String& numerator,
                const juce::String& denominator)
        : knob (state, numerator, denominator)
    {
    }

    void addTo (const Row&, int x, const juce::String& name);
    void setVisible (bool);

    Brimvalk_RatioKnob knob;
    juce::Label nameLabel, tempoLabel;
};
} // namespace brimvalk
