#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "ui/CDV_VrimMenuButton.h"
#include "workspace/CDV_VrimControlPageBar.h"
#include "workspace/CDV_VrimQuickbarUI.h"
#include "workspace/CDV_VrimStatusBarUI.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_VrimProcess.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "printcut/print/CDV_PrinterSystem.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "workspace/commands/CDV_VrimWorkspaceFiles.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "document/selection/CDV_VrimSelection.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesParentView.h"

namespace {

// The message of a print without a printer.
constexpr int kVrimNoPrinterStringId = 3245;
// The message of a PDF file that could not be written.
constexpr int kVrimPdfFileFailedStringId = 3718;
// A help page that could not be opened; the support page has its own text.
constexpr int kVrimPageFailedId = 3031;
constexpr int kVrimSupportPageFailedId = 3097;
// The message after a change of the interface language.
constexpr int kVrimLanguageTitleId = 3192;
constexpr int kVrimLanguageTextId = 3193;

// The desktop commands. Codes that are handled without an action here are listed too: the
// switch reports them handled.
const int64_t kPlatformCodes[] = {
  800,                 DV_FourCC("abou"), DV_FourCC("bPgm"), DV_FourCC("help"), DV_FourCC("m2s2"),
  DV_FourCC("mBuy"),   DV_FourCC("mClz"), DV_FourCC("mCon"), DV_FourCC("zUvo"), DV_FourCC("mDWM"),
  DV_FourCC("mDou"),   DV_FourCC("mFrm"), DV_FourCC("mGrd"), DV_FourCC("mLct"), DV_FourCC("mMCb"),
  DV_FourCC("mMCc"),   DV_FourCC("mMCe"), DV_FourCC("mMCg"), DV_FourCC("mMCh"), DV_FourCC("mMCo"),
  DV_FourCC("mMCp"),   DV_FourCC("mMCr"), DV_FourCC("mMCv"), DV_FourCC("mMCx"), DV_FourCC("mMGc"),
  DV_FourCC("mMGp"),   DV_FourCC("mMKk"), DV_FourCC("mMKo"), DV_FourCC("mMUc"), DV_FourCC("mMVx"),
  DV_FourCC("mMgC"),   DV_FourCC("mMoH"), DV_FourCC("mMoV"), DV_FourCC("mN2C"), DV_FourCC("mN2P"),
  DV_FourCC("mN2S"),   DV_FourCC("mN2E"), DV_FourCC("mNdt"), DV_FourCC("mNsh"), DV_FourCC("mO3d"),
  DV_FourCC("mOWd"),   DV_FourCC("mOdu"), DV_FourCC("mOrR"), DV_FourCC("mOrh"), DV_FourCC("mOxx"),
  DV_FourCC("mP2c"),   DV_FourCC("mPbC"), DV_FourCC("mPra"), DV_FourCC("mPrO"), DV_FourCC("mPrv"),
  DV_FourCC("mPsf"),   DV_FourCC("mPst"), DV_FourCC("mPz1"), DV_FourCC("mPz2"), DV_FourCC("mPz3"),
  DV_FourCC("mPz4"),   DV_FourCC("mPz5"), DV_FourCC("mPz6"), DV_FourCC("mPz7"), DV_FourCC("mRu1"),
  DV_FourCC("mRu2"),   DV_FourCC("mRu3"), DV_FourCC("mScc"), DV_FourCC("mShr"), DV_FourCC("mSrl"),
  DV_FourCC("mSup"),   DV_FourCC("mSys"), DV_FourCC("mSz1"), DV_FourCC("mSz2"), DV_FourCC("mSz3"),
  DV_FourCC("mSz4"),   DV_FourCC("mSz5"), DV_FourCC("mSz6"), DV_FourCC("mSz7"), DV_FourCC("mSzD"),
  DV_FourCC("mSzF"),   DV_FourCC("mSzG"), DV_FourCC("mSzO"), DV_FourCC("mTlf"), DV_FourCC("mTs0"),
  DV_FourCC("mTs1"),   DV_FourCC("mTs2"), DV_FourCC("mTs3"), DV_FourCC("mTs4"), DV_FourCC("mTs5"),
  DV_FourCC("mTs6"),   DV_FourCC("mTs7"), DV_FourCC("mTs8"), DV_FourCC("mTs9"), DV_FourCC("mTso"),
  DV_FourCC("mUpd"),   DV_FourCC("mUsb"), DV_FourCC("mVSt"), DV_FourCC("mVSs"), DV_FourCC("mVSp"),
  DV_FourCC("mVSj"),   DV_FourCC("mVid"), DV_FourCC("mWNt"), DV_FourCC("mWka"), DV_FourCC("mWkb"),
  DV_FourCC("mWkm"),   DV_FourCC("mWks"), DV_FourCC("mWlb"), DV_FourCC("mWns"), DV_FourCC("mWpl"),
  DV_FourCC("mZma"),   DV_FourCC("mZmf"), DV_FourCC("mZmi"), DV_FourCC("mZmo"), DV_FourCC("mlDE"),
  DV_FourCC("mlEN"),   DV_FourCC("mlES"), DV_FourCC("mlFR"), DV_FourCC("mlIT"), DV_FourCC("mlJA"),
  DV_FourCC("mlNL"),   DV_FourCC("mlPT"), DV_FourCC("mlRU"), DV_FourCC("mlZH"), DV_FourCC("mlZT"),
  DV_FourCC("mlD1"),   DV_FourCC("mlNO"), DV_FourCC("page"), DV_FourCC("pref"), DV_FourCC("prnt"),
  DV_FourCC("quit"),
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_VrimWorkspaceDialog
// ---------------------------------------------------------------------------------------------

CDV_VrimWorkspaceDialog::CDV_VrimWorkspaceDialog()
    : m_nScrollX(0),
      m_nScrollY(0),
      m_nScrollMaxX(0),
      m_nScrollMaxY(0),
      m_nPropertyBarLeft(0),
      m_nPropertyBarStart(50),
      m_nLastWidth(0),
      m_nLastHeight(0)
{
  SetWorkspace(this);
  m_pToolsPanel = std::make_unique<CDV_VrimToolsPanel>(this);
  m_pToolsPanel->Create();
  m_pFooter = std::make_unique<CDV_VrimFooterUI4>(this);
  m_pFooter->Create();
}

CDV_VrimWorkspaceDialog::~CDV_VrimWorkspaceDialog() = default;

CDV_VrimToolsUI* CDV_VrimWorkspaceDialog::GetToolsPanel()
{
  return m_pToolsPanel.get();
}

CDV_VrimFooterUI* CDV_VrimWorkspaceDialog::GetFooter()
{
  return m_pFooter.get();
}

void CDV_VrimWorkspaceDialog::OnSelectionChanged(CDV_VrimSelection* selection, int64_t flags)
{
  CDV_VrimWorkspaceUI::OnSelectionChanged(selection, flags);
  if (m_pFooter)
    m_pFooter->OnSelectionChanged(selection);
  ShowSelectionStatus(selection);
  // The layer list marks the selected rows and lists what was just added.
  RefreshLayers(0);
  // The sections show the selection whether it is empty or not.
  RefreshProperties();
  CDV_VrimPropSideBarUI* bar = GetPropSideBar();
  if (bar != nullptr && ApplicationSettings().GetBool("auto_prop_tabs"))
  {
    if (selection != nullptr && !selection->IsEmpty() && selection->AllObjectsAreTexts())
      bar->ShowTextEntry(true);
    else
      bar->ShowDocumentOrPosSize(selection == nullptr || selection->IsEmpty());
  }
}

void CDV_VrimWorkspaceDialog::RefreshFooterZoom()
{
  if (auto* zoom = m_pFooter ? dynamic_cast<CDV_VrimFooterSectionUI_ToolZoom*>(m_pFooter->GetSection(4)) : nullptr)
    zoom->OnZoomChanged();
  // The zoom box shows the zoom the mat is drawn at, whichever way it changed.
  if (m_pStatusBar)
  {
    CDV_VrimControlMatUI* mat = GetMatView();
    CDV_VrimDocument* document = GetDocument();
    m_pStatusBar->SetZoomText(mat != nullptr ? mat->GetZoom() : document != nullptr ? document->m_dZoom : 1.0);
  }
}

void CDV_VrimWorkspaceDialog::RefreshLayers(int64_t flags)
{
  CDV_VrimWorkspaceUI::RefreshLayers(flags);
  // Every edit ends by refreshing the layers: the selection's size in the status bar and in the
  // Position and Size section follows it.
  CDV_VrimPage* page = GetCurrentPage();
  ShowSelectionStatus(page != nullptr ? page->GetSelection() : nullptr);
  RefreshPosSizeSection();
}

bool CDV_VrimWorkspaceDialog::OnCommand(int64_t code, CDV_CommandSender* sender)
{
  if (IsJobRunning())
    return false;
  if (ChooseFontItem(code) || ChooseWorkspaceItem(code) || ChooseCutterItem(code))
    return true;
  if (CDV_VrimWorkspaceUI::OnCommand(code, sender))
    return true;
  return OnPlatformCommand(code);
}

bool CDV_VrimWorkspaceDialog::ChooseFontItem(int64_t code)
{
  const int64_t index = code - kDV_FontMenuFirst;
  if (index < 0 || index >= GetFontCount())
    return false;
  ApplyFont(index, 9);
  CommitEdit();
  return true;
}

bool CDV_VrimWorkspaceDialog::ChooseWorkspaceItem(int64_t code)
{
  const int64_t index = code - kDV_WorkspaceRecordFirst;
  if (index < 0 || index >= ApplicationSettings().GetWorkspaceCount())
    return false;
  ApplicationSettings().SetInt("current_workspace", code - 5900);
  CommitEdit();
  ApplyWorkspaceRecord(index);
  if (ApplicationSettings().GetBool("auto_scale_mat_to_fit_window"))
    ZoomToFit(0);
  return true;
}

bool CDV_VrimWorkspaceDialog::ChooseCutterItem(int64_t code)
{
  const int64_t index = code - kDV_CutterMenuFirst;
  if (index < 0 || index >= GetCutterMenuCount())
    return false;
  OnCutterChoice(code);
  return true;
}

std::vector<int64_t> CDV_VrimWorkspaceDialog::GetPlatformCodes()
{
  return std::vector<int64_t>(std::begin(kPlatformCodes), std::end(kPlatformCodes));
}

bool CDV_VrimWorkspaceDialog::IsPlatformCommand(int64_t code)
{
  for (int64_t known : kPlatformCodes)
    if (known == code)
      return true;
  return false;
}

int64_t CDV_VrimWorkspaceDialog::TextSizeOfPreset(int64_t code)
{
  const int64_t digit = (code & 0xFF) - '0';
  return digit == 0 ? 10 : digit;
}

uint32_t CDV_VrimWorkspaceDialog::NodeTypeOfCommand(int64_t code)
{
  if (code == DV_FourCC("mN2C"))
    return 1;
  if (code == DV_FourCC("mN2S"))
    return 2;
  if (code == DV_FourCC("mN2E"))
    return 3;
  return 0;  // "mN2P", cusp
}

bool CDV_VrimWorkspaceDialog::OnPlatformCommand(int64_t code)
{
  // A code is handled only when its work runs: a code whose window or page this installation
  // lacks, or that has nothing to act on, is left unhandled (its item is off).
  if (!IsPlatformCommand(code))
    return false;
  const SDV_WorkspaceShellHooks& hooks = GetWorkspaceShellHooks();
  if (code == DV_FourCC("abou"))
    return hooks.runAbout && (hooks.runAbout(*this), true);
  if (code == DV_FourCC("mSys"))
    return hooks.writeReport && (hooks.writeReport(*this), true);
  if (code == DV_FourCC("pref"))
    return hooks.runOptions && (hooks.runOptions(*this, 0), true);
  if (code == DV_FourCC("mUpd"))
    return hooks.checkForUpdates && !GetOnlineServerAddress(EDV_OnlineServer::Update).empty() &&
           (hooks.checkForUpdates(*this), true);
  if (code == DV_FourCC("help") || code == DV_FourCC("mSup"))
    return OpenHelpPage(code == DV_FourCC("help") ? EDV_OnlinePage::Tutorials : EDV_OnlinePage::Support);
  if (LanguageOfCommand(code) != nullptr)
    return SwitchLanguage(code);
  // The store page: the Help menu's item and the store button of the adverts.
  if (code == DV_FourCC("mBuy") || code == 800)
    return OpenStoreCommand();
  if (code == DV_FourCC("mUsb"))
    return hooks.runUsbDriverWindow ? (hooks.runUsbDriverWindow(*this), true) : (ShowUsbAccessHelp(), true);
  if (code == DV_FourCC("quit"))
    return HandleWindowClose();
  if ((code & ~0xFF) == (DV_FourCC("mTs0") & ~0xFF) && (code & 0xFF) >= '0' && (code & 0xFF) <= '9')
    return ApplyTextSizePreset(code, TextSizeOfPreset(code));
  if (code == DV_FourCC("mTso"))
    return CanSetFontSize() && (OnFontSize(), true);
  // File > Install Font.
  if (code == DV_FourCC("mTlf"))
    return OpenFontDialog();
  // Path > Convert Nodes: the selected nodes to corner, cusp, smooth or symmetric nodes.
  if (code == DV_FourCC("mN2C") || code == DV_FourCC("mN2P") || code == DV_FourCC("mN2S") || code == DV_FourCC("mN2E"))
  {
    CDV_VrimControlMatUI* view = GetMatView();
    return view != nullptr && view->ConvertSelectedNodes(NodeTypeOfCommand(code)) > 0;
  }
  // File > Publish Content Online... and File > Share Project Online...
  if (code == DV_FourCC("mPbC") || code == DV_FourCC("mShr"))
  {
    const auto& run = code == DV_FourCC("mPbC") ? hooks.runPublishWindow : hooks.runShareWindow;
    return GetDocument() != nullptr && IsCommandBuilt(code) && (run(*this), true);
  }
  // Window > Project Information.
  if (code == DV_FourCC("mWNt"))
    return GetDocument() != nullptr && (OnProjectInfo(), true);
  // Forward delete: the current tool deletes what it has chosen (objects, nodes, characters).
  if (code == DV_FourCC("mOxx"))
    return HasWhatCommandNeeds(code) && GetMatView() != nullptr && GetMatView()->OnForwardDelete();
  // The page bar's menu button: the pages menu.
  if (code == DV_FourCC("bPgm"))
    return PopUpPagesMenu();
  if (code == DV_FourCC("mWka") || code == DV_FourCC("mWkb"))
  {
    // Chosen from the menu, a layout starts from its default frames.
    ApplyLayout(code == DV_FourCC("mWka") ? 1 : 0, true);
    if (ApplicationSettings().GetBool("auto_scale_mat_to_fit_window"))
      ZoomToFit(0);
    return true;
  }
  if (code == DV_FourCC("mWks"))
    return SaveWorkspace(), true;
  if (code == DV_FourCC("mWkm"))
    return ManageWorkspaces(), true;
  if (code == DV_FourCC("mMoH") || code == DV_FourCC("mMoV"))
    return ChooseOrientation(code), true;
  if (code == DV_FourCC("mZmf"))
    return ZoomToFit(0), true;
  // Mat sizes: one table for the command and the check mark; "mSz5" the custom size window.
  if (code == kVrimMatSizeOtherCode || FindSizeCode(GetMatSizeTable(), code) != nullptr)
    return ChooseMatSize(code), true;
  // Material sizes: the table's and the custom size window.
  if (code == kVrimMaterialSizeOtherCode || FindSizeCode(GetMaterialSizeTable(), code) != nullptr)
    return OnMaterialSizeCommand(code), true;
  if (code == DV_FourCC("page"))
  {
    if (!PrintSetupAndRedraw())
      ShowMessageBoxId(GetOwner(), 10000, kVrimNoPrinterStringId);
    return true;
  }
  if (code == DV_FourCC("mPrO"))
    return TogglePrintOutlinesOnly(), true;
  if (code == DV_FourCC("prnt"))
  {
    // Without a printer, or when the PDF file cannot be written, the user hears why.
    const int result = PrintDocument(nullptr);
    if (result == kDV_PrintErrNoPrinter)
      ShowMessageBoxId(GetOwner(), 10000, kVrimNoPrinterStringId);
    else if (result == kDV_PrintErrOutputFile)
      ShowMessageBoxId(GetOwner(), 10000, kVrimPdfFileFailedStringId);
    return true;
  }
  // Edit commands the platform window takes first.
  if (code == DV_FourCC("mPst"))
    return HasWhatCommandNeeds(code) && (OnPasteInPlace(), true);
  if (code == DV_FourCC("mPsf"))
    return HasWhatCommandNeeds(code) && (OnPasteFill(), true);
  // The View menu's bar switches.
  if (code == DV_FourCC("mVSt"))
    return ToggleToolbarCommand(), true;
  if (code == DV_FourCC("mVSs"))
    return ToggleStatusBarCommand(), true;
  if (code == DV_FourCC("mVSp"))
    return TogglePageBarCommand(), true;
  if (code == DV_FourCC("mVSj"))
    return ToggleProjectBarCommand(), true;
  // The other codes of the table (the download manager, the forum and video pages, the project
  // information and library windows, the mat colour items ...) have no window in this program:
  // they stay unhandled.
  return false;
}

bool CDV_VrimWorkspaceDialog::OpenHelpPage(EDV_OnlinePage page)
{
  const std::string& address = GetOnlinePageAddress(page);
  if (address.empty())
    return false;
  if (!GetDesktopServices().OpenUrl(address.c_str()))
    ShowMessageBoxId(GetOwner(), 10000, page == EDV_OnlinePage::Support ? kVrimSupportPageFailedId : kVrimPageFailedId);
  return true;
}

bool CDV_VrimWorkspaceDialog::SwitchLanguage(int64_t code)
{
  const char* language = LanguageOfCommand(code);
  const auto& load = GetWorkspaceShellHooks().loadLanguage;
  if (language == nullptr || !load || !load(language))
    return false;
  ApplicationSettings().m_sLanguageCode = language;
  CDV_MessageBox box(GetOwner(), 1, nullptr, nullptr);
  box.ShowId(kVrimLanguageTitleId, kVrimLanguageTextId);
  return true;
}

bool CDV_VrimWorkspaceDialog::OpenStoreCommand()
{
  if (!CDV_VrimWorkspaceOnline::IsSecureStoreAddress(CDV_VrimOnlineAccount::GetServerBaseOfKind(1)))
    return false;
  GetOnline().OpenStore();
  return true;
}

void CDV_VrimWorkspaceDialog::ShowUsbAccessHelp()
{
  // Nothing is installed or run from here: the user is told what to do with the rules file.
  const std::string rules = GetResourceFolderPath() + "/udev/60-vrim-cutters.rules";
  ShowMessageBox(GetOwner(), "USB Access",
                 "Cutters on USB need access rights once per computer. Copy the rules file\n\n%s\n\n"
                 "to /etc/udev/rules.d/ (as administrator), then run\n\n"
                 "udevadm control --reload-rules && udevadm trigger\n\n"
                 "and plug the cutter in again. Cutters on a serial adapter need the user in the group "
                 "\"dialout\" (sudo usermod -aG dialout $USER, then log in again).",
                 rules.c_str());
}

void CDV_VrimWorkspaceDialog::OnInstallCutPlugins()
{
  ShowMessageBox(GetOwner(), "Cut Plug-ins",
                 "%s", "Cut plug-ins come as packages of your system: install them with the system's package "
                 "manager. Nothing is installed from within the program.");
}

int64_t CDV_VrimWorkspaceDialog::OnCloseWindow()
{
  HandleWindowClose();
  return 1;
}

bool CDV_VrimWorkspaceDialog::OnClose()
{
  HandleWindowClose();
  return false;  // the window stays
}

bool CDV_VrimWorkspaceDialog::HandleWindowClose()
{
  CloseProjectsForQuit(kDV_PendingQuit);
  return true;
}

int64_t CDV_VrimWorkspaceDialog::PropertyBarStart(int64_t leftEdge)
{
  return leftEdge <= 350 ? 50 : leftEdge - 300;
}

int64_t CDV_VrimWorkspaceDialog::FittedPanelWidth(int64_t wanted, int64_t room)
{
  return std::min(wanted, std::max(room, kVrimPropPanelLeastWidth));
}

int64_t CDV_VrimWorkspaceDialog::OnSize(int64_t width, int64_t height)
{
  if (width == 0 || height == 0)
    return 0;
  KeepPanelLayout(m_LayoutItems.m_nWidth);
  ArrangeLayoutItemsCumulative(m_LayoutItems, width, height);
  // The welcome window covers the whole view.
  if (CDV_Dialog* welcome = GetWelcomeWindow())
    welcome->SetWindowRect(DV_RECT{0, 0, width, height});
  m_nLastWidth = width;
  m_nLastHeight = height;
  FitPropertyPanel(width);
  // The panel's split bar keeps within 300 of the strip (from 50 on a narrow window).
  if (CDV_Control* strip = GetWindowView(DV_FourCC("uPrb")))
  {
    DV_RECT frame;
    if (strip->GetFrame(frame))
      m_nPropertyBarLeft = frame.left;
  }
  m_nPropertyBarStart = PropertyBarStart(m_nPropertyBarLeft);
  if (m_pPropSplitBar != nullptr)
    m_pPropSplitBar->SetRangeForStrip(m_nPropertyBarStart, m_nPropertyBarLeft);
  return 1;
}

void CDV_VrimWorkspaceDialog::ScrollMatTo(int64_t x, int64_t y)
{
  int64_t maxX = 0, maxY = 0;
  GetMatScrollMaximum(maxX, maxY);
  auto clamp = [](int64_t value, int64_t maximum) {
    if (value < 1)
      return int64_t(0);
    return value > maximum ? maximum : value;
  };
  SetMatScrollOrigin(clamp(x, maxX), clamp(y, maxY));
}

std::string CDV_VrimWorkspaceDialog::GetMarkerFolder()
{
  return GetProgramConfigFolder();
}

bool CDV_VrimWorkspaceDialog::CheckMarkerFiles()
{
  const std::string folder = GetMarkerFolder();
  if (folder.empty())
    return true;
  CDV_Path logMarker(folder + "/DoVrimLog.txt");
  CDV_Path resetMarker(folder + "/DoVrimReset.txt");
  const bool log = logMarker.FileExists();
  const bool reset = resetMarker.FileExists();
  const SDV_WorkspaceShellHooks& hooks = GetWorkspaceShellHooks();
  const bool optionHeld = hooks.currentModifiers && (hooks.currentModifiers() & kDV_ModifierOption) != 0;
  if (log || optionHeld)
  {
    ShowMessageBox(nullptr, "Init Log", "%s", "A log of the start-up will be kept");
    SetLogging(true);
  }
  if (reset)
  {
    ShowMessageBox(nullptr, "Load Defaults", "%s", "Default settings will be loaded");
    ResetAppSettings(ApplicationSettings());
  }
  if (log)
    logMarker.DeleteFile();
  if (reset)
    resetMarker.DeleteFile();
  return true;
}

bool CDV_VrimWorkspaceDialog::BuildMenus()
{
  if (!m_MenuBar.Attach(GetParentHandle()))
    return false;
  for (int i = 0; i < kDV_MenuCount; ++i)
    m_MenuBar.GetMenuByTag(m_Menus[i], kDV_MenuIds[i]);
  if (CDV_Menu* app = GetMenuById(9999))
    app->SetItemTextId(11159, DV_FourCC("abou"));
  if (CDV_Menu* file = GetMenuById(1000))
  {
    int64_t index = file->IndexOfCommand(DV_FourCC("mRcP"));
    m_RecentMenu.Attach(*file, index >= 0 ? index : 23, kDV_RecentFileFirst);
  }
  LoadMatPresets();
  BindCommandMenus();
  InitMenus();
  return true;
}

bool CDV_VrimWorkspaceDialog::RemoveUnusedMenuItems()
{
  if (CDV_Menu* app = GetMenuById(9999))
  {
    // No self-update: the item asks the installation's update server, when there is one.
    if (!GetWorkspaceShellHooks().checkForUpdates || GetOnlineServerAddress(EDV_OnlineServer::Update).empty())
      app->RemoveItem(DV_FourCC("mUpd"), false);
  }
  // The local network cut service window opens from the cut settings window's connection pane.
  if (CDV_Menu* cut = GetMenuById(1006))
    cut->RemoveItem(DV_FourCC("mWif"), false);
  // The user's cutters the start-up read: one item each in the Cut menu, the chosen one checked
  // and named by the Cut item.
  RebuildCutterMenu();
  UpdateCutterState();
  return true;
}

bool CDV_VrimWorkspaceDialog::RegisterImageImporters()
{
  return false;
}

void CDV_VrimWorkspaceDialog::SetSplashProgress(int step)
{
  if (GetWorkspaceShellHooks().splashMessage)
    GetWorkspaceShellHooks().splashMessage(step);
}

void CDV_VrimWorkspaceDialog::ApplySettings(bool whole)
{
  CDV_VrimWorkspaceUI::ApplySettings(whole);
  if (whole)
  {
    // The bars come back as the user left them.
    const CDV_VrimApplicationSettings& bars = ApplicationSettings();
    ShowToolbar(bars.GetBool("show_toolbar"));
    ShowStatusBar(bars.GetBool("show_statusbar"));
    ShowPageBar(bars.GetBool("show_pagebar"));
    ShowProjectBar(bars.GetBool("show_projectbar"));
  }
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  const int64_t units = settings.GetCode("last_mat_units");
  if (whole && settings.GetBool("remember_last_mat_size"))
    ApplyRememberedMat(*document);
  else if (units >= 0 && units <= 2)
    document->SetMatUnits(static_cast<int>(units));
}

void CDV_VrimWorkspaceDialog::SaveSettingsAndQuit(bool quit)
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  if (CDV_VrimDocument* document = GetDocument())
    StoreRememberedMat(*document);
  // The window's place: its frame as it is when not maximised, and whether it is maximised.
  int64_t frame[4] = {};
  bool maximised = false;
  const auto& placement = GetWorkspaceShellHooks().mainWindowPlacement;
  if (!placement || !placement(frame, maximised))
  {
    DV_RECT rect;
    GetWindowRect(rect);
    frame[0] = rect.left, frame[1] = rect.top, frame[2] = rect.right, frame[3] = rect.bottom;
    maximised = false;
  }
  settings.m_MainWindow = {frame[0], frame[1], frame[2], frame[3]};
  settings.m_bMainWindowMaximised = maximised;
  // The design library window opens at the next start only when it is open now, where it is.
  if (CDV_Dialog* library = m_pLibraryWindow != nullptr ? m_pLibraryWindow->GetWindow() : nullptr)
  {
    settings.m_bShapesWindowShown = library->IsVisible();
    DV_RECT rect{};
    if (library->IsVisible())
      library->GetWindowRect(rect);
    if (rect.right > rect.left && rect.bottom > rect.top)
      settings.m_ShapesWindow = {rect.left, rect.top, rect.right, rect.bottom};
  }
  settings.SetBool("recover_crash", false);
  m_RecentMenu.CopyListTo(settings.m_RecentProjects);
  // The colour picker's custom colours go where the start reads them.
  if (CDV_VrimAppFolders* folders = FindFolderPathsRecord(this))
    CDV_ColorPickerDialog::SaveCustomColors(folders->GetFolder(kDV_AppFolderPrefs));
  // This run's folder goes when no other instance runs; a later start removes it otherwise.
  std::vector<CDV_VrimProcess*> running;
  ListRunningInstances(running, GetOwnProductKind());
  if (running.size() <= 1)
    RemoveProgramTempFolder();
  ClearPointerVector(running);
  SaveAppPreferences(settings);
  if (quit)
  {
    g_bQuitRequested = true;
    if (GetWorkspaceShellHooks().terminate)
      GetWorkspaceShellHooks().terminate();
  }
}

void CDV_VrimWorkspaceDialog::ExitApplication()
{
  SaveSettingsAndQuit(false);
  g_bTerminateAllowed = true;
  if (GetWorkspaceShellHooks().terminate)
    GetWorkspaceShellHooks().terminate();
}

void CDV_VrimWorkspaceDialog::EndForTheSystem()
{
  KeepRecoveryCopies();
  SaveSettingsAndQuit(false);
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimWorkspaceDialog5
// ---------------------------------------------------------------------------------------------

CDV_VrimWorkspaceDialog5::CDV_VrimWorkspaceDialog5() : m_bStarted(false) {}

CDV_VrimWorkspaceDialog5::~CDV_VrimWorkspaceDialog5() = default;

bool CDV_VrimWorkspaceDialog5::OnInitDialog()
{
  CheckMarkerFiles();
  SetupFolders();
  Log("VRIM 6;1");
  CheckStartupEnvironment();
  Log("Set Title");
  SetSplashProgress(1072);
  LoadResources();
  Log("Get Menus");
  LoadMenus();
  SetSplashProgress(1073);
  RegisterImageImporters();
  SetSplashProgress(1074);
  return true;
}

bool CDV_VrimWorkspaceDialog5::StartWorkspace()
{
  if (m_bStarted)
    return false;
  m_bStarted = true;
  BuildMenus();
  RemoveUnusedMenuItems();
  LoadFontMenu();
  ApplySettings(true);
  RebuildWorkspaceMenu();
  FinishStartup();
  return FinishStart();
}

void CDV_VrimWorkspaceDialog5::FinishStartup()
{
  Log("UI Done");
  const double scale = ApplicationSettings().m_fUiScale;
  if (scale != 1.0)
    ApplyUiScale(scale);
}
