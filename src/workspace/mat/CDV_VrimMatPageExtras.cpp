// The page-level extras on the mat: the page's attached background objects, the printer's
// printable area and the registration marks with, in the output preview, the dimensions of the
// marked area.
#include <cmath>
#include <cstdio>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/mat/CDV_VrimMatHooks.h"
#include "workspace/mat/CDV_VrimMatText.h"

namespace {

// Object units per inch.
constexpr double kExtrasUnitsPerInch = 96.0;

// #RRGGBB into the drawing context's packing (red in the low byte).
constexpr uint32_t ExtrasRgb(uint32_t rrggbb)
{
  return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

void ExtrasLine(CDV_DrawContext& context, double x1, double y1, double x2, double y2)
{
  context.MoveTo(x1, y1);
  context.LineTo(x2, y2);
}

}  // namespace

CDV_VrimMatRenderHooks& GetMatRenderHooks()
{
  static CDV_VrimMatRenderHooks hooks;
  return hooks;
}

bool GetMatPrintArea(CDV_VrimDocument* document, SDV_MatPrintArea& area)
{
  area = SDV_MatPrintArea{};
  if (GetMatRenderHooks().getPrintArea)
    return GetMatRenderHooks().getPrintArea(document, area);
  const CDV_VrimPrinterPageFormat format = GetRegMarksPrinterPageFormat();
  area.width = format.m_dWidth;
  area.height = format.m_dHeight;
  area.marginLeft = format.m_dMarginLeft;
  area.marginTop = format.m_dMarginTop;
  area.marginRight = format.m_dMarginRight;
  area.marginBottom = format.m_dMarginBottom;
  return true;
}

CDV_VrimRegMarksBase* GetMatRegMarkSettings()
{
  return GetCurrentRegMarkSettings();
}

void CDV_VrimControlMatUI::DrawPageAttachments(CDV_DrawContext& context)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  CDV_VrimObject* attached[3] = {page->m_pCanvas, dynamic_cast<CDV_VrimObject*>(page->m_pScanAttachment),
                                 dynamic_cast<CDV_VrimObject*>(page->m_pToolAttachment)};
  for (CDV_VrimObject* object : attached) {
    if (!object)
      continue;
    context.Save();
    ApplyViewTransform(context);
    object->Draw(&context, 7, nullptr, nullptr);
    context.Restore();
  }
}

void CDV_VrimControlMatUI::GetPrintMarginRect(const SDV_MatPrintArea& area, DV_RECT& out) const
{
  const double r = kExtrasUnitsPerInch;
  const double H = m_dOrientedMatH;
  double l, t, rt, b;
  if (!m_bHorizontal) {
    if (!area.landscape)
      l = area.marginLeft, t = area.marginTop, rt = area.width - area.marginRight, b = area.height - area.marginBottom;
    else
      l = area.marginTop, t = area.marginRight, rt = area.height - area.marginBottom, b = area.width - area.marginLeft;
  } else {
    l = area.marginTop;
    b = H - area.marginLeft;
    if (!area.landscape)
      t = H - (area.width - area.marginRight), rt = area.height - area.marginBottom;
    else
      t = H - (area.height - area.marginRight), rt = area.width - area.marginBottom;
  }
  out = DV_RECT{static_cast<int64_t>(l * r), static_cast<int64_t>(t * r), static_cast<int64_t>(rt * r),
                static_cast<int64_t>(b * r)};
}

void CDV_VrimControlMatUI::DrawPrintMargins(CDV_DrawContext& context)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  SDV_MatPrintArea area;
  if (!GetMatPrintArea(document, area))
    return;
  DV_RECT rect;
  GetPrintMarginRect(area, rect);
  context.Save();
  context.SetLineWidth(2);
  context.SetColor(0u);
  CDV_String word;
  word.LoadString(1155);
  const std::string label = area.printerName + (word.GetBuffer() ? word.GetBuffer() : "");
  const double left = static_cast<double>(rect.left), top = static_cast<double>(rect.top);
  MatText::Draw(context, label.c_str(), 16, left + 2, left + 2, top - 2, 0);
  const double dash[2] = {2, 2};
  context.SetDash(dash, 2);
  context.AddRect(left, top, static_cast<double>(rect.right - rect.left), static_cast<double>(rect.bottom - rect.top));
  context.Stroke(0);
  context.Restore();
}

void CDV_VrimControlMatUI::DrawCutTiles(CDV_VrimPage* page, CDV_DrawContext& context)
{
  const CDV_VrimTileSet& tiles = page->m_tiles;
  int64_t dx = 0, dy = 0;
  // Tiles that the cut window would replace by one tile over a design that changed size are not
  // the tiles the cut uses: none are shown.
  if (!tiles.FittedShift(page, dx, dy))
    return;
  const double k = GetUnitsPerInch() / static_cast<double>(kVrimTileUnitsPerInch);
  context.Save();
  context.SetLineStyle(0);
  context.SetLineWidth(1 / m_dZoom);
  for (int64_t i = 0; i < tiles.GetCount(); ++i)
  {
    const CDV_VrimTile* tile = tiles.GetTile(i);
    if (tile == nullptr)
      continue;
    const double l = static_cast<double>(tile->m_nLeft + dx) * k, t = static_cast<double>(tile->m_nTop + dy) * k;
    const double w = static_cast<double>(tile->m_nRight - tile->m_nLeft) * k;
    const double h = static_cast<double>(tile->m_nBottom - tile->m_nTop) * k;
    if (!tile->m_bActive)
    {
      context.AddRect(l, t, w, h);
      context.SetColorAlpha(ExtrasRgb(0x000000), 0.25);
      context.Fill(0);
    }
    context.AddRect(l, t, w, h);
    context.SetColor(ExtrasRgb(0xFF0000));
    context.Stroke(0);
  }
  context.Restore();
}

void CDV_VrimControlMatUI::DrawRegMarkArea(CDV_VrimDocument* document, CDV_DrawContext& context)
{
  CDV_VrimRegMarksBase* marks = GetMatRegMarkSettings();
  if (!marks || !document)
    return;
  // A job's worker may be writing the marks into a file: while it runs (the document takes no
  // edit meanwhile) the marks built last are drawn as they are.
  if (!m_pOwner || !m_pOwner->IsBackgroundJobRunning())
    marks->BuildMarks(document, document->GetCurrentPage());
  marks->DrawOnMat(&context);
  if (!m_bOutputPreview)
    return;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  if (!(right > left && bottom > top))
    return;
  const double u = kExtrasUnitsPerInch, z = m_dZoom;
  const int units = document->m_nMatUnits;
  auto label = [&](double inches) {
    char text[64];
    if (units == kVrimUnitsMillimetres)
      std::snprintf(text, sizeof text, "%.2f %s", inches * 25.4, "mm");
    else if (units == kVrimUnitsCentimetres)
      std::snprintf(text, sizeof text, "%.2f %s", inches * 2.54, "cm");
    else
      std::snprintf(text, sizeof text, "%.2f %s", inches, "inch");
    return std::string(text);
  };
  const double size = 12 / z;
  context.Save();
  context.SetLineStyle(0);
  context.SetLineWidth(1 / z);
  const double l = left * u, t = top * u, r = right * u, b = bottom * u;
  const std::string width = label(right - left), height = label(bottom - top);
  // Width above and below the area.
  for (int side = 0; side < 2; ++side) {
    const double y = side == 0 ? (top - 0.5) * u : (bottom + 0.5) * u;
    context.SetColor(ExtrasRgb(0xAAAAAA));
    ExtrasLine(context, l, y, r, y);
    ExtrasLine(context, l, y - 10, l, y + 10);
    ExtrasLine(context, r, y - 10, r, y + 10);
    context.Stroke(0);
    context.SetColor(ExtrasRgb(0x888888));
    MatText::Draw(context, width.c_str(), size, l, r, side == 0 ? y - 10 : y + 30, 1);
  }
  // Height left and right of it, the labels turned to read upwards.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? (left - 0.5) * u : (right + 0.5) * u;
    context.SetColor(ExtrasRgb(0xAAAAAA));
    ExtrasLine(context, x, t, x, b);
    ExtrasLine(context, x - 10, t, x + 10, t);
    ExtrasLine(context, x - 10, b, x + 10, b);
    context.Stroke(0);
    context.SetColor(ExtrasRgb(0x888888));
    context.Save();
    context.Translate(side == 0 ? x - 10 : x + 30, (t + b) / 2);
    context.Rotate(-90);
    MatText::Draw(context, height.c_str(), size, -(b - t) / 2, (b - t) / 2, 0, 1);
    context.Restore();
  }
  context.Restore();
}
