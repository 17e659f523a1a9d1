// The tab control and the interface of its native peer.
//
// Each page of a tab control shows the view of a child dialog (a pane), labelled with a localised
// text. The control's page-changed event fires whenever a page is selected through SetCurSel.
#pragma once

#include <cstdint>

#include "foundation/TDV_Event.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"

// Peer class name of the tab control (registered by the window layer).
inline constexpr const char* kDV_PeerClassTab = "CDVNS_ControlTab_Impl";

// The native peer of a tab control (implemented by the window layer). A page holds the view of a
// child dialog placed at (0, 0) with its own size. Every operation does nothing, or answers 0 or
// false, without a tab view.
class CDVNS_ControlTab_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlTab_Impl(CDV_Control* control);
  ~CDVNS_ControlTab_Impl() override;

  // Keeps a tab view of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;

  // Adds a page with the label showing the view of `page` and selects it; answers the new page
  // count (unchanged when the dialog has no view).
  virtual int64_t AddPage(const char* label, CDV_Dialog* page);
  // The same, inserting the page at the index (appending past the end).
  virtual int64_t InsertPage(int64_t index, const char* label, CDV_Dialog* page);
  // Selects the page at the index.
  virtual void SelectPage(int64_t index);
  // Removes the page at the index (its view is kept by its dialog); answers whether it existed.
  virtual bool RemovePage(int64_t index);
  virtual int64_t GetPageCount();
  // Removes page 0 until none is left.
  virtual void RemoveAllPages();
  // The index of the selected page; -1 when none.
  virtual int64_t GetSelectedPage();
};

class CDV_ControlTab : public CDV_Control
{
public:
  CDV_ControlTab();
  ~CDV_ControlTab() override;

  // For a tab view: a tab peer holding it; otherwise the control keeps no peer.
  void WrapNative(CDV_NativeView view) override;
  // False: the dialog does not list the tab control among its attached controls.
  bool OnInit() override;

  // Adds a page showing the child dialog's view, labelled with the localised text of the string
  // id, and selects it; answers the new page count, or -1 when the id has no text (no page is
  // added) and 0 without a peer. The name is not used.
  int64_t AddPageId(CDV_Dialog* child, const char* name, int stringId);
  // The same, inserting the page at the index.
  int64_t InsertPageId(CDV_Dialog* child, int64_t index, int stringId);
  // Selects the page at the index, then fires the page-changed event (also when the page was
  // already selected); answers whether a peer exists.
  bool SetCurSel(int64_t index);
  // The selected page's index; -1 without a peer or a page.
  int64_t GetCurSel();
  // Removes the page at the index; answers whether it existed.
  bool RemovePage(int64_t index);
  int64_t GetPageCount();
  // 0 when the id has a localised text, -1 otherwise.
  int64_t HasTextId(int stringId);

  TDV_Event<CDV_ControlTab&>& GetPageChangedEvent() { return m_PageChanged; }

protected:
  CDVNS_ControlTab_Impl* GetTabPeer() const { return static_cast<CDVNS_ControlTab_Impl*>(m_pNative); }

  TDV_Event<CDV_ControlTab&> m_PageChanged;
};
