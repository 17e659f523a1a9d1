// The values of an HP-GL sub-model record as one row, and the model table made from it.
//
// Most HP-GL sub-model records differ only in a handful of values: the masks their constructor
// ORs into the feature and capability words, the kind word and command language, the preset
// defaults, the mark set, and what their SetDefaults writes (laser offset, resolution, cut mode,
// the connections offered, the port records and the line). A record over a brand record of the
// same kind runs the brand's SetDefaults first and then its own entries; its row is the brand's
// row with those entries changed, which gives the same fields.
//
// Every SetDefaults made from a row writes on every call the laser default, the connection kinds
// and the last connection; with 0x10 lx and ly; with 0x1 the resolution; with 0x8 the origin
// offset 0; with 0x2 the blade compensation 28 and 33; with 0x1000 the software speed switch;
// with 0x200 the cut mode; with 0x4, 0x800 and 0x2000 the mark layout, curve resolution and
// command language where the row gives them; with 0x100 the listed port records; with 0x80 the
// line (baud, no parity, the standard format word, flow control and, where given, the TCP port).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cutters/CDV_VrimModelSettings.h"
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

// The port lists of most rows: usb, serial, parallel, bluetooth, local network (five), the
// same with printer (six), and each with tcp.
extern const std::vector<TDV_VrimPortRow> kVrimHpglFivePorts;
extern const std::vector<TDV_VrimPortRow> kVrimHpglSixPorts;
std::vector<TDV_VrimPortRow> VrimPortsWithTcp(std::vector<TDV_VrimPortRow> ports);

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
