// The protocol objects of the LibCutter machines: each point is a 14-byte frame, 0x0D 0x40 and
// three 32-bit words (a check word, y, x; little-endian) enciphered together with XXTEA under the
// key of the command, written byte by byte to a 200,000-baud serial line.
//
// The keys, the check word and the two 5-byte sequences belong to the machine; they are never
// built into the program. They are read at run time from the preferences (see
// LoadLibCutterKeys) and never written to a log.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "transport/CDV_SerialTransports.h"

class CDV_PrefsManager;

// The machine's protocol values.
struct TDV_LibCutterKeys
{
  uint32_t m_MoveKey[4] = {};
  uint32_t m_LineKey[4] = {};
  uint32_t m_CurveKey[4] = {};
  uint32_t m_nCheckWord = 0;
  uint8_t m_StartSequence[5] = {};
  uint8_t m_ResetSequence[5] = {};
};

// Preference keys of the protocol values: the three keys as 32 hex digits (four words, each
// eight digits, most significant digit first), the check word as 8 hex digits and the
// sequences as 10 hex digits (five bytes in order).
inline constexpr const char* kLibCutterPrefMoveKey = "LibCutterMoveKey";
inline constexpr const char* kLibCutterPrefLineKey = "LibCutterLineKey";
inline constexpr const char* kLibCutterPrefCurveKey = "LibCutterCurveKey";
inline constexpr const char* kLibCutterPrefCheckWord = "LibCutterCheckWord";
inline constexpr const char* kLibCutterPrefStartSequence = "LibCutterStartSequence";
inline constexpr const char* kLibCutterPrefResetSequence = "LibCutterResetSequence";

// Reads every protocol value; false (and `keys` unchanged) when one is missing or malformed.
bool LoadLibCutterKeys(const CDV_PrefsManager& prefs, TDV_LibCutterKeys& keys);

// A coordinate in inches as a machine word: times 404, truncated toward zero to 32 bits; values
// from 2^31 to below 2^32 wrap, others out of range give 0x80000000.
uint32_t LibCutterWord(double inches);

// How long the machine may stay silent before an answer read gives up.
inline constexpr uint64_t kLibCutterSilenceLimitMs = 10000;

namespace Device {

class Generic
{
public:
  virtual ~Generic() = default;
  virtual bool Open(const char* path)
  {
    (void)path;
    return false;
  }
  virtual const char* GetName() { return "Virtual Device"; }
  virtual bool MoveTo(double x, double y) = 0;
  virtual bool LineTo(double x, double y) = 0;
  virtual bool CurveTo(const double points[8]) = 0;
  virtual bool StartSequence() = 0;
  virtual bool ResetSequence() = 0;
  virtual std::pair<int, int> GetSize() = 0;
};

class C : public Generic
{
public:
  C() = default;
  ~C() override = default;

  // Opens the serial line on the path; true when it is open.
  bool Open(const char* path) override;
  bool MoveTo(double x, double y) override;
  bool LineTo(double x, double y) override;
  // The four points (x, y pairs in inches) in order; stops at the first failure.
  bool CurveTo(const double points[8]) override;
  bool StartSequence() override;
  bool ResetSequence() override;
  std::pair<int, int> GetSize() override { return {6, 12}; }

  void SetKeys(const TDV_LibCutterKeys& keys) { m_Keys = keys; }
  // The run's cancel flag (not owned; may be null): every answer wait stops when it is set.
  void SetCancelFlag(const std::atomic<bool>* cancel) { m_pCancel = cancel; }
  // The 14 bytes of one point under a key.
  std::string Frame(const uint32_t key[4], double x, double y) const;

  // The serial line's writes (byte count written) and single reads (-1 on failure).
  virtual int64_t WriteLine(const void* data, int64_t count) { return m_Line.Write(data, count); }
  virtual int64_t ReadLine(void* buffer, int64_t capacity) { return m_Line.Read(buffer, capacity); }

  Device::SerialPort m_Line;
  // Bytes written in all; counts of frames whose write or answer failed.
  uint64_t m_nBytesWritten = 0;
  int m_nFailedWrites = 0;
  int m_nSilentAnswers = 0;

private:
  // Writes one frame and reads the machine's answer; false for a short write or silence.
  bool SendFrame(const uint32_t key[4], double x, double y);
  bool ReadAnswer();
  bool WriteSequence(const uint8_t sequence[5]);
  bool Cancelled() const { return m_pCancel && m_pCancel->load(std::memory_order_acquire); }

  TDV_LibCutterKeys m_Keys;
  const std::atomic<bool>* m_pCancel = nullptr;
};

}  // namespace Device
