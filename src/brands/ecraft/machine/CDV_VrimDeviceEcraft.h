// The Ecraft cutters: every command is one binary frame (see CDV_EcraftFrames.h) after which the
// machine sends two 8-byte answers; the second carries the machine's status in the high four
// bits of its sixth byte. A job is a handshake, a fixed preamble, the body of moves, lines and
// arcs, and the park move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devices/core/CDV_VrimDevice.h"
#include "brands/ecraft/internal/CDV_VrimEcraftPort.h"

class CDV_VrimEcraftCommandBuilder;
class CDV_VrimObject;

// Failure codes of the Ecraft runs.
enum : uint64_t
{
  kVrimDeviceHandshakeFailed = 13,
  kVrimDeviceEcraftStatus1 = 14,  // status nibble 1 ... 4 give 14 ... 17
  kVrimDeviceEcraftStatus4 = 17,
};

// Progress status ids of the handshake and of a machine that answered it.
enum : int64_t
{
  kVrimStatusHandshake = 1008,
  kVrimStatusMachineReady = 1036,
};

// How long an answer may stay silent before the read gives up.
inline constexpr uint64_t kEcraftSilenceLimitMs = 10000;

class CDV_VrimDeviceEcraft : public CDV_VrimDevice
{
public:
  CDV_VrimDeviceEcraft();
  ~CDV_VrimDeviceEcraft() override;

  bool Close() override;
  // The port object finds the machine.
  bool FindDevice() override;
  bool HasStatusChannel() override { return true; }
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  bool SendCommands(CDV_VrimProgress* progress) override { return SendBody(progress); }

  // 115200 baud when the speed setting is 1, else 9600.
  void ApplyBaudRate();
  bool SendBody(CDV_VrimProgress* progress);
  // Writes one frame and reads its two answers; true when both came. A failed or short write
  // marks the run failed.
  bool Send(const std::string& frame);
  bool Handshake();

  // The model's settings that the Ecraft runs read: speed (1: 115200 baud), status check (0:
  // on) and tool mode (0 draw and cut, 1 cut, 2 draw).
  virtual int64_t GetSpeedSetting();
  virtual int64_t GetStatusCheckSetting();
  virtual int64_t GetToolMode();

  CDV_VrimEcraftCommandBuilder* EcraftBuilder();
  // Fills the builder from the run's jobs by the tool mode (draw objects, then cut objects).
  virtual void BuildBody();

  // ---- frame texts of the one being built
  std::string m_strX, m_strY, m_strCommand, m_strSpare, m_strChecksum;
  CDV_VrimUsb_Ecraft m_Port;
  uint8_t m_nStatus = 0;
  bool m_bStatusCheck = false;
  bool m_bFileMode = false;
  bool m_bWriteFailed = false;
  // Frame texts prepared elsewhere; the body sends them instead of the builder's records.
  std::vector<std::string> m_vPreparedFrames;

private:
  // Reads one 8-byte answer (up to five reads); the second answer sets m_nStatus.
  bool ReadAnswer(bool second);
  bool WriteFrame(const std::string& frame);
  bool OpenForRun();
  void EmitObjects(const std::vector<CDV_VrimObject*>& objects);
  TDV_LineSettings TransferSettings() const;
  bool WaitWhilePaused();
};
