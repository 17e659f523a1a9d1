#include "devices/core/CDV_VrimProgress.h"

CDV_VrimProgress::CDV_VrimProgress() = default;
CDV_VrimProgress::~CDV_VrimProgress() = default;

void CDV_VrimProgress::AcknowledgePause(bool value)
{
  m_bPauseAcknowledged.store(value, std::memory_order_release);
}

void CDV_VrimProgress::EnsureLock()
{
  std::call_once(m_LockOnce, [this] { m_pLock = std::make_unique<std::mutex>(); });
}
