// What a worker that builds or uploads publish packages reports to: the cancel, finished and
// cancel-allowed flags (shared between the worker and the main thread, hence atomic) and the
// progress and status calls, which do nothing here.
#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/CDV_String.h"

class CDV_VrimPublishProgress
{
public:
    CDV_VrimPublishProgress() { CDV_VrimPublishProgress::Reset(); }
    virtual ~CDV_VrimPublishProgress() = default;

    // Clears the three flags, position 0 and an empty status text.
    virtual void Reset();
    virtual void SetStatusText(const CDV_String& text) { (void)text; }
    virtual void SetStatus(int32_t stringId) { (void)stringId; }
    virtual void SetRange(int64_t minimum, int64_t maximum) { (void)minimum, (void)maximum; }
    virtual int64_t GetPosition() { return 0; }
    virtual void SetPosition(int64_t value) { (void)value; }
    virtual void Step(int64_t amount) { (void)amount; }
    virtual void SetCancelAllowed(bool value) { m_nCancelAllowed.store(value ? 1 : 0); }
    virtual void SetCancelled(bool value) { m_nCancelled.store(value ? 1 : 0); }
    // Stores the flag; when set, then OnFinished.
    virtual void SetFinished(bool value);
    virtual void OnFinished() {}

    bool IsCancelled() const { return m_nCancelled.load() != 0; }
    bool IsFinished() const { return m_nFinished.load() != 0; }
    bool IsCancelAllowed() const { return m_nCancelAllowed.load() != 0; }

protected:
    std::atomic<std::uint8_t> m_nCancelled{0};
    std::atomic<std::uint8_t> m_nFinished{0};
    std::atomic<std::uint8_t> m_nCancelAllowed{0};
};
