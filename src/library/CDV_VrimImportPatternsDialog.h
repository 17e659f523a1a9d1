// The pattern import window: the user adds BMP, GIF, JPEG, PNG or TIFF images (any file through
// "All Files"), gives them titles, a category, keywords and a description, one item or several at
// a time, and confirms; every item is checked, replacing an existing pattern is asked first, and
// a worker behind the progress window writes the items into the user's "My Patterns" folder. It
// is the import shapes window over the publish job with the pattern collection's categories,
// file types and folder. The pattern and canvas library panes open it with RunImportPatternsDialog.
#pragma once

#include <cstdint>
#include <memory>

#include "import/library/CDV_VrimImportShapesDialog.h"
#include "library/CDV_VrimPublishDataItems.h"
#include "online/CDV_VrimPublishProgressDialog.h"

// The progress window of the import: the publish progress window starting the import's worker.
using CDV_VrimImportPatternsProgressDialog = CDV_VrimPublishProgressDialog;

inline constexpr const char* kDV_ImportPatternsLayout = "IDD_IMPORT_PATTERNS";
constexpr int64_t kDV_ImportPatternsDialogId = 2931;

class CDV_VrimImportPatternsDialog : public CDV_VrimImportShapesDialog
{
public:
  // `workspace`: the pane's workspace (not owned).
  explicit CDV_VrimImportPatternsDialog(void* workspace);
  ~CDV_VrimImportPatternsDialog() override;

  // The import shapes window's set-up with the tags categories (the placeholder first).
  bool OnInitDialog() override;
  // "bAdf" offers the image types; OK checks, asks about replacing and writes.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The file panel's types: "All Images", each image type, "All Files".
  static void FillImagePanelParams(CDV_FileDialogParams& params);
  // Checks, asks before replacing and writes on the worker; true when written.
  bool ImportItems();
  // The fields into the selected items; false for a single item without a title (with the
  // message when `report`).
  bool StoreEditsToSelection(bool report) { return StoreFields(report); }
  // Starts the worker that writes the items, reporting to the progress window (one at a time;
  // the window joins it before it reads the outcome).
  void StartImportThread(CDV_VrimPublishProgress* progress);
  // The worker: writes every item marked for writing into the pattern folder (each under a
  // temporary name, then renamed), stopping between items when the progress window is stopped;
  // a failed write leaves its problem in the worker record. Reports the end to the progress.
  void ImportThreadMain();
  // One row per item; "bRma" is available exactly when there are items.
  void FillItemList();
  // The rows again with the selected items' rows selected again, and their fields shown.
  void RefreshKeepingSelection();
  // The user's pattern folder ("My Patterns" of the folder set); empty when there is none.
  static std::string PatternFolder();

  CDV_VrimPublishDataItems* GetBatch() const { return m_pBatch; }

private:
  void AddImageFiles();

  CDV_VrimPublishDataItems* m_pBatch = nullptr;  // owned through m_Items
  std::unique_ptr<CDV_VrimPublishProgressSinkAdapter> m_pSink;
};

// Declares the window's layout as a window controller.
bool DeclareImportPatternsWindow();
// Runs the window over `parent`; its end code.
int64_t RunImportPatternsDialog(void* workspace, void* parent);
