// Artwork through the program's own ways in and out: File > Import of a file, the panel answering
// it, then Cut > Cut... to the generic HP-GL plot model with "As Shown on Mat", no blade offset and
// no overcut, Save to File; the plot file read back into outlines on the mat (inches), filled by
// the even-odd rule as a cut sheet falls apart, and laid on a renderer's picture by the drawn
// extents. Header only: the end-to-end tables of clipped artwork and of imported text and paint
// share it.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "PlotOutlines.h"
#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "support/oracle/OracleCompare.h"

namespace apptest {

// The generic HP-GL model writes 1000 units an inch; with the 12-inch mat standing up the runner
// turns the design a quarter: a point (x, y) of the stream lies at (12 − y, 12 − x) on the mat.
constexpr double kArtworkPlotUnitsPerInch = 1000.0;

struct SDV_MatPoint
{
  double x, y;
};
using MatOutline = std::vector<SDV_MatPoint>;

// The outlines of the plot stream on the mat in inches.
inline std::vector<MatOutline> MatOutlinesOfPlot(const std::string& stream)
{
  std::vector<MatOutline> outlines;
  for (const PlotOutline& plotted : PlotOutlinesOf(stream))
  {
    outlines.emplace_back();
    for (const auto& [x, y] : plotted.points)
      outlines.back().push_back(SDV_MatPoint{12 - y / kArtworkPlotUnitsPerInch, 12 - x / kArtworkPlotUnitsPerInch});
  }
  return outlines;
}

inline CDV_Box2d BoxOfOutlines(const std::vector<MatOutline>& outlines)
{
  CDV_Box2d b{1e9, 1e9, -1e9, -1e9};
  for (const MatOutline& o : outlines)
    for (const SDV_MatPoint& p : o)
      b = CDV_Box2d{std::min(b.minX, p.x), std::min(b.minY, p.y), std::max(b.maxX, p.x), std::max(b.maxY, p.y)};
  return b;
}

// The outlines filled by the even-odd rule (as a cut sheet falls apart) into a coverage picture.
inline vrimoracle::SDV_OracleRaster FilledOutlinesPicture(const std::vector<MatOutline>& outlines,
                                                          const vrimoracle::SDV_OracleView& view, int64_t width,
                                                          int64_t height)
{
  vrimoracle::SDV_OracleRaster out;
  out.Resize(width, height);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(width), static_cast<int>(height));
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, view.pixelsPerInch, view.pixelsPerInch);
  cairo_translate(cr, -view.originX, -view.originY);
  for (const MatOutline& o : outlines)
  {
    cairo_move_to(cr, o[0].x, o[0].y);
    for (size_t i = 1; i < o.size(); ++i)
      cairo_line_to(cr, o[i].x, o[i].y);
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
      out.At(x, y) = data[y * stride + x];
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return out;
}

// The picture `draw` makes, laid on the other's: drawn once at width × height, then again at the
// other's size from an origin moved so that its drawn extent starts where the other's does, to a
// fraction of a pixel (a whole pixel's placement would move edges by up to half a pixel).
inline vrimoracle::SDV_OracleRaster DrawnLaidOn(
    const std::function<vrimoracle::SDV_OracleRaster(const vrimoracle::SDV_OracleView&, int64_t, int64_t)>& draw,
    vrimoracle::SDV_OracleView view, int64_t width, int64_t height, const vrimoracle::SDV_OracleRaster& theirs)
{
  const vrimoracle::SDV_OracleRaster first = draw(view, width, height);
  vrimoracle::SDV_OracleExtent a, b;
  if (!DrawnExtent(first, a) || !DrawnExtent(theirs, b))
    return first;
  view.originX += (a.left - b.left) / view.pixelsPerInch;
  view.originY += (a.top - b.top) / view.pixelsPerInch;
  return draw(view, theirs.width, theirs.height);
}

// The outlines filled (as FilledOutlinesPicture) and laid on the other picture (as DrawnLaidOn).
inline vrimoracle::SDV_OracleRaster FilledOutlinesLaidOn(const std::vector<MatOutline>& outlines,
                                                         const vrimoracle::SDV_OracleView& view,
                                                         const vrimoracle::SDV_OracleRaster& theirs)
{
  return DrawnLaidOn([&](const vrimoracle::SDV_OracleView& v, int64_t w,
                         int64_t h) { return FilledOutlinesPicture(outlines, v, w, h); },
                     view, theirs.width, theirs.height, theirs);
}

class ArtworkCutFixture : public DesignFixture
{
protected:
  // File > Import of the file, the panel answering it; the imported object.
  CDV_VrimObject* Import(const std::string& file)
  {
    const int64_t before = Page()->GetRoot()->GetChildCount();
    m_panels.answers.push_back(file);
    if (!Choose("mImp"))
      return nullptr;
    if (!uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == before + 1; }))
      return nullptr;
    return Page()->GetRoot()->GetChild(before);
  }
  // Cut > Cut... with "As Shown on Mat", no blade offset and no overcut, Save to File into the
  // folder; the plot file's bytes. The box of what the cut window's preview shows (its jobs'
  // objects, inches) is kept.
  std::string CutToFile(const std::string& folder, const char* name)
  {
    const std::string file = folder + "/" + name;
    m_bPreviewed = false;
    const bool written = CutToPlotFile(
        [&] { return Choose("zUvo"); }, folder, name, nullptr,
        [this] {
          uitest::EnterText(Tagged("eBof"), "0");
          uitest::EnterText(Tagged("eOvr"), "0");
          ChooseEntry("mCmd", "As Shown on Mat");
          auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(GetInnermostModalController()->m_pCPPDlg);
          CDV_VrimControlCutPreviewData* data = window ? window->GetPreview().GetPreviewData() : nullptr;
          DV_REALRECT shown;
          if (data && data->GetBounds(shown))
          {
            m_Previewed = CDV_Box2d{shown.left, shown.top, shown.right, shown.bottom};
            m_bPreviewed = true;
          }
        });
    return written ? vrimtest::ReadBytes(file) : std::string();
  }

  bool m_bPreviewed = false;
  CDV_Box2d m_Previewed;
};

}  // namespace apptest
