/*
 * Describes the ZUMBrA family to the catalogue and converts design points to machine coordinates.
 * One shared row holds the family's fixed data and feeds the constructor, together with two USB id
 * pairs. The overrides then handle force text, placement with the cut correction, and the origin
 * swap. The registration function supplies the factory and the traits.
 */
#include "brands/zumbra/internal/CDV_VrimCutter_Zumbra.h"

#include <cmath>
#include <string>

#include "brands/zumbra/internal/CDV_VrimCutterSettings_Zumbra.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "foundation/CDV_NumberText.h"

namespace {

const TDV_VrimFamilyRow& ZumbraFamilyRow()
{
  // Built once, on the first call; the reference handed out stays valid until the program ends.
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    // Must stay equal to kVrimFamilyZumbra, the code the traits are registered under below.
    r.m_nCode = 70;
    r.m_pszDisplayName = "ZUMBrA";
    r.m_pszKey = "zumbra";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Zumbra>;
    r.m_nOriginCorner = 0;
    // The same number as kVrimZumbraMatLogo, under which the mat is registered; change both
    // together.
    r.m_nMatLogo = 57;
    r.m_SpeedRange = TDV_VrimValueRange{1, 9};
    r.m_ForceRange = TDV_VrimValueRange{10, 110};
    r.m_vecRecords = {{"CM1", VrimMakeSettings<CDV_VrimCutterSettings_Zumbra>},
                      {"iDrell", VrimMakeSettings<CDV_VrimCutterSettings_ZumbraiDrell>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

void AssignZumbraText(CDV_String& out, const std::string& text)
{
  out.Assign(text.c_str());
}

}  // namespace

// ------------------------------------------------------------------------------------- ZUMBrA

CDV_VrimCutter_Zumbra::CDV_VrimCutter_Zumbra()
    : CDV_VrimOwnUsbIdsFamily(ZumbraFamilyRow(), {{0x0483, 0x5750}, {0x1A86, 0x7523}})
{
}

void CDV_VrimCutter_Zumbra::FormatForce(int64_t value, CDV_String& out)
{
  // Dividing by 10.0 keeps the tenth: 15 gives "1.5", where integer division would lose the half.
  AssignZumbraText(out, FormatCLocale("%0.1f", static_cast<double>(value) / 10.0));
}

void CDV_VrimCutter_Zumbra::TransformToDevice(double x, double y, double& dx, double& dy)
{
  const double ux = GetUnitsX();
  const double uy = GetUnitsY();
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  const double X = x / kVrimDesignUnitsPerInch * ux;
  const double Y = y / kVrimDesignUnitsPerInch * uy;
  // The correction store holds inches, as for every other family.
  const double tx = t.m_dOffsetX * ux;
  const double ty = t.m_dOffsetY * uy;
  // Degrees to radians. At 90 degrees c is 0 and s is 1, so (100, 0) without offset becomes (0,
  // 100).
  const double a = t.m_dRotation * 0.017453292519943295;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double u = (X + tx) * c - (Y + ty) * s;
  const double v = (X + tx) * s + (Y + ty) * c;
  // Scaling last means the offsets are scaled too.
  dx = u * t.m_dScaleX;
  dy = v * t.m_dScaleY;
}

void CDV_VrimCutter_Zumbra::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& mat = GetPageRotation();
  if (mat.m_nRotation != 0)
    return;
  // x is overwritten before y needs it. With height 12 and 1016 units per inch, (100, 200) becomes
  // (11992, 100).
  const double oldX = x;
  x = mat.m_dHeight * GetUnitsY() - y;
  y = oldX;
}

bool RegisterZumbraCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Zumbra(); });
  // Only this call decides the result; the factory registration above does not affect it.
  return RegisterCutterFamily(kVrimFamilyZumbra, {.m_Frame = EDV_VrimPreviewFrame::Zumbra,
                                                  .m_bOriginInCorner0 = true,
                                                  .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                  .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                  .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                                  .m_bHpglAutoPrintCut = true,
                                                  .m_HintPages = "zumbra"});
}
