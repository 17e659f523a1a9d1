// The save panel of the export command: nine file types, each with the code that picks the
// export road (0 SVG, 1 BMP, 2 JPEG, 3 PNG, 4 TIFF, 5 FCM, 6 PDF, 7 PLT, 9 G-code; 8 is not
// offered). The code of the chosen type comes back with the chosen path.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_Path.h"
#include "ui/CDV_FileDialog.h"

class CDV_Dialog;

// Codes of the export file types.
enum : int64_t
{
  kVrimExportCodeSvg = 0,
  kVrimExportCodeBmp = 1,
  kVrimExportCodeJpeg = 2,
  kVrimExportCodePng = 3,
  kVrimExportCodeTiff = 4,
  kVrimExportCodeFcm = 5,
  kVrimExportCodePdf = 6,
  kVrimExportCodePlt = 7,
  kVrimExportCodeGCode = 9,
};

// Bit 0 of the flag word: one SVG file per tile of the page.
inline constexpr int64_t kVrimExportFlagTiles = 0x1;

// What the user chose in the export panel.
struct CDV_VrimExportChoice
{
  bool m_bConfirmed = false;
  int64_t m_nCode = -1;  // the file type's code; -1 when none was chosen
  CDV_Path m_Path;
  int64_t m_nFlags = 0;  // the command's value handed through the panel
};

class CDV_VrimExportDialog : public CDV_FileSaveDialog
{
public:
  // The panel of the export command of a workspace window (not owned).
  explicit CDV_VrimExportDialog(CDV_Dialog* workspaceDialog);

  // SetupFileTypes on the parameter record (a new one when null), then the save panel.
  bool Show(CDV_FileDialogParams* params, void* parent, ResultHandler* handler) override;

  // Announces the default name "Untitled.svg" and the type list, and adds the nine types in
  // their order.
  static void SetupFileTypes(CDV_FileDialogParams& params);
  // The number of types and the code of the type at a list position (-1 past the end).
  static int64_t GetFileTypeCount();
  static int64_t CodeOfIndex(int64_t index);
  // The pattern of the type with a code ("*.svg"); null for a code that is not offered.
  static const char* PatternOfCode(int64_t code);

  // The code of the type an extension names ("pdf", "PDF", "jpeg", "tif" ...); -1 for none.
  static int64_t CodeOfExtension(const std::string& extension);
  // The type follows the name: an extension that names a type chooses that type; any other name
  // keeps the chosen type and gets its extension added.
  static void ResolveTypeFromName(CDV_Path& path, int64_t& code);

  // The choice of the last run (not confirmed when the panel has not run), its type resolved
  // from the name.
  CDV_VrimExportChoice GetChoice() const;
  CDV_Dialog* GetWorkspaceDialog() const { return m_pWorkspaceDialog; }

private:
  CDV_Dialog* m_pWorkspaceDialog;
};
