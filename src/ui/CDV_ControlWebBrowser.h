// The page view of the help and instruction windows and its native peer: shows local HTML
// files (a plain HTML view: no scripts, nothing fetched from the network) with a history. The
// online store's view is the same control over a full web engine (a second peer class, present
// only when the program is built with the engine): it loads web addresses and asks its control
// what to do with downloads and new windows.
#pragma once

#include <string>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"

class CDV_Path;

// Peer class name of the page view (registered by the window layer).
inline constexpr const char* kDV_PeerClassWebBrowser = "CDVNS_ControlWebBrowser_Impl";
// Peer class name of the web-engine view (registered only when the engine is built in).
inline constexpr const char* kDV_PeerClassWebEngine = "CDVNS_ControlWebEngine_Impl";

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
  // Loads a web address, with post data when `postData` is not empty; false when the view
  // cannot load web pages (the local page view cannot).
  virtual bool LoadAddress(const char* address, const std::string& postData);
  // Loads the current page again.
  virtual bool Reload();
};

class CDV_ControlWebBrowser : public CDV_Control
{
public:
  CDV_ControlWebBrowser() = default;
  ~CDV_ControlWebBrowser() override = default;

  // A rich text view gets the local page peer; any other view the web-engine peer, when the
  // engine is built in.
  void WrapNative(CDV_NativeView view) override;
  bool LoadFile(const CDV_Path& path);
  // The file of that name in the folder; false (nothing loaded) when it does not exist.
  bool LoadLocalFile(const CDV_Path& folder, const char* fileName);
  // A web address (optionally posting `postData`); an address without the web scheme is taken
  // as a local file. False without a peer that can load it.
  bool LoadAddress(const char* address, const char* postData = nullptr);
  bool GoBack();
  bool GoForward();
  bool Reload();
  std::string GetCurrentFile();
  // Whether this program can show web pages at all (the web engine is built in).
  static bool CanShowWebPages();

  // What the web-engine view asks of its control. Answers of these types are saved as files
  // rather than shown (none in the base).
  virtual bool ShouldDownloadMimeType(const char* mimeType) { (void)mimeType; return false; }
  // A link asks for a new window: true when the control took care of it (the view then loads
  // nothing); the base lets the view load it itself.
  virtual bool OpenNewWindow(const char* frameName, const char* url) { (void)frameName, (void)url; return false; }
  // A download began: answers where its file goes; false cancels it (the base saves nothing).
  virtual bool DownloadStarted(const void* download, const char* suggestedName, CDV_Path& target)
  {
    (void)download, (void)suggestedName, (void)target;
    return false;
  }
  // The view made the download's file at `path`.
  virtual void DestinationCreated(const void* download, const CDV_Path& path) { (void)download, (void)path; }
  virtual void DownloadFinished(const void* download) { (void)download; }
  virtual void DownloadFailed(const void* download) { (void)download; }

private:
  CDVNS_ControlWebBrowser_Impl* Peer() const { return static_cast<CDVNS_ControlWebBrowser_Impl*>(m_pNative); }
};
