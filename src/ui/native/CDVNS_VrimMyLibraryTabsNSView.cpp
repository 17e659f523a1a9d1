#include "ui/native/CDVNS_VrimMyLibraryTabsNSView.h"

#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimMyLibraryTabsNSView::CDVNS_VrimMyLibraryTabsNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kLeftButtonOnly, true, parent)
{
}

CDVNS_VrimMyLibraryTabsNSView::~CDVNS_VrimMyLibraryTabsNSView() = default;

void RegisterMyLibraryTabsView()
{
  RegisterControlPeerClass(kVrimLibraryTabsPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_VrimMyLibraryTabsNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMyLibraryTabsNSView(parent); });
}
