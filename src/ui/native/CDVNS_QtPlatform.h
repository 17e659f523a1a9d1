// The window system's side of Foundation's platform interfaces (foundation/CDV_Platform.h) over
// Qt, the alerts behind message boxes, and the start-up call that installs the window layer.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/CDV_Platform.h"

// ---------------------------------------------------------------------------------------------
// Main queue
// ---------------------------------------------------------------------------------------------

// The main thread is the application object's thread. Async tasks are queued to it; sync tasks
// run at once on the main thread and are queued with a blocking wait from any other thread.
class CDVNS_QtMainQueue : public CDV_MainQueue
{
public:
  CDVNS_QtMainQueue();
  ~CDVNS_QtMainQueue() override;

  void PostAsync(Task task) override;
  void PostSync(Task task) override;
  bool IsMainThread() const override;
  void RunUntil(const std::function<bool()>& predicate) override;
  void Wake() override;

private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  uint64_t m_generation;
};

// ---------------------------------------------------------------------------------------------
// Alerts
// ---------------------------------------------------------------------------------------------

// One alert as the window system shows it.
struct CDVNS_AlertSpec
{
  enum class Look
  {
    Critical,
    Warning,
    Informational,
    Question,
  };

  void* owner = nullptr;
  std::string title;    // main text
  std::string message;  // informative text
  Look look = Look::Warning;
  std::vector<std::string> buttons;  // first to last
  int defaultButton = 0;             // the button Return presses (-1: none)
  int escapeButton = -1;             // the button Escape presses (-1: none)
};

// The alert of a request: buttons, Return and Escape buttons and look from the message boxes'
// style table (GetAlertLayout).
CDVNS_AlertSpec BuildAlertSpec(const CDV_AlertRequest& request);

// Shows alerts modally. Tests install one that answers without showing anything.
class CDVNS_AlertPresenter
{
public:
  virtual ~CDVNS_AlertPresenter() = default;
  // Shows the alert and answers the index of the pressed button, or -1 when none was.
  virtual int Present(const CDVNS_AlertSpec& alert) = 0;
};

// The real one: a QMessageBox run modally, titled with the program's name and centred over the
// window it belongs to (FindParentWindow of the alert's owner).
class CDVNS_MessageBoxPresenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override;
};

// The presenter in force (the message-box presenter unless another is installed); null restores
// it. The installer keeps its object alive while it is installed.
CDVNS_AlertPresenter& GetAlertPresenter();
void SetAlertPresenter(CDVNS_AlertPresenter* presenter);

// ---------------------------------------------------------------------------------------------
// Desktop services
// ---------------------------------------------------------------------------------------------

class CDVNS_QtDesktopServices : public CDV_DesktopServices
{
public:
  using PleaseWaitFactory = std::function<CDV_PleaseWaitHud*(const CDV_PleaseWaitOptions&)>;

  CDVNS_QtDesktopServices();
  ~CDVNS_QtDesktopServices() override;

  // Builds the alert from the style (BuildAlertSpec) and shows it through the presenter.
  int MessageBox(const CDV_AlertRequest& request) override;
  bool IsDarkMode() override;
  bool GetSystemColour(int kind, CDV_RgbTriple& colour) override;
  bool GetScreenFrames(std::vector<CDV_ScreenFrame>& screens) override;
  void Terminate() override;
  // A please-wait window from the factory set with SetPleaseWaitFactory; without one, a window
  // that shows nothing and runs the main queue until it is closed.
  CDV_PleaseWaitHud* CreatePleaseWaitHud(const CDV_PleaseWaitOptions& options) override;
  void SetPleaseWaitFactory(PleaseWaitFactory factory);

protected:
  bool DoOpenUrl(const std::string& url) override;
  bool DoOpenFile(const std::string& path) override;

private:
  std::mutex m_mutex;
  PleaseWaitFactory m_pleaseWaitFactory;
};

// ---------------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------------

// Installs the window layer: the Qt main queue and desktop services, the peers of dialogs and
// controls, and the toolkit's view classes for layouts. Call it on the main thread once the
// QApplication exists; false (nothing installed) without one.
bool InstallQtPlatformServices();
// Restores Foundation's headless main queue and desktop services.
void UninstallQtPlatformServices();
// The desktop services InstallQtPlatformServices installed.
CDVNS_QtDesktopServices& GetQtDesktopServices();
