// The main menu as the program loads it (resources/menus/MainMenu.menu): an item whose command is
// not built yet is disabled; every enabled item does something on a page with two selected
// squares (a step to undo, a page, a window, a file panel, a zoom, a size ...). One row per item of
// the file: an item added to the file without a row here fails.
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CommandSourcesSupport.h"
#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutcommands/pierce/CDV_VrimPierceDialog.h"
#include "cutjob/settings/CDV_VrimCustomMaterialSizeDialog.h"
#include "cutcommands/pierce/CDV_VrimPierceSetup.h"
#include "cutjob/tiling/CDV_VrimTilingSetup.h"
#include "cutcommands/weeding/CDV_VrimWeedDialog.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/ObjectTestShapes.h"
#include "effects/CDV_VrimObjectLattice.h"
#include "effects/CDV_VrimRhinestoneDialog.h"
#include "effects/CDV_VrimRhinestoneScatterDialog.h"
#include "export/CDV_VrimBatchFcmDialog.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"
#include "printcut/print/CDV_Printer.h"
#include "printcut/scan/CDV_VrimPrintCutScanSetup.h"
#include "support/ScriptedFilePanel.h"
#include "text/CDV_VrimMonogramDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "trace/CDV_VrimImageFxDialog.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimAutotraceViews.h"
#include "ui/native/CDVNS_VrimImageFxPreview.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"
#include "ui/native/CDVNS_VrimTileViews.h"
#include "ui/native/CDVNS_VrimWeedPreview.h"
#include "workspace/CDV_VrimCustomMatSizeDialog.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Style.h"
#include "workspace/CDV_VrimObjectCopyBuffer.h"
#include "workspace/CDV_VrimQuickbarUI.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"
#include "workspace/MatViewTestSupport.h"
#include "trace/CDV_VrimAutotrace4Dialog.h"

namespace main_menu_test {

namespace {

using namespace cmdtest;
using uitest::CodesOfOtherMenuFiles;
using uitest::CollectItemCodes;
using uitest::ItemCodesOfMenuFile;
using uitest::TagsOfLayoutButtons;

// The program's wiring of the windows the menu's commands open, made before the workspace (its
// document list takes the page printer when it is made); the hooks are put back at the end.
class MenuWiring
{
public:
  MenuWiring()
      : m_savedDocument(GetDocumentHooks()), m_savedObject(GetObjectHooks()), m_savedServices(GetSelectionServices())
  {
    InstallUndoHooks();
    InstallJurnUndoIO();
    InstallGroupingHooks();
    InstallPagePrinter();
    GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int cloneFlags, int attributeFlags) {
      return source ? source->Clone(cloneFlags, attributeFlags) : nullptr;
    };
    InstallFxDialogs();
    InstallStyleWindowControllers();
    DeclareStyleWindowControllers();
    InstallLatticeHooks();
    InstallPierceHooks();
    DeclarePierceWindowController();
    DeclareWeedingWindowController();
    RegisterWeedPreviewPeers();
    InstallTiling();
    RegisterTileViewPeers();
    RegisterImageFxPreviewPeers();
    DeclareImageFxWindowControllers();
    RegisterAutotraceWindowPeers(kDV_AutotraceLayoutName);
    DeclareRhinestoneWindowControllers();
    DeclareRhinestoneScatterWindowController();
    DeclareBatchFcmWindowController();
    DeclareCustomMaterialSizeWindow();
    DeclareCustomMatSizeWindow();
    InstallPrintCutScanWindows();
    DeclareWorkspaceRecordWindows();
    DeclareNativeControllerClass(kVrimMonogramWindow, CDV_ControllerKind::Window);
    DeclareNativeControllerClass(kVrimMonogramFrameView, CDV_ControllerKind::Pane);
    DeclareNativeControllerClass(kVrimMonogramTextView, CDV_ControllerKind::Pane);
  }
  ~MenuWiring()
  {
    SetUndoElementIOFactory(nullptr);
    GetDocumentHooks() = m_savedDocument;
    GetObjectHooks() = m_savedObject;
    GetSelectionServices() = m_savedServices;
  }

private:
  CDV_VrimDocumentHooks m_savedDocument;
  CDV_VrimObjectHooks m_savedObject;
  CDV_VrimSelectionServices m_savedServices;
};

class MainMenuTest : public MenuWiring, public CommandTest
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    CommandTest::SetUp();
    // The program's import window: here it records that it was asked.
    m_savedImport = GetWorkspaceImportHooks();
    GetWorkspaceImportHooks().chooseImportFile = [this](void*, CDV_Path&) {
      m_vWindows.push_back("import window");
      return false;
    };
    m_savedTextHooks = GetWorkspaceTextHooks();
    GetWorkspaceTextHooks().setStyleAlignment = [this](int alignment) { m_vAlignments.push_back(alignment); };
    // The mat view the window always has.
    m_matView.SetPeer(&m_matPeer);
    m_matView.SetMatSize(0, 12, 12);
    m_Workspace.SetMatView(&m_matView);
    m_oldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panels); });
    ASSERT_TRUE(FindMenuResource("MainMenu", m_path));
    m_pRoot.reset(LoadMenuResourceFile(m_path, "MainMenu", nullptr));
    ASSERT_NE(m_pRoot, nullptr);
    // The program's binding: each top menu to the workspace's menu of its tag, then the menus'
    // own start-up pass.
    for (QAction* top : m_pRoot->actions())
      if (top->menu() != nullptr)
        if (CDV_Menu* menu = m_Workspace.GetMenuById(ObjectTag(top)))
        {
          menu->AttachNativeMenu(AsNativeMenu(top->menu()));
          m_vBound.push_back(menu);
        }
    m_Workspace.BindCommandMenus();
    m_Workspace.InitMenus();
    m_Workspace.RemoveUnusedMenuItems();
    NewPage();
  }

  // The only open document: one page with two overlapping squares of an inch, both selected,
  // and a third one apart.
  void NewPage()
  {
    CloseDocuments();
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
    m_matOwner.m_pDocument = m_pDocument;
    const double inch = GetUnitsPerInch();
    for (double at : {0.0, inch / 2, inch * 4})
    {
      CDV_VrimObject* square = vrimtest::NewRectShape(at, at, inch, inch);
      // Stroked in red over their black fill, so that swapping the two shows.
      CDV_Color red;
      red.SetFromRgbValue(0xFF0000);
      square->SetStrokeColor(red);
      m_pPage->GetRoot()->AddChild(square);
      if (at < inch)
        m_pPage->GetSelection()->AddObject(square, false, true);
    }
    // A mat and material of a size that no menu item names, at a zoom that is not the fit.
    m_pDocument->SetMatSizeRaw(13000, 13000);
    m_pDocument->m_dZoom = 0.5;
    m_Workspace.GetCopyBuffer().CopySelection(nullptr);
    m_Workspace.RefreshAfterDocumentChange(2);
  }
  void TearDown() override
  {
    CloseDocuments();
    m_Workspace.SetMatView(nullptr);
    GetWorkspaceTextHooks() = m_savedTextHooks;
    GetWorkspaceImportHooks() = m_savedImport;
    m_Workspace.CommandState().layerMenu.ReleaseNative();
    m_Workspace.CommandState().matSizeMenu.ReleaseNative();
    m_Workspace.CommandState().materialSizeMenu.ReleaseNative();
    for (CDV_Menu* menu : m_vBound)
      menu->ReleaseNative();
    m_pRoot.reset();
    SetFilePanelFactory(m_oldPanels);
    ApplicationSettings().ApplyDefaults();
    ResetObjectStyle(GetCurrentStyle());
    CommandTest::TearDown();
    CDV_PrefsManager::ResetAllForTesting();
  }

  // Where an item is now: "removed", "off" or "on".
  std::string StateOf(const std::string& code)
  {
    std::string state = "removed";
    for (CDV_Menu* menu : m_vBound)
      if (FindState(*menu, CodeOf(code.c_str()), state))
        break;
    return state;
  }
  static bool FindState(CDV_Menu& menu, int64_t tag, std::string& state)
  {
    if (menu.IndexOfCommand(tag) >= 0)
    {
      state = menu.IsItemEnabled(tag, false) ? "on" : "off";
      return true;
    }
    for (int64_t i = 0; i < menu.GetItemCount(); ++i)
    {
      CDV_Menu sub;
      if (menu.GetSubMenu(i, sub) && FindState(sub, tag, state))
        return true;
    }
    return false;
  }

  std::set<CDV_VrimObject*> SelectedObjects()
  {
    const std::vector<CDV_VrimObject*>& objects = m_pPage->GetSelection()->GetObjects();
    return std::set<CDV_VrimObject*>(objects.begin(), objects.end());
  }

  // The checked items of the main menu, by code, at any depth.
  std::set<int64_t> CheckedItems()
  {
    std::set<int64_t> checked;
    CollectChecked(m_pRoot.get(), checked);
    return checked;
  }
  static void CollectChecked(QMenu* menu, std::set<int64_t>& checked)
  {
    for (QAction* action : menu->actions())
      if (action->menu() != nullptr)
        CollectChecked(action->menu(), checked);
      else if (action->isChecked())
        checked.insert(ObjectTag(action));
  }

  // How many objects of the page are hidden, and how many locked.
  std::pair<int64_t, int64_t> HiddenAndLocked(CDV_VrimObject* container)
  {
    std::pair<int64_t, int64_t> counts{0, 0};
    for (int64_t i = 0; i < container->GetChildCount(); ++i)
    {
      CDV_VrimObject* child = container->GetChild(i);
      counts.first += child->IsVisible() ? 0 : 1;
      counts.second += child->IsLocked() ? 1 : 0;
      const std::pair<int64_t, int64_t> below = HiddenAndLocked(child);
      counts.first += below.first;
      counts.second += below.second;
    }
    return counts;
  }

  // The page's top-level objects in stacking order.
  std::vector<CDV_VrimObject*> StackingOrder()
  {
    std::vector<CDV_VrimObject*> order;
    for (int64_t i = 0; i < m_pPage->GetRoot()->GetChildCount(); ++i)
      order.push_back(m_pPage->GetRoot()->GetChild(i));
    return order;
  }

  // Which of the window's bars show: the toolbar, status bar, page bar and project bar.
  std::vector<bool> Bars()
  {
    return {m_Workspace.IsToolbarShown(), m_Workspace.IsStatusBarShown(), m_Workspace.IsPageBarShown(),
            m_Workspace.IsProjectBarShown()};
  }

  // Runs the item's command with every window it opens closed at once; what it did.
  std::string Observe(const std::string& code) { return Observe(CodeOf(code.c_str())); }
  std::string Observe(int64_t code)
  {
    CDV_VrimDocument* document = m_Workspace.GetDocument();
    CDV_UndoManager* undo = document ? document->m_pUndoManager : nullptr;
    const int64_t steps = undo ? undo->GetCount() : 0;
    const int64_t documents = m_Workspace.GetDataList()->GetDocumentCount();
    const int64_t pages = document ? document->GetPageCount() : 0;
    const double zoom = document ? document->m_dZoom : 0.0;
    const int64_t matWidth = document ? document->m_nMatWidth : 0, matHeight = document ? document->m_nMatHeight : 0;
    const int64_t materialWidth = document ? document->m_nMaterialWidth : 0;
    const int64_t materialHeight = document ? document->m_nMaterialHeight : 0;
    const size_t alerts = m_Alerts.GetAlerts().size(), panels = m_panels.requests.size();
    const size_t windows = m_vWindows.size(), notFound = m_Workspace.m_vNotFound.size();
    const size_t runs = m_pRunner->m_vCalls.size();
    const int exits = m_Workspace.m_nExits;
    const int64_t objects = m_pPage->GetRoot()->GetChildCount();
    const std::set<CDV_VrimObject*> selected = SelectedObjects();
    const bool copied = !m_Workspace.GetCopyBuffer().IsEmpty();
    const size_t alignments = m_vAlignments.size();
    const std::vector<bool> bars = Bars();
    const SDV_SettingsRect frame = ApplicationSettings().m_MainWindow;
    const CDV_VrimObjectStyle& current = GetCurrentStyle();
    const std::tuple<int32_t, int32_t, CDV_Color, CDV_Color> style{current.m_nFillType, current.m_nStrokeType,
                                                                   current.m_clrFill, current.m_clrStroke};
    const int32_t orientation = document ? document->m_nOrientation : 0;
    const int32_t units = document ? document->m_nMatUnits : 0;
    const bool preview = m_matView.IsInOutputPreview();
    const std::set<int64_t> checked = CheckedItems();
    const std::pair<int64_t, int64_t> hiddenAndLocked = HiddenAndLocked(m_pPage->GetRoot());
    std::vector<std::string> opened;
    // Every modal window the command opens is closed with its close button as soon as it shows.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
      if (QWidget* modal = uitest::ModalWindow())
      {
        opened.push_back(modal->objectName().toStdString());
        modal->close();
      }
    });
    closer.start();
    m_bHandled = m_Workspace.OnCommand(code);
    closer.stop();
    uitest::Flush();
    // Windows shown without a modal run.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->isWindow() && !widget->objectName().isEmpty())
      {
        opened.push_back(widget->objectName().toStdString());
        widget->close();
      }
    uitest::Flush();

    std::string seen;
    auto add = [&](const std::string& what) { seen += (seen.empty() ? "" : ", ") + what; };
    for (const std::string& name : opened)
      add("window " + name);
    document = m_Workspace.GetDocument();
    undo = document ? document->m_pUndoManager : nullptr;
    if (undo && undo->GetCount() != steps)
      add("undo step");
    if (m_Workspace.GetDataList()->GetDocumentCount() != documents)
      add("documents");
    if (document && document->GetPageCount() != pages)
      add("pages");
    if (document && document->m_dZoom != zoom)
      add("zoom");
    if (document && (document->m_nMatWidth != matWidth || document->m_nMatHeight != matHeight))
      add("mat size");
    if (document && (document->m_nMaterialWidth != materialWidth || document->m_nMaterialHeight != materialHeight))
      add("material size");
    if (m_Alerts.GetAlerts().size() != alerts)
      add("message");
    if (m_panels.requests.size() != panels)
      add("file panel");
    if (m_vWindows.size() != windows)
      add(m_vWindows.back());
    if (m_Workspace.m_vNotFound.size() != notFound)
      add("cutter not found");
    if (m_pRunner->m_vCalls.size() != runs)
      add("cut run");
    if (m_Workspace.m_nExits != exits)
      add("exit");
    if (document == m_pDocument && document->GetCurrentPage() == m_pPage)
    {
      if (m_pPage->GetRoot()->GetChildCount() != objects)
        add("objects");
      if (SelectedObjects() != selected)
        add("selection");
      const std::pair<int64_t, int64_t> nowHiddenAndLocked = HiddenAndLocked(m_pPage->GetRoot());
      if (nowHiddenAndLocked.first != hiddenAndLocked.first)
        add("visibility");
      if (nowHiddenAndLocked.second != hiddenAndLocked.second)
        add("locks");
    }
    if (m_Workspace.GetCopyBuffer().IsEmpty() == copied)
      add("copied");
    if (m_vAlignments.size() != alignments)
      add("text alignment");
    if (Bars() != bars)
      add("bars");
    const SDV_SettingsRect nowFrame = ApplicationSettings().m_MainWindow;
    if (nowFrame.m_nLeft != frame.m_nLeft || nowFrame.m_nTop != frame.m_nTop || nowFrame.m_nRight != frame.m_nRight ||
        nowFrame.m_nBottom != frame.m_nBottom)
      add("window frame");
    if (!(std::make_tuple(current.m_nFillType, current.m_nStrokeType, current.m_clrFill, current.m_clrStroke) == style))
      add("style of new objects");
    // The mat's orientation and units are choices of the mat's context menu: chosen again, they
    // stay.
    if (document && document->m_nOrientation != orientation)
      add("orientation");
    else if (document && (code == CodeOf("mMoH") || code == CodeOf("mMoV")))
      add("chosen already");
    if (document && document->m_nMatUnits != units)
      add("units");
    else if (document && (code == CodeOf("mRu1") || code == CodeOf("mRu2") || code == CodeOf("mRu3")))
      add("chosen already");
    if (m_matView.IsInOutputPreview() != preview)
      add("preview");
    // A switch or a choice among several (the align reference) shows in its own check mark;
    // chosen again, a choice stays checked.
    const bool wasChecked = checked.count(code) != 0;
    const bool isChecked = CheckedItems().count(code) != 0;
    if (isChecked != wasChecked)
      add(isChecked ? "checked" : "unchecked");
    else if (isChecked)
      add("checked already");

    return seen.empty() ? "nothing" : seen;
  }

  QString m_path;
  bool m_bHandled = false;  // what the last observed command answered
  std::unique_ptr<CDVNS_NSMenu> m_pRoot;
  std::vector<CDV_Menu*> m_vBound;
  vrimtest::PanelScript m_panels;
  CDV_FilePanelFactory m_oldPanels;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimWorkspaceTextHooks m_savedTextHooks;
  CDV_VrimWorkspaceImportHooks m_savedImport;
  std::vector<int> m_vAlignments;
  mattest::FakeOwner m_matOwner;
  mattest::FakePeer m_matPeer;
  CDV_VrimControlMat m_matView{&m_matOwner};
};

TEST_F(MainMenuTest, NoEnabledItemAnswersAndDoesNothing)
{
  // Each item of the menu file: "removed" (this program does not offer it), "off" (its command
  // is not built yet, or needs another selection) or what running it on the page showed.
  const std::map<std::string, std::string> rows = {
      {"abou", "off"},
      {"pref", "off"},
      {"mUsb", "message"},
      {"mUpd", "removed"},
      {"mIPl", "message"},
      {"quit", "documents, exit"},
      {"new ", "off"},
      {"open", "file panel"},
      {"clos", "documents"},
      {"clsa", "documents"},
      {"save", "file panel"},
      {"svas", "file panel"},
      {"rvrt", "off"},
      {"mImp", "import window"},
      {"mImg", "file panel"},
      {"mTlf", "file panel"},
      {"mExp", "file panel"},
      {"mTbm", "window CDVNS_VrimAutotraceWindowController"},
      {"mS2C", "window CDVNS_VrimScanCutWindowController"},
      {"mFCM", "window CDVNS_VrimBatchFcmWindowController"},
      {"mPgP", "documents"},
      // The publish and share windows come with the program's start-up and an account server.
      {"mPbC", "off"},
      {"mShr", "off"},
      // Without a printer the PDF file destination stands in: the panels open.
      {"page", "window CDVNS_VrimPageLayoutWindowController"},
      {"prnt", "window CDVNS_VrimPrintPanelWindowController"},
      {"mPrO", "checked"},
      {"undV", "off"},
      {"redV", "off"},
      {"cut ", "undo step, objects, selection, copied"},
      {"copy", "copied"},
      {"past", "off"},
      {"mPst", "off"},
      {"mPsf", "off"},
      {"mOxx", "undo step, objects, selection"},
      {"sall", "selection"},
      {"mDsl", "selection"},
      {"mObg", "undo step, objects, selection"},
      {"mObu", "off"},
      {"mOaF", "undo step"},
      {"mOaf", "undo step"},
      {"mOab", "off"},
      {"mOaB", "off"},
      {"mOth", "undo step"},
      {"mOtv", "undo step"},
      {"mOtF", "undo step"},
      {"mOtm", "window CDVNS_VrimObjectMoveWindowController"},
      {"mOtr", "window CDVNS_VrimObjectRotateWindowController"},
      {"mOts", "window CDVNS_VrimObjectScaleWindowController"},
      {"mOlL", "undo step"},
      {"mOlH", "undo step"},
      {"mOlR", "undo step"},
      {"mOlT", "undo step"},
      {"mOlV", "undo step"},
      {"mOlB", "undo step"},
      {"mOlC", "undo step"},
      {"mOlP", "checked"},
      {"mOlS", "checked"},
      {"mODl", "off"},
      {"mODh", "off"},
      {"mODr", "off"},
      {"mODx", "off"},
      {"mODt", "off"},
      {"mODv", "off"},
      {"mODb", "off"},
      {"mODy", "off"},
      {"mODp", "checked already"},
      {"mODs", "checked"},
      {"mODB", "checked"},
      {"mObh", "selection, visibility"},
      {"mObH", "visibility"},
      {"mObs", "off"},
      {"mObl", "selection, locks"},
      {"mObL", "locks"},
      {"mObk", "off"},
      {"mObb", "off"},
      {"mOmg", "undo step, objects, selection"},
      {"mCPm", "undo step, objects, selection"},
      {"mCPr", "off"},
      {"mCMm", "undo step, objects, selection"},
      {"mCMr", "off"},
      {"mOSw", "undo step, style of new objects"},  // the style follows the selection shown
      {"mOrx", "off"},
      {"mOdu", "window CDVNS_VrimDuplicateWindowController"},
      {"mOdr", "window CDVNS_VrimDuplicateRotatedWindowController"},
      {"mLyf", "undo step, objects"},
      {"mLyd", "undo step, objects, selection"},
      {"mLyc", "undo step, objects"},
      {"mLyp", "off"},
      {"mLy0", "undo step"},
      {"mLy1", "undo step"},
      {"mLy2", "off"},
      {"mLy3", "off"},
      {"mLsw", "nothing"},  // the squares are shown already
      {"mLhd", "selection, visibility"},
      {"mLvt", "selection, visibility"},
      {"mLlk", "selection, locks"},
      {"mLun", "nothing"},  // and unlocked
      {"mLlt", "selection, locks"},
      {"mLEa", "nothing"},  // and have no children to open or close
      {"mLCa", "nothing"},
      {"mNun", "undo step, objects, selection"},
      {"mNin", "undo step, objects, selection"},
      {"mNex", "undo step, objects, selection"},
      {"mNab", "undo step, objects, selection"},
      {"mNba", "undo step, objects, selection"},
      {"mNof", "window CDVNS_VrimPathOffsetWindowController"},
      {"mNsm", "window CDVNS_VrimSimplifyWindowController"},
      {"mN2p", "undo step, selection"},
      {"mNtx", "undo step, selection"},
      {"mNFl", "undo step, selection"},
      {"mNrv", "undo step"},
      {"mNcl", "off"},
      {"mNjn", "off"},
      {"mNuj", "undo step"},
      {"mNbk", "off"},
      {"mNsp", "undo step, objects, selection"},
      {"mPgn", "undo step, pages"},
      {"mPgc", "pages"},
      {"mPgd", "message"},
      {"mPgp", "off"},
      {"mTAl", "text alignment"},
      {"mTAc", "text alignment"},
      {"mTAr", "text alignment"},
      {"mTso", "off"},
      {"mFPv", "off"},
      {"mFSg", "off"},
      {"mFSs", "off"},
      {"mFSl", "off"},
      {"mZmi", "zoom"},
      {"mZmo", "zoom"},
      {"mZma", "zoom"},
      {"mZmf", "zoom"},
      {"mGrd", "unchecked"},
      {"mSrl", "unchecked"},
      {"mDou", "checked"},
      {"mScc", "checked"},
      {"mVSg", "checked"},
      {"mVSb", "checked"},
      {"mVSc", "checked"},
      {"mVSl", "checked"},
      {"mVSd", "checked"},
      {"mSL0", "checked already"},
      {"mSL1", "checked"},
      {"mSL2", "checked"},
      {"mSL3", "checked"},
      {"mSL4", "checked"},
      {"mSL5", "checked"},
      {"mSL6", "checked"},
      {"mSL7", "checked"},
      {"mSL8", "checked"},
      {"mSL9", "checked"},
      {"mSLa", "checked"},
      {"mSLb", "checked"},
      {"mSLc", "checked"},
      {"mSLd", "checked"},
      {"mVGs", "checked already"},
      {"mVGh", "checked"},
      {"mVGl", "off"},
      {"mVGu", "off"},
      {"mVGx", "off"},
      {"mVGe", "window CDVNS_VrimGuidelinesWindowController"},
      {"mSz1", "zoom, mat size, material size, checked"},
      {"mSz2", "zoom, mat size, material size, checked"},
      {"mSz3", "zoom, mat size, material size, checked"},
      {"mSzD", "zoom, mat size, material size, checked"},
      {"mSz4", "zoom, mat size, material size, checked"},
      {"mSz6", "zoom, mat size, material size, checked"},
      {"mSz7", "zoom, mat size, material size, checked"},
      {"mSzO", "zoom, mat size, material size, checked"},
      {"mSz5", "window CDVNS_VrimCustomMatSizeWindowController, checked already"},
      {"mVSt", "bars"},
      {"mVSs", "bars"},
      {"mVSp", "bars"},
      {"mVSj", "bars"},
      {"zUvo", "CDVNS_VrimCutterManagerWindowController 2941"},
      {"mP2c", "CDVNS_VrimCutterManagerWindowController 2941"},
      {"mPz1", "material size, checked"},
      {"mPz2", "material size, checked"},
      {"mPz3", "material size, checked"},
      {"mPz4", "material size, checked"},
      {"mPz5", "material size, checked"},
      {"mPz6", "material size"},  // cut to the mat: a custom size
      {"mPz7", "window CDVNS_VrimCustomMaterialSizeWindowController, checked already"},
      {"mCtS", "CDVNS_VrimCutterManagerWindowController 2941"},
      {"mMgC", "CDVNS_VrimCutterManagerWindowController 2941"},
      {"mWif", "removed"},
      {"mOAr", "removed"},
      {"mOPr", "removed"},
      {"mO3r", "window CDVNS_VrimFx3dRotateWindowController"},
      {"mOBr", "window CDVNS_VrimFxBarrelDistortionWindowController"},
      {"mObW", "window CDVNS_VrimFxBridgeWarpWindowController"},
      {"mOBl", "window CDVNS_VrimFxBulgeWindowController"},
      {"mOcs", "window CDVNS_VrimFxCastShadowWindowController"},
      {"mORy", "window CDVNS_VrimFxRaysWindowController"},
      {"mOTc", "window CDVNS_VrimFxTitleCrawlWindowController"},
      {"mOTu", "window CDVNS_VrimFxTunaCanWindowController"},
      {"mOWr", "window CDVNS_VrimFxWrapperWindowController"},
      {"mOMo", "window CDVNS_VrimMonogramWindowController"},
      {"mOBc", "window CDVNS_VrimBarCodeWindowController"},
      {"mOQR", "window CDVNS_VrimQRCodeWindowController"},
      {"mOSy", "window CDVNS_VrimSymmetricalMirrorWindowController, selection"},
      {"mONs", "window CDVNS_VrimFxNestWindowController"},
      {"mNrd", "window CDVNS_VrimFxRoundCornersWindowController"},
      {"mNdv", "undo step, objects, selection"},
      {"mNDv", "undo step, objects, selection"},
      {"mNdt", "window CDVNS_VrimPathDetailsWindowController"},
      {"mOWv", "window CDVNS_VrimFxWaveWindowController"},
      {"mOds", "window CDVNS_VrimFxDropShadowWindowController"},
      {"mOLt", "window CDVNS_VrimLatticeWindowController, selection"},
      {"mOrh", "window CDVNS_VrimRhinestoneWindowController2, selection"},
      {"mOrR", "window CDVNS_VrimRhinestoneScatterWindowController, selection"},
      {"mO3d", "window CDVNS_VrimFxExtrudeWindowController"},
      {"mOlf", "window CDVNS_VrimLineFillWindowController6"},
      {"mOKn", "window CDVNS_VrimKnockoutWindowController, selection"},
      {"mOOp", "window CDVNS_VrimObjectOnPathWindowController, selection"},
      {"mOpc", "window CDVNS_VrimPierceWindowController"},
      {"mOWd", "window CDVNS_VrimWeedingWindowController"},
      {"mOTl", "window CDVNS_VrimTilingWindowController"},
      {"mOsh", "window CDVNS_VrimShadowLayerWindowController"},
      {"mOPz", "window CDVNS_VrimPuzzleGeneratorWindowController"},
      {"mIbw", "window IDD_IMAGE_FX_BLACKWHITE"},
      {"mIbr", "window IDD_IMAGE_FX_BRIGHTNESS"},
      {"mIgr", "window IDD_IMAGE_FX_GRAYSCALE"},
      {"mIhf", "window IDD_IMAGE_FX_HALFTONE"},
      {"mWka", "zoom, window frame"},
      {"mWkb", "zoom"},
      {"mWks", "window CDVNS_VrimSaveWorkspaceWindowController"},
      {"mWkm", "window CDVNS_VrimManageWorkspaceWindowController"},
      {"mWns", "off"},
      {"mWNt", "off"},
      {"help", "off"},
      {"mSup", "off"},
      {"mSys", "off"},
      {"mBuy", "off"},
      {"mlEN", "off"},
      {"mlDE", "off"},
      {"mlES", "off"},
      {"mlFR", "off"},
      {"mlIT", "off"},
      {"mlJA", "off"},
      {"mlNL", "off"},
      {"mlPT", "off"},
      {"mlRU", "off"},
      {"mlZH", "off"},
      {"mlZT", "off"},
  };
  const std::vector<std::string> codes = ItemCodesOfMenuFile(m_path);
  ASSERT_FALSE(codes.empty());
  for (const std::string& code : codes)
    EXPECT_EQ(rows.count(code), 1u) << "the item \"" << code << "\" of the menu file has no row";

  for (const std::string& code : codes)
  {
    auto row = rows.find(code);
    if (row == rows.end())
      continue;
    // Each item is looked at on a fresh page with its two selected squares.
    NewPage();
    const std::string state = StateOf(code);
    if (row->second == "removed" || row->second == "off")
    {
      EXPECT_EQ(state, row->second) << code;
      continue;
    }
    EXPECT_EQ(state, "on") << code;
    EXPECT_EQ(Observe(code), row->second) << code;
  }
}

// The command code as its four letters, or as its number.
std::string CodeName(int64_t code)
{
  std::string letters;
  for (int shift = 24; shift >= 0; shift -= 8)
    letters += static_cast<char>((code >> shift) & 0xFF);
  for (char c : letters)
    if (c < 0x20 || c > 0x7E)
      return std::to_string(code);
  return letters;
}

TEST_F(MainMenuTest, NoCommandOfTheTablesIsTakenAndDoesNothing)
{
  // Every code of the shared command table, the platform table, the menu files of the main menu
  // and the mat's context menus, and the quick bar: on the page with its two selected squares a
  // code is either refused (its command is not built, or has nothing to work on) or does
  // something a user sees.
  std::set<int64_t> codes;
  for (int64_t code : CDV_VrimWorkspaceUI::GetSharedCommandCodes())
    codes.insert(code);
  for (int64_t code : CDV_VrimWorkspaceDialog::GetPlatformCodes())
    codes.insert(code);
  for (const char* name : {"MainMenu", "IDR_CMENU_DOCUMENT", "IDR_CMENU_OBJECT"})
  {
    QString path;
    ASSERT_TRUE(FindMenuResource(name, path)) << name;
    for (const std::string& code : ItemCodesOfMenuFile(path))
      codes.insert(CodeOf(code.c_str()));
  }
  for (int i = 0; i < CDV_VrimQuickbarUI::kButtonCount; ++i)
    if (int64_t code = CDV_VrimQuickbarUI::ButtonCode(i))
      codes.insert(code);
  ASSERT_GT(codes.size(), 300u);

  std::string empty;
  size_t taken = 0;
  for (int64_t code : codes)
  {
    NewPage();
    // An item the menus show disabled on this page cannot be chosen: its command may leave the
    // page as it is (Undo with nothing done, Distribute with two objects).
    const std::string state = StateOf(CodeName(code));
    const std::string seen = Observe(code);
    if (!m_bHandled)
      continue;
    ++taken;
    if (seen == "nothing" && state != "off")
      empty += (empty.empty() ? "" : " ") + CodeName(code);
  }
  EXPECT_EQ(empty, "");
  EXPECT_GT(taken, 150u);
}

TEST_F(MainMenuTest, EveryCommandOfTheTablesHasAWayIn)
{
  // What reaches the command switch in the program: the main menu as it stands after start-up
  // (every item with its key), the other menu files, the buttons of the window layouts, the quick
  // bar, the footer's buttons, the Document section's mat sizes and the Cut menu's sheet scanner
  // item that the Style section adds for its cutter.
  std::set<int64_t> reached;
  for (CDV_Menu* menu : m_vBound)
    CollectItemCodes(AsQMenu(menu->GetNativeMenu()), reached);
  for (int64_t code : CodesOfOtherMenuFiles())
    reached.insert(code);
  for (int64_t tag : TagsOfLayoutButtons())
    reached.insert(tag);
  for (int i = 0; i < CDV_VrimQuickbarUI::kButtonCount; ++i)
    reached.insert(CDV_VrimQuickbarUI::ButtonCode(i));
  for (int64_t code : GetFooterCommandCodes())
    reached.insert(code);
  for (const SDV_VrimDocumentMatSize& size : GetDocumentMatSizes())
    reached.insert(size.command);
  reached.insert(kVrimSheetScanCommand);

  // The codes that nothing sends, each with its reason.
  const std::map<std::string, std::string> unreached = {
      {"800", "the store adverts' button: no window of this program shows adverts (Help > Design Store sends mBuy)"},
      {"m2s2", "hands the page to a version-2 program, which this platform does not have"},
      {"mClb", "no menu holds it: the Cut menu leaves out the calibration of one family's laser"},
      {"mClo", "no menu holds it: the Cut menu leaves out the calibration of one family's laser origin"},
      {"mClz", "no menu holds it: the Cut menu leaves out one family's laser pointer"},
      {"mCon", "no menu holds it: the Cut menu leaves it out; a code of no action, which the switch leaves unhandled"},
      {"mMTl", "no menu holds it: the Cut menu leaves out the mat's load"},
      {"mMTu", "no menu holds it: the Cut menu leaves out the mat's unload"},
      {"mPra", "no menu holds it: the Cut menu leaves it out; a code of no action, which the switch leaves unhandled"},
      {"mMTt", "no menu names the mat toggle (nor its load and unload, which the Cut menu leaves out)"},
      {"mDWM", "the store's download window: the design library's tab menu takes the item out"},
      {"mSnc", "the store's design sync: no menu names it"},
      {"mFrm", "no menu holds it: the Help menu leaves out the forum (and start-up would take it out)"},
      {"mVid", "no menu holds it: the Help menu leaves out the videos (and start-up would take it out)"},
      {"mUpd", "removed at start-up unless the installation names an update server"},
      {"mWlb", "no menu holds it: the Window menu leaves it out (Window > Design Library sends mWns)"},
      {"mOAr", "removed from the Effects menu at start-up"},
      {"mOPr", "removed from the Effects menu at start-up"},
      {"mOBg", "no menu holds it: the Effects menu leaves it out (the stencil bridge is a tool)"},
      {"mLCc", "the Layer menu never enables it"},
      {"mLEc", "the Layer menu never enables it"},
      {"mLmd", "the layer list's move down: no behaviour in any host"},
      {"mLmu", "the layer list's move up: no behaviour in any host"},
      {"mLyh", "a layer list hook with no behaviour in any host"},
      {"mLyk", "a layer list hook with no behaviour in any host"},
      {"mLct", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mMGc", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mMGp", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mMKk", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mMKo", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mMUc", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mMVx", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mNsh", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mWpl", "a code of no action that no menu names: the switch leaves it unhandled"},
      {"mlD1", "a language item of no language that no menu names: the switch leaves it unhandled"},
      {"mlNO", "a language item of no language that no menu names: the switch leaves it unhandled"},
      {"mMCb", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCc", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCe", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCg", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCh", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCo", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCp", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCr", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCv", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mMCx", "a mat colour code that no menu names (a redraw and nothing more): the switch leaves it unhandled"},
      {"mTs0", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs1", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs2", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs3", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs4", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs5", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs6", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs7", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs8", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
      {"mTs9", "a text size preset: no menu names it (Text > Font Size... sets any size)"},
  };

  std::set<int64_t> codes;
  for (int64_t code : CDV_VrimWorkspaceUI::GetSharedCommandCodes())
    codes.insert(code);
  for (int64_t code : CDV_VrimWorkspaceDialog::GetPlatformCodes())
    codes.insert(code);
  std::string missing, listedButReached;
  for (int64_t code : codes)
  {
    const bool listed = unreached.count(CodeName(code)) != 0;
    if (reached.count(code) == 0 && !listed)
      missing += (missing.empty() ? "" : " ") + CodeName(code);
    if (reached.count(code) != 0 && listed)
      listedButReached += (listedButReached.empty() ? "" : " ") + CodeName(code);
  }
  EXPECT_EQ(missing, "");
  EXPECT_EQ(listedButReached, "");
  // The main menu as its file holds it, before start-up takes items out.
  std::set<std::string> inMenuFile;
  for (const std::string& code : ItemCodesOfMenuFile(m_path))
    inMenuFile.insert(code);
  for (const auto& [code, reason] : unreached)
  {
    // A reason that says start-up removes the item holds: the menu file has it (and the menus
    // after start-up do not, as the check above holds).
    if (reason.find("at start-up") != std::string::npos && reason.find("start-up would") == std::string::npos)
      EXPECT_EQ(inMenuFile.count(code), 1u) << code << ": no menu holds it, though its reason says start-up removes it";
    const bool number = code.find_first_not_of("0123456789") == std::string::npos;
    EXPECT_EQ(codes.count(number ? std::stoll(code) : CodeOf(code.c_str())), 1u) << code << " is no command of the tables";
    EXPECT_FALSE(reason.empty()) << code;
    // A reason that says the switch leaves the code unhandled holds: sent, it is not taken.
    if (reason.find("leaves it unhandled") != std::string::npos)
    {
      NewPage();
      Observe(CodeOf(code.c_str()));
      EXPECT_FALSE(m_bHandled) << code << " is taken, though its reason says it is not";
    }
  }
}

TEST_F(MainMenuTest, ForwardDeleteHandsTheDeletionToTheCurrentTool)
{
  // The select tool deletes the two selected squares as one step; with nothing selected the
  // code is not taken.
  m_matView.SetTool(kDV_ToolArrow, true);
  EXPECT_EQ(Observe("mOxx"), "undo step, objects, selection");
  EXPECT_TRUE(m_bHandled);
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(Observe("mOxx"), "nothing");
  EXPECT_FALSE(m_bHandled);
}

TEST_F(MainMenuTest, DeletingTheSelectionIsOneStepAndShowsTheEmptySelection)
{
  const int64_t steps = m_pDocument->m_pUndoManager->GetCount();
  const size_t redraws = m_Workspace.m_vRedraws.size();
  m_Workspace.DeleteSelectedAndRefresh();
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), steps + 1);
  EXPECT_TRUE(m_pPage->GetSelection()->IsEmpty());
  ASSERT_GT(m_Workspace.m_vRedraws.size(), redraws);
  EXPECT_EQ(m_Workspace.m_vRedraws.back(), 0);
  // The undo step brings both squares back.
  m_Workspace.OnCommand(CodeOf("undV"));
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 3);
}

TEST_F(MainMenuTest, TabStepsTheSelectionToTheNeighbourObject)
{
  // The page holds squares A, B (both selected, A first) and C; a step starts from A.
  CDV_VrimObject* a = m_pPage->GetRoot()->GetChild(0);
  CDV_VrimObject* b = m_pPage->GetRoot()->GetChild(1);
  CDV_VrimObject* c = m_pPage->GetRoot()->GetChild(2);
  const size_t redraws = m_Workspace.m_vRedraws.size();
  EXPECT_TRUE(m_Workspace.SelectObjectsBy(-1));  // the entry after A
  EXPECT_EQ(SelectedObjects(), std::set<CDV_VrimObject*>{b});
  EXPECT_GT(m_Workspace.m_vRedraws.size(), redraws);
  EXPECT_TRUE(m_Workspace.SelectObjectsBy(-1));
  EXPECT_EQ(SelectedObjects(), std::set<CDV_VrimObject*>{c});
  EXPECT_TRUE(m_Workspace.SelectObjectsBy(-1));  // round to the first
  EXPECT_EQ(SelectedObjects(), std::set<CDV_VrimObject*>{a});
  EXPECT_TRUE(m_Workspace.SelectObjectsBy(1));  // the entry before A: round to the last
  EXPECT_EQ(SelectedObjects(), std::set<CDV_VrimObject*>{c});
  // With nothing selected nothing is chosen; without a document nothing runs.
  m_pPage->GetSelection()->DeselectAll();
  EXPECT_TRUE(m_Workspace.SelectObjectsBy(1));
  EXPECT_TRUE(SelectedObjects().empty());
  CloseDocuments();
  EXPECT_FALSE(m_Workspace.SelectObjectsBy(1));
}

TEST_F(MainMenuTest, TheApplicationsWindowsTurnTheirItemsOn)
{
  // Off while the application has not installed the window a command opens; on once it has.
  const char* const codes[] = {"abou", "pref", "mSys", "new ", "mPgp", "mImp", "mMgC"};
  const SDV_WorkspaceShellHooks savedShell = GetWorkspaceShellHooks();
  const SDV_WorkspaceWindowHooks savedWindows = GetWorkspaceWindowHooks();
  SetWorkspaceShellHooks(SDV_WorkspaceShellHooks());
  SetWorkspaceWindowHooks(SDV_WorkspaceWindowHooks());
  GetWorkspaceImportHooks().chooseImportFile = nullptr;
  m_Workspace.RefreshMenuState();
  for (const char* code : codes)
    EXPECT_EQ(StateOf(code), "off") << code;

  SDV_WorkspaceShellHooks shell;
  shell.runAbout = [](CDV_VrimWorkspaceUI&) {};
  shell.runOptions = [](CDV_VrimWorkspaceUI&, int64_t) {};
  shell.writeReport = [](CDV_VrimWorkspaceUI&) { return true; };
  shell.runNewProject = [](CDV_VrimWorkspaceUI&) { return int64_t(0); };
  SetWorkspaceShellHooks(shell);
  SDV_WorkspaceWindowHooks windows;
  windows.createPageWindow = [](CDV_VrimWorkspaceUI&, CDV_VrimPage*) -> CDV_Dialog* { return nullptr; };
  windows.createCutterManager = [](CDV_VrimWorkspaceUI&) -> CDV_Dialog* { return nullptr; };
  SetWorkspaceWindowHooks(windows);
  GetWorkspaceImportHooks().chooseImportFile = [](void*, CDV_Path&) { return false; };
  // The application installs its windows before the menus first take their state; here the
  // menus are enabled again as a document coming into view enables them.
  m_Workspace.GetMenuById(9999)->EnableAll(true);
  for (int64_t id : {9999, 1000, 1010})
    m_Workspace.GetMenuById(id)->EnableAll(true);
  m_Workspace.RefreshAfterDocumentChange(2);
  for (const char* code : codes)
    EXPECT_EQ(StateOf(code), "on") << code;
  SetWorkspaceShellHooks(savedShell);
  SetWorkspaceWindowHooks(savedWindows);
}

TEST_F(MainMenuTest, TheFlipBooleanAndFontSizeItemsFollowTheSelection)
{
  // The page holds two overlapping squares and a third apart.
  struct Row
  {
    int selected;
    const char* flips;
    const char* weld;
    const char* twoObjectForms;
  };
  const Row rows[] = {
      {0, "off", "off", "off"},
      {1, "on", "off", "off"},
      {2, "on", "on", "on"},
      {3, "on", "on", "off"},
  };
  for (const Row& row : rows)
  {
    CDV_VrimSelection* selection = m_pPage->GetSelection();
    selection->DeselectAll();
    for (int i = 0; i < row.selected; ++i)
      selection->AddObject(m_pPage->GetRoot()->GetChild(i), false, true);
    m_Workspace.RefreshMenuState();
    for (const char* code : {"mOth", "mOtv"})
      EXPECT_EQ(StateOf(code), row.flips) << row.selected << " " << code;
    EXPECT_EQ(StateOf("mNun"), row.weld) << row.selected;
    for (const char* code : {"mNin", "mNex", "mNab", "mNba"})
      EXPECT_EQ(StateOf(code), row.twoObjectForms) << row.selected << " " << code;
    EXPECT_EQ(StateOf("mTso"), "off") << row.selected;  // no text among them
  }
}

TEST_F(MainMenuTest, TheImagePanelOffersThePictureFormats)
{
  m_panels.answers.push_back("");  // cancelled: nothing is imported
  EXPECT_EQ(Observe("mImg"), "file panel");
  ASSERT_EQ(m_panels.requests.size(), 1u);
  const CDV_FilePanelRequest& request = m_panels.requests[0];
  EXPECT_EQ(request.m_Kind, CDV_FilePanelKind::Open);
  EXPECT_TRUE(request.m_bHasTitle);
  EXPECT_EQ(request.m_strTitle, Text(2172));
  std::string formats;
  for (const CDV_FilePanelFormat& format : request.m_vFormats)
    formats += (formats.empty() ? "" : "|") + format.m_strDescription;
  ASSERT_EQ(request.m_vFormats.size(), 7u) << formats;
  EXPECT_EQ(request.m_vFormats.front().m_strDescription, "All Images");
  EXPECT_EQ(request.m_vFormats.front().m_vExtensions, (std::vector<std::string>{"bmp", "gif", "jpg", "jpeg", "png", "tif", "tiff"}));
  EXPECT_TRUE(request.m_vFormats.back().m_bAnyType);
}

TEST_F(MainMenuTest, InstallFontOffersTheFontFormatsAndListsTheChosenFont)
{
  const std::string source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (!std::filesystem::exists(source))
    GTEST_SKIP() << "no DejaVu Sans Mono to install";
  CDV_VrimFontList fonts;
  CDV_VrimTextServices& services = GetTextServices();
  const auto saved = services.getFontLists;
  services.getFontLists = [&] { return &fonts; };
  vrimtest::TempDir folder;
  const std::string broken = folder.File("broken.ttf");
  std::ofstream(broken) << "not a font";

  // A file that is no font: the message, and nothing installed.
  m_panels.answers.push_back(broken);
  EXPECT_EQ(Observe("mTlf"), "message, file panel");
  EXPECT_EQ(AlertTexts().back(), Text(10000) + "|" + Text(3028));
  EXPECT_TRUE(m_Workspace.GetInstalledFontFiles().empty());
  ASSERT_EQ(m_panels.requests.size(), 1u);
  const CDV_FilePanelRequest& request = m_panels.requests[0];
  EXPECT_EQ(request.m_Kind, CDV_FilePanelKind::Open);
  std::vector<std::string> formats;
  for (const CDV_FilePanelFormat& format : request.m_vFormats)
    formats.push_back(format.m_bAnyType ? "any" : format.m_strDescription);
  ASSERT_EQ(formats.size(), 4u);
  EXPECT_EQ(formats[0], "Font Files (*.ttf, *.otf, *.opf)");
  EXPECT_EQ(request.m_vFormats[0].m_vExtensions, (std::vector<std::string>{"ttf", "otf", "opf"}));
  EXPECT_EQ(request.m_vFormats[1].m_vExtensions, (std::vector<std::string>{"ttf"}));
  EXPECT_EQ(request.m_vFormats[2].m_vExtensions, (std::vector<std::string>{"otf"}));
  EXPECT_EQ(formats[3], "any");

  // A font: listed and announced by name; chosen again, it is neither added nor announced twice.
  m_panels.answers.push_back(source);
  EXPECT_EQ(Observe("mTlf"), "message, file panel");
  EXPECT_EQ(AlertTexts().back(), Text(3026) + "|The font \"DejaVu Sans Mono Book\" is now in the font lists.");
  ASSERT_EQ(fonts.GetCount(kVrimFontListAll), 1);
  EXPECT_STREQ(fonts.GetFont(0, kVrimFontListAll)->GetName().GetBuffer(), "DejaVu Sans Mono Book");
  m_panels.answers.push_back(source);
  EXPECT_EQ(Observe("mTlf"), "file panel");
  EXPECT_EQ(m_Workspace.GetInstalledFontFiles().size(), 1u);
  EXPECT_EQ(fonts.GetCount(kVrimFontListAll), 1);
  services.getFontLists = saved;
  CDV_VrimFont::SetCurrentFontList(nullptr);
}

TEST_F(MainMenuTest, TheMatsContextMenusLoseTheItemsOfCommandsNotBuilt)
{
  CDV_Menu menu;
  BoundMenu items(&menu, {"mZmi", "mGrd", "mSrl", "mRu1", "mMoH", "mSz5", "mSz2"});
  CDV_VrimWorkspaceMatOwner owner(&m_Workspace);
  owner.DisableUnbuiltMatItems(&menu);
  std::string on;
  for (const char* code : {"mZmi", "mGrd", "mSrl", "mRu1", "mMoH", "mSz5", "mSz2"})
    if (menu.IsItemEnabled(CodeOf(code), false))
      on += code;
  EXPECT_EQ(on, "mZmimGrdmSrlmRu1mMoHmSz5mSz2");
}

}  // namespace

}  // namespace main_menu_test
