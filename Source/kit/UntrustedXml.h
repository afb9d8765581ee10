#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

// JUCE's parser recurses once for every nested element, expands entities without limit and trusts its input to be
// UTF-8, so a damaged or hostile document can take the host down. These look the text over before it gets there,
// and treat a document that is unsafe, or far larger than any of ours, like one that doesn't parse.
namespace brimvalk
{
/** The file's text, which is empty if there is no such file, or nothing if it is unsafe. */
std::optional<juce::String> readUntrustedFile (const juce::File&);

std::unique_ptr<juce::XmlElement> parseUntrustedFile (const juce::File&);

/** For a block written by juce::AudioProcessor::copyXmlToBinary. */
std::unique_ptr<juce::XmlElement> parseUntrustedState (const void* data, int sizeInBytes);
} // namespace brimvalk
