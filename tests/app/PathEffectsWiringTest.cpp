// The path tools and effects that put a result in place of the user's objects, driven through the
// main window as a user drives them (shapes drawn on the mat, the menu items, the windows' fields
// and buttons): Effects > Knockout keeps the shapes behind the front one, cut by it; Path > Offset
// and Knockout name the document's unit beside their length fields, and Offset puts each outline
// in place of its object (the object itself, its geometry replaced); Effects > Tiling leaves its tiles on the mat and the
// cut set to cut by them, and the cut window's "Check/uncheck all" follows the tiles' marks.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/TestSupport.h"
#include "document/CDV_VrimPageOverlay.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/tiling/CDV_VrimTilingDialog.h"
#include "document/CDV_VrimTileSet.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_VrimKnockoutDialog.h"
#include "effects/CDV_VrimPathOffsetDialog.h"
#include "foundation/CDV_NumberText.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4PosSize.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace path_effects_wiring_test {

namespace {

using apptest::DesignFixture;

// An object's bounds in inches.
CDV_Box2d Inches(CDV_VrimObject* object)
{
  const CDV_Box2d& b = object->GetBounds();
  const double k = GetUnitsPerInch();
  return {b.minX / k, b.minY / k, b.maxX / k, b.maxY / k};
}

std::string NameOf(CDV_VrimObject* object)
{
  return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "";
}

void ExpectBox(const CDV_Box2d& box, const CDV_Box2d& expected, double tolerance, const char* what)
{
  EXPECT_NEAR(box.minX, expected.minX, tolerance) << what;
  EXPECT_NEAR(box.minY, expected.minY, tolerance) << what;
  EXPECT_NEAR(box.maxX, expected.maxX, tolerance) << what;
  EXPECT_NEAR(box.maxY, expected.maxY, tolerance) << what;
}

// The text of the label of the tag in the modal window; "<none>" without one.
std::string LabelText(const char* tag)
{
  auto* label = qobject_cast<QLabel*>(uitest::Find(tag));
  return label != nullptr ? label->text().toStdString() : "<none>";
}

class PathEffectsWiring : public DesignFixture
{
};

// A rectangle (1, 1)-(4, 3) and a circle (3, 2)-(5, 4) meet in a quarter of the circle, (3, 2)-(4, 3).
// Knockout cuts the front shape out of the one behind it ("Back": the back shape less the quarter,
// with the back shape's bounds) and keeps the front shape's overlap ("Front": the quarter), for the
// two to be cut from different materials. Which shape is in front is the page's order, also after
// the order changed.
TEST_F(PathEffectsWiring, KnockoutKeepsTheShapeBehindTheFrontOne)
{
  struct Case
  {
    const char* name;
    bool circleFirst;    // drawn first (behind)
    bool raiseTheFirst;  // then Object > Arrange > Bring to Front on the first drawn
    bool circleInFront;
  };
  const std::vector<Case> cases = {{"circle drawn over the rectangle", false, false, true},
                                   {"rectangle drawn over the circle", true, false, false},
                                   {"rectangle brought in front of the circle", false, true, false},
                                   {"circle brought in front of the rectangle", true, true, true}};
  const CDV_Box2d rectBox{1, 1, 4, 3}, circleBox{3, 2, 5, 4}, overlap{3, 2, 4, 3};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Press(Qt::Key_A, Qt::ControlModifier);
    if (Page()->GetRoot()->GetChildCount() > 0)
      Press(Qt::Key_Delete);
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 0);
    CDV_VrimObject* first =
        c.circleFirst ? DrawShape(kDV_ToolShapeCircle, 3, 2, 5, 4) : DrawShape(kDV_ToolShapeRect, 1, 1, 4, 3);
    CDV_VrimObject* second =
        c.circleFirst ? DrawShape(kDV_ToolShapeRect, 1, 1, 4, 3) : DrawShape(kDV_ToolShapeCircle, 3, 2, 5, 4);
    ASSERT_NE(first, second);
    if (c.raiseTheFirst)
    {
      Select({first});
      ASSERT_TRUE(Choose("mOaF"));
      ASSERT_EQ(Top(), first);
    }
    Press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(Selection()->GetObjects().size(), 2u);
    WhenShown(kKnockoutWindowController, [] { uitest::Click("ok  "); });
    ASSERT_TRUE(Choose("mOKn"));

    CDV_VrimObject* root = Page()->GetRoot();
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* result = root->GetChild(0);
    EXPECT_EQ(NameOf(result), "<Knockout>");
    ASSERT_EQ(result->GetChildCount(), 2);
    CDV_VrimObject* back = result->GetChild(0);
    CDV_VrimObject* front = result->GetChild(1);
    EXPECT_EQ(NameOf(back), "Back");
    EXPECT_EQ(NameOf(front), "Front");
    ExpectBox(Inches(back), c.circleInFront ? rectBox : circleBox, 0.03, "Back");
    ExpectBox(Inches(front), overlap, 0.03, "Front");
  }
}

// Whether the point (inches) lies inside one of the object's leaves: an odd number of its
// closed subpaths around it (no tolerance at the edges).
bool Inside(CDV_VrimObject* object, double x, double y)
{
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (Inside(object->GetChild(i), x, y))
      return true;
  CDV_VrimPathList* list = object->GetChildCount() == 0 ? object->GetPathList(0xFFFF) : nullptr;
  if (list == nullptr)
    return false;
  const double k = GetUnitsPerInch();
  int around = 0;
  for (int64_t s = 0; s < list->GetSubpathCount(); ++s)
    if (const CDV_VrimSubpath* subpath = list->GetSubpath(s);
        subpath->m_bClosed && subpath->PointInPolygon(x * k, y * k))
      ++around;
  return (around & 1) != 0;
}

// A point (inches) inside the object's leaves, found on a grid over its bounds a fiftieth of an
// inch apart; false without one.
bool PointInside(CDV_VrimObject* object, double& x, double& y)
{
  const CDV_Box2d box = Inches(object);
  for (y = box.minY; y <= box.maxY; y += 0.02)
    for (x = box.minX; x <= box.maxX; x += 0.02)
      if (Inside(object, x, y))
        return true;
  return false;
}

// An imported design in front of a filled rectangle: a frame drawn as a line without a fill, a
// filled circle inside it and a text. Effects > Knockout cuts the rectangle by what the design
// draws, the frame's line, the circle and the letters, and not by the whole box inside the frame
// (the design's folder gave neither "Back" nor "Front"); "Front" holds those parts.
TEST_F(PathEffectsWiring, KnockoutOfAGroupInFrontCutsByTheLinesAndShapesItDraws)
{
  vrimtest::TempDir dir;
  const std::string svg = dir.File("badge.svg");
  ASSERT_TRUE(
      vrimtest::WriteBytes(svg,
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"3in\" viewBox=\"0 0 4 3\">"
                           "<rect x=\"0.5\" y=\"0.5\" width=\"3\" height=\"2\" fill=\"none\" stroke=\"#000\" "
                           "stroke-width=\"0.01\"/>"
                           "<circle cx=\"1.2\" cy=\"1.5\" r=\"0.3\" fill=\"#000\"/>"
                           "<text x=\"2\" y=\"1.8\" font-family=\"DejaVu Sans\" font-size=\"0.8\">Hi</text></svg>"));
  m_panels.answers.push_back(svg);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* design = Top();
  ASSERT_EQ(design->GetChildCount(), 3);
  // The file's point (x, y) lies at (ox + x, oy + y) on the page: the frame's line runs along the
  // file's (0.5, 0.5)-(3.5, 2.5).
  const CDV_Box2d frame = Inches(design->GetChild(0));
  ASSERT_NEAR(frame.maxX - frame.minX, 3.0, 0.02);
  const double ox = frame.minX - 0.5, oy = frame.minY - 0.5;
  CDV_VrimObject* text = design->GetChild(2);
  ASSERT_TRUE(text->IsText());
  double letterX = 0, letterY = 0;
  ASSERT_TRUE(PointInside(text, letterX, letterY));
  // The rectangle behind the design, half an inch larger on every side, sent to the back.
  DrawShape(kDV_ToolShapeRect, ox, oy, ox + 4.0, oy + 3.0);
  Press(Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Page()->GetRoot()->GetChild(1), design);
  Press(Qt::Key_A, Qt::ControlModifier);
  ASSERT_EQ(Selection()->GetCount(), 2);
  // Update Preview shows the result on the mat before OK puts it on the page.
  int64_t previewParts = -1;
  WhenShown(kKnockoutWindowController, [&] {
    uitest::Click("bPrv");
    const std::vector<CDV_VrimObject*> shown = Page()->GetOverlay().GetObjects(2);
    previewParts = shown.size() == 1 ? shown[0]->GetChildCount() : -1;
    uitest::Click("ok  ");
  });
  ASSERT_TRUE(Choose("mOKn"));
  EXPECT_EQ(previewParts, 2);

  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* result = Top();
  ASSERT_EQ(result->GetChildCount(), 2);
  CDV_VrimObject* back = result->GetChild(0);
  CDV_VrimObject* front = result->GetChild(1);
  EXPECT_EQ(NameOf(back), "Back");
  EXPECT_EQ(NameOf(front), "Front");
  const struct
  {
    const char* where;
    double x, y;
    bool inBack, inFront;
  } points[] = {
      {"inside the frame, clear of everything", ox + 1.7, oy + 0.9, true, false},
      {"on the frame's line", ox + 1.7, oy + 0.5, false, true},
      {"the circle's centre", ox + 1.2, oy + 1.5, false, true},
      {"in a letter", letterX, letterY, false, true},
      {"outside the frame", ox + 0.2, oy + 1.5, true, false},
  };
  for (const auto& p : points)
  {
    EXPECT_EQ(Inside(back, p.x, p.y), p.inBack) << p.where;
    EXPECT_EQ(Inside(front, p.x, p.y), p.inFront) << p.where;
  }
}

// Knockout of a group of coloured squares in front of a bar, and of a bar in front of a group of
// coloured squares, through Effects > Knockout: each member keeps its own piece, colour and place
// among the others. A group in front gives "Front" as the members' pieces over the bar (red,
// green and blue, each its square's part of the bar, in their order); a group behind gives
// "Back" as each member less the bar, in its own colour, and the bar's "Front" over them.
TEST_F(PathEffectsWiring, KnockoutKeepsEachMembersPieceColourAndOrder)
{
  const double u = GetUnitsPerInch();
  const uint32_t colours[3] = {0x0000FF, 0x00FF00, 0xFF0000};  // red, green, blue
  const auto shape = [&](double x0, double y0, double x1, double y1, uint32_t colour) {
    CDV_VrimObjectShape* s = CDV_VrimObjectShape::Create();
    s->GetOwnPathList().AddRectangle(CDV_Box2d{x0 * u, y0 * u, x1 * u, y1 * u});
    s->RecomputeBoundsFromPaths();
    s->SetFillType(1);
    CDV_Color c;
    c.SetFromRgbValue(colour);
    s->SetFillColor(c);
    return s;
  };
  const auto colourOf = [](CDV_VrimObject* o) {
    CDV_Color c;
    o->GetFillColor(c);
    return c.ToARGB() & 0xFFFFFFu;
  };
  for (const bool groupInFront : {true, false})
  {
    SCOPED_TRACE(groupInFront ? "a group in front of a bar" : "a bar in front of a group");
    Page()->GetRoot()->RemoveAllChildren(true);
    auto* group = new CDV_VrimObjectGroup();
    for (int i = 0; i < 3; ++i)
      group->AddChild(shape(1 + i, 1, 2 + i, 3, colours[i]));
    CDV_VrimObjectShape* bar = shape(0.5, 1.5, 4.5, 2.5, 0x000000);
    ASSERT_TRUE(Page()->AddObject(groupInFront ? static_cast<CDV_VrimObject*>(bar) : group, 0, nullptr));
    ASSERT_TRUE(Page()->AddObject(groupInFront ? static_cast<CDV_VrimObject*>(group) : bar, 0, nullptr));
    Press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(Selection()->GetCount(), 2);
    WhenShown(kKnockoutWindowController, [] { uitest::Click("ok  "); });
    ASSERT_TRUE(Choose("mOKn"));
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* result = Top();
    ASSERT_EQ(result->GetChildCount(), 2);
    CDV_VrimObject* back = result->GetChild(0);
    CDV_VrimObject* front = result->GetChild(1);
    ASSERT_EQ(NameOf(back), "Back");
    ASSERT_EQ(NameOf(front), "Front");
    // The pieces of the coloured squares, in their order, and the bar's.
    CDV_VrimObject* squares = groupInFront ? front : back;
    ASSERT_EQ(squares->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
      CDV_VrimObject* piece = squares->GetChild(i);
      EXPECT_EQ(colourOf(piece), colours[i]) << "piece " << i;
      if (groupInFront)
        ExpectBox(Inches(piece), CDV_Box2d{1.0 + i, 1.5, 2.0 + i, 2.5}, 0.002, "a square's part of the bar");
      else
        ExpectBox(Inches(piece), CDV_Box2d{1.0 + i, 1.0, 2.0 + i, 3.0}, 0.002, "a square less the bar");
    }
    CDV_VrimObject* barPart = groupInFront ? back : front;
    ExpectBox(Inches(barPart), groupInFront ? CDV_Box2d{0.5, 1.5, 4.5, 2.5} : CDV_Box2d{1.0, 1.5, 4.0, 2.5}, 0.002,
              "the bar's part");
    const CDV_VrimObject* barPiece = barPart->GetChildCount() > 0 ? barPart->GetChild(0) : barPart;
    EXPECT_EQ(colourOf(const_cast<CDV_VrimObject*>(barPiece)), 0x000000u);
  }
}

// The length fields of Path > Offset ("eSiz") and Effects > Knockout ("eSpc") read in the
// document's unit, named beside them; Offset's OK puts each object's outline in its place (the same
// object, grown by the distance typed in that unit on every side).
TEST_F(PathEffectsWiring, OffsetAndKnockoutNameTheDocumentsUnitAndOffsetGrowsTheObjectInPlace)
{
  struct Case
  {
    int64_t units;  // the document's unit: 0 inches, 1 millimetres, 2 centimetres
    const char* unitName;
    const char* typed;  // the offset distance typed
    double grown;       // inches on every side
  };
  const std::vector<Case> cases = {{0, "in", "0.25", 0.25}, {1, "mm", "2.54", 0.1}, {2, "cm", "0.635", 0.25}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.unitName);
    Press(Qt::Key_A, Qt::ControlModifier);
    if (Page()->GetRoot()->GetChildCount() > 0)
      Press(Qt::Key_Delete);
    Workspace()->GetDocument()->m_nMatUnits = c.units;
    CDV_VrimObject* square = DrawShape(kDV_ToolShapeRect, 1, 1, 3, 3);
    CDV_VrimObject* other = DrawShape(kDV_ToolShapeRect, 4, 1, 5, 2);
    const CDV_Box2d before = Inches(square);

    // Knockout's gap, then Cancel: nothing changes.
    Press(Qt::Key_A, Qt::ControlModifier);
    std::string gapUnit;
    WhenShown(kKnockoutWindowController, [&] {
      gapUnit = LabelText("sUgp");
      uitest::Click("not!");
    });
    ASSERT_TRUE(Choose("mOKn"));
    EXPECT_EQ(gapUnit, c.unitName);
    // Cancel undoes the window's step: the page is read back from its snapshot, as new objects.
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 2);
    square = Page()->GetRoot()->GetChild(0);
    other = Page()->GetRoot()->GetChild(1);
    ExpectBox(Inches(square), before, 1e-4, "after Cancel");

    // Offset of the square alone.
    Select({square});
    std::string distanceUnit;
    WhenShown(kPathOffsetWindowController, [&] {
      distanceUnit = LabelText("sUsz");
      if (auto* inset = qobject_cast<QAbstractButton*>(uitest::Find("cIns")); inset && inset->isChecked())
        inset->click();
      EXPECT_TRUE(uitest::EnterText(uitest::Find("eSiz"), c.typed));
      uitest::Click("ok  ");
    });
    ASSERT_TRUE(Choose("mNof"));
    EXPECT_EQ(distanceUnit, c.unitName);
    // The outline takes the object's place; the other object stays as it was.
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 2);
    EXPECT_EQ(Page()->GetRoot()->GetChild(0), square);
    EXPECT_EQ(Page()->GetRoot()->GetChild(1), other);
    ExpectBox(Inches(square),
              {before.minX - c.grown, before.minY - c.grown, before.maxX + c.grown, before.maxY + c.grown}, 0.02,
              "offset");
    // The grown object stays selected, and the Position and Size section shows its new width in
    // the document's unit.
    ASSERT_EQ(Selection()->GetCount(), 1);
    EXPECT_TRUE(Selection()->Contains(square));
    auto* width = qobject_cast<QLineEdit*>(SectionControl(Workspace()->GetProperties()->GetPosSizeSection(), "ePsw"));
    ASSERT_NE(width, nullptr);
    const std::string shown = width->text().toStdString();
    const double perInch = c.units == 1 ? 25.4 : c.units == 2 ? 2.54 : 1.0;
    EXPECT_NEAR(CStringToDouble(shown.c_str()), (before.maxX - before.minX + 2.0 * c.grown) * perInch, 0.02 * perInch)
        << shown;
    EXPECT_NE(shown.find(c.unitName), std::string::npos) << shown;
  }
}

// Whether the mat's picture shows the red of a tile's outline within 3 pixels of the point.
bool RedNear(const QImage& image, QPoint at)
{
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
    {
      const QPoint p = at + QPoint(dx, dy);
      if (!image.rect().contains(p))
        continue;
      const QColor colour = image.pixelColor(p);
      if (colour.red() > 200 && colour.green() < 90 && colour.blue() < 90)
        return true;
    }
  return false;
}

// The Tiling window's overlap fields name the document's unit beside them, shown with the field
// when its overlap is ticked.
TEST_F(PathEffectsWiring, TheTilingOverlapsNameTheDocumentsUnit)
{
  DrawShape(kDV_ToolShapeRect, 1, 1, 5, 5);
  const struct
  {
    int32_t units;
    const char* name;
  } cases[] = {{0, "in"}, {1, "mm"}, {2, "cm"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Workspace()->GetDocument()->m_nMatUnits = c.units;
    std::string columns, rows;
    bool shownWithTheField = false;
    WhenShown(kVrimTilingWindowClass, [&] {
      for (const char* check : {"cCov", "cRov"})
        if (auto* box = qobject_cast<QAbstractButton*>(Tagged(check)); box && !box->isChecked())
          box->click();
      uitest::Flush();
      columns = LabelText("sUco");
      rows = LabelText("sUro");
      QWidget* label = Tagged("sUco");
      QWidget* field = Tagged("eCov");
      shownWithTheField = label && field && label->isVisible() && field->isVisible();
      uitest::Click("not!");
    });
    ASSERT_TRUE(Choose("mOTl"));
    EXPECT_EQ(columns, c.name);
    EXPECT_EQ(rows, c.name);
    EXPECT_TRUE(shownWithTheField);
  }
}

// Effects > Tiling with columns and rows typed in its window and OK: the page holds the tiles, the
// mat shows them (red borders through the design), and the cut window that opens next cuts by them
// ("Cut by tiles" ticked). There, unticking a tile in the tile list unticks "Check/uncheck all";
// ticking it again ticks it. One tile (1 x 1) neither shows on the mat nor switches tiles on.
TEST_F(PathEffectsWiring, TilesLaidOutInTheTilingWindowAreOnTheMatAndInTheCut)
{
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  struct Case
  {
    const char* columns;
    const char* rows;
    int64_t tiles;
    bool shown;  // on the mat and in the cut
  };
  const std::vector<Case> cases = {{"1", "1", 1, false}, {"2", "2", 4, true}, {"3", "1", 3, true}, {"1", "2", 2, true}};
  DrawShape(kDV_ToolShapeRect, 1, 1, 5, 5);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.columns) + " x " + c.rows);
    Workspace()->GetDocument()->m_bCutByTiles = 0;
    Workspace()->RedrawMat(0);
    uitest::Flush();
    WhenShown(kVrimTilingWindowClass, [&] {
      EXPECT_TRUE(ChooseEntry("mCol", "Even"));
      EXPECT_TRUE(ChooseEntry("mRow", "Even"));
      EXPECT_TRUE(uitest::EnterText(Tagged("eCol"), c.columns));
      EXPECT_TRUE(uitest::EnterText(Tagged("eRow"), c.rows));
      uitest::Click("ok  ");
    });
    ASSERT_TRUE(Choose("mOTl"));
    CDV_VrimTileSet& tiles = Page()->m_tiles;
    ASSERT_EQ(tiles.GetCount(), c.tiles);

    // The first tile's right border (or, in one column, its bottom border) halfway along.
    const CDV_VrimTile* tile = tiles.GetTile(0);
    const double k = static_cast<double>(kVrimTileUnitsPerInch);
    const bool oneColumn = tile->m_nRight == [&] {
      int64_t b[4];
      tiles.GetBounds(b);
      return b[2];
    }();
    const double x = oneColumn ? (tile->m_nLeft + tile->m_nRight) / 2.0 / k : tile->m_nRight / k;
    const double y = oneColumn ? tile->m_nBottom / k : (tile->m_nTop + tile->m_nBottom) / 2.0 / k;
    uitest::Flush();
    const QImage mat = MatView()->grab().toImage();
    EXPECT_EQ(RedNear(mat, At(x, y)), c.shown);

    bool cutByTiles = !c.shown, allAtFirst = false, allAfterOneOff = true, allAfterOneOn = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      auto* box = qobject_cast<QAbstractButton*>(Tagged("cTil"));
      // The cut-by-colour and layers tabs have a "Check/uncheck all" of their own: the tiles
      // tab's is the one beside "Cut by tiles".
      auto* all = box != nullptr ? uitest::Find<QAbstractButton>(box->parentWidget(), "cCha") : nullptr;
      if (box == nullptr || all == nullptr)
      {
        ADD_FAILURE() << "no cTil or cCha";
        uitest::Click("not!");
        return;
      }
      cutByTiles = box->isChecked();
      if (!cutByTiles)
        box->click();
      if (auto* tabs = uitest::ModalWindow()->findChild<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
          if (tabs->tabText(i) == "Tiles")
            tabs->setCurrentIndex(i);
      uitest::Flush();
      allAtFirst = all->isChecked();
      QWidget* list = Tagged("uTlv");
      // The check mark of the first row.
      QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(12, 40));
      uitest::Flush();
      allAfterOneOff = all->isChecked();
      QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(12, 40));
      uitest::Flush();
      allAfterOneOn = all->isChecked();
      uitest::Click("not!");
    });
    ASSERT_TRUE(Choose("zUvo"));
    ASSERT_TRUE(uitest::RunUntil([&] { return GetInnermostModalController() == nullptr; }));
    EXPECT_EQ(cutByTiles, c.shown);
    EXPECT_TRUE(allAtFirst);
    EXPECT_FALSE(allAfterOneOff);
    EXPECT_TRUE(allAfterOneOn);
  }
}

}  // namespace

// An effect window closed by its close box is cancelled like its Cancel button: the preview it
// drew as it opened goes from the mat and the page keeps its shape.
TEST_F(PathEffectsWiring, AnEffectWindowClosedByItsCloseBoxLeavesNoPreview)
{
  for (const char* code : {"mO3d"})
  {
    SCOPED_TRACE(code);
    if (Page()->GetRoot()->GetChildCount() > 0)
    {
      Press(Qt::Key_A, Qt::ControlModifier);
      Press(Qt::Key_Delete);
    }
    DrawShape(kDV_ToolShapeRect, 1, 1, 3, 3);
    Press(Qt::Key_A, Qt::ControlModifier);
    bool previewShown = false;
    uitest::RunModal(
        [&] {
          EXPECT_TRUE(Choose(code));
          return int64_t(0);
        },
        [&] {
          // The preview the window drew as it opened, then the close box.
          uitest::Flush();
          for (int layer = 0; layer < CDV_VrimPageOverlay::kLayerCount; ++layer)
            previewShown = previewShown || !Page()->GetOverlay().IsEmpty(layer);
          uitest::ModalWindow()->close();
        });
    uitest::Flush();
    EXPECT_TRUE(previewShown);
    for (int layer = 0; layer < CDV_VrimPageOverlay::kLayerCount; ++layer)
      EXPECT_TRUE(Page()->GetOverlay().IsEmpty(layer)) << "layer " << layer;
    EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 1);
    EXPECT_EQ(uitest::ModalWindow(), nullptr);
  }
}

}  // namespace path_effects_wiring_test
