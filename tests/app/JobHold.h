// Holding a workspace job at the start of its work while a test looks at its window and tries
// the main window, and running an action inside a modal window of a class.
#pragma once

#include <QtCore/QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "foundation/CDV_Thread.h"
#include "ui/CDV_PleaseWaitDialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceJob.h"

namespace apptest {

// Holds the workspace's jobs of one kind at the start of their work until released.
class JobHold
{
public:
  explicit JobHold(int64_t kind)
  {
    SetWorkspaceJobWorkerHook([this, kind](int64_t running) {
      if (running != kind)
        return;
      std::unique_lock<std::mutex> lock(m_mutex);
      m_bHeld = true;
      GetMainQueue().Wake();
      // Bounded, so that a test whose window never comes ends instead of hanging.
      m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_bReleased; });
    });
  }
  ~JobHold()
  {
    Release();
    SetWorkspaceJobWorkerHook({});
  }
  bool IsHeld()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bHeld;
  }
  void Release()
  {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_bReleased = true;
    }
    m_changed.notify_all();
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_bHeld = false;
  bool m_bReleased = false;
};

// While it lives, a job window (the please-wait window of an import, a save, an export) still open
// `boundMs` after it began ends the test program with a failure naming `what`: a job that does not
// end cannot be ended from the test, and the program would otherwise hang until CTest stops it.
class JobBound
{
public:
  JobBound(std::string what, int boundMs) : m_what(std::move(what))
  {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this, boundMs] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      if (controller == nullptr || controller->GetClassName() != kDV_PleaseWaitControllerClass)
        return;
      std::fprintf(stderr, "FATAL: %s was still running %d ms on; the test cannot end it\n", m_what.c_str(), boundMs);
      std::fflush(stderr);
      std::_Exit(1);
    });
    m_timer.start(boundMs);
  }

private:
  std::string m_what;
  QTimer m_timer;
};

// Runs an action once, inside the first modal window of a class, while this lives: a window that
// never comes (a job that did not run as one) leaves nothing behind for later tests.
class WhenShownHere
{
public:
  WhenShownHere(const char* windowClass, std::function<void()> action)
  {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this, name = std::string(windowClass), action] {
      CDVNS_WindowController* controller = GetInnermostModalController();
      if (controller == nullptr || controller->GetClassName().toStdString() != name)
        return;
      m_timer.stop();
      action();
    });
    m_timer.start();
  }

private:
  QTimer m_timer;
};

}  // namespace apptest
