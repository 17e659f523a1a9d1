// The page view of the help and instruction windows and its native peer: shows local HTML
// files (a plain HTML view: no scripts, nothing fetched from the network) with a history.
#pragma once

#include <string>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"

class CDV_Path;

// Peer class name of the page view (registered by the window layer).
inline constexpr const char* kDV_PeerClassWebBrowser = "CDVNS_ControlWebBrowser_Impl";

// The native peer: every operation answers false without a page view.
class CDVNS_ControlWebBrowser_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlWebBrowser_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}
  ~CDVNS_ControlWebBrowser_Impl() override = default;

  // Keeps a rich text browser of the layout; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  // Shows a local file (relative links and pictures resolve beside it).
  virtual bool LoadFile(const char* path);
  virtual bool GoBack();
  virtual bool GoForward();
  // The file shown now; empty when none.
  virtual std::string GetCurrentFile();
};

class CDV_ControlWebBrowser : public CDV_Control
{
public:
  CDV_ControlWebBrowser() = default;
  ~CDV_ControlWebBrowser() override = default;

  void WrapNative(CDV_NativeView view) override;
  bool LoadFile(const CDV_Path& path);
  bool GoBack();
  bool GoForward();
  std::string GetCurrentFile();

private:
  CDVNS_ControlWebBrowser_Impl* Peer() const { return static_cast<CDVNS_ControlWebBrowser_Impl*>(m_pNative); }
};
