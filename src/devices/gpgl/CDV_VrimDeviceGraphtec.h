// The protocol device of the Graphtec cutters.
//
// It speaks one of three dialects: HP-GL (commands ended by ";", every pen move written at
// once), GPGL with the device-control prefix (ESC "." queries; chosen only when the machine was
// found and the settings ask for GPGL) and classic GPGL (the plain GPGL vocabulary; every other
// case, in particular plotter files). Points go out second coordinate first. Lengths in inches
// are multiplied by the settings' step (units per inch) and truncated.
//
// A job whose write does not go out whole ends with false and the write failure code; a
// cancelled job stops between records with the cancel code. Plotter files are written to a
// temporary name and put in place only when the whole job went into them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devices/core/CDV_VrimDevice.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_FileReplacement;
class CDV_VrimGraphtecCommandBuilder;

// The dialects of the device.
enum : int32_t
{
  kVrimGraphtecHpgl = 0,
  kVrimGraphtecPrefixedGpgl = 1,
  kVrimGraphtecClassicGpgl = 2,
};
// Command languages of the settings record that choose a dialect.
constexpr int32_t kVrimCommandLanguageHpgl = 1;
constexpr int32_t kVrimCommandLanguageGpgl = 3;
// The smallest side of a mark area (device units).
constexpr int64_t kGraphtecMinMarkArea = 127;
// A mark-result wait gives up after this many passes without an answer.
constexpr int kGraphtecMarkWaitPasses = 34;

class CDV_VrimDeviceGraphtec : public CDV_VrimDevice
{
public:
  CDV_VrimDeviceGraphtec();
  ~CDV_VrimDeviceGraphtec() override;

  // ---- operations of the device base
  virtual bool PrepareSend() { return true; }
  bool Close() override;
  // GP-GL ends a command with 0x03 (or a line end).
  bool IsCommandEnd(char byte) override { return byte == '\x03' || byte == '\n'; }
  std::string GetUnsentText() override { return m_strCommandBuffer; }
  // Every GP-GL move lifts the tool: a cancelled job ends as the job itself ends (FinishJob).
  std::string GetStopText() override;
  bool FindDevice() override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool SendCommands(CDV_VrimProgress* progress) override;
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  virtual bool JogXPlus() { return Jog(2); }
  virtual bool JogXMinus() { return Jog(1); }
  // ESC NUL 0, ESC ENQ, "FG"; not counted as a jog.
  virtual bool StopMoving();
  bool StopJog() override { return StopMoving(); }
  bool TestCut() override;
  // Header, a move out and back and the trailer of the dialect; false (code 19) without machine.
  bool TestConnection(CDV_VrimDocument* document) override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  // Opens the machine for work other than a cut (mark search, tests): mat and mark geometry
  // in this machine's units, speed and force of the first tool, then the port.
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;

  // ---- own operations
  // One write through the port object; false when not every byte went.
  virtual bool WritePort(const void* data, uint64_t length, uint64_t& written);
  virtual bool ReadReply(void* buffer, uint64_t capacity, uint64_t& received);
  virtual void SetSpeed(int64_t value) { m_nSpeed = value; }
  virtual void SetForce(int64_t value) { m_nForce = value; }
  using CDV_VrimDevice::SearchMarks;
  // The mark-search commands of the dialect; the prefixed dialect then waits for the result.
  virtual bool SearchMarks(CDV_VrimDocument* document);
  virtual bool WaitForMarkResult();
  bool BeginJob() override;
  virtual void FinishJob();

  void AppendCommand(const std::string& text) { m_strCommandBuffer += text; }
  void AppendEtx(const std::string& text) { AppendCommand(text + '\x03'); }
  // Writes the buffer to the plotter file or the machine and empties it; false (and the write
  // failure code) when it did not go out whole.
  bool FlushCommands();
  void BuildCommands(CDV_VrimDocument* document, CDV_VrimProgress* progress);
  void MoveTo(int64_t a, int64_t b);
  void DrawTo(int64_t a, int64_t b);

  // ---- helpers
  // The dialect of the current run.
  int32_t Dialect() const;
  // Units per inch of the settings record.
  int64_t Step() const;
  // Mat size and mark geometry from the document and the mark set.
  void ComputeMatAndMarks(CDV_VrimRegMarksBase* marks);
  // The mat and mark geometry from the settings record's mark set; false (nothing to cut)
  // without one.
  bool TakeMatAndMarks();
  // Print and cut: the job is placed from the corner the machine measured the marks from (the
  // job's far side along the mat's width), moved in by the mark set's offset.
  void AdjustRegMarksOrigin() override;
  // The Graphtec builder, made over the settings record when there is none.
  CDV_VrimGraphtecCommandBuilder* EnsureBuilder();
  // Whether a document is set and the builder's first tool is the pen.
  bool FirstToolIsPen() const;
  // The classic trailer.
  void AppendClassicTrailer();
  // The next answer of a mark-result wait: the query, 300 ms, one read.
  bool NextStatusAnswer(const char* query, uint64_t length, char* answer, uint64_t capacity, uint64_t& received);

  CDV_VrimUsb_Graphtec m_Port;
  int64_t m_nSpeed = 5;
  int64_t m_nForce = 15;
  int64_t m_nJogCount = 0;
  int64_t m_nDrawCount = 0;
  std::string m_strCommandBuffer;
  bool m_bUseMarks = false;
  int64_t m_nMarkAreaWidth = 0, m_nMarkAreaHeight = 0;
  int64_t m_nMatHeight = 0, m_nMatWidth = 0;
  bool m_bPrefixedGpgl = false;
  // The machine compensates the blade offset itself (no "FC18"/"FC18;").
  bool m_bMachineOffset = false;
  // The device's own switch, or the settings record's no-FC18 switch.
  bool MachineOffsets(const CDV_VrimCutterSettings* settings) const;
  // Extremes of the written coordinates.
  int64_t m_nLowA = 0, m_nHighA = 0, m_nLowB = 0, m_nHighB = 0;
  // The open plotter file of a save-to-file run.
  std::unique_ptr<CDV_FileReplacement> m_pFile;
  // Set when a write of the job did not go out whole.
  bool m_bWriteFailed = false;

protected:
  bool Jog(uint8_t direction);
  void Track(int64_t a, int64_t b);
};
