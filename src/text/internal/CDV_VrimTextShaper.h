// Text shaping: runs of characters in one face go through HarfBuzz as the renderers' layout does
// (kerning, required ligatures, contextual forms of joining scripts, positioned combining marks;
// the standard ligatures such as "fi" stay off, as rsvg-convert has them), and the
// result comes back per character, because the text objects hold one glyph object per character.
//
// A cluster (the characters HarfBuzz keeps together) belongs to its first character: that one
// takes every glyph of the cluster, each at its offset from the cluster's pen position, and the
// cluster's advance; the other characters of the cluster take no glyph and no advance. In a run
// that reads right to left the characters still stand one advance after the other in reading
// order, so every cluster's glyphs carry the shift that puts them where the visual order has
// them (the run as a whole keeps its width).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

// One glyph of a cluster: its index in the face and its offset from the cluster's pen position,
// in font units (y up, as the face's outlines).
struct CDV_VrimShapedGlyph
{
  uint32_t m_nIndex = 0;
  double m_dX = 0.0;
  double m_dY = 0.0;
};

// What shaping gives one character (all in font units).
struct CDV_VrimShapedCharacter
{
  bool m_bClusterStart = true;
  std::vector<CDV_VrimShapedGlyph> m_glyphs;
  double m_dAdvance = 0.0;
};

// True for combining marks (of Latin, Greek, Cyrillic, Hebrew, Arabic and the combining
// blocks), which belong to the character before them.
bool VrimCharacterIsMark(uint32_t code);

// Shapes the UTF-16 units (one direction: right to left when `rightToLeft`) with the face. One
// entry per unit; false when the face cannot be shaped (nothing is written). Call it under
// CDV_VrimFontFaceLock.
bool VrimShapeRun(FT_Face face, const char16_t* units, size_t count, bool rightToLeft,
                  std::vector<CDV_VrimShapedCharacter>& out);

// Where one character stands in vertical writing, as HarfBuzz shapes it top to bottom (the
// face's vertical origins and advances, or their fallback from the horizontal metrics): the
// offset of the glyph's own origin from the pen (x right, y down) and how far the pen moves
// down, in font units. False when the face cannot be shaped. Call it under CDV_VrimFontFaceLock.
bool VrimShapeUpright(FT_Face face, char16_t unit, double& x, double& y, double& advance);

// The embedding levels of the units of a line by the Unicode bidirectional algorithm (fribidi)
// in a paragraph that reads left to right, as the renderers lay text out: even levels read left
// to right, odd ones right to left. One level per unit.
std::vector<uint8_t> VrimBidiLevels(const char16_t* units, size_t count);

// The visual order (left to right) of items of the levels, as the algorithm reorders them: from
// the highest level down to the lowest odd one, every stretch at that level or above turns round.
// Item indices, one per item.
std::vector<size_t> VrimVisualOrder(const std::vector<uint8_t>& levels);
