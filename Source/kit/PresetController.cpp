#include "PresetController.h"

#include "ProductConstants.h"

namespace brimvalk
{
namespace
{
void reveal (const juce::File& file)
{
#if JUCE_LINUX
    // JUCE would hand the path to a shell, which would run a folder name such as $(command) from a downloaded bank.
    if (const auto folder = file.getParentDirectory(); folder.isDirectory())
        juce::ChildProcess().start (juce::StringArray { "xdg-open", folder.getFullPathName() }, 0);
#else
    file.revealToUser();
#endif
}

/** No dialog on Linux adds the extension, and neither the dialogs nor the arrows find a preset without it. */
juce::File withPresetExtension (const juce::File& file)
{
    // Appended, because what follows the dot in "Bass v1.2" belongs to the name.
    return file.getFileName().matchesWildcard (kPresetExtension, ! juce::File::areFileNamesCaseSensitive())
               ? file
               : juce::File (file.getFullPathName() + kPresetExtension.removeCharacters ("*"));
}
} // namespace

PresetController::PresetController (juce::Component& parent, PresetManager& manager, int parentWidth)
    : parentComponent (parent),
      presetManager (manager),
      width (parentWidth),
      loadPresetCallback (passResultTo ([&manager] (const auto& file) { manager.loadPreset (file); })),
      savePresetCallback (
          passResultTo ([&manager] (const auto& file) { manager.savePreset (withPresetExtension (file)); }))
{
    presetNameButton.setBounds (150, 15, width - 300, 20);
    presetNameButton.addMouseListener (this, false);
    parentComponent.addAndMakeVisible (presetNameButton);

    addIconButton (previousPresetButton, Brimvalk_ShapeButton::leftChevron, 111);
    addIconButton (nextPresetButton, Brimvalk_ShapeButton::rightChevron, 86);
    addIconButton (loadPresetButton, Brimvalk_ShapeButton::box, 61);
    addIconButton (savePresetButton, Brimvalk_ShapeButton::plus, 34);

    // In this order, so that a state which the host restores from another thread just now can't be missed.
    presetManager.addChangeListener (this);
    presetNameButton.setText (presetManager.getCurrentPresetName());
}

PresetController::~PresetController()
{
    presetManager.removeChangeListener (this);
    presetNameButton.removeMouseListener (this);
}

void PresetController::buttonClicked (juce::Button* button)
{
    if (button == &previousPresetButton)
        presetManager.loadPreviousPreset();
    else if (button == &nextPresetButton)
        presetManager.loadNextPreset();
    else if (button == &loadPresetButton)
        openLoadPresetDialog (false);
    else if (button == &savePresetButton)
        openSavePresetDialog();
}

void PresetController::changeListenerCallback (juce::ChangeBroadcaster*)
{
    presetNameButton.setText (presetManager.getCurrentPresetName());
}

void PresetController::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCommandDown())
        reveal (presetManager.getCurrentPresetFile());
    else
        openLoadPresetDialog (! event.mods.isAltDown());
}

void PresetController::openLoadPresetDialog (bool startAtCurrentPreset)
{
    const auto start = startAtCurrentPreset ? presetManager.getCurrentPresetFile() : juce::File (kProductPresetPath);
    openDialog ("Load Preset", start, juce::FileBrowserComponent::openMode, loadPresetCallback);
}

void PresetController::openSavePresetDialog()
{
    const juce::File start (proposeSavePath (presetManager.getCurrentPresetPath()));
    openDialog ("Save Preset", start, juce::FileBrowserComponent::saveMode, savePresetCallback);
}

juce::String PresetController::proposeSavePath (juce::String path)
{
    // On Windows the default path has forward slashes, and one from a dialog has backslashes.
    const juce::StringArray separators { "/", "\\" };

    for (const auto& before : separators)
        for (const auto& after : separators)
            path = path.replace (before + "Factory" + after, before + "User" + after);

    return path;
}

void PresetController::addIconButton (Brimvalk_ShapeButton& button, int shape, int distanceFromRight)
{
    button.setBounds (width - distanceFromRight, 16, 20, 20);
    button.setShape (shape);
    button.setColour (ColourId::buttonNormal, Colours::white);
    button.setColour (ColourId::buttonPressed, Colours::grey);
    button.addListener (this);
    parentComponent.addAndMakeVisible (button);
}

auto PresetController::passResultTo (std::function<void (const juce::File&)> operation) -> DialogCallback
{
    return [operation] (const juce::FileChooser& chooser)
    {
        if (const auto file = chooser.getResult(); file != juce::File())
            operation (file);
    };
}

void PresetController::openDialog (const juce::String& title,
                                   const juce::File& start,
                                   int mode,
                                   const DialogCallback& callback)
{
    fileChooser = std::make_unique<juce::FileChooser> (title, start, kPresetExtension);
    fileChooser->launchAsync (mode | juce::FileBrowserComponent::canSelectFiles, callback);
}
} // namespace brimvalk
