/*
 * Forwards each list and text operation to the native combo box, which holds the items, the
 * selection and the text. Nothing is stored on this side, so a call made before WrapNative has
 * supplied a peer is lost and has to be repeated afterwards.
 */
#include "ui/CDV_ControlComboBox.h"

#include "foundation/CDV_String.h"
#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_ControlComboBox::CDV_ControlComboBox() = default;

CDV_ControlComboBox::~CDV_ControlComboBox() = default;

void CDV_ControlComboBox::WrapNative(CDV_NativeView view)
{
  // A null view leaves the present peer, if there is one, in place.
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassComboBox, view);
}

void CDV_ControlComboBox::SelectItem(int64_t index)
{
  if (CDVNS_ControlComboBox_Impl* peer = GetComboPeer())
    peer->SelectItem(index);
}

int64_t CDV_ControlComboBox::GetSelectedIndex()
{
  CDVNS_ControlComboBox_Impl* peer = GetComboPeer();
  return peer != nullptr ? peer->GetSelectedIndex() : -1;
}

void CDV_ControlComboBox::AddSeparator()
{
  if (CDVNS_ControlComboBox_Impl* peer = GetComboPeer())
    peer->AddSeparator();
}

void CDV_ControlComboBox::AddItem(const char* text)
{
  if (CDVNS_ControlComboBox_Impl* peer = GetComboPeer())
    peer->AddItem(text != nullptr ? text : "");
}

int64_t CDV_ControlComboBox::GetItemCount()
{
  CDVNS_ControlComboBox_Impl* peer = GetComboPeer();
  return peer != nullptr ? peer->GetItemCount() : 0;
}

bool CDV_ControlComboBox::SetText(const char* text)
{
  CDVNS_ControlComboBox_Impl* peer = GetComboPeer();
  // The result tells only that a peer took the call; null text is sent as an empty string, which
  // clears the box.
  if (peer == nullptr)
    return false;
  peer->SetText(text != nullptr ? text : "");
  return true;
}

bool CDV_ControlComboBox::GetText(CDV_String& text)
{
  CDVNS_ControlComboBox_Impl* peer = GetComboPeer();
  return peer != nullptr && peer->GetText(text);
}
