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
class CDV_VrimTextStyle;

// ReloadPanes flag: each view's update flag is cleared around its reload and set again.
inline constexpr uint64_t kVrimReloadPanesKeepingUpdate = 1;

class CDV_VrimMyLibraryUI : public CDV_Dialog
{
public:
  explicit CDV_VrimMyLibraryUI(void* workspace);
  ~CDV_VrimMyLibraryUI() override;

  // ---- added operations, in order
  // The window creates its views here; true in the base.
  virtual bool CreatePanes();
  virtual int64_t ShowLibrary(bool show) { (void)show; return 0; }
  virtual int64_t IsLibraryVisible() { return 0; }
  // The current view's OnMenuCommand (nothing without one).
  virtual int64_t OnMenuCommand(int64_t code);
  virtual void InitDefaults() {}
  // By extension, ignoring case: "vrim" and "vrim2" to the designs view, "jurn3" to "jurn6" to
  // the projects view (their SelectFile); any other, or a missing view, answers false.
  virtual bool SelectFileInLibrary(const CDV_Path& path, uint64_t flags);
  virtual bool ReloadTestFolder();
  virtual const std::vector<CDV_VrimMyLibraryViewUI*>& GetPanes();
  virtual CDV_VrimMyLibraryViewUI* GetCurrentPane();
  // False for an index outside the views; otherwise that view becomes current.
  virtual bool SelectPane(int64_t index);
  // Every view's Reload, with kVrimReloadPanesKeepingUpdate inside SetViewFlag(false) / (true).
  virtual bool ReloadPanes(uint64_t flags);
  // Every view's Unload, in tab order.
  virtual bool UnloadPanes();
  // Every view's Clear, in tab order (the font view's alone: false without one).
  virtual bool ClearPanes();
  virtual bool ClearFontPane();
  // The font view's Reload, then the view marks the current text style's font; false without a
  // font view.
  virtual bool ReloadFontPane();
  // The designs view's GetFileIds: appends the designs' content ids; how many (0 without a
  // designs view).
  virtual int64_t GetDesignFileIds(std::vector<int64_t>& ids);
  // Appends the content ids of the font view's indexed fonts; their number, 0 without a font view.
  virtual int64_t GetFontFileIds(std::vector<int64_t>& ids);
  virtual bool ReloadProjectPane();
  // Selects the text style's font in the font view's list and shows its glyphs; 1 when done, 0
  // without a font view or when the list does not hold the font.
  virtual int64_t SelectFontEntry(const CDV_VrimTextStyle& style);
  virtual CDV_VrimMyLibraryViewUI* GetDesignPane();
  virtual CDV_VrimMyLibraryViewUI* GetFontPane();
  virtual CDV_VrimMyLibraryViewUI* GetProjectPane();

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
// 0 none (see SelectFileInLibrary).
int64_t LibraryImportViewKind(const CDV_Path& path);
