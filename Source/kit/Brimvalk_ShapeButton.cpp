/*
 * Draws one of several line icons in the button's current colour. setShape stores the number, and
 * paint builds the path afresh from it and the current size.
 */
#include "Brimvalk_ShapeButton.h"

#include "Brimvalk_Drawing.h"

namespace brimvalk
{
Brimvalk_ShapeButton::Brimvalk_ShapeButton() : Brimvalk_Button ("Shape", juce::Colours::white, juce::Colours::grey) {}

void Brimvalk_ShapeButton::setShape (int newShape)
{
    // exchange stores the new shape and returns the old one, so setting the same shape again costs
    // no repaint.
    if (std::exchange (shape, newShape) != newShape)
        repaint();
}

void Brimvalk_ShapeButton::paint (juce::Graphics& g)
{
    g.setColour (getCurrentColour());
    g.strokePath (createIcon(), { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

juce::Path Brimvalk_ShapeButton::createIcon() const
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    juce::Path icon;

    switch (shape)
    {
        // At 20 by 20 this runs from (7, 12) up to (7, 7) and across to (12, 7).
        case topLeftCorner: return toPath ({ { 7, h - 8 }, { 7, 7 }, { w - 8, 7 } });
        case bottomRightCorner: return toPath ({ { 8, h - 7 }, { w - 7, h - 7 }, { w - 7, 8 } });
        case leftChevron: return toPath ({ { 12, 6 }, { 8, 10 }, { 12, 14 } });
        case rightChevron: return toPath ({ { 8, 6 }, { 12, 10 }, { 8, 14 } });

        case plus:
            icon = toPath ({ { 8, 6 }, { 8, 14 } });
            // Added as a separate path so that no line joins the two bars.
            icon.addPath (toPath ({ { 4, 10 }, { 12, 10 } }));
            return icon;

        case box: icon.addRoundedRectangle (5.0f, 6.0f, 10.0f, 8.0f, 1.5f); return icon;

        default: return icon;
    }
}
} // namespace brimvalk
