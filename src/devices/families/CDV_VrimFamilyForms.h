// Operation forms that several of the later family devices share.
#pragma once

#include <cstdint>

#include "devices/families/CDV_VrimFourMarkExchange.h"

class CDV_VrimDeviceHpgl;
class CDV_VrimRegMarksBase;

namespace familyforms {
// With the settings record's software speed: "US%d;" (flag 1, up speed), "VS%d;" (flag 2,
// speed), "!FS%d;" (flag 4, pressure; "FS%d;" without the bang), each once, after the prefix;
// then Flush. Without software speed nothing is sent.
void SoftwareSpeedPressure(CDV_VrimDeviceHpgl& device, const char* prefix, int64_t upSpeed, int64_t speed,
                           int64_t pressure, uint64_t flags, bool bangPressure = true);
// The finish of the machines that read four marks themselves: with a header sent, the flag is
// cleared and, on an open port, "U0,0;!PG; " (flag 1) or "!PG; " replaces the pending text and
// is flushed. No pause.
void FourMarkFinish(CDV_VrimDeviceHpgl& device, uint64_t flags);
// A pen change: with lines drawn since the last move "U%d,%d;" at the end of the last line
// (the pen lifted where it stands), then "SP%d;" with the tool index + 1, which becomes the
// current tool. Nothing is flushed.
void AppendPenChange(CDV_VrimDeviceHpgl& device, int64_t toolIndex);
// Whether the device's document is vertical.
bool IsVertical(const CDV_VrimDeviceHpgl& device);
// The machine's own search without a wait: home position 0 and no cut correction, then
// "TB25,%d,%d;CT1;" with DX and DY (mark 2 - mark 1 in x, mark 4 - mark 2 in y) for a vertical
// document and DY and DX otherwise, flushed. True.
bool SendMachineMarkSearch(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks);
// The exchange's search and read; false without an exchange.
bool SearchFourMarks(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* prefix);
bool ReadFourMarks(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* request);
// The exchange's read whose status takes the bytes after the reply's end (`ReadReply` with
// `tailToStatus`); false without an exchange.
bool ReadFourMarksWithTail(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* request);
// The span of the four marks announced to a machine that searches them itself: W = mark 2 -
// mark 1 in x, H = mark 4 - mark 2 in y, exchanged for a vertical document, truncated; 0 without
// a mark set.
void FourMarkSpan(const CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, long long& w, long long& h);
}  // namespace familyforms
