// The sample picture of a font: "abcdeABCDE" set in it, for the font entries of content files
// and the font lists.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimFont;

// The sample with one-inch glyphs, drawn black on white at 96 pixels an inch and sized to the
// text, as PNG bytes; false when the font builds no glyph of it.
bool DrawVrimFontSamplePng(const CDV_VrimFont& font, std::vector<uint8_t>& png);
