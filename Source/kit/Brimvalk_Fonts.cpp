/*
 * Loads the two embedded faces that the sized fonts in the header are derived from, which is why
 * regular and bold must be declared first.
 */
#include "Brimvalk_Fonts.h"

#include <BinaryData.h>

namespace brimvalk
{
Fonts::Fonts()
    : regular (juce::Typeface::createSystemTypefaceFor (BinaryData::CantarellRegular_otf,
                                                        BinaryData::CantarellRegular_otfSize)),
      bold (juce::Typeface::createSystemTypefaceFor (BinaryData::CantarellBold_otf, BinaryData::CantarellBold_otfSize))
{
}
} // namespace brimvalk
