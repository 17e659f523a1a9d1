// Bluetooth UUIDs as texts and bytes.
//
// A UUID's bytes are its short form where it has one: a 16-bit UUID of the Bluetooth base
// (0000xxxx-0000-1000-8000-00805F9B34FB) is two bytes, any other UUID sixteen. Its text is the
// short form's four upper-case hex digits, or the full form in upper case. The system bus writes
// full lower-case texts; the records of the Bluetooth LE manager keep the texts made here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a UUID text ("FFE0", "0000FFE0-0000-1000-8000-00805F9B34FB", any letter case);
// empty for a text that is no UUID.
std::vector<uint8_t> BluetoothUuidBytes(const char* text);
// The bytes of a 16-bit UUID, high byte first.
std::vector<uint8_t> BluetoothUuid16(uint16_t value);
// The text of a UUID's bytes (2, 4 or 16 bytes); empty otherwise.
std::string BluetoothUuidTextOfBytes(const std::vector<uint8_t>& bytes);
// The record text of a UUID text: its short form where it has one, upper case; "" for no UUID.
std::string BluetoothUuidText(const char* text);
// Whether the bytes of `first` equal the leading bytes of `second`: a second UUID shorter than
// the first never matches, and an empty first matches nothing.
bool CompareBluetoothUuid(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second);
