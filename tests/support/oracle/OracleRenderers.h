// The outside renderers of the differential tests, each run into a PNG at a given resolution:
// rsvg-convert and Inkscape (SVG), pdftocairo (PDF), Ghostscript (PostScript and EPS), hp2xx (HP-GL) and
// python3 with ezdxf (DXF, drawn through an SVG that rsvg-convert renders). A renderer that is
// not installed answers kMissing, so that its tests skip themselves (VRIM_ORACLE_REQUIRE).
#pragma once

#include <string>
#include <vector>

#include "support/oracle/OracleCompare.h"

namespace vrimoracle {

enum class EDV_OracleRun
{
  kDone,     // the PNG was written
  kMissing,  // the renderer is not installed
  kFailed,   // it ran and failed, or wrote no PNG
};

// The program's full path along PATH, empty when it is not there.
std::string FindOracleProgram(const std::string& name);

// Style sheets for rsvg-convert's pictures of an SVG: the filled areas without strokes, and the
// outlines as lines without fills (stroke widths stay, so that markers keep their size; joins
// are round, so that the comparison finds a wide line's centre without spikes at its corners).
// Pictures are hidden from the cut picture.
extern const char* const kOracleFillCss;
extern const char* const kOracleCutCss;

// rsvg-convert at `pixelsPerInch`, with a CSS px (and a unitless length) 1/96 inch: the page
// comes out at its physical size. A non-empty `css` is applied as a user style sheet.
EDV_OracleRun RenderSvgToPng(const std::string& svg, const std::string& png, double pixelsPerInch,
                             const std::string& css = std::string());
// Inkscape at `pixelsPerInch` on a white background (read the PNG with EDV_OracleCoverage::kInk),
// stopped after `seconds`.
EDV_OracleRun RenderSvgWithInkscape(const std::string& svg, const std::string& png, double pixelsPerInch,
                                    int seconds = 120);
// pdftocairo: one page, transparent background.
EDV_OracleRun RenderPdfToPng(const std::string& pdf, const std::string& png, double pixelsPerInch, int page = 1);
// Ghostscript's pngalpha device; `epsCrop` crops to an EPS file's bounding box. The extra
// arguments go before the input file.
EDV_OracleRun RenderPostScriptToPng(const std::string& ps, const std::string& png, double pixelsPerInch,
                                    bool epsCrop, const std::vector<std::string>& extra = {});
// hp2xx at its true plot size (black on white: read the PNG with EDV_OracleCoverage::kInk).
EDV_OracleRun RenderHpglToPng(const std::string& plt, const std::string& png, double pixelsPerInch,
                              const std::vector<std::string>& extra = {});
// ezdxf reads the drawing and flattens every entity of the model space (blocks expanded) into
// an SVG of the drawing's extents, `unitsPerInch` drawing units an inch, y up as in the drawing;
// the fill picture fills hatches, solids and closed paths, the cut picture outlines everything.
// rsvg-convert renders it. The SVG is kept beside the PNG (same name, ".svg").
EDV_OracleRun RenderDxfToPng(const std::string& dxf, const std::string& png, double pixelsPerInch,
                             double unitsPerInch, EDV_OraclePicture kind);

// The python interpreter that has ezdxf, empty when there is none.
std::string FindPythonWithEzdxf();

}  // namespace vrimoracle

// Skips the running test when the renderer is missing and fails it when the renderer failed.
#define VRIM_ORACLE_REQUIRE(run, what)                                                 \
  do {                                                                                \
    const ::vrimoracle::EDV_OracleRun vrimOracleRun_ = (run);                         \
    if (vrimOracleRun_ == ::vrimoracle::EDV_OracleRun::kMissing)                      \
      GTEST_SKIP() << (what) << ": the renderer is not installed";                    \
    ASSERT_EQ(vrimOracleRun_, ::vrimoracle::EDV_OracleRun::kDone) << (what) << ": the renderer failed"; \
  } while (0)
