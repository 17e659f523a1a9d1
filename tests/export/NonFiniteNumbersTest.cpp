// Every exporter over a page that holds, beside an inch square, a shape whose points are
// infinite, not a number or absurdly far: no file says "nan" or "inf" anywhere (the number
// writer the exporters share writes 0 in their place), and the square keeps its path.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "ExportPageFixture.h"
#include "export/CDV_VrimObjectExporterPdf.h"
#include "export/CDV_VrimObjectExporterGCode.h"
#include "export/CDV_VrimObjectExporterPlt.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "export/internal/CDV_VrimObjectExporterDxf.h"
#include "export/internal/CDV_VrimObjectExporterEps.h"

namespace non_finite_numbers_test {

namespace {

using exporttest::PageFixture;

}  // namespace

TEST(NonFiniteNumbers, NoExporterWritesThemAndTheSquareKeepsItsPath)
{
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* name;
    std::function<std::unique_ptr<CDV_VrimObjectExporter>()> make;
    const char* square;  // how the file writes the inch square from (1, 1) to (2, 2) inches
  } exporters[] = {
      {"out.svg", [] { return std::make_unique<CDV_VrimObjectExporterSvg>(); },
       "d=\"M 72 72 L 144 72 L 144 144 L 72 144 z\""},
      {"out.pdf", [] { return std::make_unique<CDV_VrimObjectExporterPdf>(); }, ""},
      {"out.plt", [] { return std::make_unique<CDV_VrimObjectExporterPlt>(); }, "PD2032,1016;"},
      {"out.dxf", [] { return std::make_unique<CDV_VrimObjectExporterDxf>(); }, "\n 10\n25.4\n"},
      {"out.nc", [] { return std::make_unique<CDV_VrimObjectExporterGCode>(); }, "X25.400 Y"},
      {"out.eps", [] { return std::make_unique<CDV_VrimObjectExporterEps>(); }, ""},
  };
  const struct
  {
    const char* what;
    double x, y;
  } points[] = {
      {"infinite", inf, inf}, {"minus infinite", -inf, 5}, {"not a number", nan, nan}, {"1e300", 1e300, -1e300}};
  for (const auto& p : points)
  {
    PageFixture f;
    f.AddInchSquare();
    f.AddPolygon({{0, 0}, {p.x, p.y}, {10, p.y}}, true);
    for (const auto& e : exporters)
    {
      SCOPED_TRACE(std::string(p.what) + " " + e.name);
      std::unique_ptr<CDV_VrimObjectExporter> exporter = e.make();
      exporter->Export(&f.m_Document, f.m_pPage, f.FilePath(e.name), &f.m_Options);
      const std::string bytes = f.Read(e.name);
      const size_t at = vrimtest::FindNonFiniteWord(bytes);
      EXPECT_EQ(at, std::string::npos) << bytes.substr(at == std::string::npos ? 0 : (at > 40 ? at - 40 : 0), 80);
      if (*e.square)
        EXPECT_NE(bytes.find(e.square), std::string::npos) << bytes.substr(0, 2000);
    }
  }
}

}  // namespace non_finite_numbers_test
