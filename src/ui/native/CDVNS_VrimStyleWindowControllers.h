// The window peers and views of the generator and style dialogs: lattice, line fill, pen colour,
// line style editor, QR code and bar code. Their dialogs' library declares the window
// controllers by name; each window is loaded from the layout named like its controller class; the
// controls are found by their tags (the pen list inside its scroll view, the previews by "uPrv"),
// text fields report the end of editing and buttons, lists and menu buttons their tag as a
// command, so every controller has the base behaviour and only its declaration is needed (by the dialogs'
// library, which owns the names). The
// lattice dialog makes its window peer itself, by class name.
#pragma once

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_VrimCutLists.h"

// The peer class of the lattice window.
inline constexpr const char* kVrimLatticeWindowPeerClass = "CDVNS_VrimLatticeWindowController_Impl";

class CDVNS_VrimLatticeWindowController_Impl : public CDVNS_Window_Impl
{
public:
  explicit CDVNS_VrimLatticeWindowController_Impl(CDV_Dialog* dialog);
  ~CDVNS_VrimLatticeWindowController_Impl() override;
};

// The lattice window's preview: a flipped view (top-left origin) that paints by calling its
// control's OnDraw; it takes no mouse events.
inline constexpr const char* kVrimLatticePreviewViewClass = "CDVNS_VrimLatticePreviewNSView";
inline constexpr const char* kVrimLatticePreviewPeerClass = "CDVNS_VrimLatticePreviewNSViewControl_Impl";

class CDVNS_VrimLatticePreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimLatticePreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimLatticePreviewNSView() override;
};

class CDVNS_VrimLatticePreviewNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimLatticePreviewNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimLatticePreviewNSViewControl_Impl() override;
};

// The pen colour window's pen list: the flipped document view of its scroll view; it paints
// through its control and passes presses on in the coordinates of the visible area.
inline constexpr const char* kVrimPenColorsViewClass = "CDVNS_VrimControlPenColorsNSView";
inline constexpr const char* kVrimPenColorsViewPeerClass = "CDVNS_VrimControlPenColorsNSViewControl_Impl";

class CDVNS_VrimControlPenColorsNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlPenColorsNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimControlPenColorsNSView() override;
};

// The stone picture chooser of the rhinestone windows: a view with a top-left origin that paints
// through its control and passes presses on.
inline constexpr const char* kVrimRhinestoneStonesViewClass = "CDVNS_VrimRhinestoneStonesNSView";
inline constexpr const char* kVrimRhinestoneStonesPeerClass = "CDVNS_VrimRhinestoneStonesNSViewControl_Impl";

class CDVNS_VrimRhinestoneStonesNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimRhinestoneStonesNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimRhinestoneStonesNSView() override;
};

// Registers the lattice window's peer class, the lattice preview's view and peer classes, the pen list's and
// those of the stone picture chooser.
void InstallStyleWindowControllers();
