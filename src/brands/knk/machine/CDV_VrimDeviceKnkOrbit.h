// The KNK Zing Orbit's device: the Terrak device without a header text, with the orbit mode and
// motor commands, rotary coordinates (the x distance along the workpiece's circumference becomes
// motor steps), the machine's own "MARK" search, the calibration values kept in step with the
// settings record and the firmware transfer of a file the user chose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "brands/terrak/machine/CDV_VrimDeviceTerrak.h"
#include "foundation/CDV_Path.h"

class CDV_VrimCutterSettings_KnkOrbit;

class CDV_VrimDeviceKnkOrbit : public CDV_VrimDeviceTerrak
{
public:
  CDV_VrimDeviceKnkOrbit();
  ~CDV_VrimDeviceKnkOrbit() override;

  void AppendSpeedForce() override;
  void Finish(uint64_t flags) override;
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  void InitCommandStrings(int64_t subModel) override;
  bool SendJobSetup() override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  bool LoadPlotFile(const CDV_Path& location) override;
  bool SendLoadedFile() override;
  bool DrawCross() override;
  bool LaserOn(bool moveToPointer) override;
  bool LaserOff() override;
  bool ResetDevice() override;
  bool BuildHeader() override;
  void AppendJobSettings() override;
  int64_t ComputeOrigin() override;
  void MoveTo(int64_t x, int64_t y) override;
  void LineTo(int64_t x, int64_t y) override;
  void AppendFooter() override;
  void AfterCut() override;

  // The calibration values the machine keeps: "CMD:20;" and its "RCMD=20,first,second;" reply.
  // False when no such reply came within ten reads or the reply overflowed its buffer.
  bool QueryCalibration(int64_t& first, int64_t& second);
  // "CMD:21,y,x;", flushed.
  bool SetCalibration(int64_t x, int64_t y);

  // The orbit record of the current settings, or null.
  CDV_VrimCutterSettings_KnkOrbit* GetOrbitSettings() const;
  // (x, y) as the machine takes them in the current orbit mode.
  void ToRotary(int64_t& x, int64_t& y) const;

  // Motor steps of one turn of the workpiece over 2 pi.
  static constexpr double kStepsPerRadian = 1941.6903057211232;
  // The largest firmware file taken.
  static constexpr uint64_t kMaxFirmwareBytes = 16u * 1024u * 1024u;
  // The calibration reply buffer and the firmware reply text keep these sizes.
  static constexpr size_t kCalibrationReplyLimit = 32;
  static constexpr size_t kTransferReplyLimit = 520;

  CDV_Path m_LoadedFilePath;
  int64_t m_nHeaderOffset = 0;
  int64_t m_nHeaderLength = 0;
  int64_t m_nBodyOffset = 0;
  int64_t m_nBodyLength = 0;
  std::vector<uint8_t> m_HeaderData;
  std::vector<uint8_t> m_BodyData;
  std::string m_strReply;

private:
  bool m_bConnecting = false;  // within Connect: the calibration exchange replaces the strings
  // Adds a firmware-transfer reply, without the adapter's status bytes, keeping the buffer's size.
  void AddTransferReply(const char* bytes, uint64_t count);
  void ClearLoadedFile();
};
