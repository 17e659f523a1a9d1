// The menu button: a small push button that pops up a menu (the pages menu beside the page bar,
// the settings buttons beside lists). Just before the menu opens, the button runs its owner's
// update callback, so that the owner can rebuild the items first.
//
// `CDV_VrimMenuButton` holds the callback and binds a `CDV_Menu` to the native button's menu;
// `CDVNS_VrimMenuButton_Impl` is its native peer (implemented by the window layer), through
// which the menu's items are edited by tag or by position. Every peer operation does nothing
// and answers false, 0 or -1 while no button is attached.
#pragma once

#include <cstdint>

#include "foundation/TDV_Event.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Icon.h"
#include "ui/CDV_Menu.h"

// Peer class and view class of the menu button (registered by the window layer).
inline constexpr const char* kDV_PeerClassMenuButton = "CDVNS_VrimMenuButton_Impl";
inline constexpr const char* kDV_MenuButtonViewClass = "CDVNS_VrimMenuNSButton";

class CDV_VrimMenuButton;

class CDVNS_VrimMenuButton_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_VrimMenuButton_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}
  ~CDVNS_VrimMenuButton_Impl() override = default;

  // Binds the toolkit menu to the button's own menu; false when the button has none.
  virtual bool BindMenu(CDV_Menu* menu) = 0;
  // The button shows this native menu in place of its own (null: its own again).
  virtual void UsePopupMenu(CDV_NativeMenu menu) = 0;
  virtual int64_t GetMenuHandle() { return 0; }
  virtual int64_t GetItemCount() = 0;
  // The index of the item with the tag; -1 when none.
  virtual int64_t IndexOfItem(int64_t tag) = 0;
  // Removes the item at the index (byIndex) or with the tag; false when there is none.
  virtual bool RemoveItem(int64_t key, bool byIndex) = 0;
  virtual bool RemoveAllItems() = 0;
  // The first or last item; false on an empty menu.
  virtual bool RemoveFirstItem() = 0;
  virtual bool RemoveLastItem() = 0;
  // A new item with the title and the tag; its choice goes to the main-menu handler.
  virtual bool InsertItem(int64_t index, int64_t tag, const char* title) = 0;
  virtual bool AddItem(int64_t tag, const char* title) = 0;
  virtual bool InsertSeparator(int64_t index) = 0;
  virtual bool AddSeparator() = 0;
  virtual bool SetItemTitle(const char* title, int64_t key, bool byIndex) = 0;
  virtual bool EnableItem(int64_t key, bool byIndex, bool enable) = 0;
  virtual bool IsItemEnabled(int64_t key, bool byIndex) = 0;
  virtual bool CheckItem(int64_t key, bool byIndex, bool on) = 0;
  virtual bool UncheckAll() = 0;
  virtual bool IsItemChecked(int64_t key, bool byIndex) = 0;
};

class CDV_VrimMenuButton : public CDV_ControlButton
{
public:
  using UpdateHandler = void (*)(CDV_VrimMenuButton* button, void* context);

  CDV_VrimMenuButton();
  ~CDV_VrimMenuButton() override;

  void SetUpdateHandler(UpdateHandler handler, void* context)
  {
    m_pfnUpdate = handler;
    m_pUpdateContext = context;
  }
  void SetMode(int64_t mode) { m_nMode = mode; }
  int64_t GetMode() const { return m_nMode; }
  // Hands over a menu the owner keeps: the button shows it from now on; the flag goes with it.
  void SetPopupMenu(CDV_Menu* menu, bool flag);
  CDV_NativeMenu GetPopupMenuHandle() const { return m_pPopupMenu; }
  bool GetPopupMenuFlag() const { return m_bPopupFlag; }
  // Runs the update callback with the button and its context when one is set; true. The native
  // button calls it just before its menu opens.
  bool RunUpdateHandler();
  // Whether the button shows nothing and opens no menu.
  void SetHideMenu(bool hide) { m_bHideMenu = hide; }
  bool IsMenuHidden() const { return m_bHideMenu; }

  // With a view, the menu button's peer for it.
  void WrapNative(CDV_NativeView view) override;
  // Clears the pressed and hovered state and binds the button's menu to the native menu; true.
  bool OnInit() override;

  CDV_Menu& GetMenu() { return m_Menu; }
  CDVNS_VrimMenuButton_Impl* GetMenuPeer() const { return static_cast<CDVNS_VrimMenuButton_Impl*>(m_pNative); }
  TDV_Event<CDV_VrimMenuButton*>& GetButtonEvent() { return m_ButtonEvent; }
  TDV_Event<uint64_t>& GetValueEvent() { return m_ValueEvent; }

private:
  TDV_Event<CDV_VrimMenuButton*> m_ButtonEvent;
  TDV_Event<uint64_t> m_ValueEvent;
  UpdateHandler m_pfnUpdate = nullptr;
  void* m_pUpdateContext = nullptr;
  CDV_Icon m_Icons[4] = {CDV_Icon(1), CDV_Icon(1), CDV_Icon(1), CDV_Icon(1)};
  int64_t m_nMode = 0;
  bool m_bPressed = false;
  bool m_bHovered = false;
  bool m_bHideMenu = false;
  CDV_Menu m_Menu;
  CDV_NativeMenu m_pPopupMenu = nullptr;
  bool m_bPopupFlag = false;
};
