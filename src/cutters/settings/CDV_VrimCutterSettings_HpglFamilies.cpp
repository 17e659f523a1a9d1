#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

#include <cstring>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace {

// The port type each port slot is reset to.
int64_t PortTypeOfSlot(int slot)
{
  switch (slot)
  {
    case kVrimPortSlotSerial: return kVrimPortSerial;
    case kVrimPortSlotParallel: return kVrimPortParallel;
    case kVrimPortSlotPrinter: return kVrimPortPrinter;
    case kVrimPortSlotBluetooth: return kVrimPortBluetooth;
    case kVrimPortSlotBluetoothLE: return kVrimPortBluetoothLE;
    case kVrimPortSlotLocalNet: return kVrimPortLocalNet;
    case kVrimPortSlotTcp: return kVrimPortTcp;
    case kVrimPortSlotAirPrint: return kVrimPortAirPrint;
    default: return kVrimPortUsb;
  }
}

const std::vector<int> kFivePorts = {kVrimPortSlotUsb, kVrimPortSlotSerial, kVrimPortSlotParallel,
                                     kVrimPortSlotBluetooth, kVrimPortSlotLocalNet};
const std::vector<int> kSixPorts = {kVrimPortSlotUsb,     kVrimPortSlotSerial,    kVrimPortSlotParallel,
                                    kVrimPortSlotPrinter, kVrimPortSlotBluetooth, kVrimPortSlotLocalNet};

TDV_HpglModelValues SignKey()
{
  TDV_HpglModelValues v;
  v.dialogFeatures = 0x8007, v.capabilities = 0x160fbd7f, v.capabilitiesEx = 0x240, v.modelFlags = 2;
  v.marks1 = "CDV_VrimRegMarksTerrak";
  v.customScorePressure = true;
  v.commandLanguage = 1;
  v.laserX = 682, v.laserY = 972, v.units = 800, v.softwareSpeed = true, v.markType = 1;
  v.kinds = kVrimConnUsb | kVrimConnPrinter;
  v.ports = kFivePorts;
  v.baud = 38400, v.flow = 12;
  return v;
}

TDV_HpglModelValues VicSign(bool subModel)
{
  TDV_HpglModelValues v;
  v.dialogFeatures = 0x8007, v.capabilities = 0x100f2d7f, v.capabilitiesEx = 0x40, v.modelFlags = 2;
  v.marks1 = "CDV_VrimRegMarks";
  v.laserX = v.laserY = subModel ? 0 : 445;
  v.cutMode = 1, v.markType = 1;
  v.ports = kSixPorts;
  v.baud = 38400, v.flow = 1;
  return v;
}

TDV_HpglModelValues Dgi(bool om)
{
  TDV_HpglModelValues v = VicSign(om);
  v.baud = 9600, v.flow = 16;
  if (om)
    v.kinds |= kVrimConnPrinter;
  return v;
}

TDV_HpglModelValues SilverBullet(bool platinum)
{
  TDV_HpglModelValues v;
  v.dialogFeatures = platinum ? 0x8007 : 0x8207, v.capabilities = 0x160fbd7f, v.capabilitiesEx = 0x260;
  v.modelFlags = 2;
  v.marks1 = "CDV_VrimRegMarksTerrak", v.marks2 = "CDV_VrimRegMarks_AutoScan";
  v.customScorePressure = v.allowNegative = v.wizard = v.oneJobPerTool = v.presetMoveSpeed = true;
  if (platinum)
  {
    v.toolCount = 2;
    v.twoTools = true;
    v.cameraName = "ENDOSCOPE HDCAM";
    v.cutSpeed = 67, v.cutForce = 8, v.penSpeed = 30, v.penForce = 5;
    v.presets = {{"Copy Paper", 67, 5, 0, -1, 67, true}, {"Pen", 30, 30, 0, -1, 30, true, true}};
  }
  else
  {
    v.cutSpeed = 67, v.cutForce = 10, v.penSpeed = 40, v.penForce = 10;
    // Negative speeds are display speeds (mm/s) the cutter converts.
    v.presets = {{"Copy Paper", -300, 50, 0, -1, -300, true}, {"Pen", -100, 30, 0, -1, -100, false, true}};
  }
  v.laserX = 682, v.laserY = 972, v.softwareSpeed = true, v.markType = 1;
  v.ports = kFivePorts;
  v.baud = 38400, v.flow = 5;
  return v;
}

TDV_HpglModelValues Knk()
{
  TDV_HpglModelValues v;
  v.dialogFeatures = 0x8207, v.capabilities = 0x360f3d7f, v.capabilitiesEx = 0x260, v.modelFlags = 2;
  v.marks1 = "CDV_VrimRegMarks";
  v.customScorePressure = v.wizard = v.oneJobPerTool = v.allowNegative = true;
  v.laserX = 572, v.laserY = 952, v.softwareSpeed = true;
  v.kinds = kVrimConnUsb | kVrimConnBluetooth;
  v.ports = kFivePorts;
  v.ports.push_back(kVrimPortSlotTcp);
  v.baud = 57600, v.flow = 5, v.tcp = 8080;
  v.clearSetOrigin = true;
  v.presets = {{"Copy Paper", 10, 50, 0, -1, -1, true}, {"Pen", 10, 30, 0, -1, 10, false, true}};
  return v;
}

std::vector<TDV_HpglPresetRow> GrooveePresets()
{
  return {{"Cardstock (Thin)", 4, 80, 0, -1, -1, true},
          {"Cardstock (Medium)", 4, 95},
          {"Cardstock (Thick)", 4, 110, 2},
          {"Craft Plastic (0.02\")", 2, 160, 2},
          {"Fabric (Cotton)", 8, 130, 2},
          {"Felt (Wool Blend)", 4, 100, 3},
          {"Craft Foam", 3, 25, 2},
          {"Gum Paste", 2, 15},
          {"Grungeboard", 2, 160, 2},
          {"Heat Transfer Vinyl", 3, 60},
          {"Magnet (Self Adhesive)", 5, 90, 2},
          {"Mylar (0.007\")", 5, 110, 2},
          {"Paper (Copy/Printer)", 6, 50},
          {"Rhinestone (Green Rubber)", 4, 75, 2},
          {"Rhinestone (Flock)", 4, 80},
          {"Shrinky Dink", 3, 130},
          {"Vellum (Light)", 7, 60},
          {"Vinyl", 5, 30},
          {"Pen", 4, 40, 0, -1, 4, false, true}};
}

TDV_HpglModelValues KnkSub(int which)
{
  TDV_HpglModelValues v = Knk();
  switch (which)
  {
    case 0:  // Groove-E
    case 1:  // Maxx
      v.cutSpeed = v.penSpeed = 4, v.cutForce = v.penForce = 80;
      v.presets = GrooveePresets();
      if (which == 1)
        v.kinds |= kVrimConnBluetooth;
      break;
    case 2:  // MaxxAir
      v.cutSpeed = v.penSpeed = 68, v.cutForce = v.penForce = 50;
      v.kinds |= kVrimConnBluetooth;
      v.baud = 38400;
      v.presets = {{"Acetate (5 mil)", 88, 55, 0, -1, -1, true},
                   {"Aluminum (Soca Can)", 11, 170, 0, -1, -1, true},
                   {"Cardstock (Thin)", 68, 55, 0, -1, -1, true},
                   {"Cardstock (Medium)", 68, 75},
                   {"Cardstock (Thick)", 48, 95},
                   {"Chipboard (0.02\")", 48, 120, 2},
                   {"Chipboard (0.03\")", 28, 175, 2},
                   {"Craft Foam", 48, 10},
                   {"Craft Plastic (0.02\")", 48, 180, 2},
                   {"Fabric (Cotton)", 48, 75, 2},
                   {"Fabric (Denim)", 48, 160, 2},
                   {"Felt (Wool Blend)", 32, 75},
                   {"Magnet (0.035\")", 68, 180},
                   {"Paper (Copy/Printer)", 48, 15},
                   {"Posterboard", 88, 75},
                   {"Rhinestone (Flock)", 20, 60, 2},
                   {"Vellum (Light)", 88, 20},
                   {"Vellum (Heavy)", 88, 70},
                   {"Vinyl", 68, 10},
                   {"Pen", 50, 40, 0, -1, 50, false, true}};
      break;
    case 3:  // XL
      v.cutSpeed = v.penSpeed = 8, v.cutForce = v.penForce = 14;
      v.presets = {{"Cardstock (Thin)", 8, 14, 0, -1, -1, true},
                   {"Cardstock (Medium)", 8, 18},
                   {"Cardstock (Thick)", 8, 24, 2},
                   {"Chipboard (0.02\")", 4, 27},
                   {"Chipboard (0.03\")", 4, 31, 2},
                   {"Fabric (Cotton)", 8, 26, 2},
                   {"Heat Transfer Vinyl", 8, 21},
                   {"Paper (Copy/Printer)", 8, 12},
                   {"Vellum (Light)", 8, 14},
                   {"Pen", 6, 10, 0, -1, 6, false, true}};
      break;
    default:  // Zing (4), Zing Air (5)
    {
      const bool air = which == 5;
      const int64_t a = air ? 16 : 10, b = air ? 11 : 9;
      v.setOriginWizard = true;
      v.cutSpeed = v.penSpeed = 10, v.cutForce = v.penForce = 50;
      v.laserX = 40, v.laserY = 910;
      v.kinds |= kVrimConnBluetooth;
      v.presets = {{"Cardstock (Thin)", a, 60, 0, -1, -1, true},
                   {"Cardstock (Medium)", a, 90},
                   {"Cardstock (Thick)", b, 120, 2},
                   {"Chipboard (0.02\")", b, 140},
                   {"Chipboard (0.03\")", b, 140, 2},
                   {"Fabric (Denim)", b, 150, 4},
                   {"Fabric (Cotton)", b, 85, 2},
                   {"Felt (Wool Blend)", b, 80, 2},
                   {"Craft Foam", b, 10, 2},
                   {"Icing Sheets", a, 40},
                   {"Heat Transfer Vinyl", a, 40},
                   {"Leather (0.035\")", b, 100, 2},
                   {"Mylar (0.007\")", a, 90},
                   {"Mylar (0.009\")", b, 100, 2},
                   {"Paper (20 lb Copy)", a, 30},
                   {"Posterboard", a, 120, 2},
                   {"Rhinestone Flock", a, 85, 2},
                   {"Shrink Film", a, 130, 2},
                   {"Vellum (Medium)", a, 75},
                   {"Vellum (Heavy)", a, 90},
                   {"Vinyl (Wall,Decal)", a, 20},
                   {"Pen", air ? 10 : 9, 20, 0, -1, 10, false, true}};
      break;
    }
  }
  return v;
}

TDV_HpglModelValues LikCut(int kind)
{
  TDV_HpglModelValues v;
  v.modelFlags = kind == 2 ? 8 : 9;
  if (kind == 0)
    v.dialogFeatures = 0x400009, v.capabilities = 0x160fbd7b, v.capabilitiesEx = 0x240;
  else if (kind == 1)
    v.dialogFeatures = 0x9, v.capabilities = 0x160fbd7b, v.capabilitiesEx = 0x240;
  else
    v.dialogFeatures = 0x400001, v.capabilities = 0x160f9d7b, v.capabilitiesEx = 0x200;
  if (kind == 2)
    v.marks1 = "CDV_VrimRegMarks_AutoScanZumbraiDrell";
  else
    v.marks1 = v.marks2 = "CDV_VrimRegMarks_AutoScanLikCut";
  v.regMarkMode = kind == 2 ? 0 : 2;
  v.toolCount = kind == 0 ? 2 : 1;
  v.oneJobPerTool = v.customScorePressure = true;
  v.commandLanguage = 0;
  v.regMarkScanFlags = 0xb;
  v.cutSpeed = 5, v.cutForce = 50, v.scorePressure = 35, v.penSpeed = 5, v.penForce = 45;
  v.softwareSpeed = true, v.markType = 3;
  if (kind == 0)
  {
    v.kinds = kVrimConnUsb | kVrimConnSerial;
    v.ports = {kVrimPortSlotUsb, kVrimPortSlotSerial, kVrimPortSlotLocalNet};
  }
  else
  {
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth;
    v.ports = {kVrimPortSlotUsb, kVrimPortSlotSerial, kVrimPortSlotBluetooth, kVrimPortSlotLocalNet};
  }
  v.baud = 38400, v.flow = 12, v.tcp = 11110, v.readTimeout = 50;
  v.twoTools = kind == 0;
  v.lowEnergyIds = true;
  v.secondToolOffset = true;
  if (kind == 0)
  {
    auto vinyl = [](const char* name, int64_t force = 60, int64_t second = 40) {
      return TDV_HpglPresetRow{name, 5, force, 0, second, 5};
    };
    v.presets = {vinyl("Basic Heat Transfer Vinyl"),
                 vinyl("Chameleon Heat Transfer Vinyl"),
                 vinyl("Chameleon Permanent Adhesive Vinyl"),
                 vinyl("Cold Color-changing Permanent Adhesive Vinyl"),
                 {"Copy Paper", 5, 40, 0, 30, 5, true},
                 vinyl("Cardstock", 50, 35),
                 vinyl("Flocked Heat Transfer Vinyl"),
                 vinyl("Glitter Cardstock"),
                 vinyl("Glitter Heat Transfer Vinyl"),
                 vinyl("Glossy Permanent Adhesive Vinyl", 35, 20),
                 vinyl("Glossy Self-adhesive Vinyl", 77, 40),
                 vinyl("Holographic Heat Transfer Vinyl"),
                 vinyl("Holographic Permanent Adhesive Vinyl"),
                 vinyl("Hot Color-changing Permanent Adhesive Vinyl", 35, 20),
                 vinyl("Matte Metallic Permanent Adhesive Vinyl"),
                 vinyl("Matte Permanent Adhesive Vinyl", 110, 40),
                 vinyl("Matte Self-adhesive Vinyl", 90, 40),
                 vinyl("Mesh Hole Heat Transfer Vinyl"),
                 vinyl("Metallic Heat Trasnfer Vinyl"),
                 vinyl("Metallic Permanent Adhesive Vinyl", 77, 40),
                 vinyl("Pattern Heat Transfer Vinyl"),
                 vinyl("Reflective Heat Transfer Vinyl", 43, 20),
                 vinyl("Shimmer Permanent Adhesive Vinyl"),
                 vinyl("Soft Metallic Permanent Adhesive Vinyl"),
                 vinyl("Sublimation Paper (105g)"),
                 vinyl("Sublimation Paper (120g)", 39, 20),
                 {"Pen", 5, 45, 0, -1, 5, true, true}};
  }
  else
  {
    const std::pair<const char*, int64_t> forces[] = {
        {"Cardstock - 66lb(180gsm)", 162}, {"Cardstock - 85lb(230gsm)", 168},
        {"Cardstock - 92lb(250gsm)", 190}, {"Cardstock - Glitter", 179},
        {"Cardstock - Metallic", 184}, {"EVA Foam", 154},
        {"Faux Leather", 165}, {"Heat Transfer Vinyl", 148},
        {"Heat Transfer Vinyl - 3D Puff", 154}, {"Heat Transfer Vinyl - Chameleon", 144},
        {"Heat Transfer Vinyl - Flocked", 142}, {"Heat Transfer Vinyl - Glitter", 160},
        {"Heat Transfer Vinyl - Glitter Puff", 150}, {"Heat Transfer Vinyl - Glow In The Dark", 148},
        {"Heat Transfer Vinyl - Holographic", 164}, {"Heat Transfer Vinyl - Mesh", 146},
        {"Heat Transfer Vinyl - Metallic Foil", 146}, {"Heat Transfer Vinyl - Patterned", 148},
        {"Heat Transfer Vinyl - PVC", 148}, {"Heat Transfer Vinyl - Reflective", 148},
        {"Heat Transfer Vinyl - Sportflex", 148}, {"Party Foil", 143},
        {"Photo Paper - 66lb(180gsm)", 167}, {"Photo Paper - 74lb(200gsm)", 170},
        {"Vellum", 162}, {"Vinyl", 150},
        {"Vinyl - Glitter", 149}, {"Vinyl - Holographic", 148},
        {"Vinyl - Matte Metallic", 142}, {"Vinyl - Mirror Metallic", 132},
        {"Vinyl - Reflective", 140}, {"Vinyl - Stencil", 143},
        {"Window Cling", 150}};
    bool first = true;
    for (const auto& [name, force] : forces)
    {
      v.presets.push_back({name, 17, force, 0, 80, -1, first});
      first = false;
    }
    for (const char* name : {"Chameleon Heat Transfer Vinyl", "Chameleon Permanent Adhesive Vinyl",
                             "Cold Color-changing Permanent Adhesive Vinyl"})
      v.presets.push_back({name, 5, 60, 0, 40, 5});
    v.presets.push_back({"Pen", 17, 140, 0, -1, 5, true, true});
  }
  return v;
}

TDV_HpglModelValues Primera()
{
  TDV_HpglModelValues v;
  v.dialogFeatures = 0xc1, v.capabilities = 0x160fbd7f, v.capabilitiesEx = 0x60, v.modelFlags = 2;
  v.marks1 = "CDV_VrimRegMarksTerrak", v.marks2 = "CDV_VrimRegMarks_AutoScan";
  v.allowNegative = v.wizard = v.oneJobPerTool = true;
  v.bladeOffset = 10, v.overcut = 20;
  v.laserX = 682, v.laserY = 972, v.units = 1000, v.softwareSpeed = true, v.markType = 1;
  v.kinds = kVrimConnUsb | kVrimConnPrinter;
  v.last = kVrimLastPrinter;
  v.ports = kFivePorts;
  v.baud = 38400, v.flow = 5;
  v.bladeIntoTool = true;
  return v;
}

TDV_HpglModelValues Marsh(bool stencil)
{
  TDV_HpglModelValues v = VicSign(stencil);
  v.baud = 9600, v.flow = 1;
  return v;
}

}  // namespace

CDV_VrimCutterSettings_HpglModel::CDV_VrimCutterSettings_HpglModel(CDV_VrimCutter* cutter, const char* modelName,
                                                                   const TDV_HpglModelValues& values)
    : CDV_VrimCutterSettings_Hpgl(cutter, modelName), m_Values(values)
{
  if (values.twoTools)
  {
    m_pMaterialPresets2 = std::make_unique<CDV_VrimCutMaterialPresetManagerRef>("", &m_MaterialPresetsOwn);
    m_pBladePresets2 = std::make_unique<CDV_VrimBladePresetManagerRef>("", &m_BladePresetsOwn);
  }
  if (values.marks1)
    m_pMarks1.reset(CreateRegMarks(values.marks1, cutter));
  if (values.marks2)
    m_pMarks2.reset(CreateRegMarks(values.marks2, cutter));
  m_nDialogFeatures |= values.dialogFeatures;
  m_nCapabilities |= values.capabilities;
  m_nCapabilitiesEx |= values.capabilitiesEx;
  if (values.modelFlags)
    m_nModelFlags = values.modelFlags;
  if (values.commandLanguage >= 0)
    m_nCommandLanguage = values.commandLanguage;
  if (values.toolCount > 0)
    m_nToolCount = values.toolCount;
  if (values.regMarkScanFlags)
    m_nRegMarkScanFlags = values.regMarkScanFlags;
  m_bCustomScorePressure |= values.customScorePressure;
  m_bAllowNegativeCoords |= values.allowNegative;
  m_bWizardOption |= values.wizard;
  m_bOneJobPerTool |= values.oneJobPerTool;
  m_bPresetMoveSpeed |= values.presetMoveSpeed;
  m_bSetOriginWizard |= values.setOriginWizard;
  if (values.cutSpeed >= 0)
    m_nDefaultCutSpeed = values.cutSpeed;
  if (values.cutForce >= 0)
    m_nDefaultCutForce = values.cutForce;
  if (values.penSpeed >= 0)
    m_nDefaultPenSpeed = values.penSpeed;
  if (values.penForce >= 0)
    m_nDefaultPenForce = values.penForce;
  if (values.scorePressure >= 0)
    m_nDefaultScorePressure = values.scorePressure;
  if (values.bladeOffset >= 0)
    m_nDefaultBladeOffset = values.bladeOffset;
  if (values.overcut >= 0)
    m_nDefaultOvercut = values.overcut;
  if (values.cameraName)
    m_strCameraName.Assign(values.cameraName);
  if (m_pMarks1)
    m_pMarks1->SetDefaults();
  if (m_pMarks2)
    m_pMarks2->SetDefaults();
}

CDV_VrimCutterSettings_HpglModel::~CDV_VrimCutterSettings_HpglModel() = default;

void CDV_VrimCutterSettings_HpglModel::SetDefaults(uint64_t flags)
{
  const TDV_HpglModelValues& v = m_Values;
  m_nDefaultLaserOffsetX = v.laserX;
  m_nDefaultLaserOffsetY = v.laserY;
  if (flags & kVrimDefaultsLaserOffset)
  {
    m_nLaserOffsetX = v.laserX;
    m_nLaserOffsetY = v.laserY;
  }
  SetHpglGroups(flags & ~static_cast<uint64_t>(kVrimDefaultsCutMode), v.units, v.softwareSpeed);
  if (flags & kVrimDefaultsOriginOffset && v.clearSetOrigin)
    m_dSetOriginX = m_dSetOriginY = 0.0;
  if (flags & kVrimDefaultsCutMode)
    m_nCutMode = v.cutMode;
  if ((flags & kVrimDefaultsRegMarkType) && v.markType >= 0)
    m_nRegMarkType = v.markType;
  m_nConnectionKinds = v.kinds;
  m_nLastConnection = v.last;
  if (flags & kVrimDefaultsPorts)
    for (int slot : v.ports)
      m_Ports[slot].Reset(static_cast<uint32_t>(PortTypeOfSlot(slot)));
  if (flags & kVrimDefaultsLine)
  {
    SetLineDefaults(v.baud, v.flow);
    if (v.tcp >= 0)
      m_SerialLine.m_nTcpPort = v.tcp;
    if (v.readTimeout >= 0)
      m_SerialLine.m_nReadTimeout = v.readTimeout;
  }
  if ((flags & kVrimDefaultsLine) && v.lowEnergyIds)
    SetLowEnergyIds();
  if ((flags & 0x40000) && v.secondToolOffset)
  {
    m_nRotaryToolOffsetX = 1092;
    m_nRotaryToolOffsetY = 0;
  }
  if ((flags & kVrimDefaultsBladeComp) && v.bladeIntoTool)
    if (CDV_VrimCutterSettingsToolData* tool = GetCutTool(0))
    {
      tool->m_dBladeOffset = static_cast<double>(m_nDefaultBladeOffset);
      tool->m_dOvercut = static_cast<double>(m_nDefaultOvercut);
    }
}

bool CDV_VrimCutterSettings_HpglModel::SetCurrentTool(int64_t index)
{
  if (!CDV_VrimCutterSettings_Hpgl::SetCurrentTool(index))
    return false;
  if (m_Values.twoTools)
  {
    m_pMaterialPresets = index == 1 ? m_pMaterialPresets2.get() : &m_MaterialPresetsOwn;
    m_pBladePresets = index == 1 ? m_pBladePresets2.get() : &m_BladePresetsOwn;
  }
  return true;
}

CDV_VrimBladePresetManager* CDV_VrimCutterSettings_HpglModel::GetBladePresets(int64_t tool)
{
  if (!m_Values.twoTools)
    return CDV_VrimCutterSettings_Hpgl::GetBladePresets(tool);
  return tool == 1 ? static_cast<CDV_VrimBladePresetManager*>(m_pBladePresets2.get()) : &m_BladePresetsOwn;
}

CDV_VrimCutMaterialPresetManager* CDV_VrimCutterSettings_HpglModel::GetMaterialPresets(int64_t tool)
{
  if (!m_Values.twoTools)
    return CDV_VrimCutterSettings_Hpgl::GetMaterialPresets(tool);
  return tool == 1 ? static_cast<CDV_VrimCutMaterialPresetManager*>(m_pMaterialPresets2.get()) : &m_MaterialPresetsOwn;
}

void CDV_VrimCutterSettings_HpglModel::FillCarriageList(CDV_ControlDropList* list)
{
  if (!m_Values.twoTools || !list)
  {
    CDV_VrimCutterSettings_Hpgl::FillCarriageList(list);
    return;
  }
  list->ResetContent();
  list->AddString("1 (right)");
  list->AddString("2 (left)");
}

void CDV_VrimCutterSettings_HpglModel::CreateDefaultMaterialPresets()
{
  AddDefaultMaterialPresets(&m_MaterialPresetsOwn);
  if (m_pMaterialPresets2)
    AddDefaultMaterialPresets(m_pMaterialPresets2.get());
}

void CDV_VrimCutterSettings_HpglModel::SetLowEnergyIds()
{
  // The machines' GATT service and its two characteristics.
  m_SerialLine.m_strLineIds[0].Assign("00010203-0405-0607-0809-0A0B0C0DFFE0");
  m_SerialLine.m_strLineIds[1].Assign("00010203-0405-0607-0809-0A0B0C0DFFE0");
  m_SerialLine.m_strLineIds[2].Assign("00010203-0405-0607-0809-0A0B0C0DFFE1");
  m_SerialLine.m_strLineIds[3].Assign("00010203-0405-0607-0809-0A0B0C0DFFE2");
}

void CDV_VrimCutterSettings_HpglModel::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  if (!manager)
    return;
  if (m_Values.presets.empty())
  {
    CDV_VrimCutterSettings::AddDefaultCutPresets(manager);
    return;
  }
  auto speed = [this](int64_t value) {
    return value < 0 && m_pCutter ? m_pCutter->DisplayToDeviceSpeed(-value) : value;
  };
  for (const TDV_HpglPresetRow& row : m_Values.presets)
  {
    auto* preset = new CDV_VrimCutMaterialPreset(row.name, speed(row.speed), row.force, row.pen ? kVrimToolDraw : kVrimToolCut);
    if (row.passes > 0)
      preset->SetPasses(row.passes, true);
    if (row.second >= 0)
      preset->SetSecondPressure(row.second, true);
    if (row.msp != -1)
      preset->SetMoveSpeed(speed(row.msp), true);
    if (row.pen)
      preset->SetHolder(m_BladePresetsOwn.GetDrawCustomPreset(), true);
    if (!manager->AddBuiltInPreset(preset, row.selected))
      delete preset;
  }
}

#define DV_HPGL_MODEL_CTOR(Name, Base, Values)                                           \
  Name::Name(CDV_VrimCutter* cutter, const char* modelName) : Base(cutter, modelName, Values) {}

namespace {
const TDV_HpglModelValues kSignKey = SignKey();
const TDV_HpglModelValues kVicSign = VicSign(false);
const TDV_HpglModelValues kVicSignSub = VicSign(true);
const TDV_HpglModelValues kDgi = Dgi(false);
const TDV_HpglModelValues kDgiOm = Dgi(true);
const TDV_HpglModelValues kSilverBullet = SilverBullet(false);
const TDV_HpglModelValues kPlatinumPro = SilverBullet(true);
const TDV_HpglModelValues kKnk = Knk();
const TDV_HpglModelValues kKnkSub[6] = {KnkSub(0), KnkSub(1), KnkSub(2), KnkSub(3), KnkSub(4), KnkSub(5)};
const TDV_HpglModelValues kLikCut[3] = {LikCut(0), LikCut(1), LikCut(2)};
const TDV_HpglModelValues kPrimera = Primera();
const TDV_HpglModelValues kMarsh = Marsh(false);
const TDV_HpglModelValues kMarshStencil = Marsh(true);
}  // namespace

DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_SignKey, CDV_VrimCutterSettings_HpglModel, kSignKey)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_SignKeySK, CDV_VrimCutterSettings_SignKey, kSignKey)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_SignKeySKA, CDV_VrimCutterSettings_SignKey, kSignKey)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSign, CDV_VrimCutterSettings_HpglModel, kVicSign)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSignHL, CDV_VrimCutterSettings_VicSign, kVicSignSub)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSignHP, CDV_VrimCutterSettings_VicSign, kVicSignSub)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSignHS, CDV_VrimCutterSettings_VicSign, kVicSignSub)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSignHSF, CDV_VrimCutterSettings_VicSign, kVicSignSub)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSignHSQ, CDV_VrimCutterSettings_VicSign, kVicSignSub)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSignHW, CDV_VrimCutterSettings_VicSign, kVicSignSub)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSignHWF, CDV_VrimCutterSettings_VicSign, kVicSignSub)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_VicSignHWQ, CDV_VrimCutterSettings_VicSign, kVicSignSub)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_Dgi, CDV_VrimCutterSettings_HpglModel, kDgi)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_DgiOm, CDV_VrimCutterSettings_Dgi, kDgiOm)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_SilverBullet, CDV_VrimCutterSettings_HpglModel, kSilverBullet)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_SilverBulletPlatinumPro, CDV_VrimCutterSettings_HpglModel, kPlatinumPro)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_Knk, CDV_VrimCutterSettings_HpglModel, kKnk)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkGroovee, CDV_VrimCutterSettings_Knk, kKnkSub[0])
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkMaxx, CDV_VrimCutterSettings_Knk, kKnkSub[1])
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkMaxxAir, CDV_VrimCutterSettings_Knk, kKnkSub[2])
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkXl, CDV_VrimCutterSettings_Knk, kKnkSub[3])
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkZing, CDV_VrimCutterSettings_Knk, kKnkSub[4])
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_KnkZingAir, CDV_VrimCutterSettings_Knk, kKnkSub[5])
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_Primera, CDV_VrimCutterSettings_HpglModel, kPrimera)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_Marsh, CDV_VrimCutterSettings_HpglModel, kMarsh)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_MarshStencilExpress, CDV_VrimCutterSettings_Marsh, kMarshStencil)

#undef DV_HPGL_MODEL_CTOR

void CDV_VrimCutterSettings_Primera::GetConnectionTypeList(std::vector<int64_t>& types)
{
  types = {kVrimLastPrinter, kVrimLastParallel, kVrimLastUsb};
}

CDV_VrimCutterSettings_LikCutBase::CDV_VrimCutterSettings_LikCutBase(CDV_VrimCutter* cutter, const char* modelName,
                                                                     const TDV_HpglModelValues& values,
                                                                     const char* deviceId, int kind)
    : CDV_VrimCutterSettings_HpglModel(cutter, modelName, values), m_pszDeviceId(deviceId), m_nKind(kind)
{
}

bool CDV_VrimCutterSettings_LikCutBase::AcceptsDeviceId(const char* identification)
{
  return identification && std::strstr(identification, m_pszDeviceId) != nullptr;
}

int64_t CDV_VrimCutterSettings_LikCutBase::ConvertForce(int64_t value)
{
  if (m_nKind != 0)
    return value * 5;
  return value <= 10 ? 10 : value * 8 / 11;
}

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_LikCutBase::GetRegMarks()
{
  switch (m_nKind)
  {
    case 0: return m_nRegMarkType == 0 ? m_pMarks1.get() : m_pMarks2.get();
    case 1: return m_pMarks2.get();
    default: return nullptr;
  }
}

void CDV_VrimCutterSettings_LikCutBase::CreateDefaultMaterialPresets()
{
  if (m_nKind == 0)
  {
    CDV_VrimCutterSettings_HpglModel::CreateDefaultMaterialPresets();
    return;
  }
  // Straight into the record's own manager, the custom presets untouched.
  AddDefaultCutPresets(&m_MaterialPresetsOwn);
}

CDV_VrimCutterSettings_LikCut::CDV_VrimCutterSettings_LikCut(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_LikCutBase(cutter, modelName, kLikCut[0], "RT_GA01", 0)
{
}

CDV_VrimCutterSettings_LikCutS41::CDV_VrimCutterSettings_LikCutS41(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_LikCutBase(cutter, modelName, kLikCut[1], "S41", 1)
{
}

CDV_VrimCutterSettings_LikCutS501::CDV_VrimCutterSettings_LikCutS501(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_LikCutBase(cutter, modelName, kLikCut[2], "S501", 2)
{
}
