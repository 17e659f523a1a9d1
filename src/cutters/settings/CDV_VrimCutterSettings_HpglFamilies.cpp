#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

#include <cstring>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

using S = CDV_VrimCutterSettings;

TDV_VrimPresetRow VrimHpglPreset(const char* name, int64_t speed, int64_t force, int64_t passes, int64_t second,
                                 int64_t msp, bool selected, bool pen)
{
  return {name, speed, force, pen ? kVrimToolDraw : kVrimToolCut, selected, pen, passes > 0 ? passes : -1, second, msp};
}

namespace {

TDV_HpglModelValues SignKey()
{
  TDV_HpglModelValues v;
  static_cast<TDV_VrimHpglRecordValues&>(v) = VrimHpglLaserRow(1, 800, kVrimConnUsb | kVrimConnPrinter, 38400, 12);
  return v;
}

TDV_HpglModelValues VicSign(bool subModel)
{
  TDV_HpglModelValues v;
  v.features = 0x8007, v.word1 = 0x100f2d7f, v.word2 = 0x40, v.kind = 2;
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.laserX = v.laserY = subModel ? 0 : 445;
  v.cutMode = 1, v.regMarkType = 1;
  v.ports = VrimHpglSixPorts();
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

TDV_HpglModelValues LikCut(int kind)
{
  TDV_HpglModelValues v;
  v.kind = kind == 2 ? 8 : 9;
  if (kind == 0)
    v.features = 0x400009, v.word1 = 0x160fbd7b, v.word2 = 0x240;
  else if (kind == 1)
    v.features = 0x9, v.word1 = 0x160fbd7b, v.word2 = 0x240;
  else
    v.features = 0x400001, v.word1 = 0x160f9d7b, v.word2 = 0x200;
  if (kind == 2)
    v.marks = EDV_VrimRegMarksClass::AutoScanZumbraiDrell;
  else
    v.marks = v.marks2 = EDV_VrimRegMarksClass::AutoScanLikCut;
  v.regMarkMode = kind == 2 ? 0 : 2;
  v.toolCount = kind == 0 ? 2 : 1;
  v.mergeJobsPerTool = v.scorePressure = true;
  v.commandLanguage = 0;
  v.forceScan = 0xb;
  v.cutSpeed = 5, v.cutForce = 50, v.scoreDefault = 35, v.penSpeed = 5, v.penForce = 45;
  v.softwareSpeed = true, v.regMarkType = 3;
  if (kind == 0)
  {
    v.kinds = kVrimConnUsb | kVrimConnSerial;
    v.ports = {{kVrimPortSlotUsb, kVrimPortUsb}, {kVrimPortSlotSerial, kVrimPortSerial},
               {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
  }
  else
  {
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth;
    v.ports = {{kVrimPortSlotUsb, kVrimPortUsb}, {kVrimPortSlotSerial, kVrimPortSerial},
               {kVrimPortSlotBluetooth, kVrimPortBluetooth}, {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
  }
  v.baud = 38400, v.flow = 12, v.tcp = 11110, v.extras.readTimeout = 50;
  v.twoTools = kind == 0;
  v.lowEnergyIds = true;
  v.secondToolOffset = true;
  if (kind == 0)
  {
    auto vinyl = [](const char* name, int64_t force = 60, int64_t second = 40) {
      return VrimHpglPreset(name, 5, force, 0, second, 5);
    };
    v.extras.presets = {vinyl("Basic Heat Transfer Vinyl"),
                        vinyl("Chameleon Heat Transfer Vinyl"),
                        vinyl("Chameleon Permanent Adhesive Vinyl"),
                        vinyl("Cold Color-changing Permanent Adhesive Vinyl"),
                        VrimHpglPreset("Copy Paper", 5, 40, 0, 30, 5, true),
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
                        VrimHpglPreset("Pen", 5, 45, 0, -1, 5, true, true)};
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
      v.extras.presets.push_back(VrimHpglPreset(name, 17, force, 0, 80, -1, first));
      first = false;
    }
    for (const char* name : {"Chameleon Heat Transfer Vinyl", "Chameleon Permanent Adhesive Vinyl",
                             "Cold Color-changing Permanent Adhesive Vinyl"})
      v.extras.presets.push_back(VrimHpglPreset(name, 5, 60, 0, 40, 5));
    v.extras.presets.push_back(VrimHpglPreset("Pen", 17, 140, 0, -1, 5, true, true));
  }
  return v;
}

TDV_HpglModelValues Primera()
{
  TDV_HpglModelValues v;
  v.features = 0xc1, v.word1 = 0x160fbd7f, v.word2 = 0x60, v.kind = 2;
  v.marks = EDV_VrimRegMarksClass::Terrak, v.marks2 = EDV_VrimRegMarksClass::AutoScan;
  v.deviceOption = v.wizard = v.mergeJobsPerTool = true;
  v.bladeOffset = 10, v.overcut = 20;
  v.laserX = 682, v.laserY = 972, v.units = 1000, v.softwareSpeed = true, v.regMarkType = 1;
  v.kinds = kVrimConnUsb | kVrimConnPrinter;
  v.last = kVrimLastPrinter;
  v.ports = VrimHpglFivePorts();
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
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, values.table, values.extras),
      m_Values(values)
{
  if (values.marks2)
    m_pMarks2.reset(CreateRegMarks(*values.marks2, cutter));
  if (values.cameraName)
    m_strCameraName.Assign(values.cameraName);
  if (m_pMarks2)
    m_pMarks2->SetDefaults();
}

CDV_VrimCutterSettings_HpglModel::~CDV_VrimCutterSettings_HpglModel() = default;

void CDV_VrimCutterSettings_HpglModel::SetDefaults(uint64_t flags)
{
  TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>::SetDefaults(flags);
  const TDV_HpglModelValues& v = m_Values;
  if ((flags & kVrimDefaultsLine) && v.lowEnergyIds)
    SetLowEnergyIds();
  if ((flags & kVrimDefaultsBladeComp) && v.bladeIntoTool)
    if (CDV_VrimCutterSettingsToolData* tool = GetCutTool(0))
    {
      tool->m_dBladeOffset = static_cast<double>(m_nDefaultBladeOffset);
      tool->m_dOvercut = static_cast<double>(m_nDefaultOvercut);
    }
}

void CDV_VrimCutterSettings_HpglModel::FillCarriageList(CDV_ControlDropList* list)
{
  if (m_Values.twoTools)
    VrimFillTwoToolList(list, "1 (right)", "2 (left)");
  else
    CDV_VrimCutterSettings_Hpgl::FillCarriageList(list);
}

void CDV_VrimCutterSettings_HpglModel::SetLowEnergyIds()
{
  // The machines' GATT service and its two characteristics.
  m_SerialLine.m_strLineIds[0].Assign("00010203-0405-0607-0809-0A0B0C0DFFE0");
  m_SerialLine.m_strLineIds[1].Assign("00010203-0405-0607-0809-0A0B0C0DFFE0");
  m_SerialLine.m_strLineIds[2].Assign("00010203-0405-0607-0809-0A0B0C0DFFE1");
  m_SerialLine.m_strLineIds[3].Assign("00010203-0405-0607-0809-0A0B0C0DFFE2");
}

TDV_HpglModelValues VrimHpglFamilyRows(TDV_HpglModelValues v)
{
  if (v.toolCount > 0)
    v.moreConstructor.push_back(VrimDefault<int64_t>(0, &S::m_nToolCount, v.toolCount));
  if (v.wizard)
    v.moreConstructor.push_back(VrimDefault<bool>(0, &S::m_bWizardOption, true));
  if (v.setOriginWizard)
    v.moreConstructor.push_back(VrimDefault<bool>(0, &S::m_bSetOriginWizard, true));
  if (v.clearSetOrigin)
    v.moreDefaults = VrimJoinRows(v.moreDefaults, VrimHpglSetOriginRows());
  if (v.secondToolOffset)
  {
    v.moreDefaults.push_back(VrimDefault<int64_t>(0x40000, &S::m_nRotaryToolOffsetX, 1092));
    v.moreDefaults.push_back(VrimDefault<int64_t>(0x40000, &S::m_nRotaryToolOffsetY, 0));
  }
  v.table = MakeHpglRecordTable(v);
  return v;
}

namespace {

const TDV_HpglModelValues kSignKey = VrimHpglFamilyRows(SignKey());
const TDV_HpglModelValues kVicSign = VrimHpglFamilyRows(VicSign(false));
const TDV_HpglModelValues kVicSignSub = VrimHpglFamilyRows(VicSign(true));
const TDV_HpglModelValues kDgi = VrimHpglFamilyRows(Dgi(false));
const TDV_HpglModelValues kDgiOm = VrimHpglFamilyRows(Dgi(true));
const TDV_HpglModelValues kSilverBullet = VrimHpglFamilyRows(SilverBullet(false));
const TDV_HpglModelValues kPlatinumPro = VrimHpglFamilyRows(SilverBullet(true));
const TDV_HpglModelValues kLikCut[3] = {VrimHpglFamilyRows(LikCut(0)), VrimHpglFamilyRows(LikCut(1)),
                                        VrimHpglFamilyRows(LikCut(2))};
const TDV_HpglModelValues kPrimera = VrimHpglFamilyRows(Primera());
const TDV_HpglModelValues kMarsh = VrimHpglFamilyRows(Marsh(false));
const TDV_HpglModelValues kMarshStencil = VrimHpglFamilyRows(Marsh(true));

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
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_Primera, CDV_VrimCutterSettings_HpglModel, kPrimera)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_Marsh, CDV_VrimCutterSettings_HpglModel, kMarsh)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_MarshStencilExpress, CDV_VrimCutterSettings_Marsh, kMarshStencil)

CDV_VrimCutterSettings_SilverBulletPlatinumPro::CDV_VrimCutterSettings_SilverBulletPlatinumPro(CDV_VrimCutter* cutter,
                                                                                               const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglModel>(cutter, modelName, kPlatinumPro)
{
  m_bPresetsPerTool = true;
}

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
    case 0: return m_nRegMarkType == 0 ? m_pMarks.get() : m_pMarks2.get();
    case 1: return m_pMarks2.get();
    default: return nullptr;
  }
}

void CDV_VrimCutterSettings_LikCutBase::CreateDefaultMaterialPresets()
{
  // Straight into the record's own manager, the custom presets untouched (the S31's two-tool
  // layer fills both of its managers instead).
  AddDefaultCutPresets(&m_MaterialPresetsOwn);
}

CDV_VrimCutterSettings_LikCut::CDV_VrimCutterSettings_LikCut(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_LikCutBase>(cutter, modelName, kLikCut[0], "RT_GA01", 0)
{
  m_bPresetsPerTool = true;
}

CDV_VrimCutterSettings_LikCutS41::CDV_VrimCutterSettings_LikCutS41(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_LikCutBase(cutter, modelName, kLikCut[1], "S41", 1)
{
}

CDV_VrimCutterSettings_LikCutS501::CDV_VrimCutterSettings_LikCutS501(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_LikCutBase(cutter, modelName, kLikCut[2], "S501", 2)
{
}
