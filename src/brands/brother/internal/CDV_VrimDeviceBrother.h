// The Brother cutting machines: the job is saved as an FCM file of shapes built from the cut
// paths; the port receives only the command frame.
#pragma once

#include "devices/protocols/CDV_VrimExportJobDevice.h"

class CDV_VrimGenericCommandCutPath;

class CDV_VrimDeviceBrother : public CDV_VrimExportJobDevice
{
public:
  CDV_VrimDeviceBrother();

protected:
  void SendCopy(CDV_VrimProgress* progress, int64_t row, int64_t copy) override;
  bool ExportBytes(std::string& bytes) override;

private:
  // A shape with the path, moved by the run's offsets, into the output group.
  void AddPathShape(const CDV_VrimGenericCommandCutPath& path);

  struct Triple
  {
    int64_t up = 0, cut = 0, pressure = 0;
    bool operator==(const Triple&) const = default;
  };
  Triple m_Captured, m_LastSent;
  int m_nShapeAction = 0;
  bool m_bSkip = false;
};
