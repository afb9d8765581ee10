#include "WarningBox.h"

#include "ProductConstants.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_WINDOWS
#include <windows.h>
#endif

namespace brimvalk
{
namespace
{
const juce::String kTitle = kManufacturer + " " + kProductName;

#if JUCE_WINDOWS
// Once dismissed, JUCE's box returns into our code and JUCE's message queue, and crashes a host that has unloaded
// them meanwhile. This one needs no queue, and its thread keeps the module loaded until it ends.
struct Box
{
    std::wstring title, message;
    HMODULE module = nullptr;
};

DWORD WINAPI runBox (void* argument)
{
    std::unique_ptr<Box> box (static_cast<Box*> (argument));
    MessageBoxW (nullptr, box->message.c_str(), box->title.c_str(), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);

    const auto module = box->module;
    box.reset();
    FreeLibraryAndExitThread (module, 0);
}
#endif
} // namespace

void showWarning (const juce::String& message)
{
#if JUCE_WINDOWS
    auto box = std::make_unique<Box> (Box { kTitle.toWideCharPointer(), message.toWideCharPointer() });
    GetModuleHandleExW (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR> (&kTitle), &box->module);

    if (const auto thread = CreateThread (nullptr, 0, runBox, box.get(), 0, nullptr))
    {
        box.release();
        CloseHandle (thread);
    }
    else
    {
        FreeLibrary (box->module);
    }
#else
    juce::NativeMessageBox::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, kTitle, message);
#endif
}
} // namespace brimvalk
