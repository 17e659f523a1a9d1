// The termios side of every serial-line transport: opening a callout device, setting it up from
// the cutter's serial-line values, timed writes, reads and closing.
#pragma once

#include <termios.h>

#include <sys/types.h>

#include <cstdint>

class CDV_TransportLog;

// What a line tells of the bytes handed to it, which decides what a cancelled send may drop and
// what the program may say the machine got.
enum class EDV_OutputReport : uint8_t
{
  // Its output queue counts exactly what has not left, and a discard drops just that (a UART):
  // what the machine got is what was written less what was dropped.
  Exact,
  // A drain returns once the bytes have left the computer, but the count is not exact and a
  // discard can drop part of what is already on its way (a USB serial adapter, a USB bulk pipe):
  // nothing is dropped; what the machine got is known to within what the line was let hold.
  WhenLeft,
  // Nothing tells: the queue reads empty while the far end holds kilobytes, a drain returns at
  // once and a discard drops an unknown part (a pseudo-terminal, a network or Bluetooth bridge,
  // TCP, the USB printer class). Nothing is dropped, and the program knows only what it handed on.
  Nothing,
};

// What a serial line's device tells (by the kind of its character device): the UARTs exactly,
// the USB serial adapters when their bytes have left, anything else (a pseudo-terminal) nothing.
EDV_OutputReport ClassifySerialLine(int fd);
// The same by the character device's major and minor numbers.
EDV_OutputReport ClassifySerialDevice(unsigned int major, unsigned int minor);

// What the line layer asks of a line's output queue: the bytes handed to the system that have not
// left yet. The system's calls serve by default; a test installs a line of its own whose queue
// empties at a rate it sets (a pseudo-terminal's queue is always empty to the program), so that
// the waits for the output and the discard of a cancelled send can be seen to work.
class CDV_SerialOutputQueue
{
public:
  virtual ~CDV_SerialOutputQueue();
  // write(2): the bytes the line took, or -1 with errno (EAGAIN while the queue is full).
  virtual ssize_t Write(int fd, const void* data, size_t length);
  // Waits (through the sleeper in force) until the queue has room, the line hung up or failed, or
  // the time ran out: the poll events, 0 after the time-out.
  virtual short WaitForRoom(int fd, uint64_t timeoutMs);
  // The bytes still in the queue (TIOCOUTQ), or -1.
  virtual int Pending(int fd);
  // Stops (true) or restarts the output (tcflow TCOOFF, TCOON): while stopped no byte leaves.
  virtual bool Suspend(int fd, bool suspend);
  // Drops what is in the queue (tcflush TCOFLUSH).
  virtual bool Discard(int fd);
  // Waits until the last bytes have left the line's own buffer (tcdrain).
  virtual bool WaitUntilSent(int fd);
  // What the line tells of its queue (ClassifySerialLine).
  virtual EDV_OutputReport Report(int fd);
};
// The queue in force: the one installed, else the system's.
CDV_SerialOutputQueue& GetSerialOutputQueue();
// Installs a queue (kept alive by the caller while installed); null restores the system's.
void SetSerialOutputQueue(CDV_SerialOutputQueue* queue);

// What a serial line is set up with (taken from the cutter's serial-line settings).
struct TDV_SerialLineRequest
{
  int64_t m_nBaudRate = 38400;
  int64_t m_nParity = 0;        // 0 none, 1 odd, 2 even; others leave the line's parity
  uint8_t m_nDataBits = 8;      // 8 or 7; others give 5
  uint8_t m_nStopBits = 0;      // 0 one, 2 two; others leave the line's setting
  uint64_t m_nFlowControl = 4;  // bits 0/3 RTS/CTS, bits 1/4 DTR/DSR, bit 2 XON/XOFF
  uint8_t m_nMinRead = 1;       // VMIN
  uint8_t m_nReadInterval = 1;  // VTIME, tenths of a second
  uint64_t m_nWriteTimeout = 0; // milliseconds; 0: writes wait as long as the line needs
  bool m_bLocalRaw = false;     // set CLOCAL and CREAD and clear the echo and output steps
                                // even when the flow step is skipped
};

// Flow-control bits.
inline constexpr uint64_t kDV_FlowRtsCts = 0x1 | 0x8;
inline constexpr uint64_t kDV_FlowDtrDsr = 0x2 | 0x10;
inline constexpr uint64_t kDV_FlowXonXoff = 0x4;

// Steps on attributes already made raw: parity, stop bits, data bits and, when the flow flags
// are not 0 or `alwaysFlow` is set, the flow-control step (RTS/CTS as CRTSCTS; DTR/DSR flow
// has no termios flag and only shows in the modem lines; XON/XOFF with 0x11 and 0x13).
void ApplySerialLineRequest(termios& attributes, const TDV_SerialLineRequest& request,
                            bool alwaysFlow);

// The modem lines (TIOCM_* bits) that the flow flags ask for.
int SerialModemLinesFor(uint64_t flowControl);

// The B constant of a rate, or 0 when the rate has none.
speed_t SerialSpeedConstant(int64_t baudRate);
// Sets a rate that has no B constant on an open line (termios2 with BOTHER); true on success.
bool SetSerialCustomSpeed(int fd, int64_t baudRate);
// The output rate that the line reports (termios2), or -1.
int64_t GetSerialSpeed(int fd);

// Opens and sets up the callout device `path`: exclusive use, blocking again, attributes saved
// into `saved`, raw with VMIN/VTIME, speed, the request's steps, applied at once, then the
// modem lines. Failures are logged with errno and its text. The descriptor, or -1 with errno
// telling why (ENOENT for an empty path). With
// `applied` the attributes handed to the line are copied there (a pseudo-terminal keeps eight
// data bits and no parity whatever it is given).
int OpenSerialLine(const char* path, const TDV_SerialLineRequest& request, CDV_TransportLog* log,
                   termios& saved, bool alwaysFlow, termios* applied = nullptr);

// How long a write waits while the line takes nothing, when the line names no time-out of its
// own (milliseconds): a machine that stopped reading, or a line that went nowhere, ends the
// write instead of holding the program.
inline constexpr uint64_t kSerialWriteStallMs = 10000;
// The most a line that tells when its bytes have left is let hold unsent: the writes go out in
// slices and the next waits until the line's queue has fallen below this, so that what still
// reaches the machine after a Cancel is short and its count good to one slice. Above the tty
// layer's wake-up mark (256 bytes), so that a UART's writer is woken before its line runs dry.
inline constexpr uint64_t kSerialInFlightBytes = 512;
// Writes the whole block, going on after partial writes and interruptions. The write stops when
// the line takes nothing for `timeoutMs` (0: kSerialWriteStallMs; errno ETIMEDOUT), when the far
// side hung up or the line failed (errno EIO or the write's own), or when the calling thread's
// work was stopped (errno ECANCELED). The waits go through the sleeper in force. `written` gets
// the bytes that left; true when all did.
// With `inFlightLimit` (not 0) the line's queue is kept below that many bytes: a write waits
// until the queue has fallen below it, and hands on no more than the room below it.
bool SerialWrite(int fd, const void* data, uint64_t length, uint64_t& written, uint64_t timeoutMs,
                 uint64_t inFlightLimit = 0);
// How long a read without a time-out of its own waits for a first byte (milliseconds).
inline constexpr uint64_t kSerialReadDefaultTimeoutMs = 5000;
// One read; `received` gets the count (0 on an error); true unless the read failed. A line with
// nothing to read answers true with 0 bytes after the time-out (milliseconds; 0: the default
// above), or at once when the calling thread's work was stopped, instead of waiting for the
// first byte for ever. A line whose far side hung up fails (errno EIO).
bool SerialRead(int fd, void* buffer, uint64_t capacity, uint64_t& received, uint64_t timeoutMs = 0);
// Discards what arrived on the line and was not read yet (bytes an earlier connection left).
void FlushSerialInput(int fd);
// Waits until the output has left the line (its queue empty, then tcdrain). False when the far
// side hung up (errno EIO), when the output made no progress for `stallMs` (errno ETIMEDOUT) or
// when the calling thread's work was stopped (errno ECANCELED). The waits go through the sleeper
// in force.
bool DrainSerialLine(int fd, uint64_t stallMs = kSerialWriteStallMs);
// Drops the output that has not left yet, with the output stopped while it is counted so that
// the count is what never reached the machine; the output goes on afterwards. The bytes dropped
// (0 when the queue was empty), or -1 when the line could not tell (errno set).
int64_t DiscardSerialOutput(int fd);
// Whether the far side of the line hung up (looked at without waiting).
bool IsSerialLineHungUp(int fd);
// Whether a line's error number means the line is gone (hung up, unplugged, failed), as against
// a time-out or a refusal.
bool IsLostLineError(int64_t error);
// Drains the output (what cannot leave is discarded where the line counts its queue exactly;
// elsewhere it is left to go out), restores `restore` when given, closes and sets the descriptor
// to -1. A descriptor below 0 is left alone.
void CloseSerialLine(int& fd, const termios* restore);
