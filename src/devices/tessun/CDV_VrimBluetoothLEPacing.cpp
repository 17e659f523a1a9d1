#include "devices/tessun/CDV_VrimBluetoothLEPacing.h"

#include <cctype>
#include <memory>

#include "devices/core/CDV_VrimDevice.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"

namespace {

constexpr uint64_t kMaxChunk = 512;
constexpr uint64_t kMaxPauseMs = 1000;
constexpr size_t kMaxFileBytes = 256;

// A decimal number with blanks around it; false for anything else.
bool ReadNumber(const std::string& text, uint64_t& value)
{
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
    ++at;
  size_t end = text.size();
  while (end > at && std::isspace(static_cast<unsigned char>(text[end - 1])))
    --end;
  if (at == end || end - at > 9)
    return false;
  value = 0;
  for (size_t i = at; i < end; ++i)
  {
    if (!std::isdigit(static_cast<unsigned char>(text[i])))
      return false;
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  return true;
}

}  // namespace

bool ParseBluetoothLEPacing(const std::string& text, uint64_t& chunk, uint64_t& pauseMs)
{
  const size_t first = text.find(';');
  uint64_t c = 0, p = 0;
  if (!ReadNumber(text.substr(0, first), c))
    return false;
  if (first != std::string::npos)
  {
    const size_t second = text.find(';', first + 1);
    const std::string rest =
        text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (!ReadNumber(rest, p))
      return false;
  }
  if (c < 1 || c > kMaxChunk || p > kMaxPauseMs)
    return false;
  chunk = c;
  pauseMs = p;
  return true;
}

void ApplyBluetoothLEPacing(CDV_VrimDevice& device)
{
  device.m_bPacedWrite = false;
  if (!device.m_pPort || !device.m_pPort->HasBluetoothLE())
    return;
  device.m_bPacedWrite = true;
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (!folders)
    return;
  CDV_Path file;
  if (!file.SetChildPath("BLE.txt", folders->GetFolder(kDV_AppFolderUserRoot)))
    return;
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(file.ReadFile(&size));
  if (!bytes || size > kMaxFileBytes)
    return;
  uint64_t chunk = kDV_PacedChunkDefault, pause = kDV_PacedPauseDefault;
  if (!ParseBluetoothLEPacing(std::string(reinterpret_cast<const char*>(bytes.get()), size), chunk, pause))
  {
    chunk = kDV_PacedChunkDefault;
    pause = kDV_PacedPauseDefault;
  }
  device.m_nPacedChunk = chunk;
  device.m_nPacedPauseMs = pause;
}
