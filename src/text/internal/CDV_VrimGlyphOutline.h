// The outline walk of a FreeType glyph: four callbacks in FreeType's outline-functions layout
// that hand every element of an unscaled outline, unchanged, to the glyph being built (the user
// pointer of the walk), which maps the points from font units into glyph units.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

// The callbacks answer 0: the walk never ends early.
int GlyphOutlineMoveTo(const FT_Vector* to, void* user);
int GlyphOutlineLineTo(const FT_Vector* to, void* user);
int GlyphOutlineConicTo(const FT_Vector* control, const FT_Vector* to, void* user);
int GlyphOutlineCubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user);

// The four callbacks with shift 0 and delta 0, so that the points arrive exactly as stored.
extern const FT_Outline_Funcs GlyphOutlineFuncs;
