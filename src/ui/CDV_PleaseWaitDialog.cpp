/*
 * Keeps a progress window's settings in fields and passes them on to its controls. The range, the
 * indeterminate flag and a stored message are read when OnInitDialog attaches and initialises the
 * controls, so they must be set before the window opens. Cancel travels the other way: OnCommand
 * raises an atomic flag that a worker can poll through IsCancelled, and Close turns that flag into
 * the end code.
 */
#include "ui/CDV_PleaseWaitDialog.h"

#include <string>

#include "foundation/CDV_Platform.h"
#include "ui/CDV_UiPeerRegistry.h"

CDV_PleaseWaitDialog::CDV_PleaseWaitDialog()
    : m_bIndeterminate(1),
      m_nMin(0),
      m_nMax(100),
      m_pLock(nullptr),
      m_Cancel(0),
      m_bCanCancel(0),
      m_bCancelled(0),
      m_bEndOnCancel(1),
      m_pPleaseWaitPeer(nullptr)
{
  // The window peer of the please-wait window replaces the base's, when the window layer has one.
  CDVNS_Dialog_Impl* peer = CreateDialogPeer(kDV_PeerClassPleaseWait, this);
  // With no such peer m_pPleaseWaitPeer stays null, and ShowStatus and ShowCanCancel work through
  // the controls instead.
  if (peer != nullptr) {
    // Made under the please-wait peer class name, so it is of that class.
    m_pPleaseWaitPeer = static_cast<CDVNS_PleaseWaitWindowController_Impl*>(peer);
    SetPeer(peer);
  }
}

CDV_PleaseWaitDialog::~CDV_PleaseWaitDialog()
{
  if (m_pLock != nullptr) {
    // No thread may still hold or wait for the mutex here, since destroying a locked mutex is
    // undefined.
    pthread_mutex_destroy(&m_pLock->m_Mutex);
    delete m_pLock;
    m_pLock = nullptr;
  }
}

CDVNS_PleaseWaitWindowController_Impl* CDV_PleaseWaitDialog::GetPleaseWaitPeer() const
{
  // The stored pointer is only compared, so once another peer has been set this answers null
  // instead of the former one.
  if (m_pPleaseWaitPeer == nullptr || GetPeer() != m_pPleaseWaitPeer)
    return nullptr;
  return m_pPleaseWaitPeer;
}

bool CDV_PleaseWaitDialog::AttachControls()
{
  AttachControl(kDV_PleaseWaitMessageId, &m_Text);
  AttachControl(kDV_PleaseWaitBarId, &m_Bar);
  AttachControl(kDV_PleaseWaitCancelId, &m_Cancel);
  return true;
}

bool CDV_PleaseWaitDialog::InitControls()
{
  m_Text.ClearText();
  m_Bar.SetIndeterminate(m_bIndeterminate != 0);
  if (m_bIndeterminate == 0) {
    m_Bar.SetRange(m_nMin, m_nMax, false);
    m_Bar.SetPos(0, true);
  }
  if (m_Message.GetLength() > 0)
    ShowStatus(m_Message.GetBuffer());
  if (m_bCanCancel.load() != 0)
    m_Cancel.Enable(true);
  return true;
}

bool CDV_PleaseWaitDialog::OnInitDialog()
{
  // InitControls writes through the controls, so they must be attached first.
  AttachControls();
  InitControls();
  return true;
}

int64_t CDV_PleaseWaitDialog::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  if (id != kDV_PleaseWaitCancelId)
    return 0;
  m_bCancelled.store(1);
  // One press is enough; this matters when m_bEndOnCancel is 0 and the window stays up until the
  // worker notices.
  m_Cancel.Enable(false);
  if (m_bEndOnCancel.load() != 0)
    EndWith(kDV_EndCancel);
  return 1;
}

void CDV_PleaseWaitDialog::EndWith(int64_t code)
{
  EndDialog(code);
}

bool CDV_PleaseWaitDialog::CreateLock()
{
  // A second call keeps the existing record, so a pointer from GetLock holds until the destructor.
  if (m_pLock == nullptr) {
    auto* lock = new CDV_PleaseWaitLock;
    lock->m_nWord = 0;
    if (pthread_mutex_init(&lock->m_Mutex, nullptr) != 0) {
      delete lock;
      return false;
    }
    // Stored only after the mutex is initialised, because the destructor destroys the mutex of any
    // record it finds here.
    m_pLock = lock;
  }
  return true;
}

void CDV_PleaseWaitDialog::SetEndOnCancel(bool endOnCancel)
{
  m_bEndOnCancel.store(endOnCancel ? 1 : 0);
}

void CDV_PleaseWaitDialog::SetCanCancel(bool canCancel)
{
  m_bCanCancel.store(canCancel ? 1 : 0);
  // An earlier press is forgotten, whether Cancel is being turned on or off.
  m_bCancelled.store(0);
  GetMainQueue().PostSync([this, canCancel] { ShowCanCancel(canCancel); });
}

bool CDV_PleaseWaitDialog::IsCancelled()
{
  return m_bCancelled.load() != 0;
}

void CDV_PleaseWaitDialog::SetRange(int64_t minimum, int64_t maximum)
{
  m_nMin = minimum;
  m_nMax = maximum;
}

int64_t CDV_PleaseWaitDialog::GetPos()
{
  return m_Bar.GetPos();
}

void CDV_PleaseWaitDialog::SetPos(int64_t value)
{
  m_Bar.SetPos(value, true);
}

void CDV_PleaseWaitDialog::SetIndeterminate(bool indeterminate)
{
  m_bIndeterminate = indeterminate ? 1 : 0;
}

void CDV_PleaseWaitDialog::Close()
{
  // The flag is read inside the task, so a press handled before the task runs still counts: with
  // m_bEndOnCancel 0, a press followed by Close ends with kDV_EndCancel.
  GetMainQueue().PostSync([this] { EndWith(m_bCancelled.load() != 0 ? kDV_EndCancel : kDV_EndOK); });
}

void CDV_PleaseWaitDialog::SetMessage(const char* text, bool storeOnly)
{
  if (storeOnly) {
    m_Message.Assign(text);
    return;
  }
  // Null becomes an empty text. The task may refer to this local because PostSync returns only
  // after running it.
  const std::string copy = text != nullptr ? text : "";
  GetMainQueue().PostSync([this, &copy] { ShowStatus(copy.c_str()); });
}

void CDV_PleaseWaitDialog::SetMessageId(int stringId, bool storeOnly)
{
  CDV_String text(stringId);
  SetMessage(text.GetBuffer(), storeOnly);
}

void CDV_PleaseWaitDialog::ShowStatus(const char* text)
{
  if (CDVNS_PleaseWaitWindowController_Impl* peer = GetPleaseWaitPeer())
    peer->SetStatus(text);
  else
    m_Text.SetNativeText(text, true);
}

void CDV_PleaseWaitDialog::ShowCanCancel(bool canCancel)
{
  if (CDVNS_PleaseWaitWindowController_Impl* peer = GetPleaseWaitPeer())
    peer->SetCanCancel(canCancel);
  else
    m_Cancel.Enable(canCancel);
}
