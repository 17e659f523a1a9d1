#include "cutters/internal/families/CDV_VrimCutter_VinylExpress.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/families/CDV_VrimFlipFrame.h"
#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"
#include "cutters/models/CDV_VrimCutterSettings_Roland.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_VinylExpress.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkTolvar24.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkWenrick.h"

namespace {

constexpr int64_t kEnduracut2 = 0, kEnduracut3 = 1, kEnduracutPlus = 2, kVeKarvexII = 4, kQSeries = 6, kQE = 7;

// The device of the current machine's maker: the Vzk device for the Enduracuts, the Roland
// device for the Karvex II, the Graphtec device for the Q series and the QE, the Vinyl Express
// device otherwise.
CDV_VrimDevice* MakeVinylExpressDevice(CDV_VrimCutter* cutter)
{
  switch (cutter->m_nSubModelIndex)
  {
    case kEnduracut2:
    case kEnduracut3:
    case kEnduracutPlus: return CreateDeviceOfClass(EDV_VrimDeviceClass::Vzk, cutter);
    case kVeKarvexII: return CreateDeviceOfClass(EDV_VrimDeviceClass::Roland, cutter);
    case kQSeries:
    case kQE: return CreateDeviceOfClass(EDV_VrimDeviceClass::Graphtec, cutter);
    default: return CreateDeviceOfClass(EDV_VrimDeviceClass::VinylExpress, cutter);
  }
}

const TDV_VrimFamilyRow& VinylExpressRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r =
        VrimWithUnlistedFallback(VrimFamilyRow(138, "Vinyl Express", "vinylexpress", MakeVinylExpressDevice, 106, 3,
                                               TDV_VrimValueRange{1, 50}, TDV_VrimValueRange{1, 255},
                                               {VrimRecord<CDV_VrimCutterSettings_VzkTolvar24>("Enduracut 2"),
                                                VrimRecord<CDV_VrimCutterSettings_VzkTolvar24>("Enduracut 3"),
                                                VrimRecord<CDV_VrimCutterSettings_VzkWenrick>("Enduracut Plus"),
                                                VrimRecord<CDV_VrimCutterSettings_VinylExpressGRC>("GRC"),
                                                VrimRecord<CDV_VrimCutterSettings_RolandGS>("Karvex II"),
                                                VrimRecord<CDV_VrimCutterSettings_VinylExpressLynx>("Lynx"),
                                                VrimRecord<CDV_VrimCutterSettings_VinylExpressQ>("Q Series"),
                                                VrimRecord<CDV_VrimCutterSettings_VinylExpressQE>("QE"),
                                                VrimRecord<CDV_VrimCutterSettings_VinylExpressR>("R Series")}),
                                 VrimRecord<CDV_VrimCutterSettings_VinylExpress>("VinylExpress"));
    r.m_bFallbackKeepsConstructorValues = true;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& RogueRow()
{
  using MyCut = CDV_VrimCutterSettings_MyCut;
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(139, "VinylExpress Rogue", "vinylexpressoruge", VrimDeviceOf<EDV_VrimDeviceClass::MyCut>, 108, 3,
                    TDV_VrimValueRange{0, 200}, TDV_VrimValueRange{1, 255},
                    {VrimRecord<MyCut>("Rogue"), VrimRecord<MyCut>("Rogue Plus"), VrimRecord<MyCut>("Rogue Pro")});
  return row;
}

}  // namespace

CDV_VrimCutter_VinylExpress::CDV_VrimCutter_VinylExpress() : CDV_VrimTableCutter(VinylExpressRow()) {}

int CDV_VrimCutter_VinylExpress::GetOriginCorner()
{
  return m_nSubModelIndex == kVeKarvexII ? 2 : 3;
}

void CDV_VrimCutter_VinylExpress::GetSpeedRange(int64_t& min, int64_t& max)
{
  if (m_nSubModelIndex != kVeKarvexII)
    return CDV_VrimTableCutter::GetSpeedRange(min, max);
  min = 0;
  max = 50;
}

void CDV_VrimCutter_VinylExpress::GetForceRange(int64_t& min, int64_t& max)
{
  if (m_nSubModelIndex != kVeKarvexII)
    return CDV_VrimTableCutter::GetForceRange(min, max);
  min = 20;
  max = 350;
}

int64_t CDV_VrimCutter_VinylExpress::GetDeviceModelIndex()
{
  switch (m_nSubModelIndex)
  {
    case kEnduracut2:
    case kEnduracut3: return 2;
    case kEnduracutPlus: return 1;
    case kVeKarvexII: return 5;
    case kQSeries:
    case kQE: return 9;
    default: return m_nSubModelIndex;
  }
}

void CDV_VrimCutter_VinylExpress::FlipOrigin(double& x, double& y)
{
  const bool q = m_nSubModelIndex == kQSeries || m_nSubModelIndex == kQE;
  if (!q && m_nSubModelIndex != kVeKarvexII)
    return CDV_VrimTableCutter::FlipOrigin(x, y);
  const TDV_VrimFlipFrame f = VrimGetFlipFrame(*this);
  const double oldX = x;
  if (q)
  {
    x = f.m_bTurned ? f.m_dUnitsX * f.m_dHeight - x : y;
    y = f.m_bTurned ? f.m_dUnitsY * f.m_dWidth - y : f.m_dUnitsX * f.m_dWidth - oldX;
  }
  else
  {
    x = f.m_bTurned ? x : f.m_dUnitsX * f.m_dHeight - y;
    y = f.m_bTurned ? f.m_dUnitsY * f.m_dWidth - y : f.m_dUnitsY * f.m_dWidth - oldX;
  }
}

CDV_VrimCutter_VinylExpressRogue::CDV_VrimCutter_VinylExpressRogue() : CDV_VrimTableCutter(RogueRow()) {}

void RegisterVinylExpressFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyVinylExpress,
                       {.m_bFeedsFromFar = true,
                        .m_Calibration = EDV_VrimPrintCutCalibration::None,
                        .m_Wizard = EDV_VrimPrintCutWizard::None,
                        .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Graphtec});  // Vinyl Express
  RegisterCutterFamily(
      139, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});  // VinylExpress Rogue
}
