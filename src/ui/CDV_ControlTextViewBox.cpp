/*
 * Hands reading, clearing and HTML display straight to the native peer and keeps no copy of the
 * text itself.
 */
#include "ui/CDV_ControlTextViewBox.h"

#include "foundation/CDV_String.h"
#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlTextViewBox::CDV_ControlTextViewBox() = default;

CDV_ControlTextViewBox::~CDV_ControlTextViewBox() = default;

void CDV_ControlTextViewBox::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassTextViewBox, view);
}

bool CDV_ControlTextViewBox::GetText(CDV_String& text)
{
  // The cast is needed because this GetText overload belongs to the text-view peer, the class
  // WrapNative asks for by name.
  return m_pNative != nullptr && static_cast<CDVNS_ControlTextViewBox_Impl*>(m_pNative)->GetText(text);
}

bool CDV_ControlTextViewBox::ClearText()
{
  return m_pNative != nullptr && m_pNative->SetText("", false);
}

bool CDV_ControlTextViewBox::SetHtml(const char* html)
{
  return m_pNative != nullptr && static_cast<CDVNS_ControlTextViewBox_Impl*>(m_pNative)->SetHtml(html);
}
