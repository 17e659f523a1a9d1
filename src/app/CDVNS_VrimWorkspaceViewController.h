// The main window's view controller: it creates the workspace (`CDV_VrimWorkspaceDialog5`),
// loads the window content from "CDVNS_VrimWorkspaceViewController.ui", and is the door through
// which menu items, window resizes and files opened before start-up ended reach the workspace.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/internal/CDV_VrimWorkspaceLibraryHost.h"
#include "foundation/CDV_Path.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/native/CDVNS_Controllers.h"

class CDV_VrimWorkspaceDialog5;

// A file that arrived before the workspace ran, with its import flag (bit 0).
struct SDV_PendingOpen
{
  CDV_Path m_Path;
  int64_t m_nFlags = 0;
};
class CDV_VrimWorkspaceUI;

// The workspace's peer: frame and title are the main window's; its timers are repeating timers of
// the main thread, each at the interval the workspace gives it.
class CDV_VrimWorkspaceViewController_Impl : public CDVNS_Dialog_Impl
{
public:
  explicit CDV_VrimWorkspaceViewController_Impl(CDV_Dialog* dialog);
  ~CDV_VrimWorkspaceViewController_Impl() override;
  void StartTimer(int64_t timerId) override;
  void KillTimer(int64_t timerId) override;
  DV_FRAME GetFrame() override;
  void SetFrame(const DV_RECT& rect) override;
  void SetFrameRect(const DV_FRAME& frame) override;
  void SetTitle(const char* text) override;
  void Show(bool show) override;
  bool IsVisible() override;
  void SetWindow(QWidget* window) { m_pWindow = window; }

private:
  QPointer<QWidget> m_pWindow;
  std::map<int64_t, std::unique_ptr<QTimer>> m_mapTimers;
};

class CDVNS_VrimWorkspaceViewController : public CDVNS_DialogViewController
{
  Q_OBJECT

public:
  using WorkspaceFactory = std::function<CDV_VrimWorkspaceDialog5*()>;

  // Loads the layout; the view (and the workspace) are made on the first request of view().
  CDVNS_VrimWorkspaceViewController();
  ~CDVNS_VrimWorkspaceViewController() override;

  // Makes the workspace class tests want (null returns to the real one).
  static void SetWorkspaceFactory(WorkspaceFactory factory);
  // The pending-open delay (2,000 ms unless tests change it).
  static void SetPendingOpenDelay(int milliseconds);
  static int GetPendingOpenDelay();

  void loadView() override;
  QWidget* GetNativeControl(int64_t id) override;

  CDV_VrimWorkspaceUI* m_pVrimWorkspaceUI = nullptr;  // owned
  std::unique_ptr<CDV_VrimWorkspaceLibraryHost> m_pLibraryHost;  // the design library's way in
  CDV_VrimWorkspaceDialog5* GetWorkspaceDialog() const;
  void SetMainWindow(QWidget* window);

  void OnMenuItem(int64_t tag);
  void OnMenuNeedsUpdate(int64_t number);
  void OnWindowResize(const QRect& rect);
  // The mat's scroll view moved: its offset goes to the workspace.
  void ClipChanged();
  // Keeps the files and routes them when the one-shot timer fires.
  void StartPendingOpen(const std::vector<SDV_PendingOpen>& paths);
  void OnPendingOpenPathTimer();
  bool HasPendingOpen() const { return !m_PendingOpenPathList.empty(); }

private:
  std::vector<SDV_PendingOpen> m_PendingOpenPathList;
  QTimer m_PendingOpenPathTimeoutTimer;
};

// Routes one file that the system asked to open (import flag in bit 0) by its row of the import
// table: spool files go to the spool handler, projects open (into the current document for an
// import request), every other file goes the way its row names (ImportByExtension; an SVG
// without a document gets one); a file of no row gets the import's failure message.
void RouteOpenPath(CDV_VrimWorkspaceUI& workspace, const CDV_Path& path, int64_t flags);
