// Filling bound objects from template data sources: colours and image locations of CSV values,
// and the code points of a text value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_Color;

// A CSV colour value: hexadecimal, an optional "#", six digits in pairs or three doubled; any
// other length gives black.
void VrimTemplateParseColor(const char* value, CDV_Color& colour);
// The location an image value names: parts split at "/", "," and "\\"; "." skipped, ".." goes
// up; the folder tokens {home}, {documents}, {desktop}, {project} (the folder of `project`),
// {drive} (the root) and {drive-NAME} (the mounted volume NAME); other parts appended.
CDV_Path VrimTemplateImagePath(const char* value, const CDV_Path& project);
// The code points of UTF-8 text, each invalid byte as U+FFFD; characters beyond the basic
// plane become U+FFFD as well (a glyph holds one UTF-16 unit).
std::vector<uint16_t> VrimTemplateCodeUnits(const char* text);
