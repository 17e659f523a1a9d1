// The missing designs dialog: logs in to the online account when needed, asks the account
// which of the library files missing on disk it can deliver, lists them with a tick each, and
// hands the ticked ones to the workspace's download manager of that account.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/projectdialogs/CDV_VrimMissingDesignsServices.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlProgressBar.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogWorkerThread.h"

inline constexpr const char* kDV_MissingDesignsControllerClass = "CDVNS_VrimMissingDesignsWindowController";
constexpr int64_t kDV_MissingDesignsDialogId = 2934;
// The account's answer that it cannot list the files, and the online error it shows.
constexpr int64_t kDV_MissingDesignsStatusRefused = 148;
constexpr int64_t kDV_MissingDesignsErrorKind = 7;

// The kind text of a file name's extension: "Cut", "Project", "Font", "Pattern" or "NA".
std::string MissingDesignKindText(const std::string& fileName);
// The size text: "NA" for 0, "%.2f kb" of s / 1024 below 1,024,000 bytes, else "%.2f MB" of
// s / 1,024,000.
std::string MissingDesignSizeText(uint64_t size);

class CDV_VrimMissingDesignsDialog : public CDV_Dialog
{
public:
  // The dialog over the account of the kind (0 unless a subclass says otherwise).
  CDV_VrimMissingDesignsDialog(CDV_VrimMissingDesignsHost* host, uint32_t libraryKinds, int64_t accountKind = 0);
  ~CDV_VrimMissingDesignsDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  // Removes the unticked rows' items from the dialog's download manager; true.
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  void DoWork(CDV_DialogWorkerThreadParams* params) override;
  void OnWorkDone(CDV_DialogWorkerThreadParams* params) override;

  // The account kind (0 here, 1 in the subclass).
  int64_t GetAccountKind() const { return m_nAccountKind; }
  CDV_VrimAccountConnection* GetAccount() const;
  virtual void OnEnd(int64_t code);
  virtual void OnListReceived(int64_t status);
  virtual void ShowLoginDialog();
  virtual void PostFillList(bool onWorker);
  virtual CDV_VrimDownloadItem* GetDownloadItem(int64_t index) const;
  // The login on the worker thread: the result code is the reply's status, 7 when the request
  // cannot be made.
  virtual void LoginStep();
  virtual void LoginDone();
  virtual bool FetchMissing();
  virtual void FillList();
  virtual void CheckAll();

  CDV_VrimDownloadList& GetOwnDownloadManager() { return *m_pDownloadManager; }

  CDV_DialogWorkerThreadParams m_WorkerParams;
  CDV_ControlListView m_lvFiles;
  CDV_ControlCheckBox m_checkCheckAll;
  CDV_ControlButton m_buttonCancel;
  CDV_ControlButton m_buttonDownload;
  std::unique_ptr<CDV_VrimDownloadList> m_pDownloadManager;
  CDV_ControlProgressBar m_progressBar;
  CDV_ControlStaticText m_staticLoading;
  uint32_t m_nLibraryKinds;

protected:
  CDV_VrimMissingDesignsHost* m_pHost;  // not owned
  int64_t m_nAccountKind;
  // Cleared when the dialog goes, so that late replies do nothing.
  std::shared_ptr<std::atomic<bool>> m_pAlive;
};

// The same dialog over the account of kind 1.
class CDV_VrimMissingDesignsDialogVrim : public CDV_VrimMissingDesignsDialog
{
public:
  CDV_VrimMissingDesignsDialogVrim(CDV_VrimMissingDesignsHost* host, uint32_t libraryKinds)
      : CDV_VrimMissingDesignsDialog(host, libraryKinds, 1)
  {
  }
};

bool DeclareMissingDesignsWindowController();
// Shows the dialog modally; its end code.
int64_t RunMissingDesignsDialog(CDV_VrimMissingDesignsDialog& dialog, void* parent);
