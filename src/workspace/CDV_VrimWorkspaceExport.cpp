// The export command of the main window: the export panel, the road of each file type, the
// direct SVG, PLT and G-code exports, exports by file extension, and the version-2 hand-over.
#include "workspace/CDV_VrimWorkspaceExport.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

#include "app/settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "export/CDV_VrimExportDialog.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "export/CDV_VrimObjectExporterGCode.h"
#include "export/CDV_VrimObjectExporterPlt.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "workspace/CDV_Vrim2Sender.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// Lets callers compare with lower-case literals, so "SVG" and "Svg" both match "svg".
std::string LowerExtension(const CDV_Path& path)
{
  std::string extension = path.GetExtension();
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a signed char gives for bytes above 127.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Writes bytes in place of the file at `path` (the old file is kept on any failure).
bool ReplaceFile(const std::string& path, const std::string& bytes)
{
  CDV_FileReplacement file;
  return file.Begin(path) && file.Write(bytes.data(), bytes.size()) && file.Commit(true);
}

// If the file cannot be opened, bytes keeps its old content; after a read error it holds what was
// read so far, so use it only when the result is true.
bool ReadWholeFile(const std::string& path, std::string& bytes)
{
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr)
    return false;
  bytes.clear();
  char buffer[65536];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.append(buffer, count);
  // fread returns 0 at the end of the file and on an error alike; ferror tells the two apart.
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

}  // namespace

// One shared object, built on first use. Callers test each hook before running it, so an export
// whose hook is not set is skipped or reports false.
SDV_WorkspaceExportHooks& GetWorkspaceExportHooks()
{
  static SDV_WorkspaceExportHooks s_hooks;
  return s_hooks;
}

double ExportDpiForSetting(int64_t svgDpi)
{
  // Only the value 1 selects 90 dpi; 0, 2 or any other value gives 72.
  return svgDpi == 1 ? 90.0 : 72.0;
}

// The exporter defaults are filled in first, then the resolution is replaced from the settings; in
// the other order the defaults could overwrite it.
void InitDirectExportOptions(CDV_VrimExportOptions* options)
{
  InitExporterOptions(options);
  if (options != nullptr)
    options->m_dDpi = ExportDpiForSetting(ApplicationSettings().GetInt("svg_dpi"));
}

bool GzipBytes(const std::string& bytes, std::string& out)
{
  z_stream stream{};
  // 15 window bits plus 16: the gzip wrapper.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  // deflateBound gives the largest size the packed data can need, which lets one deflate call with
  // Z_FINISH do the whole job without a loop.
  out.assign(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  // Cuts the buffer from that upper bound down to the bytes really written, before the stream is
  // released.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // Z_STREAM_END means that all input was packed and the gzip trailer written; any other status
  // counts as failure.
  return status == Z_STREAM_END;
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimWorkspaceUI
// ---------------------------------------------------------------------------------------------

bool CDV_VrimWorkspaceUI::OnExportFileChosen(const CDV_VrimExportChoice& choice)
{
  // PLT and G-code are exported directly, while the other listed types go to the exportWithOptions
  // hook. Unknown codes do nothing. The result is true in every case, so it does not tell whether
  // a file was written.
  switch (choice.m_nCode) {
    case kVrimExportCodePlt:
      ExportPlt(choice.m_Path);
      break;
    case kVrimExportCodeGCode:
      ExportGCode(choice.m_Path);
      break;
    case kVrimExportCodeSvg:
    case kVrimExportCodeBmp:
    case kVrimExportCodeJpeg:
    case kVrimExportCodePng:
    case kVrimExportCodeTiff:
    case kVrimExportCodeFcm:
    case kVrimExportCodePdf:
      if (const auto& run = GetWorkspaceExportHooks().exportWithOptions)
        run(*this, choice);
      break;
    default:
      break;
  }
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
  // The window starts from the options prepared above and may change them. When it returns false,
  // the method stops before an exporter exists, so nothing is written to path.
  if (!RunPltOptionsWindow(&options))
    return false;
  CDV_VrimObjectExporterPlt exporter;
  return exporter.Export(GetDocument(), page, path, &options);
}

bool CDV_VrimWorkspaceUI::ExportGCode(const CDV_Path& path)
{
  CDV_VrimPage* page = GetCurrentPage();
  if (page == nullptr)
    return false;
  CDV_VrimExportOptions options;
  InitDirectExportOptions(&options);
  CDV_VrimObjectExporterGCode exporter;
  return exporter.Export(GetDocument(), page, path, &options);
}

// The extension of path alone picks the format, whatever its letter case: "Logo.SVGZ" takes the
// compressed branch. An extension not listed here, such as "pdf", gives false.
bool CDV_VrimWorkspaceUI::ExportByExtension(const CDV_Path& path, bool selectionOnly, int64_t flags)
{
  const std::string extension = LowerExtension(path);
  if (extension == "svg" || extension == "svgz") {
    CDV_VrimPage* page = GetCurrentPage();
    if (page == nullptr)
      return false;
    CDV_VrimExportOptions options;
    // This takes the plain exporter defaults, so the svg_dpi setting that ExportSvg applies is not
    // read here.
    InitExporterOptions(&options);
    options.m_bSelectionOnly = selectionOnly ? 1 : 0;
    CDV_VrimObjectExporterSvg exporter;
    if (extension == "svg")
      return exporter.Export(GetDocument(), page, path, &options);
    // A compressed file: the text is written to a private temporary file first, then gzipped
    // into place.
    CDV_Path plain;
    if (!plain.SetInTempFolder("export_svgz.svg", 1))
      return false;
    std::string text, packed;
    // The chain stops at the first step that fails. The target is replaced last, so a failed
    // export, read or compression leaves an existing file at path as it was.
    const bool ok = exporter.Export(GetDocument(), page, plain, &options) &&
                    ReadWholeFile(plain.GetPathString(), text) && GzipBytes(text, packed) &&
                    ReplaceFile(path.GetPathString(), packed);
    // Runs on success and failure alike, so the temporary file does not stay behind.
    std::remove(plain.GetPathString().c_str());
    return ok;
  }
  if (extension == "jpg" || extension == "png" || extension == "bmp" || extension == "tiff") {
    // flags matter only to this hook; the SVG branch does not use them. Without a hook the raster
    // types report false.
    if (const auto& run = GetWorkspaceExportHooks().exportRaster)
      return run(*this, path, selectionOnly, flags);
    return false;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimWorkspaceDialog
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceDialog::ShowExportDialog(int64_t value)
{
  auto* params = new CDV_FileDialogParams();
  params->m_nUserValue = value;
  auto* dialog = new CDV_VrimExportDialog(this);
  // When Show succeeds, OnExportDialogResult gets the dialog and destroys it. When it fails, the
  // dialog is destroyed here instead, so each outcome has one place that disposes of it.
  if (!dialog->Show(params, nullptr,
                    CDV_FileDialog::ResultHandler::Bind(this, &CDV_VrimWorkspaceDialog::OnExportDialogResult)))
    dialog->Destroy();
}

void CDV_VrimWorkspaceDialog::OnExportDialogResult(CDV_FileDialog* dialog)
{
  auto* exportDialog = dynamic_cast<CDV_VrimExportDialog*>(dialog);
  if (exportDialog != nullptr) {
    // The choice is taken as a copy, and the export runs while the dialog still exists; the dialog
    // is destroyed only afterwards.
    const CDV_VrimExportChoice choice = exportDialog->GetChoice();
    if (choice.m_bConfirmed)
      OnExportFileChosen(choice);
  }
  // Outside the check above, so a cancelled dialog is destroyed too.
  if (dialog != nullptr)
    dialog->Destroy();
}

// The sender lives only for this call, and its result is passed on unchanged.
bool CDV_VrimWorkspaceDialog::SendToVersion2()
{
  CDV_Vrim2Sender sender;
  return sender.Send(this);
}
