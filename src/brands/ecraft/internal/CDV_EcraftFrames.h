// The binary frames of the Ecraft cutters, built as hex text ("FE FE FE 68 0A 0A 16") and turned
// into bytes before they are sent: preamble FE FE FE, start byte 68, the command byte, the data
// (points as 32-bit two's-complement little-endian words), the checksum (command plus data,
// modulo 256) and the end byte 16.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Command bytes of the point and arc frames.
enum : int
{
  kEcraftKnifeMove = 0x00,
  kEcraftKnifeLine = 0x01,
  kEcraftKnifeArcFlagged = 0x02,
  kEcraftKnifeArc = 0x03,
  kEcraftPenMove = 0x10,
  kEcraftPenLine = 0x11,
  kEcraftPenArcFlagged = 0x12,
  kEcraftPenArc = 0x13,
};

// The fixed frames.
inline constexpr const char* kEcraftFrame0A = "FE FE FE 68 0A 0A 16";
inline constexpr const char* kEcraftFrameEndJob = "FE FE FE 68 0C 0C 16";
inline constexpr const char* kEcraftFrameStatus = "FE FE FE 68 0E 0E 16";
inline constexpr const char* kEcraftFrameHandshake = "FE FE FE 68 07 00 00 00 07 16";
inline constexpr const char* kEcraftFrameMoveHome = "FE FE FE 68 00 00 00 00 00 00 00 00 00 00 16";
inline constexpr const char* kEcraftFrameLineHome = "FE FE FE 68 01 00 00 00 00 00 00 00 00 01 16";
inline constexpr const char* kEcraftFrameMove32 = "FE FE FE 68 00 20 00 00 00 00 00 00 00 20 16";
inline constexpr const char* kEcraftFrameMove9327 = "FE FE FE 68 00 6F 24 00 00 00 00 00 00 93 16";
inline constexpr const char* kEcraftFramePark = "FE FE FE 68 00 0F 00 00 00 5E 00 00 00 6D 16";

// A coordinate in 1/96 inch as machine steps: millimetres times 31.64, truncated.
int64_t EcraftSteps(double value);
// The low 32 bits of a step value as four hex bytes, least significant first ("A8 F2 FF FF").
std::string EcraftValueText(int64_t steps);
// A frame with the command byte and the data words (steps), checksum included.
std::string EcraftFrameText(int command, const std::vector<int64_t>& words);
// A move or line frame to a point given in 1/96 inch.
std::string EcraftPointFrame(int command, double x, double y);
// An arc frame: the centre, then the end point (1/96 inch).
std::string EcraftArcFrame(int command, double cx, double cy, double ex, double ey);
// The frame's bytes: spaces dropped, each pair of hex digits one byte. Empty for text that is
// not pairs of hex digits.
std::vector<uint8_t> EcraftFrameBytes(const std::string& text);
// Whether a second answer's status byte (byte 5) tells a good answer: anything outside 0x10-0x4F.
inline bool EcraftStatusIsGood(uint8_t value) { return value < 0x10 || value > 0x4F; }
