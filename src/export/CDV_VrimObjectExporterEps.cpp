#include "export/internal/CDV_VrimObjectExporterEps.h"

#include <cairo-ps.h>
#include <cairo.h>

#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/internal/CDV_VrimExportClipArea.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"

namespace {

constexpr double kPointsPerInch = 72.0;

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length)
{
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void SetSourceColor(cairo_t* cr, CDV_Color color)
{
  double red = 0.0, green = 0.0, blue = 0.0;
  color.GetRGB(red, green, blue);
  cairo_set_source_rgb(cr, red, green, blue);
}

// The subpaths of a path list as one cairo path: an anchor after an anchor is a line, two
// control points and an anchor a cubic.
void AddPathList(cairo_t* cr, const CDV_VrimPathList& list)
{
  for (int64_t s = 0; s < list.GetSubpathCount(); ++s) {
    const CDV_VrimSubpath* subpath = list.GetSubpath(s);
    const int count = subpath ? subpath->GetPointCount() : 0;
    if (count == 0)
      continue;
    const CDV_VrimPathPoint* first = subpath->GetPoint(0);
    cairo_move_to(cr, first->m_dX, first->m_dY);
    for (int i = 1; i < count; ++i) {
      const CDV_VrimPathPoint* point = subpath->GetPoint(i);
      if (point->IsControlPoint() && i + 2 < count) {
        const CDV_VrimPathPoint* c2 = subpath->GetPoint(i + 1);
        const CDV_VrimPathPoint* end = subpath->GetPoint(i + 2);
        cairo_curve_to(cr, point->m_dX, point->m_dY, c2->m_dX, c2->m_dY, end->m_dX, end->m_dY);
        i += 2;
      } else if (!point->IsControlPoint()) {
        cairo_line_to(cr, point->m_dX, point->m_dY);
      }
    }
    if (subpath->m_bClosed)
      cairo_close_path(cr);
  }
}

// Clips by the outlines of one clip path's leaves, by the rule of its shapes (the object's rule
// 0 is even-odd): "clip" or "eoclip", then "newpath".
void ClipToStep(cairo_t* cr, const TDV_VrimClipStep& step)
{
  cairo_new_path(cr);
  bool evenOdd = false;
  for (CDV_VrimObject* leaf : step)
  {
    CDV_VrimPathList* list = leaf->GetPathList(0);
    if (list != nullptr)
      AddPathList(cr, *list);
    int rule = 0;
    leaf->GetFillRule(rule);
    evenOdd = rule == 0;
  }
  cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
}

}  // namespace

void CDV_VrimObjectExporterEps::DrawTree(cairo_t* cr, CDV_VrimObject* object)
{
  std::vector<CDV_VrimObject*> printable;
  object->CollectPrintable(printable);
  for (CDV_VrimObject* o : printable)
    DrawObject(cr, o);
}

void CDV_VrimObjectExporterEps::DrawWithin(cairo_t* cr, const TDV_VrimClipArea& area,
                                           const std::vector<CDV_VrimObject*>& content)
{
  // PostScript clips by one path at a time: the content is drawn once for each term of the
  // union, inside every clip path of the term; an area of no term shows nothing.
  for (const TDV_VrimClipTerm& term : area)
  {
    cairo_save(cr);
    for (const TDV_VrimClipStep& step : term)
      ClipToStep(cr, step);
    for (CDV_VrimObject* object : content)
      DrawTree(cr, object);
    cairo_restore(cr);
  }
}

void CDV_VrimObjectExporterEps::DrawObject(cairo_t* cr, CDV_VrimObject* object)
{
  if (object == nullptr || !object->IsVisible())
    return;
  const int64_t count = object->GetChildCount();
  int clip = 0;
  object->GetClip(clip);
  if ((clip == 1 || clip == 2) && count > 0)
  {
    // The last child is the clip path or the mask; the others are drawn within what it covers.
    std::vector<CDV_VrimObject*> content;
    for (int64_t i = 0; i + 1 < count; ++i)
      content.push_back(object->GetChild(i));
    DrawWithin(cr, VrimClipAreaOf(object->GetChild(count - 1)), content);
    return;
  }
  if (object->GetClippingChild() != nullptr)
  {
    // A clipping group clips the children after it, up to the next clipping group, by its
    // outlines.
    int64_t i = 0;
    for (; i < count && object->GetChild(i)->m_nKind != kVrimKindClippingGroup; ++i)
      DrawTree(cr, object->GetChild(i));
    while (i < count)
    {
      const TDV_VrimClipArea within = VrimClipAreaOfOutlines(object->GetChild(i));
      std::vector<CDV_VrimObject*> content;
      for (++i; i < count && object->GetChild(i)->m_nKind != kVrimKindClippingGroup; ++i)
        content.push_back(object->GetChild(i));
      DrawWithin(cr, within, content);
    }
    return;
  }
  CDV_VrimPathList* list = object->GetPathList(0);
  if (list == nullptr || list->GetSubpathCount() == 0)
    return;
  const bool fill = object->HasFillToDraw();
  const bool stroke = object->HasStrokeToDraw();
  if (!fill && !stroke)
    return;
  cairo_new_path(cr);
  AddPathList(cr, *list);
  if (fill) {
    int rule = 0;
    object->GetFillRule(rule);
    // The object's rule: 0 even-odd, 1 non-zero winding.
    cairo_set_fill_rule(cr, rule == 0 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    CDV_Color color;
    object->GetFillColor(color);
    SetSourceColor(cr, color);
    if (stroke)
      cairo_fill_preserve(cr);
    else
      cairo_fill(cr);
  }
  if (stroke) {
    double width = 1.0;
    object->GetStrokeWidth(width);
    CDV_Color color;
    object->GetStrokeColor(color);
    SetSourceColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

bool CDV_VrimObjectExporterEps::Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                                       CDV_VrimExportOptions* options)
{
  m_text.clear();
  if (document == nullptr || page == nullptr || path.IsEmpty())
    return false;
  const bool selectionOnly = options != nullptr && options->m_bSelectionOnly != 0;
  const double unitsPerInch = GetUnitsPerInch();

  // What is drawn, and the page it lies on (internal units). A selection-only export is placed
  // through an offset: the objects themselves never move.
  std::vector<CDV_VrimObject*> objects;
  double left = 0.0, top = 0.0, widthInches = 0.0, heightInches = 0.0;
  if (selectionOnly) {
    CDV_VrimSelection* selection = page->GetSelection();
    if (selection == nullptr || selection->GetCount() == 0)
      return false;
    for (CDV_VrimObject* object : selection->GetObjects())
      object->CollectPrintable(objects);
    CDV_Box2d bounds;
    selection->GetBounds(bounds, 0);
    left = bounds.minX;
    top = bounds.minY;
    widthInches = (bounds.maxX - bounds.minX) / unitsPerInch;
    heightInches = (bounds.maxY - bounds.minY) / unitsPerInch;
  } else {
    page->CollectPrintable(objects);
    document->GetOrientedMatSize(&widthInches, &heightInches);
  }
  if (!(widthInches > 0.0) || !(heightInches > 0.0))
    return false;
  if (options != nullptr) {
    options->m_dPageWidth = widthInches;
    options->m_dPageHeight = heightInches;
  }

  cairo_surface_t* surface = cairo_ps_surface_create_for_stream(AppendToString, &m_text, widthInches * kPointsPerInch,
                                                                heightInches * kPointsPerInch);
  cairo_ps_surface_set_eps(surface, 1);
  cairo_t* cr = cairo_create(surface);
  const double scale = kPointsPerInch / unitsPerInch;
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -left, -top);
  for (CDV_VrimObject* object : objects)
    DrawObject(cr, object);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!drawn || m_text.empty())
    return false;

  CDV_FileReplacement file;
  if (!file.Begin(path.GetPathString()) || !file.Write(m_text.data(), m_text.size()))
    return false;
  return file.Commit(true);
}
