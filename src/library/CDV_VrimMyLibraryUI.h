// The base of the library window: it keeps the library views in tab order, the current view and
// the designs, fonts and projects views by role, and forwards the window-level requests (reload
// all, unload, import a file, pick a tab) to them. The window itself creates the views, attaches
// the tab strip and the menu button and places the views.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_Path;
class CDV_VrimMyLibraryViewUI;

// ReloadAllViews flag: the views' flag is cleared around each reload.
inline constexpr uint64_t kVrimReloadClearingViewFlag = 1;

class CDV_VrimMyLibraryUI : public CDV_Dialog
{
public:
  explicit CDV_VrimMyLibraryUI(void* workspace);
  ~CDV_VrimMyLibraryUI() override;

  // ---- added operations, in order
  // The window creates its views here; true in the base.
  virtual bool CreateViews();
  virtual int64_t ShowLibrary(bool show) { (void)show; return 0; }
  virtual int64_t IsLibraryVisible() { return 0; }
  // The current view's OnMenuCommand (nothing without one).
  virtual int64_t OnViewMenuCommand(int64_t code);
  virtual void InitDefaults() {}
  // By extension, ignoring case: "vrim" and "vrim2" to the designs view, "jurn3" to "jurn6" to
  // the projects view (their ImportLibraryFile); any other, or a missing view, answers false.
  virtual bool ImportFileIntoLibrary(const CDV_Path& path, uint64_t flags);
  virtual bool RefreshDesignDownloads();
  virtual const std::vector<CDV_VrimMyLibraryViewUI*>& GetViews();
  virtual CDV_VrimMyLibraryViewUI* GetCurrentView();
  // False for an index outside the views; otherwise that view becomes current.
  virtual bool SelectView(int64_t index);
  // Every view's Reload, with kVrimReloadClearingViewFlag inside SetViewFlag(false) / (true).
  virtual bool ReloadAllViews(uint64_t flags);
  virtual bool ResetAllViews();
  virtual bool UnloadAllViews();
  virtual bool UnloadFontsView();
  virtual bool ReloadFontsView();
  virtual int64_t GetDesignContentIds(std::vector<int64_t>& ids);
  virtual int64_t FontsViewForward1() { return 0; }
  virtual bool ReloadProjectsView();
  virtual int64_t FontsViewForward2() { return 0; }
  virtual CDV_VrimMyLibraryViewUI* GetDesignsView();
  virtual CDV_VrimMyLibraryViewUI* GetFontsView();
  virtual CDV_VrimMyLibraryViewUI* GetProjectsView();

  // Appends a view as the next tab; the role pointer is set by its kind (designs 1, fonts 3,
  // projects 4).
  void AddView(CDV_VrimMyLibraryViewUI* view);
  void* GetWorkspace() const { return m_pWorkspace; }

  CDV_ControlButton m_buttonMenu;  // "bMym"

protected:
  std::vector<CDV_VrimMyLibraryViewUI*> m_Views;
  CDV_VrimMyLibraryViewUI* m_pCurrentView = nullptr;
  void* m_pWorkspace;
  CDV_VrimMyLibraryViewUI* m_pDesignsView = nullptr;
  CDV_VrimMyLibraryViewUI* m_pProjectsView = nullptr;
  CDV_VrimMyLibraryViewUI* m_pFontsView = nullptr;
};

// Whether the library takes a file of that extension into a collection: 1 designs, 4 projects,
// 0 none (see ImportFileIntoLibrary).
int64_t LibraryImportViewKind(const CDV_Path& path);
