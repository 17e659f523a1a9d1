// Where the toolkit finds its native peers.
//
// Dialogs and controls are plain C++; their native peers live in the window layer. The window
// layer registers a factory for each peer class it implements (InstallQtPlatformServices does
// so at start-up); the toolkit creates peers by class name. Without a registered factory no
// peer is made, and the dialog or control behaves as one without a peer (setters do nothing,
// DoModal answers -1), which is how plain tests run.
//
// The registry also holds the native controller classes that plain code declares: a window or
// pane layout whose controller needs nothing beyond the base behaviour (load the layout, then
// call the dialog's OnInitDialog) is declared here under its class name, which is also the name
// of its layout file. Controllers with behaviour of their own are registered by the window
// layer itself.
//
// The functions may be called from any thread; peers are created on the main thread.
#pragma once

#include <string>
#include <vector>

class CDV_Control;
class CDV_Dialog;
class CDVNS_Control_Impl;
class CDVNS_Dialog_Impl;

// Peer class names of the toolkit.
inline constexpr const char* kDV_PeerClassWindow = "CDVNS_Window_Impl";
inline constexpr const char* kDV_PeerClassPane = "CDVNS_Dialog_Impl";
inline constexpr const char* kDV_PeerClassStaticText = "CDVNS_ControlStaticText_Impl";
inline constexpr const char* kDV_PeerClassButton = "CDVNS_ControlButton_Impl";
inline constexpr const char* kDV_PeerClassEditBox = "CDVNS_ControlEditBox_Impl";
inline constexpr const char* kDV_PeerClassLittleArrows = "CDVNS_ControlLittleArrows_Impl";
// Any view, only moved and sized (the layout list's own controls).
inline constexpr const char* kDV_PeerClassView = "CDVNS_View_Impl";

using CDV_DialogPeerFactory = CDVNS_Dialog_Impl* (*)(CDV_Dialog* dialog);
using CDV_ControlPeerFactory = CDVNS_Control_Impl* (*)(CDV_Control* control);

// Registers (or, with a null factory, removes) the factory of a peer class. False for a null or
// empty name.
bool RegisterDialogPeerClass(const char* className, CDV_DialogPeerFactory factory);
bool RegisterControlPeerClass(const char* className, CDV_ControlPeerFactory factory);

// A new peer of that class bound to the dialog or control (the caller owns it); null when no
// factory is registered under the name.
CDVNS_Dialog_Impl* CreateDialogPeer(const char* className, CDV_Dialog* dialog);
CDVNS_Control_Impl* CreateControlPeer(const char* className, CDV_Control* control);

// Kinds of native controllers.
enum class CDV_ControllerKind
{
  Window,  // a window controller: the layout is a window
  Pane,    // a view controller: the layout is a view embedded in another window
};

// Declares a controller class with the base behaviour (see above). False for a null or empty
// name.
bool DeclareNativeControllerClass(const char* className, CDV_ControllerKind kind);
// Removes a declaration.
void ForgetNativeControllerClass(const char* className);
// Whether a class of that name was declared, and its kind.
bool FindDeclaredControllerClass(const char* className, CDV_ControllerKind& kind);
// The names of the declared controller classes of that kind, in name order.
std::vector<std::string> ListDeclaredControllerClasses(CDV_ControllerKind kind);
