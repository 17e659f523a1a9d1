// The Vevor Smart cutters' device: semicolon-terminated HP-GL with a small status protocol. Before
// each copy it sends the mat command, polls the machine's state ("TB42;") until the material is
// loaded and only then starts the job; print-and-cut jobs have the machine scan the marks
// ("TB27,...") and wait for its verdict. "TB66;" cancels a running job.
#pragma once

#include <string>

#include "brands/vevor/machine/CDV_VrimVevorPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

// Machine states of `PollStatus`.
enum : int
{
  kVevorStateUnknown = 0,
  kVevorStateLoading = 1,
  kVevorStateLoadPressed = 2,
  kVevorStateLoaded = 3,
  kVevorStateStart = 4,
  kVevorStateBusy = 5,
  kVevorStateCutSuccess = 6,
  kVevorStateCutOver = 7,
};

class CDV_VrimDeviceVevorSmart : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceVevorSmart();
  ~CDV_VrimDeviceVevorSmart() override;

  bool Cancel() override;
  // "TB66;", as Cancel sends it.
  std::string GetStopText() override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  void InitCommandStrings(int64_t subModel) override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AdjustRegMarksOrigin() override;
  void ApplyOffsets(int64_t& x, int64_t& y) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AppendFooter() override;

  // The machine's state word (0 to 7) after "TB42;".
  virtual int PollStatus();
  virtual bool SendMatCommand();

  // The state word a reply text gives.
  static int StateOfReply(const char* reply);

  // How long the load and the machine's mark scan may take before the device gives up, and the
  // pause after a read that brought nothing while the scan result is awaited.
  static constexpr uint64_t kLoadLimitMs = 120000;
  static constexpr uint64_t kScanLimitMs = 120000;
  static constexpr uint64_t kEmptyReadPauseMs = 50;

  int64_t m_nToolOffsetX = 0, m_nToolOffsetY = 0;
  CDV_VrimUsb_VevorSmart m_Port;
  // The last reply the status poll read (kept over the polls that read nothing).
  std::string m_strReply;

private:
  // Polls until the material is loaded; false (after Cancel) when the user cancels or the
  // limit passes.
  bool WaitForLoad(uint64_t pauseMs, bool pauseAfter);
  bool SavingToFile() const { return m_pPlotFile != nullptr; }
};
