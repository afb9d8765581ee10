#include "PreferenceManager.h"

#include "ProductConstants.h"
#include "UntrustedXml.h"

namespace brimvalk
{
PreferenceManager::PreferenceManager() : manufacturer (kManufacturer), product (kProductName)
{
    juce::PropertiesFile::Options options;
    options.applicationName = product;
    options.filenameSuffix = ".settings";
    options.folderName = manufacturer + "/" + product + "/";
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    applicationProperties.setStorageParameters (options);
}

void PreferenceManager::setPreference (const juce::String& key, double value)
{
    if (auto* settings = getSettings())
    {
        settings->setValue (key, value);
        settings->saveIfNeeded();
    }
}

double PreferenceManager::getPreference (const juce::String& key, double defaultValue)
{
    const auto* settings = getSettings();
    return settings != nullptr ? settings->getDoubleValue (key, defaultValue) : defaultValue;
}

juce::PropertiesFile* PreferenceManager::getSettings()
{
    const auto isSafe = [this] (bool forAllUsers)
    {
        auto options = applicationProperties.getStorageParameters();
        options.commonToAllUsers = forAllUsers;
        return readUntrustedFile (options.getDefaultFile()).has_value();
    };

    // JUCE parses both files at the first request for either.
    if (! isReadable.has_value())
        isReadable = isSafe (false) && isSafe (true) && applicationProperties.getUserSettings()->isValidFile();

    return *isReadable ? applicationProperties.getUserSettings() : nullptr;
}
} // namespace brimvalk
