#include "ui/CDV_ControlStaticText.h"

#include <string>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_String.h"
#include "ui/CDVNS_ControlButton_Impl.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// A new peer of the class wrapping the view; null when there is no view, no such peer class,
// or the view does not suit it.
CDVNS_Control_Impl* WrapView(const char* peerClass, CDV_Control* control, CDV_NativeView view)
{
  if (view == nullptr)
    return nullptr;
  CDVNS_Control_Impl* peer = CreateControlPeer(peerClass, control);
  if (peer != nullptr && !peer->AttachView(view)) {
    delete peer;
    peer = nullptr;
  }
  return peer;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_ControlStaticText
// ---------------------------------------------------------------------------------------------

CDV_ControlStaticText::CDV_ControlStaticText() = default;

CDV_ControlStaticText::~CDV_ControlStaticText() = default;

bool CDV_ControlStaticText::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  if (m_pNative != nullptr)
    return false;
  CDVNS_Control_Impl* peer = CreateControlPeer(kDV_PeerClassStaticText, this);
  if (peer == nullptr)
    return false;
  SetNativePeer(peer);
  if (!peer->CreateControl(this, parent, id, frame, text != nullptr ? text : "")) {
    SetNativePeer(nullptr);
    return false;
  }
  m_nId = id;
  return true;
}

void CDV_ControlStaticText::WrapNative(CDV_NativeView view)
{
  SetNativePeer(nullptr);
  SetNativePeer(WrapView(kDV_PeerClassStaticText, this, view));
}

bool CDV_ControlStaticText::SetNativeText(const char* text, bool redraw)
{
  if (m_pNative == nullptr)
    return false;
  m_pNative->SetText(text != nullptr ? text : "", redraw);
  return true;
}

bool CDV_ControlStaticText::SetTextString(const CDV_String& text, bool redraw)
{
  return SetText(text.GetBuffer(), redraw);
}

bool CDV_ControlStaticText::SetTextId(int stringId, bool redraw)
{
  CDV_String text(stringId);
  return SetText(text.GetBuffer(), redraw);
}

bool CDV_ControlStaticText::SetNumber(int64_t value)
{
  return SetText(Int64ToText(value).c_str(), true);
}

bool CDV_ControlStaticText::SetDouble(int width, int precision, double value)
{
  if (precision < 0)
    precision = 0;
  if (precision > 40)
    precision = 40;
  if (width < 0 || width > 64)
    width = 0;
  return SetText(FormatCLocale("%*.*f", width, precision, value).c_str(), true);
}

bool CDV_ControlStaticText::ClearText()
{
  return SetText("", true);
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlButton
// ---------------------------------------------------------------------------------------------

CDV_ControlButton::CDV_ControlButton(int64_t kind) : m_nKind(kind) {}

CDV_ControlButton::~CDV_ControlButton() = default;

void CDV_ControlButton::WrapNative(CDV_NativeView view)
{
  SetNativePeer(nullptr);
  SetNativePeer(WrapView(kDV_PeerClassButton, this, view));
}

bool CDV_ControlButton::SetImageName(const char* name, bool redraw)
{
  if (m_pNative != nullptr && static_cast<CDVNS_ControlButton_Impl*>(m_pNative)->SetImageName(name) && redraw)
    Redraw();
  return true;
}

bool CDV_ControlButton::SetImageId(int64_t imageId, uint32_t code)
{
  (void)imageId;
  (void)code;
  return true;
}
