// The first CAMEO machines and the first Portrait: the Silhouette GPGL device with their own
// test cut, mark search (by the CAMEO generation that the port object opened) and, for the
// Portrait, its own job header.
#pragma once

#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"

class CDV_VrimDeviceSilhouetteCameo : public CDV_VrimDeviceSilhouette
{
public:
  // A small triangle: (0,0), (100,100), (200,0), back to (0,0) on the wire.
  bool TestCut() override;
  bool ReadRegistrationMarks(int64_t flags) override;
  bool WaitForMarkResult(int64_t flags) override;

  // 1 when the port object opened product 1121, 2 for product 112B, else 0.
  int GetCameoGeneration() const { return m_Port.m_nCameoGeneration; }

protected:
  // The manual search's text from "FN0" to the area, with a move to (first, second) when asked.
  void AppendManualSearch(bool withSpeed, bool withMove, int64_t first, int64_t second);
  bool WaitForAutomaticResult();
};

class CDV_VrimDeviceSilhouettePortrait : public CDV_VrimDeviceSilhouetteCameo
{
public:
  bool BeginJob() override;

  // The carrier sheet option of the settings: every unmarked point moves 40 units along the
  // feed. The cutter family sets it from its settings when it creates the device.
  bool m_bCarrier = false;
};
