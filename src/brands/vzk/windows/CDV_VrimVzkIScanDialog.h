// The mat photo scan window: the user picks a photo of a marked mat, the analysis straightens it
// on the window's worker while the please-wait window shows, the result group shows in the
// preview, and OK makes it the current page's scan image (the page owns it from then on).
// "bRem" removes the page's scan image; a result that was not accepted goes with the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "document/CDV_VrimControlObjectPreview.h"
#include "document/CDV_VrimPage.h"
#include "image/CDV_Image.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogWorkerThread.h"

class CDV_FileDialog;
class CDV_Path;
class CDV_VrimCutWorkspace;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;

inline constexpr const char* kVrimVzkIScanWindowClass = "CDVNS_VrimVzkIScanWindowController";
inline constexpr int64_t kVrimVzkIScanDialogId = 2998;
inline constexpr int64_t kVrimTagIScanPreview = DV_FourCC("uPrv");
inline constexpr int64_t kVrimTagIScanImage = DV_FourCC("uImg");
inline constexpr int64_t kVrimTagIScanName = DV_FourCC("sNam");
inline constexpr int64_t kVrimTagIScanInput = DV_FourCC("bInp");
inline constexpr int64_t kVrimTagIScanRemove = DV_FourCC("bRem");
// The open panel's title and the message of a photo that could not be straightened.
inline constexpr int kVrimStringIScanChoose = 2172;
inline constexpr int kVrimStringIScanFailed = 3235;

// The page's scan image: the straightened photo's group (owned).
class CDV_VrimScanImageItem : public CDV_VrimPageItem
{
public:
  explicit CDV_VrimScanImageItem(CDV_VrimObject* group);
  ~CDV_VrimScanImageItem() override;
  CDV_VrimObject* GetGroup() const { return m_pGroup; }

private:
  CDV_VrimObject* m_pGroup;
};

class CDV_VrimVzkIScanDialog : public CDV_Dialog
{
public:
  // The workspace repaints the mat; the document's current page takes the scan image.
  CDV_VrimVzkIScanDialog(CDV_VrimCutWorkspace* workspace, CDV_VrimDocument* document);
  // Deletes a result that was not handed to the page.
  ~CDV_VrimVzkIScanDialog() override;

  bool AttachControls() override;
  // Clears the file name.
  bool InitControls() override;
  // The page's scan image in the preview; "bRem" enabled when there is one.
  void DataToControls() override;
  bool ControlsToData() override { return true; }
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Worker: the analysis on the window's photo; the group and the failure flag go to OnWorkDone.
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  // Main thread: message 10000/3235 on failure; otherwise the new result replaces an earlier
  // one in the preview and "bRem" is enabled.
  void OnWorkDone(CDV_DialogWorkerThreadParams* params) override;

  virtual void EndWithCode(int64_t code);
  // Opens the photo with the importer of its type, shows it and starts the analysis; false
  // (nothing changes) when no importer opens it.
  virtual bool LoadPhoto(const CDV_Path& path);
  // Hands a result of this window to the page and ends with OK.
  virtual void OnAccept();
  virtual bool OnCancel() { return true; }
  virtual void OnRemove();
  // The open panel for a photo; a chosen file is loaded.
  virtual void ChoosePhoto();
  // The open panel's answer.
  void OnPhotoChosen(CDV_FileDialog* panel);
  // Runs the analysis of a photo already in hand (what LoadPhoto does after the import).
  virtual bool Analyse(const CDV_Image& photo);

  CDV_VrimObject* GetResult() const { return m_pResult; }
  CDV_VrimControlObjectPreview& GetPreview() { return m_controlPreview; }
  CDV_ControlButton& GetRemoveButton() { return m_buttonRemove; }
  // The page's scan image, when it is a straightened photo.
  static CDV_VrimObject* GetPageScanGroup(CDV_VrimPage* page);

protected:
  CDV_VrimPage* GetPage() const;

  CDV_VrimCutWorkspace* m_pWorkspace = nullptr;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_DialogWorkerThreadParams m_Work;
  CDV_VrimControlObjectPreview m_controlPreview;
  CDV_ControlImage m_controlImage;
  CDV_ControlButton m_buttonInput;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonOK;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlStaticText m_staticName;
  CDV_Image m_Photo;
  std::string m_strPath;
  CDV_VrimObject* m_pResult = nullptr;  // owned until handed to the page
};
