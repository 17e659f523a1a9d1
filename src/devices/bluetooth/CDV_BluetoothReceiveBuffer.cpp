#include "devices/bluetooth/CDV_BluetoothReceiveBuffer.h"

#include <cstring>
#include <new>

namespace {

constexpr uint64_t kFirstCapacity = 128;
constexpr uint64_t kFirstExtra = 160;
constexpr uint64_t kGrowExtra = 32;

} // namespace

CDV_BluetoothReceiveBuffer::~CDV_BluetoothReceiveBuffer()
{
  Free();
}

void CDV_BluetoothReceiveBuffer::Free()
{
  delete[] m_pBytes;
  m_pBytes = nullptr;
  m_nCapacity = 0;
  m_nLength = 0;
}

bool CDV_BluetoothReceiveBuffer::Append(const uint8_t* data, uint64_t length)
{
  if (length == 0 || data == nullptr)
    return true;
  if (m_pBytes == nullptr)
  {
    const uint64_t capacity = length <= kFirstCapacity ? kFirstCapacity : length + kFirstExtra;
    m_pBytes = new (std::nothrow) uint8_t[capacity];
    if (m_pBytes == nullptr)
      return false;
    m_nCapacity = capacity;
    m_nLength = 0;
  }
  else if (m_nLength + length > m_nCapacity)
  {
    const uint64_t capacity = m_nCapacity + length + kGrowExtra;
    uint8_t* bytes = new (std::nothrow) uint8_t[capacity];
    if (bytes == nullptr)
      return false;
    std::memcpy(bytes, m_pBytes, m_nLength);
    delete[] m_pBytes;
    m_pBytes = bytes;
    m_nCapacity = capacity;
  }
  std::memcpy(m_pBytes + m_nLength, data, length);
  m_nLength += length;
  return true;
}

uint64_t CDV_BluetoothReceiveBuffer::Take(void* out, uint64_t size)
{
  if (m_pBytes == nullptr || out == nullptr)
    return 0;
  const uint64_t count = size < m_nLength ? size : m_nLength;
  if (count == 0)
    return 0;
  std::memcpy(out, m_pBytes, count);
  std::memmove(m_pBytes, m_pBytes + count, m_nLength - count);
  m_nLength -= count;
  return count;
}
