// The workspace's background job: saving a project and importing a file run on a worker thread
// while the main thread keeps serving its queue.
//
// `CDV_VrimWorkspaceJob` is the record of one job (kind, path, document or result, flags,
// filter, result code): each job owns its own, and one job runs at a time. `RunWorkspaceJob`
// runs a work step on a new thread and returns once it has ended; the please-wait window
// appears only when the work is still running after the window delay (300 ms unless changed)
// and closes as soon as the work ends. Nothing pauses for a fixed time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "ui/CDV_DialogWorkerThread.h"

// Job kinds.
constexpr int64_t kDV_JobImportFile = 1;
constexpr int64_t kDV_JobReadImage = 2;
constexpr int64_t kDV_JobSaveProject = 8;
constexpr int64_t kDV_JobExport = 9;
// The recovery copy of the document an import's step asked for, written once the import is
// placed (the document's undo manager holds the request).
constexpr int64_t kDV_JobRecoveryCopy = 10;
// An edit of the document that can take long at many objects (CDV_VrimWorkspaceUI::RunEditJob).
constexpr int64_t kDV_JobEdit = 11;

class CDV_VrimWorkspaceJob : public CDV_DialogWorkerThreadParams
{
public:
  CDV_VrimWorkspaceJob() = default;
  // A job of a kind whose work `worker` does, on a copy of the file.
  CDV_VrimWorkspaceJob(int64_t kind, CDV_Dialog* worker, const CDV_Path& path) : m_pPath(new CDV_Path(path))
  {
    m_nTaskKind = kind;
    m_pWorker = worker;
  }
  ~CDV_VrimWorkspaceJob() override { delete m_pPath; }
  CDV_VrimWorkspaceJob(const CDV_VrimWorkspaceJob&) = delete;
  CDV_VrimWorkspaceJob& operator=(const CDV_VrimWorkspaceJob&) = delete;

  // Clears every field and deletes the path.
  void Reset() override;

  CDV_Path* m_pPath = nullptr;  // owned: the file to write or read; deleted by the work step
  int64_t m_nFlags = 0;         // save: writer flags; import: importer flags (and a PDF page)
  std::string m_Filter;         // import: the file-type filter chosen, e.g. "*.svg"
  // SVG import: whether the file carried a registration-mark layer, and its four margins
  // (left, top, right, bottom, inches) that the current page takes.
  bool m_bFileMarks = false;
  double m_FileMarkMargins[4] = {0.0, 0.0, 0.0, 0.0};
  // Import: what the importer left out of the file ("3 texts on a path"), told the user once the
  // import is placed.
  std::vector<std::string> m_LeftOut;
  // Import and picture read: the user pressed the window's Cancel; the work's result is dropped.
  bool m_bCancelled = false;
  // Export: writes the file from what it owns (the worker's part); whether it was written.
  std::function<bool()> m_ExportWrite;
  // Edit: the change of the document and what takes it back after a Cancel (the worker's part).
  std::function<void()> m_EditWork;
  std::function<void()> m_EditPutBack;
  // Save and export: the errno of the failed call when the file could not be written (0 when no
  // call of the file system failed).
  int m_nWriteError = 0;
  // What the job's window says, when not the text of its kind and file.
  std::string m_WindowText;
};

// The name the SVG importer gives the group of the registration marks it found.
inline constexpr const char* kDV_RegMarkLayerName = "VRIM.REGMARKS";
// The PostScript importer's error for a file it cannot read but a PDF reader can.
inline constexpr int64_t kDV_PostScriptErrorTryPdf = 12;

// The delay before the please-wait window shows, in milliseconds (tests set 0 to see it, or a
// long one to keep it away).
void SetWorkspaceJobWindowDelay(int64_t milliseconds);
int64_t GetWorkspaceJobWindowDelay();

// Runs `work` on a new thread and returns when it has ended (main thread; the main queue is
// served meanwhile). The please-wait window of the desktop services, owned by `owner`, is shown
// when the work outlasts the delay, saying `message` (what runs: "Saving Poster…"); with
// `canCancel` it offers Cancel, which the work sees through IsWorkCancelled
// (foundation/CDV_Thread.h) and the window stays until the work has stopped. False, and nothing
// run, when the thread cannot start.
bool RunWorkspaceJob(const std::function<void()>& work, void* owner, bool canCancel = false,
                     const std::string& message = std::string());

// Whether RunWorkspaceJob is running a job now (main thread). While it does, the main thread
// leaves alone what the job's worker reads: the mat, for one, does not build the registration
// marks again.
bool IsWorkspaceJobRunning();
// Whether the work of the job that runs has ended (its window and completion may still be on
// their way on the main thread); true when no job runs. A message that says a task still runs
// is no longer true once it is.
bool HasWorkspaceJobWorkEnded();

// Called on the worker thread before each job of the workspace runs its work, with the job's
// kind; empty by default. Tests hold a job there at a known point.
void SetWorkspaceJobWorkerHook(std::function<void(int64_t kind)> hook);
// Runs the hook in force (the worker's side).
void RunWorkspaceJobWorkerHook(int64_t kind);
