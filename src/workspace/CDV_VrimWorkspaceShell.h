// What the workspace needs of the application shell, and the two process-wide termination flags.
//
// The workspace is plain code; the shell's windows (welcome, recovered documents, new project,
// options, about, report, splash) live in the application. The application installs the hooks
// at start-up; tests install fakes. An empty hook does nothing (and answers 0 or false).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CDV_Dialog;
class CDV_VrimWorkspaceUI;

// Set by QuitApplication; read once by the launch (a quit during launch keeps the main window
// hidden).
extern bool g_bQuitRequested;
// Set by the exit routine once the settings are saved; the application terminates only then.
extern bool g_bTerminateAllowed;

struct SDV_WorkspaceShellHooks
{
  // Creates and shows the welcome window over the workspace; the window, or null.
  std::function<CDV_Dialog*(CDV_VrimWorkspaceUI&)> createWelcome;
  // Switches the welcome window's thumbnails off, closes and deletes it.
  std::function<void(CDV_VrimWorkspaceUI&, CDV_Dialog*)> destroyWelcome;
  // The welcome window's recovered-documents action (runs the recovered documents window).
  std::function<void(CDV_VrimWorkspaceUI&, CDV_Dialog*)> showRecoveredDocs;
  // Runs the new-project dialog modally; its end code.
  std::function<int64_t(CDV_VrimWorkspaceUI&)> runNewProject;
  // Runs the options dialog at a first tab.
  std::function<void(CDV_VrimWorkspaceUI&, int64_t)> runOptions;
  std::function<void(CDV_VrimWorkspaceUI&)> runAbout;
  std::function<bool(CDV_VrimWorkspaceUI&)> writeReport;
  // Asks the update server for the newest version and shows the answer ("mUpd"; the item is
  // offered only with this hook and an update server of the installation).
  std::function<void(CDV_VrimWorkspaceUI&)> checkForUpdates;
  // A start-up status text (a string id) for the splash window.
  std::function<void(int)> splashMessage;
  // Asks the application to terminate after the current event.
  std::function<void()> terminate;
  // The modifier keys held now (kDV_Modifier... flags of the toolkit).
  std::function<uint64_t()> currentModifiers;
  // Resources an opened project refers to but the computer lacks (kind 0 an image, 1 a font,
  // 2 a data-source file): shows the window for the name, answers its end code and the file or
  // font chosen. Whether the workspace has a font of a name.
  std::function<int64_t(CDV_VrimWorkspaceUI&, int kind, const std::string& name, std::string& chosen)> askMissingResource;
  std::function<bool(const std::string& font)> hasFont;
  // Key focus: gives the window's mat view the keyboard focus once it shows a document.
  std::function<void(CDV_VrimWorkspaceUI&)> focusMat;
  // A background job begins (true) or has ended (false): meanwhile the main window takes no
  // input (its menus, keys, mat and panels), and afterwards it has what it had before.
  std::function<void(bool busy)> mainWindowBusy;
  // Local network cut service: makes the main window's service and, with the flag, starts it
  // (true when nothing failed); runs the service window.
  std::function<bool(CDV_VrimWorkspaceUI&, bool start)> setupLocalNetworkService;
  std::function<void(CDV_VrimWorkspaceUI&)> showNetworkServiceWindow;
  // USB Driver... ("mUsb"): runs the driver window, where the user picks the cutter model and is
  // told how the system drives its USB adapter; without the hook the item shows the general help.
  std::function<void(CDV_VrimWorkspaceUI&)> runUsbDriverWindow;
  // File > Publish Content Online... and File > Share Project Online...: the publish window (the
  // selection's items for the store) and the share window (the current project), run modally
  // for the current document.
  std::function<void(CDV_VrimWorkspaceUI&)> runPublishWindow;
  std::function<void(CDV_VrimWorkspaceUI&)> runShareWindow;
  // The main window's frame as it is when not maximised (left, top, right, bottom), and whether
  // it is maximised now; false when there is no main window.
  std::function<bool(int64_t frame[4], bool& maximised)> mainWindowPlacement;
  // Gives the main window that frame (left, top, right, bottom) and maximises it with the flag.
  std::function<void(const int64_t frame[4], bool maximised)> placeMainWindow;
  // The interface languages by their codes ("EN", "DE", "ZH-HANT", ...): whether the program has
  // the language, and switching to it (false: the language in force stays).
  std::function<bool(const char* code)> hasLanguage;
  std::function<bool(const char* code)> loadLanguage;
};

void SetWorkspaceShellHooks(const SDV_WorkspaceShellHooks& hooks);
const SDV_WorkspaceShellHooks& GetWorkspaceShellHooks();

// Sets g_bQuitRequested and asks the application to terminate.
void QuitApplication();
