// The pierce object: evenly spaced points along an outline, the uniform resize, the owner link
// made through the object model's hooks, and the "pierce" element of a project file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cutcommands/pierce/internal/CDV_VrimObjectPierce.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/JurnTestSupport.h"
#include "support/TestSupport.h"

namespace pierce_object_test {

namespace {

// An open straight path of the length (inches) from (1 in, 1 in) to the right.
std::unique_ptr<CDV_VrimObjectShape> OpenLine(double inches)
{
  // Path coordinates run at 96 units to the inch, so OpenLine(1.0) goes from x = 96 to x = 192 at
  // y = 96.
  auto shape = std::make_unique<CDV_VrimObjectShape>();
  shape->m_pathList.MoveTo(0, 96.0, 96.0);
  shape->m_pathList.LineTo(96.0 + inches * 96.0, 96.0);
  // The 0 leaves the subpath open, so no closing side adds to the length that the points are
  // spread over.
  shape->m_pathList.EndSubpath(0);
  // The points went straight into the path list, so the bounds are brought up to date here.
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// A row that does not exist gives an empty list, so a missing subpath shows up as a wrong size in
// the caller's check and not as a crash.
std::vector<double> XsOfRow(CDV_VrimObject* pierce, int64_t row)
{
  std::vector<double> xs;
  CDV_VrimSubpath* subpath = pierce->m_pathList.GetSubpath(row);
  if (subpath)
    for (CDV_VrimPathPoint* p : subpath->m_vecPoints)
      xs.push_back(p->m_dX);
  return xs;
}

// Three whole steps of 0.3 in fit into 1 in and leave 0.1 in over. That rest is shared among the
// steps, 0.3 + 0.1 / 3, so that the last point lands on the end of the line.
TEST(PierceObject, OneInchLineAtPointThreeStepsByAThird)
{
  auto line = OpenLine(1.0);
  CDV_VrimPierceSettings settings;
  settings.m_dSpacing = 0.3;
  // The result is a plain pointer that the caller owns. The line is declared first and so outlives
  // the pierce object, which refers to it through m_pSource.
  std::unique_ptr<CDV_VrimObjectPierce> pierce(CreatePierceObject(&settings, line.get()));
  ASSERT_NE(pierce, nullptr);
  EXPECT_EQ(pierce->m_nKind, 20);
  EXPECT_EQ(pierce->m_pSource, line.get());
  // The object keeps the spacing that was asked for, not the stretched step, so an exact
  // comparison is right here.
  EXPECT_EQ(pierce->m_Spacing.m_dSpacing, 0.3);
  ASSERT_EQ(pierce->m_pathList.GetSubpathCount(), 1);
  EXPECT_TRUE(pierce->m_pathList.GetSubpath(0)->m_bPierce);
  // n = 3, r = 0.1 in: the step grows to 1/3 in (32 units).
  const std::vector<double> xs = XsOfRow(pierce.get(), 0);
  // The loop below compares only the points that exist, so a wrong count has to stop the test
  // first.
  ASSERT_EQ(xs.size(), 4u);
  // The expected points are 96, 128, 160 and 192, both ends of the line included.
  for (size_t i = 0; i < xs.size(); ++i)
    EXPECT_NEAR(xs[i], 96.0 + 32.0 * double(i), 1e-9) << i;
}

// A spacing of zero or less would never move forward along the outline, so it must be replaced
// before any stepping. The count is one more than the number of steps: 0.25 in gives 4 steps and 5
// points.
TEST(PierceObject, SpacingsThatCannotStepStillEnd)
{
  struct Case { double spacing; size_t points; };
  // 0 and below fall back to 0.05 in (4.8 units: 20 steps over 1 in); a spacing longer than
  // the line leaves the start point alone.
  const Case cases[] = {{0.0, 21}, {-1.0, 21}, {0.05, 21}, {0.25, 5}, {2.0, 1}};
  for (const Case& c : cases) {
    auto line = OpenLine(1.0);
    CDV_VrimPierceSettings settings;
    settings.m_dSpacing = c.spacing;
    std::unique_ptr<CDV_VrimObjectPierce> pierce(CreatePierceObject(&settings, line.get()));
    ASSERT_NE(pierce, nullptr);
    EXPECT_EQ(XsOfRow(pierce.get(), 0).size(), c.points) << c.spacing;
  }
}

// Both arguments are needed, and leaving out either one gives null instead of an empty object.
TEST(PierceObject, NullSourceOrSettingsMakeNothing)
{
  CDV_VrimPierceSettings settings;
  EXPECT_EQ(CreatePierceObject(&settings, nullptr), nullptr);
  auto line = OpenLine(1.0);
  EXPECT_EQ(CreatePierceObject(nullptr, line.get()), nullptr);
  CDV_VrimObjectPierce pierce;
  // Build fails without settings but has already recorded the source by then, so a false result
  // does not mean that the object is unchanged.
  EXPECT_FALSE(pierce.Build(line.get(), nullptr));
  EXPECT_EQ(pierce.m_pSource, line.get());
}

TEST(PierceObject, ClosedSquareGetsItsClosingSide)
{
  auto square = std::make_unique<CDV_VrimObjectShape>();
  square->m_pathList.AddRectangle(CDV_Box2d{0.0, 0.0, 96.0, 96.0});
  square->RecomputeBoundsFromPaths();
  CDV_VrimPierceSettings settings;
  settings.m_dSpacing = 0.5;
  std::unique_ptr<CDV_VrimObjectPierce> pierce(CreatePierceObject(&settings, square.get()));
  ASSERT_NE(pierce, nullptr);
  ASSERT_EQ(pierce->m_pathList.GetSubpathCount(), 1);
  // 4 in of outline at 0.5 in: the start and 8 steps, the last back at the start.
  EXPECT_EQ(pierce->m_pathList.GetSubpath(0)->m_vecPoints.size(), 9u);
}

// One factor is used for both directions so that the outline keeps its proportions. In the first
// case 2.0 lies 1 away from 1 and beats 1.5. In the second both factors lie 0.5 away from 1, and
// the y factor is the one expected.
TEST(PierceObject, ResizeTakesTheFactorThatDeviatesMore)
{
  struct Case { double sx, sy, expected; };
  const Case cases[] = {{2.0, 1.5, 2.0}, {1.5, 0.5, 0.5}};
  for (const Case& c : cases) {
    auto line = OpenLine(1.0);
    CDV_VrimPierceSettings settings;
    settings.m_dSpacing = 0.5;
    std::unique_ptr<CDV_VrimObjectPierce> pierce(CreatePierceObject(&settings, line.get()));
    ASSERT_NE(pierce, nullptr);
    // The resize changes the object in place, so the old width has to be read before it.
    const double w = pierce->GetWidth();
    pierce->ResizeUniform(c.sx, c.sy);
    EXPECT_NEAR(pierce->GetWidth(), w * c.expected, 1e-9) << c.sx << " " << c.sy;
  }
}

// This depends on the hooks that main installs before the tests run.
TEST(PierceObject, ObjectModelAttachesThroughTheHooks)
{
  auto line = OpenLine(1.0);
  CDV_VrimPierceSettings settings;
  settings.m_dSpacing = 0.25;
  // The true asks for the points to be built together with storing the settings.
  ASSERT_TRUE(line->SetPierce(&settings, true));
  ASSERT_NE(line->GetPierce(), nullptr);
  EXPECT_EQ(line->GetPierce()->m_dSpacing, 0.25);
  // The link is held as a general object, so the cast checks both that something was built and
  // that it has the pierce type. The pointer is only borrowed and is not read again once the link
  // is cleared below.
  auto* pierce = dynamic_cast<CDV_VrimObjectPierce*>(line->Rare().m_pPierceObject);
  ASSERT_NE(pierce, nullptr);
  EXPECT_EQ(pierce->m_pSource, line.get());
  EXPECT_EQ(XsOfRow(pierce, 0).size(), 5u);
  // The copy keeps the spacing.
  std::unique_ptr<CDV_VrimObject> copy(pierce->Clone(1, 0));
  auto* pierceCopy = dynamic_cast<CDV_VrimObjectPierce*>(copy.get());
  ASSERT_NE(pierceCopy, nullptr);
  EXPECT_EQ(pierceCopy->m_Spacing.m_dSpacing, 0.25);
  // Null settings remove the pierce: the settings and the built object both go, and the call still
  // reports success.
  ASSERT_TRUE(line->SetPierce(nullptr, false));
  EXPECT_EQ(line->Rare().m_pPierceObject, nullptr);
  EXPECT_EQ(line->GetPierce(), nullptr);
}

// ---- project files

class PierceFile : public ::testing::Test
{
protected:
  // Write and ReadElement share one counter, so a test that goes through several cases gets a new
  // file name each time.
  std::string Write(CDV_VrimObject* object)
  {
    return jurntest::WriteObjectFile(m_jurn, object, m_dir.File("w" + std::to_string(m_count++) + ".xml"));
  }
  // The element is wrapped in the frame of a project file. The outer "xml" is an ordinary element
  // with a closing tag, not an XML declaration, so it is the root and "objects" is its first
  // child.
  std::unique_ptr<CDV_VrimObjectGroup> ReadElement(const std::string& element)
  {
    const std::string path = m_dir.File("r" + std::to_string(m_count++) + ".xml");
    vrimtest::WriteBytes(path, "<xml version=\"1.0\" encoding=\"UTF-8\">\n<objects>\n" + element + "\n</objects>\n</xml>\n");
    auto holder = std::make_unique<CDV_VrimObjectGroup>();
    holder->m_nKind = kVrimKindRoot;
    CDV_XmlReader reader;
    // The fatal ASSERT macros need a function that returns void, so this helper can only use
    // EXPECT.
    EXPECT_TRUE(reader.OpenFile(path.c_str()));
    CDV_XmlNode root, objects;
    EXPECT_TRUE(reader.GetRootElement(root));
    CDV_XmlNodeList list;
    root.GetChildren(list);
    // Without an "objects" element the holder comes back empty, and the caller's child count
    // fails.
    if (list.GetItem(0, objects))
      m_jurn.ReadObjects(holder.get(), objects);
    return holder;
  }

  CDV_VrimJurnV6 m_jurn;
  vrimtest::TempDir m_dir;
  int m_count = 0;
};

// The spacing is written in inches with six significant digits: 1 / 25.4 = 0.03937007... becomes
// 0.0393701. A millimetre value is therefore rounded in the file, while 0.05 is written as it is.
TEST_F(PierceFile, WritesTheSpacingAsAnEmptyElement)
{
  struct Case { double spacing; const char* text; };
  const Case cases[] = {{0.05, "<pierce s=\"0.05\" />\n"}, {1.0 / 25.4, "<pierce s=\"0.0393701\" />\n"}};
  for (const Case& c : cases) {
    auto line = OpenLine(1.0);
    CDV_VrimPierceSettings settings;
    settings.m_dSpacing = c.spacing;
    line->SetPierce(&settings, false);
    EXPECT_NE(Write(line.get()).find(c.text), std::string::npos) << c.text;
  }
}

// The value 0.3 fits into the digits written, so it can be compared exactly after the round trip.
TEST_F(PierceFile, SpacingSurvivesSaveAndOpen)
{
  auto line = OpenLine(1.0);
  CDV_VrimPierceSettings settings;
  settings.m_dSpacing = 0.3;
  line->SetPierce(&settings, true);
  const std::string bytes = Write(line.get());
  // The opening tag is searched without its bracket because attributes may follow the name.
  const size_t start = bytes.find("<shape");
  const size_t end = bytes.find("</shape>");
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  // The 8 is the length of the closing tag, which has to be part of the piece cut out.
  auto holder = ReadElement(bytes.substr(start, end + 8 - start));
  ASSERT_EQ(holder->GetChildCount(), 1);
  ASSERT_NE(holder->GetChild(0)->GetPierce(), nullptr);
  EXPECT_EQ(holder->GetChild(0)->GetPierce()->m_dSpacing, 0.3);
}

// Opening a file stores the settings only. Code that runs after reading must not expect
// m_pPierceObject to be set.
TEST_F(PierceFile, ReadsTheSpacingWithoutBuildingThePoints)
{
  auto holder = ReadElement("<shape><pierce s=\"0.3\" /></shape>");
  ASSERT_EQ(holder->GetChildCount(), 1);
  CDV_VrimObject* shape = holder->GetChild(0);
  ASSERT_NE(shape->GetPierce(), nullptr);
  EXPECT_EQ(shape->GetPierce()->m_dSpacing, 0.3);
  EXPECT_EQ(shape->Rare().m_pPierceObject, nullptr);
}

// The "nan" case matters because a plain test for zero or less lets it through: ordered
// comparisons with NaN are false.
TEST_F(PierceFile, RefusesSpacingsThatCannotStep)
{
  // Each bad value opens as the default; the objects after it still read.
  for (const char* bad : {"0", "-0.5", "-1e300", "nan", "x"}) {
    auto holder = ReadElement(std::string("<shape name=\"a\"><pierce s=\"") + bad + "\" /></shape><shape name=\"b\" />");
    ASSERT_EQ(holder->GetChildCount(), 2) << bad;
    CDV_VrimObject* shape = holder->GetChild(0);
    ASSERT_NE(shape->GetPierce(), nullptr) << bad;
    EXPECT_EQ(shape->GetPierce()->m_dSpacing, 0.05) << bad;
    // The second shape proves that a refused value does not end the reading of its siblings.
    EXPECT_STREQ(holder->GetChild(1)->m_strName.GetBuffer(), "b");
  }
}

}  // namespace

}  // namespace pierce_object_test
