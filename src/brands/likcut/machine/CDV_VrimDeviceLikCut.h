// The LikCut cutters: plain HP-GL moves and lines inside a conversation of their own. The host
// ejects and loads the mat ("SSSUPLOAD;", "SSSSTART:w,h;"), the machine reports the paper
// ("SSSPAPERERR:" and a status), its readiness ("SSSSTART;"), its progress while it cuts
// ("SSSRATE:" and a percentage) and the four registration marks it scans on request
// ("SCNGRPPST:" and the measured values). Every command and reply ends with ";". The mat and
// paper handshake and the ready wait belong to the first sub-model; the others send and go on.
#pragma once

#include <string>

#include "brands/likcut/internal/CDV_VrimLikCutPort.h"
#include "devices/handshake/CDV_VrimDeviceHpglHandshake.h"

// Failure code of a paper that the machine measured too long.
inline constexpr uint64_t kVrimDevicePaperLength = 32;

class CDV_VrimDeviceLikCut : public CDV_VrimDeviceHpglHandshake
{
public:
  CDV_VrimDeviceLikCut();
  ~CDV_VrimDeviceLikCut() override;

  void Finish(uint64_t flags) override;
  void OnFinishConfirmed() override { UnloadMat(); }
  bool Pause() override { return true; }
  bool Resume() override { return true; }
  bool Cancel() override { return true; }
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  // The first model's eject, the load and its paper report, the ready report, the short test
  // pattern and its end report; stops at the first step the machine did not complete.
  bool TestConnection(CDV_VrimDocument* document) override;
  bool TestWaitsForAnswers() const override { return true; }
  bool LoadMat() override;
  bool UnloadMat() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AppendFooter() override;

  // 0 paper right, 1 no answer, 2 paper too long.
  virtual int WaitForPaper();
  virtual bool WaitForStart();

  // Reads the progress reports until the machine reports 100 (true). With `idleLimitMs` the wait
  // ends also once no byte came for that long, and the progress window is left as it is (the
  // connection test); without, only the user's Done or a lost line end it before three reports.
  bool WaitForCutEnd(uint64_t idleLimitMs = 0);
  // The test's steps (TestConnection).
  bool RunTestSteps();
  // Reads one reply after a short pause; whether it is the expected text.
  bool ReadReplyUntilSemicolon(const char* expected);
  // To the status sink when one is set, else to the progress interface.
  void ReportStatus(int64_t id);
  bool IsFirstModel() { return GetSubModel() == 0; }

  CDV_VrimUsb_LikCut m_Port;
  // The last wait for the paper got a paper report ("SSSPAPERERR:...").
  bool m_bPaperAnswered = false;
  // The last unload of the first model got no byte at all.
  bool m_bUnloadSilent = false;
  // What the last unload, ready or progress wait read, what came to the last paper wait, and the
  // last load command.
  std::string m_strReply;
  std::string m_strPaperReply;
  std::string m_strLoadCommand;
  // The unload before a load; a first model that gives no byte to it fails the run (no answer).
  bool UnloadBeforeLoad();

  static constexpr size_t kReadSize = 96;
  // 51 empty reads of 500 ms before the machine is taken as silent.
  static constexpr uint64_t kAnswerLimitMs = 50 * 500;
};
