#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// JUCE's parser recurses once for every nested element, expands entities without limit and trusts its input to be
// UTF-8, so a damaged or hostile document can take the host down. These look the text over before it gets there,
// and return null for a document that is unsafe just as for one that doesn't parse.
namespace brimvalk
{
std::unique_ptr<juce::XmlElement> parseUntrustedFile (const juce::File&);

/** For a block written by juce::AudioProcessor::copyXmlToBinary. */
std::unique_ptr<juce::XmlElement> parseUntrustedState (const void* data, int sizeInBytes);
} // namespace brimvalk
