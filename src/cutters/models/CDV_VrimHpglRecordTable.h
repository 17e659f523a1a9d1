// The values of an HP-GL sub-model record as one row, and the model table made from it.
//
// A record row is the constructor values and the SetDefaults values of CDV_VrimModelRows.h (and
// is made into rows by the same builders), with the record's mark set, its layout and constant
// mark mode, and the rows of single records beyond the common groups. A record over a brand
// record of the same kind runs the brand's SetDefaults first and then its own entries; its row is
// the brand's row with those entries changed, which gives the same fields.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimModelRows.h"

struct TDV_VrimHpglRecordValues : TDV_VrimModelConstants, TDV_VrimHpglDefaults
{
  // A record resets no port unless its row lists them.
  TDV_VrimHpglRecordValues() { ports.clear(); }

  std::optional<EDV_VrimRegMarksClass> marks;  // the mark set's class, or none
  int32_t markType = 0;                        // the mark set's layout after its defaults; 0 kept
  int64_t regMarkMode = 1;
  // ---- values of single records beyond the common ones
  std::vector<CDV_VrimDefaultRow> moreConstructor;
  std::vector<CDV_VrimDefaultRow> moreDefaults;
};

// Two rows several brands start from. The "origin" brand row: the feature masks given, word 2
// 0x40, kind word 2, the plain mark set, laser 445 and 445, cut mode "origin", mark layout 1,
// usb only, the six ports. The score-pressure row: features 0x8007, words 0x160f3d7f / 0x240,
// kind word 2, the score-pressure switch, "Blade" 0 and 0, the plain mark set, laser 0, cut
// mode "origin", mark layout 1, the six ports and the connections and flow control given.
TDV_VrimHpglRecordValues VrimHpglOriginRow(uint64_t features, uint64_t word1);
TDV_VrimHpglRecordValues VrimHpglScoreRow(uint64_t kinds, int64_t flow);
// The USB-only origin row: features 0x8003, word 1 given, the plain mark set with its constant
// mark mode 0, laser 445 and 445, cut mode "origin", the five ports and the line speed and flow
// control given.
TDV_VrimHpglRecordValues VrimHpglOriginUsbOnlyRow(uint64_t word1, int64_t baud, int64_t flow);
// The sensor row of the DM/PL machines: the features, word 1, connections and mark set given, word
// 2 0x40, kind word 8, command language 2, the scan flags 1, mark mode 2, software speed, mark
// layout 3, the five ports and flow control 8.
TDV_VrimHpglRecordValues VrimHpglSensorDmplRow(uint64_t features, uint64_t word1, uint64_t kinds,
                                               EDV_VrimRegMarksClass marks);
// The laser row: features 0x8007, words 0x160fbd7f / 0x240, kind word 2, the score-pressure
// switch and the command language given, the standard marks under their own class name
// (EDV_VrimRegMarksClass::Terrak), laser 682 and 972, software speed, mark layout 1, the five
// ports, and the units, connections and line speeds given.
TDV_VrimHpglRecordValues VrimHpglLaserRow(int32_t commandLanguage, int64_t units, uint64_t kinds, int64_t baud,
                                          int64_t flow);

// SetDefaults rows some records add: the after-cut group of the job bit (aftercut 1, its advance
// 1.0, the selection and both mirrors off), and the set-origin pair cleared with the origin
// offset.
std::vector<CDV_VrimDefaultRow> VrimHpglAfterCutRows();
std::vector<CDV_VrimDefaultRow> VrimHpglSetOriginRows();
// The lists one after the other.
std::vector<CDV_VrimDefaultRow> VrimJoinRows(std::vector<CDV_VrimDefaultRow> first,
                                             const std::vector<CDV_VrimDefaultRow>& second);

// The constructor and SetDefaults rows of a record row.
CDV_VrimModelTable MakeHpglRecordTable(const TDV_VrimHpglRecordValues& values);

using CDV_VrimCutterSettings_HpglRecord = TDV_VrimModelSettings<CDV_VrimCutterSettings_Hpgl>;

// A record class over a base made from a row: its own constructor with its table, and one for
// the classes that derive from it with theirs.
#define VRIM_HPGL_RECORD_CLASS(Name, Base)                                               \
  class Name : public Base                                                               \
  {                                                                                      \
  public:                                                                                \
    Name(CDV_VrimCutter* cutter, const char* modelName);                                 \
                                                                                         \
  protected:                                                                             \
    Name(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table) \
        : Base(cutter, modelName, table)                                                 \
    {                                                                                    \
    }                                                                                    \
  };

// The public constructor of such a class, with the table of the row that `make` answers.
#define VRIM_HPGL_RECORD_CTOR(Name, Base, make)                              \
  Name::Name(CDV_VrimCutter* cutter, const char* modelName)                  \
      : Base(cutter, modelName, []() -> const CDV_VrimModelTable& {          \
          static const CDV_VrimModelTable table = MakeHpglRecordTable(make); \
          return table;                                                      \
        }())                                                                 \
  {                                                                          \
  }

// The table of the row that `make` answers, made once per call site (each lambda is its own
// type).
template <typename Make>
const CDV_VrimModelTable& VrimHpglRecordTableOf(Make make)
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(make());
  return table;
}
