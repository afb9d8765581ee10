#include "PresetManager.h"

#include "ProductConstants.h"
#include "UntrustedXml.h"
#include "WarningBox.h"

#include <cmath>
#include <optional>

namespace brimvalk
{
namespace
{
constexpr const char* kProductAttribute = "product";
constexpr const char* kVersionAttribute = "version";
constexpr const char* kPathAttribute = "presetPath";

// The names under which juce::AudioProcessorValueTreeState keeps a parameter.
constexpr const char* kParameterType = "PARAM";
constexpr const char* kIdProperty = "id";
constexpr const char* kValueProperty = "value";

/** JUCE takes a write that a full disk cut short for a success, so the copy is measured before it replaces a file. */
bool writeCompletely (const juce::XmlElement& xml, const juce::File& file)
{
    const juce::TemporaryFile copy (file);

    return xml.writeTo (copy.getFile()) && copy.getFile().getSize() == (juce::int64) xml.toString().getNumBytesAsUTF8()
           && copy.overwriteTargetFileWithTemporary();
}

std::optional<double> readFiniteNumber (const juce::String& text)
{
    // JUCE's reader overflows an int on a long exponent, which one damaged decimal point is enough to make.
    constexpr int longestExponent = 4; // with its sign

    if (text.isEmpty() || text.trim().fromFirstOccurrenceOf ("e", false, true).length() > longestExponent)
        return {};

    const double number = text.getDoubleValue();
    return std::isfinite (number) ? std::optional (number) : std::nullopt;
}

/** Takes over only the last finite value of each identifier. A parameter that is left without one gets its default. */
juce::ValueTree toParameterTree (const juce::XmlElement& xml)
{
    juce::ValueTree tree (PresetManager::kStateType);

    for (const auto* child : xml.getChildIterator())
    {
        const auto value = readFiniteNumber (child->getStringAttribute (kValueProperty));

        if (! value.has_value())
            continue;

        juce::ValueTree entry (kParameterType);
        entry.setProperty (kIdProperty, child->getStringAttribute (kIdProperty), nullptr);
        entry.setProperty (kValueProperty, *value, nullptr);
        tree.removeChild (tree.getChildWithProperty (kIdProperty, entry[kIdProperty]), nullptr);
        tree.appendChild (entry, nullptr);
    }

    return tree;
}

/** On its way back in, a saved value passes through its curve twice, and about one in a thousand comes out a last
    bit off, which the circuit-bent filter makes audible. This bisects for the position that gives what was saved.
    A value that no position gives, as in a file edited by hand, is rounded the usual way.
*/
float findPosition (const juce::RangedAudioParameter& parameter, float savedValue)
{
    constexpr int maxHalvings = 40;
    float low = 0.0f, high = 1.0f;

    for (int i = 0; i < maxHalvings; ++i)
    {
        const float middle = 0.5f * (low + high);
        const float heard = parameter.convertFrom0to1 (parameter.convertTo0to1 (parameter.convertFrom0to1 (middle)));

        if (heard == savedValue)
            return middle;

        (heard < savedValue ? low : high) = middle;
    }

    return parameter.convertTo0to1 (savedValue);
}

/** Gives the audio thread exactly the value in the tree, or else exactly the default. */
void undoRounding (juce::RangedAudioParameter& parameter, std::atomic<float>& heard, const juce::ValueTree& saved)
{
    const float value = saved.getChildWithProperty (kIdProperty, parameter.paramID)
                            .getProperty (kValueProperty, parameter.convertFrom0to1 (parameter.getDefaultValue()));

    if (heard == value)
        return;

    parameter.setValueNotifyingHost (findPosition (parameter, value));

    // JUCE 7.0.9 doesn't pass on a change of only the last bit.
    heard = parameter.convertFrom0to1 (parameter.getValue());
}

/** A switch that the host set to 0.7 is on already, so JUCE leaves it at 0.7 when a state says on. */
void snapSwitches (const juce::AudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        const float snapped = parameter->getValue() >= 0.5f ? 1.0f : 0.0f;

        if (parameter->isBoolean() && parameter->getValue() != snapped)
            parameter->setValueNotifyingHost (snapped);
    }
}
} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& state)
    : parameters (state),
      currentPresetPath (kDefaultPresetPath)
{
}

void PresetManager::loadPreset (const juce::File& file)
{
    const auto root = parseUntrustedFile (file);

    if (root == nullptr)
        return;

    if (root->getTagName() != kManufacturer || root->getStringAttribute (kProductAttribute) != kProductName)
        showAlertForPreset (file.getFileNameWithoutExtension());
    else if (loadParametersFrom (*root))
        setCurrentPresetPath (file.getFullPathName());
}

void PresetManager::savePreset (const juce::File& file)
{
    auto root = createRootWithParameters();
    root.setAttribute (kProductAttribute, kProductName);
    root.setAttribute (kVersionAttribute, kProductVersion);

    if (writeCompletely (root, file))
        setCurrentPresetPath (file.getFullPathName());
    else
        showWarning ("Unable to save preset \"" + file.getFileNameWithoutExtension() + "\".");
}

void PresetManager::stepPreset (int distance)
{
    auto presets = getPresetList();
    presets.sort();

    if (const int index = presets.indexOf (getCurrentPresetFile()); index >= 0)
        loadPreset (presets[juce::negativeAwareModulo (index + distance, presets.size())]);
    else
        loadPreset (juce::File (kDefaultPresetPath));
}

juce::Array<juce::File> PresetManager::getPresetList() const
{
    return getCurrentPresetFile().getParentDirectory().findChildFiles (juce::File::findFiles, false, kPresetExtension);
}

juce::String PresetManager::getCurrentPresetPath() const
{
    const juce::ScopedLock lock (pathLock);
    return currentPresetPath;
}

juce::File PresetManager::getCurrentPresetFile() const
{
    return { getCurrentPresetPath() };
}

juce::String PresetManager::getCurrentPresetName() const
{
    return getCurrentPresetFile().getFileNameWithoutExtension();
}

void PresetManager::setCurrentPresetPath (const juce::String& path)
{
    {
        const juce::ScopedLock lock (pathLock);
        currentPresetPath = path;
    }

    sendChangeMessage();
}

void PresetManager::showAlertForPreset (const juce::String& presetName)
{
    showWarning ("Unable to read data from preset \"" + presetName
                 + "\": incompatible format. Please remove this file from the preset folder.");
}

juce::XmlElement PresetManager::createStateXml() const
{
    auto root = createRootWithParameters();
    root.setAttribute (kPathAttribute, getCurrentPresetPath());
    return root;
}

void PresetManager::loadStateXml (const juce::XmlElement* root)
{
    if (root == nullptr || root->getTagName() != kManufacturer)
        return;

    loadParametersFrom (*root);

    if (const auto path = root->getStringAttribute (kPathAttribute); path.isNotEmpty())
        setCurrentPresetPath (path);
}

juce::XmlElement PresetManager::createRootWithParameters() const
{
    const auto tree = parameters.copyState();

    // JUCE 7.0.9 can leave the tree a last bit away from what is heard.
    for (auto entry : tree)
        if (const auto* heard = parameters.getRawParameterValue (entry[kIdProperty].toString()))
            entry.setProperty (kValueProperty, heard->load(), nullptr);

    juce::XmlElement root (kManufacturer);
    root.addChildElement (tree.createXml().release());
    return root;
}

bool PresetManager::loadParametersFrom (const juce::XmlElement& root)
{
    const auto* xml = root.getFirstChildElement();

    while (xml != nullptr && ! xml->getTagName().equalsIgnoreCase (kStateType))
        xml = xml->getNextElement();

    if (xml == nullptr)
        return false;

    // The state object gets a copy, because from then on other threads write to that tree.
    const auto saved = toParameterTree (*xml);
    parameters.replaceState (saved.createCopy());

    for (auto* each : parameters.processor.getParameters())
        if (auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (each))
            undoRounding (*parameter, *parameters.getRawParameterValue (parameter->paramID), saved);

    snapSwitches (parameters.processor);
    return true;
}
} // namespace brimvalk
