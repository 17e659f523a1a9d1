// The SkyCut family's HP-GL dialect: moves and lines end with ";" ("U%d,%d;", "D%d,%d;"), a job
// ends with "@;", the head is jogged with "BD:100,n;", and the machine takes a firmware or job
// file in two parts with a ready handshake ("PGREADY", "PGOK").
#pragma once

#include <string>
#include <vector>

#include "brands/skycut/machine/CDV_VrimSkyCutPort.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "foundation/CDV_Path.h"

// One part of a loaded file: where it starts in the file and its bytes.
struct TDV_FilePart
{
  int64_t m_nOffset = 0;
  int64_t m_nLength = 0;
  std::vector<char> m_Bytes;
};

class CDV_VrimDeviceSkyCut : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceSkyCut();
  ~CDV_VrimDeviceSkyCut() override;

  void Finish(uint64_t flags) override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  bool StartJogYPlus() override { return Jog(1); }
  bool StartJogYMinus() override { return Jog(2); }
  bool StartJogXPlus() override { return Jog(3); }
  bool StartJogXMinus() override { return Jog(4); }
  bool StopJog() override { return Jog(0); }
  // Cuts a small square near the far corner of the mat.
  bool TestCut() override;
  void Advance() override;
  // Splits the file after its "PGZINGA" marker into header and body; files over the size limit
  // or without the expected shape are refused and nothing is kept.
  bool LoadPlotFile(const CDV_Path& location) override;
  bool SendLoadedFile() override;
  bool DrawCross() override;
  bool LaserOn(bool moveToPointer) override;
  bool LaserOff() override;
  bool ResetDevice() override { return true; }
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AdjustRegMarksOrigin() override;
  // The sensor search of print-and-cut jobs; fails when the search fails or is cancelled.
  bool ScanRegMarks(CDV_VrimProgress* progress) override;
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AppendFooter() override;

  virtual bool SendFileHeader();
  virtual bool WaitForFileReady();
  virtual bool SendFileBody();
  virtual bool WaitForFileDone();

  CDV_VrimUsb_SkyCut m_Port;
  CDV_Path m_LoadedFile;
  TDV_FilePart m_Header;
  TDV_FilePart m_Body;

  // Files larger than this are not sent to a machine.
  static constexpr int64_t kMaxFileBytes = 16 * 1024 * 1024;
  static constexpr size_t kBodyPacket = 64;
  static constexpr size_t kReplyChunk = 32;
  // Ten chunks of the ready and done replies.
  static constexpr size_t kFileReplyLimit = 10 * kReplyChunk;

protected:
  bool Jog(int direction);
  void FreeParts();
};
