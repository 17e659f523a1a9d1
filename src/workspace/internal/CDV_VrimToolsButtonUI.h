// The tool buttons of the tools panel and their popup.
//
// A button stands for one tool or a group of tools (its entries, the first the default). It shows
// the icon of its current entry; a group button carries a corner mark and opens a popup of its
// tools when it is held for the hold delay or right-clicked. Pressing a button makes its current
// tool the workspace's tool at once; while the popup is up, a drag highlights the row under the
// pointer and the release (or a press in the popup) picks it.
//
// The popup (`CDV_VrimToolsExtrasDialog`) is a frameless pop-up window, 200 wide and 28 a row;
// its native view draws the rows it reads through CDV_VrimToolExtrasRows. Escape or a press
// outside it hides it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_VrimToolButtonEvents.h"

class CDV_VrimToolsUI;
class CDV_VrimToolsButtonUI;

// One tool of a button: its kind, icon, label and tool tip.
struct SDV_VrimToolsEntry
{
  int32_t m_nKind = 0;
  std::string m_strIcon;  // the tool image's name
  CDV_String m_Label;     // empty for a label id of 0
  CDV_String m_ToolTip;
};

// The popup of a group button.
class CDV_VrimToolsExtrasDialog : public CDV_Dialog, public CDV_VrimToolExtrasRows
{
public:
  static constexpr int64_t kRowHeight = 28;
  static constexpr int64_t kWidth = 200;
  static constexpr int64_t kDialogId = 2105;

  explicit CDV_VrimToolsExtrasDialog(CDV_VrimToolsButtonUI* button);
  ~CDV_VrimToolsExtrasDialog() override;

  // Sizes the window to 200 x (28 x entries); true.
  bool OnInitDialog() override;
  // Press and release in the popup (view pixels): the row under the point is chosen; the popup
  // hides in every case. 0.
  int64_t OnMouseDown(int64_t x, int64_t y) override;
  int64_t OnMouseUp(int64_t x, int64_t y) override;
  // The row under the point is hovered; outside the rows nothing changes. 0.
  int64_t OnMouseMove(int64_t x, int64_t y) override;

  // The hovered tool kind (the button's current kind when it opens).
  void SetHoveredKind(int32_t kind) { m_nHoveredKind = kind; }
  int32_t GetHoveredKind() const { return m_nHoveredKind; }
  // Shows the popup beside the button (its right edge + 12, its top at the button's lower edge)
  // and makes it the active window.
  void ShowPopup();
  // The same under the names of the button's protocol: open, a release and a drag at a point of
  // the popup's view.
  void Open() { ShowPopup(); }
  void OnReleaseAt(int64_t x, int64_t y) { OnMouseUp(x, y); }
  void OnDragAt(int64_t x, int64_t y) { OnMouseMove(x, y); }
  // The row index under a point of the view; -1 outside the rows.
  int64_t RowAt(int64_t y) const;

  // CDV_VrimToolExtrasRows
  int64_t GetRowCount() override;
  bool GetRow(int64_t index, SDV_ToolExtrasRow& row) override;
  int64_t GetRowHeight() override { return kRowHeight; }
  void OnDismissed() override { Hide(); }

private:
  CDV_VrimToolsButtonUI* m_pButton;  // not owned
  int32_t m_nHoveredKind = -1;
};

// The model of a tool button.
class CDV_VrimToolsButtonUI
{
public:
  CDV_VrimToolsButtonUI(CDV_VrimToolsUI* panel, int32_t number);
  virtual ~CDV_VrimToolsButtonUI();
  CDV_VrimToolsButtonUI(const CDV_VrimToolsButtonUI&) = delete;
  CDV_VrimToolsButtonUI& operator=(const CDV_VrimToolsButtonUI&) = delete;

  virtual bool IsActive() const { return m_bActive; }
  // Stores the flag; when active and the button has two or more entries, every entry of the
  // kind becomes current in turn (the last wins).
  virtual void SetActiveTool(bool active, int32_t kind);
  // The first entry of the kind becomes current and the panel is told; a kind not in the list
  // does nothing.
  virtual void ChooseEntry(int32_t kind);
  // The current entry's kind, else the first entry's, else -1.
  virtual int32_t GetCurrentKind() const;
  virtual const std::vector<std::unique_ptr<SDV_VrimToolsEntry>>& GetEntries() const { return m_vEntries; }
  virtual bool HasAlternatives() const { return m_vEntries.size() > 1; }
  virtual void SetScale(double scale) { m_dScale = scale; }
  virtual void SetCurrentEntry(SDV_VrimToolsEntry* entry) { m_pCurrentEntry = entry; }
  // Appends an entry with the labels of the string ids (a label id of 0 or less gives no label);
  // the new entry.
  virtual SDV_VrimToolsEntry* AddEntry(int32_t kind, int labelId, int toolTipId);
  virtual SDV_VrimToolsEntry* AddEntryWithIcon(int32_t kind, const char* icon, int labelId, int toolTipId);

  SDV_VrimToolsEntry* GetCurrentEntry() const { return m_pCurrentEntry; }
  double GetScaleFactor() const { return m_dScale; }
  int32_t GetNumber() const { return m_nNumber; }
  CDV_VrimToolsUI* GetPanel() const { return m_pPanel; }
  // The entry of the kind; null when the button has none.
  SDV_VrimToolsEntry* FindEntry(int32_t kind) const;

protected:
  CDV_VrimToolsUI* m_pPanel;  // not owned
  int32_t m_nNumber;
  std::vector<std::unique_ptr<SDV_VrimToolsEntry>> m_vEntries;
  SDV_VrimToolsEntry* m_pCurrentEntry = nullptr;  // one of m_vEntries, or null
  bool m_bActive = false;
  double m_dScale = 1.0;
};

// A tool button of the panel: the model bound to a native tool button view.
class CDV_VrimToolsButton : public CDV_VrimToolsButtonUI, public CDV_Control, public CDV_VrimToolButtonEvents
{
public:
  // The button of a default tool kind with that kind's entries.
  CDV_VrimToolsButton(CDV_VrimToolsUI* panel, int32_t defaultKind);
  ~CDV_VrimToolsButton() override;

  // The entries of a default kind, in order (kind, icon, label id, tool tip id).
  struct EntryRow
  {
    int32_t kind;
    const char* icon;
    int labelId;
    int toolTipId;
  };
  static std::vector<EntryRow> EntriesOfKind(int32_t defaultKind);

  // Binds the native tool button view through its peer, and shows the current icon.
  void WrapNative(CDV_NativeView view) override;
  // Shows the icon; a button none of whose tools is built yet stays off.
  bool OnInit() override;
  // Whether one of the button's tools works on the mat.
  bool HasBuiltTool() const;

  // Selected flag; when selecting, the entry of the kind (if any) becomes current; redraws.
  void SetSelected(bool selected, int32_t kind);
  // Makes that entry current, then the panel makes the button's tool the workspace's.
  void SelectEntryByKind(int32_t kind);
  // The current entry's kind, else the first entry's, else the default kind.
  int32_t GetCurrentKind() const override;
  void ChooseEntry(int32_t kind) override { SelectEntryByKind(kind); }
  bool HasExtrasPopup() const { return m_pPopup != nullptr; }
  CDV_VrimToolsExtrasDialog* GetPopup() const { return m_pPopup.get(); }
  // Stores the entry and shows its icon.
  void SetCurrentEntry(SDV_VrimToolsEntry* entry) override;
  int32_t GetDefaultKind() const { return m_nNumber; }
  bool IsHeld() const { return m_bHeld; }
  // The button's frame on the screen; false without a view.
  bool GetScreenFrame(DV_RECT& rect);

  // CDV_VrimToolButtonEvents (a disabled button ignores them).
  void OnPressed() override;
  void OnHoldTimer() override;
  void OnReleased(int64_t x, int64_t y) override;
  void OnRightReleased(int64_t x, int64_t y) override;
  void OnDragged(int64_t x, int64_t y) override;
  bool IsSelected() override { return m_bSelected; }
  bool HasExtras() override { return HasAlternatives(); }
  double GetScale() override { return m_dScale; }
  void SetToolPeer(CDV_VrimToolButtonPeer* peer) override { m_pToolPeer = peer; }

private:
  // Makes the popup the first time it is needed (only for a group button); null otherwise.
  CDV_VrimToolsExtrasDialog* EnsurePopup();
  // Opens the popup (made when needed) with the current tool's row hovered.
  void OpenPopup();
  // A point of the button's view in the popup's view.
  bool ButtonPointToPopup(int64_t& x, int64_t& y);
  void ShowIcon();

  bool m_bSelected = false;
  bool m_bHeld = false;
  CDV_VrimToolButtonPeer* m_pToolPeer = nullptr;  // the view's peer while it is bound
  std::unique_ptr<CDV_VrimToolsExtrasDialog> m_pPopup;
};
