// The export command's roads that go through windows and exporters living outside the
// workspace: the SVG/PDF and image options windows with the render export, and the FCM export.
// The application fills the hooks at start-up; tests fill fakes. An empty hook exports nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CDV_Path;
class CDV_VrimWorkspaceUI;
struct CDV_VrimExportChoice;
struct CDV_VrimExportOptions;

struct SDV_WorkspaceExportHooks
{
  // The options window of the choice's code (0 SVG and 6 PDF: the SVG/PDF window; 1 to 4: the
  // image window) and, when confirmed, the render export; 5 (FCM) exports at once. True when a
  // file was written.
  std::function<bool(CDV_VrimWorkspaceUI& workspace, const CDV_VrimExportChoice& choice)> exportWithOptions;
  // A raster file ("jpg", "png", "bmp", "tiff") of the current page through the render export,
  // with the remembered image-export settings; `selectionOnly` from the caller.
  std::function<bool(CDV_VrimWorkspaceUI& workspace, const CDV_Path& path, bool selectionOnly, int64_t flags)> exportRaster;
};

SDV_WorkspaceExportHooks& GetWorkspaceExportHooks();

// The resolution of the direct SVG, PLT and G-code exports for the "svg_dpi" setting: 90 for
// 1, 72 for any other value.
double ExportDpiForSetting(int64_t svgDpi);
// The options of the direct exports: the defaults at the resolution of the "svg_dpi" setting.
void InitDirectExportOptions(CDV_VrimExportOptions* options);

// Compresses bytes into the gzip format; false when zlib fails.
bool GzipBytes(const std::string& bytes, std::string& out);
