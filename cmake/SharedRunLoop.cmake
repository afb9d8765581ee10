# JUCE 7's VST3 wrapper notes the host's run loop once for each window, but forgets every note of it when one window
# closes. Where the windows share a run loop, as in Ardour, the others freeze. So we compile a copy that forgets one.
set(faulty "hostRunLoops.erase (runLoop);")
set(mended "if (const auto entry = hostRunLoops.find (runLoop); entry != hostRunLoops.end()) hostRunLoops.erase (entry);")

set(client ${JUCE_MODULES_DIR}/juce_audio_plugin_client)
set(unit ${client}/juce_audio_plugin_client_VST3.cpp)
set(copy ${CMAKE_BINARY_DIR}/shims/juce_audio_plugin_client_VST3.cpp)

# In early versions the unit does nothing but include the wrapper.
set(wrapper ${client}/VST3/juce_VST3_Wrapper.cpp)

if(NOT EXISTS ${wrapper})
    set(wrapper ${unit})
endif()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${wrapper})
file(READ ${wrapper} original)
string(REPLACE "${faulty}" "${mended}" source "${original}")

if(NOT source STREQUAL original)
    file(CONFIGURE OUTPUT ${copy} CONTENT "@source@" @ONLY)
    cmake_path(GET wrapper PARENT_PATH neighbours)
    set_property(SOURCE ${copy} PROPERTY INCLUDE_DIRECTORIES ${neighbours})

    get_target_property(sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
    list(TRANSFORM sources REPLACE ".*/juce_audio_plugin_client_VST3\\.cpp$" ${copy})
    set_property(TARGET juce_audio_plugin_client_VST3 PROPERTY INTERFACE_SOURCES ${sources})
endif()
