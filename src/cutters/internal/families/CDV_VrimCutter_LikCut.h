// The Likcut, Singer and ZUMBrA families: machines on the same USB bridges, each with its own
// origin at another corner of the mat. Likcut shows speed and force five times their level;
// ZUMBrA shows the force in tenths and places a point with the cut correction in its own order.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cutters/families/CDV_VrimTableCutter.h"

// A family that adds its own USB ids instead of the base's pair.
class CDV_VrimOwnUsbIdsFamily : public CDV_VrimTableCutter
{
public:
  using UsbIds = std::vector<std::pair<uint16_t, uint16_t>>;

  CDV_VrimOwnUsbIdsFamily(const TDV_VrimFamilyRow& row, UsbIds ids)
      : CDV_VrimTableCutter(row), m_vecAddedIds(std::move(ids))
  {
  }

  // Appends the family's ids in order, each unless the list holds it; true.
  bool AddUsbIds(CDV_VrimUsbIdList* list) override;

private:
  UsbIds m_vecAddedIds;
};

class CDV_VrimCutter_LikCut : public CDV_VrimOwnUsbIdsFamily
{
public:
  CDV_VrimCutter_LikCut();

  void FormatSpeed(int64_t value, CDV_String& out) override;
  void FormatForce(int64_t value, CDV_String& out) override;
  // Mat not rotated: (y, x); rotated: (H x uix - x, y).
  void FlipOrigin(double& x, double& y) override;
};

class CDV_VrimCutter_Singer : public CDV_VrimOwnUsbIdsFamily
{
public:
  CDV_VrimCutter_Singer();

  // Mat not rotated: (x, H x uiy - y); rotated: (y, x).
  void FlipOrigin(double& x, double& y) override;
};

class CDV_VrimCutter_Zumbra : public CDV_VrimOwnUsbIdsFamily
{
public:
  CDV_VrimCutter_Zumbra();

  // The force level in tenths with one decimal ("1.0" for 10).
  void FormatForce(int64_t value, CDV_String& out) override;
  // The correction's offsets (inches) are added before the turn, the turn runs the other way
  // than the base's and has no centre, the scale comes last.
  void TransformToDevice(double x, double y, double& dx, double& dy) override;
  // Mat not rotated: (H x uiy - y, x); rotated: unchanged.
  void FlipOrigin(double& x, double& y) override;
};
