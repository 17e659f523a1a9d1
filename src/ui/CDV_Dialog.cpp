#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogTimer.h"

#include <algorithm>

#include "foundation/CDV_String.h"
#include "ui/CDV_Control.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"

CDV_AppInstance* GetAppInstance()
{
  static CDV_AppInstance* instance = new CDV_AppInstance;  // kept for the program's life
  return instance;
}

CDV_Dialog::CDV_Dialog()
    : m_Listeners(std::make_unique<ListenerEvent>()),
      m_nStyle(0),
      m_pOwner(nullptr),
      m_bCustomBackground(0),
      m_bCustomControlColors(0),
      m_bSharedImpl(0),
      m_bSpareFlag(0),
      m_bPendingFlag(0),
      m_bInModal(0),
      m_bCreated(0),
      m_bEnded(0),
      m_bChildWindow(0),
      m_hParent(nullptr),
      m_nDialogId(0),
      m_nEndCode(0),
      m_pFocusControl(nullptr),
      m_pAlive(std::make_shared<bool>(true))
{
  m_pImpl.reset(CreateDialogPeer(kDV_PeerClassWindow, this));
}

CDV_Dialog::~CDV_Dialog()
{
  *m_pAlive = false;
  if (m_pImpl) {
    // A peer that other dialogs still share stays alive with them, but no longer reaches this
    // dialog.
    m_pImpl->DetachDialog(this);
    m_pImpl.reset();
  }
  // m_Listeners deletes the handlers left.
}

void CDV_Dialog::SetPeer(CDVNS_Dialog_Impl* peer)
{
  if (peer != nullptr && peer == m_pImpl.get())
    return;
  if (m_pImpl)
    m_pImpl->DetachDialog(this);
  m_pImpl.reset(peer);
  m_bSharedImpl = 0;
}

bool CDV_Dialog::OnCreated()
{
  return true;
}

CDVNS_ControllerBase* CDV_Dialog::GetNativeController()
{
  return GetNativeControllerOf();
}

CDVNS_ControllerBase* CDV_Dialog::GetNativeControllerOf() const
{
  return m_pImpl ? m_pImpl->GetController() : nullptr;
}

void CDV_Dialog::AttachViewController(CDVNS_ControllerBase* controller)
{
  if (m_pImpl)
    m_pImpl->SetController(controller);
}

void CDV_Dialog::ShareNativeWindow(CDV_Dialog* other)
{
  if (other == nullptr || other == this || !other->m_pImpl)
    return;
  if (m_pImpl && m_pImpl != other->m_pImpl)
    m_pImpl->DetachDialog(this);
  m_pImpl = other->m_pImpl;
  m_bSharedImpl = 1;
}

bool CDV_Dialog::IsSpareFlagSet()
{
  return m_bSpareFlag != 0;
}

int64_t CDV_Dialog::DoModal(CDV_AppInstance* instance, const char* name, void* parent, int64_t dialogId,
                            Listener* listener)
{
  (void)instance;
  m_nDialogId = dialogId;
  m_Listeners->RemoveAllHandlers(true);
  if (listener != nullptr)
    m_Listeners->AddHandler(listener);
  m_hParent = parent;
  // Local references: a handler may delete this dialog while the modal loop runs.
  std::shared_ptr<CDVNS_Dialog_Impl> peer = m_pImpl;
  if (!peer)
    return kDV_EndNoClass;
  std::shared_ptr<bool> alive = m_pAlive;
  m_bInModal = 1;
  const int64_t code = peer->DoModal(name);
  if (*alive)
    m_bInModal = 0;
  return code;
}

bool CDV_Dialog::CreateIndirect(CDV_AppInstance* instance, const char* name, int64_t value1, int64_t value2,
                                int64_t value3, int64_t value4, int64_t dialogId)
{
  (void)instance;
  (void)name;
  (void)value1;
  (void)value2;
  (void)value3;
  (void)value4;
  m_nDialogId = dialogId;
  m_bCreated = 1;
  return true;
}

bool CDV_Dialog::CreateChildFromNib(CDV_AppInstance* instance, const char* name, int64_t paneId,
                                    const DV_RECT* rect, CDV_Dialog* parent, int64_t dialogId, bool embed)
{
  (void)instance;
  (void)paneId;
  m_nDialogId = dialogId;
  std::shared_ptr<CDVNS_Dialog_Impl> peer = m_pImpl;
  if (!peer || !peer->CreateChildFromNib(name))
    return false;
  if (embed && parent != nullptr && parent->m_pImpl)
    parent->m_pImpl->AddChild(this);
  if (rect != nullptr && m_pImpl)
    m_pImpl->SetFrame(*rect);
  m_bCreated = 1;
  return true;
}

bool CDV_Dialog::CreateFromResource(CDV_AppInstance* instance, const char* name, int64_t value1,
                                    int64_t value2, int64_t dialogId)
{
  (void)instance;
  (void)name;
  (void)value1;
  (void)value2;
  m_nDialogId = dialogId;
  m_bCreated = 1;
  return true;
}

bool CDV_Dialog::AddChildPane(CDV_Dialog* child, const DV_RECT* rect)
{
  if (child == nullptr)
    return true;
  if (m_pImpl)
    m_pImpl->AddChild(child);
  if (rect != nullptr && child->m_pImpl)
    child->m_pImpl->SetFrame(*rect);
  return true;
}

bool CDV_Dialog::RemoveFromParent()
{
  return m_pImpl ? m_pImpl->RemoveFromParent() : true;
}

void CDV_Dialog::UpdateLayout()
{
  if (m_pImpl)
    m_pImpl->UpdateLayout();
}

bool CDV_Dialog::AttachControls()
{
  return true;
}

bool CDV_Dialog::InitControls()
{
  return true;
}

void CDV_Dialog::DataToControls() {}

bool CDV_Dialog::ControlsToData()
{
  return true;
}

bool CDV_Dialog::OnInitDialog()
{
  return true;
}

bool CDV_Dialog::OnClose()
{
  if (m_pImpl) {
    m_pImpl->Show(false);
    if (m_bInModal)
      m_pImpl->StopModal(kDV_EndClosed);
  }
  return true;
}

int64_t CDV_Dialog::RedrawContent()
{
  return 0;
}

int64_t CDV_Dialog::OnCommand(int64_t id, int64_t* result)
{
  (void)id;
  (void)result;
  return 0;
}

int64_t CDV_Dialog::OnSize(int64_t width, int64_t height)
{
  (void)width;
  (void)height;
  return 0;
}

int64_t CDV_Dialog::OnMouseDown(int64_t x, int64_t y)
{
  (void)x;
  (void)y;
  return 0;
}

int64_t CDV_Dialog::OnMouseUp(int64_t x, int64_t y)
{
  (void)x;
  (void)y;
  return 0;
}

int64_t CDV_Dialog::OnMouseMove(int64_t x, int64_t y)
{
  (void)x;
  (void)y;
  return 0;
}

void CDV_Dialog::OnDropFile(const CDV_Path& path)
{
  (void)path;
}

void CDV_Dialog::StartTimer(int64_t timerId)
{
  if (m_pImpl)
    m_pImpl->StartTimer(timerId);
}

void CDV_Dialog::KillTimer(int64_t timerId)
{
  if (m_pImpl)
    m_pImpl->KillTimer(timerId);
}

void CDV_Dialog::SetTimerIntervalMs(int64_t timerId, uint64_t milliseconds)
{
  for (auto it = m_vTimerIntervals.begin(); it != m_vTimerIntervals.end(); ++it)
    if (it->first == timerId) {
      m_vTimerIntervals.erase(it);
      break;
    }
  if (milliseconds != 0)
    m_vTimerIntervals.emplace_back(timerId, milliseconds);
}

uint64_t CDV_Dialog::GetTimerIntervalMs(int64_t timerId) const
{
  for (const auto& entry : m_vTimerIntervals)
    if (entry.first == timerId)
      return entry.second;
  return GetDialogTimerIntervalMs();
}

void CDV_Dialog::OnTimer(int64_t timerId)
{
  (void)timerId;
}

void CDV_Dialog::OnPopUpPanelClosed() {}

int64_t CDV_Dialog::OnStepper(int64_t id, int64_t step)
{
  (void)id;
  (void)step;
  return 0;
}

int64_t CDV_Dialog::OnEndEditing(CDVNS_Control_Impl* focused, CDVNS_Control_Impl* edited)
{
  (void)focused;
  (void)edited;
  return 0;
}

void* CDV_Dialog::GetOwner()
{
  return m_pOwner;
}

void CDV_Dialog::SetOwner(void* owner, bool sharedImpl)
{
  m_pOwner = owner;
  m_bSharedImpl = sharedImpl ? 1 : 0;
}

void** CDV_Dialog::GetOwnerAddress()
{
  return &m_pOwner;
}

void* CDV_Dialog::GetParentHandle()
{
  return m_hParent;
}

bool CDV_Dialog::AddControlView(CDV_Control* control)
{
  if (!m_pImpl)
    return false;
  m_pImpl->AddControlView(control);
  return true;
}

void CDV_Dialog::ChangeControlColors()
{
  if (m_pImpl)
    m_pImpl->ChangeControlColors();
}

void CDV_Dialog::WaitUntilShown() {}

void CDV_Dialog::DoWork(CDV_DialogWorkerThreadParams* params)
{
  (void)params;
}

void CDV_Dialog::OnWorkDone(CDV_DialogWorkerThreadParams* params)
{
  (void)params;
}

// ---------------------------------------------------------------------------------------------
// Non-virtual operations
// ---------------------------------------------------------------------------------------------

bool CDV_Dialog::CreateFromNib(CDV_AppInstance* instance, const char* name, void* parent, int64_t dialogId)
{
  (void)instance;
  m_hParent = parent;
  m_nDialogId = dialogId;
  std::shared_ptr<CDVNS_Dialog_Impl> peer = m_pImpl;
  return peer && peer->CreateFromNib(name);
}

bool CDV_Dialog::CreateWindow(int64_t x, int64_t y, int64_t width, int64_t height, uint64_t style, void* parent)
{
  m_nStyle = style;
  m_hParent = parent;
  std::shared_ptr<CDVNS_Dialog_Impl> peer = m_pImpl;
  return peer && peer->CreateWindow(x, y, width, height, style);
}

int64_t CDV_Dialog::RunModal()
{
  std::shared_ptr<CDVNS_Dialog_Impl> peer = m_pImpl;
  if (!peer)
    return kDV_EndNoClass;
  std::shared_ptr<bool> alive = m_pAlive;
  m_bInModal = 1;
  const int64_t code = peer->RunModal();
  if (*alive)
    m_bInModal = 0;
  return code;
}

void CDV_Dialog::EndDialog(int64_t code)
{
  UnhookControls();
  m_bEnded = 1;
  m_nEndCode = code;
  // The handlers move to a local event: they are told once, and a handler may delete this
  // dialog without pulling the event from under the walk.
  std::unique_ptr<ListenerEvent> listeners = std::move(m_Listeners);
  m_Listeners = std::make_unique<ListenerEvent>();
  std::shared_ptr<CDVNS_Dialog_Impl> peer = m_pImpl;
  if (peer)
    peer->EndModal(code);
  if (listeners->GetHandlerCount() > 0)
    listeners->Fire(this);
  // Nothing below may touch this dialog.
}

bool CDV_Dialog::AttachControl(int64_t id, CDV_Control* control)
{
  if (control == nullptr)
    return false;
  CDV_NativeView view = m_pImpl ? m_pImpl->GetNativeControl(id, control) : nullptr;
  control->SetDialog(this);
  control->WrapNative(view);
  const bool initialised = control->Init(id, m_pOwner, m_nDialogId);
  if (initialised && std::find(m_Controls.begin(), m_Controls.end(), control) == m_Controls.end())
    m_Controls.push_back(control);
  return initialised;
}

bool CDV_Dialog::SetTitle(const char* text)
{
  if (!m_pImpl)
    return false;
  m_pImpl->SetTitle(text != nullptr ? text : "");
  return true;
}

bool CDV_Dialog::SetTitleId(int stringId)
{
  CDV_String text(stringId);
  return SetTitle(text.GetBuffer());
}

bool CDV_Dialog::ShowWindow(bool show)
{
  if (!m_pImpl)
    return false;
  m_pImpl->Show(show);
  return true;
}

bool CDV_Dialog::Hide()
{
  ShowWindow(false);
  return true;
}

bool CDV_Dialog::IsVisible()
{
  return m_pImpl && m_pImpl->IsVisible();
}

bool CDV_Dialog::Enable(bool enable)
{
  if (!m_pImpl)
    return false;
  m_pImpl->Enable(enable);
  return true;
}

bool CDV_Dialog::Activate()
{
  if (m_pImpl)
    m_pImpl->BringToFront();
  return true;
}

void CDV_Dialog::Close()
{
  if (m_pImpl)
    m_pImpl->Close();
}

void CDV_Dialog::GetWindowRect(DV_RECT& rect)
{
  rect = m_pImpl ? FrameToRect(m_pImpl->GetFrame()) : DV_RECT{};
}

void CDV_Dialog::GetFrameRect(DV_RECT& rect)
{
  if (m_pImpl)
    rect = FrameToRect(m_pImpl->GetFrame());
}

void CDV_Dialog::GetContentRect(DV_RECT& rect)
{
  rect = m_pImpl ? FrameToRect(m_pImpl->GetContentRect()) : DV_RECT{};
}

void CDV_Dialog::GetClientRect(DV_RECT& rect)
{
  DV_RECT content;
  GetContentRect(content);
  rect = DV_RECT{0, 0, content.Width(), content.Height()};
}

void CDV_Dialog::GetScreenRect(DV_RECT& rect)
{
  rect = m_pImpl ? FrameToRect(m_pImpl->GetScreenRect()) : DV_RECT{};
}

void CDV_Dialog::SetWindowRect(const DV_RECT& rect)
{
  if (m_pImpl)
    m_pImpl->SetFrame(rect);
}

bool CDV_Dialog::MoveTo(int64_t x, int64_t y)
{
  DV_RECT frame;
  GetWindowRect(frame);
  SetWindowRect(DV_RECT{x, y, x + frame.Width(), y + frame.Height()});
  return true;
}

int64_t CDV_Dialog::GetLeft()
{
  DV_RECT frame;
  GetWindowRect(frame);
  return frame.left;
}

int64_t CDV_Dialog::GetTop()
{
  DV_RECT frame;
  GetWindowRect(frame);
  return frame.top;
}

int64_t CDV_Dialog::GetWidth()
{
  DV_RECT frame;
  GetWindowRect(frame);
  return frame.Width();
}

int64_t CDV_Dialog::GetHeight()
{
  DV_RECT frame;
  GetWindowRect(frame);
  return frame.Height();
}

bool CDV_Dialog::SetLeft(int64_t x)
{
  DV_RECT frame;
  GetWindowRect(frame);
  SetWindowRect(DV_RECT{x, frame.top, x + frame.Width(), frame.bottom});
  return true;
}

bool CDV_Dialog::SetTop(int64_t y)
{
  DV_RECT frame;
  GetWindowRect(frame);
  SetWindowRect(DV_RECT{frame.left, y, frame.right, y + frame.Height()});
  return true;
}

bool CDV_Dialog::SetWidth(int64_t width)
{
  DV_RECT frame;
  GetWindowRect(frame);
  frame.right = frame.left + width;
  SetWindowRect(frame);
  return true;
}

bool CDV_Dialog::SetHeight(int64_t height)
{
  DV_RECT frame;
  GetWindowRect(frame);
  frame.bottom = frame.top + height;
  SetWindowRect(frame);
  return true;
}

bool CDV_Dialog::GetSize(int64_t& width, int64_t& height)
{
  DV_RECT frame;
  GetWindowRect(frame);
  width = frame.Width();
  height = frame.Height();
  return true;
}

bool CDV_Dialog::SetSize(int64_t width, int64_t height)
{
  DV_RECT frame;
  GetWindowRect(frame);
  SetWindowRect(DV_RECT{frame.left, frame.top, frame.left + width, frame.top + height});
  return true;
}

void CDV_Dialog::SetContentMaxSize(int64_t width, int64_t height)
{
  if (m_pImpl)
    m_pImpl->SetContentMaxSize(width, height);
}

void CDV_Dialog::TrackFocus(CDVNS_Control_Impl* focused)
{
  if (m_bEnded)
    return;
  if (focused != m_pFocusControl) {
    CDVNS_Control_Impl* previous = m_pFocusControl;
    m_pFocusControl = focused;
    OnEndEditing(focused, previous);
    return;
  }
  m_pFocusControl = focused;
}

void CDV_Dialog::UnhookControls()
{
  for (CDV_Control* control : m_Controls)
    control->Unhook();
}

bool CDV_Dialog::TakePendingFlag()
{
  const bool pending = m_bPendingFlag != 0;
  m_bPendingFlag = 0;
  return pending;
}

void CDV_Dialog::DeleteDialog(CDV_Dialog* dialog)
{
  delete dialog;
}

int64_t CDV_Dialog::HandleOkCancel(int64_t id)
{
  if (id == kDV_EndCancel) {
    EndDialog(kDV_EndCancel);
    return 1;
  }
  if (id == kDV_EndOK) {
    if (ControlsToData())
      EndDialog(kDV_EndOK);
    return 1;
  }
  return 0;
}
