#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Geometry that widgets have to agree on to look like one family.
namespace brimvalk
{
/** The ring of an overlay knob or a ratio knob, and the edge of a picture that lies under one. */
inline juce::Rectangle<float> getRingBounds (const juce::Component& widget)
{
    return widget.getLocalBounds().toFloat().reduced (8.0f);
}

/** A square that keeps a margin to the left and right edges and is centred between the top and the bottom. */
inline juce::Rectangle<float> getCentredSquare (const juce::Component& widget, float margin)
{
    const float side = (float) widget.getWidth() - 2.0f * margin;
    return widget.getLocalBounds().toFloat().withSizeKeepingCentre (side, side);
}

using Polyline = std::vector<juce::Point<float>>;

inline juce::Path toPath (const Polyline& points)
{
    juce::Path path;

    for (size_t i = 0; i < points.size(); ++i)
    {
        if (i == 0)
            path.startNewSubPath (points[i]);
        else
            path.lineTo (points[i]);
    }

    return path;
}
} // namespace brimvalk
