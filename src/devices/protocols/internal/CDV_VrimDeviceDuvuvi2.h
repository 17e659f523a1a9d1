// The older Duvuvi cutting machines: the job is saved as an SVG file of copies of the document's
// own objects, placed copy by copy; the port receives only the command frame.
#pragma once

#include <vector>

#include "devices/protocols/CDV_VrimExportJobDevice.h"

class CDV_VrimObject;

class CDV_VrimDeviceDuvuvi2 : public CDV_VrimExportJobDevice
{
public:
  CDV_VrimDeviceDuvuvi2();

  // The HP-GL build with the generic builder; the objects of the last job entry built are kept
  // for the copies, and the progress range counts them once per copy.
  int64_t BuildCmds(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;

  // The objects the copies duplicate (not owned).
  std::vector<CDV_VrimObject*> m_vObjects;
  // The copy steps in inches, fixed after the first copy.
  double m_dStepX = 0.0, m_dStepY = 0.0;

protected:
  void SendCopy(CDV_VrimProgress* progress, int64_t row, int64_t copy) override;
  bool ExportBytes(std::string& bytes) override;
};
