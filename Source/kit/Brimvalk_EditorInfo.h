#pragma once

#include "dsp/Maths.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace brimvalk
{
/** The window's size before scaling, its scale and the scale's limits, shared by the window and its content. */
struct Brimvalk_EditorInfo
{
    /** The key under which the scale is kept in the user's preferences. */
    static constexpr const char* kScalePreference = "EditorScale";

    /** Keeps the scale within its limits, taking a NaN as the smallest, and resizes the window to match. */
    void setScale (float newScale)
    {
        scale = clampUntrusted (newScale, minScale, maxScale);

        editor->setVisible (false);
        editor->setSize ((int) ((float) width * scale), (int) ((float) height * scale));
        editor->setVisible (true);
    }

    juce::Component* editor = nullptr;
    int width = 516;
    int height = 582;
    float scale = 1.0f;
    float scaleStep = 0.2f;
    float minScale = 0.8f;
    float maxScale = 2.0f;
};
} // namespace brimvalk
