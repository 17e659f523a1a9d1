// The DXF import window: before a ".dxf" file is imported the user chooses how its drawing
// units are read and a scale ratio, can look at a preview with the drawing's size before and
// after scaling, and confirms. Preview and import run on the window's worker thread behind the
// please-wait window; the scaled result is placed on the current page through the owner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimControlObjectPreview.h"
#include "document/CDV_VrimEditingHost.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimObject;
class CDV_VrimObjectImporterDxf;

inline constexpr const char* kDV_ImportDxfControllerClass = "CDVNS_VrimImportDXFWindowController";
constexpr int64_t kDV_ImportDxfDialogId = 0;

// Controls of the layout.
constexpr int64_t kDV_ImportDxfUnitsTag = DV_FourCC("mUni");      // units choice (m_UnitsList)
constexpr int64_t kDV_ImportDxfScaleTag = DV_FourCC("mScl");      // scale choice (m_RatioList)
constexpr int64_t kDV_ImportDxfScaleEditTag = DV_FourCC("eScl");  // (m_RatioEdit)
constexpr int64_t kDV_ImportDxfSizeTag = DV_FourCC("sSz0");       // the drawing's size
constexpr int64_t kDV_ImportDxfScaledSizeTag = DV_FourCC("sSz1"); // the size after scaling
constexpr int64_t kDV_ImportDxfAutoPreviewTag = DV_FourCC("cPrv");
constexpr int64_t kDV_ImportDxfPreviewTag = DV_FourCC("uPrv");

// Import flags of the preview import.
constexpr uint64_t kDV_ImportDxfPreviewFlags = 128;
// Placement flags of the imported drawing on the page.
constexpr uint32_t kDV_ImportDxfPlacement = 0x50;
// Title and message of the failed import.
constexpr int kDV_ImportDxfFailedTitleId = 10000;
constexpr int kDV_ImportDxfFailedMessageId = 3096;

// The texts of the units choice (3) and of the scale choice (9), in choice order.
const std::vector<const char*>& GetDxfUnitsTexts();
const std::vector<const char*>& GetDxfScaleTexts();
// "%.2f x %.2f \" (%.2f x %.2f mm)" of a size in inches, in the C locale.
std::string FormatDxfSizeText(double width, double height);

// What the window needs of the workspace window that opened it: the editing services (the
// imported group goes onto the page through AddObjectToPage, which deletes a refused group) and
// these extras.
class CDV_VrimImportDxfOwner : public virtual CDV_VrimEditingHost
{
public:
  virtual void OnDialogEnded(int64_t code) = 0;
  // The native window (the parent of the please-wait window and of message boxes).
  virtual void* GetWindow() = 0;
};

class CDV_VrimImportDxfDialog : public CDV_Dialog
{
public:
  // The mode argument of some callers is accepted and not used.
  CDV_VrimImportDxfDialog(CDV_VrimImportDxfOwner* owner, const CDV_Path& path, int64_t mode = 1);
  ~CDV_VrimImportDxfDialog() override;

  // Binds the controls, fills the two lists, selects the stored choices, resets the size texts,
  // sets the check box and, when it is on (as it is when the window opens), builds the preview
  // at once: the window opens showing the drawing and its size.
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Worker: a new importer with the units choice imports the file (the preview with flags 128).
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  // Main thread: the preview is shown, or the import is scaled and placed.
  void OnWorkDone(CDV_DialogWorkerThreadParams* params) override;

  // A new DXF importer (tests return their own).
  virtual std::unique_ptr<CDV_VrimObjectImporterDxf> CreateImporter();
  // The stored choices (0 automatic, 1 inches, 2 millimetres; scale 0 to 8).
  static int64_t GetUnitsChoice();
  static int64_t GetScaleChoice();
  // The stored scale choice's factor.
  static double GetScaleFactor();
  // Applies the units choice to an importer.
  static void ApplyUnits(CDV_VrimObjectImporterDxf& importer, int64_t choice);

  // Imports the preview on the worker and shows it.
  void BuildPreview();
  // Imports the preview on the main thread (while the window opens) and shows it.
  void BuildPreviewAtOnce();
  // Shows the preview import's result (owned from now on), or clears the preview without one.
  void ShowPreviewResult(CDV_VrimObject* result);
  // Shows the preview object's size and its scaled size, or resets both texts.
  void RefreshSizeTexts();
  // Stores the choices and imports the file on the worker; the dialog ends with OK once the
  // result is placed.
  void StartImport();
  // Clears the preview, tells the owner, ends the dialog with the code.
  void EndWithCode(int64_t code);

  CDV_DialogWorkerThreadParams m_WorkerRequest;
  CDV_ControlDropList m_UnitsList;
  CDV_ControlDropList m_RatioList;
  CDV_ControlEditBox m_RatioEdit;
  CDV_ControlStaticText m_SizeText;
  CDV_ControlStaticText m_RatioSizeText;
  CDV_VrimControlObjectPreview m_Preview;
  CDV_ControlCheckBox m_AutoPreviewCheck;
  // On when the window opens: a window that showed neither the drawing nor its size until
  // asked left the user choosing a scale blind.
  bool m_bAutoPreview = true;
  CDV_VrimImportDxfOwner* m_pOwner;  // not owned
  CDV_Path m_pPath;
  CDV_VrimObject* m_pPreviewObject = nullptr;  // owned
  // The drawing read before the window opened, shown as the first preview (owned until then).
  CDV_VrimObject* m_pFirstDrawing = nullptr;
  // The importer's error of the last import that gave nothing, and what the last import that gave
  // a drawing left out of it (written by the worker, read when it is done).
  int64_t m_nImportError = 0;
  std::vector<std::string> m_LeftOut;

private:
  void ClearPreview();
};

// Declares the window's controller class as a window controller served by its layout.
bool DeclareImportDxfWindow();
// Runs the window for a file; its end code. A file that holds no drawing opens no window: a
// message names it with the reason, and the code is Cancel's.
int64_t RunImportDxfDialog(CDV_VrimImportDxfOwner* owner, const CDV_Path& path);
