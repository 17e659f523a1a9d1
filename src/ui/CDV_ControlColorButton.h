// The colour button: a push button that shows a colour. Its view is the window layer's colour
// button (peer class kDV_PeerClassColorButton); clicking it sends the button's id to the dialog
// like any button. When the program has installed a colour chooser, a click first runs it from
// the shown colour; a chosen colour is shown (with the change event) before the dialog hears of
// the click, a cancelled choice changes nothing.
#pragma once

#include <cstdint>

#include "foundation/CDV_Color.h"
#include "foundation/TDV_Event.h"
#include "ui/CDV_ControlStaticText.h"

// Runs a colour chooser over the parent window (the button's dialog, may be null) starting at
// the colour; true with the chosen colour in it.
using DV_ColorButtonChooser = bool (*)(CDV_Color& color, void* parentWindow);

// Installs the chooser (null: none, the state at start) and answers the one installed.
void SetColorButtonChooser(DV_ColorButtonChooser chooser);
DV_ColorButtonChooser GetColorButtonChooser();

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

  // The view was clicked (before the dialog hears of it): runs the installed chooser, if any,
  // and shows a chosen colour with notification. True when a colour was chosen.
  bool OnPressed();

  // Fired by SetColor with notify set.
  TDV_Event<CDV_ControlColorButton*>& GetChangeEvent() { return m_ChangeEvent; }

private:
  CDV_Color m_Color;
  bool m_bColorPeer = false;  // the peer was made by WrapNative
  TDV_Event<CDV_ControlColorButton*> m_ChangeEvent;
};
