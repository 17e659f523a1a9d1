// The fonts the text tests run with: DejaVu Sans, DejaVu Sans Bold and DejaVu Serif copied into a
// folder of the test program, and a fontconfig configuration that lists only that folder (with a
// cache folder of its own and "sans-serif" / "serif" pointing at DejaVu). UseTextTestFonts points
// FONTCONFIG_FILE at it and makes the font code read it again, for the running test: when it ends
// the program's own configuration comes back. It may be called any number of times (the fixture
// is made once per program and removed at exit).
#pragma once

#include <string>

namespace vrimtest {

// Installs the configuration; answers the folder that holds the copied fonts (empty when the
// system fonts to copy are missing).
const std::string& UseTextTestFonts();
// The copy of a fixture font ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf").
std::string TextTestFontFile(const char* name);
// The folder of the fixture (fonts/, cache/ and fonts.conf below it).
const std::string& TextTestFontsRoot();

// A second configuration, of families with several faces: DejaVu Sans in ExtraLight, Book,
// Bold, Oblique and Bold Oblique, and URW Bookman Light and Demi, the Light face also as a Type 1
// copy. Installed the same way; UseTextTestFonts goes back to the first. Empty when the system
// fonts to copy are missing.
const std::string& UseFaceTestFonts();

}  // namespace vrimtest
