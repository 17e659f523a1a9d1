#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Thread.h"
#include "support/MaskedSquaresFiles.h"
#include "support/SvgShapeFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <filesystem>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "import/CDV_VrimImportFailure.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "import/svg/CDV_SvgParser.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPointBlocks.h"
#include "geometry/CDV_VrimSubpath.h"

namespace svg_importer_test {

namespace {

struct Imported
{
  std::unique_ptr<CDV_VrimObject> m_pResult;
  std::unique_ptr<CDV_VrimObject> m_pRegMarks;
  int64_t m_nOutOfRange = 0;  // the objects left out for their numbers
};

Imported Import(const std::string& text, uint64_t flags = 0)
{
  CDV_VrimObjectImporterSvg importer;
  Imported out;
  out.m_pResult.reset(importer.ImportFromMemory(text.data(), text.size(), flags));
  out.m_pRegMarks.reset(importer.GetRegMarks());
  out.m_nOutOfRange = importer.m_nOutOfRange;
  return out;
}

// Width and height of an object in inches.
void SizeInInches(CDV_VrimObject* o, double& w, double& h)
{
  const CDV_Box2d b = o->GetBounds();
  w = (b.maxX - b.minX) / 96.0;
  h = (b.maxY - b.minY) / 96.0;
}

std::string Name(CDV_VrimObject* o)
{
  return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

// The points of an imported path are made in blocks (not one allocation each), and the blocks go
// when the drawing is deleted.
TEST(SvgImporter, PathPointsComeInBlocksThatGoWithTheDrawing)
{
  const int64_t before = CDV_VrimPathPointBlocks::LiveBlockCount();
  {
    Imported in = Import(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
        "<path d=\"M10 10 L90 10 C90 50 50 90 10 90 Q0 50 10 20\" fill=\"none\" stroke=\"#000\"/>"
        "<path d=\"M20 20 L80 20 A30 30 0 0 1 20 60\" fill=\"none\" stroke=\"#000\"/></svg>");
    ASSERT_TRUE(in.m_pResult);
    std::vector<CDV_VrimObject*> pending{in.m_pResult.get()};
    int points = 0;
    while (!pending.empty())
    {
      CDV_VrimObject* o = pending.back();
      pending.pop_back();
      for (int64_t i = 0; i < o->GetChildCount(); ++i)
        pending.push_back(o->GetChild(i));
      CDV_VrimPathList& list = o->GetOwnPathList();
      for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
        for (const CDV_VrimPathPoint* p : list.GetSubpath(i)->m_vecPoints)
        {
          EXPECT_TRUE(p->IsInBlock());
          ++points;
        }
    }
    // 1 + 1 + 3 + 3 points, and 1 + 1 + 3 or more for the arc.
    EXPECT_GE(points, 13);
    EXPECT_GT(CDV_VrimPathPointBlocks::LiveBlockCount(), before);
  }
  EXPECT_EQ(CDV_VrimPathPointBlocks::LiveBlockCount(), before);
}

// Path data as optimisers write it (relative commands, numbers run together, arc flags without
// separators) imports the same outlines as the same shapes written plainly.
TEST(SvgImporter, MinifiedPathDataImportsTheShapesOfThePlainFile)
{
  const std::string minified = vrimtest::SeededSvgShapes(140, true);
  const std::string plain = vrimtest::SeededSvgShapes(140, false);
  ASSERT_NE(minified, plain);
  Imported a = Import(minified, kDV_SvgImportKeepPosition);
  Imported b = Import(plain, kDV_SvgImportKeepPosition);
  ASSERT_NE(a.m_pResult, nullptr);
  ASSERT_NE(b.m_pResult, nullptr);
  ASSERT_EQ(a.m_pResult->GetChildCount(), 140);
  ASSERT_EQ(b.m_pResult->GetChildCount(), 140);
  for (int64_t i = 0; i < 140; ++i)
  {
    CDV_VrimObject* x = a.m_pResult->GetChild(i);
    CDV_VrimObject* y = b.m_pResult->GetChild(i);
    EXPECT_EQ(x->GetOwnPathList().GetSubpathCount(), y->GetOwnPathList().GetSubpathCount()) << "path " << i;
    const CDV_Box2d p = x->GetBounds(), q = y->GetBounds();
    // Both round the same shapes to three decimals (the minified one its relative steps).
    EXPECT_NEAR(p.minX, q.minX, 0.01) << "path " << i;
    EXPECT_NEAR(p.minY, q.minY, 0.01) << "path " << i;
    EXPECT_NEAR(p.maxX, q.maxX, 0.01) << "path " << i;
    EXPECT_NEAR(p.maxY, q.maxY, 0.01) << "path " << i;
  }
}

// A clip path in box units is the unit square on the clipped element's box in the element's own
// space: turned with it (the renderers' picture of this case differs).
TEST(SvgImporter, AClipPathInBoxUnitsTakesTheBoxInTheElementsSpace)
{
  Imported r = Import(
      "<svg width=\"400\" height=\"300\"><defs><clipPath id=\"half\" "
      "clipPathUnits=\"objectBoundingBox\"><rect width=\".5\" height=\"1\"/></clipPath></defs>"
      "<rect x=\"20\" y=\"10\" width=\"100\" height=\"50\" transform=\"translate(200 100) rotate(90)\" "
      "clip-path=\"url(#half)\"/><rect width=\"1\" height=\"1\"/></svg>",
      kDV_SvgImportKeepPosition | kDV_SvgImportAt96);
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 2);
  CDV_VrimObject* clipped = r.m_pResult->GetChild(0);
  ASSERT_EQ(clipped->m_nClip, 1);
  ASSERT_GE(clipped->GetChildCount(), 2);
  // The box is x 20 to 120, y 10 to 60 before the turn; its left half x 20 to 70 turns to
  // x 140 to 190, y 120 to 170 on the page.
  const CDV_Box2d clip = clipped->GetChild(clipped->GetChildCount() - 1)->GetBounds();
  EXPECT_NEAR(clip.minX, 140, 1e-6);
  EXPECT_NEAR(clip.maxX, 190, 1e-6);
  EXPECT_NEAR(clip.minY, 120, 1e-6);
  EXPECT_NEAR(clip.maxY, 170, 1e-6);
  const CDV_Box2d shape = clipped->GetChild(0)->GetBounds();
  EXPECT_NEAR(shape.minX, 140, 1e-6);
  EXPECT_NEAR(shape.maxY, 220, 1e-6);
}

// An element whose clip path holds nothing that clips (a group, a use of a symbol, a use of
// nothing) is left out: it shows nothing.
TEST(SvgImporter, AClipPathWithoutShapesLeavesItsElementOut)
{
  Imported r = Import(
      "<svg width=\"400\" height=\"300\"><defs><symbol id=\"s\"><rect width=\"9\" height=\"9\"/>"
      "</symbol><clipPath id=\"g\"><g><rect width=\"400\" height=\"300\"/></g></clipPath>"
      "<clipPath id=\"sym\"><use href=\"#s\"/></clipPath><clipPath id=\"none\"><use href=\"#x\"/>"
      "</clipPath><clipPath id=\"ok\"><rect width=\"50\" height=\"50\"/></clipPath></defs>"
      "<rect width=\"10\" height=\"10\" clip-path=\"url(#g)\"/><circle r=\"5\" clip-path=\"url(#sym)\"/>"
      "<g clip-path=\"url(#none)\"><rect width=\"10\" height=\"10\"/></g>"
      "<rect width=\"20\" height=\"20\" clip-path=\"url(#ok)\"/></svg>",
      kDV_SvgImportKeepPosition | kDV_SvgImportAt96);
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 1);
  EXPECT_EQ(r.m_pResult->GetChild(0)->m_nClip, 1);
}

TEST(SvgImporter, AStoppedWorkGivesNothing)
{
  std::string svg = "<svg width=\"4in\" height=\"4in\" viewBox=\"0 0 400 400\">";
  for (int i = 0; i < 200; ++i)
    svg += "<rect x=\"" + std::to_string(i) + "\" y=\"0\" width=\"1\" height=\"1\"/>";
  svg += "</svg>";
  vrimtest::TempDir dir;
  const std::string file = dir.File("squares.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file, svg));
  // The work of this thread is stopped: text and file alike give nothing.
  int asked = 0;
  SetWorkCancelCheck([&] {
    ++asked;
    return true;
  });
  Imported stopped = Import(svg);
  CDV_VrimObjectImporterSvg fromFile;
  std::unique_ptr<CDV_VrimObject> stoppedFile(fromFile.ImportFile(CDV_Path(file), 0));
  SetWorkCancelCheck(nullptr);
  EXPECT_EQ(stopped.m_pResult, nullptr);
  EXPECT_EQ(stoppedFile, nullptr);
  EXPECT_GT(asked, 0);

  Imported whole = Import(svg);
  ASSERT_NE(whole.m_pResult, nullptr);
  EXPECT_EQ(whole.m_pResult->GetChildCount(), 200);
  CDV_VrimObjectImporterSvg again;
  std::unique_ptr<CDV_VrimObject> wholeFile(again.ImportFile(CDV_Path(file), 0));
  ASSERT_NE(wholeFile, nullptr);
  EXPECT_EQ(wholeFile->GetChildCount(), 200);
}

TEST(SvgImporter, DocumentUnitsFollowTheRootViewport)
{
  const struct
  {
    const char* svg;
    uint64_t flags;
    double w, h;
  } cases[] = {
      {"<svg width=\"100mm\" height=\"50mm\" viewBox=\"0 0 100 50\"><rect width=\"100\" height=\"50\"/></svg>", 0,
       100 / 25.4, 50 / 25.4},
      {"<svg width=\"100mm\" height=\"50\" viewBox=\"0 0 100 50\"><rect width=\"100\" height=\"50\"/></svg>", 0,
       100 / 25.4, 50 / 25.4},
      // A viewBox of another shape is fitted into the viewport: xMidYMid meet unless
      // preserveAspectRatio says otherwise ("none" stretches it).
      {"<svg width=\"72pt\" height=\"1in\" viewBox=\"0 0 100 50\"><rect width=\"100\" height=\"50\"/></svg>", 0, 1.0,
       0.5},
      {"<svg width=\"72pt\" height=\"1in\" viewBox=\"0 0 100 50\" preserveAspectRatio=\"none\"><rect "
       "width=\"100\" height=\"50\"/></svg>",
       0, 1.0, 1.0},
      // "slice" covers the viewport with the content and clips it there: what shows is the viewport.
      {"<svg width=\"72pt\" height=\"1in\" viewBox=\"0 0 100 50\" preserveAspectRatio=\"xMinYMin slice\"><rect "
       "width=\"100\" height=\"50\"/></svg>",
       0, 1.0, 1.0},
      {"<svg width=\"200\" height=\"200\" viewBox=\"0 0 100 50\"><rect width=\"100\" height=\"50\"/></svg>", 0x40,
       200 / 96.0, 100 / 96.0},
      {"<svg width=\"6pc\" height=\"2.54cm\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></svg>", 0, 1.0,
       1.0},
      {"<svg width=\"100\" height=\"50\"><rect width=\"100\" height=\"50\"/></svg>", 0, 100 / 72.0, 50 / 72.0},
      {"<svg width=\"100\" height=\"50\"><rect width=\"100\" height=\"50\"/></svg>", 0x40, 100 / 96.0, 50 / 96.0},
      {"<svg width=\"100\" height=\"50\"><rect width=\"100\" height=\"50\"/></svg>", 0x60, 100 / 72.0, 50 / 72.0},
  };
  for (const auto& c : cases)
  {
    Imported r = Import(c.svg, c.flags);
    ASSERT_NE(r.m_pResult, nullptr) << c.svg;
    double w = 0, h = 0;
    SizeInInches(r.m_pResult.get(), w, h);
    EXPECT_NEAR(w, c.w, 1e-9) << c.svg;
    EXPECT_NEAR(h, c.h, 1e-9) << c.svg;
  }
}

TEST(SvgImporter, TheClassResolutionHoldsUnlessACallOverridesIt)
{
  const std::string svg = "<svg><rect width=\"100\" height=\"10\"/></svg>";
  CDV_VrimObjectImporterSvg::SetUnitsPerInch(96);
  double w = 0, h = 0;
  SizeInInches(Import(svg, 0x20).m_pResult.get(), w, h);
  EXPECT_NEAR(w, 100 / 72.0, 1e-9);
  SizeInInches(Import(svg).m_pResult.get(), w, h);
  EXPECT_NEAR(w, 100 / 96.0, 1e-9);
  CDV_VrimObjectImporterSvg::SetUnitsPerInch(91);
  EXPECT_EQ(CDV_VrimObjectImporterSvg::GetUnitsPerInch(), 72.0);
}

TEST(SvgImporter, TransformsComposeThroughTheTree)
{
  Imported r = Import(
      "<svg><g transform=\"translate(10)\"><rect transform=\"scale(2)\" x=\"1\" width=\"1\" "
      "height=\"1\"/></g></svg>",
      kDV_SvgImportKeepPosition);
  ASSERT_NE(r.m_pResult, nullptr);
  const CDV_Box2d b = r.m_pResult->GetBounds();
  const double k = 96.0 / 72.0;
  EXPECT_NEAR(b.minX, 12 * k, 1e-9);
  EXPECT_NEAR(b.maxX, 14 * k, 1e-9);
  EXPECT_NEAR(b.maxY, 2 * k, 1e-9);
  Imported moved = Import("<svg><rect x=\"5\" y=\"7\" width=\"1\" height=\"1\"/></svg>");
  EXPECT_NEAR(moved.m_pResult->GetBounds().minX, 0.0, 1e-9);
  EXPECT_NEAR(moved.m_pResult->GetBounds().minY, 0.0, 1e-9);
}

TEST(SvgImporter, SpecialNamesSetCutActionsAndRegistrationMarks)
{
  Imported r = Import(
      "<svg><path id=\"outline.P2CC\" d=\"M0 0 L10 0 L10 10\"/>"
      "<path id=\"a.DRAWING\" d=\"M0 0 L5 5\"/><path id=\"p.P2CP\" d=\"M0 0 L5 5\"/>"
      "<path id=\"mark.REGMARKS\" d=\"M0 0 L1 1\"/></svg>");
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 3);
  const struct
  {
    const char* name;
    int action;
  } expected[] = {{"outline", 3}, {"a", 1}, {"p", 4}};
  for (int i = 0; i < 3; ++i)
  {
    CDV_VrimObject* shape = r.m_pResult->GetChild(i);
    EXPECT_EQ(Name(shape), expected[i].name);
    int action = -1;
    shape->GetCutDrawType(action);
    EXPECT_EQ(action, expected[i].action) << expected[i].name;
  }
  ASSERT_NE(r.m_pRegMarks, nullptr);
  EXPECT_EQ(Name(r.m_pRegMarks.get()), "mark.REGMARKS");
  EXPECT_EQ(r.m_pRegMarks->GetParent(), nullptr);

  Imported g = Import(
      "<svg><g id=\"VRIM.REGMARKS\"><path d=\"M0 0 L1 1\"/></g>"
      "<g id=\"vrim.regmarks\"><path d=\"M0 0 L1 1\"/></g></svg>");
  ASSERT_NE(g.m_pRegMarks, nullptr);
  EXPECT_EQ(Name(g.m_pRegMarks.get()), "VRIM.REGMARKS");
  ASSERT_EQ(g.m_pResult->GetChildCount(), 1);
  EXPECT_EQ(Name(g.m_pResult->GetChild(0)), "vrim.regmarks");

  CDV_VrimObjectImporterSvg deleting;
  const std::string text = "<svg><path d=\"M0 0 L2 2\"/><path id=\"m.REGMARKS\" d=\"M0 0 L1 1\"/></svg>";
  std::unique_ptr<CDV_VrimObject> result(deleting.ImportFromMemory(text.data(), text.size(), 0x200));
  EXPECT_EQ(deleting.GetRegMarks(), nullptr);
  EXPECT_EQ(result->GetChildCount(), 1);
}

TEST(SvgImporter, ArcsBecomeOneCubicPerQuarterTurn)
{
  const struct
  {
    const char* d;
    int64_t anchors;
  } cases[] = {{"M10 0 A10 10 0 0 1 0 10", 2},
               {"M10 0 A10 10 0 0 1 -10 0", 3},
               {"M0 0 A0 5 0 0 1 10 0", 2},
               {"M10 0 A10 10 0 1 1 0 -10", 4}};
  for (const auto& c : cases)
  {
    Imported r = Import(std::string("<svg><path d=\"") + c.d + "\"/></svg>");
    ASSERT_NE(r.m_pResult, nullptr) << c.d;
    ASSERT_EQ(r.m_pResult->GetChildCount(), 1);
    EXPECT_EQ(r.m_pResult->GetChild(0)->GetAnchorCount(), c.anchors) << c.d;
  }
  // A quarter arc of radius 10 keeps its end points.
  Imported q = Import("<svg><path d=\"M10 0 A10 10 0 0 1 0 10\"/></svg>", kDV_SvgImportKeepPosition | 0x40);
  const CDV_Box2d b = q.m_pResult->GetBounds();
  EXPECT_NEAR(b.minX, 0, 1e-9);
  EXPECT_NEAR(b.maxX, 10, 1e-9);
  EXPECT_NEAR(b.maxY, 10, 1e-9);
}

TEST(SvgImporter, ArcFlagsOfAnySizeAndOverflowingArcsStayDrawable)
{
  const struct
  {
    const char* d;
    int64_t anchors;
    double minX;
  } cases[] = {
      // The large arc of three quarters, its flags written apart or run together.
      {"M10 0 A10 10 0 1 1 0 -10", 4, -10},
      {"M10 0 A10 10 0 110-10", 4, -10},
      // A flag is the character 0 or 1: a number of any other size ends the path data, and
      // what came before it stays.
      {"M10 0 L20 0 A10 10 0 1e20 1 0 -10", 2, 10},
      {"M10 0 L20 0 A10 10 0 -3e9 7e15 0 -10", 2, 10},
      {"M10 0 L20 0 A10 10 0 0.5 1 0 10", 2, 10},
  };
  for (const auto& c : cases)
  {
    Imported r = Import(std::string("<svg><path d=\"") + c.d + "\"/></svg>", kDV_SvgImportKeepPosition | 0x40);
    ASSERT_NE(r.m_pResult, nullptr) << c.d;
    ASSERT_EQ(r.m_pResult->GetChildCount(), 1) << c.d;
    EXPECT_EQ(r.m_pResult->GetChild(0)->GetAnchorCount(), c.anchors) << c.d;
    const CDV_Box2d b = r.m_pResult->GetBounds();
    EXPECT_NEAR(b.minX, c.minX, 1e-9) << c.d;
    EXPECT_FALSE(std::isnan(b.maxX) || std::isnan(b.maxY)) << c.d;
  }
  // An end point so far off that the unit circle overflows (a straight line out to it) lies
  // beyond what the mat and the cutters hold: the shape is left out, and counted.
  Imported far = Import("<svg><path d=\"M0 0 A1 1 45 0 1 1.5e308 1.5e308\"/><path d=\"M0 0 L1 1\"/></svg>",
                        kDV_SvgImportKeepPosition | 0x40);
  ASSERT_NE(far.m_pResult, nullptr);
  ASSERT_EQ(far.m_pResult->GetChildCount(), 1);
  EXPECT_EQ(far.m_pResult->GetChild(0)->GetAnchorCount(), 2);
  EXPECT_EQ(far.m_nOutOfRange, 1);
}

// Objects out of range leave their groups before the drawing is measured and moved to the
// origin: a group keeps the box of what stays in it, and a group they leave empty goes.
TEST(SvgImporter, AGroupIsMeasuredWithoutWhatLeftItForItsNumbers)
{
  Imported r = Import(
      "<svg><g id=\"a\"><rect x=\"10\" y=\"20\" width=\"30\" height=\"40\"/>"
      "<path d=\"M0 0 L1e12 1e12\"/></g><rect x=\"100\" y=\"100\" width=\"10\" height=\"10\"/></svg>",
      kDV_SvgImportAt96);
  ASSERT_NE(r.m_pResult, nullptr);
  EXPECT_EQ(r.m_nOutOfRange, 1);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 2);
  CDV_VrimObject* a = r.m_pResult->GetChild(0);
  EXPECT_EQ(Name(a), "a");
  EXPECT_EQ(a->GetChildCount(), 1);
  const CDV_Box2d group = a->GetBounds();
  EXPECT_EQ(std::vector<double>({group.minX, group.minY, group.maxX, group.maxY}), std::vector<double>({0, 0, 30, 40}));
  const CDV_Box2d all = r.m_pResult->GetBounds();
  EXPECT_EQ(std::vector<double>({all.minX, all.minY, all.maxX, all.maxY}), std::vector<double>({0, 0, 100, 90}));
  Imported emptied = Import("<svg><g id=\"b\"><path d=\"M5 5 L1e12 5\"/></g><rect width=\"10\" height=\"10\"/></svg>",
                            kDV_SvgImportAt96);
  ASSERT_NE(emptied.m_pResult, nullptr);
  EXPECT_EQ(emptied.m_nOutOfRange, 1);
  ASSERT_EQ(emptied.m_pResult->GetChildCount(), 1);
  EXPECT_EQ(emptied.m_pResult->GetChild(0)->GetChildCount(), 0);
}

TEST(SvgImporter, EmptyShapesAndGroupsVanish)
{
  EXPECT_EQ(Import("<svg><path d=\"M5 5\"/><g><g/></g></svg>").m_pResult, nullptr);
  Imported kept = Import("<svg><path d=\"M5 5\"/><g id=\"e\"><path d=\"M0 0 L1 1\"/></g><g/></svg>");
  ASSERT_NE(kept.m_pResult, nullptr);
  ASSERT_EQ(kept.m_pResult->GetChildCount(), 1);
  EXPECT_EQ(Name(kept.m_pResult->GetChild(0)), "e");
  Imported keepEmpty = Import("<svg><path d=\"M0 0 L1 1\"/><g/></svg>", kDV_SvgImportKeepEmptyGroups);
  EXPECT_EQ(keepEmpty.m_pResult->GetChildCount(), 2);
}

// Shapes without a positive size draw nothing, as renderers have them: no filled area and no
// line to cut.
TEST(SvgImporter, ShapesWithoutAPositiveSizeDrawNothing)
{
  const char* const shapes[] = {
      "<circle cx=\"5\" cy=\"5\"/>",
      "<circle cx=\"5\" cy=\"5\" r=\"-3\"/>",
      "<ellipse cx=\"5\" cy=\"5\" rx=\"-3\" ry=\"auto\"/>",
      "<ellipse cx=\"5\" cy=\"5\" rx=\"0\" ry=\"3\"/>",
      "<rect x=\"1\" y=\"1\" width=\"-4\" height=\"3\"/>",
      "<rect x=\"1\" y=\"1\" width=\"4\" height=\"-3\"/>",
      "<rect x=\"1\" y=\"1\" width=\"0\" height=\"3\"/>",
      "<rect x=\"1\" y=\"1\" width=\"4\"/>",
      "<rect x=\"1\" y=\"1\" width=\"-4\" height=\"-3\" rx=\"1\"/>",
  };
  for (const char* shape : shapes)
  {
    Imported r = Import(
        std::string("<svg width=\"40\" height=\"40\"><rect id=\"kept\" x=\"20\" y=\"20\" width=\"2\" height=\"2\"/>") +
        shape + "</svg>");
    ASSERT_NE(r.m_pResult, nullptr) << shape;
    ASSERT_EQ(r.m_pResult->GetChildCount(), 1) << shape;
    EXPECT_EQ(Name(r.m_pResult->GetChild(0)), "kept") << shape;
  }
}

// What the import leaves out is counted for the user: texts on a path where no text on a path can
// be made (here the text objects are not there) and elements drawn through a filter effect (in
// an attribute or a style declaration; "none" is no filter).
TEST(SvgImporter, WhatTheImportLeavesOutIsCounted)
{
  const struct
  {
    const char* body;
    std::vector<std::string> leftOut;
  } cases[] = {
      {"<rect width=\"2\" height=\"2\"/>", {}},
      {"<rect width=\"2\" height=\"2\" filter=\"none\"/>", {}},
      {"<text><textPath href=\"#p\">A</textPath></text>", {"1 text on a path"}},
      {"<text><textPath href=\"#p\">A</textPath><textPath href=\"#p\">B</textPath></text>"
       "<rect width=\"2\" height=\"2\" filter=\"url(#f)\"/><g style=\"fill:red;filter:url(#f)\">"
       "<circle r=\"3\" filter=\"url(#f)\"/></g>",
       {"2 texts on a path", "3 filter effects"}},
  };
  for (const auto& c : cases)
  {
    const std::string text = std::string("<svg><path id=\"p\" d=\"M0 0 L9 9\"/>") + c.body + "</svg>";
    CDV_VrimObjectImporterSvg importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFromMemory(text.data(), text.size(), 0));
    ASSERT_NE(result, nullptr) << c.body;
    EXPECT_EQ(importer.m_vLeftOut, c.leftOut) << c.body;
  }
  EXPECT_EQ(DescribeImportLeftOut(CDV_Path("leftout.svg"), {}), "");
  EXPECT_EQ(DescribeImportLeftOut(CDV_Path("leftout.svg"), {"2 texts on a path", "1 filter effect"}),
            "The file \"leftout.svg\" was imported without 2 texts on a path, 1 filter effect.");
}

// The shapes of a drawing and all below it, not counting the clip paths of clipping groups
// (their last children).
int64_t CountShapes(CDV_VrimObject* o)
{
  if (o->GetChildCount() == 0)
    return 1;
  int clip = 0;
  o->GetClip(clip);
  const int64_t drawn = o->GetChildCount() - (clip == 1 ? 1 : 0);
  int64_t n = 0;
  for (int64_t i = 0; i < drawn; ++i)
    n += CountShapes(o->GetChild(i));
  return n;
}

// A picture that is an SVG file comes in as its shapes, found beside the file that refers to it;
// a file that shows itself as a picture ends at a depth.
TEST(SvgImporter, PicturesThatAreSvgFilesComeInAsTheirShapes)
{
  vrimtest::TempDir dir;
  std::filesystem::create_directories(dir.File("parts"));
  const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">";
  ASSERT_TRUE(
      vrimtest::WriteBytes(dir.File("parts/inner.svg"),
                           head + "<rect width=\"40\" height=\"40\"/><circle cx=\"70\" cy=\"70\" r=\"20\"/></svg>"));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("outer.svg"), head + "<rect x=\"1\" width=\"5\" height=\"5\"/>"
                                                                 "<image x=\"50\" y=\"50\" width=\"50\" height=\"50\" "
                                                                 "href=\"parts/inner.svg\"/></svg>"));
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> outer(
      importer.ImportFile(CDV_Path(dir.File("outer.svg")), kDV_SvgImportKeepPosition));
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(CountShapes(outer.get()), 3);

  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("self.svg"),
                                   head + "<rect width=\"10\" height=\"10\"/><image x=\"20\" "
                                          "y=\"20\" width=\"50\" height=\"50\" href=\"self.svg\"/></svg>"));
  CDV_VrimObjectImporterSvg again;
  std::unique_ptr<CDV_VrimObject> self(again.ImportFile(CDV_Path(dir.File("self.svg")), kDV_SvgImportKeepPosition));
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(CountShapes(self.get()), 1 + kDV_SvgMaxEmbeddedDepth);
}

TEST(SvgImporter, FillsAndStrokes)
{
  Imported r = Import(
      "<svg><rect fill=\"none\" stroke=\"none\" width=\"1\" height=\"1\"/>"
      "<rect fill=\"#ff0000\" stroke=\"blue\" width=\"1\" height=\"1\"/></svg>");
  ASSERT_EQ(r.m_pResult->GetChildCount(), 2);
  CDV_VrimObject* none = r.m_pResult->GetChild(0);
  int type = -1;
  none->GetFillType(type);
  EXPECT_EQ(type, 0);
  none->GetStrokeType(type);
  EXPECT_EQ(type, 0);
  CDV_Color color;
  none->GetFillColor(color);
  double red = 0, green = 0, blue = 0;
  color.GetRGB(red, green, blue);
  EXPECT_EQ(red + green + blue, 3.0);

  CDV_VrimObject* red1 = r.m_pResult->GetChild(1);
  red1->GetFillType(type);
  EXPECT_EQ(type, 1);
  red1->GetFillColor(color);
  color.GetRGB(red, green, blue);
  EXPECT_EQ(red, 1.0);
  EXPECT_EQ(green + blue, 0.0);
  red1->GetStrokeColor(color);
  color.GetRGB(red, green, blue);
  EXPECT_EQ(blue, 1.0);
  EXPECT_EQ(red + green, 0.0);
}

TEST(SvgImporter, AClippedPathGetsAClippingGroupEndingInTheClipPath)
{
  Imported r = Import(
      "<svg><clipPath id=\"c\"><rect width=\"5\" height=\"5\"/></clipPath>"
      "<path id=\"p\" clip-path=\"url(#c)\" d=\"M0 0 L10 0 L10 10 Z\"/>"
      "<path clip-path=\"url(#c)\" mask=\"url(#m)\" d=\"M0 0 L10 10\"/></svg>");
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 2);
  for (int i = 0; i < 2; ++i)
  {
    CDV_VrimObject* g = r.m_pResult->GetChild(i);
    EXPECT_EQ(Name(g), i == 0 ? "p<clipped>" : "<clipped>");
    int clip = -1;
    g->GetClip(clip);
    EXPECT_EQ(clip, 1);
    ASSERT_EQ(g->GetChildCount(), 2);
    CDV_VrimObject* c = g->GetChild(1);
    EXPECT_EQ(Name(c), "<ClipPath>");
    ASSERT_EQ(c->GetChildCount(), 1);
    EXPECT_EQ(Name(c->GetChild(0)), "c <clipping>");
    EXPECT_EQ(c->GetChild(0)->GetChildCount(), 1);
  }
}

TEST(SvgImporter, OnlyContentReachingPastThePageByMoreThanAPixelIsClippedToIt)
{
  // The page is 400 by 300 px, its viewBox a tenth of that: an overshoot of 1e-4 unit (1e-3 px)
  // or of 0.09 unit (0.9 px) is a rounding, and the shapes come in alone; 0.12 unit (1.2 px)
  // reaches past, and the drawing comes in clipped to the page.
  const struct
  {
    const char* over;
    bool clipped;
  } cases[] = {{"0.0001", false}, {"0.09", false}, {"0.12", true}};
  for (const auto& c : cases)
  {
    const std::string over = c.over;
    Imported r =
        Import("<svg width=\"400\" height=\"300\" viewBox=\"0 0 40 30\"><rect x=\"-" + over +
                   "\" y=\"0\" width=\"20\" height=\"15\" fill=\"#c33\"/><circle cx=\"30\" cy=\"15\" r=\"10\"/>"
                   "<path d=\"M0 30 L40 29 L40 " +
                   std::to_string(30 + std::stod(over)) + " Z\"/></svg>",
               kDV_SvgImportKeepPosition);
    ASSERT_NE(r.m_pResult, nullptr) << c.over;
    CDV_VrimObject* top = r.m_pResult.get();
    int clip = 0;
    if (top->GetChildCount() == 1)
      top->GetChild(0)->GetClip(clip);
    EXPECT_EQ(clip != 0, c.clipped) << c.over;
    EXPECT_EQ(top->GetChildCount(), c.clipped ? 1 : 3) << c.over;
  }
}

// A page in millimetres whose view box starts past its origin: the drawing is scaled as it comes
// in, and moved to the mat's corner unless it keeps its place; what shows (clipped to the page, a
// shape clipped by a circle) is measured where it lies on the mat.
TEST(SvgImporter, ClippedDrawingsAreMeasuredWhereTheyLieAfterTheirPageIsScaled)
{
  const double px = 96.0 / 25.4;  // pixels in a millimetre
  const double tolerance = 0.05;  // px: the circle's edge is measured along its flattened outline
  const struct
  {
    uint64_t flags;
    double left, top;  // mm: where what shows begins
  } placings[] = {{kDV_SvgImportKeepPosition, 10, 10}, {0, 0, 0}};
  for (const auto& p : placings)
  {
    Imported r = Import(
        "<svg width=\"100mm\" height=\"50mm\" viewBox=\"5 0 100 50\">"
        "<clipPath id=\"c\"><circle cx=\"35\" cy=\"30\" r=\"10\"/></clipPath>"
        "<rect x=\"15\" y=\"10\" width=\"120\" height=\"20\"/>"
        "<rect x=\"5\" y=\"0\" width=\"50\" height=\"50\" clip-path=\"url(#c)\"/></svg>",
        p.flags);
    ASSERT_NE(r.m_pResult, nullptr);
    ASSERT_EQ(r.m_pResult->GetChildCount(), 1);
    CDV_VrimObject* page = r.m_pResult->GetChild(0);
    int clip = 0;
    page->GetClip(clip);
    ASSERT_EQ(clip, 1);
    ASSERT_EQ(page->GetChildCount(), 3);
    const struct
    {
      CDV_VrimObject* object;
      CDV_Box2d box;  // mm, from where what shows begins
    } cases[] = {{r.m_pResult.get(), {0, 0, 90, 30}}, {page, {0, 0, 90, 30}}, {page->GetChild(1), {10, 10, 30, 30}}};
    for (const auto& c : cases)
    {
      const CDV_Box2d b = c.object->GetBounds();
      const std::string what = Name(c.object) + (p.flags ? " in place" : " at the corner");
      EXPECT_NEAR(b.minX, (p.left + c.box.minX) * px, tolerance) << what;
      EXPECT_NEAR(b.minY, (p.top + c.box.minY) * px, tolerance) << what;
      EXPECT_NEAR(b.maxX, (p.left + c.box.maxX) * px, tolerance) << what;
      EXPECT_NEAR(b.maxY, (p.top + c.box.maxY) * px, tolerance) << what;
    }
  }
}

// At the size users reach: 100,000 squares on a page in millimetres, one reaching past it, come
// in clipped to the page, each square where it lies and the page's group measured by what shows.
TEST(SvgImporter, AHundredThousandPathsPastAMillimetrePageComeInClippedAndMeasured)
{
  std::string text = "<svg width=\"100mm\" height=\"100mm\" viewBox=\"5 0 100 100\">";
  text.reserve(6000000);
  for (int i = 0; i < 100000; ++i)
  {
    const int x = 10 + i % 400 / 5, y = 10 + i / 400 % 80;
    text += "<path d=\"M" + std::to_string(x) + " " + std::to_string(y) + "h0.5v0.5h-0.5z\"/>";
  }
  text += "<path d=\"M100 50h20v1h-20z\"/></svg>";
  Imported r = Import(text, kDV_SvgImportKeepPosition);
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 1);
  CDV_VrimObject* page = r.m_pResult->GetChild(0);
  int clip = 0;
  page->GetClip(clip);
  ASSERT_EQ(clip, 1);
  ASSERT_EQ(page->GetChildCount(), 100002);  // the squares, the bar past the page, the page clip
  const double px = 96.0 / 25.4;
  // Visible: the squares from (5, 10) to (94.5, 89.5) mm of the page, the bar up to its edge.
  const CDV_Box2d b = page->GetBounds();
  EXPECT_NEAR(b.minX, 5 * px, 1e-6);
  EXPECT_NEAR(b.minY, 10 * px, 1e-6);
  EXPECT_NEAR(b.maxX, 100 * px, 1e-6);
  EXPECT_NEAR(b.maxY, 89.5 * px, 1e-6);
  const CDV_Box2d last = page->GetChild(99999)->GetBounds();
  EXPECT_NEAR(last.minX, (10 + 399 / 5 - 5) * px, 1e-6);
  EXPECT_NEAR(last.minY, (10 + 249 % 80) * px, 1e-6);
}

TEST(SvgImporter, FilesAreNamedAfterThemselves)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("cut me.svg"), "<svg><rect width=\"3\" height=\"4\"/></svg>"));
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(dir.File("cut me.svg")), 0));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Name(result.get()), "cut me.svg");
  CDV_VrimObjectImporterSvg missing;
  EXPECT_EQ(missing.ImportFile(CDV_Path(dir.File("none.svg")), 0), nullptr);
  EXPECT_NE(missing.GetError(), 0);
}

}  // namespace

namespace {

TEST(SvgImporterSetup, TheRegistryRunsTheSvgImporter)
{
  RegisterObjectImporter("svg", nullptr);
  ASSERT_TRUE(InstallSvgImporter());
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.svgz"), "<svg><path id=\"x.P2CC\" d=\"M0 0 L9 0\"/></svg>"));
  int64_t error = -5;
  std::unique_ptr<CDV_VrimObject> result(RunObjectImporter("svg", CDV_Path(dir.File("a.svgz")), 0, 0, error));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(Name(result.get()), "a.svgz");
  ASSERT_EQ(result->GetChildCount(), 1);
  int action = 0;
  result->GetChild(0)->GetCutDrawType(action);
  EXPECT_EQ(action, 3);
}

}  // namespace

namespace {

TEST(SvgImporter, GradientFillsKeepTheirPointsAndStops)
{
  Imported r = Import(
      "<svg><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" gradientTransform=\"rotate(90)\">"
      "<stop offset=\"0\" stop-color=\"red\"/><stop offset=\"50%\" stop-color=\"#00f\" stop-opacity=\"0.5\"/>"
      "</linearGradient><radialGradient id=\"r\" cx=\"5\" cy=\"5\" r=\"4\" gradientTransform=\"scale(2)\"/>"
      "<rect fill=\"url(#g)\" width=\"10\" height=\"10\"/>"
      "<g transform=\"translate(100)\"><rect fill=\"url(#r)\" width=\"10\" height=\"10\"/></g></svg>",
      kDV_SvgImportKeepPosition | 0x40);
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 2);
  CDV_VrimObject* linear = r.m_pResult->GetChild(0);
  int type = 0;
  linear->GetFillType(type);
  EXPECT_EQ(type, 3);
  CDV_VrimGradient* g = nullptr;
  ASSERT_EQ(linear->GetGradient(g), 0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->m_nKind, 0);
  EXPECT_NEAR(g->m_ptBase[0].x, 0, 1e-9);
  EXPECT_NEAR(g->m_ptBase[1].x, 0, 1e-9);
  EXPECT_NEAR(g->m_ptBase[1].y, 10, 1e-9);
  ASSERT_EQ(g->m_vStops.size(), 2u);
  EXPECT_FLOAT_EQ(g->m_vStops[1]->m_fOffset, 0.5f);
  EXPECT_FLOAT_EQ(g->m_vStops[1]->m_fOpacity, 0.5f);
  double red = 0, green = 0, blue = 0;
  g->m_vStops[0]->m_color.GetRGB(red, green, blue);
  EXPECT_EQ(red, 1.0);
  EXPECT_EQ(blue, 0.0);

  CDV_VrimObject* radial = r.m_pResult->GetChild(1)->GetChild(0);
  CDV_VrimGradient* rg = nullptr;
  ASSERT_EQ(radial->GetGradient(rg), 0);
  ASSERT_NE(rg, nullptr);
  EXPECT_EQ(rg->m_nKind, 1);
  EXPECT_NEAR(rg->m_ptBase[1].x, 110, 1e-9);
  EXPECT_NEAR(rg->m_ptBase[1].y, 10, 1e-9);
  EXPECT_NEAR(rg->m_ptBaseRadius[1].x - rg->m_ptBase[1].x, 4, 1e-9);
  EXPECT_NEAR(rg->m_ptBase[0].x, 110, 1e-9);
}

// A gradient fill goes with its shape when the drawing is moved to the origin.
// A drawing moved to the origin takes each gradient with it once, whether the shape that holds
// it stands alone, in a group, beside another shape that shares it or beside a plain one: the drawing starts at
// (40, 10), so the gradient from (50, 20) to (80, 20) ends from (10, 10) to (40, 10).
TEST(SvgImporter, EveryGradientMovesOnceWithTheDrawing)
{
  const std::string gradient =
      "<linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"50\" y1=\"20\" x2=\"80\" y2=\"20\">"
      "<stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/></linearGradient>";
  const std::string rect = "<rect x=\"40\" y=\"10\" width=\"50\" height=\"20\" fill=\"url(#g)\"/>";
  const std::string other = "<rect x=\"40\" y=\"40\" width=\"50\" height=\"20\" fill=\"url(#g)\"/>";
  const struct
  {
    const char* name;
    std::string content;
    size_t shapes;
  } cases[] = {{"alone", rect, 1},
               {"in a group", "<g>" + rect + "</g>", 1},
               {"in nested groups", "<g><g>" + rect + "</g></g>", 1},
               {"shared in a group", "<g>" + rect + other + "</g>", 2},
               {"beside a plain shape", "<rect x=\"60\" y=\"40\" width=\"50\" height=\"20\" fill=\"red\"/>" + rect, 1}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Imported r = Import("<svg>" + gradient + c.content + "</svg>", kDV_SvgImportAt96);
    ASSERT_NE(r.m_pResult, nullptr);
    std::vector<CDV_VrimObject*> shapes;  // those with a gradient
    const std::function<void(CDV_VrimObject*)> leaves = [&](CDV_VrimObject* o) {
      if (o->GetChildCount() == 0 && o->m_pGradient != nullptr)
        shapes.push_back(o);
      for (int64_t i = 0; i < o->GetChildCount(); ++i)
        leaves(o->GetChild(i));
    };
    leaves(r.m_pResult.get());
    ASSERT_EQ(shapes.size(), c.shapes);
    for (CDV_VrimObject* shape : shapes)
    {
      const CDV_VrimGradient* g = shape->m_pGradient;
      EXPECT_EQ(std::vector<double>({g->m_ptBase[0].x, g->m_ptBase[0].y, g->m_ptBase[1].x, g->m_ptBase[1].y}),
                std::vector<double>({10, 10, 40, 10}));
    }
  }
}

}  // namespace

namespace {

// One-font stand-in of the text objects: a box 10 units per character wide and `size` high.
CDV_VrimObject* BoxRun(const char* utf8, const SDV_SvgFontFace& face, double size)
{
  if (face.family != "Mono")
    return nullptr;
  CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
  const double w = 10.0 * static_cast<double>(std::strlen(utf8));
  CDV_VrimPathList& list = shape->GetOwnPathList();
  list.MoveTo(2, 0, 0);
  list.LineTo(w, 0);
  list.LineTo(w, size);
  list.EndSubpath(1);
  return shape;
}

TEST(SvgImporter, TextRunsArePlacedByTheirAnchor)
{
  SetSvgTextRunBuilder(BoxRun);
  Imported r = Import(
      "<svg><text font-family=\"Mono\" font-size=\"5\" x=\"100\" y=\"20\">ab</text>"
      "<text font-family=\"Mono\" text-anchor=\"end\" x=\"100\" y=\"40\">abc</text>"
      "<text font-family=\"Mono\" text-anchor=\"middle\" x=\"100\" y=\"60\">abcd</text>"
      "<text font-family=\"Other\" x=\"0\" y=\"0\">x</text></svg>",
      kDV_SvgImportKeepPosition | 0x40);
  SetSvgTextRunBuilder(nullptr);
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 3);
  const double lefts[] = {100, 70, 80};
  const double rights[] = {120, 100, 120};
  for (int i = 0; i < 3; ++i)
  {
    const CDV_Box2d b = r.m_pResult->GetChild(i)->GetBounds();
    EXPECT_NEAR(b.minX, lefts[i], 1e-9) << i;
    EXPECT_NEAR(b.maxX, rights[i], 1e-9) << i;
    EXPECT_NEAR(b.minY, 20.0 * (i + 1), 1e-9) << i;
  }
  EXPECT_NEAR(r.m_pResult->GetChild(0)->GetBounds().maxY, 25, 1e-9);
}

}  // namespace

namespace {

TEST(SvgImporter, AMaskedElementGetsAMaskingGroupOfItsOwnEndingInTheMask)
{
  Imported r = Import(
      "<svg><mask id=\"m\"><rect width=\"5\" height=\"5\" fill=\"#fff\"/></mask>"
      "<g id=\"outer\"><path id=\"a\" d=\"M0 0 L3 3\"/><path id=\"b\" mask=\"url(#m)\" d=\"M0 0 L10 10\"/>"
      "<path id=\"c\" d=\"M0 0 L4 4\"/></g></svg>");
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 1);
  CDV_VrimObject* outer = r.m_pResult->GetChild(0);
  // The siblings of the masked element are not masked.
  int clip = -1;
  outer->GetClip(clip);
  EXPECT_EQ(clip, 0);
  ASSERT_EQ(outer->GetChildCount(), 3);
  EXPECT_EQ(Name(outer->GetChild(0)), "a");
  EXPECT_EQ(Name(outer->GetChild(2)), "c");
  CDV_VrimObject* masked = outer->GetChild(1);
  EXPECT_EQ(Name(masked), "b<masked>");
  masked->GetClip(clip);
  EXPECT_EQ(clip, 2);
  ASSERT_EQ(masked->GetChildCount(), 2);
  EXPECT_EQ(Name(masked->GetChild(0)), "b");
  EXPECT_EQ(Name(masked->GetChild(1)), "<Mask>");
  ASSERT_EQ(masked->GetChild(1)->GetChildCount(), 1);
  EXPECT_EQ(Name(masked->GetChild(1)->GetChild(0)), "m <mask>");
}

}  // namespace

namespace {

// Masks paint by luminance: a black part over a white one becomes the clip of what came before
// it (a rectangle around both with the part's outline as a hole, even-odd), and a mask that
// paints only black hides its element.
TEST(SvgImporter, MasksHideWhereTheyPaintDark)
{
  const struct
  {
    const char* mask;
    int64_t children;  // of the result: the masked element and the plain one, or the plain one
    // The mask's content depth first: s a shape, h(c2) a hole group and its even-odd clip shape
    // of two subpaths, followed by what that clip cuts.
    const char* parts;
  } cases[] = {
      {"<rect width=\"20\" height=\"20\" fill=\"#fff\"/>", 2, "s"},
      {"<rect width=\"20\" height=\"20\" fill=\"#fff\"/><circle cx=\"10\" cy=\"10\" r=\"5\"/>", 2, "h(c2)s"},
      {"<rect width=\"20\" height=\"20\" fill=\"#fff\"/><g><circle cx=\"10\" cy=\"10\" r=\"5\" fill=\"#222\"/>"
       "<circle cx=\"5\" cy=\"5\" r=\"2\" fill=\"#eee\"/></g><rect width=\"2\" height=\"2\" fill=\"#000\"/>",
       2, "h(c2)h(c2)ss"},
      {"<rect width=\"20\" height=\"20\" fill=\"#000\"/><circle cx=\"10\" cy=\"10\" r=\"5\" fill=\"#333\"/>", 1, ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.mask);
    Imported r = Import(std::string("<svg><mask id=\"m\">") + c.mask +
                        "</mask><rect id=\"b\" width=\"30\" height=\"30\" mask=\"url(#m)\"/>"
                        "<rect id=\"plain\" x=\"40\" width=\"5\" height=\"5\"/></svg>");
    ASSERT_NE(r.m_pResult, nullptr);
    ASSERT_EQ(r.m_pResult->GetChildCount(), c.children);
    EXPECT_EQ(Name(r.m_pResult->GetChild(c.children - 1)), "plain");
    if (c.children == 1)
      continue;
    CDV_VrimObject* mask = r.m_pResult->GetChild(0)->GetChild(1);
    ASSERT_EQ(Name(mask), "<Mask>");
    std::function<std::string(CDV_VrimObject*)> parts = [&](CDV_VrimObject* o) -> std::string {
      if (o->m_nKind == kVrimKindShape)
        return "s";
      if (o->m_nKind == kVrimKindClippingGroup)
      {
        CDV_VrimObject* shape = o->GetChild(0);
        int rule = -1;
        shape->GetFillRule(rule);
        return (rule == 0 ? "c" : "nonzero-c") + std::to_string(shape->GetOwnPathList().GetSubpathCount());
      }
      std::string text = o == mask || Name(o).find("<mask>") != std::string::npos ? "" : "h(";
      for (int64_t i = 0; i < o->GetChildCount(); ++i)
      {
        text += parts(o->GetChild(i));
        if (text == "h(c2")
          text += ")";
      }
      return text;
    };
    EXPECT_EQ(parts(mask), c.parts);
  }
}

TEST(SvgImporter, PatternsWithoutATileSizePaintNothing)
{
  // SVG's rule: a pattern without width and height paints nothing, whatever its content
  // spans (no tiles from the content's extent); the shapes stay, unfilled.
  Imported r = Import(
      "<svg><defs><pattern id=\"p\"><rect width=\"30\" height=\"10\"/></pattern>"
      "<pattern id=\"z\"><path d=\"M0 0 L0 10\"/></pattern></defs>"
      "<rect id=\"s\" fill=\"url(#p)\" width=\"100\" height=\"20\"/>"
      "<rect id=\"thin\" fill=\"url(#z)\" width=\"100\" height=\"20\"/></svg>",
      kDV_SvgImportKeepPosition | 0x40);
  ASSERT_NE(r.m_pResult, nullptr);
  ASSERT_EQ(r.m_pResult->GetChildCount(), 2);
  const char* names[] = {"s", "thin"};
  for (int i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(i);
    CDV_VrimObject* shape = r.m_pResult->GetChild(i);
    EXPECT_EQ(Name(shape), names[i]);
    EXPECT_EQ(shape->GetChildCount(), 0);
    int type = -1;
    shape->GetFillType(type);
    EXPECT_EQ(type, 0);
  }
}

// Every number of an imported outline in one text: each object's kind and boxes, each subpath's
// boxes and closing, each point's current and base position (%.17g: the exact doubles).
void DescribeOutlines(CDV_VrimObject* o, std::string& out)
{
  auto box = [](const CDV_Box2d& b) {
    return FormatCLocale("%.17g %.17g %.17g %.17g", b.minX, b.minY, b.maxX, b.maxY);
  };
  out += FormatCLocale("object %d [", static_cast<int>(o->m_nKind)) + box(o->GetBounds()) + "] [" +
         box(o->GetControlBounds()) + "]\n";
  CDV_VrimPathList& list = o->GetOwnPathList();
  for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
  {
    const CDV_VrimSubpath* s = list.GetSubpath(i);
    out += FormatCLocale(" subpath %d [", s->m_bClosed ? 1 : 0) + box(s->m_rcBounds) + "] [" +
           box(s->m_rcControlBounds) + "]\n";
    for (const CDV_VrimPathPoint* p : s->m_vecPoints)
      out += FormatCLocale("  %d %.17g %.17g %.17g %.17g\n", p->IsControlPoint() ? 1 : 0, p->m_dX, p->m_dY, p->m_dBaseX,
                           p->m_dBaseY);
  }
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    DescribeOutlines(o->GetChild(i), out);
}

// The points and boxes of an import to the last bit: numbers written in every plain form and in
// forms only the general reader takes, lines and cubics through a group's turn and a viewBox's
// scale, coordinates so near zero that the transform clears them, and the drawing moved to the
// origin at the end.
TEST(SvgImporter, ImportedOutlinesKeepTheirExactNumbers)
{
  const std::string text =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50mm\" height=\"40mm\" viewBox=\"-3 -2 37 29\">"
      "<g transform=\"translate(1.5 -2) rotate(3)\">"
      "<path fill=\"#3a7\" d=\"M1e1 .5 L-2.25 3 C4 5 6 7.125 8 -1 L12.345 6.789 Z\"/></g>"
      "<path fill=\"none\" stroke=\"#000\" d=\"M0.000001 2 L3 -0.000002 L0.12345678901234567890123 1 "
      "C+1.5,2.5 0x1 3 4E-1 5\"/>"
      "<path d=\"M20 20 c1.25-3.5 4 -4 6.5-0.5 l-1e-7 2\" fill=\"none\" stroke=\"#000\"/></svg>";
  std::string described;
  {
    Imported in = Import(text);
    ASSERT_NE(in.m_pResult, nullptr);
    DescribeOutlines(in.m_pResult.get(), described);
  }
  // The numbers as measured once: how the import reads and moves points may change, they may not.
  // The import is placed by what shows (the page's top edge clips the first path).
  EXPECT_EQ(
      described,
      "object 16 [0 0 139.96471243376018 121.55777825069164] [0 0 139.96471243376018 121.55777825069164]\n"
      "object 1 [0 0 139.96471243376018 121.55777825069164] [0 0 139.96471243376018 121.55777825069164]\n"
      "object 1 [0 -1.4297946872663418 73.428544566274482 39.45920387112804] [0 -1.4297946872663418 "
      "73.428544566274482 39.476915969784216]\n"
      "object 2 [0 -1.4297946872663418 73.428544566274482 39.45920387112804] [0 -1.4297946872663418 "
      "73.428544566274482 39.476915969784216]\n"
      " subpath 1 [0 -1.4297946872663418 73.428544566274482 39.45920387112804] [0 -1.4297946872663418 "
      "73.428544566274482 39.476915969784216]\n"
      "  0 63.149019066273951 6.7555190285936204 63.149019066273951 6.7555190285936204\n"
      "  0 0 16.232216400342701 0 16.232216400342701\n"
      "  1 31.34332928570436 28.10380846347552 31.34332928570436 28.10380846347552\n"
      "  1 40.976247757683382 39.476915969784216 40.976247757683382 39.476915969784216\n"
      "  0 53.34903540092526 -1.4297946872663418 53.34903540092526 -1.4297946872663418\n"
      "  0 73.428544566274482 39.45920387112804 73.428544566274482 39.45920387112804\n"
      "  0 63.149019066273951 6.7555190285936204 63.149019066273951 6.7555190285936204\n"
      "object 2 [4.6167711696614031 11.747170036177913 19.939175085388158 37.284528623111299] [4.6167711696614031 "
      "11.747170036177913 19.939175085388158 37.284528623111299]\n"
      " subpath 0 [4.6167711696614031 11.747170036177913 19.939175085388158 37.284528623111299] "
      "[4.6167711696614031 11.747170036177913 19.939175085388158 37.284528623111299]\n"
      "  0 4.6167711696614031 21.962119599914878 4.6167711696614031 21.962119599914878\n"
      "  0 19.939175085388158 11.747170036177913 19.939175085388158 11.747170036177913\n"
      "  0 5.2473178681709367 16.854649925516071 5.2473178681709367 16.854649925516071\n"
      "  1 12.277970573789943 24.515854437114285 12.277970573789943 24.515854437114285\n"
      "  1 9.7242357365905363 27.069589274313689 9.7242357365905363 27.069589274313689\n"
      "  0 6.6597539319512506 37.284528623111299 6.6597539319512506 37.284528623111299\n"
      "object 2 [106.7661595501679 99.144425716185893 139.96471243376018 121.55777825069164] [106.7661595501679 "
      "93.466695041498198 139.96471243376018 121.55777825069164]\n"
      " subpath 0 [106.7661595501679 99.144425716185893 139.96471243376018 121.55777825069164] [106.7661595501679 "
      "93.466695041498198 139.96471243376018 121.55777825069164]\n"
      "  0 106.7661595501679 113.89657373909341 106.7661595501679 113.89657373909341\n"
      "  1 113.15049664316642 96.020429878697598 113.15049664316642 96.020429878697598\n"
      "  1 127.19603824776313 93.466695041498198 127.19603824776313 93.466695041498198\n"
      "  0 139.96471243376018 111.34283890189403 139.96471243376018 111.34283890189403\n"
      "  0 139.9647119230132 121.55777825069164 139.9647119230132 121.55777825069164\n"
      "object 2 [-10.705642961004695 0 178.27073499175125 151.18110236220471] [-10.705642961004695 0 "
      "178.27073499175125 151.18110236220471]\n"
      " subpath 1 [-10.705642961004695 0 178.27073499175125 151.18110236220471] [-10.705642961004695 0 "
      "178.27073499175125 151.18110236220471]\n"
      "  0 -10.705642961004695 0 -10.705642961004695 0\n"
      "  0 178.27073499175125 0 178.27073499175125 0\n"
      "  0 178.27073499175125 151.18110236220471 178.27073499175125 151.18110236220471\n"
      "  0 -10.705642961004695 151.18110236220471 -10.705642961004695 151.18110236220471\n"
      "  0 -10.705642961004695 0 -10.705642961004695 0\n");
}

}  // namespace

}  // namespace svg_importer_test

// One mask over 100,000 squares: the mask paints the page white and its middle third black, and
// the cut takes what shows of each square: the 210 rows above and below the bar whole, the row
// the bar's edge crosses cut to what shows, the 105 rows within it nothing (66,715 outlines).
TEST(SvgImporterMasks, AMaskOverAHundredThousandSquaresGivesWhatShows)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("masked.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file, vrimtest::MaskedSquaresSvg(100000)));
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> design(importer.ImportFile(CDV_Path(file), 0));
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(vrimtest::MaskedCutOutlineCount(design.get()), 66715u);
}
