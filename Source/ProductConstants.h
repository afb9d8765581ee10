/*
 * Composes the preset paths from the name strings, so the constants must stay in this order: each
 * path is initialised from those above it. Outside macOS and Windows the path keeps a literal
 * tilde for the home directory.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace brimvalk
{
const juce::String kManufacturer = "Brimvalk";
const juce::String kProductName = "Glitmora v3";
const juce::String kProductVersion = "3.0.0";
const juce::String kPresetExtension = "*.bk";

#if JUCE_MAC
const juce::String kProductPresetPath = "/Library/Audio/Presets/" + kManufacturer + "/" + kProductName;
#elif JUCE_WINDOWS
const juce::String kProductPresetPath =
    "C:/Program Files/Common Files/" + kManufacturer + "/" + kProductName + "/Presets";
#else
const juce::String kProductPresetPath = "~/.local/share/" + kManufacturer + "/" + kProductName + "/Presets";
#endif

const juce::String kDefaultPresetPath = kProductPresetPath + "/Factory/Default.bk";
} // namespace brimvalk
