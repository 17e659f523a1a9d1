// The publish window: the list of publish items of one job, added from the page's selection or
// from files, three tab panes that edit the selected items (store information, preview images,
// instructions), publish project files (".vrimproj"), the sign-in state and the uploads of the
// upload job behind the progress window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "online/internal/CDV_VrimOnlineAccountErrorHandler.h"
#include "online/CDV_VrimPublishData.h"
#include "online/internal/CDV_VrimPublishHelpDialog.h"
#include "online/CDV_VrimPublishItemSelection.h"
#include "online/CDV_VrimPublishPanes.h"
#include "online/internal/CDV_VrimPublishUploadJob.h"
#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticLink.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimOnlineAccount;
class CDV_VrimPublishProgressDialog;
class CDV_VrimPublishWindowHost;

inline constexpr const char* kVrimPublishWindowClass = "CDVNS_VrimPublishWindowController";
inline constexpr const char* kVrimPublishInfoViewClass = "CDVNS_VrimPublishInfoViewController";
inline constexpr const char* kVrimPublishImagesViewClass = "CDVNS_VrimPublishImagesViewController";
inline constexpr const char* kVrimPublishInstructionsViewClass = "CDVNS_VrimPublishInstructionsViewController";
inline constexpr const char* kVrimPublishExtrasViewClass = "CDVNS_VrimPublishExtrasViewController";
inline constexpr const char* kVrimPublishExtraNameWindowClass = "CDVNS_VrimPublishExtraNameWindowController";
inline constexpr int64_t kVrimPublishInfoPaneId = 4100;
inline constexpr int64_t kVrimPublishImagesPaneId = 4101;
inline constexpr int64_t kVrimPublishInstructionsPaneId = 4102;
inline constexpr int64_t kVrimPublishExtraNameDialogId = 2177;
// Rows the current selection takes at most.
inline constexpr int64_t kVrimPublishMaxSelectedRows = 512;

// Declares the publish window, its panes and the name dialog to the window layer.
bool InstallPublishDialogWindows();

class CDV_VrimPublishDialog : public CDV_Dialog, public CDV_VrimOnlineAccountErrorHandler, public CDV_VrimPublishJobHost
{
public:
  explicit CDV_VrimPublishDialog(CDV_VrimPublishWindowHost* host);
  ~CDV_VrimPublishDialog() override;

  bool OnInitDialog() override;
  void DataToControls() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  bool OnClose() override;
  void ShowLoginDialog() override;
  void* GetMessageOwner() override { return nullptr; }

  // ---- what the panes use ----
  CDV_VrimPublishItemSelection& GetSelection() { return m_selection; }
  CDV_VrimPublishData& GetData() { return m_data; }
  CDV_VrimPublishWindowHost* GetHost() const { return m_pHost; }
  // Rebuilds the rows and selects again the rows that were selected (at most 512).
  void RebuildListKeepSelection();
  void ReplaceDesignFromFile();
  void ReplaceDesignFromSelection();
  const CDV_Path& GetInstructionsPreviewFolder() const { return m_instructionsFolder; }
  CDV_VrimPublishHelpDialog& GetHelpWindow() { return m_helpWindow; }

  // ---- operations of the window ----
  // The list's selection changed (rows as the list holds them).
  void OnListSelectionChanged();
  // Writes the panes into the items; false when one refused.
  bool CommitPanes(bool showMessages);
  void RefreshPanes();
  void NewProject();
  bool SaveProject();
  bool SaveProjectAs();
  bool OpenProject(const CDV_Path& path);
  bool WriteProject(const CDV_Path& path);
  const CDV_Path& GetProjectPath() const { return m_projectPath; }
  bool IsLoginRetry() const { return m_bLoginRetry; }
  void OnLoginResult(long code);
  void OnSignInLink();

  // ---- the upload job's host ----
  void ShowMessage(const std::string& title, const std::string& text) override;
  void RunProgressWindow(const std::function<void(CDV_VrimPublishProgress*)>& start) override;
  bool AskReplace(const std::vector<int64_t>& existing) override;
  void RequestLogin() override;
  void ShowPublishWindow(bool show) override { ShowWindow(show); }
  std::string GetInstallationId() override;

  CDV_VrimPublishUploadJob& GetUploadJob() { return *m_pJob; }

  // Controls.
  CDV_ControlWebBrowser m_webHelp;
  CDV_ControlStaticText m_staticHello;
  CDV_ControlStaticLink m_linkLogin;
  CDV_ControlDropList m_comboOutput;
  CDV_ControlListView m_listItems;
  CDV_ControlButton m_buttonMenu;
  CDV_Menu m_menuSave;
  CDV_ControlButton m_buttonAddSelection;
  CDV_ControlButton m_buttonAddFiles;
  CDV_ControlButton m_buttonRemove;
  CDV_ControlButton m_buttonRemoveAll;
  CDV_ControlButton m_buttonUploadSelected;
  CDV_ControlButton m_buttonUploadAll;
  CDV_ControlButton m_buttonExport;
  CDV_ControlCheckBox m_checkBundle;
  CDV_ControlTab m_tab;
  CDV_VrimPublishInfoPane m_infoPane;
  CDV_VrimPublishImagesPane m_imagesPane;
  CDV_VrimPublishInstructionsPane m_instructionsPane;

private:
  void RebuildList();
  void SelectRows(const std::vector<int64_t>& rows);
  std::vector<int64_t> SelectedRows(int64_t limit) const;
  void ShowGreeting();
  void OnOutputChanged();
  void AddSelection();
  void AddFiles();
  void RemoveSelected();
  void RemoveAll();
  void MoveSelected(bool up);
  void OnMenuCommand(int64_t id);
  int64_t OnMenuChosen(int64_t id)
  {
    OnMenuCommand(id);
    return 1;
  }
  void StartUpload(bool selectedOnly);
  void WriteLocal(int64_t flags);
  CDV_VrimOnlineAccount* Account() const;
  void SelectItemRow(CDV_VrimPublishItem* item);
  void OnLinkClicked(CDV_ControlStaticLink* link)
  {
    (void)link;
    OnSignInLink();
  }

  CDV_VrimPublishData m_data;
  CDV_VrimPublishWindowHost* m_pHost;
  CDV_VrimPublishHelpDialog m_helpWindow;
  CDV_Path m_hintsFolder;
  CDV_Path m_instructionsFolder;
  CDV_Path m_projectPath;
  CDV_Path m_previewImage;
  CDV_VrimPublishItemSelection m_selection;
  CDV_VrimPublishItemSelection m_uploadSet;
  std::unique_ptr<CDV_VrimPublishProgressDialog> m_pProgress;
  std::unique_ptr<CDV_VrimPublishUploadJob> m_pJob;
  CDV_Path m_packageFolder;
  bool m_bLoginRetry = false;
  bool m_bSelectedOnly = false;
  bool m_bOpen = false;
};
