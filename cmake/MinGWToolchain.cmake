# Cross-builds for 64-bit Windows on Debian, and runs what it builds under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# A DAW has none of MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# Wine gets a prefix and a home of its own in the build folder, and doesn't offer to download its add-ons.
set(CMAKE_CROSSCOMPILING_EMULATOR env
    HOME=${CMAKE_BINARY_DIR} WINEPREFIX=${CMAKE_BINARY_DIR}/wine GLITMORA_TEST_PREFIX=1
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
    wine)
