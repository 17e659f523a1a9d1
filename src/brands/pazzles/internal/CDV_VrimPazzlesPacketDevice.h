// The binary word-packet protocol of the Pazzles cutters, shared by the Pazzles and Pazzles Vue
// devices.
//
// After the 16-byte text greeting every command is a packet: a two-byte header (word count and
// command code) and 16-bit little-endian words. Path points collect in a buffer and go out in
// blocks of at most 64 words; the machine answers the end of a job with single bytes (0x06
// acknowledges, 0x04 reports the job done, 0x60 is filler). The devices build their commands
// with the HP-GL device's builder but never use its command string.
//
// Replies are outside input: every wait ends on the cancel flag and on the clock (no byte for
// ten seconds), also when there is no progress interface; a port that takes nothing ends the
// chunked writer after a dozen empty pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"

class CDV_VrimPazzlesPacketDevice : public CDV_VrimDeviceHpgl
{
public:
  // Packet command codes.
  enum : int
  {
    kPacketMove = 2,
    kPacketPath = 3,
    kPacketSpeed = 4,
    kPacketPressure = 5,
    kPacketEnd = 7,
    kPacketPageSize = 15,
    kPacketMarkOffset = 17,
  };
  // Single bytes without a header.
  static constexpr uint8_t kReplyAck = 0x06;
  static constexpr uint8_t kReplyDone = 0x04;
  static constexpr uint8_t kReplyFiller = 0x60;
  static constexpr uint8_t kHoldByte = 0x16;
  static constexpr uint8_t kCancelByte = 0x18;
  // Words per path block, and the waiting words that a flush without force leaves collecting.
  static constexpr int64_t kBlockWords = 64;
  static constexpr int64_t kCollectWords = 32;
  // Bytes per piece of the chunked writer.
  static constexpr size_t kChunkBytes = 128;
  // No reply byte for this long ends a reply wait.
  static constexpr uint64_t kReplyIdleMs = 10000;

  // vue: the Vue's endpoints, page and mark packets, and its clamp of negative path points.
  explicit CDV_VrimPazzlesPacketDevice(bool vue);
  ~CDV_VrimPazzlesPacketDevice() override;

  bool IsAvailable() override { return true; }
  bool HasStatusChannel() override { return true; }
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override { return true; }
  // The port object's search for the cutter; the head counters stay as they are.
  bool FindDevice() override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  // The cancel byte twice, then 500 ms.
  bool Cancel() override;
  // The cancel byte twice, as Cancel sends it; a cancel sends the rest of the packet the machine
  // is in first (a header announces its words: a stop byte among them would be read as a
  // coordinate), from the packets noted as they went to the port (NoteWholeUnit).
  std::string GetStopText() override { return std::string(2, static_cast<char>(kCancelByte)); }
  bool TestConnection(CDV_VrimDocument* document) override;
  // The test waits for the machine's acknowledgement and its report that the moves are done.
  bool TestWaitsForAnswers() const override { return true; }
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  void ReinitializeDevice() override;
  bool SendCommands(CDV_VrimProgress* progress) override;

  // The two header bytes of a packet; false (nothing built) for more than 2047 words.
  static bool BuildPacketHeader(int64_t count, int code, uint8_t out[2]);
  void SendPressureWord(int64_t value);
  void SendSpeedWord(int64_t value);
  // A move and a point of the cut, in the design's place (the offsets not yet applied). The Vue
  // takes no negative coordinate: a cut that runs past its origin ends at the edge and goes on,
  // after a move, from where it comes back; a move to a point beyond waits for that.
  void SendMovePacket(int64_t x, int64_t y);
  void AppendPathPoint(int64_t x, int64_t y);
  // Without force, 32 or fewer waiting words keep collecting.
  void FlushPathPoints(bool force);
  void SendEndPacket();
  // Writes in pieces of at most 128 bytes; false when the run was cancelled (Pazzles) or the
  // port took nothing twelve times in a row.
  bool WriteChunked(const uint8_t* bytes, size_t length);
  // What the last wait for a reply read (the reply of a machine that sent another byte).
  std::string m_strReply;
  bool WaitForAck() { return WaitForReply(kReplyAck); }
  bool WaitForDone() { return WaitForReply(kReplyDone); }
  // True when a cancel ended the run (code 6); a pause holds the machine until it is lifted.
  bool CheckPauseCancel();
  int64_t BuildPazzlesCommands(CDV_VrimDocument* document, CDV_VrimProgress* progress);

  // The words waiting in the point buffer, low byte first.
  const std::vector<uint8_t>& GetPointBytes() const { return m_vPoints; }
  int64_t GetPointCount() const { return m_nPointCount; }
  int64_t GetPointCapacity() const { return m_nPointCapacity; }

protected:
  // A packet of the code with its words, in one write.
  void WritePacket(int code, const std::vector<int64_t>& words);
  void WriteBytes(const void* bytes, size_t length);
  void WriteByte(uint8_t value);
  void WriteGreeting();
  void EmptyPoints();
  // The move and the point in the machine's place (the offsets applied).
  void MovePenTo(int64_t x, int64_t y);
  void AddPoint(int64_t x, int64_t y);
  // The Vue's endpoints on the settings record's line, then the port opened with that line.
  bool OpenPacketPort();
  bool WaitForReply(uint8_t expected);
  // The done byte again after a failed wait, unless the Pazzles run was cancelled.
  void WaitForDoneAgain(bool firstDone);
  // Sends one built command record.
  void SendRecord(CDV_VrimCommandBase* record, bool& moved);

  bool m_bVue;
  int64_t m_nPointCapacity = 5000;  // words
  int64_t m_nPointCount = 0;        // words waiting
  std::vector<uint8_t> m_vPoints;
  // Where the job's pen is in the machine's place, and whether beyond the Vue's origin.
  TDV_OriginPen m_Pen;
};
