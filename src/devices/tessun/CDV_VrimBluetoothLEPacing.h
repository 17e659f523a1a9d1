// The pacing of writes to a machine reached over Bluetooth LE, taken from "BLE.txt" in the
// program's data folder (the user data root, beside "Logs"): the bytes per chunk, then the pause
// after a chunk in milliseconds, each closed by ";". A text with only the chunk size gives a pause
// of 0. Values outside 1-512 bytes or 0-1,000 ms, and text that is not a number, keep the
// defaults (20 bytes, 20 ms), so that a chunk of 0 can never stall the writer.
#pragma once

#include <cstdint>
#include <string>

class CDV_VrimDevice;

inline constexpr uint64_t kDV_PacedChunkDefault = 20;
inline constexpr uint64_t kDV_PacedPauseDefault = 20;

// The chunk size and pause of a "BLE.txt" text; false (both untouched) when it does not hold
// valid values.
bool ParseBluetoothLEPacing(const std::string& text, uint64_t& chunk, uint64_t& pauseMs);

// The device's port opened: paced writing is on only for a Bluetooth LE transport, and then the
// file, when present, sets the device's chunk size and pause.
void ApplyBluetoothLEPacing(CDV_VrimDevice& device);
