// The colour button: a push button that shows a colour. Its view is the window layer's colour
// button (peer class kDV_PeerClassColorButton); clicking it sends the button's id to the dialog
// like any button.
#pragma once

#include <cstdint>

#include "foundation/CDV_Color.h"
#include "foundation/TDV_Event.h"
#include "ui/CDV_ControlStaticText.h"

class CDV_ControlColorButton : public CDV_ControlButton
{
public:
  CDV_ControlColorButton();
  ~CDV_ControlColorButton() override;

  // Wraps the view in a colour-button peer and shows the colour held.
  void WrapNative(CDV_NativeView view) override;

  // Keeps the colour and shows it; with `notify` fires the change event.
  void SetColor(const CDV_Color& color, bool notify = false);
  const CDV_Color& GetColor() const { return m_Color; }
  void GetColor(CDV_Color& out) const { out = m_Color; }

  // Fired by SetColor with notify set.
  TDV_Event<CDV_ControlColorButton*>& GetChangeEvent() { return m_ChangeEvent; }

private:
  CDV_Color m_Color;
  bool m_bColorPeer = false;  // the peer was made by WrapNative
  TDV_Event<CDV_ControlColorButton*> m_ChangeEvent;
};
