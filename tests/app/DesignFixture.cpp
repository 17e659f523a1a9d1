// The design with every object class the program puts on a page and the properties the side bar
// sets, made as a user makes it.
#include "DesignFixture.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <string>
#include <utility>
#include <vector>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimGuideline.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "document/CDV_VrimPage.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/selection/CDV_VrimSelection.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace apptest {

void DesignFixture::BuildEverything(const std::string& folder)
{
  CDV_VrimDocument* document = Workspace()->GetDocument();
  // Shapes of every shape tool, a pen path with corners and curves, a freehand stroke.
  CDV_VrimObject* rect = DrawShape(kDV_ToolShapeRect, 1, 1, 4, 3);
  CDV_VrimObject* circle = DrawShape(kDV_ToolShapeCircle, 5, 1, 7.36, 3.36);
  CDV_VrimObject* star = DrawShape(kDV_ToolShapeStar, 8, 1, 10, 3);
  CDV_VrimObject* arrow = DrawShape(kDV_ToolShapeArrow, 1, 4, 3, 5);
  CDV_VrimObject* triangle = DrawShape(kDV_ToolShapeTriangle, 4, 4, 6, 6);
  CDV_VrimObject* rounded = DrawShape(kDV_ToolShapeRectRounded, 7, 4, 9, 6);
  CDV_VrimObject* polygon = DrawShape(kDV_ToolShapePolygon, 1, 7, 2.5, 8.5);
  CDV_VrimObject* spiral = DrawShape(kDV_ToolShapeSpiral, 4, 7, 5.5, 8.5);
  Workspace()->SetTool(kDV_ToolDraw, 0);
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{7, 7}, {9, 7}, {9, 9}})
  {
    QTest::mouseMove(MatView(), At(x, y));
    QTest::mouseClick(MatView(), Qt::LeftButton, Qt::NoModifier, At(x, y));
  }
  // A curved node: pressed and dragged.
  QTest::mouseMove(MatView(), At(7, 9));
  QTest::mousePress(MatView(), Qt::LeftButton, Qt::NoModifier, At(7, 9));
  QTest::mouseMove(MatView(), At(6.5, 8.5));
  QTest::mouseRelease(MatView(), Qt::LeftButton, Qt::NoModifier, At(6.5, 8.5));
  QTest::mouseMove(MatView(), At(7, 7));
  QTest::mouseClick(MatView(), Qt::LeftButton, Qt::NoModifier, At(7, 7));
  uitest::Flush();
  Workspace()->SetTool(kDV_ToolArrow, 0);
  CDV_VrimObject* pen = Top();
  // Every node kind on the pen path after its first corner: cusp, smooth, symmetric.
  {
    std::vector<CDV_VrimPathPoint*> anchors;
    for (CDV_VrimPathPoint* point : pen->m_pathList.m_vecSubpaths.at(0)->m_vecPoints)
      if (point->IsAnchor())
        anchors.push_back(point);
    ASSERT_GE(anchors.size(), 4u);
    for (uint32_t kind = 1; kind <= 3; ++kind)
      EXPECT_TRUE(pen->m_pathList.m_vecSubpaths.at(0)->SetNodeType(anchors[kind], kind)) << kind;
  }

  // The effect windows, each confirmed with its defaults: a lattice, rhinestones with fill stones,
  // pierce points.
  Select({rect});
  RunAndPress("mOLt", "ok  ");
  Select({circle});
  AddRhinestonesWithFill();
  Select({star});
  RunAndPress("mOpc", "ok  ");

  // Appearance: colours, opacity, stroke width, caps, joins, a gradient, a pattern, a line fill.
  Select({triangle});
  Selection()->SetFillColor(Rgb(0x2040C0));
  Selection()->SetFillAlpha(0.5);
  Selection()->SetStrokeColor(Rgb(0xC02020));
  Selection()->SetStrokeWidth(4.0);
  Selection()->SetStrokeCap(1);
  Selection()->SetStrokeJoin(2);
  Selection()->SetStrokeMiter(4.0);
  CDV_VrimLineFillSettings lines;
  lines.m_dSpacing = 0.1;
  lines.m_dAngle = 30;
  Selection()->SetLineFill(&lines);
  Select({polygon});
  CDV_VrimGradient gradient;
  gradient.SetStop(Rgb(0xFF0000), 0.0f, 1.0f);
  gradient.SetStop(Rgb(0x00FF00), 0.5f, 0.5f);
  gradient.SetStop(Rgb(0x0000FF), 1.0f, 1.0f);
  Selection()->SetFillType(3);
  Selection()->SetGradient(&gradient, 0);
  Select({rounded});
  CDV_VrimPatternFill pattern;
  ASSERT_TRUE(pattern.LoadFromFile(CDV_Path(WritePicture(folder, "tile.png", 16).c_str()), nullptr));
  pattern.SetWidth(0.5);
  pattern.SetHeight(0.25);
  pattern.SetRotate(15);
  pattern.SetOffsetType(1);
  pattern.SetOffset(0.2);
  Selection()->SetFillType(2);
  Selection()->SetPatternFill(&pattern);

  // Style: a shadow, welding, the cut action and the tool.
  Select({arrow});
  Selection()->SetShadowSize(0.1);
  Selection()->SetStyle(1, true);
  Select({spiral});
  Selection()->SetWeld(1);
  Selection()->SetCutDrawType(2);
  Selection()->SetTool(2);

  // Texts of every layout: typed, vertical, arched and on the pen path.
  TypeText(kDV_ToolText, 1, 10, "Hello");
  TypeText(kDV_ToolTextVert, 4, 10, "Up");
  TypeText(kDV_ToolTextArch, 7, 10.5, "Arch");

  // Single stones: a second circle's stones broken apart (outline and fill stones).
  CDV_VrimObject* stoned = DrawShape(kDV_ToolShapeCircle, 10, 4, 11.5, 5.5);
  Select({stoned});
  AddRhinestonesWithFill();
  Select({stoned});
  Run("mObb");

  // Groups: a group, a clipping path and a clipping mask, a layer folder.
  CDV_VrimObject* a = DrawShape(kDV_ToolShapeRect, 1, 12, 2, 13);
  CDV_VrimObject* b = DrawShape(kDV_ToolShapeCircle, 1.5, 12.5, 2.5, 13.5);
  Select({a, b});
  Run("mObg");
  CDV_VrimObject* c = DrawShape(kDV_ToolShapeRect, 4, 12, 6, 14);
  CDV_VrimObject* d = DrawShape(kDV_ToolShapeCircle, 4.5, 12.5, 5.5, 13.5);
  Select({c, d});
  Run("mCPm");
  CDV_VrimObject* e = DrawShape(kDV_ToolShapeRect, 7, 12, 9, 14);
  CDV_VrimObject* f = DrawShape(kDV_ToolShapeStar, 7.5, 12.5, 8.5, 13.5);
  Select({e, f});
  Run("mCMm");
  CDV_VrimObject* folded = DrawShape(kDV_ToolShapeTriangle, 10, 12, 11, 13);
  Select({folded});
  Run("mLyf");

  // Codes: a QR code and a bar code with their windows' defaults.
  auto typeValue = [](const char* text) {
    return [text] {
      if (auto* field = qobject_cast<QLineEdit*>(Tagged("eVl1")))
      {
        field->setText(QString::fromUtf8(text));
        emit field->editingFinished();
      }
    };
  };
  Select({folded});
  RunAndPress("mOQR", "ok  ", typeValue("https://example.org/vrim"));
  Select({folded});
  RunAndPress("mOBc", "ok  ", typeValue("12345678"));

  // Text on a path: typed on a rectangle's top edge.
  DrawShape(kDV_ToolShapeRect, 11, 7, 14, 9);
  TypeText(kDV_ToolTextPath, 12, 7, "Path");

  // A cut material preset, a pen stroke.
  CDV_VrimObject* preset = DrawShape(kDV_ToolShapeCircle, 11, 1, 12, 2);
  Select({preset});
  CDV_VrimCutMaterialPreset vinyl;
  vinyl.m_strName = "Vinyl";
  vinyl.m_nType = 0;
  vinyl.m_bBuiltIn = false;
  Selection()->SetMaterialPreset(&vinyl);
  Selection()->SetStrokeType(2);

  // A text bound to a template data source (a code counting up).
  CDV_VrimObject* tag = TypeText(kDV_ToolText, 11, 10, "TAG");
  CDV_VrimTemplateDataSourceList* sources = VrimTemplateSourcesOf(document);
  ASSERT_NE(sources, nullptr);
  auto* code = new CDV_VrimTemplateDataSourceCode();
  code->SetName("number");
  code->SetCode("TAG100");
  ASSERT_TRUE(sources->Add(code, false));
  tag->SetDataSource(code);
  tag->SetDataSourceUse(1);

  // Weeding and tiling with their windows' defaults.
  Select({rect});
  RunAndPress("mOWd", "ok  ");
  Select({circle});
  RunAndPress("mOTl", "ok  ");

  // A picture imported.
  m_panels.answers.push_back(WritePicture(folder, "picture.png", 24));
  const int64_t before = Page()->GetRoot()->GetChildCount();
  Run("mImp");
  ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() > before; },
                               "the imported picture's arrival on the page"));
  // ... and traced (File > Trace Bitmap with the imported picture selected).
  Select({Top()});
  const int64_t beforeTrace = Page()->GetRoot()->GetChildCount();
  RunAndPress("mTbm", "ok  ");
  ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() > beforeTrace; },
                               "the traced outlines' arrival on the page"));

  // Hidden and locked objects.
  Select({pen});
  Run("mObl");
  Select({spiral});
  Run("mObh");

  // A second page with guides and tiles; the document in millimetres.
  AddPageFromMenu();
  ASSERT_EQ(document->GetPageCount(), 2);
  CDV_VrimObject* tiled = DrawShape(kDV_ToolShapeRect, 2, 2, 5, 4);
  Select({tiled});
  RunAndPress("mOTl", "ok  ");
  Selection()->DeselectAll();
  CDV_VrimGuideSettings* guides = Page()->GetGuidelines();
  ASSERT_NE(guides, nullptr);
  auto* horizontal = new CDV_VrimGuideline();
  horizontal->m_nOrientation = kVrimGuideHorizontal;
  horizontal->m_dY = 3.5;
  guides->m_guidelines.Add(horizontal);
  auto* vertical = new CDV_VrimGuideline();
  vertical->m_nOrientation = kVrimGuideVertical;
  vertical->m_dX = 2.25;
  vertical->m_bLocked = 1;
  guides->m_guidelines.Add(vertical);
  document->SetMatUnits(kVrimUnitsMillimetres);
}

}  // namespace apptest
