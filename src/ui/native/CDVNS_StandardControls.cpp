#include "ui/native/internal/CDVNS_StandardControls.h"

#include "ui/CDVNS_ControlButton_Impl.h"
#include "ui/CDV_ControlComboBox.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlGroupBox.h"
#include "ui/CDV_ControlImage.h"
#include "ui/CDV_ControlPicture.h"
#include "ui/CDV_ControlSegmentedView.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticLink.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_ControlSegmentedView.h"
#include "ui/native/CDVNS_ControlStaticLink.h"
#include "ui/native/CDVNS_LayoutLoader.h"

namespace {

template <class Peer>
CDVNS_Control_Impl* MakeStandardPeer(CDV_Control* control)
{
  return new Peer(control);
}

template <class View>
QWidget* MakeStandardView(QWidget* parent)
{
  return new View(parent);
}

}  // namespace

void RegisterStandardControlPeers()
{
  RegisterControlPeerClass(kDV_PeerClassDropList, &MakeStandardPeer<CDVNS_ControlDropList_Impl>);
  RegisterControlPeerClass(kDV_PeerClassComboBox, &MakeStandardPeer<CDVNS_ControlComboBox_Impl>);
  RegisterControlPeerClass(kDV_PeerClassStaticLink, &MakeStandardPeer<CDVNS_ControlStaticLink_Impl>);
  RegisterControlPeerClass(kDV_PeerClassGroupBox, &MakeStandardPeer<CDVNS_ControlGroupBox_Impl>);
  RegisterControlPeerClass(kDV_PeerClassImage, &MakeStandardPeer<CDV_ControlImage_Impl>);
  RegisterControlPeerClass(kDV_PeerClassTextViewBox, &MakeStandardPeer<CDVNS_ControlTextViewBox_Impl>);
  RegisterControlPeerClass(kDV_PeerClassBarButton, &MakeStandardPeer<CDVNS_ControlBarButton_Impl>);
  RegisterControlPeerClass(kDV_PeerClassSlider, &MakeStandardPeer<CDVNS_ControlSlider_Impl>);
  RegisterControlPeerClass(kDV_PeerClassTab, &MakeStandardPeer<CDVNS_ControlTab_Impl>);
  RegisterControlPeerClass(kDV_PeerClassSegmentedView, &MakeStandardPeer<CDVNS_ControlSegmentedView_Impl>);
  RegisterControlPeerClass(kDV_PeerClassPicture, &MakeStandardPeer<CDVNS_ControlPicture_Impl>);
  // Help and instruction pages.
  RegisterControlPeerClass(kDV_PeerClassWebBrowser, &MakeStandardPeer<CDVNS_ControlWebBrowser_Impl>);

  RegisterNativeViewClass("CDVNS_NSSegmentedControl", &MakeStandardView<CDVNS_NSSegmentedControl>);
  RegisterNativeViewClass("CDVNS_NSTextFieldLink", &MakeStandardView<CDVNS_NSTextFieldLink>);
}
