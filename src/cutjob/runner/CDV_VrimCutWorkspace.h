// What the cut runner needs of the workspace that owns it.
//
// The workspace (the main window's controller) lives above this library; it derives from this
// interface and hands itself to its runner. Every cut window reaches the screen through it: it
// runs the family's dialogs modally, shows the runner's message boxes and the colour-job prompt,
// prepares the job list and keeps the current progress object. The document of a run, its page
// and the mat's repaint are the editing services. Tests fill a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "document/CDV_VrimEditingHost.h"

class CDV_Dialog;
class CDV_VrimCutJob;
class CDV_VrimCutJobList;
class CDV_VrimCutter;
class CDV_VrimCutterJobAdapter;
class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_VrimProgressDialog;
struct CDV_VrimRemoteCommands;

class CDV_VrimCutWorkspace : public virtual CDV_VrimEditingHost
{
public:
  CDV_VrimCutWorkspace();
  ~CDV_VrimCutWorkspace() override;
  CDV_VrimCutWorkspace(const CDV_VrimCutWorkspace&) = delete;
  CDV_VrimCutWorkspace& operator=(const CDV_VrimCutWorkspace&) = delete;

  // ---- the document of a run: GetDocument and GetCurrentPage
  // The window the runner's windows are shown over; null for none.
  virtual void* GetParentWindow() { return nullptr; }

  // ---- preparing and building the jobs
  // Called once per run before the cut dialog: the workspace may fill the job list's options.
  // The default cuts by tiles as the document does (its own choice), collects the current page's
  // cuttable objects into the job list and gives it the cutter.
  virtual void PrepareCutJobs(CDV_VrimCutter* cutter, CDV_VrimCutJobList* jobs);
  // Called before the jobs of a run are built.
  virtual void BeforeCutJobs() {}
  // Builds the run's jobs for the page; true when it built any. The default collects the page's
  // objects again when the tiles now need another area than they were collected over, builds
  // the jobs with the job list's own building (its cutter must be set) and finishes them for the
  // page.
  virtual bool BuildCutJobs(CDV_VrimCutJobList* jobs, CDV_VrimPage* page, bool saveToFile);

  // ---- the end of a run
  // The run is over: the default deletes the current progress object.
  virtual void OnCutRunEnded();
  // Reports a device status after a failed send (status 0 shows nothing).
  virtual void ShowCutStatus(int64_t familyCode, uint64_t status);

  // ---- windows
  // Runs the dialog modally with the window class and dialog id, deletes it and answers its end
  // code. A null dialog shows nothing and answers 0.
  virtual int64_t RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId);
  // A message box of the style with the localised title and text of two string ids; answers the
  // pressed button's code. (The editing services' plain message stays reachable beside it.)
  using CDV_VrimEditingHost::ShowMessage;
  virtual int64_t ShowMessage(int titleId, int textId, uint64_t style);
  // The same with a text made already (the localised title of the id).
  virtual int64_t ShowMessageText(int titleId, const std::string& text, uint64_t style);
  // A message box whose buttons are titled by string ids (0: the toolkit's own title); the
  // first answers 'ok  ', the second 'not!', the third 'No!!'.
  virtual int64_t ShowPrompt(int titleId, int textId, uint64_t style, int button1Id, int button2Id, int button3Id);
  // Runs the colour-job window made for job `index` (1-based) of `count` modally under the
  // window class, deletes it and answers its code: 'bCut' sends the job, 'bStp' ends the run,
  // anything else skips it.
  virtual int64_t RunColourJobWindow(CDV_Dialog* window, const char* windowClass, CDV_VrimCutJob* job, int64_t index,
                                     int64_t count);
  // A cut job received from a network peer is sent only when this answers true; the default
  // asks the user, naming the peer, the cutter and the job's size, with the buttons Cut and
  // Refuse.
  virtual bool ConfirmRemoteJob(const char* peerName, CDV_VrimCutter* cutter, const CDV_VrimRemoteCommands* commands);
  // A command of the main window that a cut window offers (the connection pane's network
  // service window, "mWif"): whether it can run now, and running it; false for none (the
  // default).
  virtual bool CanRunWorkspaceCommand(int64_t code) { (void)code; return false; }
  virtual bool RunWorkspaceCommand(int64_t code) { (void)code; return false; }
  // An application setting of the on/off kind ("show_cut_data_sent_window").
  virtual bool GetBoolSetting(const char* key);
  // Whether the progress window may offer Pause.
  virtual bool CanPauseCuts() { return true; }

  // ---- the mat (the cut settings window): RedrawMat repaints the mat view after the page's
  // registration marks were built again.
  // Set after a sub-model change in the cut settings window: the mat geometry is read again.
  bool m_bMatGeometryChanged = false;
  // The tiling window over the page's tiles (the tiles pane's edit button); nothing by default.
  virtual void EditTiles(CDV_VrimPage* page) { (void)page; }

  // ---- print-and-cut: a wizard's device did not open (company id, the device's last error and
  // the wizard's window); the default shows the cutter-not-found window of the company.
  virtual void ReportDeviceError(int32_t companyId, uint64_t error, void* window);
  // ---- print-and-cut: a wizard's device found no cutter. Print and cut moves the cutter over the
  // printed marks, so it needs the machine on its line and cannot go to a plot file: the message
  // over the wizard's window names the model and says what to do.
  virtual void ReportPrintAndCutNotFound(const std::string& model, void* window);
  // Prints the document's current page with its registration marks; false when nothing was
  // printed (the default prints nothing).
  virtual bool PrintDocument(CDV_VrimDocument* document) { (void)document; return false; }
  // A window that ends itself tells its owner the code it ended with; nothing by default.
  virtual void OnDialogEnded(CDV_Dialog* dialog, int64_t code) { (void)dialog, (void)code; }

  // ---- the current progress object (owned)
  CDV_VrimProgressDialog* GetProgress() const { return m_pProgress.get(); }
  // Deletes the current one and keeps the new one (null: none).
  void SetProgress(CDV_VrimProgressDialog* progress);

private:
  std::unique_ptr<CDV_VrimProgressDialog> m_pProgress;
  std::unique_ptr<CDV_VrimCutterJobAdapter> m_pJobCutter;  // the job list's cutter of the run
};
