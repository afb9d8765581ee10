#include "UntrustedXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <string_view>

namespace brimvalk
{
namespace
{
// Our own documents are three deep and under 2 kB. The size bounds the steps in JUCE that take quadratic time.
constexpr int kMaxDepth = 64;
constexpr int kMaxBytes = 64 * 1024;

constexpr auto kNotFound = std::string_view::npos;

bool startsWith (std::string_view text, std::string_view prefix)
{
    return text.substr (0, prefix.size()) == prefix;
}

// Each of these is given text that starts with its construct, and returns the construct's length or kNotFound.

size_t measureDelimited (std::string_view text, std::string_view opener, std::string_view closer)
{
    const auto end = text.find (closer, opener.size());
    return end == kNotFound ? kNotFound : end + closer.size();
}

/** JUCE reads an entity up to the next semicolon, so a loose one could hide quotes and tags from us. */
size_t measureEntity (std::string_view text)
{
    const auto end = text.find_first_of (";<>\"'&", 1);
    return end != kNotFound && text[end] == ';' ? end + 1 : kNotFound;
}

/** A '<' inside a tag is refused, and with it any document type that declares entities. */
size_t measureTag (std::string_view text)
{
    char quote = 0;

    for (size_t i = 1; i < text.size(); ++i)
    {
        const char c = text[i];

        if (c == '<' || (c == '&' && measureEntity (text.substr (i)) == kNotFound))
            break;

        if (c == quote)
            quote = 0;
        else if (quote == 0 && (c == '"' || c == '\''))
            quote = c;
        else if (quote == 0 && c == '>')
            return i + 1;
    }

    return kNotFound;
}

int depthChangeOf (std::string_view tag)
{
    if (startsWith (tag, "</"))
        return -1;

    return tag[tag.size() - 2] == '/' ? 0 : 1;
}

bool isSafeToParse (const juce::String& document)
{
    std::string_view text (document.toRawUTF8());
    int depth = 0;

    // JUCE decodes an overlong sequence, so one could be a '<' to it and not to us.
    if (juce::CharPointer_UTF8::getBytesRequiredFor (document.getCharPointer()) != text.size())
        return false;

    for (auto start = text.find_first_of ("<&"); start != kNotFound; start = text.find_first_of ("<&"))
    {
        text.remove_prefix (start);
        auto length = kNotFound;

        if (startsWith (text, "&"))
            length = measureEntity (text);
        else if (startsWith (text, "<!--"))
            length = measureDelimited (text, "<!--", "-->");
        else if (startsWith (text, "<![CDATA["))
            length = measureDelimited (text, "<![CDATA[", "]]>");
        else if (startsWith (text, "<?")) // inside an element, one with text after it makes JUCE loop for ever
            length = depth == 0 ? measureDelimited (text, "<?", "?>") : kNotFound;
        else if (length = measureTag (text); length != kNotFound)
            depth += depthChangeOf (text.substr (0, length));

        if (length == kNotFound || depth > kMaxDepth)
            return false;

        text.remove_prefix (length);
    }

    return true;
}
} // namespace

std::optional<juce::String> readUntrustedFile (const juce::File& file)
{
    if (file.getSize() > kMaxBytes)
        return {};

    const auto text = file.loadFileAsString();
    return isSafeToParse (text) ? std::optional (text) : std::nullopt;
}

std::unique_ptr<juce::XmlElement> parseUntrustedFile (const juce::File& file)
{
    // Parsed as a string, a document has no folder from which to pull in other files.
    return juce::parseXML (readUntrustedFile (file).value_or (""));
}

std::unique_ptr<juce::XmlElement> parseUntrustedState (const void* data, int sizeInBytes)
{
    // A marker and the length of the text, four bytes each.
    constexpr int lengthOffset = 4, headerSize = 8;

    if (data == nullptr || sizeInBytes <= headerSize)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    const auto statedLength = (int) juce::ByteOrder::littleEndianInt (bytes + lengthOffset);
    const int length = juce::jlimit (0, sizeInBytes - headerSize, statedLength);
    const auto* text = bytes + headerSize;

    if (length > kMaxBytes || ! juce::CharPointer_UTF8::isValidString (text, length)
        || ! isSafeToParse (juce::String::fromUTF8 (text, length)))
        return nullptr;

    return juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);
}
} // namespace brimvalk
