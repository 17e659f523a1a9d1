#include "brands/knk/internal/CDV_VrimCutterSettings_Knk.h"

#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {

TDV_HpglModelValues Knk()
{
  TDV_HpglModelValues v;
  v.features = 0x8207, v.word1 = 0x360f3d7f, v.word2 = 0x260, v.kind = 2;
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.scorePressure = v.wizard = v.mergeJobsPerTool = v.deviceOption = true;
  v.laserX = 572, v.laserY = 952, v.softwareSpeed = true;
  v.kinds = kVrimConnUsb | kVrimConnBluetooth;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = 57600, v.flow = 5, v.tcp = 8080;
  v.clearSetOrigin = true;
  v.extras.presets = {VrimHpglPreset("Copy Paper", 10, 50, 0, -1, -1, true),
                      VrimHpglPreset("Pen", 10, 30, 0, -1, 10, false, true)};
  return v;
}

std::vector<TDV_VrimPresetRow> GrooveePresets()
{
  return {VrimHpglPreset("Cardstock (Thin)", 4, 80, 0, -1, -1, true),
          VrimHpglPreset("Cardstock (Medium)", 4, 95),
          VrimHpglPreset("Cardstock (Thick)", 4, 110, 2),
          VrimHpglPreset("Craft Plastic (0.02\")", 2, 160, 2),
          VrimHpglPreset("Fabric (Cotton)", 8, 130, 2),
          VrimHpglPreset("Felt (Wool Blend)", 4, 100, 3),
          VrimHpglPreset("Craft Foam", 3, 25, 2),
          VrimHpglPreset("Gum Paste", 2, 15),
          VrimHpglPreset("Grungeboard", 2, 160, 2),
          VrimHpglPreset("Heat Transfer Vinyl", 3, 60),
          VrimHpglPreset("Magnet (Self Adhesive)", 5, 90, 2),
          VrimHpglPreset("Mylar (0.007\")", 5, 110, 2),
          VrimHpglPreset("Paper (Copy/Printer)", 6, 50),
          VrimHpglPreset("Rhinestone (Green Rubber)", 4, 75, 2),
          VrimHpglPreset("Rhinestone (Flock)", 4, 80),
          VrimHpglPreset("Shrinky Dink", 3, 130),
          VrimHpglPreset("Vellum (Light)", 7, 60),
          VrimHpglPreset("Vinyl", 5, 30),
          VrimHpglPreset("Pen", 4, 40, 0, -1, 4, false, true)};
}

TDV_HpglModelValues KnkSub(int which)
{
  TDV_HpglModelValues v = Knk();
  switch (which)
  {
    case 0:  // Groove-E
    case 1:  // Maxx
      v.cutSpeed = v.penSpeed = 4, v.cutForce = v.penForce = 80;
      v.extras.presets = GrooveePresets();
      if (which == 1)
        v.kinds |= kVrimConnBluetooth;
      break;
    case 2:  // MaxxAir
      v.cutSpeed = v.penSpeed = 68, v.cutForce = v.penForce = 50;
      v.kinds |= kVrimConnBluetooth;
      v.baud = 38400;
      v.extras.presets = {VrimHpglPreset("Acetate (5 mil)", 88, 55, 0, -1, -1, true),
                          VrimHpglPreset("Aluminum (Soca Can)", 11, 170, 0, -1, -1, true),
                          VrimHpglPreset("Cardstock (Thin)", 68, 55, 0, -1, -1, true),
                          VrimHpglPreset("Cardstock (Medium)", 68, 75),
                          VrimHpglPreset("Cardstock (Thick)", 48, 95),
                          VrimHpglPreset("Chipboard (0.02\")", 48, 120, 2),
                          VrimHpglPreset("Chipboard (0.03\")", 28, 175, 2),
                          VrimHpglPreset("Craft Foam", 48, 10),
                          VrimHpglPreset("Craft Plastic (0.02\")", 48, 180, 2),
                          VrimHpglPreset("Fabric (Cotton)", 48, 75, 2),
                          VrimHpglPreset("Fabric (Denim)", 48, 160, 2),
                          VrimHpglPreset("Felt (Wool Blend)", 32, 75),
                          VrimHpglPreset("Magnet (0.035\")", 68, 180),
                          VrimHpglPreset("Paper (Copy/Printer)", 48, 15),
                          VrimHpglPreset("Posterboard", 88, 75),
                          VrimHpglPreset("Rhinestone (Flock)", 20, 60, 2),
                          VrimHpglPreset("Vellum (Light)", 88, 20),
                          VrimHpglPreset("Vellum (Heavy)", 88, 70),
                          VrimHpglPreset("Vinyl", 68, 10),
                          VrimHpglPreset("Pen", 50, 40, 0, -1, 50, false, true)};
      break;
    case 3:  // XL
      v.cutSpeed = v.penSpeed = 8, v.cutForce = v.penForce = 14;
      v.extras.presets = {VrimHpglPreset("Cardstock (Thin)", 8, 14, 0, -1, -1, true),
                          VrimHpglPreset("Cardstock (Medium)", 8, 18),
                          VrimHpglPreset("Cardstock (Thick)", 8, 24, 2),
                          VrimHpglPreset("Chipboard (0.02\")", 4, 27),
                          VrimHpglPreset("Chipboard (0.03\")", 4, 31, 2),
                          VrimHpglPreset("Fabric (Cotton)", 8, 26, 2),
                          VrimHpglPreset("Heat Transfer Vinyl", 8, 21),
                          VrimHpglPreset("Paper (Copy/Printer)", 8, 12),
                          VrimHpglPreset("Vellum (Light)", 8, 14),
                          VrimHpglPreset("Pen", 6, 10, 0, -1, 6, false, true)};
      break;
    default:  // Zing (4), Zing Air (5)
    {
      const bool air = which == 5;
      const int64_t a = air ? 16 : 10, b = air ? 11 : 9;
      v.setOriginWizard = true;
      v.cutSpeed = v.penSpeed = 10, v.cutForce = v.penForce = 50;
      v.laserX = 40, v.laserY = 910;
      v.kinds |= kVrimConnBluetooth;
      v.extras.presets = {VrimHpglPreset("Cardstock (Thin)", a, 60, 0, -1, -1, true),
                          VrimHpglPreset("Cardstock (Medium)", a, 90),
                          VrimHpglPreset("Cardstock (Thick)", b, 120, 2),
                          VrimHpglPreset("Chipboard (0.02\")", b, 140),
                          VrimHpglPreset("Chipboard (0.03\")", b, 140, 2),
                          VrimHpglPreset("Fabric (Denim)", b, 150, 4),
                          VrimHpglPreset("Fabric (Cotton)", b, 85, 2),
                          VrimHpglPreset("Felt (Wool Blend)", b, 80, 2),
                          VrimHpglPreset("Craft Foam", b, 10, 2),
                          VrimHpglPreset("Icing Sheets", a, 40),
                          VrimHpglPreset("Heat Transfer Vinyl", a, 40),
                          VrimHpglPreset("Leather (0.035\")", b, 100, 2),
                          VrimHpglPreset("Mylar (0.007\")", a, 90),
                          VrimHpglPreset("Mylar (0.009\")", b, 100, 2),
                          VrimHpglPreset("Paper (20 lb Copy)", a, 30),
                          VrimHpglPreset("Posterboard", a, 120, 2),
                          VrimHpglPreset("Rhinestone Flock", a, 85, 2),
                          VrimHpglPreset("Shrink Film", a, 130, 2),
                          VrimHpglPreset("Vellum (Medium)", a, 75),
                          VrimHpglPreset("Vellum (Heavy)", a, 90),
                          VrimHpglPreset("Vinyl (Wall,Decal)", a, 20),
                          VrimHpglPreset("Pen", air ? 10 : 9, 20, 0, -1, 10, false, true)};
      break;
    }
  }
  return v;
}

// The family's row and each sub-model's, made on first use.
const TDV_HpglModelValues& KnkValues()
{
  static const TDV_HpglModelValues values = VrimHpglFamilyRows(Knk());
  return values;
}

const TDV_HpglModelValues& KnkSubValues(int which)
{
  static const TDV_HpglModelValues values[6] = {VrimHpglFamilyRows(KnkSub(0)), VrimHpglFamilyRows(KnkSub(1)),
                                                VrimHpglFamilyRows(KnkSub(2)), VrimHpglFamilyRows(KnkSub(3)),
                                                VrimHpglFamilyRows(KnkSub(4)), VrimHpglFamilyRows(KnkSub(5))};
  return values[which];
}

}  // namespace

DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_Knk, CDV_VrimCutterSettings_HpglModel, KnkValues())
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkGroovee, CDV_VrimCutterSettings_Knk, KnkSubValues(0))
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkMaxx, CDV_VrimCutterSettings_Knk, KnkSubValues(1))
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkMaxxAir, CDV_VrimCutterSettings_Knk, KnkSubValues(2))
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkXl, CDV_VrimCutterSettings_Knk, KnkSubValues(3))
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkZing, CDV_VrimCutterSettings_Knk, KnkSubValues(4))
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkZingAir, CDV_VrimCutterSettings_Knk, KnkSubValues(5))
