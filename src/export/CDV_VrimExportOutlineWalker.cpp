/*
 * Turns object outlines into start, line, curve and close calls on a sink, and gives exporters the
 * common steps around that. PrepareCuttableOutput runs a page through the processor and yields a
 * flat object list, GetOutputBounds measures such a list, and WalkExportOutlines feeds one
 * object's outline to the sink. The listed objects can belong to the processor, so it must stay
 * alive and unreset while the list is in use. WriteExportFile puts the finished text in place
 * through a file replacement.
 */
#include "export/internal/CDV_VrimExportOutlineWalker.h"

#include <algorithm>
#include <cmath>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportProcessor.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr int kAllPathLists = 0xffff;

// An anchor after the start gives a line; a point that is no anchor opens a group of three, two
// handles and the curve's end. Anchor A, handles h1 and h2, then anchors B and C give start A,
// curve (h1, h2, B), line C.
void WalkSubpath(const CDV_VrimSubpath& subpath, CDV_VrimExportOutlineSink& sink)
{
  const std::vector<CDV_VrimPathPoint*>& points = subpath.m_vecPoints;
  const size_t count = points.size();
  size_t i = 0;
  // The sink needs an anchor to start from, so leading handles are skipped; a subpath with no
  // anchor sends nothing.
  while (i < count && !points[i]->IsAnchor())
    ++i;
  if (i >= count)
    return;
  const CDV_VrimPathPoint& start = *points[i];
  sink.StartSubpath(start);
  ++i;
  while (i < count) {
    const CDV_VrimPathPoint& point = *points[i];
    if (point.IsAnchor()) {
      sink.LineToAnchor(point);
      ++i;
    } else if (count - i >= 3) {
      sink.CurveToAnchor(point, *points[i + 1], *points[i + 2]);
      i += 3;
    } else {
      // One or two trailing handles make no curve and are dropped; a closed subpath still gets its
      // close call.
      break;
    }
  }
  if (subpath.m_bClosed)
    sink.CloseSubpath(start);
}

}  // namespace

void WalkExportOutlines(CDV_VrimObject* object, CDV_VrimExportOutlineSink& sink)
{
  // The test comes before the children are visited, so a hidden group hides its whole branch.
  if (object == nullptr || !object->IsVisible() || object->m_nKind == kVrimKindImage)
    return;
  if (object->GetChildCount() > 0) {
    // A copy: a child's walk never changes the tree, but the list must not move under us.
    const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
    for (CDV_VrimObject* child : children)
      WalkExportOutlines(child, sink);
    return;
  }
  CDV_VrimPathList* paths = object->GetPathList(kAllPathLists);
  if (paths == nullptr)
    return;
  int style = 0;
  object->GetStyle(style);
  // In these two styles inner subpaths are left out, so holes give no outline.
  const bool blackout = style == 2 || style == 3;
  for (int64_t index = 0; index < paths->GetSubpathCount(); ++index) {
    const CDV_VrimSubpath* subpath = paths->GetSubpath(index);
    if (subpath == nullptr || (blackout && subpath->m_nContainment == CDV_VrimSubpath::kInner))
      continue;
    WalkSubpath(*subpath, sink);
  }
}

void PrepareCuttableOutput(CDV_VrimDocument* document, CDV_VrimPage* page, CDV_VrimExportOptions* exportOptions,
                           CDV_VrimExportProcessor& processor, std::vector<CDV_VrimObject*>& out)
{
  out.clear();
  // Init drops the clip shapes, which Reset keeps, and Reset deletes the last run's results, which
  // Init keeps. Objects listed by an earlier call with this processor are gone after this.
  processor.Init();
  processor.Reset();
  CDV_VrimExportProcessOptions options;
  CDV_VrimExportProcessOptions::Init(options);
  options.m_nUnionOption = 1;
  options.m_dTolerance = 0.1;
  const bool vertical = document != nullptr && document->m_nOrientation == kVrimOrientationVertical;
  if (document != nullptr) {
    double area[4];
    document->GetOrientedCutArea(area);
    options.SetArea(area);
  }
  processor.AddCuttableObjects(page);
  processor.Process(options);
  processor.CollectOutput(out, 0);
  if (document == nullptr || exportOptions == nullptr)
    return;
  double w = 0.0, h = 0.0;
  document->GetMatSize(&w, &h);
  // A vertical document swaps the sides: a mat 12 wide and 24 high gives a page 24 wide and 12
  // high.
  exportOptions->m_dPageWidth = vertical ? h : w;
  exportOptions->m_dPageHeight = vertical ? w : h;
}

// Truncates, with 3 as the least: 3.9 gives 3, 4.7 gives 4, and NaN or infinity gives 3.
int64_t CurvePieceCount(double pieces)
{
  const int64_t count = std::isfinite(pieces) ? static_cast<int64_t>(std::trunc(pieces)) : 0;
  return count < 4 ? 3 : count;
}

// Null entries are skipped. When no object is left the result is false and `bounds` keeps what the
// caller had in it.
bool GetOutputBounds(const std::vector<CDV_VrimObject*>& objects, CDV_Box2d& bounds)
{
  bool any = false;
  for (CDV_VrimObject* object : objects) {
    if (object == nullptr)
      continue;
    const CDV_Box2d& b = object->GetBounds();
    if (!any) {
      bounds = b;
      any = true;
      continue;
    }
    bounds.minX = std::min(bounds.minX, b.minX);
    bounds.minY = std::min(bounds.minY, b.minY);
    bounds.maxX = std::max(bounds.maxX, b.maxX);
    bounds.maxY = std::max(bounds.maxY, b.maxY);
  }
  return any;
}

bool WriteExportFile(const CDV_Path& path, const std::string& text)
{
  const std::string target = path.GetPathString();
  if (target.empty())
    return false;
  CDV_FileReplacement file;
  if (!file.Begin(target))
    return false;
  // Empty text skips the write but is still committed. A failed write aborts the replacement
  // instead of committing part of the text.
  if (!text.empty() && !file.Write(text.data(), text.size())) {
    file.Abort();
    return false;
  }
  return file.Commit(true);
}
