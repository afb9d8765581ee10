/*
 * Loads the built module as a host would and checks what can be seen from outside: its identity,
 * parameter list, channel layouts, sound, state and windows. The sound is held against a rig that
 * runs the processor directly, so a difference points to the wrapping. Windows are judged by
 * single pixels of a screenshot. The last tests follow the module itself, which has to leave the
 * process once its instances and windows are gone.
 */
#include "ProductConstants.h"
#include "support/SandboxTest.h"
#include "support/Vst3Host.h"

#include <pluginterfaces/base/ipluginbase.h>

#if JUCE_LINUX
#include <dlfcn.h>
#else
#include <windows.h>
#endif

using namespace test;

namespace
{
// These are four-character codes with the first character in the highest byte: 0x42, 0x52, 0x4d
// and 0x4b spell BRMK. Hosts find the plugin by the class identifiers built from them.
constexpr int BRMK = 0x42524d4b, glt3 = 0x676c7433;

// The plugin is loaded after the base class has set up the sandbox and is destroyed before the
// sandbox goes. The check sits in SetUp because a fatal failure there keeps the test body from
// running with a null pointer.
struct Module : SandboxTest
{
    void SetUp() override { ASSERT_NE (plugin, nullptr); }

    std::unique_ptr<juce::AudioPluginInstance> plugin = loadPlugin();
};
} // namespace

TEST_F (Module, IsListedUnderTheIdentityThatProjectsStore)
{
    juce::DynamicLibrary library (getModuleFile().getFullPathName());
    const auto getFactory = reinterpret_cast<GetFactoryProc> (library.getFunction ("GetPluginFactory"));
    ASSERT_NE (getFactory, nullptr);
    // The factory comes with a reference already counted, and owned takes it over without adding
    // another. The library is declared first, so it is closed only after the factory has been
    // released.
    const auto factory = Steinberg::owned (getFactory());

    Steinberg::PFactoryInfo maker;
    ASSERT_EQ (factory->getFactoryInfo (&maker), Steinberg::kResultOk);
    EXPECT_STREQ (maker.vendor, "Brimvalk");
    EXPECT_STREQ (maker.email, "");
    EXPECT_EQ (maker.flags, 16);

    // The two identifiers differ only in their second group.
    const Steinberg::PClassInfo classes[] = {
        { Steinberg::FUID (0xabcdef01, 0x9182faeb, BRMK, glt3), 0, "Audio Module Class", "Glitmora v3" },
        { Steinberg::FUID (0xabcdef01, 0x1234abcd, BRMK, glt3), 0, "Component Controller Class", "Glitmora v3" },
    };

    for (const int index : { 0, 1 })
    {
        Steinberg::PClassInfo info;
        ASSERT_EQ (factory->getClassInfo (index, &info), Steinberg::kResultOk);
        // An identifier is 16 raw bytes that may include zeros, so it is compared as hex and not
        // as a C string.
        EXPECT_EQ (juce::String::toHexString (info.cid, 16), juce::String::toHexString (classes[index].cid, 16));
        EXPECT_STREQ (info.category, classes[index].category);
        EXPECT_STREQ (info.name, classes[index].name);
    }

    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (description.version, "3.0.0");
    EXPECT_EQ (description.category, "Fx|Delay|Modulation");
    EXPECT_FALSE (description.isInstrument || plugin->acceptsMidi() || plugin->producesMidi());

    plugin->prepareToPlay (Rig::kSampleRate, Rig::kBlockSize);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 300.0);
    EXPECT_EQ (plugin->getLatencySamples(), 0);
}

// The Audio Unit and AAX wrappers can't be built without their SDKs, but these are the values that they would get.
TEST (Identity, ReachesTheCompilerForTheOtherFormats)
{
    EXPECT_STREQ (JucePlugin_Desc, "circuit-bent filter");
    EXPECT_EQ (JucePlugin_VersionCode, 0x30000);

    // These macros expand to bare tokens instead of strings, so they have to be turned into text
    // before they can be compared.
    EXPECT_STREQ (JUCE_STRINGIFY (JucePlugin_AUMainType), "'aufx'");
    EXPECT_STREQ (JUCE_STRINGIFY (JucePlugin_AUExportPrefix) "Factory", "BrimvalkGlitmora3AUFactory");
    EXPECT_EQ (JucePlugin_AUManufacturerCode, BRMK);
    EXPECT_EQ (JucePlugin_AUSubType, glt3);

    EXPECT_STREQ (JUCE_STRINGIFY (JucePlugin_AAXIdentifier), "example.brimvalk.Glitmora3");
    EXPECT_EQ (JucePlugin_AAXCategory, 48);
    EXPECT_EQ (JucePlugin_AAXManufacturerCode, BRMK);
    EXPECT_EQ (JucePlugin_AAXProductId, glt3);
}

TEST_F (Module, ListsItsParametersInOrderWithTheirTexts)
{
    // The name, then the texts of the default and of the normalised values 0, 0.75 and 1.
    const char* const rows[] = {
        "CBF Frequency | 2.50 kHz | 20.0 Hz | 8.45 kHz | 20.00 kHz",
        "CBF Resonance | 50.0 % | 0.0 % | 75.0 % | 100.0 %",
        "CBF Mode | A | A | B | B",
        "CBF Gate | -60.0 dB | -96.0 dB | -33.0 dB | -12.0 dB",
        "CBF Level | 50.0 % | 0.0 % | 75.0 % | 100.0 %",
        "LFO1 Depth | 0.0 % | -100.0 % | +25.0 % | +100.0 %",
        "LFO1 Sync | On | Off | On | On",
        "LFO1 Frequency | +1.00 Hz | -20.00 Hz | +2.50 Hz | +20.00 Hz",
        "LFO1 Rate N | 1 | 1 | 24 | 32",
        "LFO1 Rate D | 4 | 1 | 24 | 32",
        "LFO1 Waveform | Sine | Sine | Exponent | 4-step",
        "LFO1 Stereo | 0.0 deg | -180.0 deg | +45.0 deg | +180.0 deg",
        "MMF Frequency | 20.00 kHz | 20.0 Hz | 8.45 kHz | 20.00 kHz",
        "MMF Resonance | 20.0 % | 0.0 % | 75.0 % | 100.0 %",
        "MMF Slope | 2 | 1 | 3 | 4",
        "MMF Mode | Low-Pass | Bypass | Notch | Peaking",
        "Dry/Wet Mix | 100.0 % | 0.0 % | 75.0 % | 100.0 %",
        "LFO2 Depth | 0.0 % | -100.0 % | +12.5 % | +100.0 %",
        "LFO2 Sync | On | Off | On | On",
        "LFO2 Frequency | +1.00 Hz | -20.00 Hz | +5.00 Hz | +20.00 Hz",
        "LFO2 Rate N | 1 | 1 | 24 | 32",
        "LFO2 Rate D | 4 | 1 | 24 | 32",
        "LFO2 Waveform | Sine | Sine | Exponent | 4-step",
        "LFO2 Stereo | 0.0 deg | -180.0 deg | +45.0 deg | +180.0 deg",
        "Bypass | Off | Off | On | On",
    };

    const auto& parameters = plugin->getParameters();
    // There are 25 rows: the 24 parameters that the state stores, and Bypass. The count has to
    // match before an index is used to look up a row.
    ASSERT_EQ ((size_t) parameters.size(), std::size (rows));

    for (const auto* parameter : parameters)
    {
        auto row = parameter->getName (100);

        // At 0.75 the cubic cutoff is 20 + 19980 * 0.421875, about 8449 Hz, which reads 8.45 kHz.
        // A rate from 1 to 32 gives 1 + 0.75 * 31 = 24.25 and reads 24.
        for (const float value : { parameter->getDefaultValue(), 0.0f, 0.75f, 1.0f })
            row << " | " << parameter->getText (value, 100);

        EXPECT_EQ (row, rows[parameter->getParameterIndex()]);
        EXPECT_TRUE (parameter->isAutomatable());
    }
}

TEST_F (Module, PlaysLikeTheProcessorInItsThreeLayoutsAndRefusesOthers)
{
    for (const auto& [inputs, outputs] : { std::pair { 2, 1 }, { 2, 6 }, { 3, 3 } })
        EXPECT_FALSE (setChannels (*plugin, inputs, outputs)) << inputs << " to " << outputs;

    for (const auto& [inputs, outputs] : { std::pair { 1, 1 }, { 1, 2 }, { 2, 2 } })
    {
        // Both sides are new for each layout, so nothing left from an earlier one can enter the
        // comparison.
        Rig rig;
        const auto instance = loadPlugin();
        ASSERT_TRUE (setChannels (*instance, inputs, outputs) && setChannels (rig.processor, inputs, outputs));

        auto input = makeLoop (Rig::kSampleRate, 4096);
        // The buffer carries the input in and the output back, so it needs the larger number of
        // channels. In these layouts that is the number of outputs.
        input.setSize (outputs, input.getNumSamples(), true);
        const auto output = playThrough (*instance, { input, Rig::kSampleRate });

        // Two silent outputs would match as well, so the sound has to be there first.
        EXPECT_GT (peakOf (output), 0.1f);
        EXPECT_EQ (maxDifference (output, rig.play (input)), 0.0f) << inputs << " to " << outputs;
    }
}

TEST_F (Module, CarriesItsStateIntoASecondInstance)
{
    const auto input = makeLoop (Rig::kSampleRate, 4096);
    const auto& parameters = plugin->getParameters();
    juce::Random random (3);

    // Bypass is left out, because a random value could switch it on and hide the effect of all the
    // others.
    for (auto* parameter : parameters)
        if (parameter != plugin->getBypassParameter())
            parameter->setValueNotifyingHost (random.nextFloat());

    // The host hands changes over with the next block.
    const auto output = playThrough (*plugin, { input, Rig::kSampleRate });
    juce::MemoryBlock state;
    plugin->getStateInformation (state);

    const auto second = loadPlugin();
    second->setStateInformation (state.getData(), (int) state.getSize());

    for (int i = 0; i < parameters.size(); ++i)
        EXPECT_EQ (second->getParameters()[i]->getCurrentValueAsText(), parameters[i]->getCurrentValueAsText());

    // The random settings must be clearly audible against the defaults. Otherwise the exact match
    // below would also pass if no state had been carried over.
    EXPECT_GT (maxDifference (output, Rig().play (input)), 0.1f);
    EXPECT_EQ (maxDifference (playThrough (*second, { input, Rig::kSampleRate }), output), 0.0f);
}

TEST_F (Module, OpensClosesAndReopensTheWindowsOfTwoInstances)
{
    const auto second = loadPlugin();
    // The window is 516 pixels wide, so at 600 this one stays clear of another at the left edge of
    // the screen.
    const PluginWindow stayingOpen (*second, { 600, 0 });

    const auto expectWindow = [] (const PluginWindow& window)
    {
        const auto screenshot = window.takeScreenshot();

        EXPECT_EQ (screenshot.getBounds().toString(), "0 0 516 582");
        EXPECT_EQ (screenshot.getPixelAt (451, 399).toString(), "ffe65758") << "the mix knob";
    };

    // Each window is a temporary that closes at the end of its round, so the second round opens a
    // new one on the same instance.
    for (int round = 0; round < 2; ++round)
        expectWindow (PluginWindow (*plugin));

    // The first instance goes away while the window of the second is open, which must still draw
    // properly.
    plugin.reset();
    expectWindow (stayingOpen);
}

// Like many hosts on Linux, ours gives all its windows one run loop. A frozen window keeps its pixels.
TEST_F (Module, KeepsEitherWindowAliveWhenTheOtherCloses)
{
    // This is the index of the Dry/Wet Mix, the seventeenth row in the list of parameters.
    constexpr int mix = 16;

    for (const size_t closing : { 0u, 1u })
    {
        // The instances are declared before the windows, so each window closes before the instance
        // that it shows is destroyed.
        const std::unique_ptr<juce::AudioPluginInstance> instances[] = { loadPlugin(), loadPlugin() };
        std::optional<PluginWindow> windows[2];
        windows[0].emplace (*instances[0]);
        windows[1].emplace (*instances[1], juce::Point (600, 0));

        const size_t staying = 1 - closing;
        // The mix starts at 100 %, so the pointer covers this pixel at the end of its travel and
        // makes it dark. At 0 % the pointer has moved away and the colour of the knob shows.
        const auto getEndOfMixTravel = [&] { return windows[staying]->takeScreenshot().getPixelAt (464, 412); };
        ASSERT_EQ (getEndOfMixTravel().toString(), "ff2a2a2a") << "the knob's pointer";

        windows[closing].reset();
        instances[staying]->getParameters()[mix]->setValueNotifyingHost (0.0f);

        // The repaint needs the message loop, so the pixel is polled while the loop runs instead
        // of being read at once.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return getEndOfMixTravel().toString() == "ffe65758"; })) << closing;
    }
}

#if JUCE_LINUX
TEST (ModuleLifetime, EndsCleanlyAfterAWindowAndCanBeginAgain)
{
    // With RTLD_NOLOAD, dlopen finds the module only if it is already in the process. A hit still
    // raises its count, so dlclose has to balance it, or asking would itself keep the module
    // loaded.
    const auto isLoaded = [path = getModuleFile().getFullPathName()]
    {
        auto* handle = dlopen (path.toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);
        return handle != nullptr && dlclose (handle) == 0;
    };

    // The second round shows that the module can be loaded afresh after it has been unloaded.
    for (int round = 0; round < 2; ++round)
    {
        {
            // The sandbox is declared first and so outlives the plugin. Both are gone at the end
            // of this block, after which the module has to have left the process.
            const Sandbox sandbox;
            const auto plugin = loadPlugin();
            ASSERT_NE (plugin, nullptr);
            EXPECT_TRUE (PluginWindow (*plugin).takeScreenshot().isValid());
            EXPECT_TRUE (isLoaded());
        }

        EXPECT_FALSE (isLoaded());
    }
}
#else
TEST (ModuleLifetime, OutlastsAWarningThatIsUpWhenTheHostUnloadsIt)
{
    // GetModuleHandleW doesn't raise the module's count, so asking has no influence on when it is
    // unloaded.
    const auto isLoaded = []
    { return GetModuleHandleW (getModuleFile().getFileName().toWideCharPointer()) != nullptr; };
    const auto findBox = [] { return FindWindowW (nullptr, L"Brimvalk Glitmora v3"); };

    {
        const Sandbox sandbox;
        // The root element is a foreign one, so loading this preset brings up the warning. It is
        // the only file in the folder of the current preset, and a step to the next one comes back
        // to it.
        writeText (brimvalk::kDefaultPresetPath, "<AnotherMaker/>");
        const auto plugin = loadPlugin();
        ASSERT_NE (plugin, nullptr);
        const PluginWindow window (*plugin);
        ASSERT_TRUE (window.takeScreenshot().isValid());

        // A box that held up this thread would otherwise hang the test.
        const auto timeout = SetTimer (nullptr, 0, 15000, [] (HWND, UINT, UINT_PTR, DWORD) { std::abort(); });

        SetCursorPos (440, 26); // the arrow to the next preset
        mouse_event (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        // While there is no box, the handle is null, which counts as not visible, and the loop
        // goes on.
        const bool isUp = runMessageLoopUntil ([&] { return IsWindowVisible (findBox()); });
        // The timer is stopped before the check, since a failure leaves the test here and the
        // timer would then abort a later one.
        KillTimer (nullptr, timeout);
        ASSERT_TRUE (isUp);
    }

    // The plugin and its window are gone by now, but the box is still up and needs the module's
    // code.
    ASSERT_TRUE (isLoaded());
    SendMessageW (findBox(), WM_CLOSE, 0, 0);

    // The first sandbox ended with the block above, so another covers what the module still does
    // until it is unloaded.
    const Sandbox sandbox;
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! isLoaded(); }));
}

TEST_F (Module, CarriesItsVersionInformation)
{
    const auto path = getModuleFile().getFullPathName();
    // If the module carried no version information, the size would be 0 and the call below would
    // fail.
    std::vector<char> info (GetFileVersionInfoSizeW (path.toWideCharPointer(), nullptr));
    ASSERT_TRUE (GetFileVersionInfoW (path.toWideCharPointer(), 0, (DWORD) info.size(), info.data()));

    const std::pair<std::string, const char*> rows[] = { { "CompanyName", "Brimvalk" },
                                                         { "FileDescription", "BrimvalkGlitmora3" },
                                                         { "ProductName", "BrimvalkGlitmora3" },
                                                         { "FileVersion", "3.0.0" },
                                                         { "ProductVersion", "3.0.0" } };

    for (const auto& [key, expected] : rows)
    {
        void* text = nullptr;
        UINT length = 0;
        // The path names the table by language and code page, 0409 and 04E4, which is 1252. The
        // text points into the block above and isn't a copy. If a key is missing, the pointer
        // stays null, and the comparison fails without reading it.
        VerQueryValueA (info.data(), ("\\StringFileInfo\\040904E4\\" + key).c_str(), &text, &length);
        EXPECT_STREQ (static_cast<const char*> (text), expected) << key;
    }
}
#endif
