// The bytes received from one Bluetooth device or characteristic and not yet read.
//
// The buffer is empty (no storage) until the first bytes arrive. The first storage holds 128
// bytes when the first chunk fits, otherwise the chunk and 160 bytes more; a chunk that does not
// fit grows the storage to capacity + chunk + 32 bytes. A read takes bytes from the front and
// moves the rest down. The buffer takes no lock: its owner's receive lock guards it.
#pragma once

#include <cstddef>
#include <cstdint>

class CDV_BluetoothReceiveBuffer
{
public:
  CDV_BluetoothReceiveBuffer() = default;
  ~CDV_BluetoothReceiveBuffer();
  CDV_BluetoothReceiveBuffer(const CDV_BluetoothReceiveBuffer&) = delete;
  CDV_BluetoothReceiveBuffer& operator=(const CDV_BluetoothReceiveBuffer&) = delete;

  // Appends the bytes; false (nothing kept) only when the storage cannot grow.
  bool Append(const uint8_t* data, uint64_t length);
  // Copies min(size, held) bytes from the front to `out` and keeps the rest in order; the count.
  uint64_t Take(void* out, uint64_t size);
  // Whether anything was ever received.
  bool HasStorage() const { return m_pBytes != nullptr; }
  void Free();

  uint8_t* m_pBytes = nullptr;
  uint64_t m_nCapacity = 0;
  uint64_t m_nLength = 0;
};
