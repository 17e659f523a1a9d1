// Fixtures of the Vantor2 wizard tests: a Vantor2 device that logs the calls the windows make
// instead of talking to a machine, and a workspace that records and answers the questions.
#pragma once

#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"

namespace wiztest {

class LoggingVantor2 : public CDV_VrimDeviceTamberVantor2
{
public:
  // The log is borrowed, so it must outlive the device. The cutter is assigned in the body because
  // m_pCutter is inherited and cannot stand in this initializer list.
  LoggingVantor2(CDV_VrimCutter* cutter, std::vector<std::string>* log) : m_pLog(log) { m_pCutter = cutter; }
  // Clears both flags before the base destructor runs, so that it finds neither a port nor a
  // session open.
  ~LoggingVantor2() override
  {
    m_bPortOpen = false;
    m_bSessionOpen = false;
  }
  // The attempt is logged even when m_bOpens is false, so a refused connection still leaves "open"
  // in the log.
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    m_pLog->push_back("open");
    m_bPortOpen = m_bOpens;
    return m_bOpens;
  }
  bool BeginSession() override
  {
    m_pLog->push_back("begin");
    m_bSessionOpen = true;
    return true;
  }
  bool DrawCross() override
  {
    m_pLog->push_back("cross");
    // The error code is set on failure only; a successful cross leaves an earlier code as it was.
    if (!m_bDraws)
      m_nLastError = 27;
    return m_bDraws;
  }
  bool IsMatLoaded() override { return m_bMat; }
  void SetMatLoaded(bool loaded) override
  {
    m_pLog->push_back(loaded ? "mat loaded" : "mat not loaded");
    m_bMat = loaded;
  }
  // LoadMat and UnloadMat only log and report success. The state IsMatLoaded returns changes
  // through SetMatLoaded or by setting m_bMat directly.
  bool LoadMat() override
  {
    m_pLog->push_back("load mat");
    return true;
  }
  bool UnloadMat() override
  {
    m_pLog->push_back("unload mat");
    return true;
  }
  bool LaserOn(bool move) override
  {
    m_pLog->push_back(move ? "laser on, moved" : "laser on");
    return true;
  }
  void MoveToStart(int64_t x, int64_t y) override { m_pLog->push_back("laser " + std::to_string(x) + "," + std::to_string(y)); }
  void MoveToPosition(int64_t x, int64_t y) override
  {
    m_pLog->push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void Finish(uint64_t flags) override { m_pLog->push_back("finish " + std::to_string(flags)); }
  bool Close() override
  {
    m_pLog->push_back("close");
    m_bPortOpen = false;
    return true;
  }
  bool m_bOpens = true;
  bool m_bDraws = true;
  bool m_bMat = true;
  std::vector<std::string>* m_pLog;
};

// Records each question as "<title>/<text>?" and answers it with m_nAnswer.
class PromptWorkspace : public RecordingWorkspace
{
public:
  // Title 10001 with text 3116 is recorded as "10001/3116?". The question mark tells a question
  // from a plain message in the same list.
  int64_t ShowPrompt(int titleId, int textId, uint64_t, int, int, int) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId) + "?");
    return m_nAnswer;
  }
  int64_t m_nAnswer = kDV_EndOK;
};

}  // namespace wiztest
