// The road between the tools panel's native views and the portable tool buttons and their popup.
//
// A native tool button reaches its button only through CDV_VrimToolButtonEvents (the toolkit
// control it is bound to implements it); the button reaches the view only through the peer
// interface CDV_VrimToolButtonPeer. The popup's native view reads the rows it draws through
// CDV_VrimToolExtrasRows (the popup's dialog implements it) and reports presses, moves and
// releases as the dialog's mouse operations. Neither side names a toolkit type: points are
// integer view pixels, y growing downward.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_UiTypes.h"

// The peer classes of the tools panel, the tool popup, the footer and its sections: the pane and
// window peers under the names of their controllers' bridges.
inline constexpr const char* kDV_PeerClassToolsPanel = "CDVNS_VrimToolsPanelViewController_Impl";
inline constexpr const char* kDV_PeerClassToolExtras = "CDVNS_VrimToolExtrasWindowController_Impl";
inline constexpr const char* kDV_PeerClassFooter = "CDV_VrimFooterViewController_Impl";
inline constexpr const char* kDV_PeerClassFooterSection = "CDV_VrimFooterSectionViewController_Impl";

// A peer of the named class for the dialog, else one of the fallback class (the window layer
// registers both; without it there is none).
inline CDVNS_Dialog_Impl* MakeNamedPeer(const char* peerClass, const char* fallbackClass, CDV_Dialog* dialog)
{
  if (CDVNS_Dialog_Impl* peer = CreateDialogPeer(peerClass, dialog))
    return peer;
  return CreateDialogPeer(fallbackClass, dialog);
}

// What the native tool button asks of its button.
class CDV_VrimToolButtonPeer;

class CDV_VrimToolButtonEvents
{
public:
  virtual ~CDV_VrimToolButtonEvents() = default;
  // A primary press (the view starts its hold timer after it).
  virtual void OnPressed() = 0;
  // The hold timer fired.
  virtual void OnHoldTimer() = 0;
  // The primary button was released at the point (view pixels).
  virtual void OnReleased(int64_t x, int64_t y) = 0;
  // The secondary button was released at the point.
  virtual void OnRightReleased(int64_t x, int64_t y) = 0;
  // The pointer moved with the button held, at the point.
  virtual void OnDragged(int64_t x, int64_t y) = 0;
  // The drawing state: selected, more than one tool, and the scale of the 32-pixel square.
  virtual bool IsSelected() = 0;
  virtual bool HasExtras() = 0;
  virtual double GetScale() = 0;
  // The peer of the button's view announces itself when it binds the view, and null when it
  // goes.
  virtual void SetToolPeer(CDV_VrimToolButtonPeer* peer) = 0;
};

// What the button asks of its native view's peer.
class CDV_VrimToolButtonPeer
{
public:
  virtual ~CDV_VrimToolButtonPeer() = default;
  // The view shows the named tool image; false (nothing changes) when there is no view or no
  // image of that name.
  virtual bool SetIcon(const char* name) = 0;
  // The view's frame in screen coordinates; false without a view.
  virtual bool GetScreenFrame(DV_RECT& rect) = 0;
};

// One row of a tool popup as its view draws it.
struct SDV_ToolExtrasRow
{
  std::string icon;   // the tool image's name
  std::string label;  // the tool's name
  bool hovered = false;
  bool current = false;  // the button's current tool: the row gets the marker
  bool enabled = true;   // false: the tool is not there yet; the row is greyed and not chosen
};

// What the popup's native view asks of the popup.
class CDV_VrimToolExtrasRows
{
public:
  virtual ~CDV_VrimToolExtrasRows() = default;
  virtual int64_t GetRowCount() = 0;
  // The row at the index (0 at the top); false past the end.
  virtual bool GetRow(int64_t index, SDV_ToolExtrasRow& row) = 0;
  // The row height in view pixels.
  virtual int64_t GetRowHeight() = 0;
  // The popup was dismissed (Escape, a press outside it).
  virtual void OnDismissed() = 0;
};
