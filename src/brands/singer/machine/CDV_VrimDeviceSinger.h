// The Singer machines: tool parameters in one "T" command, machine queries ";BD:n;" answered by
// "RCMD=n,a,b;", and a mat check before every job.
#pragma once

#include <string>

#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"

class CDV_VrimDeviceSinger : public CDV_VrimDeviceSkyCut
{
public:
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  // Sends the test pattern, then the value queries ";BD:10;" and ";BD:13;": the test stops at the
  // first the machine does not answer.
  bool TestConnection(CDV_VrimDocument* document) override;
  bool TestWaitsForAnswers() const override { return true; }
  bool IsMatLoaded() override { return QueryValuePair(36); }
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  bool BeginJob() override;
  int64_t ComputeOrigin() override;
  void AdjustRegMarksOrigin() override;
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AppendFooter() override;

  // Sends ";BD:n;" and reads the answer; true when both numbers after "RCMD=n," are above 0.
  bool QueryValuePair(int n);
  // Reads one answer ending with ";" (bounded by the idle limit and the cancel flags).
  std::string ReadAnswer();

  int64_t m_nSavedOriginX = 0;
  int64_t m_nSavedOriginY = 0;
  int64_t m_nToolTypeCode = 0;
  // The last value query got the reply it asked for ("RCMD=<n>,..."), whatever its values.
  bool m_bQueryAnswered = false;
  // What the last query read.
  std::string m_strReply;
};
