// The Zumbra cutters: a line protocol in G-code form (millimetres, the blade depth as a Z move)
// whose every line the machine acknowledges with "ok". The device counts the acknowledgements
// it still expects, homes the machine with a handshake that ends in "RSP_OK:", keeps at most ten
// drawing lines unacknowledged and ends each copy by waiting until the machine is idle.
#pragma once

#include "devices/handshake/CDV_VrimDeviceHpglHandshake.h"
#include "brands/zumbra/internal/CDV_VrimZumbraPort.h"

class CDV_VrimDeviceZumbra : public CDV_VrimDeviceHpglHandshake
{
public:
  CDV_VrimDeviceZumbra();
  ~CDV_VrimDeviceZumbra() override;

  void Finish(uint64_t flags) override;
  bool Pause() override;
  bool Resume() override;
  bool Cancel() override;
  // G-code: a command ends with its line.
  bool IsCommandEnd(char byte) override { return byte == '\n'; }
  // "TC\n", as Cancel sends it.
  std::string GetStopText() override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  // Asks the machine's state, homes it, sends the small test pattern and waits for every line's
  // acknowledgement; stops at the first step the machine did not complete (the run's failure says
  // which, and what came instead of its answer).
  bool TestConnection(CDV_VrimDocument* document) override;
  bool TestWaitsForAnswers() const override { return true; }
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;
  bool IsMatLoaded() override;
  bool LoadMat() override;
  bool UnloadMat() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AppendFooter() override;

  // Reads acknowledgements; true when at least one "ok" came.
  bool WaitForOk();
  // 1 idle, 2 homing, 0 anything else.
  int QueryStatus();
  // The machine's answer to a status query: its first line that is no acknowledgement (those
  // before it are counted); empty when it said nothing.
  std::string ReadStateLine();
  bool WaitForAnyReply();
  bool SendReady();
  bool WaitForHome();
  // Up to ten status queries until the machine is idle, then the ready bytes. With `mustAnswer`
  // a query the machine leaves without any answer fails the run (no answer to the status
  // query); false when the run failed or was cancelled.
  bool PollUntilIdle(uint64_t pauseMs, bool mustAnswer = false);
  // The test's steps: the state (a query left silent, or ten answers that are no state, fail it),
  // the homing, the pattern's acknowledgements.
  bool TestStatus();
  bool RunTestSteps();
  // Reads until every counted line is acknowledged; false when no byte came for the idle limit.
  // What came is added to `replies`.
  bool WaitForPendingAcks(std::string& replies);
  // The second sub-model.
  bool IsIDrell() { return GetSubModel() == 1; }

  int64_t m_nPendingAcks = 0;
  // The state reports that status queries of the waits for "ok" provoked and no wait read yet.
  int64_t m_nProvokedReports = 0;
  // What the last wait read (an acknowledgement, a status, the homing's end).
  std::string m_strReply;
  // The last status query got no byte at all.
  bool m_bStatusSilent = false;
  CDV_VrimUsb_Zumbra m_Port;

  // Reads of the protocol and the time the homing may take.
  static constexpr size_t kReadSize = 96;
  static constexpr uint64_t kHomingMs = 7000;
  static constexpr int64_t kMaxOutstanding = 10;

private:
  // Appends a line, counts its acknowledgement, flushes and reads it.
  bool SendCounted(const char* line);
  void AppendDepth();
};
