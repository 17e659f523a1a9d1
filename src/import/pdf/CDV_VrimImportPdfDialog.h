// The PDF page-choice window: for a file of two pages or more the user steps through the pages,
// may look at a preview of the current one, and imports the chosen page on the window's worker
// thread; the owner places the result.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimControlObjectPreview.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimObject;
class CDV_VrimObjectImporter;

inline constexpr const char* kDV_ImportPdfControllerClass = "CDVNS_VrimImportPDFWindowController";
constexpr int64_t kDV_ImportPdfDialogId = 2216;

// Controls of the layout.
constexpr int64_t kDV_ImportPdfFirstTag = DV_FourCC("bBeg");
constexpr int64_t kDV_ImportPdfPreviousTag = DV_FourCC("bPrv");
constexpr int64_t kDV_ImportPdfNextTag = DV_FourCC("bNxt");
constexpr int64_t kDV_ImportPdfLastTag = DV_FourCC("bLst");
constexpr int64_t kDV_ImportPdfPageTag = DV_FourCC("ePag");
constexpr int64_t kDV_ImportPdfCountTag = DV_FourCC("sPag");
constexpr int64_t kDV_ImportPdfPreviewSwitchTag = DV_FourCC("cPrv");
constexpr int64_t kDV_ImportPdfPreviewTag = DV_FourCC("uPrv");
constexpr int64_t kDV_ImportPdfFilterTag = DV_FourCC("cFlt");

// Import flags of the preview, placement flags of the result, and the refusal message.
constexpr uint64_t kDV_ImportPdfPreviewFlags = 0x800;
constexpr int64_t kDV_ImportPdfPlacement = 0x50;
constexpr int kDV_ImportPdfFailedTitleId = 10000;
constexpr int kDV_ImportPdfFailedMessageId = 3096;

// What the window needs of the workspace that opened it.
class CDV_VrimImportPdfOwner
{
public:
  virtual ~CDV_VrimImportPdfOwner() = default;
  // Places the imported group (taken over on success).
  virtual bool PlaceImportedGroup(CDV_VrimObject* group, int64_t flags) = 0;
  // The import hooks: cancelled (any end but OK), ended, and the window closed with its code.
  virtual void OnImportCancelled() = 0;
  virtual void OnImportEnded() = 0;
  virtual void OnDialogClosed(int64_t code) = 0;
  // The native window (the parent of the progress overlay and of message boxes).
  virtual void* GetWindow() = 0;
};

class CDV_VrimImportPdfDialog : public CDV_Dialog
{
public:
  // `flat` is the "import_flat" setting of the workspace: the final import renders a picture.
  CDV_VrimImportPdfDialog(CDV_VrimImportPdfOwner* owner, const CDV_Path& path, int64_t pageCount, bool flat);
  ~CDV_VrimImportPdfDialog() override;

  bool AttachControls() override;
  bool InitControls() override;
  virtual void InitValues();
  // The page field as a page: below 1 gives 1, above the count the count, empty the current.
  virtual int64_t ReadPageField();
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;
  // The page field was edited: the value is clamped, written back and made current.
  virtual int64_t OnEditEnd(CDV_ControlEditBox* field);
  void* GetOwner() override;
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  void OnWorkDone(CDV_DialogWorkerThreadParams* params) override;
  virtual void CloseWithCode(int64_t code);
  virtual void GoToFirstPage();
  virtual void GoToPreviousPage();
  virtual void GoToNextPage();
  virtual void GoToLastPage();
  virtual void OnFilterCommand();
  virtual void OnPreviewSwitch();
  virtual void UpdatePreview();
  virtual void OnOK();
  // The cached group of the current page, imported (preview flags) on first use.
  virtual CDV_VrimObject* GetPagePreview();
  // The importer of one page (a fresh one per preview and for the final import).
  virtual std::unique_ptr<CDV_VrimObjectImporter> CreateImporter();

  CDV_DialogWorkerThreadParams m_WorkerRequest;
  CDV_Control m_ButtonFirst;
  CDV_Control m_ButtonPrevious;
  CDV_Control m_ButtonNext;
  CDV_Control m_ButtonLast;
  CDV_ControlEditBox m_PageField;
  CDV_ControlStaticText m_CountText;
  CDV_VrimControlObjectPreview m_Preview;
  CDV_ControlCheckBox m_FilterCheck;
  CDV_ControlCheckBox m_PreviewCheck;
  int32_t m_nPreviewOn = 0;
  CDV_VrimImportPdfOwner* m_pOwner;  // not owned
  CDV_Path m_Path;
  int64_t m_nPageCount;
  int64_t m_nCurrentPage = 1;
  bool m_bFlat;
  // The importer's error of the last import that gave nothing (written by the worker, read
  // when it is done).
  int64_t m_nImportError = 0;
  // What the last import that gave a page left out of it (written by the worker, read when it is
  // done); the user is told once the page is placed.
  std::vector<std::string> m_LeftOut;
  std::map<int64_t, CDV_VrimObject*> m_mapPreviews;  // owned

private:
  void GoToPage(int64_t page);
};

// Declares the window's controller class as a window controller served by its layout.
bool DeclareImportPdfWindow();
// Runs the window for a file of `pageCount` pages; its end code.
int64_t RunImportPdfDialog(CDV_VrimImportPdfOwner* owner, const CDV_Path& path, int64_t pageCount, bool flat);
