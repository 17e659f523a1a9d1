// A device of the Terrak dialect with the Terrak four-mark exchange installed, a 10 by 12 inch
// horizontal material and expected marks at (1000, 1000), (5000, 1000), (1000, 4000),
// (5000, 4000); the reply of the four records and the marks it gives.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "brands/terrak/machine/CDV_VrimTerrakFourMarkExchange.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "devices/families/FamilyTestSupport.h"

namespace devtest {

inline constexpr const char* kTerrakMarkReply = "!1:100,200;!2:300,400;!3:500,600;!4:700,800;!OK;";

using MarkPoints = std::vector<std::pair<double, double>>;
// The reply's marks 1 to 4 (top left, top right, bottom left, bottom right) from the far corner
// (12192, 10160).
inline const MarkPoints kTerrakHorizontalMarks = {{9860, 400}, {10060, 200}, {9660, 600}, {9460, 800}};
inline const MarkPoints kTerrakVerticalMarks = {{11592, 9660}, {11792, 9860}, {11392, 9460}, {11992, 10060}};

template <class Device>
struct TerrakMarkFixture
{
  TerrakMarkFixture()
  {
    port.m_bOpen = true;
    device = MakeDeviceOn<Device>(&f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    f.m_Document.m_nMaterialWidth = 10000;
    f.m_Document.m_nMaterialHeight = 12000;
    f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
    ResetCutCalibrationTransform();
    marks().SetExpectedMark(1, 1000, 1000);
    marks().SetExpectedMark(2, 5000, 1000);
    marks().SetExpectedMark(3, 1000, 4000);
    marks().SetExpectedMark(4, 5000, 4000);
    InstallTerrakFourMarkExchange();
  }
  ~TerrakMarkFixture() { SetFourMarkExchange(nullptr); }
  CDV_VrimRegMarksBase& marks() { return f.m_Cutter.m_Settings.m_Marks; }
  MarkPoints Measured()
  {
    MarkPoints out;
    for (int corner = 0; corner < 4; ++corner)
      out.emplace_back(marks().GetMeasured(corner).x, marks().GetMeasured(corner).y);
    return out;
  }

  RunFixture f;
  CapturePort port;
  std::unique_ptr<Device> device;
};

}  // namespace devtest
