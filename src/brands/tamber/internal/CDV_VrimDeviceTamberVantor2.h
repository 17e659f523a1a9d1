// The Tamber Vantor 2 device: the HP-GL command sending wrapped in command blocks that open with
// the header ";:H A L0 ECN U P1;" and a move speed and close with "!PG;". The device tracks the
// head itself and places a job relative to points the user sets by moving the head: the origin
// point (cut mode 1) and the centre point (cut mode 2, shown by the laser marker). These points,
// the mat state and the kind of link are process-wide. Three writers, chosen by the transport:
// paced 80-byte blocks over Bluetooth LE, 48-byte blocks over a Bluetooth serial link, 64-byte
// pieces otherwise; each removes from the pending text only what the port took.
#pragma once

#include <atomic>
#include <cstdint>

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorPort.h"

// The process-wide values of the Vantor 2 (shared by every device object).
extern std::atomic<int64_t> g_nVantor2PointAX, g_nVantor2PointAY;
extern std::atomic<int64_t> g_nVantor2PointBX, g_nVantor2PointBY;
extern std::atomic<bool> g_bVantor2PointsSet;
extern std::atomic<bool> g_bVantor2MatLoaded;
extern std::atomic<bool> g_bVantor2SlowLink;

class CDV_VrimDeviceTamberVantor2 : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceTamberVantor2();
  ~CDV_VrimDeviceTamberVantor2() override;

  bool SetCutMode(int64_t mode) override;
  bool Close() override;
  bool BeginSession() override;
  bool EndSession() override;
  bool FindDevice() override;
  void Initialize() override;
  void Finish(uint64_t flags) override;
  bool HasStatusChannel() override { return true; }
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void OnPortOpened() override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  void JogXPlus(int64_t step) override;
  void JogXMinus(int64_t step) override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  bool DrawCross() override;
  int64_t GetOriginA(int64_t& x, int64_t& y) override;
  int64_t GetOriginB(int64_t& x, int64_t& y) override;
  bool IsMatLoaded() override { return g_bVantor2MatLoaded; }
  void SetMatLoaded(bool loaded) override { g_bVantor2MatLoaded = loaded; }
  bool LoadMat() override;
  bool UnloadMat() override;
  bool ToggleMat() override { return IsMatLoaded() ? UnloadMat() : LoadMat(); }
  bool LaserOn(bool move) override;
  bool LaserOff() override { return LaserOff(false); }
  bool LaserOff(bool move);
  void WritePackets(bool force, bool writeRest) override;
  int64_t ComputeOrigin() override;
  void ApplyOffsets(int64_t& x, int64_t& y) override;
  void MoveTo(int64_t x, int64_t y) override;
  void LineTo(int64_t x, int64_t y) override;
  void AfterCut() override;

  // ---- members the Vantor 2 dialogs call
  // ";PU%d,%d;" written at once; the head is there.
  void MoveHead(int64_t x, int64_t y);
  void GetPositionFromOrigin(int64_t& x, int64_t& y);
  void MoveToLaserOrigin();

  CDV_VrimUsb_TamberVantor2 m_Port;
  int64_t m_nHeadPosX = 0, m_nHeadPosY = 0;
  int64_t m_nCrossReturnX = 0, m_nCrossReturnY = 0;

private:
  // Appends the text and writes it (forced).
  void Send(const char* text);
  // Both points at the settings record's origin offset.
  void ResetPoints();
  // Writes of the pending text to the port; the bytes taken are removed and counted. Stops at a
  // write that takes nothing. Returns the bytes taken.
  uint64_t WriteTaken(size_t length);
  int64_t MoveSpeed();
  // The laser pointer on or off; with the move the head follows by the settings' laser offset.
  bool SwitchPointer(bool on, bool move);
  // The head moved by the jog step of the index, in the signs given.
  void JogBy(int64_t step, int signX, int signY);
};
