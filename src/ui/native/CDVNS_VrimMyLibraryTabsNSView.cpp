/*
 * Supplies the tab strip view, which adds nothing to its custom-drawn base but the constructor
 * options, and registers it for use by peers and layouts. One peer factory goes under three peer
 * names and one view factory under three layout names.
 */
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
  // The design library's strip and the pattern and canvas windows' tab bars are the same view.
  for (const char* peerClass : {kVrimLibraryTabsPeerClass, kVrimPatternsTabsPeerClass, kVrimCanvasTabsPeerClass})
    RegisterControlPeerClass(peerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
      // The factory gets only the control, so the peer can't tell which of the three names asked
      // for it.
      return new CDVNS_CustomViewControl_Impl(control);
    });
  for (const char* viewClass :
       {"CDVNS_VrimMyLibraryTabsNSView", "CDVNS_VrimMyPatternsTabsNSView", "CDVNS_VrimMyCanvasTabsNSView"})
    RegisterNativeViewClass(viewClass,
                            [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMyLibraryTabsNSView(parent); });
}
