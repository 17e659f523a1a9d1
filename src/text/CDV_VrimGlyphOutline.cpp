// The outline callbacks of FreeType glyphs.
#include "text/internal/CDV_VrimGlyphOutline.h"

#include "text/CDV_VrimObjectGlyph.h"

namespace {

// FreeType passes the user pointer through unchanged, so whoever starts the decomposition must
// supply a CDV_VrimObjectGlyph there.
CDV_VrimObjectGlyph* GlyphOf(void* user)
{
    return static_cast<CDV_VrimObjectGlyph*>(user);
}

}  // namespace

// The coordinates go on as FreeType's integers, converted to double but not scaled. Returning 0
// lets the decomposition continue; another value would stop it.
int GlyphOutlineMoveTo(const FT_Vector* to, void* user)
{
    GlyphOf(user)->OutlineMoveTo(static_cast<double>(to->x), static_cast<double>(to->y));
    return 0;
}

int GlyphOutlineLineTo(const FT_Vector* to, void* user)
{
    GlyphOf(user)->OutlineLineTo(static_cast<double>(to->x), static_cast<double>(to->y));
    return 0;
}

int GlyphOutlineConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    GlyphOf(user)->OutlineConicTo(static_cast<double>(control->x), static_cast<double>(control->y),
                                  static_cast<double>(to->x), static_cast<double>(to->y));
    return 0;
}

int GlyphOutlineCubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
{
    GlyphOf(user)->OutlineCubicTo(static_cast<double>(control1->x), static_cast<double>(control1->y),
                                  static_cast<double>(control2->x), static_cast<double>(control2->y),
                                  static_cast<double>(to->x), static_cast<double>(to->y));
    return 0;
}

// The order is fixed by FT_Outline_Funcs: move, line, conic, cubic, shift, delta. With shift and
// delta at 0 the callbacks get the outline's coordinates unaltered.
const FT_Outline_Funcs GlyphOutlineFuncs = {
    GlyphOutlineMoveTo, GlyphOutlineLineTo, GlyphOutlineConicTo, GlyphOutlineCubicTo, 0, 0,
};
