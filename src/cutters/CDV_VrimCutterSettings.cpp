/*
 * Holds the base behaviour of one cutter model's settings record: its defaults, preset file names,
 * unit conversions, port records and drop list contents. The constructor applies the base defaults
 * and derives the preset file names from the model name. Lengths are kept in device units and
 * converted on the way in and out with separate X and Y resolutions, so those must stay at least
 * 1. The last connection type selects which port record counts as current. Many list and model
 * methods are deliberately plain answers or empty bodies, and the small integer settings are
 * turned into texts or working values through tables and switches.
 */
#include "cutters/CDV_VrimCutterSettings.h"

#include <cmath>
#include <cstring>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "foundation/CDV_NumberText.h"
#include "ui/CDV_ControlDropList.h"

namespace {

constexpr double kMmPerInch = 25.4;

// Looks a text up in a table of texts indexed by value.
template <size_t N>
const char* TextOf(const char* const (&table)[N], int64_t value)
{
    // The range check comes before the index, so a value outside the table gives null: in the cut
    // mode table 2 gives "center" and 3 gives null.
    return value >= 0 && value < static_cast<int64_t>(N) ? table[value] : nullptr;
}

// The reverse of TextOf: the position of the matching text becomes the value, so "dmpl" in the
// command language table gives 2. The comparison respects case. Without a match `value` is left
// untouched, so a default that the caller put there survives.
template <size_t N>
bool ValueOf(const char* const (&table)[N], const char* text, int32_t& value)
{
    if (!text)
        return false;
    for (size_t i = 0; i < N; ++i) {
        if (table[i] && std::strcmp(table[i], text) == 0) {
            value = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

// In these three tables the position is the value, so reordering or inserting entries changes what
// existing numbers mean. SetDefaults relies on it too: cut mode 0 is "wysiwyg", after-cut 1 is
// "rewind" and command language 0 is "custom".
constexpr const char* kCutModes[] = {"wysiwyg", "origin", "center"};
constexpr const char* kAfterCuts[] = {"nothing", "rewind", "advance", "advance_rewind", "advance_cutoff"};
constexpr const char* kCommandLanguages[] = {"custom", "hpgl", "dmpl", "gpgl"};

// Half away from zero.
int64_t RoundHalfAway(double value) { return static_cast<int64_t>(std::llround(value)); }

}  // namespace

const char* GetCutModeText(int64_t value) { return TextOf(kCutModes, value); }
const char* GetAfterCutText(int64_t value) { return TextOf(kAfterCuts, value); }
const char* GetCommandLanguageText(int64_t value) { return TextOf(kCommandLanguages, value); }
const char* GetMarkTypeText(int64_t value)
{
    // Checked before the cast, because a larger value could be narrowed into a valid type:
    // 4294967297 would turn into 1.
    return (value >= 0 && value <= INT32_MAX) ? GetRegMarkTypeName(static_cast<int32_t>(value)) : nullptr;
}
bool CutModeFromText(const char* text, int32_t& value) { return ValueOf(kCutModes, text, value); }
bool CommandLanguageFromText(const char* text, int32_t& value) { return ValueOf(kCommandLanguages, text, value); }
bool MarkTypeFromText(const char* text, int32_t& value) { return RegMarkTypeFromName(text, value); }

// ---------------------------------------------------------------- construction

CDV_VrimCutterSettings::CDV_VrimCutterSettings(CDV_VrimCutter* cutter, const char* modelName)
    : m_ToolData(this), m_pCutter(cutter), m_BladePresetsOwn(""), m_MaterialPresetsOwn("")
{
    // Both pointers start at managers that are members of this record, so they must not be deleted
    // through the pointers.
    m_pBladePresets = &m_BladePresetsOwn;
    m_pMaterialPresets = &m_MaterialPresetsOwn;
    // Assigned before SetPresetFileNames below, which builds the file names from it.
    m_strModelName.Assign(modelName ? modelName : "");
    // The base version runs here: the model's own defaults follow when the family registers
    // the record.
    CDV_VrimCutterSettings::SetDefaults(0xfffff);
    CDV_VrimCutterSettings::SetPresetFileNames(m_strModelName.GetBuffer());
}

CDV_VrimCutterSettings::~CDV_VrimCutterSettings()
{
    // The record owns its save state; deleting null is harmless when none was made.
    delete m_pSaveState;
    m_pSaveState = nullptr;
}

// Each flag resets one group of values, so a caller can restore some and keep the user's others.
// The four assignments ahead of the first test run whatever the flags are, which means that even a
// call with 0 changes the connection kinds, the model option and the default laser offsets.
void CDV_VrimCutterSettings::SetDefaults(uint64_t flags)
{
    m_nDefaultLaserOffsetX = 0;
    m_nDefaultLaserOffsetY = 0;
    m_nModelOption = 0;
    m_nConnectionKinds = kVrimConnUsb;
    // 1016 units per inch are 40 units per millimetre (1016 / 25.4), or 0.025 mm a unit. X and Y
    // start equal, and the conversions read them separately.
    if (flags & kVrimDefaultsUnits)
        m_nUnitsPerInchDefault = m_nUnitsPerInchX = m_nUnitsPerInchY = 1016;
    if (flags & kVrimDefaultsBladeComp) {
        m_nBladeCompWidth = 28;
        m_nBladeCompMinAngle = 33;
    }
    if (flags & kVrimDefaultsRegMarkType)
        m_nRegMarkType = 1;
    if (flags & kVrimDefaultsOriginOffset)
        m_nOriginOffsetX = m_nOriginOffsetY = 0;
    if (flags & kVrimDefaultsLaserOffset)
        m_nLaserOffsetX = m_nLaserOffsetY = 0;
    if (flags & kVrimDefaultsScoring)
        m_nScoringPressure = 5;
    if (flags & kVrimDefaultsPreviewSpeed)
        m_nPreviewSpeed = 5;
    // Resets the serial line and the last connection together; afterwards GetCurrentPort answers
    // the USB record.
    if (flags & kVrimDefaultsLine) {
        SetLineDefaults(9600, kVrimLineHardwareHandshake);
        m_nLastConnection = kVrimLastUsb;
    }
    // The file, local server and USB-by-location records are not in this list, so they keep their
    // contents when the ports are reset.
    if (flags & kVrimDefaultsPorts)
        ResetPorts({{kVrimPortSlotUsb, kVrimPortUsb},
                    {kVrimPortSlotSerial, kVrimPortSerial},
                    {kVrimPortSlotParallel, kVrimPortParallel},
                    {kVrimPortSlotPrinter, kVrimPortPrinter},
                    {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                    {kVrimPortSlotBluetoothLE, kVrimPortBluetoothLE},
                    {kVrimPortSlotLocalNet, kVrimPortLocalNet},
                    {kVrimPortSlotAirPrint, kVrimPortAirPrint},
                    {kVrimPortSlotTcp, kVrimPortTcp}});
    if (flags & kVrimDefaultsCutMode)
        m_nCutMode = 0;
    // Selects the middle step of GetCurveResolution, which is 40.
    if (flags & kVrimDefaultsCurveResolution)
        m_nCurveResolution = 1;
    if (flags & kVrimDefaultsJob) {
        m_bUseSoftwareSpeed = false;
        m_nAfterCut = 1;
        m_dAfterCutAdvance = 1.0;
        m_bSelectionOnly = m_bMirrorH = m_bMirrorV = false;
    }
    if (flags & kVrimDefaultsCommandLanguage)
        m_nCommandLanguage = 0;
    // Falls into the default branch of GetCommDelay and GetCommPacketSize, giving 500 and 20.
    if (flags & kVrimDefaultsCommSpeed)
        m_nCommSpeed = 2;
    if (flags & kVrimDefaultsSimpleSpeed)
        m_bUseSimpleSpeed = false;
    if (flags & kVrimDefaultsMotion) {
        m_nJogFine = 2;
        m_nJogSmall = 10;
        m_nJogNormal = 50;
        m_nJogFast = 300;
        // One inch at the default resolution. SetUnitsPerInch does not touch this value, so a
        // model with another resolution has to set it separately.
        m_nJogInch = 1016;
        m_nStartSpeed = 8;
    }
    if (flags & kVrimDefaultsMoveSpeed) {
        m_bUseMoveSpeed = false;
        m_nMoveSpeed = 5;
    }
}

void CDV_VrimCutterSettings::ResetPorts(std::initializer_list<std::pair<int, uint32_t>> slots)
{
    for (const auto& slot : slots)
        if (slot.first >= 0 && slot.first < kVrimPortSlotCount)
            m_Ports[slot.first].Reset(slot.second);
}

// Only the speed and the flow control vary between callers; parity and format go back to their
// base values, so a model that needs others has to set them after this call.
void CDV_VrimCutterSettings::SetLineDefaults(int64_t baud, int64_t flow)
{
    m_SerialLine.m_nBaudRate = baud;
    m_SerialLine.m_nParity = 0;
    m_SerialLine.m_nFormat = kVrimLineDefaultFormat;
    m_SerialLine.m_nFlowControl = flow;
}

namespace {

// The reset values of a tool record with its blade offset and overcut.
void ResetToolValues(CDV_VrimCutterSettingsToolData* tool, double offset, double overcut)
{
    // A null tool is accepted and nothing happens, which both callers below rely on.
    if (!tool)
        return;
    tool->m_dBladeOffset = offset;
    tool->m_dOvercut = overcut;
    tool->m_bForceDefaults = false;
    tool->m_bBladePrompt = false;
    tool->m_nQualityIndex = 0;
    tool->m_nBladeOffsetIndex = 0;
    tool->m_nOvercutIndex = 0;
    tool->m_nPasses = 1;
}

}  // namespace

// The model's default offset and overcut are copied at the time of the call, so they must be set
// first; a later change does not reach tools already initialised.
void CDV_VrimCutterSettings::InitCutToolData(CDV_VrimCutterSettingsToolData* tool)
{
    ResetToolValues(tool, static_cast<double>(m_nDefaultBladeOffset), static_cast<double>(m_nDefaultOvercut));
}

// Drawing starts without blade offset or overcut, whatever the model's cutting defaults are.
void CDV_VrimCutterSettings::InitDrawToolData(CDV_VrimCutterSettingsToolData* tool)
{
    ResetToolValues(tool, 0.0, 0.0);
}

// ---------------------------------------------------------------- identity and model answers

void CDV_VrimCutterSettings::SetModelName(const char* name)
{
    m_strModelName.Assign(name ? name : "");
    // The file names follow the model name. Presets already held by the managers are not reloaded
    // here.
    SetPresetFileNames(m_strModelName.GetBuffer());
}

void CDV_VrimCutterSettings::SetPresetFileNames(const char* name)
{
    // A "/" in a model name would make the file land in a sub-folder that does not exist.
    std::string fileName;
    // A model called "A/B" gives "Blade_A_B.xml" and "Cut_A_B.xml"; a null name gives "Blade_.xml"
    // and "Cut_.xml".
    for (const char* p = name ? name : ""; *p; ++p)
        fileName += *p == '/' ? '_' : *p;
    m_strBladePresetFile.Assign(("Blade_" + fileName + ".xml").c_str());
    m_strMaterialPresetFile.Assign(("Cut_" + fileName + ".xml").c_str());
}

int64_t CDV_VrimCutterSettings::GetCopiesAxisKind() { return 0; }
bool CDV_VrimCutterSettings::AcceptsDeviceId(const char*) { return true; }
int64_t CDV_VrimCutterSettings::GetRegMarkMode() { return 0; }
// With no marks object, SetRegMarkType just stores the type.
CDV_VrimRegMarksBase* CDV_VrimCutterSettings::GetRegMarks() { return nullptr; }
bool CDV_VrimCutterSettings::HasCamera() { return false; }
const CDV_String& CDV_VrimCutterSettings::GetCameraName() { return m_strCameraName; }

// ---------------------------------------------------------------- conversions

double CDV_VrimCutterSettings::ToDeviceX(int unit, double value)
{
    // Unit 1 is millimetres and unit 0 inches; any other unit means that the value is already in
    // device units and passes through. At 1016 units per inch, 10 mm become 10 / 25.4 * 1016 =
    // 400. The result is not rounded here.
    if (unit == 1)
        return value / kMmPerInch * static_cast<double>(m_nUnitsPerInchX);
    if (unit == 0)
        return value * static_cast<double>(m_nUnitsPerInchX);
    return value;
}

// Kept apart from ToDeviceX because the two axes can have different resolutions; mixing the two
// would distort lengths on such a model.
double CDV_VrimCutterSettings::ToDeviceY(int unit, double value)
{
    if (unit == 1)
        return value / kMmPerInch * static_cast<double>(m_nUnitsPerInchY);
    if (unit == 0)
        return value * static_cast<double>(m_nUnitsPerInchY);
    return value;
}

// The inverse of ToDeviceX with the same unit codes: 400 units at 1016 per inch give 10 mm. It
// divides by the resolution, which therefore must not be 0.
double CDV_VrimCutterSettings::FromDeviceX(int unit, double value)
{
    if (unit == 1)
        return value / static_cast<double>(m_nUnitsPerInchX) * kMmPerInch;
    if (unit == 0)
        return value / static_cast<double>(m_nUnitsPerInchX);
    return value;
}

double CDV_VrimCutterSettings::FromDeviceY(int unit, double value)
{
    if (unit == 1)
        return value / static_cast<double>(m_nUnitsPerInchY) * kMmPerInch;
    if (unit == 0)
        return value / static_cast<double>(m_nUnitsPerInchY);
    return value;
}

int64_t CDV_VrimCutterSettings::ConvertForce(int64_t value) { return value; }
double CDV_VrimCutterSettings::BladeOffsetIndexToMm(int64_t) { return 0.0; }
double CDV_VrimCutterSettings::OvercutIndexToMm(int64_t) { return 0.0; }

// The unit comes last here but first in SetOriginOffset, and an int converts silently to a double,
// so swapped arguments can still compile.
void CDV_VrimCutterSettings::GetOriginOffset(double& x, double& y, int unit)
{
    x = FromDeviceX(unit, static_cast<double>(m_nOriginOffsetX));
    y = FromDeviceY(unit, static_cast<double>(m_nOriginOffsetY));
}

void CDV_VrimCutterSettings::SetOriginOffset(int unit, double x, double y)
{
    // The offset is kept in whole device units, so reading it back can differ slightly: 0.03 mm at
    // 1016 units per inch is 1.2 units, stored as 1 and read back as 0.025 mm. Since units are
    // stored, a later change of resolution also changes the length they stand for.
    m_nOriginOffsetX = RoundHalfAway(ToDeviceX(unit, x));
    m_nOriginOffsetY = RoundHalfAway(ToDeviceY(unit, y));
}

void CDV_VrimCutterSettings::SetRegMarkType(int32_t type)
{
    m_nRegMarkType = type;
    // The marks object holds its own type, so it is told as well; setting the member alone would
    // leave the two out of step.
    if (CDV_VrimRegMarksBase* marks = GetRegMarks())
        marks->SetMarkType(type);
}

void CDV_VrimCutterSettings::QualityIndexToText(int64_t index, CDV_String& out)
{
    out.Assign(Int64ToText(index).c_str());
}

void CDV_VrimCutterSettings::SetUnitsPerInch(int64_t value)
{
    // Every conversion divides by these values: a resolution below one unit per inch is refused.
    if (value < 1)
        return;
    // Overwrites the default and both axes, so a model with different X and Y resolutions has to
    // set them after this call.
    m_nUnitsPerInchDefault = m_nUnitsPerInchX = m_nUnitsPerInchY = value;
}

// ---------------------------------------------------------------- ports

CDV_VrimDevicePort& CDV_VrimCutterSettings::GetPortForLastConnection(int64_t last)
{
    // Answers a reference into the record's own array, so writing through it changes the stored
    // port.
    switch (last) {
    case kVrimLastSerial: return m_Ports[kVrimPortSlotSerial];
    case kVrimLastBluetooth: return m_Ports[kVrimPortSlotBluetooth];
    case kVrimLastParallel: return m_Ports[kVrimPortSlotParallel];
    case kVrimLastPrinter: return m_Ports[kVrimPortSlotPrinter];
    case kVrimLastLocalNet: return m_Ports[kVrimPortSlotLocalNet];
    case kVrimLastAirPrint: return m_Ports[kVrimPortSlotAirPrint];
    case kVrimLastTcp: return m_Ports[kVrimPortSlotTcp];
    case kVrimLastBluetoothLE: return m_Ports[kVrimPortSlotBluetoothLE];
    // A file, the local server and the USB device by location keep records of their own, so
    // that choosing one does not overwrite the USB record.
    case kVrimLastFile: return m_Ports[kVrimPortSlotFile];
    case kVrimLastMarkServer: return m_Ports[kVrimPortSlotMarkServer];
    case kVrimLastUsbReal: return m_Ports[kVrimPortSlotUsb2];
    // Also catches values that no case names, so a caller always gets a valid record.
    default: return m_Ports[kVrimPortSlotUsb];
    }
}

CDV_VrimDevicePort& CDV_VrimCutterSettings::GetCurrentPort() { return GetPortForLastConnection(m_nLastConnection); }

// Changes only the record of the last connection type, so m_nLastConnection has to be set before
// this is called. A null port resets that record instead of copying.
void CDV_VrimCutterSettings::SetCurrentPort(const CDV_VrimDevicePort* port)
{
    CDV_VrimDevicePort& current = GetCurrentPort();
    if (port)
        current.CopyFrom(*port);
    else
        current.Reset(kVrimPortKeepType);
}

// ---------------------------------------------------------------- drop lists

void CDV_VrimCutterSettings::FillCommandLanguageList(CDV_ControlDropList*) {}
// The empty list methods do not even clear the control, so whatever it held before stays in it.
void CDV_VrimCutterSettings::ShowCommandLanguage(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::ReadCommandLanguage(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillStepSizeList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::ShowStepSize(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::ReadStepSize(CDV_ControlDropList*) {}

// Replaces the caller's vector. AirPrint, TCP and Bluetooth LE are not offered here, although
// GetPortForLastConnection has records for them.
void CDV_VrimCutterSettings::GetConnectionTypeList(std::vector<int64_t>& types)
{
    types.assign({kVrimLastFile, kVrimLastUsb, kVrimLastSerial, kVrimLastBluetooth, kVrimLastParallel,
                  kVrimLastPrinter, kVrimLastLocalNet});
}

void CDV_VrimCutterSettings::GetLineStyles(std::vector<int64_t>& styles) { styles.assign({9, 0, 1, 2, 3, 4, 5}); }

void CDV_VrimCutterSettings::FillBladeOffsetList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillQualityList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillOvercutList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillCarriageList(CDV_ControlDropList*) {}

void CDV_VrimCutterSettings::FillBladeDepthList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    // Cleared first so that a second fill does not repeat the entries. A maximum of 3 gives "1",
    // "2" and "3"; a maximum of 0 leaves the list empty.
    list->ResetContent();
    for (int64_t i = 1; i <= m_nMaxBladeDepth; ++i)
        list->AddString(Int64ToText(i).c_str());
}

void CDV_VrimCutterSettings::FillFirstDepthList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillSecondDepthList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillLiftSpeedList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillPlungeSpeedList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillDownSpeedList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillUpSpeedList(CDV_ControlDropList*) {}
void CDV_VrimCutterSettings::FillToolHeadDropList(CDV_ControlDropList*) {}

// ---------------------------------------------------------------- derived values

int64_t CDV_VrimCutterSettings::GetCurveResolution()
{
    // A higher setting gives a smaller number; the default branch takes 2 and every value outside
    // the named cases, negative ones included.
    switch (m_nCurveResolution) {
    case 0: return 50;
    case 1: return 40;
    default: return 20;
    }
}

int64_t CDV_VrimCutterSettings::GetCommDelay()
{
    // Shares m_nCommSpeed with GetCommPacketSize: setting 0 pairs a delay of 1000 with packets of
    // 60, setting 1 gives 750 with 30, and anything else 500 with 20. A new speed step needs a
    // case in both.
    switch (m_nCommSpeed) {
    case 0: return 1000;
    case 1: return 750;
    default: return 500;
    }
}

int64_t CDV_VrimCutterSettings::GetCommPacketSize()
{
    // The packet size falls as the setting rises, just as the delay does, so a higher setting
    // means smaller packets sent with shorter waits.
    switch (m_nCommSpeed) {
    case 0: return 60;
    case 1: return 30;
    default: return 20;
    }
}
