// Fixtures of the device tests: a capture port object that records every Write call and plays
// scripted reads, a progress interface that records its reports, the test cutter
// (tests/cutters/TestCutter.h), a virtual clock, and a device whose builder yields scripted
// command records.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimHpglCommands.h"
#include "cutters/TestCutter.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Sleeper.h"
#include "support/TestSupport.h"

namespace devtest {

// A plot file of a run to a file that keeps what it takes in a string of the test.
class PlotFileStandIn : public CDV_Device
{
public:
  explicit PlotFileStandIn(std::string* taken) : m_pTaken(taken) {}
  bool FindAndOpen(int64_t, int64_t, const char*) override { return true; }
  bool Open(const TDV_LineSettings&) override { return true; }
  bool Close() override { return true; }
  bool Write(const void* data, uint64_t length, uint64_t& written) override
  {
    m_pTaken->append(static_cast<const char*>(data), length);
    written = length;
    return true;
  }
  bool Read(void*, uint64_t, uint64_t& received) override
  {
    received = 0;
    return false;
  }

private:
  std::string* m_pTaken;
};

class CapturePort : public CDV_VrimUsb_Base
{
public:
  bool FindDevice(CDV_VrimCutter* cutter) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Reopen(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  bool HasTransport() override { return m_bOpen; }
  bool IsConnectionLost() override { return !m_bOpen || m_bLost; }
  bool IsSerialLine() override { return m_bSerial; }

  // Every byte the port took, in order.
  std::string Taken() const;
  // A read result: the bytes, or a failed read.
  void ScriptRead(const std::string& bytes, bool ok = true) { m_Reads.push_back({ok, bytes}); }
  // The port as a line: the reads in turn, what a read leaves of its bytes (a short buffer) stays
  // for the next, and a line whose script is used up stays quiet (reads that bring nothing).
  void ScriptLine(const std::vector<std::string>& reads);

  bool m_bFind = true;
  bool m_bOpenOk = true;
  bool m_bOpen = false;
  bool m_bLost = false;  // the machine went away (unplugged) while the port stays open
  // Called by a read that finds the script used up (the read then fails as before).
  std::function<void()> m_OnScriptEnd;
  bool m_bSerial = false;
  bool m_bLine = false;  // set by ScriptLine
  // Bytes taken of each write: -1 all, else at most this many; with m_bHalf half of the offer.
  int64_t m_nTakeMax = -1;
  bool m_bHalf = false;
  int m_nFinds = 0, m_nOpens = 0, m_nReopens = 0, m_nCloses = 0;
  std::vector<std::string> m_vWrites;  // the bytes offered by each call
  std::vector<uint64_t> m_vTaken;      // the bytes taken by each call

private:
  std::deque<std::pair<bool, std::string>> m_Reads;
};

// How a machine's answers reach the reads of a line: each answer in a read of its own, one answer
// in two reads split at a byte (the line quiet for a read between them), or two consecutive
// answers in one read.
struct AnswerDelivery
{
  enum Kind
  {
    kOnePerRead,
    kSplit,
    kJoined
  };
  Kind m_nKind = kOnePerRead;
  size_t m_nAnswer = 0;  // the split answer, or the first of the two joined
  size_t m_nAt = 0;      // the byte the split answer's second read begins with
  std::string Name() const;
};

// The reads that deliver the answers so; with `quietAfterEach` the line is quiet for a read after
// each delivery too (a machine that answers when asked, read by a program that takes an answer
// as ended when the line falls quiet).
std::vector<std::string> DeliverAnswers(const std::vector<std::string>& answers, const AnswerDelivery& delivery,
                                        bool quietAfterEach = false);
// Every answer split at every byte and every two consecutive answers joined.
std::vector<AnswerDelivery> EveryDelivery(const std::vector<std::string>& answers);
// Bytes as text a test message can show: printable ASCII as it is, others as \xNN.
std::string Printable(const std::string& bytes);

class RecordingProgress : public CDV_VrimProgress
{
public:
  void SetStatus(int64_t id) override { m_vEvents.push_back("status " + std::to_string(id)); }
  void SetCanCancel(bool can) override { m_vEvents.push_back(can ? "cancel on" : "cancel off"); }
  void SetCanKeepConnectionAlive(bool can) override { m_vEvents.push_back(can ? "keep on" : "keep off"); }
  void SetProgressRange(int64_t, int64_t maximum) override { m_nRange = maximum; }
  void IncrementProgress(int64_t delta) override { m_nSteps += delta; }
  std::vector<int64_t> Statuses() const;

  std::vector<std::string> m_vEvents;
  int64_t m_nRange = 0;
  int64_t m_nSteps = 0;
};

// A path record with the given output points.
CDV_VrimHpglCommandCutPath* MakePath(const std::vector<std::pair<double, double>>& points);

// The run of one test: virtual clock, log folder, cutter, document, job, job list, run record.
class RunFixture
{
public:
  RunFixture();
  ~RunFixture();
  // The run record with document and job filled.
  CDV_VrimCutterSettings* Run() { return &m_Cutter.m_Settings; }
  // The lines of the run's log file.
  std::vector<std::string> LogLines() const;

  vrimtest::TempDir m_Dir;
  CDV_VirtualSleeper m_Clock;
  TestCutter m_Cutter;
  CDV_VrimDocument m_Document{nullptr};
  CDV_VrimCutJob m_Job;
  CDV_VrimCutJobList m_JobList;
  CDV_TransportLog m_Log;
};

// A device of class Base whose builder yields the scripted records and whose port object is the
// capture port (unless the test points m_pPort elsewhere).
template <class Base>
class ScriptedDevice : public Base
{
public:
  explicit ScriptedDevice(CDV_VrimCutter* cutter)
  {
    this->m_pCutter = cutter;
    this->m_pPort = &m_Capture;
  }
  ~ScriptedDevice() override
  {
    this->CDV_VrimDeviceHpgl::Close();
    this->m_pPort = nullptr;
  }
  int64_t BuildCmds(CDV_VrimDocument*, CDV_VrimProgress* progress) override
  {
    if (!this->m_pBuilder)
      this->m_pBuilder = this->CreateCommandBuilder();
    CDV_VrimHpglCommandList* list = this->GetCommandList();
    list->Clear();
    if (m_Script)
      m_Script(*list);
    this->MirrorCommands();
    this->ComputeOrigin();
    if (progress)
      progress->SetProgressRange(0, this->m_nCopiesPerRow * this->m_nCopyRows * static_cast<int64_t>(list->GetCount()));
    return static_cast<int64_t>(list->GetCount());
  }
  bool Cancel() override
  {
    ++m_nCancels;
    return true;
  }

  CapturePort m_Capture;
  std::function<void(CDV_VrimHpglCommandList&)> m_Script;
  int m_nCancels = 0;
};

// Appends records to a list without the list's blade compensation.
inline void Put(CDV_VrimHpglCommandList& list, CDV_VrimCommandBase* record)
{
  record->m_pList = &list;
  list.m_vRecords.push_back(record);
}

// The expected places of three marks (1, 2 and 4) of the sensor devices' tests, in device units.
inline void PlaceMarks(CDV_VrimRegMarksBase& marks)
{
  marks.SetExpectedMark(1, 400, 300);
  marks.SetExpectedMark(2, 8400, 300);
  marks.SetExpectedMark(4, 8400, 10300);
}

// The origin the sensor rule gives a job of the fixture: the marked area's far corner on the mat
// in the document's orientation, in device units, negated ({x, y}).
inline std::pair<int64_t, int64_t> SensorRuleOrigin(RunFixture& f)
{
  double left = 0, top = 0, right = 0, bottom = 0;
  f.m_Cutter.m_Settings.m_Marks.GetMarkedArea(left, top, right, bottom);
  double h = 0, w = 0;
  f.m_Document.GetMatHeightAndWidth(&h, &w);
  const bool vertical = f.m_Document.m_nOrientation == kVrimOrientationVertical;
  double px = 0, py = 0;
  f.m_Cutter.MatToDevice(px, py, (vertical ? h : w) * 96.0 - right * 96.0, vertical ? (w - bottom) * 96.0 : top * 96.0);
  return {static_cast<int64_t>(vertical ? -py : -px), static_cast<int64_t>(vertical ? -px : -py)};
}

}  // namespace devtest
