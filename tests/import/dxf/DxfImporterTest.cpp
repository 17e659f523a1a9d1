// The DXF importer: units, joining, the lone shape, arcs, ellipses, texts, leaders, blocks and
// inserts, failures, and the geometry against the Python DXF package's own flattening.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "import/dxf/DxfFixtures.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"

namespace dxf_importer_test {

namespace {

using dxftest::AsciiDrawing;
using dxftest::Groups;
using dxftest::Line;
using dxftest::operator+;

// Result of one import. The error is copied out because the importer that held it is gone by the
// time a test looks at it.
struct Imported
{
  std::unique_ptr<CDV_VrimObject> object;
  int64_t error = 0;
};

// Writes the text to a file in a folder of its own and imports it from there, since the importer
// takes a path. The name matters: it becomes the name of the result, and its extension can decide
// whether the file is read at all.
Imported Import(const std::string& text, const std::string& name = "drawing.dxf", int lockUnits = 0)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File(name);
  EXPECT_TRUE(vrimtest::WriteBytes(file, text));
  CDV_VrimObjectImporterDxf importer;
  // Zero leaves the importer's own units in force; another value is a unit code locked against the
  // drawing's header.
  if (lockUnits)
    importer.SetUnits(lockUnits, true);
  Imported result;
  // ImportFile returns a raw pointer that the caller has to free, so it goes straight into the
  // unique_ptr. Null means failure, with the reason in GetError.
  result.object.reset(importer.ImportFile(CDV_Path(file), 0));
  result.error = importer.GetError();
  return result;
}

// Every leaf object's subpaths (current positions), depth first.
void CollectSubpaths(CDV_VrimObject* object, std::vector<CDV_VrimSubpath*>& out)
{
  // An object without children is a leaf, and its own paths are taken; for a group the walk goes
  // on into the children and its own path list is not looked at. The pointers are borrowed, so the
  // imported object must outlive the vector, and results are appended to what the vector already
  // holds.
  if (object->GetChildCount() == 0)
  {
    CDV_VrimPathList& paths = object->GetOwnPathList();
    for (int64_t i = 0; i < paths.GetSubpathCount(); ++i)
      out.push_back(paths.GetSubpath(i));
    return;
  }
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    CollectSubpaths(object->GetChild(i), out);
}

// The number of cubic segments of a subpath.
int CubicCount(const CDV_VrimSubpath* subpath)
{
  // A cubic is stored as two control points followed by its end anchor, so a circle of 32 cubics
  // has 64 control points and 64 / 2 gives the count. Straight segments add none.
  int controls = 0;
  for (int i = 0; i < subpath->GetPointCount(); ++i)
    controls += subpath->GetPoint(i)->IsControlPoint() ? 1 : 0;
  return controls / 2;
}

using Polyline = std::vector<std::pair<double, double>>;

// The subpath flattened: cubic segments at 32 steps.
Polyline Flatten(const CDV_VrimSubpath* subpath)
{
  // Points are stored in drawing order: an anchor is a corner or an end, and two control points
  // before an anchor make the segment up to it a cubic. The walk therefore moves on by one point
  // for a line and by three for a cubic.
  Polyline out;
  const int n = subpath->GetPointCount();
  int i = 0;
  while (i < n)
  {
    const CDV_VrimPathPoint* p = subpath->GetPoint(i);
    // A cubic needs both control points and its end anchor still in the list, and a point already
    // put out to start from. Anything else falls through and is taken as a plain point, so the
    // loop always advances.
    if (i + 3 < n + 1 && i + 2 < n && subpath->GetPoint(i)->IsControlPoint() && !out.empty())
    {
      // The start of the cubic is the last point put out, which is the end of the segment before.
      const auto [x0, y0] = out.back();
      const CDV_VrimPathPoint* c1 = subpath->GetPoint(i);
      const CDV_VrimPathPoint* c2 = subpath->GetPoint(i + 1);
      const CDV_VrimPathPoint* e = subpath->GetPoint(i + 2);
      // Starts at 1 because the start point is already in the list; at s = 32, t is exactly 1 and
      // u is 0, so the last sample is the end anchor itself.
      for (int s = 1; s <= 32; ++s)
      {
        const double t = s / 32.0, u = 1 - t;
        out.emplace_back(u * u * u * x0 + 3 * u * u * t * c1->m_dX + 3 * u * t * t * c2->m_dX + t * t * t * e->m_dX,
                         u * u * u * y0 + 3 * u * u * t * c1->m_dY + 3 * u * t * t * c2->m_dY + t * t * t * e->m_dY);
      }
      i += 3;
      continue;
    }
    out.emplace_back(p->m_dX, p->m_dY);
    ++i;
  }
  // A closed subpath doesn't store its closing edge. Repeating the first point adds that edge, so
  // distances to it are measured like those to the others.
  if (subpath->m_bClosed && !out.empty())
    out.push_back(out.front());
  return out;
}

// Projects the point onto the segment and keeps the foot between its ends. For a = (0, 0), b =
// (10, 0) and the point (13, 4), t is 130 / 100 = 1.3, clamped to 1, and the distance is hypot(3,
// 4) = 5.
double SegmentDistance(double px, double py, const std::pair<double, double>& a, const std::pair<double, double>& b)
{
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double len2 = dx * dx + dy * dy;
  // Both ends at the same place would divide by zero; t = 0 then measures the distance to that one
  // point.
  double t = len2 > 0 ? ((px - a.first) * dx + (py - a.second) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - a.first - t * dx, py - a.second - t * dy);
}

// The farthest any point of `from` lies from the nearest polyline of `to`.
double DirectedDistance(const std::vector<Polyline>& from, const std::vector<Polyline>& to,
                        std::pair<double, double>* where = nullptr)
{
  // Vertices of one side are measured against whole segments of the other, so the two may be
  // flattened at different steps. The result is one-sided: geometry present only in `to` goes
  // unnoticed, which is why the tests call this in both directions.
  double worst = 0.0;
  for (const Polyline& line : from)
    for (const auto& p : line)
    {
      // Stays this large if `to` holds no point at all, so a missing import fails every tolerance
      // instead of passing with distance 0.
      double best = 1e300;
      for (const Polyline& other : to)
      {
        // A polyline of one point has no segments, so the loop below would skip it.
        if (other.size() == 1)
          best = std::min(best, std::hypot(p.first - other[0].first, p.second - other[0].second));
        for (size_t k = 1; k < other.size(); ++k)
          best = std::min(best, SegmentDistance(p.first, p.second, other[k - 1], other[k]));
      }
      // The place is recorded before `worst` is raised, as the comparison needs the old value; it
      // ends up as the point belonging to the returned distance.
      if (best > worst && where)
        *where = p;
      worst = std::max(worst, best);
    }
  return worst;
}

// Inches are stated so that one drawing unit is 96 document units in the expected values below.
const Groups kInches = {{9, "$INSUNITS"}, {70, "1"}};

// Sizes in document units.
double Width(CDV_VrimObject* object)
{
  const CDV_Box2d box = object->GetBounds();
  return box.maxX - box.minX;
}

double Height(CDV_VrimObject* object)
{
  const CDV_Box2d box = object->GetBounds();
  return box.maxY - box.minY;
}

// Takes the owner directly, so tests can pass the result of an import without get(); the object
// must not be null.
double Width(const std::unique_ptr<CDV_VrimObject>& object)
{
  return Width(object.get());
}

double Height(const std::unique_ptr<CDV_VrimObject>& object)
{
  return Height(object.get());
}

// The importer starts in inches (code 1) and unlocked, which is why a drawing without units is
// read as inches.
TEST(DxfImporter, UnitsCanBeLocked)
{
  CDV_VrimObjectImporterDxf importer;
  EXPECT_EQ(importer.m_nUnits, 1);
  EXPECT_FALSE(importer.m_bUnitsLocked);
  importer.SetUnits(4, true);
  EXPECT_EQ(importer.m_nUnits, 4);
  EXPECT_TRUE(importer.m_bUnitsLocked);
}

// One drawing of a single horizontal line: its unit code, its length in those units, the units to
// lock (0 for none) and the width expected in document units.
struct UnitCase
{
  const char* insunits;  // null: no header
  double length;
  int lock;
  double expected;
};

class DxfImporterUnits : public ::testing::TestWithParam<UnitCase>
{
};

TEST_P(DxfImporterUnits, ScaleTheLineToDocumentUnits)
{
  const UnitCase& c = GetParam();
  Groups header;
  // Without a unit code the header stays empty and AsciiDrawing leaves out the whole HEADER
  // section, not just the variable.
  if (c.insunits)
    header = {{9, "$ACADVER"}, {1, "AC1015"}, {9, "$INSUNITS"}, {70, c.insunits}};
  const Imported result = Import(AsciiDrawing(Line(0, 0, c.length, 0), header), "line.dxf", c.lock);
  ASSERT_NE(result.object, nullptr);
  // The line is horizontal, so the width of its bounds is its scaled length: 1 foot is 12 inches,
  // and 12 × 96 = 1152.
  EXPECT_NEAR(Width(result.object), c.expected, 1e-9);
}

// Most lengths are one inch written in the case's unit, such as 25400 micrometres, and so give 96.
// Feet and yards use length 1 instead and give 12 × 96 = 1152 and 36 × 96 = 3456.
INSTANTIATE_TEST_SUITE_P(
    Codes, DxfImporterUnits,
    ::testing::Values(UnitCase{nullptr, 1.0, 0, 96.0},     // no $INSUNITS: inches
                      UnitCase{"4", 25.4, 0, 96.0},        // millimetres
                      UnitCase{"1", 25.4, 4, 96.0},        // locked to millimetres, the file's inches ignored
                      UnitCase{"2", 1.0, 0, 1152.0},       // feet
                      UnitCase{"5", 2.54, 0, 96.0},        // centimetres
                      UnitCase{"10", 1.0, 0, 3456.0},      // yards
                      UnitCase{"6", 0.0254, 0, 96.0},      // metres
                      UnitCase{"0", 1.0, 0, 96.0},         // unitless reads as inches
                      UnitCase{"9", 1000.0, 0, 96.0},      // mils
                      UnitCase{"13", 25400.0, 0, 96.0},    // micrometres
                      UnitCase{"14", 0.254, 0, 96.0}));    // decimetres

// The factor is document units per drawing unit, for 96 document units to the inch. A metre is
// 1000 / 25.4 inches, hence 96000 / 25.4; code 0 and the unknown code 99 both count as inches.
TEST(DxfImporter, UnitFactorsOfTheCodes)
{
  EXPECT_DOUBLE_EQ(CDV_VrimObjectImporterDxf::UnitFactor(1, 96.0), 96.0);
  EXPECT_DOUBLE_EQ(CDV_VrimObjectImporterDxf::UnitFactor(4, 96.0), 96.0 / 25.4);
  EXPECT_DOUBLE_EQ(CDV_VrimObjectImporterDxf::UnitFactor(6, 96.0), 96000.0 / 25.4);
  EXPECT_DOUBLE_EQ(CDV_VrimObjectImporterDxf::UnitFactor(0, 96.0), 96.0);
  EXPECT_DOUBLE_EQ(CDV_VrimObjectImporterDxf::UnitFactor(99, 96.0), 96.0);
}

TEST(DxfImporter, ALoneLineIsTheShapeItselfNamedAfterTheFile)
{
  const Imported result = Import(AsciiDrawing(Line(0, 0, 1, 0), kInches), "single.dxf");
  ASSERT_NE(result.object, nullptr);
  // No children means the shape wasn't wrapped in a folder. Other tests add a second, distant line
  // just to get the folder and its children.
  EXPECT_EQ(result.object->GetChildCount(), 0);
  EXPECT_EQ(std::string(result.object->m_strName.GetBuffer()), "single.dxf");
  EXPECT_EQ(result.object->m_pathSource->GetFileName(), "single.dxf");
}

TEST(DxfImporter, TwoTouchingLinesJoinIntoOnePath)
{
  const Imported result = Import(AsciiDrawing(Line(0, 0, 1, 0) + Line(1, 0, 1, 1), kInches));
  ASSERT_NE(result.object, nullptr);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.object.get(), subpaths);
  ASSERT_EQ(subpaths.size(), 1u);
  // The shared point (1, 0) is stored once: two separate lines have four anchors, the joined path
  // has three.
  EXPECT_EQ(subpaths[0]->GetAnchorCount(), 3);
}

TEST(DxfImporter, TwoApartLinesStayTwoShapesInAFolder)
{
  const Imported result = Import(AsciiDrawing(Line(0, 0, 1, 0) + Line(3, 3, 4, 3), kInches), "two.dxf");
  ASSERT_NE(result.object, nullptr);
  // The ends (1, 0) and (3, 3) are apart, so nothing is joined; with more than one shape the file
  // name goes to the folder.
  EXPECT_EQ(result.object->GetChildCount(), 2);
  EXPECT_EQ(std::string(result.object->m_strName.GetBuffer()), "two.dxf");
}

TEST(DxfImporter, TheDrawingIsMirroredVertically)
{
  // A line rising to the right in the drawing falls to the right in the document.
  const Imported result = Import(AsciiDrawing(Line(0, 0, 1, 1), kInches));
  ASSERT_NE(result.object, nullptr);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.object.get(), subpaths);
  ASSERT_EQ(subpaths.size(), 1u);
  const CDV_VrimPathPoint* a = subpaths[0]->GetFirstPoint();
  const CDV_VrimPathPoint* b = subpaths[0]->GetLastPoint();
  // Taken as a difference from first to last point, so the test doesn't depend on where the
  // drawing is placed: one inch across keeps its sign, one inch in y changes it.
  EXPECT_NEAR(b->m_dX - a->m_dX, 96.0, 1e-9);
  EXPECT_NEAR(b->m_dY - a->m_dY, -96.0, 1e-9);
}

// Angles are in degrees and run counter-clockwise from start to end. There is no layer group, so
// these arcs also cover entities that name no layer.
Groups Arc(double cx, double cy, double r, double start, double end)
{
  return {{0, "ARC"}, {10, std::to_string(cx)}, {20, std::to_string(cy)}, {40, std::to_string(r)},
          {50, std::to_string(start)}, {51, std::to_string(end)}};
}

TEST(DxfImporter, ArcFromZeroToZeroIsAFullCircleOf32Cubics)
{
  const Imported result = Import(AsciiDrawing(Arc(0, 0, 1, 0, 0), kInches));
  ASSERT_NE(result.object, nullptr);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.object.get(), subpaths);
  ASSERT_EQ(subpaths.size(), 1u);
  // A full turn cut into pieces of π/16 gives 2π / (π/16) = 32 cubics. Equal start and end angles
  // thus mean the whole circle and not an empty arc.
  EXPECT_EQ(CubicCount(subpaths[0]), 32);
  EXPECT_NEAR(Width(result.object), 192.0, 0.5);
}

TEST(DxfImporter, ArcFrom350To10DegreesIsTwoPieces)
{
  const Imported result = Import(AsciiDrawing(Arc(0, 0, 1, 350, 10), kInches));
  ASSERT_NE(result.object, nullptr);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.object.get(), subpaths);
  ASSERT_EQ(subpaths.size(), 1u);
  // The arc passes through zero: the sweep is 20°, not -340°. At 11.25° a piece, 20 / 11.25 = 1.78
  // is rounded up to 2 pieces.
  EXPECT_EQ(CubicCount(subpaths[0]), 2);
  // From (cos 350°, sin 350°) counter-clockwise to (cos 10°, sin 10°): mirrored, y runs down.
  const CDV_VrimPathPoint* a = subpaths[0]->GetFirstPoint();
  const CDV_VrimPathPoint* b = subpaths[0]->GetLastPoint();
  const double s = std::sin(10.0 * M_PI / 180.0) * 96.0;
  // The drawing's y goes from -sin 10° to +sin 10°, a rise of 2s, about 33.3 document units;
  // mirroring turns it negative. Both ends have the same cosine, so x doesn't change.
  EXPECT_NEAR(b->m_dY - a->m_dY, -2 * s, 1e-6);
  EXPECT_NEAR(b->m_dX - a->m_dX, 0.0, 1e-6);
}

TEST(DxfImporter, AddArcCountsPiecesOfPiOver16)
{
  // Calls AddArc without ImportFile, so the points stay in drawing coordinates: no factor of 96
  // and no mirroring. The container must be set first, since that is where the new shape is added.
  // Angles are passed in radians here.
  CDV_VrimObjectImporterDxf importer;
  auto root = std::make_unique<CDV_VrimObjectGroup>();
  importer.m_pContainer = root.get();
  importer.AddArc(false, true, 0, 0, 1, 350.0 * M_PI / 180.0, 10.0 * M_PI / 180.0);
  ASSERT_EQ(root->GetChildCount(), 1);
  const CDV_VrimSubpath* subpath = root->GetChild(0)->GetOwnPathList().GetSubpath(0);
  ASSERT_NE(subpath, nullptr);
  // The first piece is π/16 long: its end lies at 350° + 11.25°.
  const CDV_VrimPathPoint* firstEnd = subpath->GetPoint(3);
  EXPECT_NEAR(firstEnd->m_dX, std::cos((350.0 + 11.25) * M_PI / 180.0), 1e-12);
  EXPECT_NEAR(firstEnd->m_dY, std::sin((350.0 + 11.25) * M_PI / 180.0), 1e-12);
  // Its handles are 0.5522847498·tan(π/32) long.
  const CDV_VrimPathPoint* c1 = subpath->GetPoint(1);
  const CDV_VrimPathPoint* start = subpath->GetPoint(0);
  // The factor uses half the angle of the piece, π/32 for a piece of π/16. With radius 1 the
  // handle is 0.5522847498 × 0.0985, about 0.0544.
  EXPECT_NEAR(std::hypot(c1->m_dX - start->m_dX, c1->m_dY - start->m_dY), 0.5522847498 * std::tan(M_PI / 32), 1e-12);
}

// (mx, my) is the end of the major axis relative to the centre, the ratio gives the minor axis as
// a part of it, and s and e are parameters in radians, unlike the degrees of an ARC.
Groups Ellipse(double cx, double cy, double mx, double my, double ratio, double s, double e)
{
  return {{0, "ELLIPSE"}, {10, std::to_string(cx)}, {20, std::to_string(cy)}, {11, std::to_string(mx)},
          {21, std::to_string(my)}, {40, std::to_string(ratio)}, {41, std::to_string(s)}, {42, std::to_string(e)}};
}

TEST(DxfImporter, EllipseSpansItsAxes)
{
  const Imported result = Import(AsciiDrawing(Ellipse(0, 0, 2, 0, 0.5, 0, 2 * M_PI), kInches));
  ASSERT_NE(result.object, nullptr);
  // The half axes are 2 and 2 × 0.5 = 1, so the bounds are 4 by 2 inches.
  EXPECT_NEAR(Width(result.object), 4 * 96.0, 1e-6);
  EXPECT_NEAR(Height(result.object), 2 * 96.0, 1e-6);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.object.get(), subpaths);
  ASSERT_EQ(subpaths.size(), 1u);
  // One cubic per quarter turn, far fewer than the 32 of a circle drawn as an ARC.
  EXPECT_EQ(CubicCount(subpaths[0]), 4);
}

TEST(DxfImporter, HalfEllipseIsAnArc)
{
  const Imported result = Import(AsciiDrawing(Ellipse(0, 0, 2, 0, 0.5, 0, M_PI), kInches));
  ASSERT_NE(result.object, nullptr);
  // The upper half: from (2, 0) over (0, 1) to (-2, 0).
  EXPECT_NEAR(Width(result.object), 4 * 96.0, 1e-6);
  // Half the full ellipse's height: the arc stops at the major axis. The sweep of π takes two
  // cubics, again one per quarter.
  EXPECT_NEAR(Height(result.object), 96.0, 1e-4);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.object.get(), subpaths);
  ASSERT_EQ(subpaths.size(), 1u);
  EXPECT_EQ(CubicCount(subpaths[0]), 2);
}

// The first ellipse has a major axis of length zero, the second a ratio of zero. Both must vanish
// without an error or an empty shape, or the result would be a folder and not the line.
TEST(DxfImporter, DegenerateEllipsesAreSkipped)
{
  const Imported result =
      Import(AsciiDrawing(Ellipse(0, 0, 0, 0, 0.5, 0, 2 * M_PI) + Ellipse(0, 0, 2, 0, 0, 0, 2 * M_PI) + Line(5, 5, 6, 5),
                          kInches));
  ASSERT_NE(result.object, nullptr);
  EXPECT_EQ(result.object->GetChildCount(), 0);  // only the line, returned itself
  EXPECT_NEAR(Width(result.object), 96.0, 1e-9);
}

// Lets text tests run with the fonts of the machine. The current font list is global, so the one
// in force before is saved first and put back in TearDown, while m_Fonts still exists.
class DxfImporterWithFonts : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = CDV_VrimFont::GetCurrentFontList();
    m_Fonts.LoadSystemFonts(false);
  }
  void TearDown() override { CDV_VrimFont::SetCurrentFontList(m_pPrevious); }
  CDV_VrimFontList m_Fonts;
  CDV_VrimFontList* m_pPrevious = nullptr;
};

// The height is in drawing units, a quarter inch by default; the text is inserted at (1, 2).
Groups Text(const std::string& text, double height = 0.25)
{
  return {{0, "TEXT"}, {10, "1"}, {20, "2"}, {30, "0"}, {40, std::to_string(height)}, {1, text}};
}

TEST_F(DxfImporterWithFonts, TextGivesOneGlyphPerCharacter)
{
  // Glyphs need a font, and a build machine may have none; the test is then skipped, not failed.
  if (m_Fonts.GetCount(kVrimFontListAll) == 0)
    GTEST_SKIP() << "no fonts installed";
  const Imported result = Import(AsciiDrawing(Text("AB") + Line(5, 5, 6, 5), kInches));
  ASSERT_NE(result.object, nullptr);
  ASSERT_EQ(result.object->GetChildCount(), 2);
  // Children follow the order of the entities, so the text is first. It is a group of its own with
  // one child per character, and the distant line keeps the outer folder in place.
  CDV_VrimObject* text = result.object->GetChild(0);
  EXPECT_EQ(std::string(text->m_strName.GetBuffer()), "TEXT");
  EXPECT_EQ(text->GetChildCount(), 2);
}

TEST_F(DxfImporterWithFonts, NonAsciiTextGivesOneGlyphPerCodePoint)
{
  if (m_Fonts.GetCount(kVrimFontListAll) == 0)
    GTEST_SKIP() << "no fonts installed";
  // The text has five bytes but three characters, since é takes two bytes in UTF-8. AC1027 stands
  // in the header because drawings of that release hold their text in UTF-8. The "t" is no hex
  // digit, so it ends the escape before it.
  const Imported result = Import(AsciiDrawing(Text("\xC3\xA9t\xC3\xA9") + Line(5, 5, 6, 5),
                                              {{9, "$ACADVER"}, {1, "AC1027"}, {9, "$INSUNITS"}, {70, "1"}}));
  ASSERT_NE(result.object, nullptr);
  ASSERT_EQ(result.object->GetChildCount(), 2);
  EXPECT_EQ(result.object->GetChild(0)->GetChildCount(), 3);
}

Groups Leader(const std::string& style, std::vector<std::pair<double, double>> points)
{
  // Group 3 names the dimension style, 71 set to 1 asks for an arrowhead and 76 gives the number
  // of vertices, which has to agree with the 10/20/30 triples added below.
  Groups g = {{0, "LEADER"}, {3, style}, {71, "1"}, {76, std::to_string(points.size())}};
  for (const auto& [x, y] : points)
    g = g + Groups{{10, std::to_string(x)}, {20, std::to_string(y)}, {30, "0"}};
  return g;
}

TEST(DxfImporter, LeaderArrowSitsAtTheFirstVertexPointingAway)
{
  // Drawn directly into a container: no scaling, no mirroring.
  CDV_VrimObjectImporterDxf importer;
  auto root = std::make_unique<CDV_VrimObjectGroup>();
  importer.m_pContainer = root.get();
  CDV_DxfLeader leader;
  leader.m_vVertices = {{0, 0, 0}, {10, 0, 0}};
  leader.m_bArrow = true;
  importer.OnLeader(leader);
  ASSERT_EQ(root->GetChildCount(), 1);
  CDV_VrimObject* group = root->GetChild(0);
  // The leader becomes a group with the line as child 0 and the arrowhead as child 1.
  ASSERT_EQ(group->GetChildCount(), 2);
  const CDV_VrimSubpath* arrow = group->GetChild(1)->GetOwnPathList().GetSubpath(0);
  ASSERT_NE(arrow, nullptr);
  // Side of the arrowhead at the default size of 0.18, about 0.226 units. The size is divided by
  // this constant to get the side, so a style size equal to the constant would give exactly 1.
  const double length = 0.18 / 0.7960837985490559;
  EXPECT_NEAR(arrow->GetPoint(0)->m_dX, 0.0, 1e-12);
  EXPECT_NEAR(arrow->GetPoint(0)->m_dY, 0.0, 1e-12);
  // φ = atan2(0 − 0, 0 − 10) = π: the other corners lie towards the second vertex.
  EXPECT_NEAR(arrow->GetPoint(1)->m_dX, length * std::cos(0.165), 1e-12);
  EXPECT_NEAR(arrow->GetPoint(1)->m_dY, length * std::sin(0.165), 1e-12);
  EXPECT_NEAR(arrow->GetPoint(2)->m_dX, length * std::cos(0.165), 1e-12);
  EXPECT_NEAR(arrow->GetPoint(2)->m_dY, -length * std::sin(0.165), 1e-12);
}

TEST(DxfImporter, LeaderArrowTakesItsDimensionStylesSize)
{
  const Groups tables = {};
  // Put together by hand because AsciiDrawing writes no TABLES section. The style comes before the
  // entities, so its size is known when the leader that names it is read.
  std::string text = dxftest::AsciiGroups({{0, "SECTION"}, {2, "HEADER"}, {9, "$INSUNITS"}, {70, "1"}, {0, "ENDSEC"},
                                           {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "DIMSTYLE"},
                                           {0, "DIMSTYLE"}, {2, "BIG"}, {41, "0.7960837985490559"}, {0, "ENDTAB"},
                                           {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
  text += dxftest::AsciiGroups(Leader("BIG", {{0, 0}, {0, 10}}) + Groups{{0, "ENDSEC"}, {0, "EOF"}});
  const Imported result = Import(text);
  ASSERT_NE(result.object, nullptr);
  ASSERT_EQ(result.object->GetChildCount(), 2);
  // The arrow of side 1 inch (DIMASZ / 0.796…) at 0.165 rad either side: 2·sin(0.165) inches wide.
  EXPECT_NEAR(Width(result.object->GetChild(1)), 2 * std::sin(0.165) * 96.0, 1e-6);
}

// The base point (bx, by) is the place in the block's own coordinates that lands on the insertion
// point.
Groups Block(const std::string& name, double bx, double by, const Groups& body)
{
  return Groups{{0, "BLOCK"}, {2, name}, {70, "0"}, {10, std::to_string(bx)}, {20, std::to_string(by)}, {30, "0"}} +
         body + Groups{{0, "ENDBLK"}};
}

// One scale is used for both x and y, and the rotation is in degrees. Copies in columns and rows
// are added by the tests as further groups.
Groups Insert(const std::string& name, double x, double y, double scale = 1.0, double rotation = 0.0)
{
  return {{0, "INSERT"}, {2, name}, {10, std::to_string(x)}, {20, std::to_string(y)}, {30, "0"},
          {41, std::to_string(scale)}, {42, std::to_string(scale)}, {50, std::to_string(rotation)}};
}

TEST(DxfImporter, InsertLandsAtItsPointScaled)
{
  // Block: a line from (0, 0) to (1, 0); inserted at (10, 0) with scale 2 → from 10 to 12.
  const Imported result = Import(AsciiDrawing(Insert("B", 10, 0, 2) + Line(0, 5, 0, 6), kInches,
                                              Block("B", 0, 0, Line(0, 0, 1, 0))));
  ASSERT_NE(result.object, nullptr);
  ASSERT_EQ(result.object->GetChildCount(), 2);
  // The insert comes first among the entities, so its copy is child 0. The line at x = 0 lies
  // apart from it and keeps the two in a folder.
  CDV_VrimObject* copy = result.object->GetChild(0);
  const CDV_Box2d box = copy->GetBounds();
  EXPECT_NEAR(box.minX, 10 * 96.0, 1e-6);
  EXPECT_NEAR(box.maxX, 12 * 96.0, 1e-6);
  EXPECT_NEAR(box.minY, 0.0, 1e-6);
}

TEST(DxfImporter, InsertAppliesBasePointRotationAndCopies)
{
  Groups insert = Insert("B", 10, 0, 1, 90);
  // Groups 70 and 71 are the numbers of columns and rows, 44 and 45 their spacings. A repeated
  // insert is one entity but gives one child for each copy.
  insert = insert + Groups{{70, "3"}, {71, "1"}, {44, "5"}, {45, "0"}};
  const Imported result = Import(AsciiDrawing(insert, kInches, Block("B", 1, 0, Line(1, 0, 2, 0))));
  ASSERT_NE(result.object, nullptr);
  // Three columns 5 apart along the rotated x axis (up the drawing, down the document).
  ASSERT_EQ(result.object->GetChildCount(), 3);
  for (int i = 0; i < 3; ++i)
  {
    const CDV_Box2d box = result.object->GetChild(i)->GetBounds();
    // Less the base point (1, 0), the block's line runs from (0, 0) to (1, 0); turned by 90° it
    // stands upright at x = 10, so minX and maxX agree. For i = 1 it goes from 5 to 6 inches up,
    // which is -576 to -480 in the document.
    EXPECT_NEAR(box.minX, 10 * 96.0, 1e-6) << i;
    EXPECT_NEAR(box.maxX, 10 * 96.0, 1e-6) << i;
    EXPECT_NEAR(box.minY, -(5.0 * i + 1) * 96.0, 1e-6) << i;
    EXPECT_NEAR(box.maxY, -(5.0 * i) * 96.0, 1e-6) << i;
  }
}

TEST(DxfImporter, InsertBeforeItsBlockAddsNothing)
{
  // Written by hand because AsciiDrawing puts BLOCKS before ENTITIES. Here the insert is met while
  // block "B" is still unknown.
  std::string text = dxftest::AsciiGroups(Groups{{0, "SECTION"}, {2, "ENTITIES"}} + Insert("B", 0, 0) + Line(0, 0, 1, 0) +
                                          Groups{{0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}} +
                                          Block("B", 0, 0, Line(5, 5, 9, 5)) + Groups{{0, "ENDSEC"}, {0, "EOF"}});
  const Imported result = Import(text);
  ASSERT_NE(result.object, nullptr);
  EXPECT_EQ(result.object->GetChildCount(), 0);
  // The width is that of the one-inch line; a late lookup of the block would have brought in its
  // line of four inches.
  EXPECT_NEAR(Width(result.object), 96.0, 1e-9);
}

TEST(DxfImporter, InsertNestingStopsAtSixteenLevels)
{
  // L0 holds a line; each further block a line and an insert of the one before (and of itself,
  // which is refused). L17 cannot take L16 (17 levels), so the chain starts again there: L39
  // nests L39 … L34, six lines.
  Groups blocks = Block("L0", 0, 0, Line(0, 0, 1, 0));
  for (int i = 1; i < 40; ++i)
  {
    const std::string name = "L" + std::to_string(i);
    // Line i is drawn at height i, so lines of different levels don't touch and can't be joined,
    // and the subpaths count the levels that were expanded. The insert of the block into itself
    // must be refused, or expansion would have no end.
    blocks = blocks + Block(name, 0, 0, Line(0, i, 1, i) + Insert("L" + std::to_string(i - 1), 0, 0) + Insert(name, 0, 0));
  }
  const Imported result = Import(AsciiDrawing(Insert("L39", 0, 0) + Line(100, 100, 101, 100), kInches, blocks));
  ASSERT_NE(result.object, nullptr);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.object.get(), subpaths);
  // Six lines of the chain and the separate line at (100, 100).
  EXPECT_EQ(subpaths.size(), 7u);
}

// At the size of a large drawing: 100,000 lines on a grid, every second one on a layer that is
// off or frozen (named in another case). Exactly the other 50,000 come in, each where it was drawn.
TEST(DxfImporter, AHundredThousandLinesHalfOfThemOnHiddenLayers)
{
  constexpr int kColumns = 400, kCount = 100000;
  const char* const kLayers[4] = {"Cut", "off", "CUT", "FROZEN"};
  Groups lines;
  // Line gives eight groups for each entity, so this avoids growing a vector of 800,000 groups
  // step by step.
  lines.reserve(static_cast<size_t>(kCount) * 8);
  for (int i = 0; i < kCount; ++i)
  {
    // 400 columns make 250 rows. The lines are 0.05 long on a grid of 0.1, so neighbours leave a
    // gap and joining can't merge them.
    const double x = 0.1 * (i % kColumns), y = 0.1 * (i / kColumns);
    // Remainders 1 and 3 fall on the layers "off" and "FROZEN", so entities at even places stay.
    // The table spells these names differently, which makes the test depend on matching without
    // regard to case.
    const Groups line = dxftest::OnLayer(Line(x, y, x + 0.05, y), kLayers[i % 4]);
    lines.insert(lines.end(), line.begin(), line.end());
  }
  const Imported result = Import(dxftest::LayerTables({{"CUT", "0", "1"}, {"Off", "0", "-3"}, {"Frozen", "1", "5"}}) +
                                 AsciiDrawing(lines, kInches));
  ASSERT_NE(result.object, nullptr) << result.error;
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.object.get(), subpaths);
  ASSERT_EQ(subpaths.size(), static_cast<size_t>(kCount / 2));
  // Every kept line is one of an even place (a column's parity is its place's), and none twice.
  const CDV_Box2d all = result.object->GetBounds();
  // From the first kept column to the end of the last (column 398, half a step long).
  const double step = (all.maxX - all.minX) / (kColumns - 2 + 0.5);
  std::vector<bool> seen(kCount, false);
  for (const CDV_VrimSubpath* s : subpaths)
  {
    // Rounding to the nearest step absorbs small errors of the coordinates. Rows count from the
    // top of the mirrored drawing, which reverses their order but still gives each row its own
    // number.
    const int column = static_cast<int>(std::lround((s->m_rcBounds.minX - all.minX) / step));
    const int row = static_cast<int>(std::lround((s->m_rcBounds.minY - all.minY) / step));
    const int index = row * kColumns + column;
    // With 50,000 subpaths and 50,000 even places, no place taken twice means that every one is
    // filled. The range test comes first, so `seen` isn't read outside its bounds.
    ASSERT_TRUE(index >= 0 && index < kCount && column % 2 == 0 && !seen[index]) << index;
    seen[index] = true;
  }
}

TEST(DxfImporter, InsertCopiesStopAtTheCloneLimit)
{
  // A grid of 100 × 100 gives 10,000 copies. The spacing of 2 is more than the line's length of 1,
  // so the copies stay separate subpaths.
  Groups insert = Insert("B", 0, 0) + Groups{{70, "100"}, {71, "100"}, {44, "2"}, {45, "2"}};
  const std::string text = AsciiDrawing(insert + Line(-10, -10, -11, -10), kInches, Block("B", 0, 0, Line(0, 0, 1, 0)));
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("grid.dxf"), text));
  // The grid needs 10,000 × 2 = 20,000 objects. A limit one below that refuses the whole insert
  // and leaves only the separate line, with no partial grid; at exactly 20,000 all copies come in,
  // 10,001 shapes with the line.
  for (const auto& [limit, shapes] : std::vector<std::pair<int64_t, size_t>>{{19999, 1}, {20000, 10001}})
  {
    // Each copy is a group and its line: two objects.
    CDV_VrimObjectImporterDxf importer;
    importer.m_nMaxClonedObjects = limit;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(dir.File("grid.dxf")), 0));
    ASSERT_NE(result, nullptr);
    std::vector<CDV_VrimSubpath*> subpaths;
    CollectSubpaths(result.get(), subpaths);
    EXPECT_EQ(subpaths.size(), shapes) << limit;
  }
  // The limit set above belongs to one importer; these constants are the values shared by the
  // class.
  EXPECT_EQ(CDV_VrimObjectImporterDxf::kMaxClonedObjects, 1000000);
  EXPECT_EQ(CDV_VrimObjectImporterDxf::kMaxInsertDepth, 16);
}

TEST(DxfImporter, ABlockDefinedAgainReplacesTheEarlierOne)
{
  const Groups blocks = Block("B", 0, 0, Line(0, 0, 1, 0) + Line(5, 5, 6, 5)) + Block("B", 0, 0, Line(0, 0, 2, 0));
  const Imported result = Import(AsciiDrawing(Insert("B", 0, 0) + Line(0, 9, 1, 9), kInches, blocks));
  ASSERT_NE(result.object, nullptr);
  ASSERT_EQ(result.object->GetChildCount(), 2);
  // Two inches is the second definition's line alone. Had the definitions been merged, the line up
  // to x = 6 would have made it wider.
  EXPECT_NEAR(Width(result.object->GetChild(0)), 2 * 96.0, 1e-9);
}

TEST(DxfImporter, UnreadableOrEmptyFilesGiveNull)
{
  EXPECT_EQ(Import("this is no drawing").object, nullptr);
  // A well-formed drawing without entities is reported like a damaged one: null and the unreadable
  // code, not an empty folder.
  const Imported empty = Import(AsciiDrawing({}, kInches));
  EXPECT_EQ(empty.object, nullptr);
  EXPECT_EQ(empty.error, CDV_VrimObjectImporterDxf::kDxfErrorUnreadable);
  CDV_VrimObjectImporterDxf importer;
  // The folder doesn't exist, so opening the file fails; the caller gets null and an error code,
  // not an exception.
  EXPECT_EQ(importer.ImportFile(CDV_Path("/nonexistent/folder/x.dxf"), 0), nullptr);
  EXPECT_EQ(importer.GetError(), CDV_VrimObjectImporterDxf::kDxfErrorUnreadable);
}

TEST(DxfImporter, DwgFilesAreNotRead)
{
  // The content is a valid drawing that imports under a .dxf name, so it is the name that gets it
  // refused, here with the extension in capitals.
  const Imported result = Import(AsciiDrawing(Line(0, 0, 1, 0), kInches), "drawing.DWG");
  EXPECT_EQ(result.object, nullptr);
}

TEST(DxfImporter, RegisteredUnderDxf)
{
  // The importer has to be registered first, as CreateObjectImporter finds it by its kind.
  ASSERT_TRUE(InstallDxfImporter());
  auto importer = CreateObjectImporter("dxf");
  ASSERT_NE(importer, nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimObjectImporterDxf*>(importer.get()), nullptr);
  // The workspace's "*.dxf" filter runs the kind "dxf" through the registry.
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("run.dxf"), AsciiDrawing(Line(0, 0, 2, 0), kInches)));
  // Starts at -1 so that the 0 checked below must have been written by the run.
  int64_t error = -1;
  std::unique_ptr<CDV_VrimObject> result(RunObjectImporter("dxf", CDV_Path(dir.File("run.dxf")), 0, 0, error));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(Width(result), 192.0, 1e-9);
  // A section is opened but has no name and no end, so the file is cut off and must fail through
  // the registry with the importer's own error code.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("bad.dxf"), "0\nSECTION\n"));
  EXPECT_EQ(RunObjectImporter("dxf", CDV_Path(dir.File("bad.dxf")), 0, 0, error), nullptr);
  EXPECT_EQ(error, CDV_VrimObjectImporterDxf::kDxfErrorUnreadable);
}

// ---- Splines given by fit points and hatches

// A SPLINE of fit points only: the cubic through them (three knot spans of 30 steps and the end
// point), passing through every fit point.
TEST(DxfImporter, SplineOfFitPointsPassesThroughThem)
{
  // Groups 72 and 73 give no knots and no control points, 74 gives four fit points in the 11/21/31
  // triples, and 71 is the degree 3. The curve has to be worked out from the fit points alone.
  const Groups spline = {{0, "SPLINE"}, {8, "0"},   {70, "8"},   {71, "3"},   {72, "0"},   {73, "0"},
                         {74, "4"},     {11, "0"},  {21, "0"},   {31, "0"},   {11, "10"},  {21, "10"},
                         {31, "0"},     {11, "20"}, {21, "0"},   {31, "0"},   {11, "30"},  {21, "10"},
                         {31, "0"}};
  Imported r = Import(AsciiDrawing(spline, kInches));
  ASSERT_NE(r.object, nullptr);
  EXPECT_EQ(r.error, 0);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(r.object.get(), subpaths);
  ASSERT_EQ(subpaths.size(), 1u);
  const CDV_VrimSubpath* s = subpaths[0];
  // Three spans of 30 steps and the end point are 3 × 30 + 1 = 91 points, so fit point k is point
  // k × 30, the last one point 90.
  ASSERT_EQ(s->GetPointCount(), 91);
  // Drawing units are inches; the drawing is mirrored (y down) and its top left moved nowhere.
  const double fit[4][2] = {{0, 0}, {10, 10}, {20, 0}, {30, 10}};
  for (int k = 0; k < 4; ++k)
  {
    const CDV_VrimPathPoint* p = s->GetPoint(k * 30);
    EXPECT_NEAR(p->m_dX, fit[k][0] * 96.0, 1e-6) << k;
    EXPECT_NEAR(p->m_dY, -fit[k][1] * 96.0, 1e-6) << k;
  }
  // The estimated end tangents make the curve overshoot between the fit points.
  EXPECT_GT(-Height(r.object) / 96.0, -20.0);
  // The fit points lie between 0 and 10 inches in y. More than 10 shows a true curve where
  // straight lines would give exactly 10; the bound of 20 rules out a wild one.
  EXPECT_GT(Height(r.object) / 96.0, 10.0);
}

// A drawing of hatches only: each hatch is one shape whose closed subpaths are its boundary
// loops (a polyline path with a bulge and an edge path of lines and an arc here).
TEST(DxfImporter, AHatchOnlyDrawingImportsItsBoundaries)
{
  // The number of boundary loops is in group 91. In group 92 of a loop, bit 2 marks a polyline
  // path; without it the loop is a list of edges, each opened by its type in 72, where 1 is a line
  // and 2 an arc.
  const Groups hatch = {
      {0, "HATCH"}, {8, "0"},  {10, "0"},   {20, "0"},  {30, "0"},  {2, "SOLID"}, {70, "1"},  {71, "0"},
      {91, "2"},
      // An outer polyline: a 10 x 10 square whose top edge bulges up by half a circle.
      {92, "3"},    {72, "1"}, {73, "1"},   {93, "4"},  {10, "0"},  {20, "0"},    {42, "0"},  {10, "10"},
      {20, "0"},    {42, "0"}, {10, "10"},  {20, "10"}, {42, "1"},  {10, "0"},    {20, "10"}, {42, "0"},
      {97, "0"},
      // A hole of edges: a line and a half circle of radius 2 about (5, 3) over it.
      {92, "16"},   {93, "2"}, {72, "1"},   {10, "3"},  {20, "3"},  {11, "7"},    {21, "3"},  {72, "2"},
      {10, "5"},    {20, "3"}, {40, "2"},   {50, "0"},  {51, "180"}, {73, "1"},   {97, "0"},
      {75, "1"},    {76, "1"}, {98, "0"}};
  Imported r = Import(AsciiDrawing(hatch, kInches));
  ASSERT_NE(r.object, nullptr);
  EXPECT_EQ(r.error, 0);
  // Both loops are subpaths of one shape, so the hole stays with its outline, and as the only
  // shape it is returned without a folder.
  EXPECT_EQ(r.object->GetChildCount(), 0);
  const CDV_VrimPathList& paths = r.object->GetOwnPathList();
  ASSERT_EQ(paths.GetSubpathCount(), 2);
  EXPECT_TRUE(paths.GetSubpath(0)->m_bClosed);
  EXPECT_TRUE(paths.GetSubpath(1)->m_bClosed);
  // The bulge of 1 is a half circle of radius 5 over the top edge: 15 inches high in all.
  EXPECT_NEAR(Width(r.object), 10 * 96.0, 1e-6);
  // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180°. Over the edge of 10
  // that is a radius of 5, and 10 + 5 = 15.
  EXPECT_NEAR(Height(r.object), 15 * 96.0, 1e-6);
  // Two cubics for the half circle; the hole's half circle of radius 2, centred on (5, 3) and
  // running from (7, 3) back to (3, 3) over the top, is two cubics too.
  EXPECT_EQ(CubicCount(paths.GetSubpath(0)), 2);
  EXPECT_EQ(CubicCount(paths.GetSubpath(1)), 2);
  // Brings m_rcBounds up to date with the subpath's points before it is read. The hole spans 3 to
  // 5 inches in y, which mirrored is -5 to -3.
  paths.GetSubpath(1)->RecomputeBounds();
  const CDV_Box2d hole = paths.GetSubpath(1)->m_rcBounds;
  EXPECT_NEAR(hole.minX, 3 * 96.0, 1e-6);
  EXPECT_NEAR(hole.maxX, 7 * 96.0, 1e-6);
  EXPECT_NEAR(hole.minY, -5 * 96.0, 1e-6);
  EXPECT_NEAR(hole.maxY, -3 * 96.0, 1e-6);
}

// An associative hatch names the entities its boundary came from: a path whose entities the
// drawing holds is theirs to draw (it would otherwise be cut twice); one whose entities are
// missing is imported.
TEST(DxfImporter, AnAssociativeHatchLeavesItsBoundaryToItsEntities)
{
  // Group 5 is the entity's handle, "2F", by which a hatch can refer to it.
  const Groups square = {{0, "LWPOLYLINE"}, {5, "2F"}, {8, "0"},  {90, "4"},  {70, "1"},  {10, "0"},
                         {20, "0"},         {10, "4"}, {20, "0"}, {10, "4"},  {20, "4"},  {10, "0"},
                         {20, "4"}};
  // Makes the same square as the polyline, with 71 set to 1 for an associative hatch and 97
  // announcing one source handle, which follows in 330. Only that handle differs between the two
  // cases.
  const auto hatch = [](const char* source) {
    return Groups{{0, "HATCH"}, {5, "30"}, {8, "0"},  {10, "0"},  {20, "0"},  {30, "0"}, {2, "SOLID"},
                  {70, "1"},    {71, "1"}, {91, "1"}, {92, "3"},  {72, "0"},  {73, "1"}, {93, "4"},
                  {10, "0"},    {20, "0"}, {10, "4"}, {20, "0"},  {10, "4"},  {20, "4"}, {10, "0"},
                  {20, "4"},    {97, "1"}, {330, source}, {75, "1"}, {76, "1"}, {98, "0"}};
  };
  // The hatch comes first: its entity is read after it.
  Imported kept = Import(AsciiDrawing(hatch("2F") + square, kInches));
  ASSERT_NE(kept.object, nullptr);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(kept.object.get(), subpaths);
  // One subpath is the polyline's; the hatch's equal loop is left out. As the hatch is read first,
  // this can't be decided until the entities after it are known.
  EXPECT_EQ(subpaths.size(), 1u);

  Imported missing = Import(AsciiDrawing(hatch("99") + square, kInches));
  ASSERT_NE(missing.object, nullptr);
  // CollectSubpaths appends, so the pointers of the first drawing must go or the count would be 3.
  subpaths.clear();
  CollectSubpaths(missing.object.get(), subpaths);
  // No entity has the handle "99", so the loop has nobody else to draw it and comes in beside the
  // polyline.
  EXPECT_EQ(subpaths.size(), 2u);
}

// Takes the output file and the expectation file as arguments. It draws in millimetres: three
// splines through fit points, the second with given end tangents and the third closed, and hatches
// with polyline, line, arc, ellipse and spline edges, the last one with its extrusion reversed.
// The boundaries are then written as "P n" blocks, flattened to 0.001.
const char* const kFitHatchScript = R"PY(
import sys, ezdxf
from ezdxf import path as P
out, expected = sys.argv[1:3]
doc = ezdxf.new('R2018')
doc.header['$INSUNITS'] = 4
msp = doc.modelspace()
msp.add_spline([(0, 0), (10, 10), (20, 0), (30, 10), (45, 5)])
s = msp.add_spline([(0, 30), (10, 40), (25, 35), (30, 50)])
s.dxf.start_tangent = (0, 1, 0)
s.dxf.end_tangent = (1, 0, 0)
msp.add_spline([(50, 0), (60, 20), (70, 0), (60, -10), (50, 0)])
h = msp.add_hatch(color=1)
h.paths.add_polyline_path([(80, 0, 0), (100, 0, 0.5), (100, 20, 0), (80, 20, -0.3)], is_closed=True)
e = h.paths.add_edge_path()
e.add_line((85, 5), (95, 5))
e.add_arc((95, 10), radius=5, start_angle=270, end_angle=90)
e.add_line((95, 15), (85, 15))
e.add_ellipse((85, 10), major_axis=(0, 5), ratio=0.6, start_angle=0, end_angle=180)
h2 = msp.add_hatch(color=2)
e2 = h2.paths.add_edge_path()
e2.add_spline(fit_points=[(110, 0), (120, 10), (130, 0)])
e2.add_line((130, 0), (110, 0))
e3 = h2.paths.add_edge_path()
e3.add_line((115, -10), (125, -10))
e3.add_arc((120, -10), radius=5, start_angle=0, end_angle=180, ccw=False)
h3 = msp.add_hatch(color=3, dxfattribs={'extrusion': (0, 0, -1), 'elevation': (0, 0, 2)})
h3.paths.add_polyline_path([(10, 60), (30, 60), (30, 70)], is_closed=True)
with open(expected, 'w') as f:
    for e in msp:
        for path in ([P.make_path(e)] if e.dxftype() != 'HATCH' else P.from_hatch(e)):
            for sub in path.sub_paths():
                pts = list(sub.flattening(0.001))
                f.write('P %d\n' % len(pts))
                for v in pts:
                    f.write('%.9f %.9f\n' % (v.x, v.y))
doc.saveas(out)
)PY";

TEST(DxfImporter, FitSplinesAndHatchesMatchTheFlattening)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("fit.dxf");
  const std::string expectedFile = dir.File("expected.txt");
  // A failed script stops the test here and prints its log, since without the two files nothing
  // can be compared.
  ASSERT_TRUE(dxftest::RunPython(dir, kFitHatchScript, "'" + file + "' '" + expectedFile + "'"))
      << vrimtest::ReadBytes(dir.File("python.log"));
  std::vector<Polyline> expected = dxftest::ReadPolylines(expectedFile);
  // Three splines, two loops in each of the first two hatches and one in the third: 3 + 2 + 2 + 1
  // = 8.
  ASSERT_EQ(expected.size(), 8u);
  const double f = 96.0 / 25.4;
  for (Polyline& line : expected)
    for (auto& p : line)
      p = {p.first * f, -p.second * f};
  CDV_VrimObjectImporterDxf importer;
  std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(file), 0));
  ASSERT_NE(result, nullptr);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.get(), subpaths);
  EXPECT_EQ(subpaths.size(), 8u);
  std::vector<Polyline> imported;
  for (const CDV_VrimSubpath* s : subpaths)
    imported.push_back(Flatten(s));
  std::pair<double, double> at;
  // This direction finds geometry the import lost or misplaced, the next one finds geometry it
  // added. The tolerance of 0.5 document units is about 0.13 mm.
  EXPECT_LE(DirectedDistance(expected, imported, &at), 0.5) << "expected point " << at.first << " " << at.second;
  EXPECT_LE(DirectedDistance(imported, expected, &at), 0.5) << "imported point " << at.first << " " << at.second;
}

// ---- The geometry against the Python package's flattening

const char* const kOracleScript = R"PY(
import sys, math, ezdxf
from ezdxf import path as P
version, fmt, out, expected = sys.argv[1:5]
doc = ezdxf.new(version)
doc.header['$INSUNITS'] = 4
msp = doc.modelspace()
b1 = doc.blocks.new('B1', base_point=(1, 1))
b1.add_line((0, 0), (2, 0))
b1.add_circle((1, 1), 0.5)
b2 = doc.blocks.new('B2')
b2.add_blockref('B1', (3, 0), dxfattribs={'rotation': 30, 'xscale': 2, 'yscale': 1.5})
b2.add_line((0, 0), (0, 2))
msp.add_line((0, 0), (10, 5))
msp.add_arc((20, 20), 5, 350, 10)
msp.add_arc((30, 20), 5, 100, 80)
msp.add_circle((40, 0), 3)
msp.add_arc((60, 10), 4, 30, 120, dxfattribs={'extrusion': (0, 0, -1)})
msp.add_circle((70, 10), 2, dxfattribs={'extrusion': (0, 0, -1)})
p = msp.add_polyline2d([(0, 80, 0, 0, 0.5), (10, 85, 0, 0, -1.2), (20, 80, 0, 0, 0.2)], format='xyseb')
p.close(True)
msp.add_blockref('B2', (50, 80), dxfattribs={'rotation': 45, 'xscale': 1.2, 'yscale': 1.2})
msp.add_blockref('B1', (80, 80), dxfattribs={'column_count': 3, 'row_count': 2, 'column_spacing': 5, 'row_spacing': 4})
msp.add_blockref('B1', (110, 80), dxfattribs={'extrusion': (0, 0, -1), 'rotation': 20})
if version != 'R12':
    msp.add_ellipse((80, 0), major_axis=(6, 2), ratio=0.5, start_param=0.3, end_param=4.0)
    msp.add_ellipse((100, 0), major_axis=(0, 5), ratio=0.4)
    msp.add_ellipse((120, 0), major_axis=(5, 1), ratio=0.5, start_param=5.5, end_param=1.0)
    msp.add_ellipse((140, 0), major_axis=(5, 0), ratio=0.6, start_param=0.5, end_param=2.5,
                    dxfattribs={'extrusion': (0, 0, -1)})
    lw = msp.add_lwpolyline([(0, 40, 0, 0, 0.41421356), (10, 40, 0, 0, -0.5), (20, 45, 0, 0, 1.5),
                             (30, 40, 0, 0, 0.3)], format='xyseb')
    lw.dxf.flags = 129
    lw2 = msp.add_lwpolyline([(40, 40, 0, 0, 1.0), (50, 40, 0, 0, 0), (50, 50, 0, 0, -2.0)], format='xyseb',
                             dxfattribs={'extrusion': (0, 0, -1)})
    msp.add_open_spline([(0, 60), (10, 70), (20, 55), (30, 65), (40, 60), (45, 70)], degree=3)
    s = msp.add_open_spline([(60, 60), (70, 70), (80, 60), (70, 50), (60, 60)], degree=3)
    s.dxf.flags = 11
def flat(e, sink):
    if e.dxftype() == 'INSERT':
        for ins in e.multi_insert():
            for v in ins.virtual_entities():
                flat(v, sink)
        return
    pts = list(P.make_path(e).flattening(0.001))
    sink.append(pts)
lines = []
for e in msp:
    flat(e, lines)
with open(expected, 'w') as f:
    for pts in lines:
        f.write('P %d\n' % len(pts))
        for v in pts:
            f.write('%.9f %.9f\n' % (v.x, v.y))
if fmt == 'bin':
    doc.saveas(out, fmt='bin')
else:
    doc.saveas(out)
)PY";

// Release to write and file format: "bin" saves a binary drawing, any other word the text form.
struct OracleCase
{
  const char* version;
  const char* format;
};

class DxfImporterOracle : public ::testing::TestWithParam<OracleCase>
{
};

TEST_P(DxfImporterOracle, GeometryMatchesTheFlattening)
{
  const OracleCase& c = GetParam();
  vrimtest::TempDir dir;
  const std::string file = dir.File("oracle.dxf");
  const std::string expectedFile = dir.File("expected.txt");
  // The arguments follow the order in which the script unpacks sys.argv: release, format, drawing,
  // expectations. Paths are quoted for the shell.
  ASSERT_TRUE(dxftest::RunPython(dir, kOracleScript,
                                 std::string(c.version) + " " + c.format + " '" + file + "' '" + expectedFile + "'"))
      << vrimtest::ReadBytes(dir.File("python.log"));
  std::vector<Polyline> expected = dxftest::ReadPolylines(expectedFile);
  // Guards against an empty or cut-off expectation file, which would make the first distance
  // trivially small. The exact number depends on the release, as the script leaves ellipses, light
  // polylines and splines out of R12.
  ASSERT_GT(expected.size(), 8u);
  // R12 drawings have no "$INSUNITS": they read as inches.
  const double f = std::string(c.version) == "R12" ? 96.0 : 96.0 / 25.4;
  for (Polyline& line : expected)
    for (auto& p : line)
      p = {p.first * f, -p.second * f};

  CDV_VrimObjectImporterDxf importer;
  std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(file), 0));
  ASSERT_NE(result, nullptr);
  std::vector<CDV_VrimSubpath*> subpaths;
  CollectSubpaths(result.get(), subpaths);
  // The number of subpaths isn't compared, since lines whose ends meet are joined by the importer
  // but listed separately by the script; the distances don't depend on how the pieces are grouped.
  std::vector<Polyline> imported;
  for (const CDV_VrimSubpath* s : subpaths)
    imported.push_back(Flatten(s));
  std::pair<double, double> at;
  EXPECT_LE(DirectedDistance(expected, imported, &at), 0.5) << "expected point " << at.first << " " << at.second;
  EXPECT_LE(DirectedDistance(imported, expected, &at), 0.5) << "imported point " << at.first << " " << at.second;
}

// R12 and R2000 are run in both formats, the later releases in one each, so text and binary
// reading are both covered for old and new drawings.
INSTANTIATE_TEST_SUITE_P(Releases, DxfImporterOracle,
                         ::testing::Values(OracleCase{"R12", "asc"}, OracleCase{"R12", "bin"},
                                           OracleCase{"R2000", "asc"}, OracleCase{"R2000", "bin"},
                                           OracleCase{"R2013", "asc"}, OracleCase{"R2018", "bin"}));

}  // namespace

}  // namespace dxf_importer_test
