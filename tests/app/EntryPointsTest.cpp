// Windows and commands reached the way a user reaches them in the real main window: File > Scan
// and Cut with a scan the test renders, the sheet scanner's Cut menu item with a photo of a
// marked mat the test renders, the network service window from the cut settings' connection
// pane, and the Style section's template button with a CSV of names that fills a page of tags,
// cut to a plot file.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "devices/network/CDV_VrimWifiManagerDialog.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Path.h"
#include "image/CDV_ImagePng.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceFileCsv.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/CDV_VrimTemplateDialog.h"
#include "printcut/scan/CDV_VrimScanCutDialog.h"
#include "brands/vzk/windows/CDV_VrimVzkIScanDialog.h"
#include "printcut/scan/IScanPhotoSupport.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "TextTestFonts.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimTextServices.h"
#include "online/CDV_VrimTemplatePreviewSettingsDialog.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimBarViews.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Style.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace entry_points_test {

namespace {

// A picture of 8-bit blue, green and red samples (OpenCV's order) as a PNG file, as a scanner or a
// camera leaves it.
bool WriteBgrPng(const cv::Mat& picture, const std::string& path)
{
  if (picture.type() != CV_8UC3 || !picture.isContinuous())
    return false;
  CDV_PngRawImage raw;
  raw.Init();
  raw.m_nWidth = uint64_t(picture.cols);
  raw.m_nHeight = uint64_t(picture.rows);
  raw.m_nBitsPerPixel = 24;
  raw.m_pPixels = picture.ptr<uint8_t>(0);
  return WritePngRaw(raw, CDV_Path(path));
}

class EntryPoints : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    m_oldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panels); });
  }
  void TearDown() override
  {
    if (m_pAddedCutter != nullptr)
      RemoveCutter(GetCutterSelection(kVrimUserCutterList), m_pAddedCutter, false);
    SetFilePanelFactory(m_oldPanels);
    LaunchFixture::TearDown();
  }

  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPage* Page() { return Workspace()->GetCurrentPage(); }
  // The program started with a new project open.
  void StartWithProject()
  {
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    ASSERT_NE(Workspace()->GetWelcomeWindow(), nullptr);
    NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
    uitest::Flush();
    ASSERT_NE(Page(), nullptr);
  }
  // The main menu's item of the code, after its menu opened (and brought its items up to date).
  QAction* MenuItem(const char* code)
  {
    QAction* item = uitest::FindMenuItem(m_delegate->window()->menuBar(), uitest::TagOf(code));
    if (item != nullptr)
      for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
          emit menu->aboutToShow();
    return item;
  }
  bool Choose(const char* code)
  {
    QAction* item = MenuItem(code);
    if (item == nullptr || !item->isEnabled())
      return false;
    item->trigger();
    uitest::Flush();
    return true;
  }
  static void SetField(const char* tag, const char* text)
  {
    auto* field = qobject_cast<QLineEdit*>(Tagged(tag));
    ASSERT_NE(field, nullptr) << tag;
    field->setText(QString::fromUtf8(text));
    emit field->editingFinished();
  }

  static void ChooseListEntry(const char* tag, int index)
  {
    auto* list = qobject_cast<QComboBox*>(Tagged(tag));
    ASSERT_NE(list, nullptr) << tag;
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  // The Style section, shown by a click on its icon in the side bar's strip; a widget of its
  // view by tag.
  QWidget* StyleWidget(const char* tag)
  {
    CDV_VrimPropertiesSectionUI4Style* style = Workspace()->GetProperties()->GetStyleSection();
    CDV_VrimPropSideBarUI_Entry* entry = Workspace()->GetPropSideBar()->GetEntry(style->GetKind());
    const int64_t index = entry->GetGroup()->IndexOf(entry);
    const QPoint icon(20, static_cast<int>(entry->GetGroup()->GetTop() + 22 + 42 * index + 16));
    if (!style->IsViewLoaded() || style->GetNativeControllerOf() == nullptr ||
        !style->GetNativeControllerOf()->PeekRootView()->isVisible())
    {
      QTest::mouseClick(m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uPrb")), Qt::LeftButton,
                        Qt::NoModifier, icon);
      uitest::Flush();
    }
    CDVNS_ControllerBase* controller = style->GetNativeControllerOf();
    return controller != nullptr ? FindWidgetByTag(controller->PeekRootView(), uitest::TagOf(tag)) : nullptr;
  }
  // The Style section's template button: its menu opened, the item of the code chosen.
  bool ChooseTemplateMenuItem(const char* code)
  {
    auto* button = qobject_cast<CDVNS_VrimMenuNSButton*>(StyleWidget("bTpl"));
    if (button == nullptr || !button->isEnabled() || button->menu() == nullptr)
      return false;
    emit button->menu()->aboutToShow();
    for (QAction* item : button->menu()->actions())
      if (!item->isSeparator() && ObjectTag(item) == uitest::TagOf(code))
      {
        if (!item->isEnabled())
          return false;
        item->trigger();
        uitest::Flush();
        return true;
      }
    return false;
  }
  template <class T>
  static T* InnermostDialog()
  {
    CDVNS_WindowController* controller = GetInnermostModalController();
    return controller != nullptr ? dynamic_cast<T*>(controller->m_pCPPDlg) : nullptr;
  }
  // A cutter of the supported list made one of the user's and the current one.
  CDV_VrimCutter* UseCutter(int32_t family, int64_t subModel)
  {
    CDV_VrimCutter* cutter = FindCutterByCompany(GetCutterSelection(kVrimSupportedCutterList), family, -1);
    if (cutter == nullptr)
      return nullptr;
    CDV_VrimCutterList* mine = GetCutterSelection(kVrimUserCutterList);
    if (AddCutter(mine, cutter))
      m_pAddedCutter = cutter;
    cutter->SetSubModelIndex(subModel);
    SelectCutter(mine, cutter);
    Workspace()->UpdateCutterState();
    uitest::Flush();
    return cutter;
  }

  vrimtest::TempDir m_dir;
  vrimtest::PanelScript m_panels;
  CDV_FilePanelFactory m_oldPanels;
  CDV_VrimCutter* m_pAddedCutter = nullptr;
};

TEST_F(EntryPoints, FileScanAndCutPutsTheStraightenedScanOnThePageWithItsMarks)
{
  StartWithProject();
  // The scan: a white letter sheet lying askew on the grey glass of the scanner (100 dpi).
  const std::vector<cv::Point> sheet = {{120, 90}, {960, 130}, {930, 1220}, {80, 1180}};
  cv::Mat scan(1300, 1050, CV_8UC3, cv::Scalar(90, 90, 90));
  cv::fillConvexPoly(scan, sheet, cv::Scalar(255, 255, 255));
  const std::string path = m_dir.File("scan.png");
  ASSERT_TRUE(WriteBgrPng(scan, path));

  const int64_t steps = Workspace()->GetDocument()->m_pUndoManager->GetCount();
  bool loaded = false;
  WhenShown(kVrimScanCutWindowClass, [&] {
    auto* dialog = InnermostDialog<CDV_VrimScanCutDialog>();
    ASSERT_NE(dialog, nullptr);
    m_panels.answers.push_back(path);
    uitest::Click("bLod");
    loaded = dialog->m_strImagePath == path;
    // The handles go onto the sheet's corners: top-left, top-right, bottom-left, bottom-right.
    const int order[4] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
    {
      dialog->m_corners[i][0] = sheet[static_cast<size_t>(order[i])].x;
      dialog->m_corners[i][1] = sheet[static_cast<size_t>(order[i])].y;
    }
    // A letter sheet; its corners are the marks.
    auto* sizes = qobject_cast<QComboBox*>(Tagged("mSiz"));
    ASSERT_NE(sizes, nullptr);
    ASSERT_EQ(sizes->itemText(0).toStdString(), "8.5\" x 11\"");
    sizes->setCurrentIndex(0);
    emit sizes->activated(0);
    uitest::Click("cMrk");
    uitest::Click("ok  ");
    if (InnermostDialog<CDV_VrimScanCutDialog>() == dialog)
    {
      ADD_FAILURE() << "still open on page " << dialog->GetPage() << " custom " << dialog->IsCustomMarks() << " w "
                    << dialog->GetSheetWidth() << " out " << dialog->GetOutputPath();
      uitest::Click("not!");
    }
  });
  ASSERT_TRUE(Choose("mS2C"));
  EXPECT_TRUE(loaded);
  // One image of the sheet's 8.5 x 11 inches, added as one step, and the marks at its corners.
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* image = Page()->GetRoot()->GetChild(0);
  EXPECT_EQ(image->m_nKind, kVrimKindImage);
  const CDV_Box2d box = image->GetBounds();
  EXPECT_NEAR((box.maxX - box.minX) / GetUnitsPerInch(), 8.5, 0.02);
  EXPECT_NEAR((box.maxY - box.minY) / GetUnitsPerInch(), 11.0, 0.02);
  EXPECT_EQ(Workspace()->GetDocument()->m_pUndoManager->GetCount(), steps + 1);
  EXPECT_NE(Page()->m_nRegMarkType, 0);
}

TEST_F(EntryPoints, TheSheetScannersCutMenuItemMakesAMarkedMatPhotoThePagesScanImage)
{
  StartWithProject();
  // Without the sheet-scanning model the Cut menu has no such item.
  EXPECT_EQ(MenuItem("mISn"), nullptr);
  ASSERT_NE(UseCutter(39, 25), nullptr);
  QAction* item = MenuItem("mISn");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text().toStdString(), "VZK Quenta");

  // The photo of a marked mat, as the scanner's camera took it.
  const std::string photo = m_dir.File("mat.png");
  ASSERT_TRUE(WriteBgrPng(iscantest::MarkedMatPhoto(), photo));
  bool straightened = false;
  WhenShown(kVrimVzkIScanWindowClass, [&] {
    auto* dialog = InnermostDialog<CDV_VrimVzkIScanDialog>();
    ASSERT_NE(dialog, nullptr);
    m_panels.answers.push_back(photo);
    uitest::Click("bInp");
    straightened = uitest::RunUntil([&] { return dialog->GetResult() != nullptr; });
    uitest::Click("ok  ");
  });
  ASSERT_TRUE(Choose("mISn"));
  EXPECT_TRUE(straightened);
  ASSERT_NE(Page()->m_pScanAttachment, nullptr);
  CDV_VrimObject* group = CDV_VrimVzkIScanDialog::GetPageScanGroup(Page());
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->GetChildCount(), 1);
  EXPECT_EQ(group->GetChild(0)->m_nKind, kVrimKindImage);
}

TEST_F(EntryPoints, TheCutSettingsConnectionPaneOpensTheNetworkServiceWindow)
{
  StartWithProject();
  // The main window's Cut menu offers no such item: the cut settings window's connection pane
  // (Cut > Cut...) has the button.
  EXPECT_EQ(MenuItem("mWif"), nullptr);
  ASSERT_NE(UseCutter(3, 0), nullptr);
  bool visible = false, opened = false;
  WhenShown(kVrimCutSettingsWindowClass, [&] {
    QWidget* button = Tagged("mWif");
    visible = button != nullptr && button->isVisible();
    WhenShown(kDV_WifiManagerController, [&] {
      opened = true;
      EXPECT_NE(Tagged("bDis"), nullptr);
      GetInnermostModalController()->GetRootView()->window()->close();
    });
    uitest::Click("mWif");
    uitest::Flush();
    uitest::Click("not!");
  });
  ASSERT_TRUE(Choose("zUvo"));
  EXPECT_TRUE(visible);
  EXPECT_TRUE(opened);
}

TEST_F(EntryPoints, ACsvOfNamesFillsAPageOfTagsThroughTheTemplateButtonAndIsCutToAPlotFile)
{
  ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
  StartWithProject();
  const std::string names = m_dir.File("names.csv");
  std::ofstream(names) << "Name\nAnn\nBob\nCy\nDee\n";

  // A text on the page, typed with the text tool; selected.
  for (const char* p = "TAG"; *p; ++p)
    ASSERT_EQ(Workspace()->TypeCharacter(static_cast<unsigned char>(*p), 2), 1);
  Workspace()->CommitEdit();
  ASSERT_TRUE(Choose("sall"));
  ASSERT_EQ(Page()->GetSelection()->GetCount(), 1);

  // Style > template button > Data Sources...: a CSV source "Names" of the file's first column.
  bool added = false;
  WhenShown(kVrimTemplateWindowController, [&] {
    SetField("eDnm", "Names");
    m_panels.answers.push_back(names);
    uitest::Click("bChf");
    ChooseListEntry("mDtp", 2);  // text
    // The first row names the column; each use takes the next row.
    for (const char* box : {"mHdc", "cInc"})
      if (auto* check = qobject_cast<QAbstractButton*>(Tagged(box)); check && !check->isChecked())
        check->click();
    uitest::Click("bAdd");
    CDV_VrimTemplateDataSourceList* sources = VrimTemplateSourcesOf(Workspace()->GetDocument());
    added = sources != nullptr && sources->m_vecSources.size() == 1;
    uitest::Click("ok  ");
  });
  ASSERT_TRUE(ChooseTemplateMenuItem("mDSe"));
  ASSERT_TRUE(added);

  // The text takes part in the template with that source.
  auto* take = qobject_cast<QAbstractButton*>(StyleWidget("cTpl"));
  ASSERT_NE(take, nullptr);
  take->click();
  auto* source = qobject_cast<QComboBox*>(StyleWidget("mTpl"));
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(source->count(), 2);
  source->setCurrentIndex(1);
  emit source->activated(1);
  uitest::Flush();

  // Template Pages...: two columns and two rows of tags on a page.
  WhenShown(kVrimTemplatePreviewController, [&] {
    SetField("eCol", "2");
    SetField("eRow", "2");
    uitest::Click("ok  ");
  });
  ASSERT_TRUE(ChooseTemplateMenuItem("mDSw"));
  EXPECT_EQ(Workspace()->GetDocument()->m_templateSettings.m_nColumns, 2);
  EXPECT_EQ(Workspace()->GetDocument()->m_templateSettings.m_nCopiesPerPage, 4);

  // Make Template Pages: one more page, the four names in a grid.
  ASSERT_TRUE(ChooseTemplateMenuItem("mDSp"));
  CDV_VrimDocument* document = Workspace()->GetDocument();
  ASSERT_EQ(document->GetPageCount(), 2);
  CDV_VrimPage* tags = document->m_vecPages[1];
  std::multiset<std::string> shown;
  for (int64_t i = 0; i < tags->GetRoot()->GetChildCount(); ++i)
    if (auto* text = dynamic_cast<CDV_VrimObjectGroupText*>(tags->GetRoot()->GetChild(i)))
      shown.insert(text->MakeNameFromText(0, false));
  EXPECT_EQ(shown, (std::multiset<std::string>{"Ann", "Bob", "Cy", "Dee"}));

  // Cut that page to a plot file: an outline for every outline of the names' letters.
  document->SetCurrentPageIndex(1);
  Workspace()->RefreshAfterDocumentChange(2);
  // The tags' common box in inches.
  std::vector<CDV_VrimObject*> cuttable;
  tags->GetRoot()->CollectCuttable(cuttable);
  ASSERT_FALSE(cuttable.empty());
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (CDV_VrimObject* object : cuttable)
  {
    const CDV_Box2d box = object->GetBounds();
    minX = std::min(minX, box.minX), maxX = std::max(maxX, box.maxX);
    minY = std::min(minY, box.minY), maxY = std::max(maxY, box.maxY);
  }
  const double unit = GetUnitsPerInch();
  CDV_VrimCutter* cutter = UseCutter(3, 0);
  ASSERT_NE(cutter, nullptr);
  ASSERT_TRUE(cutter->SelectSubModelByName("AM-Generic HPGL"));
  Workspace()->UpdateCutterState();
  ASSERT_TRUE(CutToPlotFile([&] { return Choose("zUvo"); }, m_dir.Str(), "tags.plt"));
  const std::string stream = vrimtest::ReadBytes(m_dir.File("tags.plt"));
  ASSERT_EQ(stream.rfind("IN;PA;SP1;", 0), 0u) << stream;
  // The pen-down moves span the four tags at 1000 units an inch, grown by the blade offset
  // (the model's 0.3 mm, 12 units) on either side; the cutter may turn the design a quarter.
  long plotMinX = 1L << 40, plotMinY = 1L << 40, plotMaxX = -(1L << 40), plotMaxY = -(1L << 40);
  size_t moves = 0;
  for (size_t at = stream.find("PD"); at != std::string::npos; at = stream.find("PD", at + 2), ++moves)
  {
    const size_t comma = stream.find(',', at);
    const long x = std::stol(stream.substr(at + 2, comma - at - 2)), y = std::stol(stream.substr(comma + 1));
    plotMinX = std::min(plotMinX, x), plotMaxX = std::max(plotMaxX, x);
    plotMinY = std::min(plotMinY, y), plotMaxY = std::max(plotMaxY, y);
  }
  ASSERT_GT(moves, 0u);
  // The list form gives the pair by value: the two-argument one refers to its arguments.
  const auto spans =
      std::minmax({std::lround((maxX - minX) / unit * 1000) + 24, std::lround((maxY - minY) / unit * 1000) + 24});
  const auto plotted = std::minmax({plotMaxX - plotMinX, plotMaxY - plotMinY});
  EXPECT_NEAR(plotted.first, spans.first, 30) << stream;
  EXPECT_NEAR(plotted.second, spans.second, 30) << stream;
}

}  // namespace

}  // namespace entry_points_test
