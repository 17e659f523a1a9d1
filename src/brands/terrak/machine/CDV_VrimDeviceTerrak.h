// The Terrak cutter's device: the ";:H A L0 ECN U " dialect of HP-GL, 64-byte packets, a start
// move corrected by the laser-marker offset, a cross that waits for the head's travel home and
// the machine's own four-mark search and read.
#pragma once

#include <initializer_list>

#include "devices/families/CDV_VrimFamilyDevices.h"

// The row of the ";:H A L0 ECN U " dialect under the class name: header, "U"/"D" points, 64-byte
// packets, the laser-corrected start, the travel-wait cross that sends the header again.
TDV_FamilyRow MakeTerrakRow(const char* className);

class CDV_VrimDeviceTerrak : public TDV_FamilyDevice<CDV_VrimUsb_Terrak>
{
public:
  CDV_VrimDeviceTerrak();
  void AppendSpeedForce() override;
  void Finish(uint64_t flags) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  int64_t ComputeOrigin() override;

protected:
  // For the families that speak through the Terrak device with a row of their own.
  explicit CDV_VrimDeviceTerrak(const TDV_FamilyRow& row);
  // The connection test of the devices that speak through this one with a row of their own:
  // header, the texts one write each, the footer, then 1000 ms and Close; false (19 when the
  // machine is not there) when it does not open.
  bool RunConnectionTest(CDV_VrimDocument* document, std::initializer_list<const char*> texts);
};
