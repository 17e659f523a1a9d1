// A Janome device on the capture port over a 10 by 12 inch horizontal material, the cut correction
// reset.
#pragma once

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/tessun/CDV_VrimDeviceJanome.h"

namespace devtest {

struct JanomeFixture
{
  JanomeFixture() : device(&f.m_Cutter)
  {
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
    f.m_Document.m_nMaterialWidth = 10000;
    f.m_Document.m_nMaterialHeight = 12000;
    f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
    ResetCutCalibrationTransform();
  }
  CDV_VrimRegMarksBase& marks() { return f.m_Cutter.m_Settings.m_Marks; }
  void Clear()
  {
    device.m_Capture.m_vWrites.clear();
    device.m_Capture.m_vTaken.clear();
  }

  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceJanome> device;
};

}  // namespace devtest
