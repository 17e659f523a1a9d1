// The four-mark exchange of the machines that read print-and-cut marks themselves: the device
// announces the four expected mark positions, and on request the machine answers with the four
// measured positions, which go to the mark set. The brand whose protocol it is fills it at
// start-up (its Register function); without one, a search or read fails.
#pragma once

class CDV_VrimDeviceHpgl;
class CDV_VrimRegMarksBase;

class CDV_VrimFourMarkExchange
{
public:
  virtual ~CDV_VrimFourMarkExchange() = default;
  // Announces the expected marks, the command beginning with the prefix (":TB;SN1,1;!1:0,0;").
  virtual bool Search(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* prefix) = 0;
  // Requests the measured marks with the request text (":OZ;") and hands them to the mark set.
  virtual bool Read(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* request) = 0;
  // The read with the choice of what ends it: with `tailToStatus` the read that brings the end
  // is scanned to its last byte and the bytes after the end join the status, which must then
  // still be exactly "!OK" (the machines that may send more after the reply).
  virtual bool ReadReply(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* request,
                         bool tailToStatus) = 0;
};

// The exchange in use (not owned; null removes it).
void SetFourMarkExchange(CDV_VrimFourMarkExchange* exchange);
CDV_VrimFourMarkExchange* GetFourMarkExchange();

// The standard texts of the exchange.
inline constexpr const char* kDV_FourMarkSearchPrefix = ":TB;SN1,1;!1:0,0;";
inline constexpr const char* kDV_FourMarkReadRequest = ":OZ;";
