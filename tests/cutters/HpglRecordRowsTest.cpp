// The HP-GL sub-model records of the Creation PCut to Refine and the Rheinstern to Blacksail
// brands, row by row: what each constructor sets, what each SetDefaults writes (and what it
// leaves alone), the port records reset, the mark set asked of the registry and the constant
// answers. Records are registered by calling SetDefaults with every group bit, as a family does.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/models/CDV_VrimCutterSettings_Roland.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "support/RegMarksClassNames.h"

namespace hpgl_record_rows_test {

namespace {

// A mark set that remembers the class it was asked under and counts its resets.
class RecordingMarks : public CDV_VrimRegMarksBase
{
public:
  // The base constructor runs before m_nResets exists, and a virtual call made there would not
  // reach the override below. The count therefore starts at 0 and holds only resets made on the
  // finished object.
  RecordingMarks(const std::string& className, CDV_VrimCutter* cutter)
      : CDV_VrimRegMarksBase(cutter), m_strClass(className)
  {
  }
  // Does the base reset first and then counts it, so the set behaves like a plain mark set while
  // the test can see that a reset took place.
  void SetDefaults() override
  {
    CDV_VrimRegMarksBase::SetDefaults();
    ++m_nResets;
  }
  // The name the set was registered under, held as a copy. The row test compares it with the marks
  // column to tell which class the record asked for.
  std::string m_strClass;
  int m_nResets = 0;
};

// Hands out one list shared by the whole program. The static is built on the first call and
// returned by reference, so the creators can append to the same list that RegisterRecordingMarks
// empties.
std::vector<std::string>& AskedClasses()
{
  static std::vector<std::string> asked;
  return asked;
}

// Puts a recording creator behind each class name a record may ask for. The five names in the
// marks column of kRows are all here, plus CDV_VrimRegMarksSkyCut. A record that asks for the
// wrong one of the six still gets a set, and the test then fails on the class name and not on a
// null pointer.
void RegisterRecordingMarks()
{
  // Clearing comes first so that the answers come from the creators registered below and not from
  // a set left by an earlier test. The list of asked names is emptied with it, so both start
  // afresh for each row.
  ClearRegMarksClasses();
  AskedClasses().clear();
  for (const char* name : {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScanLumaTip3",
                           "CDV_VrimRegMarksRoland", "CDV_VrimRegMarks_AutoScanOrvex3", "CDV_VrimRegMarksSkyCut"})
  {
    // The creator runs long after this loop has ended, so it captures this string by value. A
    // captured reference would dangle by the time a record asks for its marks.
    const std::string className = name;
    // EXPECT and not ASSERT: a refused name is reported with its class and the remaining names are
    // still registered.
    EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(className, [className](CDV_VrimCutter* cutter) {
      AskedClasses().push_back(className);
      return new RecordingMarks(className, cutter);
    })) << className;
  }
}

using Factory = std::function<CDV_VrimCutterSettings*()>;

// Returns a function that builds the record, not the record itself. Filling kRows thus constructs
// no settings object; each one is made inside its own test, after SetUp has registered the mark
// sets. T needs a constructor that takes a null cutter and a model name, and must convert to
// CDV_VrimCutterSettings.
template <typename T>
Factory Make(const char* model)
{
  // Only the pointer to the model text is captured, so the text must outlive the factory. The
  // string literals in kRows do.
  return [model] { return new T(nullptr, model); };
}

// Port slots and the type each must have after a reset of the port records.
enum PortSet : int
{
  Five,        // usb, serial, parallel, bluetooth, local network
  Six,         // the five and printer
  FiveTcp,     // the five and tcp
  FiveServer,  // the five and the mark server
  // This enumerator shares its name with a row label. It is the one set that adds two slots to the
  // common five: tcp and the second usb slot.
  RolandGX24,  // usb, usb location, serial, parallel, bluetooth, tcp, local network
};

// Lists the slots SetDefaults must reset, each with its expected type. A slot that is absent from
// the result must stay untouched. For FiveTcp the result has six pairs, the last being the tcp
// slot with type 7.
std::vector<std::pair<int, uint32_t>> PortsOf(PortSet set)
{
  // These five are common to every set. The second number is the port type, not a slot index, and
  // it does not follow the order of the list: parallel is 3 and bluetooth is 2.
  std::vector<std::pair<int, uint32_t>> ports = {{kVrimPortSlotUsb, 0},
                                                 {kVrimPortSlotSerial, 1},
                                                 {kVrimPortSlotParallel, 3},
                                                 {kVrimPortSlotBluetooth, 2},
                                                 {kVrimPortSlotLocalNet, 5}};
  // There is no default case, so a new PortSet value without a case of its own would yield just
  // the five common slots.
  switch (set)
  {
    case Five: break;
    case Six: ports.push_back({kVrimPortSlotPrinter, 4}); break;
    case FiveTcp: ports.push_back({kVrimPortSlotTcp, 7}); break;
    case FiveServer: ports.push_back({kVrimPortSlotMarkServer, 10}); break;
    case RolandGX24:
      ports.push_back({kVrimPortSlotTcp, 7});
      ports.push_back({kVrimPortSlotUsb2, 11});
      break;
  }
  return ports;
}

// What a record must show; -1 in p2c, crv and tcp: the SetDefaults does not write it.
struct Row
{
  // Serves as the test name as well as the text of failure messages. GoogleTest wants such names
  // unique, not empty and made of letters, digits and underscores, so the label is written
  // Rabbit_HX_G while the model text is HX-G.
  const char* label;
  // Called once per test, and each call gives a new object that the caller must delete.
  Factory make;
  // Compared in this order with m_nDialogFeatures, m_nCapabilities, m_nCapabilitiesEx and
  // m_nModelFlags. In the table, features bit 0x200 goes together with a crv of 1, and word2 bit
  // 0x200 with prssc being true. A change to one column of such a pair is a reason to look at the
  // other.
  uint64_t features, word1, word2, kind;
  int32_t cmdLang;
  // Each laser value is checked twice, as the default offset and as the current one, and units
  // three times: the default and the X and Y values. Offsets can be negative, as in the Secabo
  // rows with 1080 and -730, so the type is signed.
  int64_t laserX, laserY, units;
  bool softsp;
  // p2c is compared with m_nRegMarkType, despite its different name. The values written in the
  // table are 1 and 13.
  int32_t cutMode, p2c;
  // Compared with m_nCurveResolution. The rows hold either 1 or -1 here.
  int64_t crv;
  // A bit mask compared whole with m_nConnectionKinds, so an extra connection kind fails the row
  // just as a lacking one does.
  uint64_t kinds;
  int32_t last;
  PortSet ports;
  // All three belong to m_SerialLine, the tcp port included. The five rows that give a tcp value
  // are the ones whose port set has the tcp or the mark server slot: 9100 for Polaris, 8080 for
  // RolandGR and RolandGX24, 9101 for SecaboTI and SagaArms.
  int64_t baud, flow, tcp;
  // What GetRegMarkMode answers. Ramtin is the one row with 0, and also the one row whose marks
  // are null.
  int64_t markMode;
  const char* marks;  // the class GetRegMarks answers, or null
  // What GetCopiesAxisKind answers: 2 for the Roland rows except RolandSV, and 4 everywhere else.
  int64_t copies;
  bool prssc;
  // Defaults for the blade offset and the overcut. Five rows have 0 for both: Strandel530Bt,
  // Morvik, RheinsternLB, SignMaxSm and Blacksail.
  int64_t blade, overcut;
};

// Values are matched to fields by position alone, so a new field in Row needs a value at the same
// place in every row. A row that is cut short still compiles, with zeros in the fields left out.
// Read the Polaris row as: 1000 units, software speed on, p2c 13, crv not written, six ports
// including tcp, 9600 baud and tcp port 9100.
const Row kRows[] = {
    // label, make, features, word1, word2, kind, cmd, laser x, y, units, softsp, cutmode, p2c, crv,
    // kinds, last, ports, baud, flow, tcp, mark mode, marks, copies, prssc, bo, ov
    {"PCut", Make<CDV_VrimCutterSettings_PCut>("PCut"),
     0x8207, 0x100f2d7f,
     0x40,   2,
     0,      445,
     445,    1016,
     false,  1,
     1,      1,
     0x1,    0,
     Six,    38400,
     1,      -1,
     1,      "CDV_VrimRegMarks",
     4,      false,
     12,     40},
    {"PCutCB", Make<CDV_VrimCutterSettings_PCutCB>("CB"),
     0x8207,   0x100f2d7f,
     0x40,     2,
     0,        0,
     0,        1016,
     false,    1,
     1,        1,
     0x1,      0,
     Six,      38400,
     1,        -1,
     1,        "CDV_VrimRegMarks",
     4,        false,
     12,       40},
    {"PCutCR", Make<CDV_VrimCutterSettings_PCutCR>("CR"),
     0x8207,   0x100f2d7f,
     0x40,     2,
     0,        0,
     0,        1016,
     false,    1,
     1,        1,
     0x1,      0,
     Six,      38400,
     1,        -1,
     1,        "CDV_VrimRegMarks",
     4,        false,
     12,       40},
    {"PCutCS", Make<CDV_VrimCutterSettings_PCutCS>("CS"),
     0x8207,   0x100f2d7f,
     0x40,     2,
     0,        0,
     0,        1016,
     false,    1,
     1,        1,
     0x1,      0,
     Six,      38400,
     1,        -1,
     1,        "CDV_VrimRegMarks",
     4,        false,
     12,       40},
    {"PCutCT", Make<CDV_VrimCutterSettings_PCutCT>("CT"),
     0x8207,   0x100f2d7f,
     0x40,     2,
     0,        0,
     0,        1016,
     false,    1,
     1,        1,
     0x1,      0,
     Six,      38400,
     1,        -1,
     1,        "CDV_VrimRegMarks",
     4,        false,
     12,       40},
    {"PCutCTN", Make<CDV_VrimCutterSettings_PCutCTN>("CTN"),
     0x8207,    0x100f2d7f,
     0x40,      2,
     0,         0,
     0,         1016,
     false,     1,
     1,         1,
     0x1,       0,
     Six,       38400,
     1,         -1,
     1,         "CDV_VrimRegMarks",
     4,         false,
     12,        40},
    {"PCutCTO", Make<CDV_VrimCutterSettings_PCutCTO>("CTO"),
     0x8207,    0x100f2d7f,
     0x40,      2,
     0,         0,
     0,         1016,
     false,     1,
     1,         1,
     0x1,       0,
     Six,       38400,
     1,         -1,
     1,         "CDV_VrimRegMarks",
     4,         false,
     12,        40},
    {"PixMax721", Make<CDV_VrimCutterSettings_PixMax721>("721"),
     0x8207,      0x100f2d7f,
     0x40,        2,
     0,           0,
     0,           1016,
     false,       1,
     1,           1,
     0x41,        0,
     Six,         9600,
     1,           -1,
     1,           "CDV_VrimRegMarks",
     4,           false,
     12,          40},
    {"PlotterGenericHpgl",
     Make<CDV_VrimCutterSettings_PlotterGenericHpgl>("PlotterGenericHpgl"),
     0x8007,
     0x160fbd7f,
     0x240,
     2,
     1,
     682,
     972,
     1016,
     true,
     0,
     1,
     -1,
     0x41,
     0,
     Five,
     38400,
     12,
     -1,
     1,
     "CDV_VrimRegMarksTerrak",
     4,
     true,
     12,
     40},
    {"PlotterGenericDmpl",
     Make<CDV_VrimCutterSettings_PlotterGenericDmpl>("TM 720P"),
     0x8007,
     0x160fbd7f,
     0x240,
     2,
     2,
     682,
     972,
     1016,
     true,
     0,
     1,
     -1,
     0x41,
     0,
     Five,
     38400,
     12,
     -1,
     1,
     "CDV_VrimRegMarksTerrak",
     4,
     true,
     12,
     40},
    {"Polaris", Make<CDV_VrimCutterSettings_Polaris>("PL"),
     0x8007,    0x102fad7f,
     0x40,      0x4002,
     1,         0,
     0,         1000,
     true,      0,
     13,        -1,
     0x6b,      0,
     FiveTcp,   9600,
     5,         9100,
     1,         "CDV_VrimRegMarksTerrak",
     4,         false,
     12,        40},
    {"Strandel530Bt",
     Make<CDV_VrimCutterSettings_Strandel530Bt>("530BT"),
     0x8007,
     0x100f2d7f,
     0x40,
     2,
     2,
     0,
     0,
     1016,
     false,
     1,
     1,
     -1,
     0x2b,
     1,
     Six,
     38400,
     8,
     -1,
     1,
     "CDV_VrimRegMarks",
     4,
     false,
     0,
     0},
    {"Strandel830Bt",
     Make<CDV_VrimCutterSettings_Strandel830Bt>("830BT"),
     0x8007,
     0x100f2d7f,
     0x40,
     2,
     2,
     0,
     0,
     1016,
     false,
     1,
     1,
     -1,
     0x2b,
     1,
     Six,
     38400,
     8,
     -1,
     1,
     "CDV_VrimRegMarks",
     4,
     false,
     12,
     40},
    {"StrandelVkq",
     Make<CDV_VrimCutterSettings_StrandelVkq>("VKQ"),
     0x8007,
     0x100f2d7f,
     0x40,
     2,
     1,
     0,
     0,
     1016,
     false,
     1,
     1,
     -1,
     0x2b,
     1,
     Six,
     38400,
     8,
     -1,
     1,
     "CDV_VrimRegMarks",
     4,
     false,
     12,
     40},
    {"StrandelDf",
     Make<CDV_VrimCutterSettings_StrandelDf>("DF"),
     0x8007,
     0x100f2d7f,
     0x40,
     8,
     2,
     0,
     0,
     1016,
     false,
     1,
     1,
     -1,
     0x2b,
     1,
     Six,
     9600,
     8,
     -1,
     2,
     "CDV_VrimRegMarks_AutoScanLumaTip3",
     4,
     false,
     12,
     40},
    {"Rabbit_HX_G",
     Make<CDV_VrimCutterSettings_Rabbit_HX_G>("HX-G"),
     0x8003,
     0x100fad7b,
     0,
     2,
     0,
     445,
     445,
     1016,
     false,
     0,
     1,
     -1,
     0x41,
     0,
     Five,
     9600,
     4,
     -1,
     1,
     "CDV_VrimRegMarksTerrak",
     4,
     false,
     12,
     40},
    {"Rabbit_HX_N",
     Make<CDV_VrimCutterSettings_Rabbit_HX_N>("HX-N"),
     0x8003,
     0x100fad7b,
     0,
     2,
     0,
     445,
     445,
     1016,
     false,
     0,
     1,
     -1,
     0x41,
     0,
     Five,
     9600,
     4,
     -1,
     1,
     "CDV_VrimRegMarksTerrak",
     4,
     false,
     12,
     40},
    {"Ramtin", Make<CDV_VrimCutterSettings_Ramtin>("Ramtin"),
     0x8003,   0xc213b,
     0x40,     0,
     1,        445,
     445,      1016,
     false,    0,
     -1,       -1,
     0x1,      0,
     Five,     9600,
     4,        -1,
     0,        nullptr,
     4,        false,
     12,       40},
    {"Morvik", Make<CDV_VrimCutterSettings_Morvik>("RS"),
     0x8007,   0x160f3d7f,
     0x240,    2,
     0,        0,
     0,        1016,
     false,    1,
     1,        -1,
     0x3,      0,
     Six,      9600,
     8,        -1,
     1,        "CDV_VrimRegMarks",
     4,        true,
     0,        0},
    {"Refine", Make<CDV_VrimCutterSettings_Refine>("Refine"),
     0x8207,   0x100f2d7f,
     0x40,     2,
     0,        445,
     445,      1016,
     false,    1,
     1,        1,
     0x1,      0,
     Six,      9600,
     1,        -1,
     1,        "CDV_VrimRegMarks",
     4,        false,
     12,       40},
    {"RefineEH", Make<CDV_VrimCutterSettings_RefineEH>("EH"),
     0x8207,     0x100f2d7f,
     0x40,       2,
     0,          0,
     0,          1016,
     false,      1,
     1,          1,
     0x41,       0,
     Six,        9600,
     1,          -1,
     1,          "CDV_VrimRegMarks",
     4,          false,
     12,         40},
    {"RefineKW", Make<CDV_VrimCutterSettings_RefineKW>("721/1351"),
     0x8207,     0x100f2d7f,
     0x40,       2,
     0,          0,
     0,          1016,
     false,      1,
     1,          1,
     0x41,       0,
     Six,        9600,
     1,          -1,
     1,          "CDV_VrimRegMarks",
     4,          false,
     12,         40},
    {"RefineEU", Make<CDV_VrimCutterSettings_RefineEU>("EU"),
     0x8207,     0x100f2d7f,
     0x40,       2,
     0,          0,
     0,          1016,
     false,      1,
     1,          1,
     0x41,       0,
     Six,        9600,
     1,          -1,
     1,          "CDV_VrimRegMarks",
     4,          false,
     12,         40},
    {"RefinePro", Make<CDV_VrimCutterSettings_RefinePro>("Pro"),
     0x8207,      0x100f2d7f,
     0x40,        2,
     0,           0,
     0,           1016,
     false,       1,
     1,           1,
     0x41,        0,
     Six,         9600,
     1,           -1,
     1,           "CDV_VrimRegMarks",
     4,           false,
     12,          40},
    {"RefineECO", Make<CDV_VrimCutterSettings_RefineECO>("ECO"),
     0x8207,      0x100f2d7f,
     0x40,        2,
     0,           0,
     0,           1016,
     false,       1,
     1,           1,
     0x41,        0,
     Six,         9600,
     1,           -1,
     1,           "CDV_VrimRegMarks",
     4,           false,
     12,          40},

    {"Rheinstern",
     Make<CDV_VrimCutterSettings_Rheinstern>("Rheinstern"),
     0x8007,
     0x100f2d7f,
     0x40,
     2,
     0,
     445,
     445,
     1000,
     false,
     1,
     1,
     -1,
     0x1,
     0,
     Six,
     9600,
     1,
     -1,
     1,
     "CDV_VrimRegMarks",
     4,
     false,
     12,
     40},
    {"RheinsternLB",
     Make<CDV_VrimCutterSettings_RheinsternLB>("RheinsternLB"),
     0x8007,
     0x100f2d7f,
     0x40,
     2,
     0,
     0,
     0,
     1000,
     false,
     1,
     1,
     -1,
     0x1,
     0,
     Six,
     9600,
     1,
     -1,
     1,
     "CDV_VrimRegMarks",
     4,
     false,
     0,
     0},
    {"Secabo", Make<CDV_VrimCutterSettings_Secabo>("Secabo"),
     0x8207,   0x102f2d7f,
     0x40,     2,
     0,        445,
     445,      1016,
     false,    1,
     1,        1,
     0x1,      0,
     Six,      57600,
     1,        -1,
     1,        "CDV_VrimRegMarks",
     4,        false,
     12,       40},
    {"SecaboCIII",
     Make<CDV_VrimCutterSettings_SecaboCIII>("CIII"),
     0x8207,
     0x102f2d7f,
     0x40,
     2,
     0,
     1080,
     -730,
     1016,
     false,
     1,
     1,
     1,
     0x41,
     0,
     Six,
     38400,
     1,
     -1,
     1,
     "CDV_VrimRegMarks",
     4,
     false,
     12,
     40},
    {"SecaboCIV", Make<CDV_VrimCutterSettings_SecaboCIV>("CIV"),
     0x8207,      0x102f2d7f,
     0x40,        2,
     0,           1080,
     -730,        1016,
     false,       1,
     1,           1,
     0x41,        0,
     Six,         38400,
     1,           -1,
     1,           "CDV_VrimRegMarks",
     4,           false,
     12,          40},
    {"SecaboCV", Make<CDV_VrimCutterSettings_SecaboCV>("CV"),
     0x8207,     0x102f2d7f,
     0x40,       2,
     0,          1080,
     -730,       1016,
     false,      1,
     1,          1,
     0x41,       0,
     Six,        38400,
     1,          -1,
     1,          "CDV_VrimRegMarks",
     4,          false,
     12,         40},
    {"SecaboS", Make<CDV_VrimCutterSettings_SecaboS>("S"),
     0x8207,    0x102f2d7f,
     0x40,      2,
     0,         1080,
     -730,      1016,
     false,     1,
     1,         1,
     0x41,      0,
     Six,       38400,
     1,         -1,
     1,         "CDV_VrimRegMarks",
     4,         false,
     12,        40},
    {"SecaboSII", Make<CDV_VrimCutterSettings_SecaboSII>("SII"),
     0x8207,      0x102f2d7f,
     0x40,        2,
     0,           1080,
     -730,        1016,
     false,       1,
     1,           1,
     0x41,        0,
     Six,         38400,
     1,           -1,
     1,           "CDV_VrimRegMarks",
     4,           false,
     12,          40},
    {"SecaboTI", Make<CDV_VrimCutterSettings_SecaboTI>("TII"),
     0x2008007,  0x100f2d7b,
     0x40,       8,
     0,          -825,
     190,        1016,
     false,      0,
     -1,         -1,
     0x421,      0,
     FiveServer, 38400,
     4,          9101,
     2,          "CDV_VrimRegMarks_AutoScanOrvex3",
     4,          false,
     12,         40},
    // The Roland models whose device sends "!FS%d;" show the pressure slider (0x4000000); the
    // STIKA record (RolandSV) sends none.
    {"Roland", Make<CDV_VrimCutterSettings_Roland>("CM"),
     0x5,      0x160e3d7b,
     0x200,    12,
     0,        572,
     952,      1016,
     false,    0,
     -1,       -1,
     0x43,     0,
     Five,     9600,
     8,        -1,
     2,        "CDV_VrimRegMarksRoland",
     2,        true,
     10,       40},
    {"RolandGR", Make<CDV_VrimCutterSettings_RolandGR>("GR"),
     0x5,        0x160e3d7b,
     0x200,      12,
     0,          572,
     952,        1016,
     false,      0,
     -1,         -1,
     0x43,       0,
     FiveTcp,    9600,
     8,          8080,
     2,          "CDV_VrimRegMarksRoland",
     2,          true,
     10,         40},
    {"RolandGR2", Make<CDV_VrimCutterSettings_RolandGR2>("GR2"),
     0x5,         0x160e3d7b,
     0x200,       12,
     0,           572,
     952,         1016,
     false,       0,
     -1,          -1,
     0x43,        0,
     Five,        9600,
     8,           -1,
     2,           "CDV_VrimRegMarksRoland",
     2,           true,
     10,          40},
    {"RolandGX", Make<CDV_VrimCutterSettings_RolandGX>("GX"),
     0x5,        0x160e3d7b,
     0x200,      12,
     0,          572,
     952,        1016,
     false,      0,
     -1,         -1,
     0x43,       0,
     Five,       9600,
     8,          -1,
     2,          "CDV_VrimRegMarksRoland",
     2,          true,
     10,         40},
    {"RolandGX24",
     Make<CDV_VrimCutterSettings_RolandGX24>("GX-24"),
     0x5,
     0x160e3d7b,
     0x200,
     12,
     0,
     572,
     952,
     1016,
     false,
     0,
     -1,
     -1,
     0x63,
     0,
     RolandGX24,
     9600,
     8,
     8080,
     2,
     "CDV_VrimRegMarksRoland",
     2,
     true,
     10,
     40},
    {"RolandSV", Make<CDV_VrimCutterSettings_RolandSV>("STIKA"),
     0x5,        0x120e3d7b,
     0x200,      12,
     0,          572,
     952,        1016,
     false,      0,
     -1,         -1,
     0x43,       0,
     Five,       9600,
     8,          -1,
     2,          "CDV_VrimRegMarksRoland",
     4,          true,
     10,         40},
    {"RolandGS", Make<CDV_VrimCutterSettings_RolandGS>("GS"),
     0x5,        0x160e3d7b,
     0x200,      12,
     0,          572,
     952,        1016,
     false,      0,
     -1,         -1,
     0x43,       0,
     Five,       9600,
     8,          -1,
     2,          "CDV_VrimRegMarksRoland",
     2,          true,
     10,         40},
    {"Saga", Make<CDV_VrimCutterSettings_Saga>("Saga"),
     0x8007, 0x100f2d7b,
     0x40,   0,
     0,      572,
     952,    1016,
     false,  0,
     -1,     -1,
     0x41,   0,
     Five,   38400,
     4,      -1,
     1,      "CDV_VrimRegMarks",
     4,      false,
     12,     40},
    {"SagaArms", Make<CDV_VrimCutterSettings_SagaArms>("Rido RIVA"),
     0x2008007,  0x100f2d7b,
     0x40,       8,
     0,          -825,
     190,        1016,
     false,      0,
     -1,         -1,
     0x421,      0,
     FiveServer, 38400,
     4,          9101,
     2,          "CDV_VrimRegMarks_AutoScanOrvex3",
     4,          false,
     12,         40},
    {"SignMaxSm", Make<CDV_VrimCutterSettings_SignMaxSm>("SM"),
     0x8007,      0x160f3d7f,
     0x240,       2,
     0,           0,
     0,           1016,
     false,       1,
     1,           -1,
     0x1,         0,
     Six,         9600,
     8,           -1,
     1,           "CDV_VrimRegMarks",
     4,           true,
     0,           0},
    {"Blacksail", Make<CDV_VrimCutterSettings_Blacksail>("BS"),
     0x8007,      0x160f3d7f,
     0x240,       2,
     0,           0,
     0,           1016,
     false,       1,
     1,           -1,
     0x1,         0,
     Six,         9600,
     1,           -1,
     1,           "CDV_VrimRegMarks",
     4,           true,
     0,           0},
};

// Failures name the row, not its bytes.
void PrintTo(const Row& row, std::ostream* os)
{
  *os << row.label;
}

// GoogleTest builds a fresh fixture for each row, so the registration below is repeated for every
// record and no row sees mark sets made for another.
class HpglRecordRows : public ::testing::TestWithParam<Row>
{
protected:
  // Must happen before the test body, because the record looks up its mark class by name while the
  // body runs.
  void SetUp() override { RegisterRecordingMarks(); }
  // The registry is shared by the whole program. Emptying it keeps the recording creators out of
  // the tests that run later.
  void TearDown() override { ClearRegMarksClasses(); }
};

// Turns the label into the last part of the test name, which gives
// EveryRecord/HpglRecordRows.RegisteredRecordHasTheRowsValues/Polaris for that row and allows a
// single record to be run by filter.
std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
  return info.param.label;
}

// Plants marker values in the record, calls SetDefaults once and then reads everything back. The
// markers make a value that was left alone differ from one that was written. Nearly all checks are
// EXPECT, so one run lists every column of a row that is off.
TEST_P(HpglRecordRows, RegisteredRecordHasTheRowsValues)
{
  const Row& row = GetParam();
  std::unique_ptr<CDV_VrimCutterSettings> record(row.make());
  // Values the row's SetDefaults must leave alone, and ports it must not reset.
  record->m_nRegMarkType = 7;
  // A marker must not be a value that some row expects to be written, or a stray write would go
  // unseen. The written p2c values are 1 and 13, so 7 is free; the written crv is 1, so 2 is free;
  // 1234 is none of the tcp ports in the table.
  record->m_nCurveResolution = 2;
  record->m_SerialLine.m_nTcpPort = 1234;
  // 99 is not a type that PortsOf hands out, so a slot that still shows it after SetDefaults was
  // not reset.
  for (CDV_VrimDevicePort& port : record->m_Ports)
    port.Reset(99);
  // Sets the lowest twenty bits, so all groups are written in one call. The markers have to be in
  // place before this line.
  record->SetDefaults(0xfffff);

  EXPECT_EQ(record->m_nDialogFeatures, row.features);
  EXPECT_EQ(record->m_nCapabilities, row.word1);
  EXPECT_EQ(record->m_nCapabilitiesEx, row.word2);
  EXPECT_EQ(record->m_nModelFlags, row.kind);
  EXPECT_EQ(record->m_nCommandLanguage, row.cmdLang);
  // The default and the current offset are separate fields. Checking both catches a SetDefaults
  // that updates one without the other.
  EXPECT_EQ(record->m_nDefaultLaserOffsetX, row.laserX);
  EXPECT_EQ(record->m_nDefaultLaserOffsetY, row.laserY);
  EXPECT_EQ(record->m_nLaserOffsetX, row.laserX);
  EXPECT_EQ(record->m_nLaserOffsetY, row.laserY);
  EXPECT_EQ(record->m_nUnitsPerInchDefault, row.units);
  EXPECT_EQ(record->m_nUnitsPerInchX, row.units);
  EXPECT_EQ(record->m_nUnitsPerInchY, row.units);
  EXPECT_EQ(record->m_bUseSoftwareSpeed, row.softsp);
  EXPECT_EQ(record->m_nCutMode, row.cutMode);
  // A negative p2c stands for the marker, not for a stored -1: Ramtin with -1 must still show 7,
  // while Polaris must show 13.
  EXPECT_EQ(record->m_nRegMarkType, row.p2c < 0 ? 7 : row.p2c);
  // The same translation with marker 2: a PCut row expects 1, a Roland row expects 2.
  EXPECT_EQ(record->m_nCurveResolution, row.crv < 0 ? 2 : row.crv);
  EXPECT_EQ(record->m_nConnectionKinds, row.kinds);
  EXPECT_EQ(record->m_nLastConnection, row.last);
  // Checks against a literal, here and further down, hold for every record in the table, which is
  // why Row has no column for them. A record that needs another value would need a new column.
  EXPECT_EQ(record->m_nBladeCompWidth, 28);
  EXPECT_EQ(record->m_nBladeCompMinAngle, 33);
  EXPECT_EQ(record->m_nOriginOffsetX, 0);
  EXPECT_EQ(record->m_SerialLine.m_nBaudRate, row.baud);
  EXPECT_EQ(record->m_SerialLine.m_nParity, 0);
  EXPECT_EQ(record->m_SerialLine.m_nFormat, 0x13110008u);
  EXPECT_EQ(record->m_SerialLine.m_nFlowControl, row.flow);
  // Rows without a tcp value must keep the planted 1234, which shows that SetDefaults did not
  // touch the port number at all.
  EXPECT_EQ(record->m_SerialLine.m_nTcpPort, row.tcp < 0 ? 1234 : row.tcp);
  EXPECT_EQ(record->GetRegMarkMode(), row.markMode);
  EXPECT_EQ(record->GetCopiesAxisKind(), row.copies);
  EXPECT_EQ(record->m_bCustomScorePressure, row.prssc);
  EXPECT_EQ(record->m_nDefaultBladeOffset, row.blade);
  EXPECT_EQ(record->m_nDefaultOvercut, row.overcut);
  EXPECT_EQ(record->m_nToolSurfaceHeight, 300);

  // PortsOf returns by value, so the list is kept in a local for the loop over the slots.
  const auto ports = PortsOf(row.ports);
  // Goes over every slot and not just those in the row's set, so a port reset by mistake fails as
  // well as a forgotten one. The tcp slot must be 7 for RolandGR but still 99 for Roland.
  for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
  {
    uint32_t expected = 99;
    for (const auto& [s, type] : ports)
      if (s == slot)
        expected = type;
    // The slot number is added because the test name identifies the record but not which port
    // differs.
    EXPECT_EQ(record->m_Ports[slot].m_nType, expected) << "slot " << slot;
  }

  // The cast gives null both when there is no mark set and when the set did not come from the
  // recording creators. The two branches below tell these cases apart.
  auto* marks = dynamic_cast<RecordingMarks*>(record->GetRegMarks());
  if (!row.marks)
  {
    // Asks the record again and checks the plain pointer. Testing the cast result would also pass
    // for a mark set of some other class.
    EXPECT_EQ(record->GetRegMarks(), nullptr);
  }
  else
  {
    // ASSERT ends the test here, since the next lines read through the pointer.
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->m_strClass, row.marks);
    // At least one reset is required, so a set that is handed out without its defaults fails.
    // Further resets are allowed; the exact number is not part of the check.
    EXPECT_GE(marks->m_nResets, 1);
  }
}

// One test is made per element of kRows, so a new row is picked up without any change here.
INSTANTIATE_TEST_SUITE_P(EveryRecord, HpglRecordRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace

}  // namespace hpgl_record_rows_test
