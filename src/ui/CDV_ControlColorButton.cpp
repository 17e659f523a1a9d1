/*
 * Keeps a colour beside its native button and pushes it there on wrapping and on each change,
 * while one chooser, shared by all colour buttons, supplies new colours on a click.
 */
#include "ui/CDV_ControlColorButton.h"

#include "ui/CDV_CustomView.h"

namespace {

DV_ColorButtonChooser g_ColorButtonChooser = nullptr;

}  // namespace

void SetColorButtonChooser(DV_ColorButtonChooser chooser)
{
  g_ColorButtonChooser = chooser;
}

DV_ColorButtonChooser GetColorButtonChooser()
{
  return g_ColorButtonChooser;
}

CDV_ControlColorButton::CDV_ControlColorButton()
{
  m_Color.SetFromRgbValue(0);
  m_Color.fAlpha = 1.0;
}

CDV_ControlColorButton::~CDV_ControlColorButton() = default;

void CDV_ControlColorButton::WrapNative(CDV_NativeView view)
{
  if (view == nullptr)
    return;
  WrapNativeView(kDV_PeerClassColorButton, view);
  // A peer made here is of the colour button's class.
  m_bColorPeer = m_pNative != nullptr;
  if (m_bColorPeer)
    static_cast<CDVNS_ControlColorButton_Impl*>(m_pNative)->SetColor(&m_Color);
}

void CDV_ControlColorButton::SetColor(const CDV_Color& color, bool notify)
{
  m_Color = color;
  // The flag guards the downcast: only a peer made by WrapNative is known to be of this class.
  if (m_bColorPeer && m_pNative != nullptr)
    static_cast<CDVNS_ControlColorButton_Impl*>(m_pNative)->SetColor(&m_Color);
  // Fired last, so a handler that reads GetColor already sees the new colour.
  if (notify)
    m_ChangeEvent.Fire(this);
}

bool CDV_ControlColorButton::OnPressed()
{
  if (g_ColorButtonChooser == nullptr)
    return false;
  // The chooser edits a copy, so a cancelled choice leaves m_Color untouched.
  CDV_Color color(m_Color);
  if (!g_ColorButtonChooser(color, GetDialog()))
    return false;
  SetColor(color, true);
  return true;
}
