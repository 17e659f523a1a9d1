// An importer's result held against a renderer's pictures of the same file. The importers bring
// a design's top-left corner to the origin while a renderer draws it where the file puts it on
// its page: the program's pictures are drawn at the renderer's picture size and scale with the
// design's drawn extent laid on the renderer's (its left and top edges on theirs), and then
// every measure of CompareOraclePictures is taken (at the best of the placements within a pixel
// of that one). The size check stays independent: only the position is taken from the renderer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "support/oracle/OracleCompare.h"

namespace vrimoracle {

struct SDV_OracleImportComparison
{
  SDV_OracleScores scores;
  SDV_OracleRaster ourFill, ourCut;
};

// The outlines of a filled picture as a cut picture: the covered pixels (from one half) that
// touch an uncovered one. For files whose renderer can only draw them whole (a program that
// paints what it likes), so that the placement and the line measures have lines to go by.
inline SDV_OracleRaster OutlineOfFill(const SDV_OracleRaster& fill)
{
  SDV_OracleRaster out;
  out.Resize(fill.width, fill.height);
  const auto covered = [&](int64_t x, int64_t y) {
    return x >= 0 && y >= 0 && x < fill.width && y < fill.height && fill.At(x, y) >= 128;
  };
  for (int64_t y = 0; y < fill.height; ++y)
    for (int64_t x = 0; x < fill.width; ++x)
      if (covered(x, y) && (!covered(x - 1, y) || !covered(x + 1, y) || !covered(x, y - 1) || !covered(x, y + 1)))
        out.At(x, y) = 255;
  return out;
}

// `theirFill` may be empty when the format fills nothing (plot files): both sides are then
// compared by their cut pictures alone. `name` names the pictures left in OraclePictureFolder().
inline SDV_OracleImportComparison CompareImportWithRenderer(CDV_VrimObject* object, const SDV_OracleRaster& theirFill,
                                                            const SDV_OracleRaster& theirCut, double pixelsPerInch,
                                                            const std::string& name)
{
  SDV_OracleImportComparison result;
  const int64_t width = theirCut.width, height = theirCut.height;
  SDV_OracleRaster fill = theirFill;
  if (fill.IsEmpty())
    fill.Resize(width, height);
  // First a picture with the design's bounds inside a margin, then the shift that lays the drawn
  // extents on each other.
  object->RecomputeBoundsRecursive(true);
  const CDV_Box2d bounds = object->GetBounds();
  SDV_OracleView view;
  view.pixelsPerInch = pixelsPerInch;
  // Ten pixels of margin, so that no line at the design's edge is cut off the first picture.
  const double margin = 10.0 / pixelsPerInch;
  view.originX = bounds.minX / 96.0 - margin;
  view.originY = bounds.minY / 96.0 - margin;
  const bool byFill = !theirFill.IsEmpty();
  // The cut lines show everything drawn, filled or not: their extents lay the pictures on each
  // other. A hairline between two rows of pixels covers each by less than half, so the extents
  // count fainter pixels than the measures do.
  constexpr uint8_t kFaintLine = 32;
  SDV_OracleExtent theirExtent, ourExtent;
  if (DrawnExtent(theirCut, theirExtent, kFaintLine))
  {
    const SDV_OracleRaster first = DrawObjectPicture(object, EDV_OraclePicture::kCut, view, width, height);
    if (DrawnExtent(first, ourExtent, kFaintLine))
    {
      view.originX += (ourExtent.left - theirExtent.left) / pixelsPerInch;
      view.originY += (ourExtent.top - theirExtent.top) / pixelsPerInch;
    }
  }
  // The extents can differ by a pixel where one side draws a line's edge half into the next
  // pixel: the placement within a pixel of the extents' that suits the pictures best is taken.
  const auto score = [](const SDV_OracleScores& s) {
    return s.fillIoU + std::min(s.oursNearTheirs, s.theirsNearOurs);
  };
  bool first = true;
  const auto tryPlacement = [&](double x, double y) {
    view.originX = x;
    view.originY = y;
    SDV_OracleRaster ourFill, ourCut;
    // A format that fills nothing is compared by its cut lines: neither side has a fill picture.
    if (byFill)
      ourFill = DrawObjectPicture(object, EDV_OraclePicture::kFill, view, width, height);
    else
      ourFill.Resize(width, height);
    ourCut = DrawObjectPicture(object, EDV_OraclePicture::kCut, view, width, height);
    const SDV_OracleScores scores = CompareOraclePictures(ourFill, fill, ourCut, theirCut);
    // A placement that meets the bounds before one that does not, then the better score.
    const bool better =
        scores.Passes() != result.scores.Passes() ? scores.Passes() : score(scores) > score(result.scores);
    if (first || better)
    {
      result.scores = scores;
      result.ourFill = std::move(ourFill);
      result.ourCut = std::move(ourCut);
      first = false;
      return true;
    }
    return false;
  };
  const double baseX = view.originX, baseY = view.originY;
  double bestX = baseX, bestY = baseY;
  for (double dy = -1.0; dy <= 1.0; dy += 0.5)
    for (double dx = -1.0; dx <= 1.0; dx += 0.5)
      if (tryPlacement(baseX + dx / pixelsPerInch, baseY + dy / pixelsPerInch))
        bestX = baseX + dx / pixelsPerInch, bestY = baseY + dy / pixelsPerInch;
  // Then a quarter of a pixel around the best: a thin glyph's edges feel the difference.
  const double fineX = bestX, fineY = bestY;
  for (double dy = -0.25; dy <= 0.25; dy += 0.25)
    for (double dx = -0.25; dx <= 0.25; dx += 0.25)
      if (dx != 0.0 || dy != 0.0)
        tryPlacement(fineX + dx / pixelsPerInch, fineY + dy / pixelsPerInch);
  const std::string folder = OraclePictureFolder();
  if (!folder.empty())
  {
    SaveComparisonPng(result.ourFill, fill, folder + "/" + name + "-fill.png");
    SaveComparisonPng(result.ourCut, theirCut, folder + "/" + name + "-cut.png");
  }
  return result;
}

}  // namespace vrimoracle
