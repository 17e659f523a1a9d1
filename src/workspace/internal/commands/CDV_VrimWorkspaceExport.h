// What the export command uses beside the workspace class: the host through which the export
// option windows reach the workspace's document, and the resolution rule of the direct exports.
#pragma once

#include <cstdint>
#include <memory>

#include "export/CDV_VrimExportHost.h"
#include "export/CDV_VrimExportWrite.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"

class CDV_VrimWorkspaceUI;
struct CDV_VrimExportOptions;

// The workspace as the export windows see it.
class CDV_VrimWorkspaceExportHost : public CDV_VrimExportHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit CDV_VrimWorkspaceExportHost(CDV_VrimWorkspaceUI& workspace);
  CDV_VrimApplicationSettings* GetExportSettings() override;
  // The current cutter's marks built for the page must fit the mat as it lies, or the user is
  // asked whether to export them cut off at the page's edge (OK/Cancel); true to export.
  bool ConfirmRegMarksFit() override;
  // Keeps the window's write for the workspace to run as a background job once the window has
  // gone; true.
  bool RunExportWrite(std::unique_ptr<CDV_VrimExportWrite> write) override;
  // The write a confirmed window left, taken over by the caller (null when none).
  std::unique_ptr<CDV_VrimExportWrite> TakeExportWrite() { return std::move(m_pWrite); }

private:
  CDV_VrimWorkspaceUI& m_Workspace;
  std::unique_ptr<CDV_VrimExportWrite> m_pWrite;
};

// The resolution of the direct SVG, PLT and G-code exports for the "svg_dpi" setting: 90 for
// 1, 72 for any other value.
double ExportDpiForSetting(int64_t svgDpi);
// The options of the direct exports: the defaults at the resolution of the "svg_dpi" setting.
void InitDirectExportOptions(CDV_VrimExportOptions* options);

// The option flags of the export windows for a file-type code (23 SVG, 39 PDF, 7 BMP and JPEG,
// 15 PNG and TIFF); 0 for a code without a window.
int64_t ExportWindowOptionFlags(int64_t code);
