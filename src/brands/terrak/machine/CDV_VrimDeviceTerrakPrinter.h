// The Terrak printer-cutters: every copy is a sheet. With registration marks the device waits
// after each copy until the machine reports the sheet done ("SD") before it sends the next one.
// Sub-model 0 speaks the ";:H A L0 ECN U " dialect and answers a four- or two-mark search with
// position records; sub-model 1 takes "IN;PA;", aligns itself after "TB28;" and repeats the job
// once per copy, ending with "@".
//
// Over Bluetooth LE the writes are paced: "BLE.txt" in the data folder may name the chunk size
// and the pause ("64;20;"); values outside 1-512 bytes and 0-1,000 ms keep the defaults.
#pragma once

#include <cstdint>
#include <string>

#include "brands/terrak/internal/CDV_VrimTerrakPrinterPort.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"

// Chunk size and pause read from the text of "BLE.txt": "chunk;pause;" or "chunk" alone (pause
// 0). False, and both left alone, for a text that does not parse or holds a value out of range.
bool ParseBlePacing(const std::string& text, uint64_t& chunk, uint64_t& pauseMs);

// The paced writer's growth (19 − speed) / 9; a negative base counts as 0.
double PacedGrowthForSpeed(int64_t cutSpeed);

class CDV_VrimDeviceTerrakPrinter : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceTerrakPrinter();
  ~CDV_VrimDeviceTerrakPrinter() override;

  bool Close() override;
  bool FindDevice() override;
  void AppendSpeedForce() override;
  void Finish(uint64_t flags) override;
  bool HasStatusChannel() override { return true; }
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void OnPortOpened() override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool DrawCross() override;
  bool BuildHeader() override;
  void AdjustRegMarksOrigin() override;
  void MoveTo(int64_t x, int64_t y) override;
  void LineTo(int64_t x, int64_t y) override;
  void AfterCut() override;

  // After a copy of a mark job: whether the machine reported the sheet done.
  virtual bool WaitSheetDone();

  CDV_VrimUsb_TerrakPrinter m_Port;

  static constexpr size_t kReadSize = 64;
  static constexpr uint64_t kReadPauseMs = 200;
  static constexpr uint64_t kSheetPollMs = 100;

private:
  bool IsCancelledRun() const;
  // The characters of the search reply up to the status; false (code 28 or 29) when it failed.
  bool CollectMarkTokens(size_t wanted, std::string tokens[5]);
};

// The Gota de Tinta cutter: the same machine under another name.
class CDV_VrimDeviceGotaDeTinta : public CDV_VrimDeviceTerrakPrinter
{
};
