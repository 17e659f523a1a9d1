// Glyphs, texts and text-on-path groups of the project-file versions 2 to 4: the shared readers
// and writers behind the version classes' element operations, and the binding of a text to the
// path it follows once both members of a path group are in place.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimObject;

// Binds the text member of a path group to the path member: the group must hold exactly two
// children, one of them a text. The path member gets a path object when its outline has exactly
// one subpath; the text's waiting glyphs become its children (also without a path), the start
// offset is taken unless negative and the text is laid out. False when the group is no such pair.
bool VrimJurnBindTextToPath(CDV_VrimObject* group, double startLength);

// The glyphs waiting in a text-on-path's list, in order (an empty list without the text service).
std::vector<CDV_VrimObject*> VrimJurnStagedGlyphs(CDV_VrimObject* text);
