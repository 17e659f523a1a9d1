// The plotter-file importer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_VrimImporters.h"
#include "import/CDV_VrimObjectImporterPlt.h"
#include "support/TestSupport.h"

namespace plt_importer_test {

namespace {

class PltImporterTest : public ::testing::Test
{
protected:
  std::unique_ptr<CDV_VrimObject> Import(const std::string& bytes, CDV_VrimObjectImporterPlt& importer)
  {
    const std::string file = m_dir.File("cut.plt");
    EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
    return std::unique_ptr<CDV_VrimObject>(importer.ImportFile(CDV_Path(file), 0));
  }
  std::unique_ptr<CDV_VrimObject> Import(const std::string& bytes)
  {
    CDV_VrimObjectImporterPlt importer;
    return Import(bytes, importer);
  }

  vrimtest::TempDir m_dir;
};

double Length(const CDV_VrimPathPoint* a, const CDV_VrimPathPoint* b)
{
  return std::hypot(b->m_dX - a->m_dX, b->m_dY - a->m_dY);
}

TEST_F(PltImporterTest, SquareCornerIsOneShapeOfTwo96UnitSegments)
{
  std::unique_ptr<CDV_VrimObject> shape = Import("IN;PU0,0;PD1016,0;PD1016,1016;PU;");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->m_nKind, kVrimKindShape);
  EXPECT_STREQ(shape->m_strName.GetBuffer(), "cut.plt");
  EXPECT_STREQ(shape->m_strSourceName.GetBuffer(), "cut.plt");
  EXPECT_EQ(shape->m_pathSource->GetPathString(), m_dir.File("cut.plt"));
  ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
  const CDV_VrimSubpath* subpath = shape->GetOwnPathList().GetSubpath(0);
  ASSERT_EQ(subpath->GetPointCount(), 3);
  EXPECT_NEAR(Length(subpath->GetPoint(0), subpath->GetPoint(1)), 96.0, 1e-9);
  EXPECT_NEAR(Length(subpath->GetPoint(1), subpath->GetPoint(2)), 96.0, 1e-9);
  // The first plotter axis runs right, the second up.
  const double expected[3][2] = {{0, 96}, {96, 96}, {96, 0}};
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(subpath->GetPoint(i)->m_dX, expected[i][0], 1e-9) << i;
    EXPECT_NEAR(subpath->GetPoint(i)->m_dY, expected[i][1], 1e-9) << i;
  }
  const CDV_Box2d box = shape->GetBounds();
  EXPECT_NEAR(box.minX, 0.0, 1e-9);
  EXPECT_NEAR(box.minY, 0.0, 1e-9);
  EXPECT_NEAR(box.maxX, 96.0, 1e-9);
  EXPECT_NEAR(box.maxY, 96.0, 1e-9);
}

TEST_F(PltImporterTest, OnlyTheFirstPairOfAPenDownIsDrawn)
{
  std::unique_ptr<CDV_VrimObject> shape = Import("IN;PU0,0;PD100,100,200,200;");
  ASSERT_NE(shape, nullptr);
  const CDV_VrimSubpath* subpath = shape->GetOwnPathList().GetSubpath(0);
  ASSERT_EQ(subpath->GetPointCount(), 2);
  EXPECT_NEAR(shape->GetBounds().maxX, 100 * 96.0 / 1016, 1e-9);
  EXPECT_NEAR(shape->GetBounds().maxY, 100 * 96.0 / 1016, 1e-9);
}

TEST_F(PltImporterTest, TokensMoveTheLastPoint)
{
  const struct
  {
    const char* tokens;
    int64_t lastP1, lastP2, drawn;
  } cases[] = {
      {"PR PU100,100 PD50,0 PD0,50", 150, 150, 2},
      {"PR PU100,100 PD50,0 PA PD0,50", 0, 50, 2},
      {"PU10,20 D500,500", 500, 500, 1},
      {"PU10,20 DX500,500", 10, 20, 0},
      {"PU10,20 PU PD30,40", 30, 40, 1},
      {"PU10,20 PD100,\n200", 100, 200, 1},
      {"PU10,20 PD1.5,2", 10, 20, 0},
      {"PU10,20 pd30,40", 10, 20, 0},
      {"PU10,20 U7,-8", 7, -8, 0},
      {"PU10,20 U-7,8", 10, 20, 0},
      {"PR PU999999999999999,-999999999999999 PU999999999999999,-999999999999999", 999999999999999,
       -999999999999999, 0},
      {"PU1234567890123456,5", 0, 0, 0},
  };
  for (const auto& c : cases)
  {
    CDV_VrimObjectImporterPlt importer;
    std::string text = c.tokens;
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
      if (i == text.size() || text[i] == ' ')
        tokens.push_back(text.substr(start, i - start)), start = i + 1;
    for (const std::string& token : tokens)
      importer.HandleToken(token.c_str());
    EXPECT_EQ(importer.m_LastPoint[0], c.lastP1) << c.tokens;
    EXPECT_EQ(importer.m_LastPoint[1], c.lastP2) << c.tokens;
    EXPECT_EQ(importer.m_nDrawnCount, c.drawn) << c.tokens;
  }
}

TEST_F(PltImporterTest, APairMaySpanTwoTokens)
{
  std::unique_ptr<CDV_VrimObject> shape = Import("PU0 0;PD1016 0;");
  ASSERT_NE(shape, nullptr);
  // The first plotter axis runs along the document's x axis after the final turn.
  EXPECT_NEAR(shape->GetBounds().maxX - shape->GetBounds().minX, 96.0, 1e-9);
  EXPECT_NEAR(shape->GetBounds().maxY - shape->GetBounds().minY, 0.0, 1e-9);
}

TEST_F(PltImporterTest, ThirdPageEndsTheImport)
{
  CDV_VrimObjectImporterPlt importer;
  std::unique_ptr<CDV_VrimObject> group =
      Import("TB1,2,1016,4;PU0,0;PD1016,0;TB1,2,1016,4;PU0,0;PD1016,0;TB1,2,2032,4;PU0,0;PD1016,0;", importer);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(importer.m_nPageCount, 3);
  EXPECT_EQ(importer.m_nDrawnCount, 2);
  EXPECT_DOUBLE_EQ(importer.m_dPageOffset, (96.0 + 100.0) + (192.0 + 100.0));
  EXPECT_EQ(importer.m_PageSize[0], 2032);
  EXPECT_EQ(importer.m_PageSize[1], 4);
  EXPECT_EQ(group->GetOwnPathList().GetSubpathCount(), 2);
}

TEST_F(PltImporterTest, NothingDrawnIsNull)
{
  CDV_VrimObjectImporterPlt importer;
  EXPECT_EQ(Import("IN;SP1;", importer), nullptr);
  EXPECT_EQ(importer.ImportFile(CDV_Path(m_dir.File("missing.plt")), 0), nullptr);
}

TEST_F(PltImporterTest, OneToolGroupIsTheResultNamedAfterTheFile)
{
  std::unique_ptr<CDV_VrimObject> group = Import("TCknife;PU0,0;PD1016,0;PD0,1016;PG;");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->m_nKind, kVrimKindGroup);
  EXPECT_STREQ(group->m_strName.GetBuffer(), "cut.plt");
  ASSERT_EQ(group->GetChildCount(), 1);
  EXPECT_EQ(group->GetChild(0)->m_nKind, kVrimKindShape);
}

TEST_F(PltImporterTest, EndsThatMeetAreClosed)
{
  std::unique_ptr<CDV_VrimObject> shape = Import("PU0,0;PD1016,0;PD1016,1016;PD3,2;");
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(shape->GetOwnPathList().GetSubpath(0)->IsClosedOrEndsMeet());
  EXPECT_TRUE(shape->GetOwnPathList().GetSubpath(0)->m_bClosed);
}

TEST_F(PltImporterTest, RegisteredUnderPlt)
{
  InstallVrimImporters();
  const std::string file = m_dir.File("a.plt");
  ASSERT_TRUE(vrimtest::WriteBytes(file, "PU0,0;PD1016,0;"));
  int64_t error = -5;
  std::unique_ptr<CDV_VrimObject> shape(RunObjectImporter("plt", CDV_Path(file), 0, 0, error));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(error, 0);
}

}  // namespace

}  // namespace plt_importer_test
