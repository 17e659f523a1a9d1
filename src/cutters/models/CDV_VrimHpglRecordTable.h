// The values of an HP-GL sub-model record as one row, and the model table made from it: the
// common HP-GL rows (CDV_VrimHpglModelRows.h) and what further records of the PCut to Singer
// brands write.
//
// Beyond the common rows such a record may set the preset defaults and the score-pressure switch
// in its constructor, and its SetDefaults may write a last connection other than usb (on every
// call), the curve resolution (0x800) and the command language (0x2000). A record over a brand
// record of the same kind runs the brand's SetDefaults first and then its own entries; its row is
// the brand's row with those entries changed, which gives the same fields.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cutters/CDV_VrimModelSettings.h"
#include "cutters/models/CDV_VrimHpglModelRows.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

// A port slot and the port type it is reset to.
using TDV_VrimPortRow = std::pair<int, uint32_t>;

struct TDV_VrimHpglRecordValues
{
    // ---- constructor
    uint64_t features = 0;  // ORed into the dialog feature word
    uint64_t word1 = 0;     // ORed into the capability words
    uint64_t word2 = 0;
    int64_t kind = -1;      // the kind word; -1 not set
    int32_t commandLanguage = -1;  // -1 not set
    bool scorePressure = false;    // the custom cut preset takes the score pressure default
    int64_t bladeOffset = -1, overcut = -1;  // the "Blade" preset's values; -1 kept
    int64_t cutSpeed = -1, cutForce = -1, penSpeed = -1, penForce = -1, scoreDefault = -1;
    const char* marks = nullptr;  // the mark set's class
    int32_t markType = 0;         // the mark set's layout after its defaults; 0 kept
    int64_t regMarkMode = 1;
    // ---- SetDefaults
    int64_t laserX = 0, laserY = 0;
    int64_t units = 1016;
    bool softwareSpeed = false;
    int32_t cutMode = 0;
    int32_t regMarkType = -1;      // 0x4; -1 not written
    int64_t curveResolution = -1;  // 0x800; -1 not written
    int32_t commandLanguageDefault = -1;  // 0x2000; -1 not written
    uint64_t kinds = kVrimConnUsb;
    int32_t last = kVrimLastUsb;
    std::vector<TDV_VrimPortRow> ports;
    int64_t baud = 9600, flow = 4;
    int64_t tcp = -1;  // -1 not written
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

// A port list with tcp added.
std::vector<TDV_VrimPortRow> VrimPortsWithTcp(std::vector<TDV_VrimPortRow> ports);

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
#define VRIM_HPGL_RECORD_CLASS(Name, Base)                                                           \
    class Name : public Base                                                                         \
    {                                                                                                \
    public:                                                                                          \
        Name(CDV_VrimCutter* cutter, const char* modelName);                                         \
                                                                                                     \
    protected:                                                                                       \
        Name(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table)         \
            : Base(cutter, modelName, table)                                                         \
        {                                                                                            \
        }                                                                                            \
    };

// The public constructor of such a class, with the table of the row that `make` answers.
#define VRIM_HPGL_RECORD_CTOR(Name, Base, make)                                                      \
    Name::Name(CDV_VrimCutter* cutter, const char* modelName)                                        \
        : Base(cutter, modelName, []() -> const CDV_VrimModelTable& {                                \
              static const CDV_VrimModelTable table = MakeHpglRecordTable(make);                     \
              return table;                                                                          \
          }())                                                                                       \
    {                                                                                                \
    }

// The table of the row that `make` answers, made once per call site (each lambda is its own
// type).
template <typename Make>
const CDV_VrimModelTable& VrimHpglRecordTableOf(Make make)
{
    static const CDV_VrimModelTable table = MakeHpglRecordTable(make());
    return table;
}
