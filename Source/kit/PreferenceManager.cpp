#include "PreferenceManager.h"

#include "ProductConstants.h"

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
    if (auto* settings = applicationProperties.getUserSettings(); settings->isValidFile())
    {
        settings->setValue (key, value);
        settings->saveIfNeeded();
    }
}

double PreferenceManager::getPreference (const juce::String& key, double defaultValue)
{
    const auto* settings = applicationProperties.getUserSettings();
    return settings->isValidFile() ? settings->getDoubleValue (key, defaultValue) : defaultValue;
}
} // namespace brimvalk
