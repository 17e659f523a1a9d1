// The quick bar: the strip of large command buttons along the top of the main window (new,
// open, save, cut, copy, paste, undo, redo, import, trace, design library, preview and cut).
//
// Each attached button's id is also the command code a press sends; the bar hands every press
// unchanged to the workspace's command handler, so a quick-bar click acts exactly like the menu
// command of the same code. The workspace turns buttons on and off as the document changes
// (EnableButtons, and one button at a time through CDV_VrimWorkspaceDialog).
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_FontInfo.h"

class CDV_VrimQuickbarUI;
class CDV_VrimWorkspaceUI;

// Peer class of the quick-bar buttons (registered by the window layer).
inline constexpr const char* kVrimPeerClassQuickbarButton = "CDVNS_VrimQuickbarButton_Impl";
// Layout (and view controller class) of the main window's quick bar.
inline constexpr const char* kVrimQuickbarLayout = "CDVNS_VrimQuickbarViewControllerMain";

// A quick-bar button: an icon button with a hover picture and a disabled picture.
class CDV_VrimQuickbarButton : public CDV_ControlButton
{
public:
  explicit CDV_VrimQuickbarButton(CDV_VrimQuickbarUI* bar = nullptr);
  ~CDV_VrimQuickbarButton() override;

  // With a view, makes the quick-bar button peer for it; without, the button keeps no peer.
  void WrapNative(CDV_NativeView view) override;
  // Clears the hover flag and takes the hover and selected pictures; true.
  bool OnInit() override;
  // The base enable, then a redraw.
  void Enable(bool enable) override;
  // The normal icon through the peer; false (nothing changes) without a peer or without such
  // an image.
  bool SetImageName(const char* name, bool redraw = true) override;
  // The picture shown while the button is off; true when the image exists.
  virtual bool SetDisabledImageName(const char* name);
  bool SetInactiveImageName(const char* name) { return SetDisabledImageName(name); }
  // The pointer entered (unless hover is blocked) or left the button.
  virtual void OnMouseEnter();
  virtual void OnMouseLeave();

  bool IsHovered() const { return m_bHover; }
  void SetHoverBlocked(bool blocked) { m_bHoverBlocked = blocked; }
  bool IsEnabled() const { return m_bEnabled != 0; }
  // The names last given for the normal and the disabled picture (empty when none).
  const std::string& GetImageName() const { return m_strImage; }
  const std::string& GetDisabledImageName() const { return m_strDisabledImage; }
  CDV_VrimQuickbarUI* GetBar() const { return m_pBar; }
  void SetBar(CDV_VrimQuickbarUI* bar) { m_pBar = bar; }

private:
  std::string m_strHoverImage;
  std::string m_strSelectedImage;
  std::string m_strImage;
  std::string m_strDisabledImage;
  bool m_bHover = false;
  bool m_bHoverBlocked = false;
  CDV_VrimQuickbarUI* m_pBar;
};

class CDV_VrimQuickbarUI : public CDV_Dialog
{
public:
  static constexpr int kButtonCount = 17;

  explicit CDV_VrimQuickbarUI(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimQuickbarUI() override;

  // Binds the 13 buttons that have ids, gives them their tool tips and pictures; true.
  bool AttachControls() override;
  bool InitControls() override { return true; }
  bool OnInitDialog() override;
  // The bar is part of the main window: a request to close it closes nothing.
  bool OnClose() override { return false; }
  // Every press goes unchanged to the workspace's command handler; its answer.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Turns every attached button but "new " and "open" on or off (button 13 takes part too).
  virtual bool EnableButtons(bool enable);
  // The button of the position (0 to 16) or of the command code; null when there is none.
  CDV_VrimQuickbarButton* GetButton(int index);
  CDV_VrimQuickbarButton* FindButton(int64_t code);
  CDV_VrimWorkspaceUI* GetWorkspace() const { return m_pWorkspace; }

  // The command code of a position (0 for the four positions without a button view).
  static int64_t ButtonCode(int index);

private:
  void SetButtonImages();

  CDV_VrimQuickbarButton m_Buttons[kButtonCount];
  CDV_ControlStaticText m_Texts[16];
  CDV_FontInfo m_Font;
  CDV_VrimWorkspaceUI* m_pWorkspace;
};
