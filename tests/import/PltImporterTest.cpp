// The plotter-file importer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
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

TEST_F(PltImporterTest, EveryPairOfAPenDownIsDrawn)
{
  CDV_VrimObjectImporterPlt importer;
  std::unique_ptr<CDV_VrimObject> shape = Import("IN;PU0,0;PD100,100,200,200;", importer);
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
  const CDV_VrimSubpath* subpath = shape->GetOwnPathList().GetSubpath(0);
  ASSERT_EQ(subpath->GetPointCount(), 3);
  EXPECT_EQ(importer.m_nDrawnCount, 2);
  EXPECT_NEAR(shape->GetBounds().maxX, 200 * 96.0 / 1016, 1e-9);
  EXPECT_NEAR(shape->GetBounds().maxY, 200 * 96.0 / 1016, 1e-9);
}

// Every coordinate pair of PU, PD, PA and PR moves in the pen state the last PU or PD set; the
// subpaths' points are given in plotter values (P1, P2) as the importer read them.
TEST_F(PltImporterTest, EveryPairMovesInThePenStateInForce)
{
  using Points = std::vector<std::pair<int64_t, int64_t>>;
  const struct
  {
    const char* file;
    std::vector<Points> subpaths;
  } cases[] = {
      // Another program's square: the pen goes down, absolute pairs draw.
      {"IN;SP1;PU;PA0,0;PD;PA1016,0,1016,1016,0,1016,0,0;PU;", {{{0, 0}, {1016, 0}, {1016, 1016}, {0, 1016}, {0, 0}}}},
      // Pen-up pairs move, the last one starts the next run.
      {"PU0,0,500,500;PD600,500;", {{{500, 500}, {600, 500}}}},
      {"PA100,100;PD;PA200,100;PU;PA300,300;PD;PA400,300;", {{{100, 100}, {200, 100}}, {{300, 300}, {400, 300}}}},
      // Relative pairs add up, in either pen state.
      {"PU10,10;PD;PR10,0,0,10;PU;PR5,5;PD;PR-5,0;", {{{10, 10}, {20, 10}, {20, 20}}, {{25, 25}, {20, 25}}}},
      // The one-letter forms read every pair too.
      {"U0,0;D100,0,100,100;", {{{0, 0}, {100, 0}, {100, 100}}}},
      // Blanks separate numbers as commas do, up to the semicolon that ends the command.
      {"PU0 0;PD100 0 100 100;200,200;", {{{0, 0}, {100, 0}, {100, 100}}}},
      {"PU0,0;PD100,0 , 50;", {{{0, 0}, {100, 0}}}},
      // Numbers may follow the command after a blank.
      {"PU 0 0;PD 100 0 100 100;PU 300,0;PD 400,0;", {{{0, 0}, {100, 0}, {100, 100}}, {{300, 0}, {400, 0}}}},
      // A number that cannot be read ends the command's list; the pairs before it stand.
      {"PU0,0;PD100,0,200.5,300;PD0,0;", {{{0, 0}, {100, 0}, {0, 0}}}},
      {"PU0,0;PD100,0,200;", {{{0, 0}, {100, 0}}}},
      // Pen-down pairs without a pen-up move start at the origin.
      {"PD;PA30,40;", {{{0, 0}, {30, 40}}}},
      // The program's own plot files, one pair a command (PU/PD with semicolons, U/D with blanks).
      {"IN;VS10,1;PW0.350,1;P0;PU0,0;PD1016,0;PD1016,1016;PU0,0;!PG;", {{{0, 0}, {1016, 0}, {1016, 1016}}}},
      {"IN U0,0 D1016,0 D1016,1016 U2032,0 D3048,0 U0,0 ", {{{0, 0}, {1016, 0}, {1016, 1016}}, {{2032, 0}, {3048, 0}}}},
  };
  for (const auto& c : cases)
  {
    std::unique_ptr<CDV_VrimObject> shape = Import(c.file);
    ASSERT_NE(shape, nullptr) << c.file;
    const CDV_VrimPathList& list = shape->GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), static_cast<int64_t>(c.subpaths.size())) << c.file;
    // The drawing is turned a quarter and moved to the origin: P1 runs along x, P2 up from the
    // bottom of the bounds.
    int64_t minP1 = INT64_MAX, maxP2 = INT64_MIN;
    for (const Points& points : c.subpaths)
      for (const auto& [p1, p2] : points)
        minP1 = std::min(minP1, p1), maxP2 = std::max(maxP2, p2);
    for (size_t s = 0; s < c.subpaths.size(); ++s)
    {
      const CDV_VrimSubpath* subpath = list.GetSubpath(static_cast<int64_t>(s));
      ASSERT_EQ(subpath->GetPointCount(), static_cast<int64_t>(c.subpaths[s].size())) << c.file << " " << s;
      for (size_t i = 0; i < c.subpaths[s].size(); ++i)
      {
        const double k = 96.0 / 1016;
        EXPECT_NEAR(subpath->GetPoint(static_cast<int64_t>(i))->m_dX, (c.subpaths[s][i].first - minP1) * k, 1e-9)
            << c.file << " " << s << " " << i;
        EXPECT_NEAR(subpath->GetPoint(static_cast<int64_t>(i))->m_dY, (maxP2 - c.subpaths[s][i].second) * k, 1e-9)
            << c.file << " " << s << " " << i;
      }
    }
  }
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
