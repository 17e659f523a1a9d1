// Painting. The interpreter draws nothing: fill, eofill and stroke hand a colour (or a gradient:
// eofill with any pattern, fill with a shading pattern) and then the current path to the
// importer's callbacks and clear the path. A path with a
// coordinate that is not finite is not handed over, and a colour component that is not finite
// goes over as 0. The image operators read their pictures (Parser_Image); the other painting
// operators take their operands and paint nothing.
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/CDV_PostscriptParser_Gradient.h"
#include "import/postscript/CDV_PostscriptParser_Image.h"
#include "import/postscript/internal/CDV_PostscriptVM_ColorMath.h"
#include "import/postscript/internal/CDV_PostscriptVM_DictPattern.h"
#include "foundation/CDV_NumberText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A component that is not finite is handed over as 0.
void HandOverColor(CDV_PostscriptVM* vm, const double* rgb)
{
  auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
  if (vm->m_pfnSetColor)
    vm->m_pfnSetColor(vm->m_pUserData, finite(rgb[0]), finite(rgb[1]), finite(rgb[2]));
}

// Hands the path to a fill or stroke callback (when finite) and clears it.
bool HandOverPath(CDV_PostscriptVM* vm, CDV_PostscriptVM_PathCallback callback)
{
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  if (callback && gs->m_Path.IsFinite())
    callback(&gs->m_Path, vm->m_pUserData);
  else if (callback)
    NoteRefusedNumber();
  vm->CurrentGState()->NewPath();
  return true;
}

// eofill with a pattern: the gradient built from it goes to the gradient callback, which owns
// it from then on.
void HandOverPatternGradient(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* pattern)
{
  if (!vm->m_pfnGradient)
    return;
  auto* gradient = new CDV_PostscriptParser_Gradient(vm);
  gradient->BuildFromPattern(dynamic_cast<CDV_PostscriptVM_Object_DictPattern*>(pattern));
  vm->m_pfnGradient(gradient, vm->m_pUserData);
}

// shfill: the shading wrapped in a shading pattern at the CTM, painted at once by the shading
// callback (which owns the gradient).
void HandOverShading(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_Dict* shading)
{
  auto* pattern = new CDV_PostscriptVM_Object_DictPattern();
  pattern->m_nPatternType = 2;
  CopyMatrix(vm->CurrentGState()->m_Ctm, pattern->m_Matrix);
  pattern->SetShading(nullptr, shading);
  if (vm->m_pfnShading)
  {
    auto* gradient = new CDV_PostscriptParser_Gradient(vm);
    gradient->BuildFromPattern(pattern);
    vm->m_pfnShading(gradient, vm->m_pUserData);
  }
  ::Release(pattern);
}

// image (kind 0), colorimage (1) and imagemask (2): a dictionary whose data follows as base-85
// text in the program (Illustrator and Corel pictures) goes to the dictionary parser; every
// other dictionary and the operand forms to the general reader.
bool TakeImageOperands(CDV_PostscriptVM* vm, int kind)
{
  TDV_PostscriptRef top(PopOperand(vm));
  if (!top)
    return false;
  if (top->m_nKind == kPostscriptKindDict)
  {
    auto* dict = static_cast<CDV_PostscriptVM_Object_Dict*>(top.get());
    CDV_PostscriptVM_Object* source = dict->Get("DataSource");
    bool base85 = false;
    if (source && source->m_nKind == kPostscriptKindFile)
      for (CDV_PostscriptVM_Object_FileFilter* filter : static_cast<CDV_PostscriptVM_Object_File*>(source)->m_Filters)
        base85 = base85 || (filter && filter->m_Text == "ASCII85Decode");
    if (base85 && kind != 2)
      return PaintDictionaryImage(vm, top.get());
    return PaintOperatorImage(vm, kind, top.get());
  }
  PushOperand(vm, top.release());
  return PaintOperatorImage(vm, kind, nullptr);
}

// infill and ineofill: x y, or a user path; always outside.
bool TestInside(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef top(PopOperand(vm));
  if (!top)
    return false;
  if (IsNumberObject(top.get()) && !DropOperands(vm, 1))
    return false;
  PushBool(vm, false);
  return true;
}

// The most cells of one tiling pattern's fill, and the most fills of patterns within cells.
constexpr int64_t kMaxTilingCells = 20000;
constexpr int64_t kMaxTilingDepth = 4;

// fill or eofill with a tiling pattern: the path clips the pattern's cells, each its PaintProc
// run in pattern space moved by whole steps, over every cell whose box reaches into the path's
// (an uncoloured pattern's cells painted in the colour setpattern gave). False when the pattern
// cannot be painted so (no procedure, no steps, a matrix without inverse): the fill colour then
// fills the path.
bool FillWithTilingPattern(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_DictPattern* pattern)
{
  if (!pattern->m_pPaintProc || pattern->m_pPaintProc->m_nKind != kPostscriptKindArray || !vm->m_pfnClipPath ||
      vm->m_nPatternDepth >= kMaxTilingDepth || pattern->m_BBox.size() != 4 || !(pattern->m_dXStep != 0.0) ||
      !(pattern->m_dYStep != 0.0) || !std::isfinite(pattern->m_dXStep) || !std::isfinite(pattern->m_dYStep))
    return false;
  double inverse[9];
  CopyMatrix(pattern->m_Matrix, inverse);
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  if (!InvertInPlace(inverse) || !gs->m_Path.IsFinite())
    return false;
  // The path's box in pattern space.
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& sub : gs->m_Path.GetSubPaths())
    for (const CDV_PostscriptVM_PathPoint& p : sub->points)
    {
      double x = p.x, y = p.y;
      TransformPoint(inverse, x, y);
      x0 = any ? std::min(x0, x) : x, x1 = any ? std::max(x1, x) : x;
      y0 = any ? std::min(y0, y) : y, y1 = any ? std::max(y1, y) : y;
      any = true;
    }
  if (!any)
    return true;
  const double bx0 = static_cast<double>(std::min(pattern->m_BBox[0], pattern->m_BBox[2]));
  const double bx1 = static_cast<double>(std::max(pattern->m_BBox[0], pattern->m_BBox[2]));
  const double by0 = static_cast<double>(std::min(pattern->m_BBox[1], pattern->m_BBox[3]));
  const double by1 = static_cast<double>(std::max(pattern->m_BBox[1], pattern->m_BBox[3]));
  const double xs = std::fabs(pattern->m_dXStep), ys = std::fabs(pattern->m_dYStep);
  const double i0 = std::floor((x0 - bx1) / xs), i1 = std::ceil((x1 - bx0) / xs);
  const double j0 = std::floor((y0 - by1) / ys), j1 = std::ceil((y1 - by0) / ys);
  if (!((i1 - i0 + 1) * (j1 - j0 + 1) <= static_cast<double>(kMaxTilingCells)))
    return false;
  if (!GSaveChecked(vm))
    return false;
  vm->m_pfnClipPath(&vm->CurrentGState()->m_Path, vm->m_pUserData);
  vm->CurrentGState()->NewPath();
  if (vm->m_pfnBeginPatternCells)
    vm->m_pfnBeginPatternCells(vm->m_pUserData);
  ++vm->m_nPatternDepth;
  TDV_PostscriptRef keep(pattern);
  pattern->Retain();
  bool ok = true;
  for (double j = j0; j <= j1 && ok; ++j)
    for (double i = i0; i <= i1 && ok; ++i)
    {
      if (!GSaveChecked(vm))
      {
        ok = false;
        break;
      }
      CDV_PostscriptVM_Object_GState* cell = vm->CurrentGState();
      const double step[9] = {1, 0, 0, 0, 1, 0, i * xs, j * ys, 1};
      MultiplyMatrix(step, pattern->m_Matrix, cell->m_Ctm);
      cell->NewPath();
      cell->SetPattern(nullptr);
      const int64_t depth = vm->m_OperandStack.Count();
      PushShared(vm, pattern);
      ok = pattern->m_pPaintProc->Execute(vm) && !vm->m_bLimitReached;
      while (vm->m_OperandStack.Count() > depth)
        ::Release(vm->m_OperandStack.Pop());
      vm->m_GStateStack.GRestore();
    }
  --vm->m_nPatternDepth;
  if (vm->m_pfnEndPatternCells)
    vm->m_pfnEndPatternCells(vm->m_pUserData);
  vm->m_GStateStack.GRestore();
  vm->CurrentGState()->NewPath();
  return true;
}

}  // namespace

bool StrokeCurrentPath(CDV_PostscriptVM* vm)
{
  HandOverColor(vm, vm->CurrentGState()->m_StrokeRgb);
  return HandOverPath(vm, vm->m_pfnStrokePath);
}

namespace {

// charpath over a Type 3 glyph: the fill's path joins the text's path instead of being painted.
bool AddToGlyphPath(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Path* sink = vm->m_pGlyphPathSink;
  if (!sink)
    return false;
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  if (gs->m_Path.IsFinite())
    AppendPostscriptPath(gs->m_Path, *sink);
  gs->NewPath();
  return true;
}

}  // namespace

bool TakeUncolouredPatternColor(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_DictPattern* pattern)
{
  if (!pattern || pattern->m_nPatternType != 1 || pattern->m_nPaintType != 2)
    return false;
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  const std::string space = gs->GetColorSpaceName();
  const int64_t n = space == "DeviceRGB" ? 3 : space == "DeviceCMYK" ? 4 : space == "DeviceGray" ? 1 : 0;
  if (n == 0 || vm->m_OperandStack.Count() < n)
    return false;
  for (int64_t i = 0; i < n; ++i)
    if (!IsNumberObject(vm->m_OperandStack.Peek(i)))
      return false;
  double v[4] = {0, 0, 0, 0};
  for (int64_t i = n - 1; i >= 0; --i)
  {
    TDV_PostscriptRef c(PopOperand(vm));
    v[i] = c->GetReal();
  }
  if (n == 1)
    gs->m_FillRgb[0] = gs->m_FillRgb[1] = gs->m_FillRgb[2] = v[0];
  else if (n == 3)
    std::copy(v, v + 3, gs->m_FillRgb);
  else
    PostscriptCmykToRgb(v[0], v[1], v[2], v[3], gs->m_FillRgb);
  return true;
}

void AppendPostscriptPath(const CDV_PostscriptVM_Path& from, CDV_PostscriptVM_Path& to)
{
  for (const auto& sub : from.GetSubPaths())
  {
    const std::vector<CDV_PostscriptVM_PathPoint>& p = sub->points;
    if (p.empty())
      continue;
    to.MoveTo(p[0].x, p[0].y);
    for (size_t i = 1; i < p.size();)
    {
      if (p[i].control && i + 2 < p.size())
      {
        to.CurveTo(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
        i += 3;
        continue;
      }
      to.LineTo(p[i].x, p[i].y);
      ++i;
    }
    if (sub->closed)
      to.CloseSubPath();
  }
}

bool FillCurrentPath(CDV_PostscriptVM* vm)
{
  if (AddToGlyphPath(vm))
    return true;
  // A shading pattern paints its gradient; any other pattern the fill colour.
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  auto* pattern = dynamic_cast<CDV_PostscriptVM_Object_DictPattern*>(gs->m_pPattern);
  if (pattern && pattern->m_nPatternType == 1 && FillWithTilingPattern(vm, pattern))
    return true;
  if (pattern && pattern->m_nPatternType == 2)
    HandOverPatternGradient(vm, pattern);
  else
    HandOverColor(vm, gs->m_FillRgb);
  return HandOverPath(vm, vm->m_pfnFillPath);
}

bool CDV_PostscriptVM_Object_Operator_Stroke::Execute(CDV_PostscriptVM* vm)
{
  return StrokeCurrentPath(vm);
}

bool CDV_PostscriptVM_Object_Operator_Fill::Execute(CDV_PostscriptVM* vm)
{
  return FillCurrentPath(vm);
}

bool CDV_PostscriptVM_Object_Operator_EoFill::Execute(CDV_PostscriptVM* vm)
{
  if (AddToGlyphPath(vm))
    return true;
  CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
  auto* pattern = dynamic_cast<CDV_PostscriptVM_Object_DictPattern*>(gs->m_pPattern);
  if (pattern && pattern->m_nPatternType == 1 && FillWithTilingPattern(vm, pattern))
    return true;
  if (gs->m_pPattern)
    HandOverPatternGradient(vm, gs->m_pPattern);
  else
    HandOverColor(vm, gs->m_FillRgb);
  return HandOverPath(vm, vm->m_pfnFillPath);
}

bool CDV_PostscriptVM_Object_Operator_ShFill::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef shading(PopOperand(vm));
  if (!shading)
    return false;
  if (shading->m_nKind != kPostscriptKindDict)
    return FailOperator(vm, kErrorType);
  HandOverShading(vm, static_cast<CDV_PostscriptVM_Object_Dict*>(shading.get()));
  return true;
}

bool CDV_PostscriptVM_Object_Operator_UFill::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_UeoFill::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_InFill::Execute(CDV_PostscriptVM* vm)
{
  return TestInside(vm);
}

bool CDV_PostscriptVM_Object_Operator_IneoFill::Execute(CDV_PostscriptVM* vm)
{
  return TestInside(vm);
}

bool CDV_PostscriptVM_Object_Operator_Image::Execute(CDV_PostscriptVM* vm)
{
  return TakeImageOperands(vm, 0);
}

bool CDV_PostscriptVM_Object_Operator_ColorImage::Execute(CDV_PostscriptVM* vm)
{
  return TakeImageOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_ImageMask::Execute(CDV_PostscriptVM* vm)
{
  return TakeImageOperands(vm, 2);
}

bool CDV_PostscriptVM_Object_Operator_ErasePage::Execute(CDV_PostscriptVM*)
{
  return true;
}
