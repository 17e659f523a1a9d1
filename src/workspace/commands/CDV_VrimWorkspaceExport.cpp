// The export command of the main window: the export panel, the road of each file type, the
// direct SVG, PLT and G-code exports, exports by file extension, and the version-2 hand-over.
#include "workspace/internal/commands/CDV_VrimWorkspaceExport.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "export/CDV_VrimExportDialog.h"
#include "export/CDV_VrimExportFailure.h"
#include "ui/CDV_MessageBox.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "export/CDV_VrimExportImageOptionsDialog4.h"
#include "export/CDV_VrimExportImageSettings.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportWrite.h"
#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "export/CDV_VrimObjectExporterGCode.h"
#include "export/CDV_VrimObjectExporterPlt.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "export/CDV_VrimRenderExport.h"
#include "export/CDV_VrimRenderExportOptions.h"
#include "foundation/CDV_Path.h"
#include "workspace/internal/CDV_Vrim2Sender.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/commands/CDV_VrimWorkspaceFiles.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The export panel's title ("Export").
constexpr int kExportPanelTitle = 10521;

// The question before an export whose registration marks leave the page.
constexpr const char* kExportMarksTitle = "Registration Marks";
constexpr const char* kExportMarksQuestion =
    "The registration marks reach past the edge of the page and will be cut off in the exported file. Export anyway?";

std::string LowerExtension(const CDV_Path& path)
{
  std::string extension = path.GetExtension();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The export settings primed with the remembered values.
CDV_VrimExportImageSettings RememberedExportSettings()
{
  CDV_VrimExportImageSettings settings;
  InitExportImageOptions(&settings);
  LoadRememberedExportSettings(ApplicationSettings(), &settings);
  settings.m_bFinalDrawing = 1;
  return settings;
}

}  // namespace

CDV_VrimWorkspaceExportHost::CDV_VrimWorkspaceExportHost(CDV_VrimWorkspaceUI& workspace)
    : CDV_VrimWorkspaceEditing(workspace), m_Workspace(workspace)
{
}

CDV_VrimApplicationSettings* CDV_VrimWorkspaceExportHost::GetExportSettings()
{
  return &ApplicationSettings();
}

bool CDV_VrimWorkspaceExportHost::ConfirmRegMarksFit()
{
  CDV_VrimDocument* document = m_Workspace.GetDocument();
  CDV_VrimPage* page = m_Workspace.GetCurrentPage();
  CDV_VrimRegMarksBase* marks = GetCurrentRegMarkSettings();
  if (document == nullptr || page == nullptr || marks == nullptr || !marks->BuildMarks(document, page))
    return true;
  // The exported page is the mat as it lies.
  double width = 0.0, height = 0.0;
  document->GetOrientedMatSize(&width, &height);
  if (marks->FitsInRect(0.0, 0.0, width, height))
    return true;
  // Asked about the file, not the paper: the marks are cut off at the page's edge.
  CDV_MessageBox box(m_Workspace.GetOwner(), kDV_MessageBoxOKCancel | kDV_MessageBoxWarning, nullptr, nullptr);
  box.Show(kExportMarksTitle, "%s", kExportMarksQuestion);
  return box.m_nAnswer == kDV_EndOK;
}

bool CDV_VrimWorkspaceExportHost::RunExportWrite(std::unique_ptr<CDV_VrimExportWrite> write)
{
  m_pWrite = std::move(write);
  return m_pWrite != nullptr;
}

double ExportDpiForSetting(int64_t svgDpi)
{
  return svgDpi == 1 ? 90.0 : 72.0;
}

void InitDirectExportOptions(CDV_VrimExportOptions* options)
{
  InitExporterOptions(options);
  if (options != nullptr)
    options->m_dDpi = ExportDpiForSetting(ApplicationSettings().GetInt("svg_dpi"));
}

int64_t ExportWindowOptionFlags(int64_t code)
{
  switch (code) {
    case kVrimExportCodeSvg:
      return 23;
    case kVrimExportCodePdf:
      return 39;
    case kVrimExportCodeBmp:
    case kVrimExportCodeJpeg:
      return 7;
    case kVrimExportCodePng:
    case kVrimExportCodeTiff:
      return 15;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimWorkspaceUI
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::RunExportWindow(CDV_Dialog* dialog, const char* controller)
{
  return dialog->DoModal(GetAppInstance(), controller, nullptr, kVrimExportOptionsDialogId, nullptr) == kDV_EndOK;
}

bool CDV_VrimWorkspaceUI::RunExportWrite(std::unique_ptr<CDV_VrimExportWrite> write)
{
  if (write == nullptr || RefuseSecondJob() || !write->Prepare())
    return false;
  CDV_VrimExportWrite* prepared = write.get();
  return RunExportJob([prepared] { return prepared->Write(); }, prepared->GetPath());
}

bool CDV_VrimWorkspaceUI::ExportWithOptions(const CDV_VrimExportChoice& choice)
{
  // One job at a time: no window opens while another job runs.
  if (RefuseSecondJob())
    return true;
  m_nLastExportWriteError = 0;
  CDV_VrimExportImageSettings settings = RememberedExportSettings();
  settings.m_OutputPath = choice.m_Path;
  settings.m_nOptionFlags = ExportWindowOptionFlags(choice.m_nCode);
  CDV_VrimExportTarget target;
  target.m_nKind = choice.m_nCode;
  target.m_nFlags = static_cast<uint64_t>(choice.m_nFlags);
  target.m_Path = choice.m_Path;
  CDV_VrimWorkspaceExportHost host(*this);
  // A confirmed options window leaves its write with the host, the direct roads make theirs here;
  // each is written by a background job once the window has gone. A file that was not written is
  // reported with the reason after the job; a cancelled window writes nothing and is silent.
  bool written = true;
  switch (choice.m_nCode) {
    case kVrimExportCodeSvg:
    case kVrimExportCodePdf: {
      DeclareExportImageOptionsWindowController();
      CDV_VrimExportImageOptionsDialog window(&host, settings, &target);
      if (RunExportWindow(&window, kVrimExportImageOptionsControllerClass))
        written = window.GetExportResult();
      if (std::unique_ptr<CDV_VrimExportWrite> write = host.TakeExportWrite())
        written = RunExportWrite(std::move(write));
      break;
    }
    case kVrimExportCodeTiff:
      settings.m_bTransparentBackground = 0;
      [[fallthrough]];
    case kVrimExportCodeBmp:
    case kVrimExportCodeJpeg:
    case kVrimExportCodePng: {
      DeclareExportImageOptions4WindowController();
      CDV_VrimExportImageOptionsDialog4 window(&host, settings, &target);
      if (RunExportWindow(&window, kVrimExportImageOptions4ControllerClass))
        written = window.GetExportResult();
      if (std::unique_ptr<CDV_VrimExportWrite> write = host.TakeExportWrite())
        written = RunExportWrite(std::move(write));
      break;
    }
    case kVrimExportCodeFcm: {
      CDV_VrimPage* page = GetCurrentPage();
      if (page == nullptr)
        break;
      CDV_VrimRenderExportOptions options;
      options.m_dResolutionX = options.m_dResolutionY = static_cast<double>(settings.m_nResolution);
      options.m_bRegMarks = settings.m_bRegMarks;
      options.m_bSelectionOnly = settings.m_bSelectionOnly;
      written = RunExportWrite(
          std::make_unique<CDV_VrimExportWrite>(GetDocument(), page, kVrimExportTargetFcm, choice.m_Path, options));
      break;
    }
    case kVrimExportCodePlt:
      written = ExportPlt(choice.m_Path) || m_bPltExportCancelled;
      break;
    case kVrimExportCodeGCode:
      written = ExportGCode(choice.m_Path);
      break;
    default:
      break;
  }
  if (!written)
    ReportExportFailure(GetOwner(), choice.m_Path, m_nLastExportWriteError);
  return true;
}

bool CDV_VrimWorkspaceUI::ExportSvg(const CDV_Path& path)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return false;
  CDV_VrimExportOptions options;
  InitDirectExportOptions(&options);
  CDV_VrimObjectExporterSvg exporter;
  return exporter.Export(GetDocument(), page, path, &options);
}

bool CDV_VrimWorkspaceUI::RunPltOptionsWindow(CDV_VrimExportOptions* options)
{
  return RunExportPltOptionsDialog(options, nullptr);
}

bool CDV_VrimWorkspaceUI::ExportPlt(const CDV_Path& path)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return false;
  CDV_VrimExportOptions options;
  InitDirectExportOptions(&options);
  m_bPltExportCancelled = !RunPltOptionsWindow(&options);
  if (m_bPltExportCancelled)
    return false;
  return RunExportJob(
      [document = GetDocument(), page, path, options]() mutable {
        CDV_VrimObjectExporterPlt exporter;
        return exporter.Export(document, page, path, &options);
      },
      path);
}

bool CDV_VrimWorkspaceUI::ExportGCode(const CDV_Path& path)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return false;
  CDV_VrimExportOptions options;
  InitDirectExportOptions(&options);
  return RunExportJob(
      [document = GetDocument(), page, path, options]() mutable {
        CDV_VrimObjectExporterGCode exporter;
        return exporter.Export(document, page, path, &options);
      },
      path);
}

bool CDV_VrimWorkspaceUI::ExportByExtension(const CDV_Path& path, bool selectionOnly, int64_t flags)
{
  (void)flags;
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return false;
  const std::string extension = LowerExtension(path);
  if (extension == "svg" || extension == "svgz") {
    // The SVG exporter writes a ".svgz" name gzipped.
    CDV_VrimExportOptions options;
    InitExporterOptions(&options);
    options.m_bSelectionOnly = selectionOnly ? 1 : 0;
    CDV_VrimObjectExporterSvg exporter;
    return exporter.Export(GetDocument(), page, path, &options);
  }
  if (extension != "jpg" && extension != "png" && extension != "bmp" && extension != "tiff")
    return false;
  CDV_VrimExportImageSettings settings = RememberedExportSettings();
  settings.m_bSelectionOnly = selectionOnly ? 1 : 0;
  CDV_VrimRenderExportOptions options;
  ApplyExportImageOptions(settings, &options);
  CDV_VrimRenderExport render;
  if (!render.Setup(GetDocument(), page, options))
    return false;
  if (extension == "jpg")
    return render.WriteJpeg(path);
  if (extension == "png")
    return render.WritePng(path);
  if (extension == "bmp")
    return render.WriteBmp(path);
  return render.WriteTiff(path);
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimWorkspaceDialog
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceDialog::ShowExportDialog(int64_t value)
{
  auto* params = new CDV_FileDialogParams();
  params->m_nUserValue = value;
  // Titled after what it does; the project's name with the first format's extension, in the
  // project's folder.
  CDV_VrimDocument* document = GetDocument();
  params->m_nFlags |= kDV_FileDialogTitle | kDV_FileDialogDefaultName;
  params->m_strTitle = CDV_String(kExportPanelTitle);
  params->m_strDefaultName = GetProjectPanelName(document, "svg").c_str();
  params->m_pathFolder = CDV_Path(GetProjectFolder(document));
  auto* dialog = new CDV_VrimExportDialog(this);
  if (!dialog->Show(params, nullptr,
                    CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimWorkspaceDialog::OnExportDialogResult)))
    dialog->Destroy();
}

void CDV_VrimWorkspaceDialog::OnExportDialogResult(CDV_FileDialog* dialog)
{
  auto* exportDialog = dynamic_cast<CDV_VrimExportDialog*>(dialog);
  if (exportDialog != nullptr) {
    const CDV_VrimExportChoice choice = exportDialog->GetChoice();
    if (choice.m_bConfirmed)
      ExportWithOptions(choice);
  }
  if (dialog != nullptr)
    dialog->Destroy();
}

bool CDV_VrimWorkspaceDialog::SendToVersion2()
{
  CDV_Vrim2Sender sender;
  return sender.Send(this);
}
