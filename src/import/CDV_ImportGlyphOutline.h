// A glyph of a FreeType face as the importers draw text in a file's own or the system's fonts:
// its outline in ems (y upward, quadratic pieces as the cubics that draw them, each contour
// closed) and its advance, read unscaled and unhinted.
#pragma once

#include <cstdint>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

// One step of an outline in ems: a move, a line, a cubic curve (two control points, then the
// end point), or the close of the contour.
struct SDV_ImportGlyphSegment
{
  enum EDV_Kind
  {
    kMove,
    kLine,
    kCurve,
    kClose,
  };
  EDV_Kind kind = kMove;
  double points[6] = {0, 0, 0, 0, 0, 0};
};

// Loads the glyph (its number in the face) and walks its outline; false when the face cannot
// load it. A glyph without an outline (a bitmap) answers its advance and no segments.
bool ReadImportGlyphOutline(FT_Face face, uint32_t glyph, std::vector<SDV_ImportGlyphSegment>& outline,
                            double& advance);
