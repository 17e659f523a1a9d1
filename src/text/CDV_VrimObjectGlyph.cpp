// The glyph object: construction, the outline routes, metrics, clone, caret and hit side, and
// the matrix bookkeeping shared with the highlight box. The layout attributes are in
// CDV_VrimObjectGlyphLayout.cpp.
#include "text/CDV_VrimObjectGlyph.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_Matrix3x3.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/CDV_VrimPlatformFont.h"
#include "text/internal/CDV_VrimGlyphOutline.h"
#include "text/internal/CDV_VrimTextShaper.h"

namespace {

// Load flags of the outline: font units, no bitmaps, no hinting programs run.
const FT_Int32 kGlyphLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP;
// Units per em of the platform route.
const int64_t kPlatformUnits = 1024;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life

CDV_VrimObjectGlyph::CDV_VrimObjectGlyph()
{
  m_nKind = kVrimKindGlyph;
  // The glyph owns its font and its highlight box from here to the destructor. The other methods
  // use both pointers without a null test, so neither may be left null.
  m_pFont = new CDV_VrimFont();
  m_pHiliteBox = new CDV_VrimObjectHiliteBox();
  SetIdentityMatrix(m_mtxGlyph);
  ResetUnitFactor();
}

CDV_VrimObjectGlyph::~CDV_VrimObjectGlyph()
{
  delete m_pHiliteBox;
  delete m_pFont;
}

CDV_VrimObject* CDV_VrimObjectGlyph::NewInstance()
{
  return new CDV_VrimObjectGlyph();
}

// Copies the state field by field and does not rebuild the outline from the font. Flag 1 brings
// the outline and the matrices along, flag 2 the id; without flag 1 the clone has the metrics but
// no copied path.
CDV_VrimObject* CDV_VrimObjectGlyph::Clone(int cloneFlags, int attributeFlags)
{
  auto* g = new CDV_VrimObjectGlyph();
  if (cloneFlags & 2)
    g->m_nId = m_nId;
  g->m_nGlyphType = m_nGlyphType;
  *g->m_pFont = *m_pFont;
  g->m_vecIdListA = m_vecIdListA;
  g->m_vecIdListB = m_vecIdListB;
  // A clone is built at the same em size, from the same outline scales and with the same
  // single-line flag, so that sizes and fills stay as they are.
  g->m_dEmSize = m_dEmSize;
  g->m_bSingleLine = m_bSingleLine;
  g->m_nFtUnitsPerEm = m_nFtUnitsPerEm;
  g->m_dFtScale = m_dFtScale;
  g->m_dPlatformScale = m_dPlatformScale;
  if (cloneFlags & 1)
    g->m_pathList.AppendCopy(&m_pathList, 0);
  g->m_nCharacter = m_nCharacter;
  g->m_dAscent = m_dAscent;
  g->m_dDescent = m_dDescent;
  g->m_nLine = m_nLine;
  g->m_dInkDepth = m_dInkDepth;
  g->m_dFontSize = m_dFontSize;
  g->m_dTracking = m_dTracking;
  g->m_dVerticalOffset = m_dVerticalOffset;
  g->m_dRotation = m_dRotation;
  g->m_dSkew = m_dSkew;
  g->m_dWidthFactor = m_dWidthFactor;
  g->m_dLeading = m_dLeading;
  g->m_dLeftBearing = m_dLeftBearing;
  g->m_dRightBearing = m_dRightBearing;
  g->m_dAdvanceWidth = m_dAdvanceWidth;
  g->SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, Rare().m_dEmWidth);
  g->SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, Rare().m_dEmHeight);
  g->m_ptRotationCenter = m_ptRotationCenter;
  g->m_dEmXMin = m_dEmXMin;
  g->m_dEmXMax = m_dEmXMax;
  g->m_dEmYMin = m_dEmYMin;
  g->m_dEmYMax = m_dEmYMax;
  g->m_nSizeMode = m_nSizeMode;
  g->m_nPrevSizeMode = m_nPrevSizeMode;
  g->m_dFixScaleX = m_dFixScaleX;
  g->m_dFixScaleY = m_dFixScaleY;
  g->m_dFixShiftX = m_dFixShiftX;
  g->m_dFixShiftY = m_dFixShiftY;
  g->m_dAlignX = m_dAlignX;
  g->m_dAlignY = m_dAlignY;
  g->m_dJustifyX = m_dJustifyX;
  g->m_dJustifyY = m_dJustifyY;
  g->m_nAngleLink = m_nAngleLink;
  g->m_dPathAngle = m_dPathAngle;
  g->m_dUnitFactor = m_dUnitFactor;
  g->m_strSourceName = m_strSourceName;
  g->m_strName = m_strName;
  g->m_ptMoveSum = m_ptMoveSum;
  g->m_ptLineSum = m_ptLineSum;
  g->m_ptCurveSum = m_ptCurveSum;
  g->m_nOutlineSteps = m_nOutlineSteps;
  g->m_shapedGlyphs = m_shapedGlyphs;
  g->m_bShaped = m_bShaped;
  g->m_bFaceRoute = m_bFaceRoute;
  if (auto* box = dynamic_cast<CDV_VrimObjectHiliteBox*>(m_pHiliteBox->Clone(cloneFlags, attributeFlags)))
  {
    // The box made by the constructor is deleted only once its replacement exists, so the clone
    // has a box even if the cast fails.
    delete g->m_pHiliteBox;
    g->m_pHiliteBox = box;
  }
  g->m_rcBounds = m_rcBounds;
  g->m_rcControlBounds = m_rcControlBounds;
  g->m_rcBoundsWithStroke = m_rcBoundsWithStroke;
  g->m_rcGlyphBounds = m_rcGlyphBounds;
  g->m_dRequestedSize = m_dRequestedSize;
  // The matrices travel under the same flag as the outline, because the copied path belongs to
  // them. The box is mirrored last, when all five are in place.
  if (cloneFlags & 1)
  {
    g->m_mtxTransform.Set(m_mtxTransform);
    g->m_mtxBase = m_mtxBase;
    g->m_mtxPre = m_mtxPre;
    g->m_mtxAux = m_mtxAux;
    g->m_mtxPost = m_mtxPost;
    CopyMatrix(m_mtxGlyph, g->m_mtxGlyph);
    g->MirrorMatricesToBox();
  }
  CopyAttributesTo(g, attributeFlags);
  return g;
}

void CDV_VrimObjectGlyph::SetFillType(int type)
{
  // A single-line font has open strokes with no inside to fill, so any requested type becomes 0.
  CDV_VrimObject::SetFillType(m_bSingleLine ? 0 : type);
}

void CDV_VrimObjectGlyph::ResetUnitFactor()
{
  // Scales an outline built at m_dEmSize so that one em measures one inch, which is font size 1.0
  // here. The factor depends on the em size and has to be computed again when that changes; an em
  // size of zero or less gives 1.0 and avoids the division.
  m_dUnitFactor = m_dEmSize > 0.0 ? g_dUnitsPerInch / m_dEmSize : 1.0;
}

// ---------------------------------------------------------------------------------------------
// Matrices: the points show pair · bend · rotation · transform · extra

void CDV_VrimObjectGlyph::GetBaseMatrix(const double src[9], double out[9])
{
  // Uses m_mtxAux and, despite the method's name, not m_mtxBase.
  MultiplyMatrix(src, m_mtxAux, out);
}

// The order is base, aux, pre, T, post. Matrix products do not commute, so swapping two factors
// would move rotated or bent glyphs.
void CDV_VrimObjectGlyph::FullMatrix(const double T[9], double out[9]) const
{
  double A[9], B[9], C[9];
  MultiplyMatrix(m_mtxBase, m_mtxAux, A);
  MultiplyMatrix(A, m_mtxPre, B);
  MultiplyMatrix(B, T, C);
  MultiplyMatrix(C, m_mtxPost, out);
}

// The box keeps its own copies of the five matrices, so this must follow every change to them. It
// copies matrices only; the box's points are moved in ApplyFullMatrix.
void CDV_VrimObjectGlyph::MirrorMatricesToBox()
{
  m_pHiliteBox->m_mtxTransform.Set(m_mtxTransform);
  m_pHiliteBox->m_mtxBase = m_mtxBase;
  m_pHiliteBox->m_mtxPre = m_mtxPre;
  m_pHiliteBox->m_mtxAux = m_mtxAux;
  m_pHiliteBox->m_mtxPost = m_mtxPost;
}

void CDV_VrimObjectGlyph::ApplyFullMatrix(int flags)
{
  double P[9];
  // This is the whole product on every call, not the latest increment, so calling the method again
  // with unchanged matrices must not add up.
  FullMatrix(m_mtxTransform, P);
  m_pathList.ApplyMatrix(P);
  if (Rare().m_pStyleOutline)
    Rare().m_pStyleOutline->GetOwnPathList().ApplyMatrix(P);
  // The bounds come from the list GetPathList(4) answers, not directly from m_pathList; when it
  // answers null the earlier bounds stay.
  if (const CDV_VrimPathList* L = GetPathList(4))
  {
    m_rcControlBounds = L->m_rcControlBounds;
    m_rcBounds = L->m_rcBounds;
  }
  MirrorMatricesToBox();
  CDV_VrimPathList& box = m_pHiliteBox->GetOwnPathList();
  box.ApplyMatrix(P);
  m_pHiliteBox->m_rcControlBounds = box.m_rcControlBounds;
  m_pHiliteBox->m_rcBounds = box.m_rcBounds;
  // Flag 0x20 keeps the parent out of it, for intermediate states and for callers that refresh the
  // parent themselves.
  if (!(flags & 0x20))
    RefreshParentBounds();
}

// Moves the points by N on top of the stored transform. Flag 4 makes the change last; without it
// only the points show it. With a stored scale of 2 and N a scale of 3, the points show 6 either
// way, but without flag 4 the stored scale goes back to 2.
void CDV_VrimObjectGlyph::Transform(const double N[9], int flags)
{
  if (!IsIdentityMatrix(N))
    Invalidate();
  double S[9];
  MultiplyMatrix(m_mtxTransform, N, S);
  double saved[9];
  CopyMatrix(m_mtxTransform, saved);
  m_mtxTransform.Set(S);
  ApplyFullMatrix(flags);
  if (!(flags & 4))
    m_mtxTransform.Set(saved);
  // ApplyFullMatrix mirrored the temporary matrix, so the box has to be given the final one.
  MirrorMatricesToBox();
  if (Rare().m_pRhinestoneObject)
    Rare().m_pRhinestoneObject->Transform(N, flags);
}

// Here N replaces the transform instead of multiplying it. Flag 4 stores N and flag 1 leaves the
// points alone, so flag 1 without flag 4 changes nothing.
void CDV_VrimObjectGlyph::SetMatrix(const double N[9], int flags)
{
  if (flags & 4)
    m_mtxTransform.Set(N);
  if (flags & 1)
    return;
  double saved[9];
  CopyMatrix(m_mtxTransform, saved);
  m_mtxTransform.Set(N);
  ApplyFullMatrix(0x20);
  // With flag 4 the saved matrix is already N, so this keeps it; without flag 4 the old transform
  // returns while the points go on showing N.
  m_mtxTransform.Set(saved);
  MirrorMatricesToBox();
}

void CDV_VrimObjectGlyph::ApplyMatrix(const double N[9], int flags)
{
  if (!IsIdentityMatrix(N))
    Invalidate();
  double S[9];
  MultiplyMatrix(m_mtxTransform, N, S);
  m_mtxTransform.Set(S);
  // Flag 1 only accumulates the matrix and leaves the points for a later call to update.
  if (!(flags & 1))
    ApplyFullMatrix(0x20);
  if (flags & 2)
  {
    // Baking turns the shown positions into the outline itself. The matrices must then be reset,
    // or the next ApplyFullMatrix would apply them a second time.
    m_pathList.BakePositions();
    m_pHiliteBox->GetOwnPathList().BakePositions();
    ResetMatrices(this);
    MirrorMatricesToBox();
  }
}

void CDV_VrimObjectGlyph::BakeTransform(const double N[9], int flags)
{
  double S[9];
  MultiplyMatrix(m_mtxTransform, N, S);
  m_mtxTransform.Set(S);
  // The points have to show the new transform before they are baked, since baking takes the
  // positions as they stand.
  ApplyFullMatrix(0x20);
  CDV_VrimObject::BakeTransform(N, flags | 1);
  m_pathList.BakePositions();
  m_pHiliteBox->GetOwnPathList().BakePositions();
  ResetMatrices(this);
  MirrorMatricesToBox();
}

void CDV_VrimObjectGlyph::SaveTransformState()
{
  GetPosition(&m_ptSavedPosition.x, &m_ptSavedPosition.y);
  CDV_VrimObject::SaveTransformState();
}

void CDV_VrimObjectGlyph::SetRotationCenter(double x, double y)
{
  CDV_VrimObject::SetRotationCenter(x, y);
  // The box takes the same centre, so that glyph and highlight turn together.
  m_pHiliteBox->SetRotationCenter(x, y);
}

// Moves the outline itself, ahead of the matrices, so the shift is scaled and rotated with the
// glyph: under a scale of 2, a dx of 3 moves the shown points by 6.
void CDV_VrimObjectGlyph::ShiftOutline(double dx, double dy)
{
  if (dx == 0.0 && dy == 0.0)
    return;
  m_pathList.Translate(dx, dy);
  m_pHiliteBox->GetOwnPathList().Translate(dx, dy);
  ApplyFullMatrix(0);
}

void CDV_VrimObjectGlyph::ScaleOutline(double sx, double sy)
{
  double M[9];
  // There is no translation part, so the scaling is about the outline's origin and not about the
  // glyph's centre.
  SetAffine(M, sx, 0.0, 0.0, sy, 0.0, 0.0);
  m_pathList.TransformBase(M);
  m_pHiliteBox->GetOwnPathList().TransformBase(M);
  ApplyFullMatrix(0);
}

// ---------------------------------------------------------------------------------------------
// Outline steps

void CDV_VrimObjectGlyph::BeginOutline(double unitsPerEm, double scale)
{
  // Must run before any Outline step, since these map font points with the two values. With 2048
  // units and a scale of 96 / 2048, y = 1024 lands at 48 and the baseline at 96. With 0 units the
  // baseline stays at 0 and y merely changes sign.
  m_dMapUnitsPerEm = unitsPerEm;
  m_dMapScale = scale;
}

void CDV_VrimObjectGlyph::ClearOutlineSums()
{
  // The steps add to these sums, so they are zeroed before each build; otherwise HasSameOutline
  // would compare the totals of several outlines.
  m_ptMoveSum = CDV_Point();
  m_ptLineSum = CDV_Point();
  m_ptCurveSum = CDV_Point();
  m_nOutlineSteps = 0;
}

void CDV_VrimObjectGlyph::OutlineMoveTo(double x, double y)
{
  // Font coordinates grow upwards and the page grows downwards, hence the subtraction from the em
  // height.
  const double px = x * m_dMapScale, py = (m_dMapUnitsPerEm - y) * m_dMapScale;
  m_pathList.MoveTo(2, px, py);
  m_ptMoveSum.x += px;
  m_ptMoveSum.y += py;
  ++m_nOutlineSteps;
}

void CDV_VrimObjectGlyph::OutlineLineTo(double x, double y)
{
  const double px = x * m_dMapScale, py = (m_dMapUnitsPerEm - y) * m_dMapScale;
  m_pathList.LineTo(px, py);
  m_ptLineSum.x += px;
  m_ptLineSum.y += py;
  ++m_nOutlineSteps;
}

void CDV_VrimObjectGlyph::OutlineConicTo(double cx, double cy, double x, double y)
{
  const double s = m_dMapScale, u = m_dMapUnitsPerEm;
  const double px = x * s, py = (u - y) * s;
  m_pathList.QuadCurveTo(cx * s, (u - cy) * s, px, py);
  // The end point enters the sum, the control point does not.
  m_ptCurveSum.x += px;
  m_ptCurveSum.y += py;
  ++m_nOutlineSteps;
}

void CDV_VrimObjectGlyph::OutlineCubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
  const double s = m_dMapScale, u = m_dMapUnitsPerEm;
  const double px = x * s, py = (u - y) * s;
  m_pathList.CurveTo(c1x * s, (u - c1y) * s, c2x * s, (u - c2y) * s, px, py);
  // Cubic curves share their sum with the conic ones.
  m_ptCurveSum.x += px;
  m_ptCurveSum.y += py;
  ++m_nOutlineSteps;
}

bool CDV_VrimObjectGlyph::HasSameOutline(const CDV_VrimObjectGlyph* other) const
{
  // Compares the sums and the step count gathered while building, not the points themselves, so
  // equal totals are taken as the same outline. A null glyph answers false.
  return other && m_ptMoveSum == other->m_ptMoveSum && m_ptLineSum == other->m_ptLineSum &&
         m_ptCurveSum == other->m_ptCurveSum && m_nOutlineSteps == other->m_nOutlineSteps;
}

// ---------------------------------------------------------------------------------------------
// The FreeType route (font files and content fonts, em 96)

namespace {

// One contour of a single-line font, walked as FreeType walks it but left open: no line back to
// the start (a curve that wraps to the start is still drawn). False for a bad tag sequence.
bool WalkOpenContour(CDV_VrimObjectGlyph* glyph, const FT_Outline& outline, int first, int last)
{
  auto tagOf = [&](int i) { return FT_CURVE_TAG(outline.tags[i]); };
  FT_Vector start = outline.points[first];
  const FT_Vector lastPoint = outline.points[last];
  int limit = last;
  int point = first;
  // A cubic control point needs an on-curve point before it, so no contour can begin with one.
  if (tagOf(first) == FT_CURVE_TAG_CUBIC)
    return false;
  if (tagOf(first) == FT_CURVE_TAG_CONIC)
  {
    if (tagOf(last) == FT_CURVE_TAG_ON)
    {
      // The contour begins with a control point, so its last on-curve point becomes the start.
      // Lowering the limit keeps that point from being visited again as a step.
      start = lastPoint;
      --limit;
    }
    else
    {
      // Both ends are control points, and TrueType then implies an on-curve point halfway: (0, 0)
      // and (100, 0) give a start of (50, 0).
      start.x = (start.x + lastPoint.x) / 2;
      start.y = (start.y + lastPoint.y) / 2;
    }
    // Steps back so that the loop's increment arrives at the first point again and treats it as a
    // control.
    --point;
  }
  glyph->OutlineMoveTo(static_cast<double>(start.x), static_cast<double>(start.y));
  while (point < limit)
  {
    ++point;
    const int tag = tagOf(point);
    if (tag == FT_CURVE_TAG_ON)
    {
      glyph->OutlineLineTo(static_cast<double>(outline.points[point].x), static_cast<double>(outline.points[point].y));
      continue;
    }
    if (tag == FT_CURVE_TAG_CONIC)
    {
      FT_Vector control = outline.points[point];
      for (;;)
      {
        if (point < limit)
        {
          ++point;
          const FT_Vector v = outline.points[point];
          const int next = tagOf(point);
          if (next == FT_CURVE_TAG_ON)
          {
            glyph->OutlineConicTo(static_cast<double>(control.x), static_cast<double>(control.y),
                                  static_cast<double>(v.x), static_cast<double>(v.y));
            break;
          }
          if (next != FT_CURVE_TAG_CONIC)
            return false;
          FT_Vector middle;
          // Two conic controls in a row imply an on-curve point halfway between them. Controls (0,
          // 100) and (100, 100) end this curve at (50, 100), and the second control then opens the
          // next curve.
          middle.x = (control.x + v.x) / 2;
          middle.y = (control.y + v.y) / 2;
          glyph->OutlineConicTo(static_cast<double>(control.x), static_cast<double>(control.y),
                                static_cast<double>(middle.x), static_cast<double>(middle.y));
          control = v;
          continue;
        }
        // The controls ran to the end of the contour, so this last curve ends at the start point.
        glyph->OutlineConicTo(static_cast<double>(control.x), static_cast<double>(control.y),
                              static_cast<double>(start.x), static_cast<double>(start.y));
        return true;
      }
      continue;
    }
    // A cubic needs two controls in a row.
    if (point + 1 > limit || tagOf(point + 1) != FT_CURVE_TAG_CUBIC)
      return false;
    const FT_Vector c1 = outline.points[point];
    const FT_Vector c2 = outline.points[point + 1];
    point += 2;
    // When the second control was the last point, the curve has no end point of its own and runs
    // to the start; the test below then ends the walk.
    const FT_Vector end = point <= limit ? outline.points[point] : start;
    glyph->OutlineCubicTo(static_cast<double>(c1.x), static_cast<double>(c1.y), static_cast<double>(c2.x),
                          static_cast<double>(c2.y), static_cast<double>(end.x), static_cast<double>(end.y));
    if (point > limit)
      return true;
  }
  return true;
}

}  // namespace

// Expects the caller to hold the face lock and to have set m_nFtUnitsPerEm and m_dFtScale, as
// BuildOutline does.
bool CDV_VrimObjectGlyph::BuildFaceOutline(void* faceHandle, bool singleLine)
{
  FT_Face face = static_cast<FT_Face>(faceHandle);
  FT_UInt index = FT_Get_Char_Index(face, m_nCharacter);
  // Index 0 is FreeType's answer for a character the font does not map; fonts with a glyph code
  // map get a second lookup.
  if (index == 0 && m_pFont->HasGlyphCodeMap())
    index = static_cast<FT_UInt>(m_pFont->GetGlyphCodePosition(m_nCharacter));
  // Codes up to 32, the control characters and the space, are not reported as missing.
  m_bCharacterMissing = index == 0 && m_nCharacter > 32;
  const double s = m_dFtScale;
  if (IsLineBreak())
  {
    // A line break loads no glyph and so has no advance of its own.
    m_dAdvanceWidth = 0.0;
    m_dLeftBearing = 0.0;
    m_dRightBearing = 0.0;
    return true;
  }
  if (FT_Load_Glyph(face, index, kGlyphLoadFlags) != 0)
    return false;
  FT_GlyphSlot slot = face->glyph;
  BeginOutline(static_cast<double>(m_nFtUnitsPerEm), s);
  if (m_bShaped && !singleLine)
  {
    // The cluster's glyphs as shaping placed them; the metrics stay the character's own.
    m_dAdvanceWidth = static_cast<double>(slot->metrics.horiAdvance) * s;
    m_dLeftBearing = static_cast<double>(slot->metrics.horiBearingX) * s;
    m_dRightBearing = 0.0;
    // Loading the cluster's glyphs overwrites the face's single glyph slot, so the metrics had to
    // be read from it beforehand.
    if (!DecomposeShapedGlyphs(face))
    {
      // A partly drawn outline is not kept: the failure paths take the pointer from EndSubpath(4)
      // and delete it, where success ends with EndSubpath(2).
      delete m_pathList.EndSubpath(4);
      return false;
    }
    m_pathList.EndSubpath(2);
    return true;
  }
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE)
  {
    const FT_Outline& outline = slot->outline;
    if (!singleLine)
    {
      if (FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &GlyphOutlineFuncs, this) != 0)
      {
        delete m_pathList.EndSubpath(4);
        return false;
      }
    }
    else
    {
      int first = 0;
      for (int c = 0; c < outline.n_contours; ++c)
      {
        // FreeType stores the index of each contour's last point: ends 3 and 7 mean points 0 to 3
        // and 4 to 7. The check below rejects empty contours and ends beyond the point array
        // before any point is read.
        const int last = outline.contours[c];
        if (last < first || last >= outline.n_points)
        {
          delete m_pathList.EndSubpath(4);
          return false;
        }
        if (!WalkOpenContour(this, outline, first, last))
        {
          delete m_pathList.EndSubpath(4);
          return false;
        }
        first = last + 1;
      }
    }
    m_pathList.EndSubpath(2);
    if (singleLine)
      m_nFillType = 0;
  }
  // The glyph was loaded without scaling, so the metrics are in font units: an advance of 1024 in
  // a font of 2048 units becomes 48 at an em of 96.
  m_dAdvanceWidth = static_cast<double>(slot->metrics.horiAdvance) * s;
  m_dLeftBearing = static_cast<double>(slot->metrics.horiBearingX) * s;
  m_dRightBearing = 0.0;
  return true;
}

bool CDV_VrimObjectGlyph::BuildPlatformOutline()
{
  // The platform font at 1024 units per em; the points come y-down with the baseline at 0 and
  // are scaled to the record's size (the ascent shift follows in the builder).
  std::unique_ptr<CDV_VrimPlatformFont> font(m_pFont->CreatePlatformFont(kPlatformUnits));
  if (!font)
    return false;
  // Kept as a member because SetGlyph scales the extra advance with it.
  m_dPlatformScale = static_cast<double>(m_pFont->GetSize()) / kPlatformUnits;
  CDV_VrimFontFaceLock lock;
  FT_Face face = font->GetFace();
  if (!face || face->units_per_EM == 0)
    return false;
  // The 1024 cancels out, leaving size divided by the face's units: 2048 units at size 96 give 0.5
  // * 0.09375 = 0.046875.
  const double k = kPlatformUnits / static_cast<double>(face->units_per_EM) * m_dPlatformScale;
  if (IsLineBreak())
  {
    m_dAdvanceWidth = 0.0;
    return true;
  }
  const FT_UInt index = FT_Get_Char_Index(face, m_nCharacter);
  m_bCharacterMissing = index == 0 && m_nCharacter > 32;
  if (FT_Load_Glyph(face, index, kGlyphLoadFlags) != 0)
    return false;
  FT_GlyphSlot slot = face->glyph;
  m_dAdvanceWidth = static_cast<double>(slot->metrics.horiAdvance) * k;
  m_dLeftBearing = static_cast<double>(slot->metrics.horiBearingX) * k;
  m_dRightBearing = 0.0;
  if (m_bShaped)
  {
    BeginOutline(0.0, k);
    if (!DecomposeShapedGlyphs(face))
    {
      delete m_pathList.EndSubpath(4);
      return false;
    }
    m_pathList.EndSubpath(2);
    return true;
  }
  // A glyph without an outline still has its advance and bearing, so this counts as success.
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
    return true;
  BeginOutline(0.0, k);
  if (FT_Outline_Decompose(&slot->outline, &GlyphOutlineFuncs, this) != 0)
  {
    delete m_pathList.EndSubpath(4);
    return false;
  }
  m_pathList.EndSubpath(2);
  return true;
}

// The caller sets the mapping with BeginOutline beforehand and ends the subpath afterwards; a
// failure can leave some glyphs already added.
bool CDV_VrimObjectGlyph::DecomposeShapedGlyphs(void* faceHandle)
{
  FT_Face face = static_cast<FT_Face>(faceHandle);
  for (const ShapedGlyph& g : m_shapedGlyphs)
  {
    if (FT_Load_Glyph(face, g.index, kGlyphLoadFlags) != 0)
      return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
      continue;
    // Shaping offsets are in font units, like the unscaled outline, and FreeType stores whole
    // numbers, so 12.6 becomes 13. The shift changes the slot's copy, which the next load
    // replaces.
    FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround(g.x)), static_cast<FT_Pos>(std::lround(g.y)));
    if (FT_Outline_Decompose(&slot->outline, &GlyphOutlineFuncs, this) != 0)
      return false;
  }
  return true;
}

// The face is lent to the callback only for the call, under the lock; it must not be kept, since
// the platform font behind it can be gone on return. False means that the callback did not run.
bool CDV_VrimObjectGlyph::UseShapingFace(const std::function<void(FT_Face face)>& use)
{
  if (m_bSingleLine || m_pFont->HasGlyphCodeMap())
    return false;
  CDV_VrimFontFaceLock lock;
  // The face the outline comes from: a font file's own (none for a content font without its
  // key), else the installed font's.
  if (m_pFont->UsesFontData())
  {
    FT_Face face = m_pFont->GetFace(nullptr);
    if (!face || face->units_per_EM == 0)
      return false;
    use(face);
    return true;
  }
  // Declared after the lock, so the font is destroyed first, while the lock is still held.
  std::unique_ptr<CDV_VrimPlatformFont> font(m_pFont->CreatePlatformFont(kPlatformUnits));
  FT_Face face = font ? font->GetFace() : nullptr;
  if (!face || face->units_per_EM == 0)
    return false;
  use(face);
  return true;
}

void CDV_VrimObjectGlyph::ApplyShaping(const CDV_VrimShapedCharacter& shaped, uint32_t ownIndex, double unitsPerEm)
{
  // Written as a negated comparison so that a NaN is refused along with zero and negative values.
  if (m_nGlyphType != kVrimGlyphHorizontal || IsLineBreak() || !(unitsPerEm > 0.0))
    return;
  // The character's own glyph at the pen needs no outline of its own making.
  const bool own = shaped.m_bClusterStart && shaped.m_glyphs.size() == 1 && shaped.m_glyphs[0].m_nIndex == ownIndex &&
                   std::fabs(shaped.m_glyphs[0].m_dX) < 0.5 && std::fabs(shaped.m_glyphs[0].m_dY) < 0.5;
  std::vector<ShapedGlyph> glyphs;
  if (!own)
    for (const CDV_VrimShapedGlyph& g : shaped.m_glyphs)
      glyphs.push_back({g.m_nIndex, g.m_dX, g.m_dY});
  // Rebuilds only when the outline would differ. A plain glyph that stays plain has own true and
  // m_bShaped false, so the first test is false, and both lists are empty.
  if (own != !m_bShaped || glyphs != m_shapedGlyphs)
  {
    m_shapedGlyphs = glyphs;
    m_bShaped = !own;
    // RebuildOutline assigns the font it is given into m_pFont, so it gets a copy and not the
    // object it writes to. The shaping fields are set before the call because the builder reads
    // them.
    const CDV_VrimFont font = *m_pFont;
    RebuildOutline(&font, nullptr, true);
  }
  // An advance of 1024 in 2048 units at size 2, with the other factors at 1, gives 1.0. This comes
  // after the rebuild, which sets an advance of its own.
  const double advance = shaped.m_dAdvance / unitsPerEm * m_dFontSize * m_dTracking * m_dFixScaleX;
  if (advance != m_dAdvanceWidth)
  {
    Invalidate();
    m_dAdvanceWidth = advance;
  }
}

double CDV_VrimObjectGlyph::ShapingUnitsPerLayoutUnit(double unitsPerEm) const
{
  const double scale = m_dFontSize * m_dTracking * m_dFixScaleX;
  // The inverse of the conversion in ApplyShaping: 2048 units at size 2 make 1024 per layout unit.
  // The answer 0.0 tells the caller that no conversion exists.
  return scale != 0.0 && std::isfinite(scale) ? unitsPerEm / scale : 0.0;
}

bool CDV_VrimObjectGlyph::BuildOutline(const CDV_ContentKey* key, bool addContentId)
{
  if (m_pFont->UsesFontData())
  {
    CDV_VrimFontFaceLock lock;
    // A font with data but no face, for instance when the key does not fit, falls through to the
    // platform route.
    if (FT_Face face = m_pFont->GetFace(key))
    {
      if (addContentId && m_pFont->GetContentId() != 0)
        AddIdA(static_cast<uint32_t>(m_pFont->GetContentId()), true);
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max<int64_t>(1, m_pFont->GetSize())));
      m_nFtUnitsPerEm = face->units_per_EM;
      if (m_nFtUnitsPerEm == 0)
        return false;
      m_dFtScale = m_dEmSize / static_cast<double>(m_nFtUnitsPerEm);
      // Records which route ran, because the two put the baseline at different heights and the
      // callers shift the outline accordingly.
      m_bFaceRoute = 1;
      return BuildFaceOutline(face, m_bSingleLine != 0);
    }
  }
  m_bFaceRoute = 0;
  BuildPlatformOutline();
  // On this route the answer is true even when no outline came out, so the callers go on to set
  // the metrics.
  return true;
}

// ---------------------------------------------------------------------------------------------
// Building

bool CDV_VrimObjectGlyph::SetGlyph(const CDV_VrimGlyphParams& params)
{
  if (!params.m_pFont)
    return false;
  // Set before the outline is built, since BuildOutline picks the contour walk from it.
  m_bSingleLine = params.m_pFont->IsSingleLine() ? 1 : 0;
  Invalidate();
  m_nGlyphType = params.m_nGlyphType;
  ClearOutlineSums();
  ClearPaths();
  m_pFont->AssignWithSize(*params.m_pFont, static_cast<int64_t>(m_dEmSize));
  m_nCharacter = params.m_nCharacter;
  m_shapedGlyphs.clear();
  m_bShaped = false;
  if (!BuildOutline(params.m_pContentKey, true))
    return false;
  m_dFontSize = params.m_dSize;

  double ascent = 0.0, descent = 0.0, leading = 0.0;
  m_pFont->GetMetrics(&ascent, &descent, &leading, params.m_pContentKey);
  m_dAscent = ascent;
  m_dDescent = descent;
  m_dLeading = leading;
  m_dInkDepth = m_dAscent * m_dEmSize;
  SetSourceName(m_pFont->GetName().GetBuffer());
  // The low byte comes first, then the high byte: 0x0041 gives "A", because its zero high byte
  // ends the string.
  const char name[3] = {static_cast<char>(m_nCharacter & 0xFF), static_cast<char>(m_nCharacter >> 8), 0};
  SetName(name);

  // Fonts report the descent with either sign; from here on it is a positive depth, which the
  // shift and the box height below count on.
  if (m_dDescent < 0.0)
    m_dDescent = -m_dDescent;
  // Brings both routes to a cell whose top is at 0. With an em of 96, an ascent of 76 and a
  // descent of 20, the face route's baseline moves from 96 to 76 and the platform route's from 0
  // to 76.
  m_pathList.Translate(0.0, m_bFaceRoute ? -m_dDescent : m_dAscent);

  if (m_pathList.GetSubpathCount() > 0)
  {
    CDV_Box2d box;
    m_pathList.GetBaseBounds(box);
    m_dEmXMin = box.minX;
    m_dEmXMax = box.maxX;
    m_dEmYMin = box.minY;
    m_dEmYMax = box.maxY;
  }
  else
  {
    // A character without an outline, such as a space, gets its extent from the advance and the
    // ascent.
    m_dEmXMin = 0.0;
    m_dEmXMax = m_dAdvanceWidth;
    m_dEmYMin = 0.0;
    m_dEmYMax = m_dAscent;
  }
  SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, m_dAdvanceWidth / m_dEmSize);
  SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, 0.0);
  m_pHiliteBox->SetBox(m_dAdvanceWidth, m_dAscent + m_dDescent);

  ResetMatrices(this);
  MirrorMatricesToBox();
  ApplyFullMatrix(0x20);
  Scale(4, m_dUnitFactor, m_dUnitFactor);
  // Taken while the glyph stands at size 1 with no rotation, skew or offset; RebuildOutline
  // recreates the same state for its own measurement.
  m_rcGlyphBounds = m_rcBounds;

  // From here the metrics are fractions of the em, so 72 at an em of 96 becomes 0.75. The shift
  // and the box above needed the values at em size, which is why the division waits until now.
  m_dAscent /= m_dEmSize;
  m_dDescent /= m_dEmSize;
  m_dLeading /= m_dEmSize;
  m_dLeftBearing /= m_dEmSize;
  m_dRightBearing /= m_dEmSize;
  m_dInkDepth = m_rcGlyphBounds.maxY / m_dEmSize - m_dAscent;
  // Vertical text advances by one whole em, whatever the width of the character.
  m_dAdvanceWidth = params.m_dExtraAdvance * m_dPlatformScale / m_dEmSize +
                    (m_nGlyphType == kVrimGlyphVertical ? 1.0 : m_dAdvanceWidth / m_dEmSize);

  CopyMatrix(m_mtxTransform, m_mtxGlyph);
  // Neutral values go in first, so that the setters below start from the plain glyph and not from
  // what an earlier character left.
  m_dVerticalOffset = 0.0;
  m_dRotation = 0.0;
  m_dSkew = 0.0;
  m_dFontSize = 1.0;
  m_dTracking = 1.0;
  m_dWidthFactor = 1.0;
  m_nAngleLink = params.m_nAngleLink;

  if (params.m_nSizeMode != m_nSizeMode)
  {
    // The old and the new mode differ only while SetFontSize runs; afterwards both hold the new
    // one.
    m_nPrevSizeMode = m_nSizeMode;
    m_nSizeMode = params.m_nSizeMode;
    SetFontSize(true, 3, 1.0);
    m_nPrevSizeMode = m_nSizeMode;
  }
  SetVerticalOffset(true, params.m_dVerticalOffset);
  SetTracking(params.m_dTracking);
  SetFontWidth(true, params.m_dWidthFactor);
  SetRotation(params.m_dRotation);
  SetSkew(params.m_dSkew);
  // Only records the requested size: m_dFontSize was set to 1.0 above, not to this value.
  m_dRequestedSize = params.m_dSize;
  return true;
}

bool CDV_VrimObjectGlyph::SetFont(const CDV_VrimFont* font, const CDV_ContentKey* key)
{
  // A font change from outside drops the shaped glyphs, because their indices mean nothing in
  // another font.
  return RebuildOutline(font, key, false);
}

bool CDV_VrimObjectGlyph::RebuildOutline(const CDV_VrimFont* font, const CDV_ContentKey* key, bool keepShaping)
{
  if (!font)
    return false;
  // Shaped glyphs belong to the font they were shaped in.
  if (!keepShaping)
  {
    m_shapedGlyphs.clear();
    m_bShaped = false;
  }
  if (*m_pFont != *font)
    Invalidate();
  if (m_pFont->IsBold() != font->IsBold())
    Invalidate();
  if (m_pFont->IsItalic() != font->IsItalic())
    Invalidate();
  m_bSingleLine = font->IsSingleLine() ? 1 : 0;
  if (m_bSingleLine)
    m_nFillType = 0;
  Invalidate();
  // Kept to hold the baseline in place once the new font's ascent is known.
  const double oldAscent = m_dAscent;
  m_pFont->AssignWithSize(*font, static_cast<int64_t>(m_dEmSize));

  // Rebuilt at identity, then the glyph's own transform goes back on.
  double saved[9];
  CopyMatrix(m_mtxTransform, saved);
  ClearOutlineSums();
  m_pathList.Clear();
  if (!BuildOutline(key, false))
  {
    // The old outline is already cleared and the font already replaced at this point, while ascent
    // and descent still hold their old values.
    ApplyFullMatrix(0);
    return false;
  }
  double ascent = 0.0, descent = 0.0, leading = 0.0;
  m_pFont->GetMetrics(&ascent, &descent, &leading, key);
  m_dAscent = ascent;
  m_dDescent = descent < 0.0 ? -descent : descent;
  m_dLeading = leading;
  SetSourceName(m_pFont->GetName().GetBuffer());
  m_pathList.Translate(0.0, m_bFaceRoute ? -m_dDescent : m_dAscent);

  CDV_Box2d box;
  m_pathList.GetBaseBounds(box);
  m_dEmXMin = box.minX;
  m_dEmXMax = box.maxX;
  m_dEmYMin = box.minY;
  m_dEmYMax = box.maxY;
  SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, m_dAdvanceWidth / m_dEmSize);
  m_pHiliteBox->SetBox(m_dAdvanceWidth, m_dAscent + m_dDescent);

  // The stored bounds are those of the outline at size 1.
  double unit[9];
  SetAffine(unit, m_dUnitFactor, 0.0, 0.0, m_dUnitFactor, 0.0, 0.0);
  m_mtxTransform.Set(unit);
  // The four other matrices are set aside and reset so that the stored bounds contain no bend and
  // no rotation. They must all be back before the last ApplyFullMatrix, which shows the glyph in
  // its real place.
  double pairs[4][9];
  CopyMatrix(m_mtxBase, pairs[0]);
  CopyMatrix(m_mtxPre, pairs[1]);
  CopyMatrix(m_mtxAux, pairs[2]);
  CopyMatrix(m_mtxPost, pairs[3]);
  m_mtxBase.Reset();
  m_mtxPre.Reset();
  m_mtxAux.Reset();
  m_mtxPost.Reset();
  // The flag hides this measuring state from the parent, whose bounds are refreshed by the call
  // with 0 below.
  ApplyFullMatrix(0x20);
  m_rcGlyphBounds = m_rcBounds;
  CopyMatrix(pairs[0], m_mtxBase.Edit());
  CopyMatrix(pairs[1], m_mtxPre.Edit());
  CopyMatrix(pairs[2], m_mtxAux.Edit());
  CopyMatrix(pairs[3], m_mtxPost.Edit());
  m_mtxTransform.Set(saved);
  ApplyFullMatrix(0);

  // Takes the metrics from the em size to the current font size: an ascent of 72 at an em of 96
  // and size 2 becomes 1.5.
  const double f = m_dFontSize / m_dEmSize;
  m_dAscent *= f;
  m_dDescent *= f;
  m_dLeading *= f;
  m_dLeftBearing *= f;
  m_dRightBearing *= f;
  m_dAdvanceWidth *= f;
  // The ascent is measured from the top of the cell, so a smaller new ascent has to move the glyph
  // down by the difference for the baseline to stay.
  Translate(5, 0.0, oldAscent - m_dAscent);
  // Tracking is applied last, to an advance already at font size; a vertical glyph uses the font
  // size itself instead of its width.
  m_dAdvanceWidth = m_nGlyphType == kVrimGlyphVertical ? m_dTracking * m_dFontSize : m_dTracking * m_dAdvanceWidth;
  SetStyle(m_nStyle, true);
  return true;
}

void CDV_VrimObjectGlyph::AssignFont(const CDV_VrimFont& font)
{
  // Changes the font record alone; the outline and the metrics stay those of the earlier font.
  m_pFont->AssignWithSize(font, static_cast<int64_t>(m_dEmSize));
}

// ---------------------------------------------------------------------------------------------
// Queries

double CDV_VrimObjectGlyph::GetLineHeight(bool perEm) const
{
  const double h = m_dAscent + m_dDescent + m_dLeading;
  // The metrics grow with the font size, so 2.0 at size 2 is 1.0 per em. At size 0 the plain sum
  // is answered, which avoids the division.
  return perEm && m_dFontSize != 0.0 ? h / m_dFontSize : h;
}

void CDV_VrimObjectGlyph::GetCaretEdge(bool leading, double* x1, double* y1, double* x2, double* y2)
{
  double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
  if (m_nGlyphType == kVrimGlyphVertical)
  {
    if (leading)
      m_pHiliteBox->GetTopEdge(&ax, &ay, &bx, &by);
    else
      m_pHiliteBox->GetBottomEdge(&ax, &ay, &bx, &by);
    // The caret of vertical text is one font size wide and centred on the box edge, whatever the
    // character's width: ends 10 and 20 with a half width of 12 become 3 and 27.
    const double middle = (ax + bx) / 2.0;
    const double half = m_dFontSize * g_dUnitsPerInch / 2.0;
    ax = middle - half;
    bx = middle + half;
  }
  else if (leading)
  {
    m_pHiliteBox->GetLeftEdge(&ax, &ay, &bx, &by);
  }
  else
  {
    m_pHiliteBox->GetRightEdge(&ax, &ay, &bx, &by);
  }
  if (x1)
    *x1 = ax;
  if (y1)
    *y1 = ay;
  if (x2)
    *x2 = bx;
  if (y2)
    *y2 = by;
}

// Answers 0 outside the box, -1 for the half before the character and 1 for the half after it. The
// edges belong to the box, and the exact middle counts as after.
int CDV_VrimObjectGlyph::HitSide(double x, double y)
{
  const CDV_Box2d& box = m_pHiliteBox->GetBoundsInternal();
  if (x < box.minX || x > box.maxX || y < box.minY || y > box.maxY)
    return 0;
  const double cx = box.minX + (box.maxX - box.minX) / 2.0;
  const double cy = box.minY + (box.maxY - box.minY) / 2.0;
  if (m_nGlyphType == kVrimGlyphHorizontal)
    return x < cx ? -1 : 1;
  if (m_nGlyphType == kVrimGlyphVertical)
    return y < cy ? -1 : 1;
  double angle = m_dPathAngle;
  while (angle < 0.0)
    angle += 360.0;
  while (angle >= 360.0)
    angle -= 360.0;
  const int side = x < cx ? -1 : 1;
  // A glyph turned by more than a quarter circle reads from right to left, so the sides swap: at
  // 180 degrees a click on the left half gives 1. Exactly 90 and 270 count as turned.
  return (angle < 90.0 || angle > 270.0) ? side : -side;
}

CDV_Color CDV_VrimObjectGlyph::GetHighlightColor() const
{
  CDV_Color fill = m_clrFill;
  double r = 0.0, g = 0.0, b = 0.0;
  fill.GetRGB(r, g, b);
  // One channel below 171 is enough for the light blue; the stronger blue is for fills that are
  // light in all three, where the pale one would hardly show. Black gets the first colour, white
  // the second.
  if (r * 255.0 + 0.5 < 171.0 || g * 255.0 + 0.5 < 171.0 || b * 255.0 + 0.5 < 171.0)
    return CDV_Color(181.0 / 255.0, 213.0 / 255.0, 1.0);
  return CDV_Color(50.0 / 255.0, 137.0 / 255.0, 1.0);
}

void CDV_VrimObjectGlyph::DrawHighlight(CDV_DrawContext* ctx, uint32_t /*flags*/)
{
  const CDV_Color color = GetHighlightColor();
  m_pHiliteBox->Draw(ctx, 42, &color, &color);
}
