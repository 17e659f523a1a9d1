#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimLatticeWindowController_Impl::CDVNS_VrimLatticeWindowController_Impl(CDV_Dialog* dialog)
    : CDVNS_Window_Impl(dialog)
{
}

CDVNS_VrimLatticeWindowController_Impl::~CDVNS_VrimLatticeWindowController_Impl() = default;

CDVNS_VrimLatticePreviewNSView::CDVNS_VrimLatticePreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

CDVNS_VrimLatticePreviewNSView::~CDVNS_VrimLatticePreviewNSView() = default;

CDVNS_VrimLatticePreviewNSViewControl_Impl::CDVNS_VrimLatticePreviewNSViewControl_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimLatticePreviewNSViewControl_Impl::~CDVNS_VrimLatticePreviewNSViewControl_Impl() = default;

CDVNS_VrimControlPenColorsNSView::CDVNS_VrimControlPenColorsNSView(QWidget* parent) : CDVNS_VrimCutListNSView(parent)
{
}

CDVNS_VrimControlPenColorsNSView::~CDVNS_VrimControlPenColorsNSView() = default;
CDVNS_VrimRhinestoneStonesNSView::CDVNS_VrimRhinestoneStonesNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown, true, parent)
{
}

CDVNS_VrimRhinestoneStonesNSView::~CDVNS_VrimRhinestoneStonesNSView() = default;

void InstallStyleWindowControllers()
{
  RegisterDialogPeerClass(kVrimLatticeWindowPeerClass, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_VrimLatticeWindowController_Impl(dialog);
  });
  RegisterControlPeerClass(kVrimLatticePreviewPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimLatticePreviewNSViewControl_Impl(control);
  });
  RegisterNativeViewClass(kVrimLatticePreviewViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimLatticePreviewNSView(parent); });
  RegisterControlPeerClass(kVrimPenColorsViewPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterNativeViewClass(kVrimPenColorsViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimControlPenColorsNSView(parent); });
  RegisterControlPeerClass(kVrimRhinestoneStonesPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterNativeViewClass(kVrimRhinestoneStonesViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimRhinestoneStonesNSView(parent); });
}
