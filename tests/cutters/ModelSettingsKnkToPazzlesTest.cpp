// The settings records of the MoMo, Tessun, Liyu, Master Plex (the KNK, Mimaki, Pazzles, Zumbra,
// Mutoh and OmniSign Plus records are tested beside their brands) and Cutter sub-models, row by
// row: what each constructor
// sets, what each SetDefaults writes (and what it leaves alone), the port records reset, the mark
// set asked of the registry and the constant answers. Records are registered by calling
// SetDefaults with every group bit, as a family does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "KnkToPazzlesTestSupport.h"
#include "RecordRowTable.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MoMo.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"

namespace model_settings_knk_to_pazzles_test {

namespace {

using cuttertest::RecordingRegistries;

using recordrows::Device;
using recordrows::Factory;
using recordrows::Five;
using recordrows::FiveTcp;
using recordrows::Job;
using recordrows::Make;
using recordrows::Merge;
using recordrows::Msp;
using recordrows::None;
using recordrows::Prssc;
using recordrows::Row;
using recordrows::RowName;
using recordrows::Six;

// The rows keep their layout of a few values a line.
// clang-format off
const Row kRows[] = {
    // label, make, features, word1, word2, kind, cmd_lang, laser x, y, uid, uix, uiy, softsp,
    // cutmode, p2c, kinds, last, ports, bd, fl, tcp, mark mode, marks, options, bo, ov,
    // cut speed, pressure, pen speed, pressure, tools, force-scan word
    {"MoMo", Make<CDV_VrimCutterSettings_MoMo>("MM-CAH"), 0x808007, 0x162fbd7f, 0x220, 8, 0, 0, 0, 1016, 1016, 1016,
     false, 0, -1, 0x61, 0, FiveTcp, 115200, 4, 8080, 2, "CDV_VrimRegMarksSkyCut", Prssc, 12, 40, 10, 50, 10, 50, 2,
     0},

    {"Liyu", Make<CDV_VrimCutterSettings_Liyu>("Liyu"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 445, 445, 1016, 1016, 1016,
     false, 1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuTC", Make<CDV_VrimCutterSettings_LiyuTC>("TC"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 0, 0, 20, 10, 10, 8, 1, 0},
    {"LiyuSCL", Make<CDV_VrimCutterSettings_LiyuSCL>("SC-L"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuSCE", Make<CDV_VrimCutterSettings_LiyuSCE>("SC-E"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuDF", Make<CDV_VrimCutterSettings_LiyuDF>("DF"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 998, 998, 998, false,
     1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuHF", Make<CDV_VrimCutterSettings_LiyuHF>("HF"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 998, 998, 998, false,
     1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuHT", Make<CDV_VrimCutterSettings_LiyuHT>("HT"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x41, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuHC", Make<CDV_VrimCutterSettings_LiyuHC>("HC"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x41, 0, Six, 38400, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuSCA", Make<CDV_VrimCutterSettings_LiyuSCA>("SC-A"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuSCAM", Make<CDV_VrimCutterSettings_LiyuSCAM>("SC-AM"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016,
     1016, false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuTCA", Make<CDV_VrimCutterSettings_LiyuTCA>("TC-A"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuHCAF", Make<CDV_VrimCutterSettings_LiyuHCAF>("HC-AF"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016,
     1016, false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuTCAA", Make<CDV_VrimCutterSettings_LiyuTCAA>("TC-AA"), 0x8007, 0x102f2d7f, 0x40, 8, 0, 0, 0, 1016, 1016,
     1016, false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 2, "CDV_VrimRegMarks_AutoScanLumaTip3", None, 12, 40, 20, 10, 10,
     8, 1, 1},

    {"TessunAutoMark", Make<CDV_VrimCutterSettings_TessunAutoMark>("Tessun"), 0x800b, 0x60f3d7b, 0x240, 8, 0, 0, 0,
     1016, 1016, 1016, true, 0, 3, 0x9, 0, Five, 38400, 4, -1, 2, "CDV_VrimRegMarks_Tessun",
     Merge | Device | Job | Prssc, 12, 40, 4, 50, 4, 50, 1, 0},
    {"TessunManual", Make<CDV_VrimCutterSettings_TessunManual>("TessunManual"), 0x8007, 0, 0, 2, 0, 572, 952, 1016,
     1016, 1016, true, 0, 1, 0x9, 0, Five, 38400, 4, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 4, 50, 4, 50, 1, 0},
    {"MasterPlexCutter", Make<CDV_VrimCutterSettings_MasterPlexCutter>("MasterPC"), 0x8003, 0xc0d7b, 0, 0, 1, 445,
     445, 1016, 1016, 1016, false, 1, -1, 0x1, 0, Five, 9600, 6, -1, 0, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10,
     8, 1, 0},
    {"MasterPlexCutter_XYP", Make<CDV_VrimCutterSettings_MasterPlexCutter_XYP>("XY-P"), 0x8003, 0xc0d7b, 0, 0, 1, 445,
     445, 1016, 1016, 1016, false, 1, -1, 0x1, 0, Five, 9600, 6, -1, 0, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10,
     8, 1, 0},
};
// clang-format on

class KnkToPazzlesRecordRows : public ::testing::TestWithParam<Row>
{
protected:
    RecordingRegistries m_registries{cuttertest::KnkToPazzlesMarkClasses(), {}};
};

TEST_P(KnkToPazzlesRecordRows, RegisteredRecordHasTheRowsValues)
{
  recordrows::ExpectRecordRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, KnkToPazzlesRecordRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace

}  // namespace model_settings_knk_to_pazzles_test
