# What the finished VST3 module needs on each system beyond what JUCE gives it.
if(LINUX)
    target_link_options(BrimvalkGlitmora3_VST3 PRIVATE
        LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/LinuxExports.map)
endif()

if(WIN32)
    # JUCE 7.0.5 gives a VST3 no version resource. Where a later one does, a second would not link.
    get_target_property(sources BrimvalkGlitmora3_VST3 SOURCES)
    get_target_property(libraries BrimvalkGlitmora3_VST3 LINK_LIBRARIES)

    if(NOT "${sources};${libraries}" MATCHES "resources\\.rc|_rc_lib")
        configure_file(${CMAKE_CURRENT_LIST_DIR}/WindowsVersion.rc.in WindowsVersion.rc @ONLY)
        target_sources(BrimvalkGlitmora3_VST3 PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/WindowsVersion.rc)
    endif()
endif()
