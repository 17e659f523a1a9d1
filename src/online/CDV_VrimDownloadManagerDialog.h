// The download window of one download manager: its texts, the order files it is handed, the
// sign-in they need and the hand-over of finished files to the workspace. The window's controls
// call these operations; everything here runs without them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CDV_Path.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/internal/CDV_VrimOnlineAccountErrorHandler.h"
#include "online/CDV_VrimOnlineHost.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimOnlineAccount;

// The layout of the download window and its dialog id.
inline constexpr const char* kVrimDownloadManagerLayoutName = "CDVNS_VrimDownloadManagerWindowController";
inline constexpr int64_t kVrimDownloadManagerDialogId = 2933;

// Declares the download window's controller class to the window layer.
void DeclareDownloadManagerWindowController();

class CDV_VrimDownloadManagerDialog : public CDV_Dialog, public CDV_VrimOnlineAccountErrorHandler
{
public:
  // `accounts` are the workspace's two accounts (order files of "vrimorder" go to the first).
  CDV_VrimDownloadManagerDialog(CDV_VrimOnlineHost* workspace, CDV_VrimDownloadManager* manager,
                                CDV_VrimOnlineAccount* firstAccount,
                                CDV_VrimOnlineAccount* secondAccount);
  ~CDV_VrimDownloadManagerDialog() override;

  // Cell texts.
  static std::string KindText(const char* kind);
  static std::string SizeText(uint64_t size);
  static std::string StatusText(int32_t state);
  // Title and text string ids of a download error; false when nothing is shown.
  static bool DownloadErrorIds(int64_t code, int& titleId, int& textId);

  virtual CDV_VrimOnlineAccount* GetAccount();
  virtual bool OpenOrderFile(const CDV_Path& location);
  virtual bool LoadOrderFile(const CDV_Path& location);
  virtual void EndWithCode(const char* code);
  virtual void ShowDownloadError(int64_t code, bool quiet);
  virtual CDV_VrimDownloadManager* GetManager() { return m_pManager; }
  virtual void OnItemDone(CDV_VrimDownloadManagerItem* item);
  virtual bool StartDownloads();
  virtual void StopDownloads();
  virtual bool OnLoginFinished(CDV_VrimOnlineAccountSession::REQUEST_DATA* request);
  virtual void OnLoginDialogClosed(long code);
  void ShowLoginDialog() override;
  virtual void ResumeDownloads();
  // The start/stop button: answers the string id its label shows afterwards.
  virtual int OnStartStop(CDV_VrimDownloadManagerItem* selected);

  // ---- the window
  // Binds "lvFl", "bClr", "cClr", "bRem", "bRma" and "bStp"; the list gets its five columns.
  bool AttachControls() override;
  // Auto clear unchecked, the start/stop label 1097, remove off.
  bool InitControls() override;
  // Refills the list (posted), then starts the downloads when the show flags ask for it.
  void DataToControls() override;
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Closing only hides the window.
  bool OnClose() override;
  // Refills the whole list (no item) or one item's progress and status, now or posted.
  virtual void RefreshList(CDV_VrimDownloadManagerItem* item, bool later);
  virtual void RefreshItemLater(CDV_VrimDownloadManagerItem* item);
  virtual void OnSelectionChanged();
  virtual void OnClear();
  virtual void OnRemove();
  virtual void OnRemoveConfirmed(int64_t answer, CDV_VrimDownloadManagerItem* item);
  virtual void OnRemoveAll();
  virtual void OnRemoveAllConfirmed(int64_t answer);
  // The question before removing a downloading item; the answer code.
  virtual int64_t AskRemoveDownloading();
  // The item of the selected row, or null.
  CDV_VrimDownloadManagerItem* GetSelectedItem();
  void SetShowFlags(unsigned flags) { m_nShowFlags = flags; }

  CDV_ControlListView m_lvFiles;
  CDV_ControlButton m_buttonClear;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonRemoveAll;
  CDV_ControlButton m_buttonStopDownload;
  CDV_ControlCheckBox m_checkAutoClear;

  int GetStartStopLabel() const { return m_nStartStopLabel; }
  const std::string& GetEndCode() const { return m_endCode; }
  bool HasPendingOrderFile() const { return m_pPendingOrder != nullptr; }

protected:
  CDV_VrimOnlineAccount* AccountOfOrder(const CDV_Path& location);
  // Shows a start/stop label on the button.
  void SetStartStopLabel(int stringId);
  // The five cells of one row.
  void FillRow(int64_t row, CDV_VrimDownloadManagerItem* item, bool statusOnly);

  unsigned m_nShowFlags = 0;
  std::unique_ptr<CDV_Path> m_pPendingOrder;
  CDV_VrimDownloadManager* m_pManager;
  CDV_VrimOnlineHost* m_pWorkspace;
  CDV_VrimOnlineAccount* m_pFirstAccount;
  CDV_VrimOnlineAccount* m_pSecondAccount;
  int m_nStartStopLabel = 1097;
  std::string m_endCode;
  // Posted calls hold a weak reference: they run only while the window lives.
  std::shared_ptr<int> m_pWindowAlive;
};
