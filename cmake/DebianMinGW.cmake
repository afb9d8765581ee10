# What it takes to use Debian's packages, which are meant for Linux, in the MinGW cross-build. Nothing else needs this.
set(shims ${CMAKE_BINARY_DIR}/shims)

# Debian strips JUCE's copies of libpng and libjpeg and has none for MinGW. The plug-in reads no images, so
# juce_graphics is compiled with two loaders that understand nothing.
set(graphics ${JUCE_MODULES_DIR}/juce_graphics)
file(READ ${graphics}/juce_graphics.cpp source)
string(REGEX REPLACE "#include \"image_formats/juce_(JPEG|PNG)Loader.cpp\"" "" source "${source}")

string(APPEND source [[
namespace juce
{
JPEGImageFormat::JPEGImageFormat() : quality (-1.0f) {}
JPEGImageFormat::~JPEGImageFormat() {}
String JPEGImageFormat::getFormatName() { return "JPEG"; }
bool JPEGImageFormat::usesFileExtension (const File&) { return false; }
bool JPEGImageFormat::canUnderstand (InputStream&) { return false; }
Image JPEGImageFormat::decodeImage (InputStream&) { return {}; }
bool JPEGImageFormat::writeImageToStream (const Image&, OutputStream&) { return false; }

PNGImageFormat::PNGImageFormat() {}
PNGImageFormat::~PNGImageFormat() {}
String PNGImageFormat::getFormatName() { return "PNG"; }
bool PNGImageFormat::usesFileExtension (const File&) { return false; }
bool PNGImageFormat::canUnderstand (InputStream&) { return false; }
Image PNGImageFormat::decodeImage (InputStream&) { return {}; }
bool PNGImageFormat::writeImageToStream (const Image&, OutputStream&) { return false; }
}
]])

file(CONFIGURE OUTPUT ${shims}/juce_graphics.cpp CONTENT "@source@" @ONLY)
set_property(TARGET juce_graphics PROPERTY INTERFACE_SOURCES ${shims}/juce_graphics.cpp)
set_property(SOURCE ${shims}/juce_graphics.cpp PROPERTY INCLUDE_DIRECTORIES ${graphics})
target_compile_definitions(juce_graphics INTERFACE JUCE_USE_DIRECTWRITE=0)

# xsimd is portable, but the Linux headers that lie beside it must stay out of sight.
file(CREATE_LINK /usr/include/xsimd ${shims}/xsimd SYMBOLIC)
set(XSIMD_INCLUDE_DIR ${shims})

if(GLITMORA_TESTS)
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
