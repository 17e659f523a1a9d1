// What the mat view asks of the workspace that owns it: the scroll position and zoom, dropped
// files and library items, the status bar's texts, the tools' workspace services (delete, select
// the next object, add an object as one undo step), the mat's context menus, the text tools'
// typing and whether a background job runs. The main window's adapter
// (`CDV_VrimWorkspaceMatOwner`) and the tests' fakes implement it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_Menu.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"

class CDV_Dialog;
class CDV_VrimObject;

class CDV_VrimMatOwner : public CDV_VrimUndoHost
{
public:
  ~CDV_VrimMatOwner() override = default;
  // (The document and its current page on the mat are the editing host's.)
  // The scroll position the scroll view holds, and the clamping scroll.
  virtual void GetMatScrollPosition(int64_t& x, int64_t& y) = 0;
  virtual void ScrollMatTo(int64_t x, int64_t y) = 0;
  virtual void RefreshMatScroll() {}
  virtual void OnZoomIn() {}
  virtual void OnZoomOut() {}
  // The view's client area changed size (the window was resized).
  virtual void OnMatResized() {}
  virtual void OpenDroppedFile(const std::string& path) { (void)path; }
  virtual void DropLibraryItems(uint64_t token, int64_t x, int64_t y) { (void)token, (void)x, (void)y; }
  virtual void SelectTool(int32_t kind, int64_t flags) { (void)kind, (void)flags; }
  virtual void OnSelectionChanged() {}
  virtual void ClosePreviewOptions(int64_t code) { (void)code; }
  // The live transforms' texts: the position and size into the status bar's first field, the
  // rotation angle into its second.
  virtual void SetStatusText(const std::string& text) { (void)text; }
  virtual void SetStatusFormat(const std::string& text) { (void)text; }
  // Every step of a live transform: the position and size fields follow the selection.
  virtual void RefreshPosSizeSection() {}
  // The pointer's position in the display unit, written " x, y" with two decimals into the status
  // text.
  void ShowStatusCoordinates(double x, double y);
  virtual void OnMatKeyReleased() {}
  // The zoom tools changed the document's zoom: the footer shows the new value.
  virtual void RefreshZoomDisplay() {}
  // The ruler tool's segment (inches) for the footer's read-out.
  virtual void ShowMeasurement(double x1, double y1, double x2, double y2) { (void)x1, (void)y1, (void)x2, (void)y2; }
  // Workspace services of the tools.
  // Deletes the selected objects of the current page as one undo step (4010), recorded only
  // when something changed; true when objects were deleted.
  virtual bool DeleteSelectedObjects();
  bool DeleteSelection() { return DeleteSelectedObjects(); }
  // The selected objects deleted as one step, then the selection, the mat and the layers shown
  // anew (the tools' forward delete).
  virtual void DeleteSelectedAndRefresh();
  // The neighbour of the first selected object becomes the selection (direction 1 or more the
  // entry before it in its parent, less the entry after it); when one was chosen the selection,
  // the mat and the layers show it. False without a page.
  virtual bool SelectObjectsBy(int direction);
  // Adds a new object to the current page as one undo step (4009) and makes it the selection;
  // kDV_PlaceNoUndo records no step, kDV_PlaceCopy adds a copy (the caller keeps the object).
  // False without a page or object; the object is deleted (without a page as well) unless a copy
  // was asked for.
  bool AddObjectToPage(CDV_VrimObject* object, uint32_t flags) override;
  // ---- the mat's context menus
  // The window whose menu resources the mat view loads (null: the mat shows no menus).
  virtual CDV_Dialog* GetMatMenuWindow() { return nullptr; }
  // The command of a chosen item, handled like the main menu's; the handler's answer.
  virtual int64_t OnMatMenuCommand(int64_t code)
  {
    (void)code;
    return 0;
  }
  // Gives the mat-size sub-menu's items their titles, once when the menus are loaded.
  virtual void LabelMatSizeMenu(CDV_Menu& matSizes) { (void)matSizes; }
  // Checks the mat size and units in force in the document menu's sub-menus (each may be null).
  virtual void CheckMatMenuItems(CDV_Menu* matSizes, CDV_Menu* units) { (void)matSizes, (void)units; }
  // Enables the path operations the selection allows in the object menu's sub-menu.
  virtual void EnableMatPathItems(CDV_Menu* pathOperations) { (void)pathOperations; }
  // Disables the items of a context menu whose commands are not built yet.
  virtual void DisableUnbuiltMatItems(CDV_Menu* menu) { (void)menu; }
  // Text entry of the text tools: typing one character (with the text tool kind that lays it
  // out), deleting one at the caret (0 forward, 1 backward), taking the shared text settings for
  // new text, and the text input window.
  virtual int64_t TypeTextCharacter(uint32_t code, int64_t toolKind)
  {
    (void)code, (void)toolKind;
    return 0;
  }
  virtual bool DeleteTextCharacter(int64_t direction)
  {
    (void)direction;
    return false;
  }
  virtual void ApplyTextSettings() {}
  virtual void RequestTextInput() {}
  // The characters typed from now on start a new undo step (a press on the mat ends a run of
  // typing even where it leaves the caret as it was).
  virtual void EndTypingRun() {}
  // ---- the workspace's background jobs
  // Whether a background job of the workspace runs now: its worker reads the page, so the mat
  // neither renders it anew nor builds the registration marks again meanwhile.
  virtual bool IsBackgroundJobRunning() { return false; }
};
