// The Tamber Vantor device: a page protocol of HP-GL-like commands mixed with "!" commands that
// the machine acts on at once (mat state, head position, base point, speed, pause, cancel, laser
// marker, jog). Every command is written on its own and followed by a short pause; each cut path
// is a page of its own that ends with "PG;" and a reply. A job is placed relative to the head
// position read back from the machine (the base point of the run's first job).
//
// Every reply wait ends: on the progress interface's cancel flag, and after a limit on the clock
// (the caller's time-out, or 10 s without a byte when the caller gives none). Replies are kept in
// a bounded buffer; a reply that would overflow it fails the read.
#pragma once

#include <string>

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorPort.h"

class CDV_VrimDeviceTamberVantor : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceTamberVantor();
  ~CDV_VrimDeviceTamberVantor() override;

  // ---- operations of the base that this device replaces
  bool SetCutMode(int64_t mode) override;
  bool Close() override;
  bool FindDevice() override;
  void Initialize() override;
  void Finish(uint64_t flags) override;
  bool HasStatusChannel() override { return true; }
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool Cancel() override;
  // "!CAN;", as Cancel sends it.
  std::string GetStopText() override;
  bool StopJog() override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  void ReinitializeDevice() override;
  bool DrawCross() override;
  bool LoadMat() override;
  bool UnloadMat() override;
  bool ToggleMat() override;
  bool LaserOn(bool move) override;
  bool LaserOff() override { return LaserOff(false); }
  bool LaserOff(bool move);
  void ApplyOffsets(int64_t& x, int64_t& y) override;
  int64_t BuildCmds(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SendCommands(CDV_VrimProgress* progress) override;

  // ---- the machine's commands (also called by the Vantor dialogs)
  // Writes the text (a second write for the rest of a short write), then pauses.
  bool SendCommand(const std::string& text, uint64_t pauseMs = kCommandPauseMs);
  // Reads a reply up to ";" (without it) into m_szReply; a time-out of 0 means the 10 s limit
  // without a byte.
  bool ReadReply(uint64_t timeoutMs);
  // 0, or -1 when the run was cancelled (before or during a pause).
  int PollPauseCancel();
  // Waits for the reply of a page; false on a cancel or on a silent machine.
  bool WaitPageDone();
  bool QueryMatLoaded();
  bool ReadHeadX();
  bool ReadHeadY();
  bool ReadHeadPosition(int64_t& x, int64_t& y);
  void SetBasePoint(int64_t x, int64_t y);
  void PenUpTo(int64_t x, int64_t y);
  void PenDownTo(int64_t x, int64_t y);
  void QueueCommand(const std::string& text);
  void FlushQueue();
  void QueueMove(int64_t x, int64_t y);
  void QueueLine(int64_t x, int64_t y);
  void SendSpeed(int64_t speed, int64_t pressure, bool queued);
  void SetSpeedNow(int64_t speed, int64_t pressure);
  void JogUp(bool fast);
  void JogDown(bool fast);
  void JogLeft(bool fast);
  void JogRight(bool fast);
  bool EndPage();
  void MoveAfterJob();
  bool OpenLoggedPort();
  // The serial line in use drops what it has buffered (after a reply time-out).
  virtual void DiscardSerialInput();

  static constexpr uint64_t kCommandPauseMs = 20;
  static constexpr size_t kReplyCapacity = 520;
  static constexpr uint64_t kSilentLimitMs = 10000;

  CDV_VrimUsb_TamberVantor m_Port;
  std::string m_szReply;
  std::string m_strQueue;
  int m_nQueued = 0;
  bool m_bCancelRequested = false;
  double m_dJobRect[4] = {0.0, 0.0, 0.0, 0.0};
  int64_t m_nStartHeadX = 0, m_nStartHeadY = 0;
  int64_t m_nBasePointX = 0, m_nBasePointY = 0;
  int64_t m_nSpeedNow = 0, m_nPressureNow = 0;
  bool m_bLineOpen = false;
  CDV_VrimCommandBase* m_pLastCommand = nullptr;
  int m_nJobsSent = 0;

private:
  // One read of up to 16 bytes into the reply; 1 at the ";", -1 on an overflow, else 0.
  int TakeReplyBytes(uint64_t& received);
  void SendPenPoint(const char* verb, int64_t x, int64_t y);
  void QueuePenPoint(const char* verb, int64_t x, int64_t y);
  bool m_bBlackout = false;
};
