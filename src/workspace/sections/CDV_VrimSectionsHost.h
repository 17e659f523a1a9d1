// What the property sections, the layers panel, the footer and their windows ask of the main
// window that shows them. The editing services (the document, page and selection, undo steps,
// the redraw) are the editing host's and the object commands' refreshes the undo host's; this
// adds the main window's own operations the sections reach: its commands and menus, the panels,
// the mat's view settings, the pages, the object commands the sections' buttons run, and the
// fonts. The main window implements it; each operation does what the main window's of that name
// does.
#pragma once

#include <cstdint>
#include <vector>

#include "workspace/mat/CDV_VrimObjectCommand.h"

class CDV_Color;
class CDV_Dialog;
class CDV_Menu;
class CDV_VrimControlMatUI;
class CDV_VrimLayersUI;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimPropSideBarUI;
class CDV_VrimPropertiesUI4;
class CDV_VrimSelection;
class CDV_VrimWorkspaceFontLists;
struct CDV_CommandSender;
struct SDV_MatSizePreset;

class CDV_VrimCutter;

// The current cutter: the chosen one of the user's cutter list, or null.
CDV_VrimCutter* GetWorkspaceCutter();

class CDV_VrimSectionsHost : public virtual CDV_VrimUndoHost
{
public:
  ~CDV_VrimSectionsHost() override = default;

  // ---- the window
  // The native window the sections' modal windows and messages open over.
  virtual void* GetHostWindow() = 0;
  // Adopts a section's floating window as a child pane of the main window; false when refused.
  virtual bool AdoptSectionWindow(CDV_Dialog* window) = 0;
  // A line of the main window's diagnostics log.
  virtual void Log(const char* line) = 0;
  // Whether a background job of the main window runs: its worker may be changing the document,
  // which the sections then leave alone (they draw what they showed).
  virtual bool IsBackgroundJobRunning() { return false; }

  // ---- commands and menus
  // A command of the main window's command table, as if chosen from the menu; whether it ran.
  virtual bool OnCommand(int64_t code, CDV_CommandSender* sender) = 0;
  bool OnCommand(int64_t code) { return OnCommand(code, static_cast<CDV_CommandSender*>(nullptr)); }
  // A control's command the main window's own controls would send (its window handler's answer).
  virtual int64_t OnCommand(int64_t id, int64_t* result) = 0;
  virtual bool IsCommandBuilt(int64_t code) = 0;
  // Whether the document and selection hold what the command works on.
  virtual bool HasWhatCommandNeeds(int64_t code) = 0;
  virtual void RefreshMenuState() = 0;
  // The main window's menu of that id, or null.
  virtual CDV_Menu* GetMenuById(int64_t id) = 0;

  // ---- the panels
  virtual CDV_VrimPropertiesUI4* GetProperties() const = 0;
  virtual CDV_VrimPropSideBarUI* GetPropSideBar() const = 0;
  // The layer commands' logic: the layers section's, or the main window's own without one.
  virtual CDV_VrimLayersUI* GetLayersLogic() = 0;
  virtual void RefreshProperties() = 0;
  // The property panel's split bar moved by that many points.
  virtual void OnPropertyPanelResized(int64_t moved) = 0;
  virtual void OnSelectionChanged(CDV_VrimSelection* selection, int64_t flags) = 0;
  // The document's canvas changed: the Document section follows.
  virtual void OnCanvasChanged() = 0;

  // ---- the mat
  virtual CDV_VrimControlMatUI* GetMatView() = 0;
  virtual void RedrawMatRelayout() = 0;
  virtual void SetZoom(double zoom, double x, double y) = 0;
  virtual void ToggleOutlinesOnly() = 0;
  virtual void ToggleShowRegMarks() = 0;
  virtual void ToggleShowPrintMargins() = 0;
  virtual void OnToggleGrid() = 0;
  virtual void OnShowGuidelines(int64_t argument) = 0;
  virtual void OnGuidelinesDialog() = 0;

  // ---- the document's settings
  virtual void ChooseUnits(int64_t code) = 0;
  virtual void ChooseOrientation(int64_t code) = 0;
  // The mat-size presets of the mat-size menu.
  virtual const std::vector<SDV_MatSizePreset>& GetMatPresets() = 0;

  // ---- the pages
  virtual void RedrawPageBar() = 0;
  virtual void RebuildPageMenu() = 0;
  // A new page of that name and background colour (null: none) as one undo step; null when none
  // was added.
  virtual CDV_VrimPage* AddPageAsUndoStep(int descriptionId, const char* name, const CDV_Color* color) = 0;

  // ---- the object commands of the sections' buttons
  virtual void OnAlignLeft() = 0;
  virtual void OnAlignCenterHorizontal() = 0;
  virtual void OnAlignRight() = 0;
  virtual void OnAlignTop() = 0;
  virtual void OnAlignCenterVertical() = 0;
  virtual void OnAlignBottom() = 0;
  virtual void OnAlignToPage() = 0;
  virtual void OnAlignToSelection() = 0;
  virtual void OnFlipHorizontal() = 0;
  virtual void OnFlipVertical() = 0;
  virtual void OnMakeClipMask(int64_t argument) = 0;
  virtual void OnMakeClipPath(int64_t argument) = 0;
  virtual void OnReleaseClip() = 0;
  virtual void OnDelete() = 0;
  // The layer properties window for the object (null: the selection).
  virtual void OnLayerProperties(CDV_VrimObject* object) = 0;
  // The pen colour window: a new one (null without), and its modal run, which deletes it.
  virtual CDV_Dialog* NewPenColorDialog() = 0;
  virtual void RunPenColorDialog(CDV_Dialog* dialog) = 0;

  // ---- the fonts
  virtual CDV_VrimWorkspaceFontLists& GetFontLists() = 0;
  virtual int64_t ApplyFont(const char* fontName, int64_t index, int64_t flags) = 0;
  virtual int64_t AddFavoriteFont(const char* fontName) = 0;
  virtual int64_t RemoveFavoriteFont(const char* fontName) = 0;
  // The font file chooser; whether files were added.
  virtual bool AddFontFiles() = 0;
  virtual void ReloadFonts() = 0;
};
