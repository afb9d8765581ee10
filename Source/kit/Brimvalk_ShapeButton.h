#pragma once

#include "Brimvalk_Button.h"

namespace brimvalk
{
/** A button that shows a line icon. The corners follow its size; the other icons are drawn for 20 by 20. */
class Brimvalk_ShapeButton final : public Brimvalk_Button
{
public:
    /** Any other number draws nothing. */
    enum Shape : int
    {
        topLeftCorner,
        bottomRightCorner,
        leftChevron,
        rightChevron,
        plus,
        box
    };

    Brimvalk_ShapeButton();

    void setShape (int newShape);

    void paint (juce::Graphics&) override;

private:
    juce::Path createIcon() const;

    int shape = topLeftCorner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Brimvalk_ShapeButton)
};
} // namespace brimvalk
