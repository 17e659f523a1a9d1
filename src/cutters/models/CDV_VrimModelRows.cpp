/*
 * Translates plain value structs into the row lists of a model table, and applies the few line
 * values and presets that no row carries. A row pairs a settings field with a value and a group
 * bit; group 0 is used for values that don't depend on the SetDefaults flags. VrimConstantRows
 * feeds the constructor list and VrimHpglDefaultRows the SetDefaults list, and VrimMakeTable puts
 * both into one table. Negative values mostly mean "write no row", which leaves the field as it
 * was.
 */
#include "cutters/models/CDV_VrimModelRows.h"

#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutter.h"
#include "transport/CDV_VrimDevicePort.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {

using Row = CDV_VrimDefaultRow;
using S = CDV_VrimCutterSettings;

// The laser default on every call and the laser offset under its group bit.
void AddLaser(std::vector<Row>& rows, int64_t x, int64_t y)
{
  rows.push_back(VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetX, x));
  rows.push_back(VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetY, y));
  rows.push_back(VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetX, x));
  rows.push_back(VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetY, y));
}

// 0 passes the test and is written, as with parity 0; a negative value adds no row, so that part
// of the line stays as it was.
void AddLine(std::vector<Row>& rows, Row::Target target, int64_t value)
{
  if (value >= 0)
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, target, value));
}

}  // namespace

std::vector<TDV_VrimPortRow> VrimHpglFivePorts()
{
  return {{kVrimPortSlotUsb, kVrimPortUsb},
          {kVrimPortSlotSerial, kVrimPortSerial},
          {kVrimPortSlotParallel, kVrimPortParallel},
          {kVrimPortSlotBluetooth, kVrimPortBluetooth},
          {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
}

std::vector<TDV_VrimPortRow> VrimHpglSixPorts()
{
  std::vector<TDV_VrimPortRow> ports = VrimHpglFivePorts();
  // Index 3 is the place behind usb, serial and parallel, so this depends on the order in
  // VrimHpglFivePorts and must change with it.
  ports.insert(ports.begin() + 3, {kVrimPortSlotPrinter, kVrimPortPrinter});
  return ports;
}

std::vector<TDV_VrimPortRow> VrimHpglNetworkPorts()
{
  std::vector<TDV_VrimPortRow> ports = VrimPortsWithTcp(VrimHpglFivePorts());
  // Index 1 puts the second usb slot directly behind the first; tcp is already at the end by now.
  ports.insert(ports.begin() + 1, {kVrimPortSlotUsb2, kVrimPortUsbLocation});
  return ports;
}

std::vector<TDV_VrimPortRow> VrimPortsWithTcp(std::vector<TDV_VrimPortRow> ports)
{
  ports.emplace_back(kVrimPortSlotTcp, kVrimPortTcp);
  return ports;
}

// Values not set here keep the struct's defaults, among them 1016 units, cut mode 0 and the five
// ports.
TDV_VrimHpglDefaults VrimHpglBluetoothDefaults(int64_t laserX, int64_t laserY, int32_t markType, int64_t flow)
{
  TDV_VrimHpglDefaults d;
  d.laserX = laserX, d.laserY = laserY;
  d.softwareSpeed = 1, d.regMarkType = markType;
  d.kinds = kVrimConnUsb | kVrimConnBluetooth;
  d.baud = 38400, d.flow = flow;
  return d;
}

std::vector<CDV_VrimDefaultRow> VrimHpglDefaultRows(const TDV_VrimHpglDefaults& v)
{
  std::vector<Row> rows;
  AddLaser(rows, v.laserX, v.laserY);
  // The sign is tested before the cast, because -1 cast to uint64_t would switch on every
  // connection bit.
  if (v.kinds >= 0)
    rows.push_back(VrimDefault<uint64_t>(0, &S::m_nConnectionKinds, static_cast<uint64_t>(v.kinds)));
  if (v.last >= 0)
    rows.push_back(VrimDefault<int32_t>(0, &S::m_nLastConnection, v.last));
  // Units are left out at 0 as well as below it, unlike the >= 0 groups. The default 1016 gives
  // three rows: the default resolution, X and Y.
  if (v.units > 0)
  {
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchDefault, v.units));
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchX, v.units));
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchY, v.units));
  }
  if (v.originOffset)
  {
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetX, 0));
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetY, 0));
  }
  rows.push_back(VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompWidth, v.cbw));
  rows.push_back(VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompMinAngle, v.cma));
  if (v.softwareSpeed >= 0)
    rows.push_back(VrimDefault<bool>(kVrimDefaultsJob, &S::m_bUseSoftwareSpeed, v.softwareSpeed != 0));
  if (v.cutMode >= 0)
    rows.push_back(VrimDefault<int32_t>(kVrimDefaultsCutMode, &S::m_nCutMode, v.cutMode));
  if (v.regMarkType >= 0)
    rows.push_back(VrimDefault<int32_t>(kVrimDefaultsRegMarkType, &S::m_nRegMarkType, v.regMarkType));
  if (v.curveResolution >= 0)
    rows.push_back(VrimDefault<int64_t>(kVrimDefaultsCurveResolution, &S::m_nCurveResolution, v.curveResolution));
  if (v.commandLanguageDefault >= 0)
    rows.push_back(
        VrimDefault<int32_t>(kVrimDefaultsCommandLanguage, &S::m_nCommandLanguage, v.commandLanguageDefault));
  for (const auto& [slot, type] : v.ports)
    rows.push_back(VrimPortDefault(kVrimDefaultsPorts, slot, type));
  AddLine(rows, Row::Target::LineBaud, v.baud);
  AddLine(rows, Row::Target::LineParity, v.parity);
  AddLine(rows, Row::Target::LineFormat, v.format);
  AddLine(rows, Row::Target::LineFlow, v.flow);
  AddLine(rows, Row::Target::LineTcpPort, v.tcp);
  return rows;
}

std::vector<CDV_VrimDefaultRow> VrimLaserZeroRows(bool printer)
{
  std::vector<Row> rows;
  AddLaser(rows, 0, 0);
  // The printer bit is ORed in so that the connections set earlier by the base survive; a plain
  // row would replace them.
  if (printer)
    rows.push_back(VrimOrBits(&S::m_nConnectionKinds, kVrimConnPrinter));
  return rows;
}

std::vector<CDV_VrimDefaultRow> VrimConstantRows(const TDV_VrimModelConstants& v)
{
  std::vector<Row> rows;
  // The three masks are ORed, so a model can add bits to its base but not clear any: 0x200 over a
  // base word of 0x40 gives 0x240. A mask of 0 would change nothing and gets no row.
  if (v.features)
    rows.push_back(VrimOrBits(&S::m_nDialogFeatures, v.features));
  if (v.word1)
    rows.push_back(VrimOrBits(&S::m_nCapabilities, v.word1));
  if (v.word2)
    rows.push_back(VrimOrBits(&S::m_nCapabilitiesEx, v.word2));
  // The kind word replaces the base's value instead of being ORed into it.
  if (v.kind >= 0)
    rows.push_back(VrimDefault<uint64_t>(0, &S::m_nModelFlags, static_cast<uint64_t>(v.kind)));
  if (v.commandLanguage >= 0)
    rows.push_back(VrimDefault<int32_t>(0, &S::m_nCommandLanguage, v.commandLanguage));
  const std::pair<bool, bool S::*> switches[] = {
      {v.scorePressure, &S::m_bCustomScorePressure}, {v.msp, &S::m_bPresetMoveSpeed},
      {v.deviceOption, &S::m_bAllowNegativeCoords},  {v.colorJobs, &S::m_bColorJobFlag},
      {v.mergeJobsPerTool, &S::m_bOneJobPerTool},    {v.scanAnyLayout, &S::m_bScanAnyLayout},
  };
  // Only switches that are on get a row, so false keeps the base's setting and can't turn one off.
  for (const auto& [on, field] : switches)
    if (on)
      rows.push_back(VrimDefault<bool>(0, field, true));
  if (v.forceScan >= 0)
    rows.push_back(VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, static_cast<uint64_t>(v.forceScan)));
  const std::pair<int64_t, int64_t S::*> presetDefaults[] = {
      {v.cutSpeed, &S::m_nDefaultCutSpeed},          {v.cutForce, &S::m_nDefaultCutForce},
      {v.penSpeed, &S::m_nDefaultPenSpeed},          {v.penForce, &S::m_nDefaultPenForce},
      {v.bladeOffset, &S::m_nDefaultBladeOffset},    {v.overcut, &S::m_nDefaultOvercut},
      {v.scoreDefault, &S::m_nDefaultScorePressure},
  };
  // 0 is written and -1 is skipped: a blade offset of 0 overrides the base's, while -1 keeps it.
  for (const auto& [value, field] : presetDefaults)
    if (value >= 0)
      rows.push_back(VrimDefault<int64_t>(0, field, value));
  return rows;
}

CDV_VrimModelTable VrimMakeTable(const TDV_VrimModelConstants& constants, std::vector<CDV_VrimDefaultRow> defaults,
                                 std::optional<EDV_VrimRegMarksClass> markClass, int64_t markMode, bool baseFirst)
{
  CDV_VrimModelTable table;
  table.m_vecConstructor = VrimConstantRows(constants);
  table.m_vecDefaults = std::move(defaults);
  table.m_MarkClass = markClass;
  table.m_nRegMarkMode = markMode;
  table.m_bBaseFirst = baseFirst;
  return table;
}

// Writes straight into the serial line, so it has to run after the table's SetDefaults, as
// TDV_VrimListedModel does; the other way round, the table's line rows could overwrite these
// values.
void VrimApplyLineExtras(CDV_VrimCutterSettings& settings, const TDV_VrimModelExtras& extras, uint64_t flags)
{
  if (!(flags & kVrimDefaultsLine))
    return;
  CDV_VrimLineConfiguration& line = settings.m_SerialLine;
  // XON and XOFF are read back from the line and passed in again, since SetFormat takes all four
  // values together.
  if (extras.dataAndStopBitsOnly)
    line.SetFormat(8, 0, line.GetXon(), line.GetXoff());
  if (extras.readTimeout >= 0)
    line.m_nReadTimeout = extras.readTimeout;
  if (extras.writeTimeout >= 0)
    line.m_nWriteTimeout = extras.writeTimeout;
  if (extras.further3 >= 0)
    line.m_nFurther[2] = extras.further3;
}

void VrimAddPresetRows(CDV_VrimCutterSettings& settings, CDV_VrimCutMaterialPresetManager* manager,
                       const std::vector<TDV_VrimPresetRow>& rows, const CDV_VrimBladePreset* penHolder)
{
  if (!manager)
    return;
  CDV_VrimCutter* cutter = settings.GetCutter();
  // With a cutter, -30 becomes DisplayToDeviceSpeed(30), while 30 passes unchanged as a device
  // speed. Without a cutter a negative value is handed on as it is.
  auto speed = [cutter](int64_t value) { return value < 0 && cutter ? cutter->DisplayToDeviceSpeed(-value) : value; };
  for (const TDV_VrimPresetRow& row : rows)
  {
    auto* preset = new CDV_VrimCutMaterialPreset(row.name, speed(row.speed), row.pressure, row.type);
    if (row.passes >= 0)
      preset->SetPasses(row.passes, true);
    if (row.prssc >= 0)
      preset->SetSecondPressure(row.prssc, true);
    // Tested against -1 and not for being negative, because other negative move speeds are display
    // speeds: -2 is converted from 2.
    if (row.msp != -1)
      preset->SetMoveSpeed(speed(row.msp), true);
    // The fallback is looked up in the settings' own blade presets for each pen row, so it is used
    // only when the caller gave no holder.
    if (row.penHolder)
      preset->SetHolder(penHolder ? penHolder : settings.m_BladePresetsOwn.GetDrawCustomPreset(), true);
    // The manager keeps the preset when it answers true; a refused one is freed here.
    if (!manager->AddBuiltInPreset(preset, row.makeDefault))
      delete preset;
  }
}
