/*
 * Keeps numeric preferences in a settings file through JUCE's ApplicationProperties. Both
 * accessors go through getSettings, whose first call screens the files on disk before JUCE may
 * parse them. If the user's file fails, writes are dropped and reads give the caller's default.
 */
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
    // A failure is remembered as well, so the files are checked once in the life of this object.
    if (! isReadable.has_value())
        isReadable = openFiles();

    return *isReadable ? applicationProperties.getUserSettings() : nullptr;
}

bool PreferenceManager::openFiles()
{
    auto options = applicationProperties.getStorageParameters();
    const auto userFile = options.getDefaultFile();
    options.commonToAllUsers = true;

    // JUCE can't be kept from parsing a file for all users too. Given an absolute folder, it takes the user's for both.
    if (! readUntrustedFile (options.getDefaultFile()).has_value())
    {
        options.folderName = userFile.getParentDirectory().getFullPathName();
        applicationProperties.setStorageParameters (options);
    }

    // The order matters: getUserSettings makes JUCE parse the file, so the screening has to come
    // first. A missing file passes both checks, as it reads as empty text and JUCE counts it as
    // valid.
    return readUntrustedFile (userFile).has_value() && applicationProperties.getUserSettings()->isValidFile();
}
} // namespace brimvalk
