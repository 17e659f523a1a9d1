// The program's start-up wiring and its run.
//
// InstallVrimServices is the one routine that installs every library's hooks and registries
// (the tests call it too). RunVrimApplication is the whole run of the program: single instance,
// this run's temporary folder, the launch, the event loop and the clean-up at exit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Installs the window layer and every library's hooks and registries, in one list; false when
// the window layer cannot be installed (no QApplication).
bool InstallVrimServices();

// Names this run's temporary folder by the process number, holds its run lock, and removes the
// folders of runs that ended without removing theirs. The recovery scan runs first, so that
// recovery copies of a crashed run are found before its folder goes.
bool PrepareRunFolder();
void SetRecoveryScanHook(std::function<void()> hook);
// The number of recovery copies the start-up check restored, handed over once (0 afterwards).
int64_t TakeRestoredCopyCount();

// SIGTERM and SIGHUP (a log-out, a shut-down, `systemctl stop`, `kill`, the session gone) end the
// run within two seconds without a question: the recovery copies of the documents with unsaved
// changes are kept and the settings saved; the next start offers the copies as after a crash.
// Installed once, after the application delegate exists.
void InstallSystemEndRoad();

// Asks the application to terminate: passes only when the delegate allows it.
void RequestApplicationTermination();

// The program: returns the exit status.
int RunVrimApplication(int argc, char** argv);
