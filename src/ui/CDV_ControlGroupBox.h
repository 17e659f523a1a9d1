// The group box (a titled frame around other controls) and its native peer.
#pragma once

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"

// Peer class name of the group box (registered by the window layer).
inline constexpr const char* kDV_PeerClassGroupBox = "CDVNS_ControlGroupBox_Impl";

// The native peer of a group box (implemented by the window layer).
class CDVNS_ControlGroupBox_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlGroupBox_Impl(CDV_Control* control);
  ~CDVNS_ControlGroupBox_Impl() override;

  // Keeps the view (a group box, or any frame that shows a title); false for null.
  bool AttachView(CDV_NativeView view) override;
  // The box's title from UTF-8 text; nothing without a box.
  virtual void SetTitle(const char* text);
};

class CDV_ControlGroupBox : public CDV_Control
{
public:
  CDV_ControlGroupBox();
  ~CDV_ControlGroupBox() override;

  // For a view: a group-box peer holding it.
  void WrapNative(CDV_NativeView view) override;
  // The box's title; false (nothing changes) without a peer.
  bool SetTitle(const char* text);
};
