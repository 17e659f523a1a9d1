// The start-up windows of the shell: the welcome window laid over the main window, the modal
// recovered documents window and the new project dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/internal/CDV_VrimThumbGrid.h"
#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_LayoutItems.h"

class CDV_VrimDocument;
class CDV_VrimWorkspaceUI;
class CDV_VrimWelcomeUI;
class CDV_VrimRecoveredDocsUI;

// ---------------------------------------------------------------------------------------------
// Welcome window
// ---------------------------------------------------------------------------------------------

// A line of the welcome panel's border: from (x1, y1) to (x2, y2), two points wide, in a grey
// level from 0 to 1.
struct SDV_WelcomeBorderLine
{
  double m_fX1, m_fY1, m_fX2, m_fY2;
  double m_fGrey;
};
// The four border lines of a panel of that size: light left and top edges, dark right and bottom
// ones.
std::vector<SDV_WelcomeBorderLine> WelcomeBorderLines(int64_t width, int64_t height);

// The recent projects of the settings record, all of them, newest first.
class CDV_VrimControlWelcomeRecentThumbs : public CDV_VrimThumbGridControl
{
public:
  explicit CDV_VrimControlWelcomeRecentThumbs(CDV_VrimWelcomeUI* owner) : m_pOwner(owner) {}
  int64_t GetCellCount() override;
  std::string GetCellName(int64_t index) override;
  CDV_Path GetCellFile(int64_t index) override;
  // The entry's full path, also for an entry on a cloud drive.
  std::string GetCellToolTip(int64_t index) override;
  void OnCellClicked(int64_t index) override;
  void BeforePaint() override;

private:
  CDV_VrimWelcomeUI* m_pOwner;
};

class CDV_VrimWelcomeUI : public CDV_Dialog
{
public:
  explicit CDV_VrimWelcomeUI(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimWelcomeUI() override;

  // The logo, the file-name text and the new, open and recovered-documents buttons.
  bool AttachControls() override;
  // Empties the file-name text and shows the logo of the resources folder (nothing when the
  // file is missing).
  bool InitControls() override;
  void DataToControls() override {}
  bool ControlsToData() override { return true; }
  bool OnInitDialog() override;
  // "bNew" and "bOpn" go to the workspace as "new " and "open"; "bRec" shows the recovered
  // documents; "bClr" clears the recent list and the file-name text.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The panel covers the workspace's view at any size: the grid takes the room, the name line
  // and the buttons keep to the bottom ("Clear Recent" to the bottom right).
  int64_t OnSize(int64_t width, int64_t height) override;
  virtual void SetHoverText(const std::string& text);
  // Runs the recovered documents window.
  void ShowRecoveredDocs();
  // Opens a recent project in the workspace.
  void OpenRecent(const CDV_Path& location);
  // Switches the grid on or off; while off, hovering and clicks are ignored.
  void EnableThumbs(bool enable);

  CDV_VrimWorkspaceUI* GetWorkspace() const { return m_pWorkspace; }
  CDV_VrimControlWelcomeRecentThumbs& GetThumbs() { return m_Thumbs; }
  const std::string& GetHoverText() const { return m_sHoverText; }

  // The file name of the logo picture in the resources folder.
  static constexpr const char* kLogoFile = "welcome_logo.png";

  CDV_ControlImage m_imageLogo;
  CDV_ControlStaticText m_staticRecentFilename;
  CDV_ControlButton m_buttonNew;
  CDV_ControlButton m_buttonOpen;
  CDV_ControlButton m_buttonRecovered;

private:
  CDV_VrimWorkspaceUI* m_pWorkspace;
  CDV_VrimControlWelcomeRecentThumbs m_Thumbs;
  std::string m_sHoverText;
  CDV_LayoutList m_Layout;
  DV_RECT m_rcStart;  // the panel's client rectangle when the layout was made
};

// ---------------------------------------------------------------------------------------------
// Recovered documents window
// ---------------------------------------------------------------------------------------------

class CDV_VrimControlRecoveredDocsThumbs : public CDV_VrimThumbGridControl
{
public:
  explicit CDV_VrimControlRecoveredDocsThumbs(CDV_VrimRecoveredDocsUI* owner) : m_pOwner(owner) {}
  // Lists the files of the folder whose extension begins with "jurn" (letter case counts).
  void OnInit(const CDV_Path& folder);
  // Lists the given files (the documents the workspace found in the folders of ended runs).
  void OnInitFiles(const std::vector<CDV_Path>& files);
  int64_t GetCellCount() override { return static_cast<int64_t>(m_vFiles.size()); }
  // The name the cell's document takes back when opened, else the file's name.
  std::string GetCellName(int64_t index) override;
  CDV_Path GetCellFile(int64_t index) override;
  void OnCellClicked(int64_t index) override;
  const std::vector<CDV_Path>& GetFiles() const { return m_vFiles; }
  // Deletes every listed file and empties the grid.
  void RemoveAll();

private:
  // The names shown for the files, in their order.
  void NameFiles();

  CDV_VrimRecoveredDocsUI* m_pOwner;
  std::vector<CDV_Path> m_vFiles;
  std::vector<std::string> m_vNames;
};

class CDV_VrimRecoveredDocsUI : public CDV_Dialog
{
public:
  explicit CDV_VrimRecoveredDocsUI(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimRecoveredDocsUI() override;

  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  virtual void SetHoverText(const std::string& text);
  // A thumbnail was clicked: ends with OK and opens the file as a new untitled project.
  void OpenRecovered(const CDV_Path& file);
  // The "Recovery" folder of the edition's data folder.
  static CDV_Path GetRecoveryFolder();

  CDV_VrimControlRecoveredDocsThumbs& GetThumbs() { return m_Thumbs; }
  const std::string& GetHoverText() const { return m_sHoverText; }

private:
  CDV_VrimWorkspaceUI* m_pWorkspace;
  CDV_VrimControlRecoveredDocsThumbs m_Thumbs;
  std::string m_sHoverText;
};

// ---------------------------------------------------------------------------------------------
// New project dialog
// ---------------------------------------------------------------------------------------------

class CDV_VrimNewProjectDialog : public CDV_Dialog
{
public:
  // The current cutter's family and sub-model; false without one (the cutter lists answer).
  using CurrentCutterQuery = std::function<bool(int64_t& family, int64_t& subModel)>;
  static void SetCurrentCutterQuery(CurrentCutterQuery query);

  explicit CDV_VrimNewProjectDialog(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimNewProjectDialog() override;

  bool OnInitDialog() override;
  bool AttachControls() override;
  bool InitControls() override;
  void DataToControls() override;
  bool ControlsToData() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited) override;

  virtual void SetUnits(int64_t code);
  virtual void OnSizeSelected();
  virtual void OnUnitsSelected();
  virtual int64_t GetSizeCode(int64_t item) const;
  virtual int64_t FindSizeItem(int64_t code) const;
  // The end of editing of the width (0) or height (1) field.
  void OnEditEnd(int field);
  // Ends the dialog: OK hands the project to the workspace, any other code discards it.
  void EndWithCode(int64_t code);

  // The values the controls show (kept here as well, so that the dialog works without them).
  std::string m_sName;
  std::string m_sWidth;
  std::string m_sHeight;
  int64_t m_nSizeItem;
  int64_t m_nOrientation;
  int64_t m_nUnits;
  std::vector<std::string> m_vSizeItems;  // the size list's texts (a separator is empty)
  double GetScale() const { return m_fScale; }
  double GetFieldMaximum() const;
  int64_t GetCustomItem() const { return static_cast<int64_t>(m_vSizeItems.size()) - 1; }
  CDV_VrimDocument* GetProject() const { return m_pProject.get(); }
  // Taken back by the workspace on OK.
  CDV_VrimDocument* ReleaseProject() { return m_pProject.release(); }

private:
  void FillSizeList();
  void PushToControls();
  void PullFromControls();

  CDV_VrimWorkspaceUI* m_pWorkspace;
  std::unique_ptr<CDV_VrimDocument> m_pProject;
  double m_fScale;
  std::vector<int64_t> m_vSizeCodes;
  bool m_bControls;
};

// Installs the shell's windows as the workspace's hooks and declares their controller classes;
// makes the file panels start in the current project's folder.
void InstallShellWindowHooks();
