// The import window's file list: the formats the importers read, behind "All Readable Files",
// and the filter of the background import that each file extension goes through.
#pragma once

#include <string>
#include <vector>

#include "ui/CDV_FileDialog.h"

class CDV_Path;

// One format of the import window: its description and patterns.
struct SDV_ImportFormat
{
  const char* description;
  std::vector<const char*> patterns;
};

// The 21 formats of the import window, in the window's order.
const std::vector<SDV_ImportFormat>& GetImportFormats();
// Appends the 21 formats to the list and puts "All Readable Files" (every pattern of them) in
// front.
void FillImportFileTypes(CDV_FileTypeList& list);
// The filter the background import uses for a file extension (letter case ignored, no dot):
// "svgz" goes through "*.svg", "pec" through "*.pes", the others through "*.<extension>" when
// an importer kind stands behind them. Empty for any other extension.
std::string ImportFilterForExtension(const std::string& extension);
// ImportFilterForExtension of the path's extension.
std::string ImportFilterForPath(const CDV_Path& path);

// The open panel of the import command. Its run operation fills the parameter record with the
// import formats, the title (string 1013) and the flags that announce them.
class CDV_VrimImportDialog : public CDV_FileOpenDialog
{
public:
  CDV_VrimImportDialog() = default;

  // Prepares the record (see PrepareParams) and runs the panel.
  bool Show(CDV_FileDialogParams* params, void* parent, ResultHandler* handler) override;

  // Sets flags 0x80 and 0x08, and 0x100 (several files) when bit 1 of the record's option word
  // (`m_nReserved`) is set; fills the format list and the title.
  static void PrepareParams(CDV_FileDialogParams& params);

  // The window's own parts beside the panel: two check boxes, a text, an object preview, an
  // image and the chosen path; the owning workspace window is not owned.
  bool m_bOption1 = false;
  bool m_bOption2 = false;
  std::string m_strInfoText;
  CDV_Path m_PreviewPath;
  void* m_pOwnerWindow = nullptr;
};
