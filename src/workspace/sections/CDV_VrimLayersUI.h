// The logic behind the layers panel: its three buttons and pop-up menu, and the layer commands
// on the workspace's current page (new folder, duplicate, show, hide, lock, unlock, expand,
// collapse, remove empty folders), each recorded for undo where it changes the document.
//
// The layers section of the side bar derives from it and supplies the list and the window; the
// workspace hands every layer command ("mL..") to it, so the main menu's Layer items and the
// panel's pop-up menu take the same road. Without a current page every operation does nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Icon.h"
#include "ui/CDV_Menu.h"

class CDV_VrimLayersUI;
class CDV_VrimMenuButton;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSectionsHost;

// Control ids of the panel's buttons.
inline constexpr int64_t kVrimLayersButtonDelete = 0x624C7472;     // 'bLtr'
inline constexpr int64_t kVrimLayersButtonNew = 0x624C6E77;        // 'bLnw'
inline constexpr int64_t kVrimLayersButtonAddFolder = 0x624C666C;  // 'bLfl'

// Undo names of the layer commands.
inline constexpr int kVrimUndoAddFolder = 4066;
inline constexpr int kVrimUndoDuplicateLayers = 4067;
inline constexpr int kVrimUndoRemoveEmptyFolders = 4032;
inline constexpr int kVrimUndoMoveLayers = 4064;
inline constexpr int kVrimUndoDeleteLayers = 4010;

// The name a new folder gets.
inline constexpr const char* kVrimNewFolderName = "<Folder>";

// One of the panel's buttons: kind 0 new layer, 1 add folder, 2 delete.
class CDV_VrimLayersButton : public CDV_ControlButton
{
public:
  CDV_VrimLayersButton(CDV_VrimLayersUI* owner, int32_t kind);
  ~CDV_VrimLayersButton() override;

  // Clears the pressed flag and loads the face of the kind and the hover and selected images.
  bool OnInit() override;
  void SetPressed(bool pressed) { m_bPressed = pressed; }
  void Press() { m_bPressed = true; }
  void SetHovered() { m_bHovered = true; }
  void ClearHovered() { m_bHovered = false, m_bThird = false; }
  bool IsPressed() const { return m_bPressed; }
  int32_t GetButtonKind() const { return m_nButtonKind; }
  // The face image of a kind.
  static const char* FaceImage(int32_t kind);

private:
  CDV_VrimLayersUI* m_pOwner;
  int32_t m_nButtonKind;
  bool m_bPressed = false;
  bool m_bHovered = false;
  bool m_bThird = false;
  CDV_Icon m_iconFace;
  CDV_Icon m_iconHover;
  CDV_Icon m_iconSpare;
  CDV_Icon m_iconSelected;
};

class CDV_VrimLayersUI
{
public:
  explicit CDV_VrimLayersUI(CDV_VrimSectionsHost* workspace);
  virtual ~CDV_VrimLayersUI();
  CDV_VrimLayersUI(const CDV_VrimLayersUI&) = delete;
  CDV_VrimLayersUI& operator=(const CDV_VrimLayersUI&) = delete;

  // The three button ids: 'bLfl' adds a folder, 'bLnw' AddLayer, 'bLtr' deletes the selection
  // (undo 4010); whether the id was one of them.
  virtual bool OnLayersCommand(int64_t code);
  // A layer menu code from the workspace, with its argument (the flag of the show/hide,
  // lock/unlock and expand/collapse pairs); whether the code is one of the layer commands.
  virtual bool RunLayerMenuCommand(int64_t code, int64_t argument);
  // Whether the command would change the page as it is now: showing all with nothing hidden,
  // unlocking all with nothing locked, expanding with every folder open or removing empty
  // folders without one changes nothing. Codes this logic does not run answer true.
  bool WouldChangePage(int64_t code) const;

  // The host's list: rebuilds and redraws it (nothing in the base).
  virtual void RefreshList() {}
  virtual void UpdateScrollRange() {}
  // The workspace's command handler.
  virtual void ForwardCommand(int64_t code);
  virtual void ShowLayerProperties(CDV_VrimObject* object);
  virtual void DeleteSelectedLayers();
  virtual void AddLayer() {}
  virtual void AddFolder();
  virtual void DuplicateSelectedLayers();
  virtual void SetAllVisible(bool visible);
  virtual void ToggleAllVisible();
  virtual void SetAllLocked(bool locked);
  virtual void ToggleAllLocked();
  virtual void SetAllExpanded(bool expanded);
  virtual void SetSelectedExpanded(bool expanded);
  virtual void MoveLayerUp() {}
  virtual void MoveLayerDown() {}
  // Removes the folders without children (and the containers that become empty by it) as one
  // undo step (4032); answers the number removed.
  virtual int64_t RemoveEmptyFolders();
  // Switches the managed layer codes on or off for the current page and selection through the
  // menu button (null: nothing).
  virtual void UpdateMenu(CDV_VrimMenuButton* button);
  // The managed codes in UpdateMenu's order, each with whether it is on now.
  std::vector<std::pair<int64_t, bool>> GetManagedItemStates() const;
  // The layer properties dialog ended: on OK the rows are stale, the list and the mat redrawn.
  virtual void OnEditDialogEnded(int64_t code);
  // The list's rows are stale (nothing in the base).
  virtual void InvalidateRows() {}

  // Whether a current page exists and whether its selection is not empty (counted into groups).
  bool HasPage() const;
  bool HasSelection() const;
  CDV_VrimSectionsHost* GetLayersWorkspace() const { return m_pLayersWorkspace; }
  CDV_VrimLayersButton& GetDeleteButton() { return m_buttonDelete; }
  CDV_VrimLayersButton& GetNewButton() { return m_buttonNew; }
  CDV_VrimLayersButton& GetAddFolderButton() { return m_buttonAddFolder; }
  CDV_Menu& GetLayersMenu() { return m_menuLayers; }

protected:
  CDV_VrimPage* Page() const;
  // The selection was cleared: the workspace hears of it.
  void ReportSelectionCleared();

  CDV_VrimLayersButton m_buttonDelete;
  CDV_VrimLayersButton m_buttonNew;
  CDV_VrimLayersButton m_buttonAddFolder;
  CDV_Menu m_menuLayers;
  CDV_Menu m_menuSpare;
  CDV_VrimSectionsHost* m_pLayersWorkspace;  // not owned
  int64_t m_nFrameMargins[4] = {0, 0, 0, 0};
};

// The layer menu codes UpdateMenu manages, in its order.
extern const char* const kVrimManagedLayerCodes[15];
