// The native peers of the basic controls over Qt widgets, and the factories the peer registry
// uses for them.
#pragma once

#include "ui/CDVNS_ControlButton_Impl.h"
#include "ui/CDVNS_Control_Impl.h"

// A peer that wraps any view and adds nothing (the little arrows of an edit box and the layout
// list's plain controls use it).
class CDVNS_ControlView_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlView_Impl(CDV_Control* control);
  ~CDVNS_ControlView_Impl() override;

  bool AttachView(CDV_NativeView view) override;
};

// The peer of a static text: a label of the layout (any view whose text can be set), or one it
// creates in code.
class CDVNS_ControlStaticText_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlStaticText_Impl(CDV_Control* control);
  ~CDVNS_ControlStaticText_Impl() override;

  bool AttachView(CDV_NativeView view) override;
  // A label with the frame, not editable, without border or background, wrapping at word
  // breaks, tag = id, text = text; handed to the parent dialog (AddControlView).
  bool CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id, const DV_RECT& frame,
                     const char* text) override;
};

// Registers the factories of the peers above and of the edit box's peer.
void RegisterBasicControlPeers();
