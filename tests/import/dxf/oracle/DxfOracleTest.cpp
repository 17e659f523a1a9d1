// DXF drawings made by the generator below (ezdxf writes them), each a set of the constructs
// drawings carry: lines and arcs, polylines with bulges and in a mirrored plane, ellipses,
// splines by control points and by fit points, hatches with holes and edge boundaries, blocks
// inserted scaled, turned, nested and in arrays, several layers, layers off and frozen. Each is imported and held
// against ezdxf's own flattening of it, drawn by rsvg-convert at the same scale: the filled
// areas (closed outlines and hatches filled on both sides) to an intersection over union of
// 0.98, the cut lines within two pixels both ways, the size to half a percent.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleImportCompare.h"
#include "support/oracle/OracleRenderers.h"

namespace dxf_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kPixelsPerInch = 100.0;

// The generator: python3 with ezdxf writes the drawing of the named case (millimetres).
const char* const kGenerator = R"PY(
import sys, math, ezdxf
case, out = sys.argv[1], sys.argv[2]
doc = ezdxf.new('R2018')
doc.header['$INSUNITS'] = 4
msp = doc.modelspace()
for name, color in (('CUT', 1), ('PRINT', 3), ('HOLES', 5)):
    doc.layers.add(name, color=color)
if case == 'lines-arcs':
    msp.add_line((0, 0), (80, 10))
    msp.add_line((0, 20), (30, 60), dxfattribs={'layer': 'CUT'})
    msp.add_arc((60, 40), 20, 20, 160)
    msp.add_arc((60, 40), 12, 300, 60, dxfattribs={'layer': 'PRINT'})
    msp.add_circle((110, 30), 18)
    msp.add_circle((110, 30), 6, dxfattribs={'layer': 'HOLES'})
elif case == 'polylines':
    msp.add_lwpolyline([(0, 0, 0, 0, 0.4), (50, 0, 0, 0, 0), (50, 30, 0, 0, -0.6), (0, 30, 0, 0, 0)],
                       format='xyseb', close=True)
    msp.add_lwpolyline([(70, 0), (90, 25), (110, 5), (130, 30)])
    msp.add_polyline2d([(0, 50), (30, 70), (60, 50), (40, 90)], close=True, dxfattribs={'layer': 'CUT'})
    msp.add_lwpolyline([(80, 50, 0, 0, 0.3), (120, 50, 0, 0, 0), (120, 80, 0, 0, 0)], format='xyseb',
                       close=True, dxfattribs={'extrusion': (0, 0, -1)})
elif case == 'ellipses':
    msp.add_ellipse((30, 30), major_axis=(25, 0), ratio=0.5)
    msp.add_ellipse((90, 30), major_axis=(15, 15), ratio=0.4)
    msp.add_ellipse((40, 80), major_axis=(30, 5), ratio=0.6, start_param=0.5, end_param=4.0)
    msp.add_ellipse((100, 80), major_axis=(0, 20), ratio=0.7, start_param=5.0, end_param=1.5)
elif case == 'splines':
    msp.add_open_spline([(0, 0), (20, 40), (40, -10), (60, 30), (80, 0)], degree=3)
    msp.add_spline([(0, 50), (20, 80), (45, 55), (70, 90), (100, 60)])
    s = msp.add_spline([(0, 100), (30, 130), (60, 100), (90, 120)])
    s.dxf.start_tangent = (1, 0, 0)
    s.dxf.end_tangent = (0, -1, 0)
    msp.add_spline([(110, 20), (140, 60), (170, 20), (140, -10), (110, 20)])
elif case == 'hatches':
    h = msp.add_hatch(color=1)
    h.paths.add_polyline_path([(0, 0), (60, 0, 0.5), (60, 40), (0, 40)], is_closed=True,
                              flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    h.paths.add_polyline_path([(15, 10), (45, 10), (45, 30), (15, 30)], is_closed=True,
                              flags=ezdxf.const.BOUNDARY_PATH_OUTERMOST)
    h2 = msp.add_hatch(color=2)
    e = h2.paths.add_edge_path()
    e.add_line((90, 0), (130, 0))
    e.add_arc((130, 20), radius=20, start_angle=270, end_angle=90)
    e.add_line((130, 40), (90, 40))
    e.add_ellipse((90, 20), major_axis=(0, 20), ratio=0.5, start_angle=0, end_angle=180)
    h3 = msp.add_hatch(color=3)
    e3 = h3.paths.add_edge_path()
    e3.add_spline(fit_points=[(0, 60), (30, 90), (60, 60)])
    e3.add_line((60, 60), (0, 60))
    h4 = msp.add_hatch(color=4, dxfattribs={'extrusion': (0, 0, -1)})
    h4.paths.add_polyline_path([(-100, 60), (-80, 60), (-90, 90)], is_closed=True)
elif case == 'blocks':
    b = doc.blocks.new('PART', base_point=(5, 5))
    b.add_circle((5, 5), 4)
    b.add_lwpolyline([(0, 0), (10, 0), (10, 10), (0, 10)], close=True)
    b2 = doc.blocks.new('PAIR')
    b2.add_blockref('PART', (0, 0))
    b2.add_blockref('PART', (20, 0), dxfattribs={'rotation': 30, 'xscale': 0.5, 'yscale': 0.5})
    msp.add_blockref('PART', (10, 10))
    msp.add_blockref('PART', (40, 10), dxfattribs={'rotation': 45, 'xscale': 2, 'yscale': 1.5})
    msp.add_blockref('PAIR', (10, 60), dxfattribs={'rotation': -20})
    msp.add_blockref('PART', (80, 60), dxfattribs={'column_count': 3, 'row_count': 2, 'column_spacing': 15,
                                                    'row_spacing': 15})
elif case == 'layers':
    # Layers switched off and frozen, as drawings keep construction lines and dimensions: what is
    # on them (an insert on one with all it holds, an entity of a block on one) is not drawn.
    doc.layers.add('CONSTRUCTION', color=8).off()
    doc.layers.add('Frozen', color=2).freeze()
    b = doc.blocks.new('TAG')
    b.add_circle((5, 5), 4)
    b.add_line((0, 0), (10, 10), dxfattribs={'layer': 'construction'})
    msp.add_lwpolyline([(0, 0), (60, 0), (60, 40), (0, 40)], close=True, dxfattribs={'layer': 'CUT'})
    msp.add_line((-30, -30), (120, 90), dxfattribs={'layer': 'CONSTRUCTION'})
    msp.add_circle((90, 20), 15, dxfattribs={'layer': 'FROZEN'})
    msp.add_blockref('TAG', (70, 50))
    msp.add_blockref('TAG', (140, 50), dxfattribs={'layer': 'Frozen'})
doc.saveas(out)
)PY";

// Gives every shape whose subpaths are all closed a fill (even-odd), as ezdxf's picture fills
// closed outlines and hatches.
void FillClosedShapes(CDV_VrimObject* object)
{
  if (object->GetChildCount() > 0)
  {
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      FillClosedShapes(object->GetChild(i));
    return;
  }
  CDV_VrimPathList& paths = object->GetOwnPathList();
  bool closed = paths.GetSubpathCount() > 0;
  for (int64_t i = 0; i < paths.GetSubpathCount(); ++i)
    closed = closed && paths.GetSubpath(i)->IsClosedOrEndsMeet();
  // Filling paints closed subpaths: those whose ends meet (a full ellipse) are closed for it.
  for (int64_t i = 0; closed && i < paths.GetSubpathCount(); ++i)
    if (!paths.GetSubpath(i)->m_bClosed)
      paths.GetSubpath(i)->ClosePath();
  object->SetFillType(closed ? 1 : 0);
  object->SetFillRule(0);
}

class DxfOracle : public ::testing::TestWithParam<std::string>
{
};

TEST_P(DxfOracle, FillsCutLinesAndSizeMatchEzdxf)
{
  const std::string python = FindPythonWithEzdxf();
  if (python.empty())
    GTEST_SKIP() << "python3 with ezdxf is not installed";
  const std::string& name = GetParam();
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("make.py"), kGenerator));
  const std::string dxf = dir.File(name + ".dxf");
  ASSERT_EQ(vrimtest::RunCommand({python, dir.File("make.py"), name, dxf}), 0);
  VRIM_ORACLE_REQUIRE(RenderDxfToPng(dxf, dir.File("fill.png"), kPixelsPerInch, 25.4, EDV_OraclePicture::kFill), "ezdxf");
  VRIM_ORACLE_REQUIRE(RenderDxfToPng(dxf, dir.File("cut.png"), kPixelsPerInch, 25.4, EDV_OraclePicture::kCut), "ezdxf");
  SDV_OracleRaster fill, cut;
  ASSERT_TRUE(LoadPngCoverage(dir.File("fill.png"), EDV_OracleCoverage::kAlpha, fill));
  ASSERT_TRUE(LoadPngCoverage(dir.File("cut.png"), EDV_OracleCoverage::kAlpha, cut));
  // Room around the extents for our lines beside theirs.
  const auto pad = [](const SDV_OracleRaster& r) {
    SDV_OracleRaster out;
    out.Resize(r.width + 20, r.height + 20);
    for (int64_t y = 0; y < r.height; ++y)
      for (int64_t x = 0; x < r.width; ++x)
        out.At(x + 10, y + 10) = r.At(x, y);
    return out;
  };

  CDV_VrimObjectImporterDxf importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportFile(CDV_Path(dxf), 0));
  ASSERT_NE(design, nullptr) << importer.GetError();
  FillClosedShapes(design.get());
  const SDV_OracleImportComparison c =
      CompareImportWithRenderer(design.get(), pad(fill), pad(cut), kPixelsPerInch, "dxf-" + name);
  EXPECT_TRUE(c.scores.Passes()) << c.scores.Describe();
}

INSTANTIATE_TEST_SUITE_P(Generated, DxfOracle,
                         ::testing::Values("lines-arcs", "polylines", "ellipses", "splines", "hatches", "blocks",
                                           "layers"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-')
                               c = '_';
                           return name;
                         });

}  // namespace

}  // namespace dxf_oracle_test
