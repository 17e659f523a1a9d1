// The property side bar: the strip of section icons at the right edge of the main window, the
// groups the icons are divided into and the docking of sections into floating windows.
//
// Every section has an entry (kinds 2 to 8). The entries of the strip are divided into groups,
// stacked from the top; a group shows one of its sections in a pane of the parent view to the
// left of the strip, under a 22-point header, with a 7-point grip band at its foot. Each entry is
// also the one entry of the one group of its floating window's list (list number = kind - 1).
// A click on an icon shows its section, a double click splits the group there, a double click on
// a grip merges the group with the next, a grip drag changes the group's height, and the header's
// button floats the section in its own window and docks it back.
//
// Heights and positions are points in the list's own view, y growing downward.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimControlPropertiesGroupSplitBar;
class CDV_VrimPropertiesParentView;
class CDV_VrimPropSideBarUI;
class CDV_VrimPropSideBarUI_EntryGroup;
class CDV_VrimPropSideBarUI_EntryGroupList;
class CDV_VrimWorkspaceRecord;
class CDV_VrimDocument;
class CDV_VrimSectionsHost;

// The metrics of groups and entries.
inline constexpr int64_t kVrimPropHeaderHeight = 22;
inline constexpr int64_t kVrimPropGripHeight = 7;
inline constexpr int64_t kVrimPropCellHeight = 32;
inline constexpr int64_t kVrimPropCellGap = 10;
inline constexpr int64_t kVrimPropNewGroupHeight = kVrimPropHeaderHeight + kVrimPropGripHeight;  // 29
inline constexpr int64_t kVrimPropEntryRise = kVrimPropCellHeight + kVrimPropCellGap;            // 42
// The strip's background, packed 0x00BBGGRR: RGB (191, 186, 165).
inline constexpr uint32_t kVrimPropStripColor = 0x00A5BABF;

// Activation flags.
inline constexpr int kVrimPropShow = 1;
inline constexpr int kVrimPropSwitch = 2;
inline constexpr int kVrimPropBringForward = 4;
// Resizing flags: a floating window fits its group; a grip drag leaves groups that hold only a
// floating entry as they are.
inline constexpr int kVrimPropResizeWindow = 1;
inline constexpr int kVrimPropResizeDrag = 2;

class CDV_VrimPropSideBarUI_Entry
{
public:
  // Kind 1 is a group's grip.
  CDV_VrimPropSideBarUI_Entry(CDV_VrimPropSideBarUI* bar, int32_t kind);
  virtual ~CDV_VrimPropSideBarUI_Entry();
  CDV_VrimPropSideBarUI_Entry(const CDV_VrimPropSideBarUI_Entry&) = delete;
  CDV_VrimPropSideBarUI_Entry& operator=(const CDV_VrimPropSideBarUI_Entry&) = delete;

  virtual void SetActive(bool active) { m_bActive = active ? 1 : 0; }

  // Keeps the section; its floating window is made (owned by the section, a tool window of the
  // main window) with a host view over this entry's floating list.
  void BindSection(CDV_VrimPropertiesSectionUI4* section);
  // 0 docked in the side bar, 1 floating in its own window; nothing when the state is the same.
  void SetDockState(int32_t state);
  // The section's title string id.
  int GetTitle() const;

  // The image at the index, empty ones appended up to it; the shown one (an index outside the
  // list shows the first).
  CDV_Icon& GetImage(size_t index);
  const CDV_Icon* GetShownImage() const;
  void SetShownImage(int index) { m_nImage = index; }
  int GetShownImageIndex() const { return m_nImage; }

  // The section's view into the group's pane (re-reading its data first), placed to the pane's
  // size, and out of it again.
  void AttachSectionView(CDV_VrimPropSideBarUI_EntryGroup* group);
  void PlaceSectionView(CDV_VrimPropSideBarUI_EntryGroup* group);
  void DetachSectionView(CDV_VrimPropSideBarUI_EntryGroup* group);

  int32_t GetKind() const { return m_nKind; }
  int32_t GetDockState() const { return m_nDockState; }
  bool IsFloating() const { return m_nDockState == 1; }
  bool IsActive() const { return m_bActive != 0; }
  bool IsScrolled() const { return m_bScrolled; }
  CDV_VrimPropertiesSectionUI4* GetSection() const { return m_pSection; }
  CDV_VrimPropSideBarUI_EntryGroup* GetGroup() const { return m_pGroup; }
  CDV_VrimPropSideBarUI_EntryGroup* GetFloatGroup() const { return m_pFloatGroup; }

  CDV_VrimPropSideBarUI_EntryGroup* m_pGroup = nullptr;       // in the side bar's list
  CDV_VrimPropSideBarUI_EntryGroup* m_pFloatGroup = nullptr;  // in its floating window's list

private:
  CDV_VrimPropSideBarUI* m_pBar;
  int32_t m_nKind;
  int32_t m_nDockState = 0;
  std::vector<std::unique_ptr<CDV_Icon>> m_vImages;
  int m_nImage = 0;
  uint8_t m_bActive = 0;
  CDV_VrimPropertiesSectionUI4* m_pSection = nullptr;
  bool m_bScrolled = false;  // every section but Layers and Hints scrolls in its pane
  CDV_VrimPropertiesParentView* m_pPlacedIn = nullptr;
};

class CDV_VrimPropSideBarUI_EntryGroup
{
public:
  explicit CDV_VrimPropSideBarUI_EntryGroup(CDV_VrimPropSideBarUI_EntryGroupList* list);
  ~CDV_VrimPropSideBarUI_EntryGroup();
  CDV_VrimPropSideBarUI_EntryGroup(const CDV_VrimPropSideBarUI_EntryGroup&) = delete;
  CDV_VrimPropSideBarUI_EntryGroup& operator=(const CDV_VrimPropSideBarUI_EntryGroup&) = delete;

  // An entry joins at the end (or at the index): the minimum rises by 42 and the height is at
  // least the minimum. Leaving lowers the minimum by 42; the active entry leaving leaves none.
  void AddEntry(CDV_VrimPropSideBarUI_Entry* entry, size_t index = SIZE_MAX);
  void RemoveEntry(CDV_VrimPropSideBarUI_Entry* entry);
  // Null when the index is negative or past the last entry.
  CDV_VrimPropSideBarUI_Entry* GetEntryAt(int64_t index) const;
  int64_t IndexOf(const CDV_VrimPropSideBarUI_Entry* entry) const;
  // Flags kVrimPropShow, kVrimPropSwitch, kVrimPropBringForward.
  void Activate(CDV_VrimPropSideBarUI_Entry* entry, int flags);
  // The pane under the header, the grip bar under the pane, the active section in the pane.
  void Layout();
  void SetTop(int64_t top) { m_nTop = top; }
  void SetHeight(int64_t height) { m_nHeight = height; }
  // The entries' tallest section view with the header and the grip.
  int64_t GetNaturalHeight() const;
  // Whether the group's only entry is floating (restacking does not lay such a group out).
  bool HoldsOnlyFloating() const;
  // The first entry that is docked; null when none.
  CDV_VrimPropSideBarUI_Entry* FirstDocked() const;
  // Shows its active entry again (after its size changed).
  void ShowActiveAgain();

  int64_t GetTop() const { return m_nTop; }
  int64_t GetHeight() const { return m_nHeight; }
  int64_t GetBottom() const { return m_nTop + m_nHeight; }
  int64_t GetMinHeight() const { return m_nMinHeight; }
  const std::vector<CDV_VrimPropSideBarUI_Entry*>& GetEntries() const { return m_vEntries; }
  CDV_VrimPropSideBarUI_Entry* GetActive() const { return m_pActive; }
  CDV_VrimPropSideBarUI_Entry* GetGrip() { return &m_Grip; }
  CDV_VrimPropSideBarUI_EntryGroupList* GetList() const { return m_pList; }
  CDV_NativeView GetPane() const { return m_pPane; }
  CDV_VrimControlPropertiesGroupSplitBar* GetSplitBar() const { return m_pSplitBar.get(); }
  // The pane's frame in the list's view.
  DV_RECT GetPaneRect() const;
  // Makes the pane and the grip bar in the list's view when it has one and they are not made.
  void EnsureViews();
  void ShowGripBar(bool show);

private:
  int64_t m_nTop = 0;
  int64_t m_nHeight = kVrimPropNewGroupHeight;
  int64_t m_nMinHeight = kVrimPropNewGroupHeight;
  std::vector<CDV_VrimPropSideBarUI_Entry*> m_vEntries;
  CDV_VrimPropSideBarUI_Entry* m_pActive = nullptr;
  CDV_VrimPropSideBarUI_Entry m_Grip;
  CDV_VrimPropSideBarUI_EntryGroupList* m_pList;
  CDV_NativeView m_pPane = nullptr;
  std::unique_ptr<CDV_VrimControlPropertiesGroupSplitBar> m_pSplitBar;
  bool m_bGripBarShown = true;
};

class CDV_VrimPropSideBarUI_EntryGroupList
{
public:
  CDV_VrimPropSideBarUI_EntryGroupList(CDV_VrimPropSideBarUI* bar, int number);
  ~CDV_VrimPropSideBarUI_EntryGroupList();

  // A new empty group at the index (the end for SIZE_MAX).
  CDV_VrimPropSideBarUI_EntryGroup* AddGroup(size_t index = SIZE_MAX);
  void RemoveGroup(CDV_VrimPropSideBarUI_EntryGroup* group);
  // Tops follow one another from 0; with `layout`, every group but those holding only a floating
  // entry is laid out.
  void Restack(bool layout);
  // The resizing rule (flags kVrimPropResizeWindow, kVrimPropResizeDrag).
  void ResizeGroup(CDV_VrimPropSideBarUI_EntryGroup* group, int64_t height, int flags);
  // A saved height, taken from the groups below from the last one upwards.
  void RestoreGroupHeight(CDV_VrimPropSideBarUI_EntryGroup* group, int64_t height);
  // The last group ends at the list's height.
  void ExtendLastGroup();
  // Splits the entry's group at the entry; false when the entry is the first of its group.
  bool SplitAt(CDV_VrimPropSideBarUI_Entry* entry);
  // The next group's entries join the group; false without a next group.
  bool MergeWithNext(CDV_VrimPropSideBarUI_EntryGroup* group);
  void MergeAll();
  // Groups below their minimum grow to it, from the last upwards, the groups above giving way.
  void EnforceMinimums();
  CDV_VrimPropSideBarUI_Entry* FindEntry(int32_t kind) const;
  CDV_VrimPropSideBarUI_EntryGroup* FindGroup(const CDV_VrimPropSideBarUI_Entry* entry) const;
  // The entry (icon cell) or grip (kind 1) at y in the strip, and its group; null for nothing.
  CDV_VrimPropSideBarUI_Entry* HitTest(int64_t y, CDV_VrimPropSideBarUI_EntryGroup** group = nullptr);
  // The group whose header holds (x, y) in the list's view; null when none.
  CDV_VrimPropSideBarUI_EntryGroup* HeaderAt(int64_t y);
  // The height the groups may take: the strip's for the side bar's list, the view's for a
  // floating window's.
  int64_t GetAvailableHeight() const;
  int64_t GetViewWidth() const;
  int64_t IndexOf(const CDV_VrimPropSideBarUI_EntryGroup* group) const;

  const std::vector<std::unique_ptr<CDV_VrimPropSideBarUI_EntryGroup>>& GetGroups() const { return m_vGroups; }
  size_t GetGroupCount() const { return m_vGroups.size(); }
  CDV_VrimPropSideBarUI_EntryGroup* GetGroup(size_t index) const
  {
    return index < m_vGroups.size() ? m_vGroups[index].get() : nullptr;
  }
  CDV_VrimPropertiesParentView* GetView() const { return m_pView; }
  void SetView(CDV_VrimPropertiesParentView* view) { m_pView = view; }
  bool IsFloating() const { return m_bFloating != 0; }
  void SetFloating(bool floating) { m_bFloating = floating ? 1 : 0; }
  CDV_VrimPropSideBarUI* GetBar() const { return m_pBar; }
  int GetNumber() const { return m_nNumber; }
  // The floating window of a floating list (its entry's section's), else null.
  CDV_VrimPropertiesSectionWindow4* GetWindow() const;

private:
  std::vector<std::unique_ptr<CDV_VrimPropSideBarUI_EntryGroup>> m_vGroups;
  CDV_VrimPropertiesParentView* m_pView = nullptr;
  uint8_t m_bFloating = 0;
  CDV_VrimPropSideBarUI* m_pBar;
  int m_nNumber;
};

class CDV_VrimPropSideBarUI : public CDV_Control, public CDV_CustomViewEvents
{
public:
  static constexpr int kListCount = 8;

  explicit CDV_VrimPropSideBarUI(CDV_VrimSectionsHost* workspace);
  ~CDV_VrimPropSideBarUI() override;

  // ---- control operations
  // Wraps the strip's native view in the strip's peer.
  void WrapNative(CDV_NativeView view) override;
  // Loads the images; group 0 of list 0 with every entry in kind order; lists 1 to 7 floating,
  // each with one group holding its own entry; the first entry of every group shown; redrawn.
  bool OnInit() override;
  // The canvas into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  int64_t OnSize(int64_t width, int64_t height) override;

  // ---- the strip's mouse (positions from the strip's top)
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewDoubleClick(int64_t x, int64_t y, uint64_t flags) override;

  // ---- operations other parts call
  // The section of the kind is bound to its entry.
  void BindSection(int32_t kind, CDV_VrimPropertiesSectionUI4* section);
  CDV_VrimPropertiesSectionUI4* GetBoundSection(int32_t kind) const;
  // Brings the entry of the kind forward in its group; kinds outside 3..8 mean Document.
  void ShowEntry(int32_t kind);
  // With the flag, when Text and Layers are in different groups, the Text entry is brought
  // forward.
  void ShowTextEntry(bool show);
  // Nothing selected (flag set): Document rather than Position and Size; objects selected:
  // Position and Size rather than Document.
  void ShowDocumentOrPosSize(bool nothingSelected);
  // The Document entry shows its second image while the document has project notes.
  void UpdateDocumentIcon();
  void SaveLayout(CDV_VrimWorkspaceRecord& record);
  // False (and ResetLayout, logged) when the record is damaged.
  bool RestoreLayout(const CDV_VrimWorkspaceRecord& record);
  void FitLayout();
  void ResetLayout();
  void DockAll();
  // The strip's size changed: the last group ends at the new height, the canvas follows.
  void OnStripSizeChanged(int64_t width, int64_t height);
  void RedrawStrip();
  // The parent view was resized: every pane, grip bar and section takes the width.
  void ResizeAllContainers(const DV_RECT& rect);
  // A grip drag.
  void BeginGripDrag(CDV_VrimPropSideBarUI_EntryGroup* group, int64_t y);
  void DragGrip(int64_t y);
  void EndGripDrag();
  bool IsDraggingGrip() const { return m_bDragging; }
  // Splitting at an entry and merging a group with the next, with the redraws that follow.
  bool SplitGroupAt(CDV_VrimPropSideBarUI_Entry* entry);
  bool MergeGroup(CDV_VrimPropSideBarUI_EntryGroup* group);
  // The parent views and the strip are drawn again.
  void RedrawAll();
  // A floating entry's window: a tool window of the main window, sized and shown.
  void ShowFloatingWindow(CDV_VrimPropSideBarUI_Entry* entry);

  // ---- state
  CDV_VrimSectionsHost* GetWorkspace() const { return m_pWorkspace; }
  CDV_VrimPropSideBarUI_Entry* GetEntry(int32_t kind) const;
  CDV_VrimPropSideBarUI_EntryGroupList* GetList(int number) const;
  // The main window's parent view (list 0's view).
  void SetParentView(CDV_VrimPropertiesParentView* view);
  // The strip's height when it has no view (tests and the start).
  void SetStripHeight(int64_t height) { m_nStripHeight = height; }
  int64_t GetStripHeight() const { return m_nStripHeight; }
  int64_t GetStripWidth() const { return m_nStripWidth; }
  bool IsInitialised() const { return m_bInitialised; }
  CDV_DrawContext& GetCanvas() { return m_Canvas; }
  CDV_Icon& GetBarImage(int index) { return *m_Images[index]; }
  // The log of the layout steps (ResetLayout), kept for the run.
  const std::vector<std::string>& GetLayoutLog() const { return m_vLayoutLog; }
  int64_t GetRedrawCount() const { return m_nRedraws; }

private:
  void Log(const char* line);
  // The entry or grip at y while the strip is on, and its group; null otherwise.
  CDV_VrimPropSideBarUI_Entry* StripHit(int64_t y, CDV_VrimPropSideBarUI_EntryGroup*& group);
  void DrawStrip();
  void DrawGroupCells(const CDV_VrimPropSideBarUI_EntryGroup& group);

  CDV_VrimSectionsHost* m_pWorkspace;
  std::unique_ptr<CDV_Icon> m_Images[6];
  std::unique_ptr<CDV_VrimPropSideBarUI_Entry> m_pEntries[kVrimPropSectionCount];
  std::unique_ptr<CDV_VrimPropSideBarUI_EntryGroupList> m_pLists[kListCount];
  CDV_DrawContext m_Canvas;
  bool m_bInitialised = false;
  int64_t m_nStripWidth = 40;
  int64_t m_nStripHeight = 590;
  // The grip drag.
  bool m_bDragging = false;
  int64_t m_nDragHeight = 0;
  int64_t m_nDragY = 0;
  CDV_VrimPropSideBarUI_EntryGroup* m_pDragGroup = nullptr;
  std::vector<std::string> m_vLayoutLog;
  int64_t m_nRedraws = 0;
};

// Whether the document's project notes hold a title, author, e-mail, website or notes (the
// Document entry shows its second image then).
bool HasProjectNotes(const CDV_VrimDocument* document);
