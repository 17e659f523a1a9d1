/*
 * Builds the value tables of the AM.CO.ZA models and hands them to the settings classes'
 * constructors. Values and SensorValues fill a small set of differences, MakeTable expands it into
 * a full HP-GL record table, and a table function keeps the result in a static. A constructor
 * passes the table to its base class and then sets the few members that the table does not carry.
 * Classes that name the same table function share one table, so an edit there reaches all of them.
 */
#include "brands/amcoza/internal/CDV_VrimCutterSettings_AmCoZa.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using S = CDV_VrimCutterSettings;

// What distinguishes the AM.CO.ZA classes.
struct AmCoZaValues
{
  // 1 is HP-GL and 2 is DMPL, the two values the device class acts on. MakeTable also reads it to
  // decide on the speed and pressure controls.
  int32_t commandLanguage = 1;
  int64_t baud = 9600;
  int64_t flow = 12;
  int64_t units = 1000;
  int32_t regMarkType = 1;
  EDV_VrimRegMarksClass markClass = EDV_VrimRegMarksClass::Terrak;
  bool sensorMarks = false;  // the machine reads the marks (mode 2, force-scan flag)
  uint64_t kindWord = 2;
  uint64_t capabilities = 0x102fad7f;
  int64_t toolCount = 1;
};

// The mark layout "3tbr" that the laser rows' mark sets get.
constexpr int32_t kMarkType3tbr = 13;
// The cut window's "Use software speed & pressure" box and its speed and pressure sliders: the
// HP-GL models send "VS%d;" and "FS%d;" while the box is ticked, so the window shows what goes.
constexpr uint64_t kSpeedAndPressureControls = 0x1000 | 0x2000000 | 0x4000000;

// The one place where the differences become a record table. The sensorMarks flag switches four
// values together (the features word, force-scan, the mark type and the print-and-cut mode), so
// they cannot drift apart between models.
CDV_VrimModelTable MakeTable(const AmCoZaValues& v)
{
  TDV_VrimHpglRecordValues row;
  row.features = v.sensorMarks ? 0x4008007 : 0x8007;
  // Only HP-GL rows get the box and the two sliders, since the device sends speed and force in
  // that language alone. With the default capabilities, 0x102fad7f | 0x6001000 gives 0x162fbd7f; a
  // DMPL row keeps 0x102fad7f.
  row.word1 = v.capabilities | (v.commandLanguage == 1 ? kSpeedAndPressureControls : 0), row.word2 = 0x40;
  row.kind = static_cast<int64_t>(v.kindWord);
  row.commandLanguage = v.commandLanguage;
  row.forceScan = v.sensorMarks ? 1 : 0;
  // The tool count travels as an extra constructor default for m_nToolCount, because the row is
  // given no tool count of its own here.
  row.moreConstructor = {VrimDefault<int64_t>(0, &S::m_nToolCount, v.toolCount)};
  row.marks = v.markClass;
  // Rows without a sensor get layout 13 and mode 1; sensor rows get 0 and mode 2, and their mark
  // class is the one chosen in SensorValues.
  row.markType = v.sensorMarks ? 0 : kMarkType3tbr;
  row.regMarkMode = v.sensorMarks ? 2 : 1;
  row.units = v.units;
  row.softwareSpeed = true;
  row.regMarkType = v.regMarkType;
  row.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
  row.ports = VrimHpglNetworkPorts();
  row.baud = v.baud, row.flow = v.flow, row.tcp = 9100;
  return MakeHpglRecordTable(row);
}

// Sets only the language and the line values. The mark class, kind word, capabilities and single
// tool keep the defaults of AmCoZaValues.
AmCoZaValues Values(int32_t commandLanguage, int64_t baud, int64_t flow, int64_t units)
{
  AmCoZaValues values;
  values.commandLanguage = commandLanguage;
  values.baud = baud;
  values.flow = flow;
  values.units = units;
  return values;
}

// The models that read the marks with their sensor.
AmCoZaValues SensorValues(int32_t commandLanguage, uint64_t kindWord, int32_t regMarkType, EDV_VrimRegMarksClass marks)
{
  // The sensor models share the line values 38400, 8 and 1016, the same ones SmartTable uses
  // without a sensor.
  AmCoZaValues values = Values(commandLanguage, 38400, 8, 1016);
  values.kindWord = kindWord;
  values.regMarkType = regMarkType;
  values.markClass = marks;
  values.sensorMarks = true;
  return values;
}

// Used by the generic HP-GL class and by the V-Series classes on a serial line, so a change made
// for one changes the other too.
const CDV_VrimModelTable& HpglTable()
{
  // A function-local static is built once, at the first call, and lives until the program ends.
  // The reference returned therefore stays valid for every settings object, and no order of static
  // initialisation between source files matters.
  static const CDV_VrimModelTable table = MakeTable(Values(1, 9600, 12, 1000));
  return table;
}

// Differs from the HP-GL table in the language alone, which also leaves out the speed and pressure
// controls.
const CDV_VrimModelTable& DmplTable()
{
  static const CDV_VrimModelTable table = MakeTable(Values(2, 9600, 12, 1000));
  return table;
}

// Differs from the HP-GL table only in the baud value, 38400 instead of 9600.
const CDV_VrimModelTable& PrinterTable()
{
  static const CDV_VrimModelTable table = MakeTable(Values(1, 38400, 12, 1000));
  return table;
}

const CDV_VrimModelTable& SmartTable()
{
  static const CDV_VrimModelTable table = MakeTable(Values(1, 38400, 8, 1016));
  return table;
}

// A DMPL table in spite of the sensor, so it carries no speed and pressure controls.
const CDV_VrimModelTable& AutoTable()
{
  static const CDV_VrimModelTable table = MakeTable(SensorValues(2, 2, 1, EDV_VrimRegMarksClass::AutoScanGaldor));
  return table;
}

// Same as the V-Auto table except for the kind word (8 instead of 2) and the mark type number (3
// instead of 1).
const CDV_VrimModelTable& SmartPlusTable()
{
  static const CDV_VrimModelTable table = MakeTable(SensorValues(2, 8, 3, EDV_VrimRegMarksClass::AutoScanGaldor));
  return table;
}

const CDV_VrimModelTable& FlatCutTable()
{
  static const CDV_VrimModelTable table = [] {
    // The FlatCUT is the one sensor model that speaks HP-GL. It starts from the sensor values,
    // then changes the capabilities (0x40000000 is added to the default) and the tool count before
    // the table is made; changes after MakeTable would have no effect.
    AmCoZaValues values = SensorValues(1, 8, 3, EDV_VrimRegMarksClass::AutoScanCircleGaldor);
    values.capabilities = 0x502fad7f;
    values.toolCount = 2;
    return MakeTable(values);
  }();
  return table;
}

}  // namespace

CDV_VrimCutterSettings_AmCoZaHpgl::CDV_VrimCutterSettings_AmCoZaHpgl(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, HpglTable())
{
}

CDV_VrimCutterSettings_AmCoZaDmpl::CDV_VrimCutterSettings_AmCoZaDmpl(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, DmplTable())
{
}

CDV_VrimCutterSettings_AmCoZaVSeriesCom::CDV_VrimCutterSettings_AmCoZaVSeriesCom(CDV_VrimCutter* cutter,
                                                                                 const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, HpglTable())
{
}

CDV_VrimCutterSettings_AmCoZaVSeriesPrinter::CDV_VrimCutterSettings_AmCoZaVSeriesPrinter(CDV_VrimCutter* cutter,
                                                                                         const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, PrinterTable())
{
}

CDV_VrimCutterSettings_AmCoZaVSmartV3::CDV_VrimCutterSettings_AmCoZaVSmartV3(CDV_VrimCutter* cutter,
                                                                             const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, SmartTable())
{
}

CDV_VrimCutterSettings_AmCoZaVAutoV6::CDV_VrimCutterSettings_AmCoZaVAutoV6(CDV_VrimCutter* cutter,
                                                                           const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, AutoTable())
{
  // Set in the body, after the base constructor has run, so that nothing the base class does
  // during construction can overwrite it.
  m_bOriginAtMarkedArea = true;
}

CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360::CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360(CDV_VrimCutter* cutter,
                                                                                             const char* modelName)
    : CDV_VrimCutterSettings_AmCoZaBase(cutter, modelName, SmartPlusTable())
{
  m_bOriginAtMarkedArea = true;
}

CDV_VrimCutterSettings_AmCoZaFlatCut::CDV_VrimCutterSettings_AmCoZaFlatCut(CDV_VrimCutter* cutter,
                                                                           const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_AmCoZaBase>(cutter, modelName, FlatCutTable())
{
  // Names the two tools that the FlatCUT's table declares with toolCount 2; the names and that
  // count have to be kept in step.
  SetToolNames("1 (L)", "2 (R)");
}
