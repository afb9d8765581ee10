#pragma once

#include "Brimvalk_ShapeButton.h"
#include "Brimvalk_TextButton.h"
#include "PresetManager.h"

#include <functional>
#include <memory>

namespace brimvalk
{
/** The preset browser: the current preset's name and the previous, next, load and save buttons, which it places
    along the top of a parent of the given width. A dialog that is still open goes away with it, and does nothing.
*/
class PresetController final : public juce::Button::Listener, public juce::ChangeListener, public juce::MouseListener
{
public:
    PresetController (juce::Component& parent, PresetManager&, int parentWidth);
    ~PresetController() override;

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /** For presses on the name. */
    void mouseDown (const juce::MouseEvent&) override;

    /** Starts at the current preset, or else in the product's preset folder. */
    void openLoadPresetDialog (bool startAtCurrentPreset);
    void openSavePresetDialog();

    /** Where the save dialog starts: a factory preset's namesake in the user folder, any other preset itself. */
    static juce::String proposeSavePath (juce::String currentPath);

private:
    using DialogCallback = std::function<void (const juce::FileChooser&)>;

    void addIconButton (Brimvalk_ShapeButton&, int shape, int distanceFromRight);
    static DialogCallback passResultTo (std::function<void (const juce::File&)> operation);
    void openDialog (const juce::String& title, const juce::File& start, int mode, const DialogCallback&);

    juce::Component& parentComponent;
    PresetManager& presetManager;
    const int width;

    Brimvalk_TextButton presetNameButton;
    Brimvalk_ShapeButton previousPresetButton, nextPresetButton, savePresetButton, loadPresetButton;

    const DialogCallback loadPresetCallback, savePresetCallback;
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetController)
};
} // namespace brimvalk
