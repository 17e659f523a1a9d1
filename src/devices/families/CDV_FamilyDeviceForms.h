// Operation forms that several sensor-mark family devices (the brand folders' devices) share: the
// port log of a connection test, the start move corrected by the settings record's laser offset
// and the mark-scan step of the machines whose sensor reads the marks.
#pragma once

#include <initializer_list>

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "foundation/CDV_TransportLog.h"

class CDV_VrimUsb_Base;

class CDV_FamilyTestLog
{
public:
  CDV_FamilyTestLog(CDV_VrimUsb_Base* port, const char* name);
  ~CDV_FamilyTestLog();
  CDV_FamilyTestLog(const CDV_FamilyTestLog&) = delete;
  CDV_FamilyTestLog& operator=(const CDV_FamilyTestLog&) = delete;

private:
  CDV_VrimUsb_Base* m_pPort;
  CDV_TransportLog m_Log;
};

// The connection test of a family that sends fixed texts: the current cutter and its record, the
// machine found and the port opened (code 19 otherwise), each text set and flushed on its own,
// the output submitted, 1000 ms, Close. With a log name the port object logs into that file and
// the packets are 5000 bytes.
bool SendTestTexts(CDV_VrimDeviceHpgl& device, CDV_VrimDocument* document, const char* logName,
                   std::initializer_list<const char*> texts);

// The distances of the expected marks: dx from mark 1 to mark 2, dy from mark 2 to mark 4; the
// x distance is dy and the y distance dx for a vertical document, and the other way round for a
// horizontal one.
void SensorMarkDistances(const CDV_VrimDeviceHpgl& device, const CDV_VrimRegMarksBase& marks, double& xDistance,
                         double& yDistance);

// MoveTo the point plus the settings record's laser offset (no header, no flush).
void MoveToStartPastLaser(CDV_VrimDeviceHpgl& device, int64_t x, int64_t y);

// The job step of machines that read the marks with their sensor when the record's scan flag
// 0x1 is set: status 1298 and cancel offered, the search with the record's mark set (none: no
// search); false when the search failed or the user cancelled.
bool ScanSensorMarksByFlag(CDV_VrimDeviceHpgl& device, CDV_VrimProgress* progress);
// The search of a mark-scan job step once its conditions hold: status 1298 and cancel offered,
// the search with the record's mark set (none: no search); false when the search failed or the
// user cancelled.
bool SearchMarksAsJobStep(CDV_VrimDeviceHpgl& device, CDV_VrimProgress* progress);
