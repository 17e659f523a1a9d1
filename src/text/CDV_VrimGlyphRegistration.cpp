// The glyph's entries in the hooks of the object model and the project files: new glyphs by kind
// and element name, the glyph measures, and the glyph values, font and highlight box that the
// "glyph" element exchanges. Entries that other classes of the text library share (the new
// object by kind or element) keep what was registered before for other kinds.
#include "text/internal/CDV_VrimGlyphRegistration.h"

#include <cmath>
#include <cstring>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "geometry/CDV_Matrix3x3.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontHooks.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace {

// Gives null for a null object, for another kind, and for an object whose class does not match its
// kind. The hooks below rely on this: for null they do nothing or answer with a neutral value.
CDV_VrimObjectGlyph* AsGlyph(CDV_VrimObject* object)
{
  return object && object->m_nKind == kVrimKindGlyph ? dynamic_cast<CDV_VrimObjectGlyph*>(object) : nullptr;
}

const CDV_VrimObjectGlyph* AsGlyph(const CDV_VrimObject* object)
{
  return object && object->m_nKind == kVrimKindGlyph ? dynamic_cast<const CDV_VrimObjectGlyph*>(object) : nullptr;
}

// Leaves the values untouched when the object is not a glyph, so the caller's defaults survive.
void GetGlyphValues(CDV_VrimObject* object, CDV_VrimJurnGlyphValues& v)
{
  const CDV_VrimObjectGlyph* g = AsGlyph(object);
  if (!g)
    return;
  v.character = g->m_nCharacter;
  v.line = g->m_nLine;
  v.ascent = g->m_dAscent;
  v.descent = g->m_dDescent;
  v.leading = g->m_dLeading;
  v.leftBearing = g->m_dLeftBearing;
  v.rightBearing = g->m_dRightBearing;
  v.advanceWidth = g->m_dAdvanceWidth;
  v.fontSize = g->m_dFontSize;
  v.tracking = g->m_dTracking;
  v.verticalOffset = g->m_dVerticalOffset;
  v.widthFactor = g->m_dWidthFactor;
  v.rotate = g->m_dRotation;
  v.skew = g->m_dSkew;
  v.em = g->m_dEmSize;
  v.emXMin = g->m_dEmXMin;
  v.emXMax = g->m_dEmXMax;
  v.emYMin = g->m_dEmYMin;
  v.emYMax = g->m_dEmYMax;
  v.justX = g->m_dAlignX;
  v.justY = g->m_dAlignY;
  v.fixedMode = g->m_nSizeMode;
  v.fixedState = g->m_nPrevSizeMode;
  v.fixedScaleX = g->m_dFixScaleX;
  v.fixedScaleY = g->m_dFixScaleY;
  v.fixedShiftY = g->m_dFixShiftY;
  v.glyphType = g->m_nGlyphType;
  CopyMatrix(g->m_mtxGlyph, v.glyphMatrix);
  CopyMatrix(g->m_mtxAux, v.arcMatrix);
}

// A glyph read from a project file takes its stored metrics, em size and outline box as they
// are; its outline is the stored path list.
void SetGlyphValues(CDV_VrimObject* object, const CDV_VrimJurnGlyphValues& v)
{
  CDV_VrimObjectGlyph* g = AsGlyph(object);
  if (!g)
    return;
  g->m_nCharacter = v.character;
  g->m_nLine = v.line;
  g->m_dAscent = v.ascent;
  // The descent is held as a positive distance whichever sign was stored: -0.21 and 0.21 both
  // become 0.21. FinishGlyphRead depends on it when it adds ascent and descent to get the cell's
  // height.
  g->m_dDescent = v.descent < 0.0 ? -v.descent : v.descent;
  g->m_dLeading = v.leading;
  g->m_dLeftBearing = v.leftBearing;
  g->m_dRightBearing = v.rightBearing;
  g->m_dAdvanceWidth = v.advanceWidth;
  // The font size is a divisor further down, so a stored zero, negative or NaN value is replaced
  // by 1. The width factor and the em size get the same treatment, with 1 and 1024 as their
  // fallbacks.
  g->m_dFontSize = v.fontSize > 0.0 ? v.fontSize : 1.0;
  g->m_dTracking = v.tracking;
  g->m_dVerticalOffset = v.verticalOffset;
  g->m_dWidthFactor = v.widthFactor > 0.0 ? v.widthFactor : 1.0;
  g->m_dRotation = v.rotate;
  g->m_dSkew = v.skew;
  g->m_dEmSize = v.em > 0.0 ? v.em : 1024.0;
  g->ResetUnitFactor();
  // Without a stored em box the box comes from the outline, so the path list has to be filled
  // before this hook runs.
  if (v.emBoxRead)
  {
    g->m_dEmXMin = v.emXMin;
    g->m_dEmXMax = v.emXMax;
    g->m_dEmYMin = v.emYMin;
    g->m_dEmYMax = v.emYMax;
  }
  else
  {
    CDV_Box2d box;
    g->m_pathList.GetBaseBounds(box);
    g->m_dEmXMin = box.minX;
    g->m_dEmXMax = box.maxX;
    g->m_dEmYMin = box.minY;
    g->m_dEmYMax = box.maxY;
  }
  g->m_dAlignX = v.justX;
  g->m_dAlignY = v.justY;
  g->m_nSizeMode = v.fixedMode;
  // A stored state other than 4 is not taken over: mode 1 with state 2 gives the previous mode 1,
  // while mode 1 with state 4 gives 4.
  g->m_nPrevSizeMode = v.fixedState == 4 ? 4 : v.fixedMode;
  g->m_dFixScaleX = v.fixedScaleX;
  g->m_dFixScaleY = v.fixedScaleY;
  g->m_dFixShiftY = v.fixedShiftY;
  g->m_nGlyphType = v.glyphType;
  CopyMatrix(v.glyphMatrix, g->m_mtxGlyph);
  if (v.glyphType == kVrimGlyphArched)
    CopyMatrix(v.arcMatrix, g->m_mtxAux.Edit());
  // The rotation and the pair matrices are not stored: they are made again from the values.
  if (v.glyphType == kVrimGlyphOnPath || v.glyphType == kVrimGlyphArched)
  {
    double S[9], L[9];
    SetIdentityMatrix(S);
    S[0] = g->m_dWidthFactor;
    SetIdentityMatrix(L);
    // Converts the offset from the font size's scale to em units and turns its sign: an offset of
    // 0.1 with em 1000 and font size 0.5 gives -200. It reads the glyph's corrected fields, not
    // the raw values, so it has to follow the assignments above.
    L[7] = -g->m_dVerticalOffset * g->m_dEmSize / g->m_dFontSize;
    MultiplyMatrix(S, L, g->m_mtxBase.Edit());
  }
  if (g->m_dRotation != 0.0 || g->m_dSkew != 0.0)
    g->RotateAbout(g->m_dRotation, g->m_dSkew);
}

void GetFontValues(CDV_VrimObject* object, CDV_VrimJurnFontValues& values)
{
  if (const CDV_VrimObjectGlyph* g = AsGlyph(object))
    g->GetFont().GetJurnValues(values);
}

// The single-line flag is taken from the same font that the glyph is given, so the two agree after
// a read.
void SetFontValues(CDV_VrimObject* object, const CDV_VrimJurnFontValues& values)
{
  CDV_VrimObjectGlyph* g = AsGlyph(object);
  if (!g)
    return;
  CDV_VrimFont font;
  font.SetFromJurnValues(values);
  g->AssignFont(font);
  g->m_bSingleLine = font.IsSingleLine() ? 1 : 0;
}

// A glyph read without its highlight box gets the box of its cell.
void FinishGlyphRead(CDV_VrimJurn& /*jurn*/, CDV_VrimObject* object)
{
  CDV_VrimObjectGlyph* g = AsGlyph(object);
  // A box that already has a subpath is kept. A font size of 0 is turned away because the next
  // step divides by it.
  if (!g || g->GetHiliteBox()->GetSubpathCount() > 0 || g->m_dFontSize == 0.0)
    return;
  // Factor from the metrics' scale to em units: em 1000 and font size 0.5 give 2000, so an advance
  // of 0.3 makes a box 600 wide, and ascent 0.4 plus descent 0.1 make it 1000 high.
  const double perEm = g->m_dEmSize / g->m_dFontSize;
  g->GetHiliteBox()->SetBox(g->m_dAdvanceWidth * perEm, (g->m_dAscent + g->m_dDescent) * perEm);
  g->SetMatrix(g->GetMatrix(), 0);
}

}  // namespace

// The two object factories are chained to the handler found there; the other hooks are plainly
// replaced, so a handler set earlier for one of them is lost.
void RegisterGlyphClass()
{
  CDV_VrimObjectHooks& objects = GetObjectHooks();
  // The earlier handler is copied before the hook is overwritten and captured by value. Calling
  // the hook itself from inside the lambda would recurse without end.
  auto kindBefore = objects.newObjectOfKind;
  objects.newObjectOfKind = [kindBefore](int kind) -> CDV_VrimObject* {
    if (kind == kVrimKindGlyph)
      return new CDV_VrimObjectGlyph();
    return kindBefore ? kindBefore(kind) : nullptr;
  };

  // Hands out the address of the glyph's font, not a copy; the caller does not own it.
  GetFontHooks().getGlyphFont = [](const CDV_VrimObject* glyph) -> const CDV_VrimFont* {
    const CDV_VrimObjectGlyph* g = AsGlyph(glyph);
    return g ? &g->GetFont() : nullptr;
  };

  CDV_VrimTextHooks& text = GetTextHooks();
  text.getGlyphAdvance = [](const CDV_VrimObject* glyph) {
    const CDV_VrimObjectGlyph* g = AsGlyph(glyph);
    return g ? g->m_dAdvanceWidth : 0.0;
  };
  // The extra width accumulates over calls: 0.50 with 0.02 added twice gives 0.54. Infinite and
  // NaN amounts are dropped, since one of them would spoil the advance for good.
  text.addGlyphAdvance = [](CDV_VrimObject* glyph, double extra) {
    CDV_VrimObjectGlyph* g = AsGlyph(glyph);
    if (!g || !std::isfinite(extra))
      return;
    g->Invalidate();
    g->m_dAdvanceWidth += extra;
  };
  text.getGlyphCharacter = [](const CDV_VrimObject* glyph) -> uint32_t {
    const CDV_VrimObjectGlyph* g = AsGlyph(glyph);
    return g ? g->m_nCharacter : 0u;
  };
  // Either pointer may be null when the caller wants one bearing; an object that is not a glyph
  // reports 0 for both.
  text.getGlyphBearings = [](const CDV_VrimObject* glyph, double* left, double* right) {
    const CDV_VrimObjectGlyph* g = AsGlyph(glyph);
    if (left)
      *left = g ? g->m_dLeftBearing : 0.0;
    if (right)
      *right = g ? g->m_dRightBearing : 0.0;
  };

  CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
  // Chained like the factory by kind: elements other than "glyph", and a null name, go to the
  // earlier handler, or give null if there was none.
  auto elementBefore = jurn.newObjectForElement;
  jurn.newObjectForElement = [elementBefore](const char* element) -> CDV_VrimObject* {
    if (element && std::strcmp(element, "glyph") == 0)
      return new CDV_VrimObjectGlyph();
    return elementBefore ? elementBefore(element) : nullptr;
  };
  jurn.getHiliteBox = [](CDV_VrimObject* glyph) -> CDV_VrimObject* {
    CDV_VrimObjectGlyph* g = AsGlyph(glyph);
    return g ? g->GetHiliteBox() : nullptr;
  };
  jurn.getGlyph = GetGlyphValues;
  jurn.setGlyph = SetGlyphValues;
  jurn.setGlyphLine = [](CDV_VrimObject* glyph, int64_t line) {
    if (CDV_VrimObjectGlyph* g = AsGlyph(glyph))
      g->SetLine(line);
  };
  jurn.getFont = GetFontValues;
  jurn.setFont = SetFontValues;
  jurn.glyph.finishRead = FinishGlyphRead;
}
