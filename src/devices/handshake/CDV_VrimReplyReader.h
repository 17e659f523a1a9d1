// Reading a machine's replies through the device's port object with a bounded text.
//
// Replies are outside input: the collected text never grows past its limit (a read that would
// pass it marks the reader overflowed and keeps nothing of that read), and every wait ends on the
// cancel flags (progress interface or status sink) and on the sleeper's clock, so a silent or
// unplugged machine never holds the worker.
//
// Machines send two answers in one write, or an answer a byte at a time: the reader reads through
// the port's ReadReply (what an earlier reader read past its answer comes first) and gives back
// what follows the answer it matched (KeepFrom), so the next reader finds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "devices/ports/CDV_VrimUsb_Base.h"

class CDV_VrimDevice;

// Waits on the clock: no byte for this long ends a wait; a mark scan that the machine runs
// itself may take longer.
inline constexpr uint64_t kVrimReplyIdleMs = 10000;
inline constexpr uint64_t kVrimMarkScanMs = 120000;
// The limit of a reply text.
inline constexpr size_t kVrimReplyTextLimit = 4096;

class CDV_VrimReplyReader
{
public:
  CDV_VrimReplyReader(CDV_VrimDevice& device, size_t chunk, size_t limit = kVrimReplyTextLimit);

  // One read of up to `chunk` bytes appended to the text; the number of bytes appended (0 for an
  // empty or failed read, and for a read that would pass the limit).
  size_t ReadOnce();
  // Reads one answer: until the text this call read holds `terminator`, whose first occurrence
  // ends the answer (what follows is kept for the next reader, m_bLastEndedWith set); or, with
  // no terminator (0), until some text has come and a read brings nothing. Text that has begun
  // without its terminator waits for the rest while bytes keep coming and ends kVrimReplyGapMs
  // after the last. Empty reads before any text pause `emptyPauseMs`. Ends false on cancel,
  // overflow, or when `idleLimitMs` passed without a byte.
  bool ReadComplete(char terminator, uint64_t emptyPauseMs, uint64_t idleLimitMs = kVrimReplyIdleMs);
  // The answer ends at `end` of the text: what follows goes back to the port for the next reader
  // and the text keeps what comes before.
  void KeepFrom(size_t end);
  // An answer whose first bytes are the text: it ends at the text's first `terminator` (what
  // follows is kept), or it is read on to its terminator while its bytes keep coming (no byte for
  // kVrimReplyGapMs ends it as it came). False only on cancel or overflow.
  bool ReadRest(char terminator);
  // The progress interface's or the status sink's cancel flag.
  bool IsStopped() const;
  void Clear()
  {
    m_strText.clear();
    m_bOverflow = false;
  }

  std::string m_strText;
  bool m_bOverflow = false;
  bool m_bLastEndedWith = false;

private:
  CDV_VrimDevice& m_Device;
  size_t m_nChunk;
  size_t m_nLimit;
};

// Whether the device's progress interface or status sink was cancelled.
bool IsDeviceStopped(const CDV_VrimDevice& device);

// Gives the port object a log on a file of the device-log folder for one operation and takes it
// away again in every case.
class CDV_VrimPortLogScope
{
public:
  CDV_VrimPortLogScope(CDV_VrimUsb_Base* port, const char* fileName);
  ~CDV_VrimPortLogScope();
  CDV_VrimPortLogScope(const CDV_VrimPortLogScope&) = delete;
  CDV_VrimPortLogScope& operator=(const CDV_VrimPortLogScope&) = delete;

private:
  struct Log;
  CDV_VrimUsb_Base* m_pPort;
  Log* m_pLog;
};
