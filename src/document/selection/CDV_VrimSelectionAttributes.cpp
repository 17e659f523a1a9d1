// The selection's bounds and the attributes its objects share: geometry in inches, common-value
// queries with their mixed markers, and the setters that apply one value to every listed object.
#include <algorithm>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPen.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionInternal.h"
#include "document/selection/CDV_VrimSelectionScan.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "foundation/CDV_Color.h"

using namespace vrim_selection;

// =============================================================================================
// Geometry

void CDV_VrimSelection::GetBounds(CDV_Box2d& out, int flag)
{
  if (m_vecObjects.empty())
  {
    out = CDV_Box2d();
    return;
  }
  bool started = false;
  for (CDV_VrimObject* o : m_vecObjects)
  {
    const CDV_Box2d& b = o->GetBounds();
    if (IsEmptyRect(b))
      continue;
    if (!started)
    {
      out = b;
      started = true;
      if (flag & 1)
        return;
      continue;
    }
    if (b.minX < out.minX)
      out.minX = b.minX;
    if (b.maxX > out.maxX)
      out.maxX = b.maxX;
    if (b.minY < out.minY)
      out.minY = b.minY;
    if (b.maxY > out.maxY)
      out.maxY = b.maxY;
  }
}

void CDV_VrimSelection::GetBoundingBox(CDV_Box2d& out, int flag)
{
  GetBounds(out, flag);
  const double k = g_dUnitsPerInch;
  out.minX /= k;
  out.minY /= k;
  out.maxX /= k;
  out.maxY /= k;
}

void CDV_VrimSelection::GetPosition(double& x, double& y)
{
  CDV_Box2d r;
  GetBounds(r, 0);
  x = r.minX / g_dUnitsPerInch;
  y = r.minY / g_dUnitsPerInch;
}

void CDV_VrimSelection::GetSize(double& width, double& height)
{
  CDV_Box2d r;
  GetBounds(r, 0);
  const double k = g_dUnitsPerInch;
  width = r.maxX / k - r.minX / k;
  height = r.maxY / k - r.minY / k;
}

double CDV_VrimSelection::GetWidth()
{
  CDV_Box2d r;
  GetBounds(r, 0);
  return r.maxX / g_dUnitsPerInch - r.minX / g_dUnitsPerInch;
}

double CDV_VrimSelection::GetHeight()
{
  CDV_Box2d r;
  GetBounds(r, 0);
  return r.maxY / g_dUnitsPerInch - r.minY / g_dUnitsPerInch;
}

void CDV_VrimSelection::GetCenter(double& x, double& y)
{
  CDV_Box2d r;
  GetBounds(r, 0);
  const double k = g_dUnitsPerInch;
  x = (r.maxX / k - r.minX / k) * 0.5 + r.minX / k;
  y = (r.maxY / k - r.minY / k) * 0.5 + r.minY / k;
}

// =============================================================================================
// Common values

int CDV_VrimSelection::GetCommonStyle(int& out)
{
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::style, m_vecObjects, out, GetStyleOf, &kVrimMixedStyle);
}

int CDV_VrimSelection::GetCommonCutDrawType(int& out)
{
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::cutDrawType, m_vecObjects, out, GetCutDrawTypeOf,
                      &kVrimMixedCutDrawType);
}

int CDV_VrimSelection::GetCommonFillType(int& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::fillType, m_vecObjects, out, GetFillTypeOf,
                      &kVrimMixedFillType);
}

int CDV_VrimSelection::GetCommonStrokeType(int& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::strokeType, m_vecObjects, out, GetStrokeTypeOf,
                      &kVrimMixedStrokeType);
}

int CDV_VrimSelection::GetCommonFill(CDV_Color& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::fill, m_vecObjects, out, GetFillColorOf);
}

int CDV_VrimSelection::GetCommonStrokeColor(CDV_Color& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::strokeColor, m_vecObjects, out, GetStrokeColorOf);
}

int CDV_VrimSelection::GetCommonStrokeCap(int& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::strokeCap, m_vecObjects, out, GetStrokeCapOf);
}

int CDV_VrimSelection::GetCommonStrokeJoin(int& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::strokeJoin, m_vecObjects, out, GetStrokeJoinOf);
}

int CDV_VrimSelection::GetCommonStrokeWidth(double& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::strokeWidth, m_vecObjects, out, GetStrokeWidthOf);
}

int CDV_VrimSelection::GetCommonStrokeAlpha(double& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::strokeAlpha, m_vecObjects, out, GetStrokeAlphaOf);
}

int CDV_VrimSelection::GetCommonFillAlpha(double& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::fillAlpha, m_vecObjects, out, GetFillAlphaOf);
}

int CDV_VrimSelection::GetCommonStrokeMiter(double& out)
{
  m_bMixed = 0;
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::strokeMiter, m_vecObjects, out, GetStrokeMiterOf);
}

int CDV_VrimSelection::GetCommonShadowType(int& out)
{
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::shadowType, m_vecObjects, out, GetShadowTypeOf,
                      &kVrimMixedShadowType);
}

int CDV_VrimSelection::GetCommonShadowSize(double& out)
{
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::shadowSize, m_vecObjects, out, GetShadowSizeOf);
}

int CDV_VrimSelection::GetCommonShadowMiterLimit(double& out)
{
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::shadowMiterLimit, m_vecObjects, out, GetShadowMiterLimitOf);
}

int CDV_VrimSelection::GetCommonWeld(uint8_t& out)
{
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::weld, m_vecObjects, out, GetWeldOf);
}

int CDV_VrimSelection::GetCommonTool(int64_t& out)
{
  return ScannedValue(CurrentScan(), &SDV_SelectionScan::tool, m_vecObjects, out, GetToolOf);
}

int CDV_VrimSelection::GetCommonClip(int& out)
{
  if (m_vecObjects.empty() || m_vecObjects[0]->m_nKind != kVrimKindGroup)
    return 1;
  if (m_vecObjects[0]->GetClip(out) == 2)
    return 2;
  for (size_t i = 1; i < m_vecObjects.size(); ++i)
  {
    CDV_VrimObject* o = m_vecObjects[i];
    if (o->m_nKind != kVrimKindGroup)
      return 1;
    int scratch = out;
    if (o->GetClip(scratch) == 2 || scratch != out)
      return 2;
  }
  return 0;
}

int CDV_VrimSelection::GetCommonMaterialPreset(CDV_VrimCutMaterialPreset& record)
{
  if (m_vecObjects.empty())
    return 1;
  if (m_vecObjects[0]->GetCutMaterialPresetInto(record) == 2)
    return 2;
  for (size_t i = 1; i < m_vecObjects.size(); ++i)
  {
    CDV_VrimCutMaterialPreset scratch;
    if (m_vecObjects[i]->GetCutMaterialPresetInto(scratch) == 2 || !(scratch == record))
      return 2;
  }
  return 0;
}

int CDV_VrimSelection::GetCommonStrokePen(CDV_VrimPen*& out)
{
  return CommonRecord(
      m_vecObjects, out, [](CDV_VrimObject* o, CDV_VrimPen*& p) { return o->GetStrokePen(p); },
      [](const CDV_VrimPen* a, const CDV_VrimPen* b) { return *a != *b; });
}

int CDV_VrimSelection::GetCommonGradient(CDV_VrimGradient*& out)
{
  return CommonRecord(
      m_vecObjects, out, [](CDV_VrimObject* o, CDV_VrimGradient*& g) { return o->GetGradient(g); },
      [](const CDV_VrimGradient* a, const CDV_VrimGradient* b) { return !GradientsEqual(*a, *b); });
}

int CDV_VrimSelection::GetCommonPatternFill(const CDV_VrimPatternFill*& out)
{
  // A record beside no record is mixed in either order, so that the answer does not depend on
  // which object was selected first.
  return CommonRecord(
      m_vecObjects, out,
      [](CDV_VrimObject* o, const CDV_VrimPatternFill*& p) {
        p = nullptr;
        o->GetPatternFillInto(p);
        return 0;
      },
      [](const CDV_VrimPatternFill* a, const CDV_VrimPatternFill* b) {
        if (a == b)
          return false;
        CDV_VrimSelectionServices& services = GetSelectionServices();
        return !services.patternFillsDiffer || services.patternFillsDiffer(*a, *b);
      });
}

CDV_VrimLineStyle* CDV_VrimSelection::GetCommonCustomStroke()
{
  if (const SDV_SelectionScan* scan = CurrentScan())
    return scan->customStroke;
  if (m_vecObjects.empty())
    return nullptr;
  CDV_VrimLineStyle* first = m_vecObjects[0]->GetCustomStroke();
  for (size_t i = 1; i < m_vecObjects.size(); ++i)
    if (m_vecObjects[i]->GetCustomStroke() != first)
      return nullptr;
  return first;
}

// =============================================================================================
// Setters

void CDV_VrimSelection::SetFillColor(const CDV_Color& color)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetFillColor(color);
}

void CDV_VrimSelection::SetFillType(int type)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetFillType(type);
}

void CDV_VrimSelection::SetFillAlpha(double alpha)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetFillAlpha(alpha);
}

void CDV_VrimSelection::SetStrokeColor(const CDV_Color& color)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStrokeColor(color);
}

void CDV_VrimSelection::SetStrokeType(int type)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStrokeType(type);
}

void CDV_VrimSelection::SetStrokeAlpha(double alpha)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStrokeAlpha(alpha);
}

void CDV_VrimSelection::SetStrokeWidth(double width)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStrokeWidth(width);
}

void CDV_VrimSelection::SetStrokeCap(int cap)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStrokeCap(cap);
}

void CDV_VrimSelection::SetStrokeJoin(int join)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStrokeJoin(join);
}

void CDV_VrimSelection::SetStrokeMiter(double miter)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStrokeMiter(miter);
}

void CDV_VrimSelection::SetStrokePen(const CDV_VrimPen* pen)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStrokePen(pen);
}

void CDV_VrimSelection::SwapFillAndStroke()
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SwapFillAndStroke();
}

void CDV_VrimSelection::SetGradient(const CDV_VrimGradient* gradient, int noFit)
{
  CDV_Box2d bounds;
  GetBounds(bounds, 0);
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetGradient(gradient, (noFit & 1) ? nullptr : &bounds);
}

void CDV_VrimSelection::SetGradientPoints(double x1, double y1, double x2, double y2)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetGradientPoints(x1, y1, x2, y2);
}

void CDV_VrimSelection::SetCutDrawType(int action)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetCutDrawType(action);
}

void CDV_VrimSelection::SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetCutMaterialPreset(preset);
}

bool CDV_VrimSelection::SetPatternFill(const CDV_VrimPatternFill* pattern)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetPatternFill(pattern);
  return true;
}

void CDV_VrimSelection::SetCustomStroke(CDV_VrimLineStyle* stroke)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetCustomStroke(stroke, false);
}

void CDV_VrimSelection::SetStyle(int style, bool rebuild)
{
  // A shadow is built from the outline as it stands on the page.
  if (style == 1 || style == 3)
    ApplyTopLevelTransforms(2);
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetStyle(style, rebuild);
}

void CDV_VrimSelection::SetShadowType(int type, bool rebuild)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetShadowType(type, rebuild);
}

bool CDV_VrimSelection::SetShadowSize(double size)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetShadowSize(size);
  return true;
}

void CDV_VrimSelection::SetWeld(uint8_t weld)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetWeld(weld);
}

void CDV_VrimSelection::SetTool(int64_t tool)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->SetTool(tool);
}

void CDV_VrimSelection::RemoveEffects(int mask)
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->ReleaseFills(mask);
}

void CDV_VrimSelection::ReversePaths()
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->ReverseSubpaths();
}

void CDV_VrimSelection::ClosePaths()
{
  for (CDV_VrimObject* o : m_vecObjects)
    o->CloseOpenSubpaths();
}

void CDV_VrimSelection::ApplyToObjects(int value)
{
  for (CDV_VrimObject* o : m_vecObjects)
    RebuildEffectsOf(o, value);
}

bool CDV_VrimSelection::HasEffects()
{
  for (CDV_VrimObject* o : m_vecObjects)
    if (o->HasFillObjects())
      return true;
  return false;
}
