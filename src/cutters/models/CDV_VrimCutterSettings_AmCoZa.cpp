#include "cutters/models/CDV_VrimCutterSettings_AmCoZa.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "ui/CDV_ControlDropList.h"

namespace {

// The mark layout "3tbr" that the Terrak-style sets get.
constexpr int32_t kMarkType3tbr = 13;

CDV_VrimAmCoZaValues Values(int32_t commandLanguage, int64_t baud, int64_t flow, int64_t units)
{
    CDV_VrimAmCoZaValues values;
    values.m_nCommandLanguage = commandLanguage;
    values.m_nBaud = baud;
    values.m_nFlow = flow;
    values.m_nUnits = units;
    return values;
}

// The models that read the marks with their sensor.
CDV_VrimAmCoZaValues SensorValues(int32_t commandLanguage, uint64_t kindWord, int32_t regMarkType, const char* marks)
{
    CDV_VrimAmCoZaValues values = Values(commandLanguage, 38400, 8, 1016);
    values.m_nKindWord = kindWord;
    values.m_nRegMarkType = regMarkType;
    values.m_pszMarkClass = marks;
    values.m_bSensorMarks = true;
    return values;
}

}  // namespace

CDV_VrimCutterSettings_AmCoZaBase::CDV_VrimCutterSettings_AmCoZaBase(CDV_VrimCutter* cutter, const char* modelName,
                                                                     const CDV_VrimAmCoZaValues& values)
    : CDV_VrimCutterSettings_Hpgl(cutter, modelName), m_Values(values)
{
    m_pMarks.reset(CreateRegMarks(values.m_pszMarkClass, cutter));
    if (values.m_bSensorMarks) {
        m_nDialogFeatures |= 0x4008007;
        m_nCapabilities |= 0x102fad7f;
        m_nRegMarkScanFlags = 1;
    } else {
        m_nDialogFeatures |= 0x8007;
        m_nCapabilities |= 0x102fad7f;
    }
    m_nCapabilitiesEx |= 0x40;
    m_nModelFlags = values.m_nKindWord;
    m_nCommandLanguage = values.m_nCommandLanguage;
    if (m_pMarks) {
        m_pMarks->SetDefaults();
        if (!values.m_bSensorMarks)
            m_pMarks->SetMarkType(kMarkType3tbr);
    }
}

CDV_VrimCutterSettings_AmCoZaBase::~CDV_VrimCutterSettings_AmCoZaBase() = default;

void CDV_VrimCutterSettings_AmCoZaBase::SetDefaults(uint64_t flags)
{
    m_nDefaultLaserOffsetX = 0;
    m_nDefaultLaserOffsetY = 0;
    m_nConnectionKinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
    m_nLastConnection = kVrimLastUsb;
    if (flags & kVrimDefaultsLaserOffset)
        m_nLaserOffsetX = m_nLaserOffsetY = 0;
    SetHpglGroups(flags, m_Values.m_nUnits, true);
    if (flags & kVrimDefaultsRegMarkType)
        m_nRegMarkType = m_Values.m_nRegMarkType;
    if (flags & kVrimDefaultsPorts) {
        m_Ports[kVrimPortSlotUsb].Reset(kVrimPortUsb);
        m_Ports[kVrimPortSlotUsb2].Reset(kVrimPortUsbLocation);
        m_Ports[kVrimPortSlotSerial].Reset(kVrimPortSerial);
        m_Ports[kVrimPortSlotParallel].Reset(kVrimPortParallel);
        m_Ports[kVrimPortSlotBluetooth].Reset(kVrimPortBluetooth);
        m_Ports[kVrimPortSlotLocalNet].Reset(kVrimPortLocalNet);
        m_Ports[kVrimPortSlotTcp].Reset(kVrimPortTcp);
    }
    if (flags & kVrimDefaultsLine) {
        SetLineDefaults(m_Values.m_nBaud, m_Values.m_nFlow);
        m_SerialLine.m_nTcpPort = 9100;
    }
}

CDV_VrimCutterSettings_AmCoZaHpgl::CDV_VrimCutterSettings_AmCoZaHpgl(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, Values(1, 9600, 12, 1000))
{
}

CDV_VrimCutterSettings_AmCoZaDmpl::CDV_VrimCutterSettings_AmCoZaDmpl(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, Values(2, 9600, 12, 1000))
{
}

CDV_VrimCutterSettings_AmCoZaVSeriesCom::CDV_VrimCutterSettings_AmCoZaVSeriesCom(CDV_VrimCutter* cutter,
                                                                                 const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, Values(1, 9600, 12, 1000))
{
}

CDV_VrimCutterSettings_AmCoZaVSeriesPrinter::CDV_VrimCutterSettings_AmCoZaVSeriesPrinter(CDV_VrimCutter* cutter,
                                                                                         const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, Values(1, 38400, 12, 1000))
{
}

CDV_VrimCutterSettings_AmCoZaVSmartV3::CDV_VrimCutterSettings_AmCoZaVSmartV3(CDV_VrimCutter* cutter,
                                                                             const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, Values(1, 38400, 8, 1016))
{
}

CDV_VrimCutterSettings_AmCoZaVAutoV6::CDV_VrimCutterSettings_AmCoZaVAutoV6(CDV_VrimCutter* cutter,
                                                                           const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, SensorValues(2, 2, 1, "CDV_VrimRegMarks_AutoScanGaldor"))
{
}

CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360::CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360(CDV_VrimCutter* cutter,
                                                                                             const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, SensorValues(2, 8, 3, "CDV_VrimRegMarks_AutoScanGaldor"))
{
}

CDV_VrimCutterSettings_AmCoZaFlatCut::CDV_VrimCutterSettings_AmCoZaFlatCut(CDV_VrimCutter* cutter,
                                                                           const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName,
                                        SensorValues(1, 8, 3, "CDV_VrimRegMarks_AutoScanCircleGaldor")),
      m_MaterialPresets2("", &m_MaterialPresetsOwn), m_BladePresets2("", &m_BladePresetsOwn)
{
    m_nCapabilities |= 0x502fad7f;
    m_nToolCount = 2;
}

CDV_VrimCutterSettings_AmCoZaFlatCut::~CDV_VrimCutterSettings_AmCoZaFlatCut()
{
    m_pMaterialPresets = &m_MaterialPresetsOwn;
    m_pBladePresets = &m_BladePresetsOwn;
}

bool CDV_VrimCutterSettings_AmCoZaFlatCut::SetCurrentTool(int64_t index)
{
    if (!CDV_VrimCutterSettings::SetCurrentTool(index))
        return false;
    m_pMaterialPresets = index == 1 ? &m_MaterialPresets2 : &m_MaterialPresetsOwn;
    m_pBladePresets = index == 1 ? static_cast<CDV_VrimBladePresetManager*>(&m_BladePresets2) : &m_BladePresetsOwn;
    return true;
}

CDV_VrimBladePresetManager* CDV_VrimCutterSettings_AmCoZaFlatCut::GetBladePresets(int64_t tool)
{
    return tool == 1 ? static_cast<CDV_VrimBladePresetManager*>(&m_BladePresets2) : &m_BladePresetsOwn;
}

CDV_VrimCutMaterialPresetManager* CDV_VrimCutterSettings_AmCoZaFlatCut::GetMaterialPresets(int64_t tool)
{
    return tool == 1 ? static_cast<CDV_VrimCutMaterialPresetManager*>(&m_MaterialPresets2) : &m_MaterialPresetsOwn;
}

void CDV_VrimCutterSettings_AmCoZaFlatCut::FillToolHeadDropList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("1 (L)");
    list->AddString("2 (R)");
}
