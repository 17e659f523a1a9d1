#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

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
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_Marsh, CDV_VrimCutterSettings_HpglModel, kMarsh)
DV_HPGL_MODEL_CTOR(CDV_VrimCutterSettings_MarshStencilExpress, CDV_VrimCutterSettings_Marsh, kMarshStencil)
