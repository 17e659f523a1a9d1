// The main window as the owner of its mat view: the mat view reaches the workspace's document,
// scroll position, zoom commands and file opening through this adapter, and the main window
// keeps the mat view, its scroll-view control and the adapter together.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "workspace/mat/CDV_VrimControlMat.h"
#include "workspace/mat/CDV_VrimMatOwner.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"

class CDV_VrimWorkspaceDialog;

class CDV_VrimWorkspaceMatOwner : public CDV_VrimMatOwner, public CDV_VrimWorkspaceEditing
{
public:
  explicit CDV_VrimWorkspaceMatOwner(CDV_VrimWorkspaceDialog* workspace) : m_pWorkspace(workspace) {}

  void GetMatScrollPosition(int64_t& x, int64_t& y) override;
  // Clamps to the mat view's scroll range, then scrolls the window's scroll view there.
  void ScrollMatTo(int64_t x, int64_t y) override;
  void RefreshMatScroll() override;
  void OnZoomIn() override;
  void OnZoomOut() override;
  // With "Scale the mat to fit the window" on, the mat is fitted to the new size.
  void OnMatResized() override;
  void OpenDroppedFile(const std::string& path) override;
  // The items of a design-library drag are placed at the drop point.
  void DropLibraryItems(uint64_t token, int64_t x, int64_t y) override;
  void SetStatusText(const std::string& text) override;
  void SetStatusFormat(const std::string& text) override;
  void RefreshPosSizeSection() override;
  // The footer's zoom field and the ruler section's read-out.
  void RefreshZoomDisplay() override;
  void ShowMeasurement(double x1, double y1, double x2, double y2) override;
  // The editing services (the document, undo actions) and the refreshes go through the main
  // window; a mat view the window does not show redraws itself.
  void RedrawMat(int64_t flags) override;
  void RefreshLayers(int64_t flags) override;
  void UpdateObjectMenu() override;
  void UpdatePathMenu(bool enable, CDV_VrimSelection* selection) override;
  void RefreshPropertiesPanel() override;
  // The tools' workspace services are the main window's own operations.
  bool DeleteSelectedObjects() override;
  void DeleteSelectedAndRefresh() override;
  bool SelectObjectsBy(int direction) override;
  bool AddObjectToPage(CDV_VrimObject* object, uint32_t flags) override;
  void OnSelectionChanged() override;
  // The main window's SetTool for its own mat view; another mat view (one the window does not
  // show) takes the kind into the document's tool data and makes it its tool.
  void SelectTool(int32_t kind, int64_t flags) override;
  // The text tools type and delete through the main window's text entry.
  int64_t TypeTextCharacter(uint32_t code, int64_t toolKind) override;
  bool DeleteTextCharacter(int64_t direction) override;
  void ApplyTextSettings() override;
  void RequestTextInput() override;
  // The main window's text entry keeps the run of typing.
  void EndTypingRun() override;
  // The workspace's one background job (saving, importing, exporting).
  bool IsBackgroundJobRunning() override;
  // The mat's context menus live in the main window and their items run its commands; the
  // window checks the mat size and units and enables the path operations.
  CDV_Dialog* GetMatMenuWindow() override;
  int64_t OnMatMenuCommand(int64_t code) override;
  // The mat sizes' titles come from the main window's size table.
  void LabelMatSizeMenu(CDV_Menu& matSizes) override;
  void CheckMatMenuItems(CDV_Menu* matSizes, CDV_Menu* units) override;
  void EnableMatPathItems(CDV_Menu* pathOperations) override;
  void DisableUnbuiltMatItems(CDV_Menu* menu) override;

  void SetMatView(CDV_VrimControlMatUI* view) { m_pMatView = view; }
  CDV_VrimWorkspaceDialog* GetWorkspace() const { return m_pWorkspace; }
  // How a dropped file is opened or imported (by its type; nothing is ever run).
  std::function<void(const std::string&)> m_fnOpenFile;
  // How the native scroll view is moved and reloaded.
  std::function<void(int64_t, int64_t)> m_fnScrollTo;
  std::function<void()> m_fnReloadScroll;

protected:
  CDV_VrimEditingHost* Editing() const override;

private:
  CDV_VrimWorkspaceDialog* m_pWorkspace;  // not owned
  CDV_VrimControlMatUI* m_pMatView = nullptr;  // not owned
};

// Fills the sampling tools' hooks (`GetToolSampleHooks`): the eyedropper's sample goes to the
// appearance section of the workspace that owns the mat, the replace-colour tool's pick to that
// workspace's replace-colour footer section. Called at start-up.
void InstallWorkspaceToolSampleHooks();

// The mat view of a main window with its owner adapter and scroll-view control.
struct SDV_WorkspaceMatView
{
  explicit SDV_WorkspaceMatView(CDV_VrimWorkspaceDialog* workspace)
      : owner(workspace), view(&owner), scroll(&owner, &view)
  {
    owner.SetMatView(&view);
  }
  CDV_VrimWorkspaceMatOwner owner;
  CDV_VrimControlMat view;
  CDV_VrimControlMatScrollView scroll;
};
