#include "app/internal/CDV_VrimStartup.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/AppDelegate.h"
// Lattice attachment
#include "effects/CDV_VrimObjectLattice.h"
#include "projectfile/CDV_VrimJurnLatticeHooks.h"
#include "projectfile/CDV_VrimJurnPatternHooks.h"
#include "app/CDVNS_VrimSingleInstance.h"
#include "app/internal/CDV_VrimCommandLine.h"
#include "app/internal/CDV_VrimCutSettingsSetup.h"
#include "app/internal/CDV_VrimDigiGlue.h"
#include "app/internal/CDV_VrimDesignLibraryGlue.h"
#include "app/internal/CDV_VrimHookGlue.h"
#include "app/internal/CDV_VrimMatPrintGlue.h"
#include "app/internal/CDV_VrimLibraryGridGlue.h"
#include "app/internal/CDV_VrimLayersGlue.h"
#include "app/internal/CDV_VrimMirrorGlue.h"
#include "app/internal/CDV_VrimImportGlue.h"
#include "app/internal/CDV_VrimPublishGlue.h"
#include "online/CDV_VrimTemplateInstall.h"
#include "app/internal/CDV_VrimTemplateGlue.h"
#include "app/CDV_VrimInstallInfo.h"
#include "library/CDV_VrimMyLibraryInstall.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"
#include "ui/CDV_ProgressHUD.h"
#include "app/internal/CDV_VrimAppWindows.h"
#include "workspace/CDV_VrimProjectInfoPane_Rhinestones.h"
#include "workspace/CDV_VrimProjectReaderFlags.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "trace/CDV_VrimAutotrace4Dialog.h"
#include "brands/vzk/CDV_VrimVzkIScanDialog.h"
#include "app/internal/CDV_VrimMissingFiles.h"
#include "app/internal/CDV_VrimStartWindows.h"
#include "app/internal/CDV_VrimStoneGlue.h"
#include "app/internal/CDV_VrimLibraryFilesGlue.h"  // design library files: favourites, shape files
#include "app/internal/CDV_VrimTextGlue.h"
#include "app/internal/CDV_VrimTextWorkspaceGlue.h"
#include "settings/CDV_CloudDriveFileData.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutcommands/pierce/CDV_VrimPierceDialog.h"
#include "cutcommands/pierce/CDV_VrimPierceSetup.h"
#include "cutjob/order/CDV_VrimCutPathSorterDialog.h"
#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceDialogsSetup.h"  // set-origin, replace-tool, test-cut
#include "cutcommands/weeding/CDV_VrimWeedDialog.h"
#include "cutjob/tiling/CDV_VrimTilingSetup.h"
#include "cutters/CDV_VrimCutAddBladePreset4Dialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterHooks.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "library/CDV_VrimControlMyCanvasPreview.h"
#include "library/CDV_VrimMyCollectionView.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryPattern.h"  // pattern fills read pattern files
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "devices/gpgl/CDV_GpglDeviceClasses.h"
#include "devices/protocols/CDV_ProtocolDeviceClasses.h"
#include "devices/tessun/CDV_TessunDeviceClasses.h"           // Tessun and Janome devices
// Bluetooth and Bluetooth LE transports, the panes' scans and the system object.
#include "app/internal/CDV_VrimBluetoothScanners.h"
#include "devices/bluetooth/CDV_BluetoothTransports.h"
#include "foundation/CDV_SystemHelpers.h"
#include "foundation/CDV_InternetHttp.h"  // libcurl set-up of the online services
#include "foundation/CDV_Resources.h"     // online services: the installation's settings file
#include "online/CDV_VrimOnlineSettings.h"  // online services: server addresses and agreed values
#include "online/CDV_VrimDownloadManagerDialog.h"  // online services: the download window
#include "online/CDV_VrimPembleAdDialog.h"  // online services: the store windows
#include "online/CDV_VrimStoreDialog.h"
#include "ui/native/web/CDVNS_WebEngine.h"
#include "online/CDV_VrimPublishProgressDialog.h"  // online services: the publish windows
#include "online/CDV_VrimPublishLoginDialog.h"  // online services: the sign-in window
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "effects/CDV_VrimDuplicateDialog.h"
#include "effects/CDV_VrimObjectTransformDialogs.h"
#include "effects/CDV_VrimSimplifyDialog.h"
#include "import/library/CDV_VrimSvgRenameFileDialog.h"
#include "online/CDV_VrimDataSourceCsvMissingDialog.h"
#include "printcut/print/CDV_VrimPrintPanel.h"
#include "printcut/regmarks/CDV_VrimRegMarksOutBoundsDialog.h"
#include "ui/projectdialogs/CDV_VrimImageMissingDialog.h"
#include "ui/projectdialogs/CDV_VrimMissingDesignsDialog.h"
#include "workspace/CDV_VrimGuidelinesDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"                       // local network cut service
#include "cutjob/settings/CDV_VrimPortDiscovery.h"             // local network cut service
#include "devices/network/CDV_LocalNetworkServers.h"           // local network cut service
#include "devices/network/CDV_NetworkTransports.h"             // local network cut service
#include "devices/network/CDV_VrimLocalNetworkReceiver.h"      // local network cut service
#include "devices/network/CDV_VrimWifiManagerDialog.h"         // local network cut service
#include "document/objects/CDV_DuvuviObjectGroup.h"
#include "document/undo/CDV_UndoManager.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "effects/CDV_VrimRhinestoneFill.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/CDV_VrimGradientDialog.h"
#include "effects/CDV_VrimLineFillDialog.h"
#include "effects/CDV_VrimRhinestoneDialog.h"
#include "effects/CDV_VrimRhinestoneScatterDialog.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "export/CDV_VrimExportImageOptionsDialog4.h"
#include "export/CDV_VrimExportProcessor.h"
#include "export/CDV_VrimJobExportService.h"  // SVG job export and SVG output hooks
#include "export/CDV_VrimBatchFcmDialog.h"  // the batch FCM window
#include "export/CDV_VrimExportPltOptionsDialog.h"  // plot file export options window
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "import/pdf/CDV_PdfImporterSetup.h"
#include "import/ps/CDV_PsImporterSetup.h"
#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"
#include "printcut/print/CDV_Printer.h"
#include "printcut/brands/CDV_VrimHpglBrandWizards.h"
#include "brands/CDV_VrimBrands.h"
#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"  // print-and-cut wizards
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimObjectMoveUI.h"
#include "workspace/CDV_VrimCustomMatSizeDialog.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"
#include "workspace/sections/CDV_VrimAppearanceMenus.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/CDV_VrimPreviewOptionsDialog4.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/CDV_VrimPathPreview.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_PrefsManager.h"
#include "import/CDV_VrimImportDialog.h"
#include "import/CDV_VrimImporters.h"
// Other programs' design files.
#include "import/cutfiles/CDV_CutFileImporters.h"
#include "import/cutfiles/CDV_VrimImportMtcDialog.h"
#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"
#include "import/postscript/CDV_PostscriptVM_Operator.h"
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"
#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_TempFolder.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "foundation/CDV_VrimProcess.h"
#include "projectfile/CDV_DuvuviMatData.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "library/entries/CDV_VrimFileEntryJurn.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/CDV_VrimJurnV7.h"
#include "projectfile/CDV_VrimJurnV1.h"
#include "projectfile/CDV_VrimThumbnailFrame.h"
#include "text/CDV_VrimTextRegistration.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "ui/native/CDVNS_VrimWeedPreview.h"
#include "ui/native/CDVNS_VrimFontViews.h"
#include "app/internal/CDV_VrimFontWindowsGlue.h"
#include "app/internal/CDV_VrimPatternWindowGlue.h"
#include "ui/native/CDVNS_VrimBatchFcmNSView.h"
#include "ui/native/CDVNS_ProcessActivity.h"
#include "ui/native/CDVNS_MenuActionRelay.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "ui/native/CDVNS_VrimObjectPreviewScrollable.h"
#include "ui/native/CDVNS_VrimObjectPathPreview.h"
#include "ui/CDV_VrimRenameDialog.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "effects/CDV_VrimPenColorWindowServices.h"
#include "ui/native/CDVNS_VrimGradientViews.h"
#include "effects/card/CDV_VrimFoldingCardPreviewDialog.h"
#include "ui/native/CDVNS_VrimFoldingCardNSView.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"
#include "ui/native/CDVNS_VrimVzkIScanWindowController.h"
#include "ui/native/CDVNS_VrimAutotraceViews.h"
#include "ui/native/CDVNS_VrimImageFxPreview.h"
#include "ui/native/CDVNS_VrimCutSettingsPanes.h"
#include "trace/CDV_VrimImageFxDialog.h"
#include "trace/CDV_TraceEffectsHooks.h"
// Cut settings lists and the cut-order preview.
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_VrimTileViews.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"
#include "ui/native/CDVNS_VrimScanCutViews.h"
#include "ui/native/CDVNS_WebCameraView.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/tools/CDV_VrimToolUI_ArrowNode.h"
#include "workspace/tools/CDV_VrimToolUI_Draw.h"
#include "workspace/tools/CDV_VrimFreeformTools.h"
#include "workspace/tools/CDV_VrimToolUI_Shape.h"
#include "workspace/tools/CDV_VrimToolUI_Text.h"
#include "workspace/tools/CDV_VrimToolUI_TextLayouts.h"
#include "workspace/tools/CDV_VrimToolUI_Crop.h"
#include "workspace/tools/CDV_VrimToolUI_Distort.h"
#include "workspace/tools/CDV_VrimToolUI_Zoom.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"

namespace {

std::function<void()>& RecoveryScan()
{
  static std::function<void()> s_hook;
  return s_hook;
}

int64_t g_nRestoredCopyCount = 0;

// "Documents of an earlier run that ended unexpectedly were found: %s. Recover them?"
constexpr int kRecoverNamedStartQuestion = 3780;

// Recovery copies: every undo manager keeps one; the start-up check looks for those an ended run
// left behind and offers to restore them into the Recovery folder.
void InstallRecoveryCopies()
{
  InstallAutoSave();
  SetRecoveryScanHook([] {
    CDV_VrimAutoSave::SetRecoveryFolder(CDV_VrimRecoveredDocsUI::GetRecoveryFolder());
    g_nRestoredCopyCount = CheckForRecoveryCopies([](const std::string& projects) {
      // Each project the copies hold is named (name, folder, time of its last copy).
      CDV_MessageBox box(nullptr, kDV_MessageBoxNoYes | kDV_MessageBoxQuestion | kDV_MessageBoxEscapeIsFirst, nullptr,
                         nullptr);
      if (projects.empty())
        box.ShowId(3098, 3099);
      else
        box.Show(CDV_String(3098).GetBuffer(), "%s",
                 FillLocalizedString(kRecoverNamedStartQuestion, {projects}).c_str());
      return box.m_nAnswer;
    });
  });
}

// The document model's own operations behind its hooks.
void InstallDocumentHooks()
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  hooks.cloneObject = [](CDV_VrimObject* source, int cloneFlags, int attributeFlags) -> CDV_VrimObject* {
    return source ? source->Clone(cloneFlags, attributeFlags) : nullptr;
  };
}

// Pattern fills take the picture of a pattern file (".vrimpat") from the file.
void InstallPatternFileHooks() { GetImageHooks().loadDigitalPattern = &LoadPatternFilePicture; }

// The cutter catalogue's part of the launch and of the settings: the lists are built before the
// settings are read (the catalogue reads the user's cutters itself), and written with them.
void InstallCutterCatalogue()
{
  SDV_CutterListStartup startup;
  startup.build = [](CDV_VrimApplicationSettings& settings, const CDV_VrimInstallInfo& info) {
    (void)settings;
    SetBundleBrandNumber(info.m_nBundleCode);
    CDV_VrimCutterFolders folders = GetCutterFolders(FindFolderPathsRecord(nullptr));
    const std::string edition = CDV_VrimWorkspaceUI::GetEditionDataFolder();
    if (folders.m_Prefs.IsEmpty() && !edition.empty())
      folders.m_Prefs.SetPath(edition + "/Prefs");
    CDV_PrefsManager prefs;
    if (prefs.Open(kDV_VrimPrefsApplicationId))
      StartCutterCatalogue(folders, prefs);
  };
  SetCutterListStartup(startup);
  SDV_SettingsListHooks lists = GetSettingsListHooks();
  lists.writeCutters = [](CDV_PrefsManager& prefs) { SaveCutterCatalogue(prefs); };
  SetSettingsListHooks(lists);
  CDV_VrimNewProjectDialog::SetCurrentCutterQuery([](int64_t& family, int64_t& subModel) {
    CDV_VrimCutterList* list = GetCutterSelection(kVrimUserCutterList);
    CDV_VrimCutter* cutter = list ? list->m_pCurrent : nullptr;
    if (!cutter)
      return false;
    family = cutter->GetCompanyId();
    subModel = cutter->GetCurrentSubModel();
    return true;
  });
}

void InstallTermination()
{
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.terminate = [] { RequestApplicationTermination(); };
  hooks.currentModifiers = []() -> uint64_t {
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    uint64_t flags = 0;
    if (keys & Qt::AltModifier)
      flags |= kDV_ModifierOption;
    if (keys & Qt::ShiftModifier)
      flags |= kDV_ModifierShift;
    if (keys & Qt::ControlModifier)
      flags |= kDV_ModifierCommand;
    return flags;
  };
  SetWorkspaceShellHooks(hooks);
}

// Help > Language: a language the installation has a folder for, switched through the
// installation's language table.
void InstallLanguageSwitch()
{
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.hasLanguage = [](const char* code) {
    if (code != nullptr && std::strcmp(code, "EN") == 0)
      return true;
    const std::string folder = LanguageFolderForCode(code);
    const std::string resources = GetResourceFolderPath();
    std::error_code error;
    return !folder.empty() && !resources.empty() && std::filesystem::is_directory(resources + "/" + folder, error);
  };
  hooks.loadLanguage = [](const char* code) { return code != nullptr && SetInterfaceLanguageCode(code); };
  SetWorkspaceShellHooks(hooks);
}

// ---- Local network cut service: the transports of the port objects, the main window's
// receiver (its settings in the application settings, its password in the secret store, its cuts
// through the runner's remote entry) and the service window.
class CDV_AppLocalNetworkSettings : public CDV_LocalNetworkSettings
{
public:
  bool GetAutoStart() override { return ApplicationSettings().GetBool("autostart_server"); }
  void SetAutoStart(bool on) override { ApplicationSettings().SetBool("autostart_server", on); }
  bool GetRequirePassword() override { return ApplicationSettings().GetBool("server_pass"); }
  void SetRequirePassword(bool on) override { ApplicationSettings().SetBool("server_pass", on); }
};

CDV_VrimLocalNetworkReceiver& LocalNetworkReceiver(CDV_VrimWorkspaceUI& workspace)
{
  static CDV_AppLocalNetworkSettings s_settings;
  static CDV_VrimLocalNetworkReceiver s_receiver(&s_settings);
  s_receiver.SetOwner(&workspace);
  s_receiver.SetRemoteCutStarter([&workspace](CDV_VrimCutter* cutter, CDV_VrimRemoteCommands* commands, uint64_t flags,
                                              const char* peer) {
    CDV_VrimCutUI* runner = workspace.GetCutRunner();
    return runner && runner->StartRemoteCutJob(cutter, commands, flags, peer);
  });
  return s_receiver;
}

// The connection pane's lists of peers and print services: the sending and print-service servers,
// made on demand; they browse and never publish.
class CDV_AppServiceBrowser : public CDV_VrimServiceBrowser
{
public:
  explicit CDV_AppServiceBrowser(int slot) : m_nSlot(slot) {}
  bool IsRunning() override { return GetLocalNetworkServer().Get(m_nSlot) != nullptr; }
  bool Start(int64_t) override
  {
    CDV_LocalNetworkServers& servers = GetLocalNetworkServer();
    return m_nSlot == kDV_ServerUsbPrint ? StartUsbPrintServer(servers) : StartSendingServer(servers);
  }
  std::vector<std::string> GetServiceNames() override
  {
    std::vector<std::string> names;
    if (CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(m_nSlot))
      for (CDV_LocalNetworkService* service : server->GetServices())
        names.emplace_back(PortText(service->m_Name));
    return names;
  }

private:
  int m_nSlot;
};

// USB Driver...: the driver window, run modally over the main window.
void InstallUsbDriverWindow()
{
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.runUsbDriverWindow = [](CDV_VrimWorkspaceUI& workspace) {
    CDV_VrimInstallUsbDriverDialog dialog;
    dialog.DoModal(GetAppInstance(), kDV_InstallUsbDriverController, workspace.GetParentHandle(),
                   kDV_InstallUsbDriverDialogId, nullptr);
  };
  SetWorkspaceShellHooks(hooks);
}

// The window classes that their windows also declare as they first run: declared with the others,
// so that start-up declares every window the program opens.
void DeclareWindowsOfFirstRun()
{
  DeclareDuplicateWindows();
  DeclareObjectTransformWindows();
  DeclareSimplifyWindow();
  DeclareGuidelinesWindow();
  DeclarePrintPanelControllers();
  DeclareDataSourceCsvMissingWindowController();
  DeclareImageMissingWindowController();
  DeclareMissingDesignsWindowController();
  DeclareRegMarksOutBoundsWindowController();
  DeclareSvgRenameFileWindow();
}

void InstallLocalNetworkService()
{
  static CDV_AppServiceBrowser s_peers(kDV_ServerSending), s_printServices(kDV_ServerUsbPrint);
  GetPortDiscoveryServices().m_pLocalNetwork = &s_peers;
  GetPortDiscoveryServices().m_pAirPrint = &s_printServices;
  InstallNetworkTransports();
  DeclareWifiManagerController();
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.setupLocalNetworkService = [](CDV_VrimWorkspaceUI& workspace, bool start) {
    return LocalNetworkReceiver(workspace).StartLocalNetworkService(start);
  };
  hooks.showNetworkServiceWindow = [](CDV_VrimWorkspaceUI& workspace) {
    CDV_VrimWifiManagerDialog dialog(&LocalNetworkReceiver(workspace));
    dialog.Run(workspace.GetParentHandle());
  };
  SetWorkspaceShellHooks(hooks);
}

// A system's request to end the run arrives as a signal: its handler only writes the signal's
// number to a socket pair, which the end's watcher reads (see InstallSystemEndRoad).
int g_signalPipe[2] = {-1, -1};
// How long the watcher lets the main thread keep the work before it ends the process itself.
constexpr int kSystemEndWaitMs = 1800;

void OnEndSignal(int signal)
{
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] ssize_t written = write(g_signalPipe[1], &byte, 1);
  errno = saved;
}

// On the main thread: the copies kept, the settings saved, this run's folder gone, the end.
[[noreturn]] void EndRunForTheSystem(int signal)
{
  WriteProgramLog(GetProgramLog(), "Ending at the system's request (signal %d)", signal);
  AppDelegate* delegate = GetAppDelegate();
  CDVNS_VrimWorkspaceViewController* controller = delegate ? delegate->GetViewController() : nullptr;
  if (CDV_VrimWorkspaceDialog5* workspace = controller ? controller->GetWorkspaceDialog() : nullptr)
    workspace->EndForTheSystem();
  RemoveProgramTempFolder();
  std::fflush(nullptr);
  // Nothing runs down: the open documents keep their recovery copies, and no window's own loop
  // (a question that is up) takes the end for an answer.
  _exit(0);
}

}  // namespace

void InstallSystemEndRoad()
{
  if (g_signalPipe[0] >= 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
    return;
  // The watcher: it hands the end to the main thread, and ends the process itself when the main
  // thread has not done so in time (a long command holds it); the copies then stay as they were
  // last written.
  std::thread([] {
    char byte = 0;
    for (;;)
    {
      const ssize_t got = read(g_signalPipe[0], &byte, 1);
      if (got == 1)
        break;
      if (got < 0 && errno == EINTR)
        continue;
      return;
    }
    const int signal = static_cast<unsigned char>(byte);
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          app, [signal] { EndRunForTheSystem(signal); }, Qt::QueuedConnection);
    std::this_thread::sleep_for(std::chrono::milliseconds(kSystemEndWaitMs));
    _exit(0);
  }).detach();
  struct sigaction action = {};
  action.sa_handler = &OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

// Every importer kind in the import library's registry, which the workspace's imports run
// (RunObjectImporter), the page counts and windows of paged files and the import window.
static void InstallImporters()
{
  InstallVrimImporters();
  InstallSvgImporter();
  InstallDxfImporter();
  // PDF pages, and the page count that decides on the page-choice window.
  InstallPdfImporter();
  {
    auto previous = GetWorkspaceImportHooks().getPageCount;
    GetWorkspaceImportHooks().getPageCount = [previous](const CDV_Path& path, int kind) -> int64_t {
      if (kind == kDV_PagedImportPdf)
        return GetPdfPageCount(path);
      return previous ? previous(path, kind) : 1;
    };
  }
  // EPS, PostScript and Illustrator artwork.
  InstallPostscriptImporter();
  InstallCutFileImporters();  // "gsd", "fcm", "wpc", "mtc"
  // MTC pages: the count that decides on the page window, and the chooser over that window.
  {
    auto previous = GetWorkspaceImportHooks().getPageCount;
    GetWorkspaceImportHooks().getPageCount = [previous](const CDV_Path& path, int kind) -> int64_t {
      if (kind == kDV_PagedImportMtc)
        return CDV_VrimObjectImporterMtc().GetPageCount(path);
      return previous ? previous(path, kind) : 1;
    };
  }
  InstallMtcPageChooser();
  GetWorkspaceImportHooks().chooseImportFile = RunImportWindow;
  // The PNG cut outline's tracer and the DXF import window.
  InstallImportWindows();
}

bool InstallVrimServices()
{
  // The window layer first: the other installers register window classes with it.
  if (!InstallQtPlatformServices())
    return false;
  // Every please-wait window (the workspace's jobs, the threads that wait, print and cut) is the
  // real one: it shows and, being modal, keeps the main window from taking input meanwhile.
  GetQtDesktopServices().SetPleaseWaitFactory([](const CDV_PleaseWaitOptions& options) -> CDV_PleaseWaitHud* {
    return new CDV_ProgressPleaseWaitHud(options);
  });
  RegisterObjectPreviewPeers();
  RegisterObjectPreviewScrollablePeers();  // the scrollable object preview (mirror window)
  RegisterMyCanvasPreviewPeers();  // the canvas library window's mat preview
  RegisterCutListPeers();  // cut colour and layer lists, cut-order preview
  RegisterCutSettingsPaneControllers(kVrimCutPaneLayersClass, kVrimCutPaneColorsClass,
                                     kVrimCutPaneTilesClass);  // the cut settings panes with lists
  DeclareCutOrderWindowController();
  RegisterMatViewClasses();
  RegisterToolViewClasses(kVrimToolsPanelViewController,
                          kVrimToolExtrasWindowController);  // the tools panel, its buttons and popups, the footer
  DeclareFooterControllers();  // the footer's and its sections' layouts
  DeclareObjectMoveWindowController();
  DeclarePreviewOptionsWindowController();
  DeclareCustomMatSizeWindow();
  RegisterMyLibraryViewClasses();  // the library window's tab strip
  InstallMyLibraryViews();         // the library's trees, tab strip, folder windows and "Reveal"
  DeclareWorkspaceRecordWindows();
  InstallDesignLibraryWindows();  // the design library's windows
  DeclarePropSectionWindow();
  // The appearance section's colour menus reach it through the window layer's relay.
  {
    SDV_MenuRelayHooks relay;
    relay.create = [](VrimMenuRelayHandler handler) { return CreateMenuActionRelay(std::move(handler)); };
    relay.destroy = [](CDV_NativeObject native) { DestroyMenuActionRelay(native); };
    SetMenuRelayHooks(relay);
  }
  DeclarePropertySectionControllers();  // the property sections' layouts
  // The SVG/PDF and image export options windows.
  DeclareExportImageOptionsWindowController();
  DeclareExportImageOptions4WindowController();
  // The print image effects: the preview's view and the four effect windows.
  RegisterImageFxPreviewPeers();
  DeclareImageFxWindowControllers();
  // The shape-effect windows: the kind table's controllers and the dialogs of each kind.
  InstallFxDialogs();
  // The trace window: its preview and palette views and its window controller.
  RegisterAutotraceWindowPeers(kDV_AutotraceLayoutName);
  // The generator and style windows: the path preview's view and the four window controllers.
  RegisterObjectPathPreviewPeers();
  InstallStyleWindowControllers();
  DeclareStyleWindowControllers();
  // The folding card's 3-D preview: its OpenGL view, the view's peer and the window controller.
  RegisterFoldingCardPreviewPeers();
  DeclareFoldingCardPreviewWindow();
  // The gradient window and its two pages, the gradient views and the line-style preview.
  DeclareGradientWindowControllers();
  RegisterGradientViewPeers();
  DeclareRenameWindowController();
  // The colour picker, with the program's pen sets on its swatch pane; colour buttons run it.
  DeclareColorPickerWindowController();
  InstallColorPickerPenSets();
  InstallColorButtonPicker();
  // The line-fill window.
  DeclareLineFillWindowController();
  // The rhinestone and scatter windows with the rhinestone window's fill-mode panes.
  DeclareRhinestoneWindowControllers();
  DeclareRhinestoneScatterWindowController();
  DeclareProjectInfoRhinestonesPane();
  InstallSelectionHooks();
  InstallUndoHooks();
  InstallRecoveryCopies();
  InstallGroupingHooks();
  InstallLineFillHooks();
  InstallLatticeHooks();  // lattice attachment: object model, selection and project file
  InstallJurnLatticeHooks();
  InstallPatternObjectHooks();  // with the pattern-fill hooks
  InstallJurnPatternHooks();
  InstallPathPreviewHook();  // objects' previews fitted by the path preview routines
  // Rhinestone fills: their settings record and the stone pictures.
  InstallRhinestones();
  InstallLibraryFileHooks();  // design library files: notices, shape-file lists, shape reader key
  InstallJurnVersions5And7();
  InstallJurnVersions2To4();
  // The earlier versions' body writers name the current cutter.
  SetJurnCutterNames([](std::string& maker, std::string& model) {
    CDV_VrimCutter* cutter = GetCurrentCutter();
    if (!cutter)
      return false;
    CDV_String makerName, modelName;
    cutter->GetMakerAndModelNames(makerName, modelName);
    maker = makerName.GetBuffer() ? makerName.GetBuffer() : "";
    model = modelName.GetBuffer() ? modelName.GetBuffer() : "";
    return true;
  });
  InstallJurnUndoIO();
  InstallCutterFamilies();
  InstallCutterFamilyTraits();  // the families' records, before a window asks one
  InstallCutterDocumentHooks();
  // Version-1 projects and the preview picture of every project writer.
  InstallJurnVersion1();
  // The cartridge groups those projects hold, with their shadow outlines.
  SetDuvuviGroupMaker(&NewDuvuviObjectGroup);
  InstallDuvuviShadowOutline();
  InstallVrimProjectPreview();
  InstallCutterCatalogue();
  InstallCutterReaderSwitch();  // the project reader's flag 16 follows the cutter's model switch
  DeclareAddBladePresetWindowController();
  InstallDeviceClasses();
  InstallGpglDeviceClasses();
  InstallProtocolDeviceClasses();
  InstallTessunDeviceClasses();     // Tessun, Janome
  // Bluetooth: the port objects' two slots over BlueZ, and the connection panes' scans.
  InstallBluetoothTransports();
  InstallBluetoothScanners();
  DeclareDeviceWindowControllers();
  InstallUsbDriverWindow();  // USB Driver... runs the driver window
  DeclareWindowsOfFirstRun();
  InstallCutRunnerWindows();
  InstallCutDeviceDialogs();  // set-origin, replace-tool and test-cut dialogs
  // Print and cut: the automatic wizards, the auto-mark calibration and the mark-scan windows.
  InstallPrintCutWizards();
  InstallTiling();  // the tiling window and the job list's tile hook
  RegisterTileViewPeers();
  RegisterBladeMoverViewPeers();  // the jog pads' view
  RegisterWebCameraViewPeers();   // the print-and-cut wizards' camera views
  InstallCutSettings();
  // Pierce points and weeding boxes: the object, selection and project-file hooks of piercing,
  // and the two windows.
  InstallPierceHooks();
  DeclarePierceWindowController();
  DeclareWeedingWindowController();
  RegisterWeedPreviewPeers();
  InstallPrintCutRegMarks();
  // The page printer of each document list, and the printable area the mat shows from it.
  InstallPagePrinter();
  InstallMatPrintArea();
  // The manual print-and-cut wizard, the laser calibration and its editor by family code.
  InstallHpglBrandDialogs();
  // The brands' own windows, registered for their families' codes.
  RegisterVrimBrands();
  // The Vzk sheet-scan window's controller: a Qt class, so registered here rather than by the
  // brand, which declares the class.
  RegisterVzkIScanWindowController(kVrimVzkIScanWindowClass);
  RegisterScanCutViewPeers();  // the scan-and-cut preview and magnifier
  InstallObjectOffsetHooks();
  // Line fills and rhinestone fills clip their lines to the filled area.
  InstallRhinestoneFillHooks();
  // A shared project's help package unpacks into the files its instructions page shows.
  SetHelpPackageReader([](const std::vector<uint8_t>& package, std::vector<CDV_VrimHelpFile>& files) {
    std::vector<CDV_VrimHelpFileEntry> entries;
    if (!ParseHelpFiles(package, entries))
      return false;
    files.clear();
    for (CDV_VrimHelpFileEntry& entry : entries)
      files.emplace_back(std::move(entry.name), std::move(entry.data));
    return true;
  });
  // Bitmap tracing for the blur trace and double-line removal for the in-memory tracer.
  InstallTraceEffectsHooks();
  InstallExportCutJobHooks();
  InstallExportServices();  // the devices' SVG job export and the objects' SVG output
  // The batch FCM window and its drop area.
  DeclareBatchFcmWindowController();
  RegisterBatchFcmPeers();
  DeclareExportPltOptionsWindowController();  // plot file export options window
  InstallProcessActivity();
  InstallCloudFileData();
  InstallDocumentHooks();
  InstallPatternFileHooks();
  InstallTemplateDataSources();  // the documents' template data sources
  InstallTemplateWindows();  // the template windows and their refresh of the panels
  InstallToolHooks();  // the editing globals follow the document's zoom
  RegisterShapeTools();
  RegisterDrawTool();
  RegisterTextTool();
  RegisterTextLayoutTools();  // the vertical, arched and path text tools
  RegisterFreeformTools();  // hand, knife, eyedropper, replace colour, star, spiral, freehand, eraser, brush
  InstallWorkspaceToolSampleHooks();  // the eyedropper's and the replace-colour tool's picks
  RegisterCropTool();
  RegisterDistortTool();
  RegisterViewAndLineTools();  // zoom, zoom out, ruler, gradient, lasso and stencil bridge
  InstallNodeEditTool();
  InstallJurnImageHooks();
  InstallMirrorCenterLine();  // the mirror's centre line from the weeding box
  InstallDigiHooks();  // content-file preview pictures through the media importers
  RegisterTextClasses();  // fonts, glyphs and texts behind the document and project-file hooks
  InstallTextGlue();  // the workspace's text entry and the SVG importer's text runs
  InstallTextWorkspaceGlue();  // the text windows' workspace and controllers
  // Font previews, the missing-font and font preview windows and the monogram windows.
  InstallFontWindows();
  RegisterFontViewPeers();
  InstallLibraryGridGlue();  // the library grids' views and the mat's drop of a library drag
  InstallPatternWindowGlue();  // the pattern library window of the appearance section and the replace-colour tool
  InstallLayerWindows();  // the layers panel's views, layer dialogs and the page window
  InstallPostscriptLanguageOperators();  // the PostScript interpreter's operator table
  InstallPostscriptPaintingOperators();  // and its path, colour, matrix and painting operators
  InstallImporters();
  InstallShellWindowHooks();
  InstallMissingFileQuestions();
  InstallTermination();
  InstallLanguageSwitch();
  InstallLocalNetworkService();  // local network cut service, print-service transport
  // Online services: the installation's settings (server addresses stay empty, and their
  // features off, without a file) and the controllers of the sign-in, download and store windows.
  InstallOnlineSettings((GetResourceFolderPath() + "/online.conf").c_str());
  DeclarePublishLoginWindowController();
  DeclareDownloadManagerWindowController();
  DeclarePembleStoreWindowControllers();
  DeclareStoreWindowController();
  // The store's web view, when the program is built with the web engine (without it the store
  // opens in the system's browser).
  RegisterWebEngineControlPeer();
  // The publish progress, help and replace windows, the publish and share windows with their
  // hooks (importers, previews, the notes' image probe).
  InstallPublishWindows();
  InstallPublishGlue();
  // Splash, About, Preferences, the system-information report and the update check.
  InstallAppWindows();
  return true;
}

int64_t TakeRestoredCopyCount()
{
  const int64_t count = g_nRestoredCopyCount;
  g_nRestoredCopyCount = 0;
  return count;
}

void SetRecoveryScanHook(std::function<void()> hook)
{
  RecoveryScan() = std::move(hook);
}

namespace {

// This run's folder is named by the process number; the name of the folder's first request
// otherwise (a random one) would stay with every path made from it.
std::string NameRunFolder()
{
  const std::string name = std::to_string(GetOwnProcessId());
  SetProgramTempFolderName(name.c_str());
  return name;
}

}  // namespace

bool PrepareRunFolder()
{
  const std::string name = NameRunFolder();
  std::string folder;
  if (!GetProgramTempFolder(folder) || !LockRunFolder(folder))
    return false;
  if (RecoveryScan())
    RecoveryScan()();
  std::string root;
  if (GetPrivateTempRoot(root))
    RemoveStaleRunFolders(root, name);
  return true;
}

void RequestApplicationTermination()
{
  AppDelegate* delegate = GetAppDelegate();
  if (delegate && !delegate->applicationShouldTerminate())
    return;
  if (QCoreApplication* app = QCoreApplication::instance())
    // exit(), not quit(): a quit request would first ask the windows to close, and the main
    // window's close button only asks to quit.
    QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

int RunVrimApplication(int argc, char** argv)
{
  // libcurl's process-wide set-up, before any thread of the program or the toolkit runs.
  InitCurlGlobal();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The usage and the version are printed without a window, a hand-over or the run folder.
  if (AsksForUsageOrVersion(arguments))
    return AnswerUsageOrVersion(arguments);
  if (const std::string unknown = FindUnknownOption(arguments); !unknown.empty())
    return AnswerUnknownOption(unknown);
  const std::vector<SDV_OpenRequest> files = CDVNS_VrimSingleInstance::ParseCommandLine(arguments);
  QApplication app(argc, argv);
  QApplication::setApplicationName("vrim");
  // Windows show the program's name, never the executable's (a window without a title of its
  // own is titled with it).
  QApplication::setApplicationDisplayName(QString::fromUtf8(kDV_ProgramName));
  QApplication::setQuitOnLastWindowClosed(false);
  const QString socketPath = CDVNS_VrimSingleInstance::DefaultSocketPath();
  if (CDVNS_VrimSingleInstance::HandOver(socketPath, files, 3000))
    return 0;
  // Named before the services ask for paths inside it (the assets folder among them), so that
  // everything the run puts there goes with the folder at the end.
  NameRunFolder();
  if (!InstallVrimServices())
    return 1;
  PrepareRunFolder();
  CDVNS_VrimSingleInstance instance(socketPath);
  int status = 0;
  {
    // The pictures opened as patterns stay offered in the pattern library until the program ends.
    CDV_VrimFileEntryFolder imagePatterns("Images");
    SetRunImagePatternFolder(&imagePatterns);
    AppDelegate delegate;
    instance.SetHandler([&delegate](const std::string& path, int64_t flags) {
      const CDV_Path location(path);
      delegate.DoAEOpenPath(&location, flags);
    });
    // The system's end is caught before the socket answers: a peer that sees the program up can
    // stop it.
    InstallSystemEndRoad();
    instance.Listen();
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    InitSystem(CDV_SystemInitSettings());  // the system object, once launching has ended
    delegate.OpenFiles(files);
    status = app.exec();
    SetRunImagePatternFolder(nullptr);
  }
  RemoveProgramTempFolder();
  return status;
}
