#include "online/CDV_VrimPublishProgress.h"

void CDV_VrimPublishProgress::Reset()
{
    m_nCancelled.store(0);
    m_nFinished.store(0);
    m_nCancelAllowed.store(0);
    SetPosition(0);
    SetStatusText(CDV_String());
}

void CDV_VrimPublishProgress::SetFinished(bool value)
{
    m_nFinished.store(value ? 1 : 0);
    if (value)
        OnFinished();
}
