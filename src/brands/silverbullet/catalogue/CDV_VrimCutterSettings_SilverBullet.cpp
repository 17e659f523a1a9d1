#include "brands/silverbullet/internal/CDV_VrimCutterSettings_SilverBullet.h"

#include "cutters/models/CDV_VrimModelRows.h"

namespace {

TDV_HpglModelValues SilverBullet(bool platinum)
{
  TDV_HpglModelValues v;
  v.features = platinum ? 0x8007 : 0x8207, v.word1 = 0x160fbd7f, v.word2 = 0x260;
  v.kind = 2;
  v.marks = EDV_VrimRegMarksClass::Terrak, v.marks2 = EDV_VrimRegMarksClass::AutoScan;
  v.scorePressure = v.deviceOption = v.wizard = v.mergeJobsPerTool = v.msp = true;
  if (platinum)
  {
    v.toolCount = 2;
    v.twoTools = true;
    v.cameraName = "ENDOSCOPE HDCAM";
    v.cutSpeed = 67, v.cutForce = 8, v.penSpeed = 30, v.penForce = 5;
    v.extras.presets = {VrimHpglPreset("Copy Paper", 67, 5, 0, -1, 67, true),
                        VrimHpglPreset("Pen", 30, 30, 0, -1, 30, true, true)};
  }
  else
  {
    v.cutSpeed = 67, v.cutForce = 10, v.penSpeed = 40, v.penForce = 10;
    // Negative speeds are display speeds (mm/s) the cutter converts.
    v.extras.presets = {VrimHpglPreset("Copy Paper", -300, 50, 0, -1, -300, true),
                        VrimHpglPreset("Pen", -100, 30, 0, -1, -100, false, true)};
  }
  v.laserX = 682, v.laserY = 972, v.softwareSpeed = true, v.regMarkType = 1;
  v.ports = VrimHpglFivePorts();
  v.baud = 38400, v.flow = 5;
  return v;
}

const TDV_HpglModelValues kSilverBullet = VrimHpglFamilyRows(SilverBullet(false));
const TDV_HpglModelValues kPlatinumPro = VrimHpglFamilyRows(SilverBullet(true));

}  // namespace

DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_SilverBullet, CDV_VrimCutterSettings_HpglModel, kSilverBullet)

CDV_VrimCutterSettings_SilverBulletPlatinumPro::CDV_VrimCutterSettings_SilverBulletPlatinumPro(CDV_VrimCutter* cutter,
                                                                                               const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglModel>(cutter, modelName, kPlatinumPro)
{
  m_bPresetsPerTool = true;
}
