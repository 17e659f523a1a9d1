// Fills the hooks through which the lower libraries reach fonts, glyphs and texts. Called once
// at start-up (and by tests that need real texts).
#pragma once

#include <string>

void RegisterTextClasses();

// Whether a font of that name is in the current font list or installed on the system.
bool IsVrimFontInstalled(const std::string& name);
// The name of the font that stands in for missing ones: the current font list's default font,
// else the system's sans-serif family, else "DejaVu Sans"; never empty.
std::string GetVrimDefaultFontName();
