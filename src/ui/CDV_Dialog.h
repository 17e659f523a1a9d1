// The dialog base: every window, panel and embedded pane of the program derives from it.
//
// A dialog owns a native peer (CDVNS_Dialog_Impl.h) that creates the native window or view
// from the layout named like its native controller class, runs it and routes the user's actions
// back into the dialog's virtual operations. The protocol every window follows:
//   1. create the native side (modally with DoModal, modelessly with CreateFromNib, as a plain
//      window with CreateWindow, or as a child pane with CreateChildFromNib);
//   2. once the layout has loaded, OnInitDialog runs; by convention it calls AttachControls,
//      InitControls and DataToControls;
//   3. user actions arrive as OnCommand with the id of the control that sent them, and as the
//      other event operations;
//   4. on the confirming command ("ok  ") the dialog copies control values back with
//      ControlsToData and ends with kDV_EndOK only when that returns true; the cancelling
//      command ("not!") ends it with kDV_EndCancel;
//   5. EndDialog unhooks the controls, stops the modal loop, closes the window and tells the
//      listeners once.
//
// Dialogs live on the main thread; every operation must be called there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/TDV_Event.h"
#include "ui/CDV_UiTypes.h"

class CDV_Control;
class CDV_Path;
class CDVNS_Control_Impl;
class CDVNS_Dialog_Impl;
class CDV_DialogWorkerThreadParams;

// The process-wide application record handed to every window and pane at creation. The base
// does not read it.
struct CDV_AppInstance
{
  uint64_t m_nWord = 0;
  uint16_t m_nShort = 0;
};

// The one record of the process: made on first use and kept for the program's life.
CDV_AppInstance* GetAppInstance();

class CDV_Dialog
{
public:
  using Listener = TDV_EventHandler<CDV_Dialog*>;
  using ListenerEvent = TDV_Event<CDV_Dialog*>;

  // Empty control list and listeners, every flag and value zero, and a window peer bound to
  // this dialog (none when the window layer is not installed).
  CDV_Dialog();
  // Releases the peer (a shared peer stays with the dialogs still using it, detached from this
  // one), deletes the listeners left and frees the control list (not the controls).
  virtual ~CDV_Dialog();
  CDV_Dialog(const CDV_Dialog&) = delete;
  CDV_Dialog& operator=(const CDV_Dialog&) = delete;

  // ---- virtual operations, in the order of the dialog's table

  // Called by the creator right after construction; true.
  virtual bool OnCreated();
  // The peer's native controller; null without a peer.
  virtual CDVNS_ControllerBase* GetNativeController();
  // Hands a native controller to the peer, which points it at this dialog.
  virtual void AttachViewController(CDVNS_ControllerBase* controller);
  // Uses the other dialog's peer as this dialog's own, marked as shared.
  virtual void ShareNativeWindow(CDV_Dialog* other);
  virtual bool IsSpareFlagSet();
  // Runs the layout `name` modally: stores the dialog id and the parent, replaces the listeners
  // left by `listener` (owned from now on; may be null), and answers the code given to
  // EndDialog, 0 when the window was closed with its close button, or -1 (nothing shown,
  // OnInitDialog not called) when there is no peer or no class or layout of that name.
  virtual int64_t DoModal(CDV_AppInstance* instance, const char* name, void* parent, int64_t dialogId,
                          Listener* listener);
  // Creation stubs: store the dialog id, set m_bCreated, answer true; they create nothing.
  virtual bool CreateIndirect(CDV_AppInstance* instance, const char* name, int64_t value1, int64_t value2,
                              int64_t value3, int64_t value4, int64_t dialogId);
  // Creates a pane from the layout `name` and, with `embed`, adds it to the parent dialog;
  // with a rectangle, sets its frame. False when there is no class or layout of that name.
  virtual bool CreateChildFromNib(CDV_AppInstance* instance, const char* name, int64_t paneId,
                                  const DV_RECT* rect, CDV_Dialog* parent, int64_t dialogId, bool embed);
  virtual bool CreateFromResource(CDV_AppInstance* instance, const char* name, int64_t value1,
                                  int64_t value2, int64_t dialogId);
  // Adds a child pane to this dialog; with a rectangle, sets its frame. True.
  virtual bool AddChildPane(CDV_Dialog* child, const DV_RECT* rect);
  // Removes the native view or child window from its parent; true without a peer.
  virtual bool RemoveFromParent();
  virtual void UpdateLayout();
  virtual bool AttachControls();
  virtual bool InitControls();
  virtual void DataToControls();
  virtual bool ControlsToData();
  // Called when the native side has loaded; true.
  virtual bool OnInitDialog();
  // The window's close button: hides the window and, while modal, ends the modal loop with 0;
  // true (the window is then hidden by the dialog rather than closed by the system).
  virtual bool OnClose();
  // Windows with custom-drawn content redraw it here; 0.
  virtual int64_t RedrawContent();
  // A control (or menu item) with that id was used; non-zero when handled. The base handles
  // nothing; derived dialogs follow the confirming and cancelling convention (HandleOkCancel).
  virtual int64_t OnCommand(int64_t id, int64_t* result);
  virtual int64_t OnSize(int64_t width, int64_t height);
  virtual int64_t OnMouseDown(int64_t x, int64_t y);
  virtual int64_t OnMouseUp(int64_t x, int64_t y);
  virtual int64_t OnMouseMove(int64_t x, int64_t y);
  virtual void OnDropFile(const CDV_Path& path);
  virtual void StartTimer(int64_t timerId);
  virtual void KillTimer(int64_t timerId);
  virtual void OnTimer(int64_t timerId);
  virtual void OnPopUpPanelClosed();
  // A stepper with that id was clicked: +1 up, -1 down.
  virtual int64_t OnStepper(int64_t id, int64_t step);
  // Editing ended in a field: the peer of the control that now has the focus (or null) and the
  // peer of the edit control that lost it.
  virtual int64_t OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited);
  virtual void* GetOwner();
  // Stores the owner and the shared-peer flag.
  virtual void SetOwner(void* owner, bool sharedImpl);
  virtual void** GetOwnerAddress();
  virtual void* GetParentHandle();
  // The peer adds the control's native view to the dialog's view; true when there is a peer.
  virtual bool AddControlView(CDV_Control* control);
  virtual void ChangeControlColors();
  // Starts the dialog's worker thread with the task record.
  virtual bool StartWorker(CDV_DialogWorkerThreadParams* params);
  // A hook the base does not call (a window may wait here until it is visible).
  virtual void WaitUntilShown();
  // The work of the worker thread (runs on that thread); nothing in the base.
  virtual void DoWork(CDV_DialogWorkerThreadParams* params);
  // Called on the main thread once the work is done; nothing in the base.
  virtual void OnWorkDone(CDV_DialogWorkerThreadParams* params);

  // ---- non-virtual operations

  // Loads the window of layout `name` without showing it (OnInitDialog runs now). False when
  // there is no peer or no class or layout of that name.
  bool CreateFromNib(CDV_AppInstance* instance, const char* name, void* parent, int64_t dialogId);
  // A plain window with the content rectangle and the style (kDV_WindowStyle...).
  bool CreateWindow(int64_t x, int64_t y, int64_t width, int64_t height, uint64_t style, void* parent);
  // Runs the created window modally, centred over its parent window (else on its screen); -1
  // without a peer.
  int64_t RunModal();
  // Ends the dialog with the code (see the header comment).
  void EndDialog(int64_t code);
  // Binds a control to the native control with that tag and initialises it; the control is
  // added to the dialog's controls when its Init succeeds. Answers the result of Init.
  bool AttachControl(int64_t id, CDV_Control* control);
  bool SetTitle(const char* text);
  bool SetTitleId(int stringId);
  bool ShowWindow(bool show);
  bool Hide();
  bool IsVisible();
  bool Enable(bool enable);
  bool Activate();
  void Close();
  void GetWindowRect(DV_RECT& rect);
  void GetFrameRect(DV_RECT& rect);
  void GetContentRect(DV_RECT& rect);
  void GetClientRect(DV_RECT& rect);
  void GetScreenRect(DV_RECT& rect);
  void SetWindowRect(const DV_RECT& rect);
  bool MoveTo(int64_t x, int64_t y);
  int64_t GetLeft();
  int64_t GetTop();
  int64_t GetWidth();
  int64_t GetHeight();
  bool SetLeft(int64_t x);
  bool SetTop(int64_t y);
  bool SetWidth(int64_t width);
  bool SetHeight(int64_t height);
  bool GetSize(int64_t& width, int64_t& height);
  bool SetSize(int64_t width, int64_t height);
  void SetContentMaxSize(int64_t width, int64_t height);
  // Unless the dialog has ended: when the focus moved to another control, OnEndEditing
  // (new, previous); then remembers the new one.
  void TrackFocus(CDVNS_Control_Impl* focused);
  // Every attached control unhooks its native view.
  void UnhookControls();
  bool TakePendingFlag();
  CDVNS_ControllerBase* GetNativeControllerOf() const;
  // Deletes the dialog; nothing for null.
  static void DeleteDialog(CDV_Dialog* dialog);

  // The usual reaction to the confirming and cancelling ids, for derived OnCommand operations:
  // "not!" ends with kDV_EndCancel; "ok  " ends with kDV_EndOK when ControlsToData is true and
  // otherwise keeps the dialog open. Answers 1 for those two ids (handled), else 0.
  int64_t HandleOkCancel(int64_t id);

  // ---- state
  const std::vector<CDV_Control*>& GetControls() const { return m_Controls; }
  ListenerEvent& GetListeners() { return *m_Listeners; }
  // Adds a listener told once when the dialog ends (the event owns it).
  bool AddListener(Listener* listener) { return m_Listeners->AddHandler(listener); }
  CDVNS_Dialog_Impl* GetPeer() const { return m_pImpl.get(); }
  // Installs a peer of a derived class in place of the current one (the old one is released).
  void SetPeer(CDVNS_Dialog_Impl* peer);
  int64_t GetDialogId() const { return m_nDialogId; }
  int64_t GetEndCode() const { return m_nEndCode; }
  uint64_t GetStyle() const { return m_nStyle; }
  bool IsInModal() const { return m_bInModal != 0; }
  bool IsCreated() const { return m_bCreated != 0; }
  bool IsEnded() const { return m_bEnded != 0; }
  bool IsChildWindow() const { return m_bChildWindow != 0; }
  bool HasCustomBackground() const { return m_bCustomBackground != 0; }
  bool HasCustomControlColors() const { return m_bCustomControlColors != 0; }
  bool IsSharedImpl() const { return m_bSharedImpl != 0; }
  CDVNS_Control_Impl* GetFocusControl() const { return m_pFocusControl; }
  // Timer intervals of their own: StartTimer(timerId) then ticks every `milliseconds` instead of
  // the dialogs' common interval (0 returns to it).
  void SetTimerIntervalMs(int64_t timerId, uint64_t milliseconds);
  uint64_t GetTimerIntervalMs(int64_t timerId) const;

protected:
  std::vector<CDV_Control*> m_Controls;              // attached controls, not owned
  std::unique_ptr<ListenerEvent> m_Listeners;        // told once when the dialog ends
  std::shared_ptr<CDVNS_Dialog_Impl> m_pImpl;        // the native peer
  uint64_t m_nStyle;
  void* m_pOwner;
  uint8_t m_bCustomBackground;
  uint8_t m_bCustomControlColors;
  uint8_t m_bSharedImpl;
  uint8_t m_bSpareFlag;
  uint8_t m_bPendingFlag;
  uint8_t m_bInModal;
  uint8_t m_bCreated;
  uint8_t m_bEnded;
  uint8_t m_bChildWindow;
  void* m_hParent;
  int64_t m_nDialogId;
  int64_t m_nEndCode;
  CDVNS_Control_Impl* m_pFocusControl;
  std::vector<std::pair<int64_t, uint64_t>> m_vTimerIntervals;  // timer id, milliseconds

private:
  // Cleared by the destructor: lets an operation that runs a modal loop notice that the dialog
  // was deleted meanwhile.
  std::shared_ptr<bool> m_pAlive;
};
