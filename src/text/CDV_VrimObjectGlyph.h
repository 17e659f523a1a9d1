// CDV_VrimObjectGlyph: one character of a text (object kind 5).
//
// A glyph owns a copy of its font, the outline of its character as its path list, the font
// metrics the text layout reads and the per-character layout attributes (size, width factor,
// tracking, vertical offset, rotation, skew, size mode). Text objects own their glyphs as
// children; importers, previews and the design library build glyphs of their own.
//
// Units: path points, bounds and transforms are internal units (1/96 inch); metrics, offsets and
// the font size are inches, the metrics kept per size 1 until a size is applied; the em size is
// in outline units. Two outline routes exist: font files and content fonts are outlined with
// FreeType at an em of 96 units (y down, the top of the em at 0, the baseline at 96); fonts known
// only by name go through fontconfig to a face that is outlined at 1024 units with the ascent
// shift (the platform route).
//
// The matrices of the glyph, mirrored on its highlight box: the object transform
// (m_mtxTransform), the pair matrix (width factor and vertical offset, m_mtxBase), the rotation
// matrix (rotation and skew about the anchor, m_mtxPre), the bend matrix (arched texts,
// m_mtxAux) and the extra matrix (m_mtxPost). The points always show
// pair · bend · rotation · transform · extra applied to the outline.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "geometry/CDV_Point.h"

class CDV_ContentKey;
class CDV_DrawContext;
class CDV_VrimFont;
class CDV_VrimObjectHiliteBox;
struct CDV_VrimShapedCharacter;
typedef struct FT_FaceRec_* FT_Face;

// Glyph types ("glyph_type").
enum : int32_t
{
  kVrimGlyphHorizontal = 0,  // "h"
  kVrimGlyphVertical = 1,    // "v"
  kVrimGlyphOnPath = 2,      // "p"
  kVrimGlyphArched = 3,      // "a"
};

// Size modes ("fixsm").
enum : int32_t
{
  kVrimSizeModeNone = 0,          // "n"
  kVrimSizeModeFitHeight = 1,     // "f"
  kVrimSizeModeProportional = 2,  // "p"
};

// The parameters a glyph is built from (CDV_VrimObjectGlyph::SetGlyph).
struct CDV_VrimGlyphParams
{
  uint16_t m_nCharacter = 0;        // UTF-16 code unit; 10 is a line break
  CDV_VrimFont* m_pFont = nullptr;  // not owned; the glyph copies it
  double m_dSize = 1.0;             // inches per em; the text applies it later (the requested size)
  int32_t m_nGlyphType = kVrimGlyphHorizontal;
  double m_dWidthFactor = 1.0;
  double m_dTracking = 1.0;
  double m_dExtraAdvance = 0.0;    // in units of the 1024-unit outline (PDF import)
  double m_dVerticalOffset = 0.0;  // inches
  double m_dRotation = 0.0;        // degrees
  double m_dSkew = 0.0;            // degrees
  int32_t m_nAngleLink = 0;        // 0 skew follows rotation, 1 independent
  int32_t m_nSizeMode = kVrimSizeModeNone;
  const CDV_ContentKey* m_pContentKey = nullptr;  // content fonts only
};

class CDV_VrimObjectGlyph : public CDV_VrimObject
{
public:
  // Kind 5, an empty font record, metrics 0, em size 96, line 1, platform scale 1, factors 1,
  // a new highlight box, identity matrices.
  CDV_VrimObjectGlyph();
  // Deletes the highlight box and the font record.
  ~CDV_VrimObjectGlyph() override;

  // ================= Overrides of the object =================

  // Clone flags 0x1 copy the path list and the matrices, 0x2 keep the id. The clone keeps the
  // em size, the single-line flag and the outline scales.
  CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
  CDV_VrimObject* NewInstance() override;
  // Single-line glyphs are never filled (type 0 whatever is asked).
  void SetFillType(int type) override;
  // The unit factor becomes g_dUnitsPerInch / em size.
  void ResetUnitFactor() override;
  // The points show pair · bend · rotation · (T·N) · extra; the highlight box follows.
  void Transform(const double N[9], int flags) override;
  void SetMatrix(const double N[9], int flags) override;
  void ApplyMatrix(const double N[9], int flags) override;
  // The pair matrix followed by the bend matrix (the first factors of the full matrix).
  void GetBaseMatrix(const double src[9], double out[9]) override;
  // Bakes the full matrix into the points and resets every matrix, on the box as well.
  void BakeTransform(const double N[9], int flags) override;
  void SaveTransformState() override;
  void SetRotationCenter(double x, double y) override;

  // ================= Building =================

  // Builds the glyph from the parameters; false without a font or when a font file's outline
  // cannot be built.
  bool SetGlyph(const CDV_VrimGlyphParams& params);
  // Gives the glyph another font and rebuilds its outline keeping its size and attributes;
  // false without a font or when the outline cannot be built.
  bool SetFont(const CDV_VrimFont* font, const CDV_ContentKey* key);
  // Copies the font at the em size; nothing is rebuilt.
  void AssignFont(const CDV_VrimFont& font);
  CDV_VrimFont& GetFont() { return *m_pFont; }
  const CDV_VrimFont& GetFont() const { return *m_pFont; }

  // ---- Outline steps (font units), called by the outline walk ----
  void OutlineMoveTo(double x, double y);
  void OutlineLineTo(double x, double y);
  void OutlineConicTo(double cx, double cy, double x, double y);
  void OutlineCubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  // Sets the mapping of the outline steps: units per em u, scale s; (x, y) → (s·x, s·(u − y)).
  void BeginOutline(double unitsPerEm, double scale);

  // ---- Shaping (straight texts) ----
  // Calls `use` with the face the glyph's outline comes from, under the face lock; false (not
  // called) for single-line fonts, fonts of a glyph code map and faces that cannot be opened.
  bool UseShapingFace(const std::function<void(FT_Face face)>& use);
  // Takes what shaping gave the character (font units of a face of `unitsPerEm`): the glyphs
  // of its cluster become its outline unless they are just the character's own glyph
  // (`ownIndex`) at the pen, and the cluster's advance its advance (with the size, tracking and
  // fit). Nothing changes for a vertical glyph or a line break.
  void ApplyShaping(const CDV_VrimShapedCharacter& shaped, uint32_t ownIndex, double unitsPerEm);
  // The font units (of a face of `unitsPerEm` units an em) in one unit of the advance width, as
  // ApplyShaping scales them; 0 for a glyph of no size.
  double ShapingUnitsPerLayoutUnit(double unitsPerEm) const;
  // True when the last outline was built for a character the font has no glyph of.
  bool IsCharacterMissing() const { return m_bCharacterMissing; }
  // True while the outline is that of shaped glyphs rather than the character's own.
  bool IsShaped() const { return m_bShaped; }

  // ================= Queries =================

  bool IsLineBreak() const { return m_nCharacter == 10; }
  uint16_t GetCharacter() const { return m_nCharacter; }
  void SetLine(int64_t line) { m_nLine = line; }
  int64_t GetLine() const { return m_nLine; }
  // Ascent + descent + leading (inches), per em when asked.
  double GetLineHeight(bool perEm) const;
  void SetPreviousSizeMode(int32_t mode) { m_nPrevSizeMode = mode; }
  // Equal outline sums and step counts; false for null.
  bool HasSameOutline(const CDV_VrimObjectGlyph* other) const;
  // The caret edge (internal units): leading or trailing edge of the highlight box.
  void GetCaretEdge(bool leading, double* x1, double* y1, double* x2, double* y2);
  // 0 outside the highlight box, −1 in the first half of the glyph, +1 in the second (internal
  // units).
  int HitSide(double x, double y);
  // Draws the highlight box in light blue (181, 213, 255), or (50, 137, 255) when every
  // component of the glyph's fill colour is 171 or more.
  virtual void DrawHighlight(CDV_DrawContext* ctx, uint32_t flags);
  // The highlight colour the rule above gives.
  CDV_Color GetHighlightColor() const;
  CDV_VrimObjectHiliteBox* GetHiliteBox() const { return m_pHiliteBox; }
  bool IsSingleLine() const { return m_bSingleLine != 0; }

  // ================= Layout attributes =================

  // The size (inches per em) with the baseline kept; without force nothing happens for an
  // equal size. Flag 2 starts from size 1.
  bool SetFontSize(bool force, int flags, double size);
  bool SetSizeMode(int32_t mode, bool reset);
  // Undoes the previous fit and applies the current size mode.
  bool ApplySizeMode(bool sizeChanged);
  bool SetFontWidth(bool apply, double factor);
  bool SetTracking(double factor);
  bool SetVerticalOffset(bool apply, double offset);
  bool SetRotation(double angle);
  bool SetSkew(double angle);
  bool SetAngleLink(int32_t mode);
  bool SetPathAngle(double angle);
  // Turns the glyph about its anchor into the bend matrix.
  virtual void RotateAboutAnchor(double rotation, double skew);
  // Rebuilds the rotation matrix about the anchor shifted by the alignment offset x.
  void RotateAbout(double rotation, double skew);
  bool ResetLayoutTransform();
  // Inches; returns the new y offset (internal units).
  double SetAlignOffset(double x, double y);
  // Inches; the stored offset is the requested one, so repeated calls are idempotent.
  bool SetJustifyOffset(double x, double y);

  // ================= Fields =================

  CDV_VrimFont* m_pFont = nullptr;  // owned, never null
  double m_dAscent = 0.0;           // "ascent" (inches, positive)
  double m_dDescent = 0.0;          // "descent" (stored positive)
  double m_dLeading = 0.0;          // "leading"
  double m_dLeftBearing = 0.0;      // "left_bearing"
  double m_dRightBearing = 0.0;     // "right_bearing"
  double m_dAdvanceWidth = 0.0;     // "advance_width"
  CDV_Box2d m_rcGlyphBounds;        // the object bounds right after the outline was built
  double m_dFontSize = 1.0;         // "font_size"
  double m_dTracking = 1.0;         // "font_tracking"
  double m_dVerticalOffset = 0.0;   // "font_voffset"
  double m_dRotation = 0.0;         // "font_rotate"
  double m_dSkew = 0.0;             // "font_skew"
  double m_dWidthFactor = 1.0;      // "font_width"
  uint16_t m_nCharacter = 0;        // "glyph_id"
  int64_t m_nLine = 1;              // "line"
  uint16_t m_nFtUnitsPerEm = 0;
  double m_dFtScale = 1.0;                          // em size / units per em
  CDV_VrimObjectHiliteBox* m_pHiliteBox = nullptr;  // owned
  int32_t m_nGlyphType = kVrimGlyphHorizontal;      // "glyph_type"
  int32_t m_nSizeMode = kVrimSizeModeNone;          // "fixsm"
  int32_t m_nPrevSizeMode = kVrimSizeModeNone;
  CDV_Point m_ptMoveSum, m_ptLineSum, m_ptCurveSum;  // sums of the outline steps' end points
  int64_t m_nOutlineSteps = 0;
  double m_dEmSize = 96.0;                                                    // "em"
  double m_dEmXMin = 0.0, m_dEmXMax = 0.0, m_dEmYMin = 0.0, m_dEmYMax = 0.0;  // "em_xmin" ...
  double m_dPlatformScale = 1.0;  // font size / 1024 of the last platform-route build
  double m_mtxGlyph[9];           // "transform_glypho": the object transform right after building
  uint8_t m_bSingleLine = 0;
  double m_dAlignX = 0.0, m_dAlignY = 0.0;      // "justx", "justy" (internal units)
  double m_dJustifyX = 0.0, m_dJustifyY = 0.0;  // internal units
  double m_dInkDepth = 0.0;
  double m_dFixScaleX = 1.0, m_dFixScaleY = 1.0;  // "fixsx", "fixsy"
  double m_dFixShiftX = 0.0, m_dFixShiftY = 0.0;  // shift y is "fixty"
  double m_dRequestedSize = 1.0;
  CDV_Point m_ptSavedPosition;
  int32_t m_nAngleLink = 0;
  double m_dPathAngle = 0.0;  // degrees; texts on a path

private:
  // Builds the outline of the character with the glyph's font (both routes); fills the
  // advance and bearings in outline units. False when a font file's outline fails.
  bool BuildOutline(const CDV_ContentKey* key, bool addContentId);
  bool BuildFaceOutline(void* face, bool singleLine);
  bool BuildPlatformOutline();
  void ClearOutlineSums();
  // Current positions := base positions under the full matrix (glyph and box).
  void ApplyFullMatrix(int flags);
  void FullMatrix(const double T[9], double out[9]) const;
  // Copies the pair, rotation, bend and extra matrices to the box.
  void MirrorMatricesToBox();
  // Translates the own and the box's path lists (base positions, outline units).
  void ShiftOutline(double dx, double dy);
  void ScaleOutline(double sx, double sy);
  void GetAnchor(bool bend, double* x, double* y) const;
  // SetFont without dropping the shaped glyphs (the rebuild of ApplyShaping).
  bool RebuildOutline(const CDV_VrimFont* font, const CDV_ContentKey* key, bool keepShaping);
  // Outlines the shaped glyphs of the face into the path list, each at its offset (font units).
  bool DecomposeShapedGlyphs(void* face);
  double m_dMapUnitsPerEm = 1000.0;
  double m_dMapScale = 0.096;
  uint8_t m_bFaceRoute = 0;  // the last outline came from a font file's face
  // The glyphs of the character's cluster as shaping gave them (index and offset from the pen,
  // font units), when the outline is theirs (m_bShaped).
  struct ShapedGlyph
  {
    uint32_t index = 0;
    double x = 0.0, y = 0.0;
    bool operator==(const ShapedGlyph& o) const { return index == o.index && x == o.x && y == o.y; }
  };
  std::vector<ShapedGlyph> m_shapedGlyphs;
  bool m_bShaped = false;
  bool m_bCharacterMissing = false;
};
