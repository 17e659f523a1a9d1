#include "devices/handshake/CDV_VrimStatusSink.h"

#include "ui/CDV_ProgressHUD.h"

CDV_VrimStatusSink::~CDV_VrimStatusSink() = default;

void CDV_VrimProgressHudSink::Prepare()
{
  if (m_pHud)
    m_pHud->CreateLock();
}

void CDV_VrimProgressHudSink::SetMessage(int64_t stringId)
{
  if (m_pHud)
    m_pHud->SetMessageId(static_cast<int>(stringId));
}

void CDV_VrimProgressHudSink::SetCancelOption(bool canCancel)
{
  if (m_pHud)
    m_pHud->SetCanCancel(canCancel);
}

bool CDV_VrimProgressHudSink::IsCancelled()
{
  return m_pHud && m_pHud->IsCancelled();
}
