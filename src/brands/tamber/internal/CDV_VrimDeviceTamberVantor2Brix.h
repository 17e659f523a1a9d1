// The Tamber Vantor 2 Brix device: the Tessun device with mat loading and unloading, a mat state
// that lasts for the whole process, a run of its own, and point offsets taken from the loaded
// mat instead of the job origin. The run always ends at the mat's home.
#pragma once

#include <atomic>
#include <cstdint>

#include "devices/tessun/CDV_VrimDeviceTessun.h"

// The process-wide mat state of the Brix (shared by every device object).
extern std::atomic<bool> g_bBrixMatLoaded;
extern std::atomic<int64_t> g_nBrixMatLoadY, g_nBrixMatOffsetX, g_nBrixMatOffsetY;

class CDV_VrimDeviceTamberVantor2Brix : public CDV_VrimDeviceTessun
{
public:
  bool Close() override;
  bool HasStatusChannel() override { return true; }
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool IsMatLoaded() override { return g_bBrixMatLoaded; }
  void SetMatLoaded(bool loaded) override;
  bool LoadMat() override;
  bool UnloadMat() override;
  bool ToggleMat() override { return IsMatLoaded() ? UnloadMat() : LoadMat(); }
  void ApplyOffsets(int64_t& x, int64_t& y) override;
  void AfterCut() override;

  int64_t m_nMatLoadX = 0;
  int64_t m_nMatLoadY = 0;
  int64_t m_nMatOffsetX = 0;
  int64_t m_nMatOffsetY = 0;
  bool m_bMatLoaded = false;

private:
  // The mat command block: header, one move, page end; then submit, 1000 ms and Close.
  void SendMatMove(int64_t x, int64_t y);
};
