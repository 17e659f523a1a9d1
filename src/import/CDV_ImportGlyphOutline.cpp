/*
 * Turns one FreeType glyph into move, line, curve and close segments measured in ems.
 * FT_Outline_Decompose drives the callbacks, which share one SDV_OutlineWalk through the user
 * pointer. FreeType reports no contour ends, so a close is written before each later move and once
 * more after the walk.
 */
#include "import/CDV_ImportGlyphOutline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

struct SDV_OutlineWalk
{
  std::vector<SDV_ImportGlyphSegment>* out = nullptr;
  double scale = 1.0;
  // The latest end point, already scaled to ems. ConicTo needs it as its start, since FreeType
  // passes only the control and the end.
  double last[2] = {0.0, 0.0};
  bool open = false;
};

void Push(SDV_OutlineWalk& walk, SDV_ImportGlyphSegment::EDV_Kind kind, const FT_Vector* const* points, int count)
{
  SDV_ImportGlyphSegment s;
  s.kind = kind;
  for (int i = 0; i < count; ++i)
  {
    s.points[2 * i] = points[i]->x * walk.scale;
    s.points[2 * i + 1] = points[i]->y * walk.scale;
  }
  // The last point given is the end point: with count 3 it sits at points[4] and points[5].
  walk.last[0] = s.points[2 * count - 2];
  walk.last[1] = s.points[2 * count - 1];
  walk.out->push_back(s);
}

int MoveTo(const FT_Vector* to, void* user)
{
  auto& walk = *static_cast<SDV_OutlineWalk*>(user);
  // A contour of a glyph outline is closed: the previous one ends here.
  if (walk.open)
    walk.out->push_back(SDV_ImportGlyphSegment{SDV_ImportGlyphSegment::kClose, {}});
  walk.open = true;
  Push(walk, SDV_ImportGlyphSegment::kMove, &to, 1);
  // Zero lets FreeType go on; any other value would stop the walk.
  return 0;
}

int LineTo(const FT_Vector* to, void* user)
{
  Push(*static_cast<SDV_OutlineWalk*>(user), SDV_ImportGlyphSegment::kLine, &to, 1);
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
  const FT_Vector* points[3] = {c1, c2, to};
  Push(*static_cast<SDV_OutlineWalk*>(user), SDV_ImportGlyphSegment::kCurve, points, 3);
  return 0;
}

// A quadratic piece (TrueType) as the cubic that draws it.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
  auto& walk = *static_cast<SDV_OutlineWalk*>(user);
  const double qx = control->x * walk.scale, qy = control->y * walk.scale;
  const double ex = to->x * walk.scale, ey = to->y * walk.scale;
  SDV_ImportGlyphSegment s;
  s.kind = SDV_ImportGlyphSegment::kCurve;
  // Each cubic control lies two thirds of the way from its end point to the quadratic control:
  // from 0 to 0.6 with control 0.3, they are 0.2 and 0.4.
  s.points[0] = walk.last[0] + 2.0 / 3.0 * (qx - walk.last[0]);
  s.points[1] = walk.last[1] + 2.0 / 3.0 * (qy - walk.last[1]);
  s.points[2] = ex + 2.0 / 3.0 * (qx - ex);
  s.points[3] = ey + 2.0 / 3.0 * (qy - ey);
  s.points[4] = ex, s.points[5] = ey;
  walk.last[0] = ex, walk.last[1] = ey;
  walk.out->push_back(s);
  return 0;
}

}  // namespace

bool ReadImportGlyphOutline(FT_Face face, uint32_t glyph, std::vector<SDV_ImportGlyphSegment>& outline, double& advance)
{
  outline.clear();
  advance = 0.0;
  if (!face || face->units_per_EM == 0)
    return false;
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    return false;
  // FT_LOAD_NO_SCALE leaves coordinates in font units, so an advance of 1024 in a face of 2048
  // units becomes 0.5.
  const double scale = 1.0 / face->units_per_EM;
  advance = face->glyph->advance.x * scale;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return true;
  FT_Outline_Funcs funcs{};
  funcs.move_to = MoveTo;
  funcs.line_to = LineTo;
  funcs.conic_to = ConicTo;
  funcs.cubic_to = CubicTo;
  SDV_OutlineWalk walk;
  walk.out = &outline;
  walk.scale = scale;
  FT_Outline_Decompose(&face->glyph->outline, &funcs, &walk);
  if (walk.open)
    outline.push_back(SDV_ImportGlyphSegment{SDV_ImportGlyphSegment::kClose, {}});
  return true;
}
