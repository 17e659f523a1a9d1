#include "devices/protocols/CDV_LibCutterProtocol.h"

#include <cmath>

#include "devices/protocols/internal/CDV_XxteaCipher.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/CDV_String.h"

namespace {

constexpr double kLibCutterUnitsPerInch = 404.0;

bool ParseHex(const std::string& text, size_t digits, uint8_t* out)
{
  if (text.size() != digits)
    return false;
  for (size_t i = 0; i < digits; i += 2)
  {
    const int high = HexDigitValue(text[i]);
    const int low = HexDigitValue(text[i + 1]);
    if (high < 0 || low < 0)
      return false;
    out[i / 2] = uint8_t(high * 16 + low);
  }
  return true;
}

uint32_t BigEndianWord(const uint8_t* b)
{
  return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

bool LoadWords(const CDV_PrefsManager& prefs, const char* key, uint32_t* words, size_t count)
{
  std::string text;
  uint8_t bytes[16];
  if (!prefs.GetString(key, text) || !ParseHex(text, count * 8, bytes))
    return false;
  for (size_t i = 0; i < count; ++i)
    words[i] = BigEndianWord(bytes + 4 * i);
  return true;
}

void PutWord(std::string& out, uint32_t word)
{
  for (int i = 0; i < 4; ++i)
    out += char((word >> (8 * i)) & 0xFFu);
}

}  // namespace

bool LoadLibCutterKeys(const CDV_PrefsManager& prefs, TDV_LibCutterKeys& keys)
{
  TDV_LibCutterKeys loaded;
  std::string start, reset;
  if (!LoadWords(prefs, kLibCutterPrefMoveKey, loaded.m_MoveKey, 4) ||
      !LoadWords(prefs, kLibCutterPrefLineKey, loaded.m_LineKey, 4) ||
      !LoadWords(prefs, kLibCutterPrefCurveKey, loaded.m_CurveKey, 4) ||
      !LoadWords(prefs, kLibCutterPrefCheckWord, &loaded.m_nCheckWord, 1) ||
      !prefs.GetString(kLibCutterPrefStartSequence, start) || !ParseHex(start, 10, loaded.m_StartSequence) ||
      !prefs.GetString(kLibCutterPrefResetSequence, reset) || !ParseHex(reset, 10, loaded.m_ResetSequence))
    return false;
  keys = loaded;
  return true;
}

uint32_t LibCutterWord(double inches)
{
  const double value = std::trunc(inches * kLibCutterUnitsPerInch);
  if (value >= -2147483648.0 && value < 2147483648.0)
    return uint32_t(int32_t(value));
  if (value >= 2147483648.0 && value < 4294967296.0)
    return uint32_t(value);
  return 0x80000000u;
}

namespace Device {

bool C::Open(const char* path)
{
  if (!path || !*path)
    return false;
  m_Line.Open(path);
  return m_Line.IsOpen();
}

std::string C::Frame(const uint32_t key[4], double x, double y) const
{
  uint32_t words[3] = {m_Keys.m_nCheckWord, LibCutterWord(y), LibCutterWord(x)};
  XxteaCryptBlock(words, 3, key);
  std::string frame("\x0D\x40", 2);
  for (uint32_t word : words)
    PutWord(frame, word);
  return frame;
}

bool C::ReadAnswer()
{
  uint8_t length = 0;
  uint64_t lastByte = GetSleeper().NowMs();
  for (;;)
  {
    if (Cancelled() || GetSleeper().NowMs() - lastByte >= kLibCutterSilenceLimitMs)
      return false;
    if (ReadLine(&length, 1) == 1)
      break;
    Device::SerialPort::SleepMicroseconds(1000);
  }
  uint8_t rest[256];
  int64_t have = 0;
  // Reads that bring bytes do not count: a machine may send its answer a byte at a time.
  for (int empty = 0; empty < 6 && have < length;)
  {
    const int64_t got = ReadLine(rest + have, length - have);
    if (got > 0)
      have += got;
    else
      ++empty;
    if (have < length)
      Device::SerialPort::SleepMicroseconds(1000);
  }
  return true;
}

bool C::SendFrame(const uint32_t key[4], double x, double y)
{
  const std::string frame = Frame(key, x, y);
  const int64_t written = WriteLine(frame.data(), int64_t(frame.size()));
  if (written > 0)
    m_nBytesWritten += uint64_t(written);
  if (written != int64_t(frame.size()))
  {
    ++m_nFailedWrites;
    return false;
  }
  Device::SerialPort::SleepMicroseconds(10000);
  if (!ReadAnswer())
  {
    ++m_nSilentAnswers;
    return false;
  }
  return true;
}

bool C::MoveTo(double x, double y)
{
  return SendFrame(m_Keys.m_MoveKey, x, y);
}

bool C::LineTo(double x, double y)
{
  return SendFrame(m_Keys.m_LineKey, x, y);
}

bool C::CurveTo(const double points[8])
{
  for (int i = 0; i < 4; ++i)
    if (!SendFrame(m_Keys.m_CurveKey, points[2 * i], points[2 * i + 1]))
      return false;
  return true;
}

bool C::WriteSequence(const uint8_t sequence[5])
{
  Device::SerialPort::SleepMicroseconds(170000);
  const int64_t written = WriteLine(sequence, 5);
  if (written > 0)
    m_nBytesWritten += uint64_t(written);
  return written > 0;
}

bool C::StartSequence()
{
  return WriteSequence(m_Keys.m_StartSequence);
}

bool C::ResetSequence()
{
  return WriteSequence(m_Keys.m_ResetSequence);
}

}  // namespace Device
