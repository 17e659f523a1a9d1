// A project saved and opened again in the running program comes back as it was.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "ObjectRecords.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimSelection.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimGradient.h"
#include "document/CDV_VrimGuideline.h"
#include "document/CDV_VrimLineFill.h"
#include "document/CDV_VrimPatternFill.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "foundation/CDV_Color.h"
#include "trace/image/CDV_ImagePng.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace project_round_trip_test {

namespace {

// The lines where two texts differ (each cut to 200 characters), at most ten.
std::vector<std::string> LinesThatDiffer(const std::string& a, const std::string& b)
{
  std::istringstream first(a), second(b);
  std::vector<std::string> out;
  std::string x, y;
  for (int line = 1; out.size() < 10; ++line)
  {
    const bool moreA = static_cast<bool>(std::getline(first, x));
    const bool moreB = static_cast<bool>(std::getline(second, y));
    if (!moreA && !moreB)
      break;
    if (x != y || moreA != moreB)
      out.push_back(std::to_string(line) + ": " + x.substr(0, 200) + " | " + y.substr(0, 200));
  }
  return out;
}

bool EndsWith(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The fields whose key ends with the suffix and whose value is the given one (any value when it
// is empty).
size_t CountFields(const records::Record& record, const std::string& suffix, const std::string& value)
{
  size_t count = 0;
  for (const records::Field& field : record)
    if (EndsWith(field.key, suffix) && (value.empty() || field.text == value))
      ++count;
  return count;
}

class ProjectRoundTrip : public apptest::DesignFixture
{
protected:
  void BuildEverything(vrimtest::TempDir& dir);
};

void ProjectRoundTrip::BuildEverything(vrimtest::TempDir& dir)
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
  ASSERT_TRUE(pattern.LoadFromFile(CDV_Path(WritePicture(dir, "tile.png", 16).c_str()), nullptr));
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
  m_panels.answers.push_back(WritePicture(dir, "picture.png", 24));
  const int64_t before = Page()->GetRoot()->GetChildCount();
  Run("mImp");
  ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() > before; }));

  // Hidden and locked objects.
  Select({pen});
  Run("mObl");
  Select({spiral});
  Run("mObh");

  // A second page with guides and tiles; the document in millimetres.
  AddPageFromMenu();
  ASSERT_EQ(document->GetPageCount(), 2);
  DrawShape(kDV_ToolShapeRect, 2, 2, 5, 4);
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


}  // namespace

// Every object class the program puts on a page, with the properties the side bar sets, saved,
// closed and opened again: the document's records come back field by field. The project saved a
// second time is the same file byte for byte.
TEST_F(ProjectRoundTrip, EveryObjectAndPropertyComesBack)
{
  vrimtest::TempDir dir;
  const std::string project = dir.File("everything.jurn6");
  const std::string again = dir.File("again.jurn6");
  BuildEverything(dir);
  const records::Record before = records::DocumentRecord(Workspace()->GetDocument());
  // The project holds what the comparison is about.
  for (const auto& [suffix, value] : std::vector<std::pair<std::string, std::string>>{
           {".latticeObject.class", ""},
           {".stoneObject.class", "CDV_VrimObjectRhinestone"},
           {".stones.single", "1"},
           {".pattern.picture", ""},
           {".lineFillObject.class", ""},
           {".pierceObject.class", ""},
           {".gradient.stops", "3"},
           {".class", "CDV_VrimObjectGroupText"},
           {".class", "CDV_VrimObjectGroupTextVertical"},
           {".class", "CDV_VrimObjectGroupTextArch"},
           {".class", "CDV_VrimObjectGlyph"},
           {".clip", "1"},
           {".clip", "2"},
           {".class", "CDV_VrimObjectGroupFolder"},
           {".class", "CDV_VrimObjectGroup"},
           {".class", "CDV_VrimObjectImage"},
           {".locked", "1"},
           {".visible", "0"},
       })
    EXPECT_GT(CountFields(before, suffix, value), 0u) << suffix << " " << value;
  // Fill stones among the single stones.
  size_t fillStones = 0;
  for (size_t i = 0; i + 2 < before.size(); ++i)
    if (EndsWith(before[i].key, ".stones.single") && before[i].text == "1" && before[i + 2].text != "0")
      ++fillStones;
  EXPECT_GT(fillStones, 0u);
  SaveAs(project);
  SaveAs(again, true);
  EXPECT_EQ(LinesThatDiffer(vrimtest::ReadBytes(project), vrimtest::ReadBytes(again)), std::vector<std::string>{});
  CloseAndOpen(project);
  const records::Record after = records::DocumentRecord(Workspace()->GetDocument());
  EXPECT_EQ(records::Differences(before, after), std::vector<std::string>{});
}

}  // namespace project_round_trip_test
