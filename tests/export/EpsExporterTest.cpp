#include <gtest/gtest.h>

#include <string>

#include "ExportTestDocument.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/internal/CDV_VrimObjectExporterEps.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace eps_exporter_test {

namespace {

bool StartsWith(const std::string& text, const std::string& head)
{
  return text.compare(0, head.size(), head) == 0;
}

}  // namespace

TEST(EpsExporter, WritesTheMatPageAsEps)
{
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  design.AddSquare(1, 1, 1);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterEps exporter;
  const std::string file = dir.File("page.eps");
  ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
  const std::string bytes = vrimtest::ReadBytes(file);
  EXPECT_TRUE(StartsWith(bytes, "%!PS-Adobe-3.0 EPSF-3.0")) << bytes.substr(0, 40);
  EXPECT_EQ(bytes, exporter.GetText());
  // The square's ink: x 72..144 points, y (upwards) 720..792 on the 864-point page.
  EXPECT_NE(bytes.find("%%BoundingBox: 72 720 144 792"), std::string::npos);
  EXPECT_EQ(options.m_dPageWidth, 12.0);
  EXPECT_EQ(options.m_dPageHeight, 12.0);
}

TEST(EpsExporter, SelectionOnlyIsPlacedAtItsBoundsAndMovesNothing)
{
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  CDV_VrimObject* square = design.AddSquare(3, 2, 2);
  design.AddSquare(8, 8, 1);
  design.Page()->GetSelection()->AddObject(square, false, true);
  const CDV_Box2d before = square->GetBounds();
  CDV_VrimExportOptions options;
  options.m_bSelectionOnly = 1;
  CDV_VrimObjectExporterEps exporter;
  const std::string file = dir.File("selection.eps");
  ASSERT_TRUE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
  EXPECT_EQ(options.m_dPageWidth, 2.0);
  EXPECT_EQ(options.m_dPageHeight, 2.0);
  EXPECT_NE(vrimtest::ReadBytes(file).find("%%BoundingBox: 0 0 144 144"), std::string::npos);
  const CDV_Box2d after = square->GetBounds();
  EXPECT_EQ(after.minX, before.minX);
  EXPECT_EQ(after.minY, before.minY);
  EXPECT_EQ(after.maxX, before.maxX);
}

TEST(EpsExporter, FailuresWriteNothing)
{
  vrimtest::TempDir dir;
  exporttest::TestDocument design;
  design.AddSquare(1, 1, 1);
  CDV_VrimExportOptions options;
  CDV_VrimObjectExporterEps exporter;
  const std::string file = dir.File("none.eps");
  EXPECT_FALSE(exporter.Export(design.document.get(), nullptr, CDV_Path(file), &options));
  EXPECT_FALSE(std::filesystem::exists(file));
  // Selection only with nothing selected.
  options.m_bSelectionOnly = 1;
  EXPECT_FALSE(exporter.Export(design.document.get(), design.Page(), CDV_Path(file), &options));
  EXPECT_FALSE(std::filesystem::exists(file));
  // A folder that does not exist: false, not success.
  options.m_bSelectionOnly = 0;
  EXPECT_FALSE(exporter.Export(design.document.get(), design.Page(), CDV_Path(dir.File("missing/page.eps")), &options));
  // An existing file is kept when the new one cannot be written over it.
  ASSERT_TRUE(vrimtest::WriteBytes(file, "old"));
  EXPECT_FALSE(exporter.Export(design.document.get(), nullptr, CDV_Path(file), &options));
  EXPECT_EQ(vrimtest::ReadBytes(file), "old");
}

}  // namespace eps_exporter_test
