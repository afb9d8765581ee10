#pragma once

#include "Brimvalk_ParameterAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace brimvalk
{
/** What every parameter widget is: a component that hears parameters and has a Listener type of its own. */
template <typename Widget, typename Base = juce::Component>
class Brimvalk_Widget : public Base, public Brimvalk_ParameterListener
{
public:
    struct Listener
    {
        virtual ~Listener() = default;

        /** Called after each mouse event that the widget handles, whether or not it changed anything. */
        virtual void widgetTouched (Widget*) = 0;
    };

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

protected:
    /** A listener may delete the widget, so this has to be a handler's last step. */
    void notifyListeners()
    {
        const juce::Component::BailOutChecker checker (this);
        listeners.callChecked (checker, [this] (Listener& l) { l.widgetTouched (static_cast<Widget*> (this)); });
    }

private:
    juce::ListenerList<Listener> listeners;
};

/** A widget that is set by dragging up and down, and recalls its default on a double-click or with Alt held. */
template <typename Widget>
class Brimvalk_DraggedWidget : public Brimvalk_Widget<Widget>
{
protected:
    /** Returns true if the press asks for the default, in which case it drags nothing. */
    bool beginPress (const juce::MouseEvent& event)
    {
        lastDragY = event.position.y;
        recalled = event.getNumberOfClicks() > 1 || event.mods.isAltDown();
        return recalled;
    }

    /** Moves a normalised value by the sensitivity for each pixel since the last event, so that a drag that has
        overshot an end reverses at once.
    */
    void drag (const juce::MouseEvent& event, float sensitivity, float& value, Brimvalk_ParameterAttachment& target)
    {
        if (recalled)
            return;

        const float distance = std::exchange (lastDragY, event.position.y) - event.position.y;
        nudge (sensitivity * distance, value, target);
    }

    /** The value is the widget's own, so that small moves add up between the steps of a stepped parameter. */
    void nudge (float amount, float& value, Brimvalk_ParameterAttachment& target)
    {
        value = juce::jlimit (0.0f, 1.0f, value + amount);
        this->repaint();
        target.setNormalisedValue (value);
    }

private:
    float lastDragY = 0.0f;
    bool recalled = false;
};

/** A dragged widget with one parameter, for which each press is one gesture. */
template <typename Widget>
class Brimvalk_SingleDraggedWidget : public Brimvalk_DraggedWidget<Widget>
{
public:
    void mouseDown (const juce::MouseEvent& event) override
    {
        attachment.sendBeginGesture();

        if (this->beginPress (event))
            attachment.recallDefault();

        this->notifyListeners();
    }

    void mouseUp (const juce::MouseEvent&) override
    {
        attachment.sendEndGesture();
        this->notifyListeners();
    }

protected:
    Brimvalk_SingleDraggedWidget (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
        : attachment (state, parameterID)
    {
    }

    Brimvalk_ParameterAttachment attachment;

    /** Normalised. */
    float value = 0.0f;
};
} // namespace brimvalk
