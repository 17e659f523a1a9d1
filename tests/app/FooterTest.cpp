// The footer under the mat in the running main window: the section of each tool, swapped on the
// workspace's one road of tool changes, and the sections' fields as a user types into them.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSlider>

#include <cmath>
#include <cstdio>
#include <string>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimToolUI_Draw.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimObjectGroupTextArch.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimObjectGroupTextPath.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/tools/CDV_VrimShapeOutlines.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace footer_test {

namespace {

class FooterTest : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    ArrowShapeSettings() = SDV_ArrowShapeSettings();
    SpiralSettings() = SDV_SpiralSettings();
    CDV_VrimObjectGroupTextArch::SetToolRadius(3.0);
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
    uitest::Flush();
    ASSERT_NE(Workspace()->GetDocument(), nullptr);
    SetAlertPresenter(&m_presenter);
  }
  void TearDown() override
  {
    SetAlertPresenter(nullptr);
    LaunchFixture::TearDown();
  }
  // The messages said since the last call.
  std::vector<std::string> Said()
  {
    std::vector<std::string> said;
    said.swap(m_presenter.m_vMessages);
    return said;
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimFooterUI* Footer() { return Workspace()->GetFooter(); }
  QWidget* FooterView() { return m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uFtr")); }
  // A control of the shown section, by its id; null when the footer shows none with that id.
  template <class Widget = QWidget>
  Widget* Shown(const char* id)
  {
    auto* widget = qobject_cast<Widget*>(FindWidgetByTag(FooterView(), uitest::TagOf(id)));
    return widget != nullptr && widget->isVisibleTo(FooterView()) ? widget : nullptr;
  }
  // Types into a field of the shown section and ends the editing.
  void Type(const char* id, const char* text)
  {
    auto* field = Shown<QLineEdit>(id);
    ASSERT_NE(field, nullptr) << id;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromUtf8(text));
    emit field->editingFinished();
    uitest::Flush();
  }
  std::string Text(const char* id)
  {
    if (auto* field = Shown<QLineEdit>(id))
      return field->text().toStdString();
    if (auto* label = Shown<QLabel>(id))
      return label->text().toStdString();
    return "<none>";
  }
  void Choose(const char* id, int index)
  {
    auto* list = Shown<QComboBox>(id);
    ASSERT_NE(list, nullptr) << id;
    list->setCurrentIndex(index);
    emit list->activated(index);
    uitest::Flush();
  }
  void SetUnits(int32_t units) { Workspace()->GetDocument()->SetMatUnits(units); }
  int64_t UndoSteps() { return Workspace()->GetDocument()->m_pUndoManager->GetCount(); }
  void Click(const char* id)
  {
    auto* button = Shown<QAbstractButton>(id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
    uitest::Flush();
  }
  template <class Section>
  Section* SectionOf(int id)
  {
    return dynamic_cast<Section*>(Footer()->GetSection(id));
  }
  apptest::RecordingPresenter m_presenter;
};

// A section that records its refreshes and activations in one shared log.
class RecordingSection : public CDV_VrimFooterSectionUI
{
public:
  RecordingSection(CDV_VrimFooterUI* footer, std::string name, std::string* log)
      : CDV_VrimFooterSectionUI(footer), m_name(std::move(name)), m_pLog(log)
  {
  }
  void DataToControls() override { *m_pLog += m_name + ".refresh "; }
  void Activate(bool active) override { *m_pLog += m_name + (active ? ".on " : ".off "); }

private:
  std::string m_name;
  std::string* m_pLog;
};

class RecordingFooter : public CDV_VrimFooterUI
{
public:
  explicit RecordingFooter(std::string* log) : CDV_VrimFooterUI(nullptr), m_pLog(log) {}
  void CreateSections() override
  {
    AddSection(0, std::make_unique<CDV_VrimFooterSectionUI>(this));
    AddSection(19, std::make_unique<RecordingSection>(this, "star", m_pLog));
    AddSection(20, std::make_unique<RecordingSection>(this, "polygon", m_pLog));
  }

private:
  std::string* m_pLog;
};

}  // namespace

TEST_F(FooterTest, TheFooterLiesUnderTheMatAndShowsTheSectionOfEachTool)
{
  QWidget* footer = FooterView();
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(Workspace()->GetBarWindow(EDV_WorkspaceBar::Footer), Footer());
  QWidget* status = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uStb"));
  EXPECT_EQ(footer->geometry().bottom() + 1, status->geometry().top());
  // The select tool's handles list at start.
  EXPECT_EQ(Footer()->GetShownId(), 1);
  ASSERT_NE(Shown("mHnd"), nullptr);
  // The rectangle has no options: the footer is empty; the rounded rectangle shows its radius.
  Workspace()->SetTool(21, 0);
  EXPECT_EQ(Footer()->GetShownId(), 16);
  EXPECT_EQ(Shown("mHnd"), nullptr);
  EXPECT_EQ(Shown("eRad"), nullptr);
  Workspace()->SetTool(26, 0);
  ASSERT_NE(Shown("eRad"), nullptr);
  EXPECT_EQ(Text("eRad"), "0.250");
  // Vertical text keeps the section on screen; zoom out and none too.
  for (int32_t kind : {3, 7, 12})
  {
    Workspace()->SetTool(kind, 0);
    EXPECT_EQ(Footer()->GetShownId(), 17) << kind;
    EXPECT_NE(Shown("eRad"), nullptr) << kind;
  }
  // The footer follows the window's width.
  const int gap = m_delegate->GetViewController()->GetRootView()->width() - footer->width();
  m_delegate->window()->resize(1300, 800);
  uitest::Flush();
  EXPECT_EQ(m_delegate->GetViewController()->GetRootView()->width() - footer->width(), gap);
  EXPECT_EQ(footer->geometry().bottom() + 1, status->geometry().top());
}

TEST_F(FooterTest, ASwitchTakesTheOldSectionOutBeforeTheNewOneIsRefreshedAndTheSameIdChangesNothing)
{
  std::string log;
  RecordingFooter footer(&log);
  footer.CreateSections();
  EXPECT_TRUE(footer.ShowSection(19));
  EXPECT_TRUE(footer.ShowSection(20));
  EXPECT_EQ(log, "star.refresh star.on star.off polygon.refresh polygon.on ");
  log.clear();
  EXPECT_FALSE(footer.ShowSection(20));
  EXPECT_EQ(log, "");
  // Id 0 takes the section out and shows none; an id without a section of its own shows the
  // empty one.
  EXPECT_FALSE(footer.ShowSection(0));
  EXPECT_EQ(log, "polygon.off ");
  EXPECT_EQ(footer.GetShownSection(), nullptr);
  EXPECT_TRUE(footer.ShowSection(6));
  EXPECT_EQ(footer.GetShownSection(), footer.GetSection(0));
}

TEST_F(FooterTest, TheSectionsStoreWhatIsTypedInTheDocumentsUnits)
{
  using Texts = std::vector<std::string>;
  // Brush in millimetres: 0.25 inch shows 6.350; 10 mm stores 0.3937 inch; 0 is refused.
  SetUnits(kVrimUnitsMillimetres);
  Workspace()->SetTool(16, 0);
  EXPECT_EQ(Text("eRad"), "6.350");
  Type("eRad", "10");
  EXPECT_NEAR(ApplicationSettings().GetDouble("brush_thick"), 10 / 25.4, 1e-9);
  EXPECT_EQ(Said(), Texts{});
  Type("eRad", "0");
  EXPECT_NEAR(ApplicationSettings().GetDouble("brush_thick"), 10 / 25.4, 1e-9);
  EXPECT_EQ(Text("eRad"), "10.000");
  EXPECT_EQ(Said(), Texts{"Brush size: 0 is out of range. Enter a number from 0.1 to 99999 mm."});

  // Arrow shape: a fixed 1-inch head shows 25.40 mm and 50 stores 1.9685 inch; the head length
  // in percent shows 30; the tail width in percent takes 1 .. 100 and refuses what lies beyond,
  // saying the range.
  ArrowShapeSettings().fixedHeadWidth = true;
  Workspace()->SetTool(24, 0);
  EXPECT_EQ(Text("eAhw"), "25.40");
  Type("eAhw", "50");
  EXPECT_NEAR(ArrowShapeSettings().headWidth, 50 / 25.4, 1e-9);
  EXPECT_EQ(Text("eAhl"), "30.00");
  EXPECT_EQ(SectionOf<CDV_VrimFooterSectionUI_ToolShapeArrow>(22)->m_editHeadLength.GetUnit(), kDV_MeasurePercent);
  EXPECT_EQ(Said(), Texts{});
  for (const char* refused : {"0", "250"})
  {
    Type("eAtw", refused);
    EXPECT_DOUBLE_EQ(ArrowShapeSettings().tailWidthPercent, 50.0) << refused;
    EXPECT_EQ(Said(),
              Texts{std::string("Tail width: ") + refused + " is out of range. Enter a number from 1 to 100%."});
  }
  Type("eAtw", "100");
  EXPECT_DOUBLE_EQ(ArrowShapeSettings().tailWidthPercent, 100.0);
  // Switched to absolute, the tail width shows its length in millimetres.
  Choose("mAtw", 0);
  EXPECT_EQ(ArrowShapeSettings().tailWidthMode, 0);
  EXPECT_EQ(Text("eAtw"), "12.70");

  // Spiral: turns of -1, typed as they are, are refused with the field's range and the stored
  // 3 shown again.
  Workspace()->SetTool(30, 0);
  auto* turns = Shown<QLineEdit>("eTrn");
  ASSERT_NE(turns, nullptr);
  turns->clear();
  QTest::keyClicks(turns, "-1");
  EXPECT_EQ(turns->text().toStdString(), "-1");
  emit turns->editingFinished();
  uitest::Flush();
  EXPECT_DOUBLE_EQ(SpiralSettings().turns, 3.0);
  EXPECT_EQ(Text("eTrn"), "3.00");
  ASSERT_EQ(Said().size(), 1u);
  Type("eTrn", "7");
  EXPECT_DOUBLE_EQ(SpiralSettings().turns, 7.0);

  // Stencil: no negative box; a width of 0 is refused (the field starts at 0.1).
  Workspace()->SetTool(28, 0);
  EXPECT_EQ(Shown("cNeg"), nullptr);
  const double stencil = ApplicationSettings().GetDouble("stencil_width");
  Type("eRad", "0");
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("stencil_width"), stencil);
  ASSERT_EQ(Said().size(), 1u);

  // Star: points take 1 .. 50, 200 is refused; the slider at 30 shows 30.00 and stores 0.3.
  Workspace()->SetTool(23, 0);
  Type("eCrn", "12");
  EXPECT_EQ(ApplicationSettings().GetInt("shape_star_pts"), 12);
  Type("eCrn", "200");
  EXPECT_EQ(ApplicationSettings().GetInt("shape_star_pts"), 12);
  ASSERT_EQ(Said().size(), 1u);
  auto* slider = Shown<QSlider>("slIr");
  ASSERT_NE(slider, nullptr);
  slider->setValue(30);
  uitest::Flush();
  EXPECT_EQ(Text("eIrd"), "30.00");
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("shape_star_radius"), 0.3);

  // Typed values beyond their fields' ranges are refused: smoothing 0 .. 100, a corner radius
  // of 0.01 .. 100 (never 0 or less).
  Workspace()->SetTool(14, 0);
  const double smoothing = ApplicationSettings().GetDouble("freehand_smooth");
  Type("eSmt", "150");
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("freehand_smooth"), smoothing);
  ASSERT_EQ(Said().size(), 1u);
  SetUnits(kVrimUnitsInches);
  Workspace()->SetTool(26, 0);
  Type("eRad", "0.5");
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("shape_rrect_radius"), 0.5);
  Type("eRad", "0");
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("shape_rrect_radius"), 0.5);
  EXPECT_EQ(Text("eRad"), "0.500");
  ASSERT_EQ(Said().size(), 1u);
  SetUnits(kVrimUnitsMillimetres);

  // Arched text with nothing selected changes only the radius of new arched text.
  Workspace()->SetTool(29, 0);
  EXPECT_EQ(Text("eRad"), "76.200");
  const int64_t steps = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  Type("eRad", "50.8");
  EXPECT_NEAR(CDV_VrimObjectGroupTextArch::GetToolRadius(), 2.0, 1e-9);
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), steps);
  // A negative angle can be typed.
  auto* angle = Shown<QLineEdit>("eAng");
  ASSERT_NE(angle, nullptr);
  QTest::keyClicks(angle, "-");
  EXPECT_NE(angle->text().indexOf('-'), -1);
  EXPECT_EQ(Said(), Texts{});
}

TEST_F(FooterTest, TheZoomSectionZoomsToATypedPercentageAndRefusesWhatTheDocumentWouldNot)
{
  Workspace()->SetTool(6, 0);
  Type("eZmm", "250");
  EXPECT_DOUBLE_EQ(Workspace()->GetDocument()->m_dZoom, 2.5);
  EXPECT_EQ(Text("eZmm"), "250 %");
  EXPECT_EQ(Shown<QSlider>("slZm")->value(), 250);
  EXPECT_TRUE(Said().empty());
  for (const char* refused : {"0", "20000"})
  {
    Type("eZmm", refused);
    EXPECT_DOUBLE_EQ(Workspace()->GetDocument()->m_dZoom, 2.5) << refused;
    EXPECT_EQ(Text("eZmm"), "250 %") << refused;
    EXPECT_EQ(Said().size(), 1u) << refused;
  }
  // The zoom-in button zooms in, and the field follows.
  QTest::mouseClick(Shown<QAbstractButton>("bFZi"), Qt::LeftButton);
  uitest::Flush();
  EXPECT_DOUBLE_EQ(Workspace()->GetDocument()->m_dZoom, 2.6);
  EXPECT_EQ(Text("eZmm"), "260 %");
}

TEST_F(FooterTest, TheRulerShowsTheMeasuredSegmentInTheDocumentsUnits)
{
  struct Case
  {
    int32_t units;
    double x1, y1, x2, y2;
    const char *position, *size, *distance, *angle;
  };
  const Case cases[] = {
      {kVrimUnitsMillimetres, 1, 1, 2, 1, "25.40, 25.40 mm", "25.40 x 0.00 mm", "25.40 mm", "0.00"},
      {kVrimUnitsInches, 3, 1, 1, 1, "3.00, 1.00 in.", "2.00 x 0.00 in.", "2.00 in.", "180.00"},
      {kVrimUnitsCentimetres, 0, 0, 0, 2, "0.00, 0.00 cm", "0.00 x 5.08 cm", "5.08 cm", "90.00"},
  };
  Workspace()->SetTool(19, 0);
  auto* ruler = SectionOf<CDV_VrimFooterSectionUI_ToolRuler>(15);
  ASSERT_NE(ruler, nullptr);
  EXPECT_EQ(Text("sPos"), "");
  for (const Case& c : cases)
  {
    SetUnits(c.units);
    ruler->ShowMeasurement(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Text("sPos"), c.position);
    EXPECT_EQ(Text("sSiz"), c.size);
    EXPECT_EQ(Text("sDis"), c.distance);
    EXPECT_EQ(Text("sAng"), c.angle);
  }
}

TEST_F(FooterTest, ListsAndBoxesStoreTheirChoicesAndTypedValuesSurviveTheSettingsFile)
{
  Workspace()->SetTool(0, 0);
  Choose("mHnd", 1);
  EXPECT_EQ(ApplicationSettings().GetInt("grip_mode"), 1);
  Workspace()->SetTool(13, 0);
  auto* sample = Shown<QComboBox>("mSmp");
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->itemText(2).toStdString(), "Stroke");
  Choose("mSmp", 2);
  EXPECT_EQ(ApplicationSettings().GetInt("dropper_sample"), 2);
  Workspace()->SetTool(17, 0);
  Choose("mShp", 1);
  EXPECT_EQ(ApplicationSettings().GetInt("erase_shape"), 1);
  Shown<QCheckBox>("cInv")->click();
  uitest::Flush();
  EXPECT_TRUE(EraseToolInverse());
  EraseToolInverse() = false;
  Workspace()->SetTool(20, 0);
  const bool cropSelection = ApplicationSettings().GetBool("crop_selection");
  Shown<QCheckBox>("cSel")->click();
  uitest::Flush();
  EXPECT_EQ(ApplicationSettings().GetBool("crop_selection"), !cropSelection);
  Workspace()->SetTool(27, 0);
  Type("eCrn", "9");
  EXPECT_EQ(ApplicationSettings().GetInt("shape_poly_corners"), 9);
  Workspace()->SetTool(23, 0);
  Type("eCrn", "17");
  // Written and read back, the star's points and the polygon's corners stay.
  ASSERT_TRUE(SaveAppPreferences(ApplicationSettings()));
  ApplicationSettings().Reset();
  EXPECT_NE(ApplicationSettings().GetInt("shape_star_pts"), 17);
  ASSERT_TRUE(LoadAppPreferences(ApplicationSettings()));
  EXPECT_EQ(ApplicationSettings().GetInt("shape_star_pts"), 17);
  EXPECT_EQ(ApplicationSettings().GetInt("shape_poly_corners"), 9);
}

TEST_F(FooterTest, TheFooterPaintsLightGreyOrDarkGreyByThePalette)
{
  QWidget* footer = FooterView();
  Workspace()->SetTool(23, 0);
  QPalette light = footer->palette();
  light.setColor(QPalette::Window, QColor(239, 239, 239));
  footer->setPalette(light);
  const QImage lightPicture = footer->grab().toImage();
  EXPECT_EQ(lightPicture.pixelColor(footer->width() - 20, footer->height() / 2), QColor(204, 204, 204));
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  footer->setPalette(dark);
  const QImage darkPicture = footer->grab().toImage();
  EXPECT_EQ(darkPicture.pixelColor(footer->width() - 20, footer->height() / 2), QColor(51, 51, 51));
  footer->setPalette(light);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(footer->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/footer-star.png")));
  EXPECT_EQ(Text("eCrn"), std::to_string(ApplicationSettings().GetInt("shape_star_pts")));
}

TEST_F(FooterTest, NodeButtonsConvertTheSelectedNodesOrTheNodeBeingDrawnInOneUndoStep)
{
  // The pen draws an open path of three corners; it is still being drawn.
  Workspace()->SetTool(9, 0);
  for (const auto& [x, y] : {std::pair{2.0, 2.0}, {4.0, 2.0}, {4.0, 4.0}})
    ClickAt(x, y);
  auto* pen = dynamic_cast<CDV_VrimToolUI_Draw*>(Workspace()->GetMatView()->GetTool(9));
  ASSERT_NE(pen, nullptr);
  CDV_VrimObject* drawn = pen->GetDrawnPath();
  ASSERT_NE(drawn, nullptr);
  CDV_VrimPathPoint* active = drawn->GetOwnPathList().GetActivePoint(nullptr, nullptr);
  ASSERT_NE(active, nullptr);
  const int64_t before = UndoSteps();
  const uint8_t type = active->m_nNodeType;
  const char* button = type == 2 ? "bFDy" : "bFDs";
  Click(button);
  EXPECT_EQ(active->m_nNodeType, type == 2 ? 3 : 2);
  EXPECT_EQ(UndoSteps(), before + 1);
  // The same type again changes nothing and records nothing.
  Click(button);
  EXPECT_EQ(UndoSteps(), before + 1);

  // A finished path with its middle node selected in the node tool: the smooth button makes it
  // smooth (Path > Convert Nodes' command) in one step; again, nothing.
  Workspace()->SetTool(0, 0);
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  ASSERT_EQ(page->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* path = page->GetRoot()->GetChild(0);
  CDV_VrimSubpath* subpath = path->GetOwnPathList().m_vecSubpaths.front();
  CDV_VrimPathPoint* middle = nullptr;
  int anchors = 0;
  for (CDV_VrimPathPoint* point : subpath->m_vecPoints)
    if (!point->IsControlPoint() && anchors++ == 1)
      middle = point;
  ASSERT_NE(middle, nullptr);
  page->GetSelection()->AddObject(path, false, true);
  Workspace()->SetTool(1, 0);
  page->GetSelection()->GetNodeSelection()->SelectNode(path, middle, subpath, 0);
  const int64_t steps = UndoSteps();
  const uint8_t middleType = middle->m_nNodeType;
  Click(middleType == 2 ? "bFEy" : "bFEs");
  EXPECT_EQ(middle->m_nNodeType, middleType == 2 ? 3 : 2);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Click(middleType == 2 ? "bFEy" : "bFEs");
  EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(FooterTest, ReplaceColourSwapsTheMatchingFillsOfThePageInOneUndoStep)
{
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  const double k = GetUnitsPerInch();
  auto rect = [&](double left) {
    auto* o = new CDV_VrimObject();
    o->m_nKind = kVrimKindShape;
    o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, 1 * k, (left + 1) * k, 2 * k});
    page->AddObject(o, 0, nullptr);
    return o;
  };
  CDV_Color red(1, 0, 0), green(0, 0.5, 0), blue(0, 0, 1);
  CDV_VrimObject* red1 = rect(1);
  CDV_VrimObject* red2 = rect(3);
  CDV_VrimObject* greenOne = rect(5);
  CDV_VrimObject* patterned = rect(7);
  for (CDV_VrimObject* o : {red1, red2})
    o->SetFillColor(red);
  greenOne->SetFillColor(green);
  CDV_VrimPatternFill pattern;
  pattern.SetWidth(0.75);
  patterned->SetPatternFill(&pattern);
  patterned->SetFillType(2);
  int type = 0;
  ASSERT_EQ((patterned->GetFillType(type), type), 2);

  int chooserRuns = 0;
  // The chooser start-up installed comes back when the test ends, however it ends.
  struct RestoredChooser
  {
    decltype(GetReplaceColorHooks().choosePattern) saved = GetReplaceColorHooks().choosePattern;
    ~RestoredChooser() { GetReplaceColorHooks().choosePattern = std::move(saved); }
  } restored;
  GetReplaceColorHooks().choosePattern = [&](CDV_VrimSectionsHost&, CDV_VrimSelection*,
                                             CDV_VrimFooterSectionUI_ToolReplaceColor&) {
    ++chooserRuns;
    return kDV_EndCancel;
  };
  Workspace()->SetTool(31, 0);
  auto* section = SectionOf<CDV_VrimFooterSectionUI_ToolReplaceColor>(28);
  ASSERT_NE(section, nullptr);
  auto* kinds = Shown<QComboBox>("mCo2");
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(kinds->currentIndex(), 1);
  // The first switch to pattern opens the chooser; cancelled, the list is back on colour.
  Choose("mCo2", 2);
  EXPECT_EQ(chooserRuns, 1);
  EXPECT_EQ(kinds->currentIndex(), 1);
  EXPECT_EQ(ReplaceColorSettings().kind, 1);
  // A gradient is made once and shown again after a switch away and back.
  Choose("mCo2", 3);
  const CDV_VrimGradient* gradient = ReplaceColorSettings().gradient.get();
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(section->m_buttonFillNew.GetKind(), 3);
  Choose("mCo2", 1);
  Choose("mCo2", 3);
  EXPECT_EQ(ReplaceColorSettings().gradient.get(), gradient);

  // The picked red object's fill is the source; blue replaces both reds, not the green.
  section->SetSourceFromObject(red1);
  EXPECT_EQ(section->m_buttonFillOld.GetKind(), 1);
  ReplaceColorSettings().color.Assign(blue);
  Choose("mCo2", 1);
  int64_t steps = UndoSteps();
  Click("bRep");
  for (CDV_VrimObject* o : {red1, red2})
  {
    CDV_Color now;
    o->GetFillColor(now);
    EXPECT_TRUE(now == blue);
  }
  CDV_Color stays;
  greenOne->GetFillColor(stays);
  EXPECT_TRUE(stays == green);
  EXPECT_EQ(UndoSteps(), steps + 1);
  // Nothing red is left: no step.
  Click("bRep");
  EXPECT_EQ(UndoSteps(), steps + 1);

  // The patterned object as the source, none as the replacement: its pattern goes.
  section->SetSourceFromObject(patterned);
  EXPECT_EQ(section->m_buttonFillOld.GetKind(), 2);
  Choose("mCo2", 0);
  steps = UndoSteps();
  Click("bRep");
  EXPECT_EQ((patterned->GetFillType(type), type), 0);
  const CDV_VrimPatternFill* left = nullptr;
  patterned->GetPatternFillInto(left);
  EXPECT_EQ(left, nullptr);
  EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(FooterTest, TheArchedTextSectionChangesTheSelectedArchedTextAsOneUndoStep)
{
  SetUnits(kVrimUnitsInches);
  Workspace()->SetTool(29, 0);
  ClickAt(5, 5);
  MatView()->setFocus();
  QTest::keyClicks(MatView(), "ab");
  uitest::Flush();
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  auto* text = dynamic_cast<CDV_VrimObjectGroupTextArch*>(page->GetSelectedText());
  ASSERT_NE(text, nullptr);
  if (page->GetSelection()->IsEmpty())
    page->GetSelection()->AddObject(text, false, true);
  Footer()->OnSelectionChanged(page->GetSelection());
  EXPECT_EQ(Text("eRad"), "3.000");
  const int64_t steps = UndoSteps();
  Type("eRad", "2");
  EXPECT_NEAR(text->GetRadius(), 2.0, 1e-9);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Type("eAng", "-30");
  EXPECT_NEAR(page->GetSelection()->GetArchAngle(), -30.0, 1e-9);
  EXPECT_EQ(UndoSteps(), steps + 2);
  // The same radius again changes nothing and records nothing.
  Type("eRad", "2");
  EXPECT_EQ(UndoSteps(), steps + 2);
}

TEST_F(FooterTest, TheTextPathSectionMovesTheSelectedTextAlongItsPathAsOneUndoStep)
{
  SetUnits(kVrimUnitsInches);
  CDV_VrimPage* page = Workspace()->GetCurrentPage();
  // Without a text on a path the offset is refused with a message and no step.
  Workspace()->SetTool(4, 0);
  EXPECT_EQ(Text("eOff"), "0.000");
  int64_t steps = UndoSteps();
  Type("eOff", "1");
  EXPECT_EQ(Said().size(), 1u);
  EXPECT_EQ(UndoSteps(), steps);

  // Text typed on a rectangle's top edge, then moved 2 inches along it.
  auto* shape = new CDV_VrimObjectShape();
  const double k = GetUnitsPerInch();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{1 * k, 1 * k, 6 * k, 3 * k});
  shape->RecomputeBoundsFromPaths();
  page->AddObject(shape, 0, nullptr);
  ClickAt(2, 1);
  MatView()->setFocus();
  QTest::keyClicks(MatView(), "Hi");
  uitest::Flush();
  auto* text = dynamic_cast<CDV_VrimObjectGroupTextPath*>(page->GetSelectedText());
  ASSERT_NE(text, nullptr);
  ASSERT_NE(text->GetParent(), nullptr);
  EXPECT_EQ(text->GetParent()->m_nKind, kVrimKindTextOnPath);
  // The pair of path and text is what the select tool selects.
  page->GetSelection()->DeselectAll();
  page->GetSelection()->AddObject(text->GetParent(), false, true);
  Footer()->OnSelectionChanged(page->GetSelection());
  char shown[32];
  std::snprintf(shown, sizeof(shown), "%.3f", text->GetPathOffset() / k);
  EXPECT_EQ(Text("eOff"), shown);
  steps = UndoSteps();
  Type("eOff", "2");
  EXPECT_NEAR(text->GetPathOffset(), 2 * k, 1e-6);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Footer()->OnSelectionChanged(page->GetSelection());
  EXPECT_EQ(Text("eOff"), "2.000");
}

}  // namespace footer_test
