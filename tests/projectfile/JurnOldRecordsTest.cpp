// Decoration records, pattern and gradient fills and page tiles of project versions 2 to 4.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "support/TestSupport.h"
#include "JurnOldFakes.h"
#include "JurnTestSupport.h"

// Checks how the version 2, 3 and 4 classes write and read decoration records, gradients, patterns
// and tiles, mostly one element at a time: a writer call is captured as text and compared, and a
// parsed snippet is handed to a reader call. Values reach the records through two process-wide
// hook tables, which the fixture points at fakes before each test and puts back afterwards. The
// tile round trip goes through the file front ends instead, so it also depends on the version
// registry that the fixture fills and empties. Tests loop over the versions through their common
// base class and state where the versions must differ.
void InstallSelectionHooks();

namespace jurn_old_records_test {

namespace {

using jurnold::Element;
using jurnold::Written;

using jurntest::AsFake;
using jurntest::AsRecord;
using jurntest::FakeLattice;
using jurntest::FakePattern;
using jurntest::FakePatternObject;
using jurntest::FakeRhinestone;

// Owns the state the hooks work on. One hook captures the fixture's address, so the tables must be
// put back before the fixture object goes away.
class JurnOldRecords : public ::testing::Test
{
protected:
    // The install calls come before the two tables are saved. Whatever they put into the tables is
    // therefore part of the saved copies and comes back in TearDown.
    void SetUp() override
    {
        InstallSelectionHooks();
        InstallJurnVersions2To4();
        m_savedJurnHooks = GetJurnObjectHooks();
        m_savedObjectHooks = GetObjectHooks();
        // This is a reference to the shared table, so each assignment below takes effect for the
        // whole process at once.
        CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
        // The downcast is unchecked. It holds because the rhinestone records handed to the readers
        // and writers here are created as FakeRhinestone; a plain settings object would be read
        // out of bounds.
        h.getRhinestone = [](const CDV_VrimRhinestoneSettings& r, CDV_VrimJurnRhinestoneValues& v) {
            v = static_cast<const FakeRhinestone&>(r).values;
        };
        h.setRhinestone = [](const CDV_VrimJurnRhinestoneValues& v, CDV_VrimRhinestoneSettings& r) {
            static_cast<FakeRhinestone&>(r).values = v;
        };
        // Returns 0 when there are no shapes and leaves the output alone, 1 for an exact,
        // case-sensitive match, and 2 when it falls back to the first shape. With the default list
        // "Heart" gives 1 and "Heart", while "Star" gives 2 and "Round SS10".
        h.findStone = [this](const std::string& name, std::string& shape) {
            if (m_stones.empty())
                return 0;
            for (const std::string& stone : m_stones)
                if (stone == name) {
                    shape = stone;
                    return 1;
                }
            shape = m_stones.front();
            return 2;
        };
        h.getLattice = [](const CDV_VrimLatticeSettings& r, CDV_VrimJurnLatticeValues& v) {
            v = static_cast<const FakeLattice&>(r).values;
        };
        h.setLattice = [](const CDV_VrimJurnLatticeValues& v, CDV_VrimLatticeSettings& r) {
            static_cast<FakeLattice&>(r).values = v;
        };
        // Pierce settings need no fake: the real record's spacing is copied straight to and from
        // the step value.
        h.getPierce = [](const CDV_VrimPierceSettings& r, CDV_VrimJurnPierceValues& v) { v.step = r.m_dSpacing; };
        h.setPierce = [](const CDV_VrimJurnPierceValues& v, CDV_VrimPierceSettings& r) { r.m_dSpacing = v.step; };
        // The cast reinterprets the address and needs no inheritance between the two types, so the
        // reference must have started as a FakePattern passed through AsRecord. AsFake is the way
        // back in the setter.
        h.getPattern = [](const CDV_VrimPatternFill& r, CDV_VrimJurnPatternValues& v) {
            v = reinterpret_cast<const FakePattern&>(r).values;
        };
        // Reports success every time, so a false result from ReadPatternFill in these tests comes
        // from the reader and not from this hook.
        h.setPattern = [](const CDV_VrimJurnPatternValues& v, CDV_VrimPatternFill& r) {
            AsFake(r).values = v;
            return true;
        };
        // Copies the pattern into the new object, so a test may pass a pattern that lives on its
        // own stack. The parent argument is ignored and the caller receives the allocated object.
        GetObjectHooks().newPatternObject = [](CDV_VrimObject*, const CDV_VrimPatternFill& r) -> CDV_VrimObject* {
            auto* object = new FakePatternObject();
            object->pattern = reinterpret_cast<const FakePattern&>(r);
            return object;
        };
        // Returns a pointer into the object itself, valid for as long as that object lives.
        GetObjectHooks().getPatternFill = [](CDV_VrimObject* object) -> const CDV_VrimPatternFill* {
            return AsRecord(&static_cast<FakePatternObject*>(object)->pattern);
        };
    }
    // Undoes SetUp. Restoring the tables drops the lambda that captured this fixture, and
    // registering null for 2 to 4 takes away the entries the install call made, so later tests
    // start without them.
    void TearDown() override
    {
        GetJurnObjectHooks() = m_savedJurnHooks;
        GetObjectHooks() = m_savedObjectHooks;
        for (int v = 2; v <= 4; ++v)
            RegisterJurnVersion(v, nullptr);
    }

    // The order matters: the first entry is the fallback for unknown names. A test may clear the
    // list to act out a program without stone shapes.
    std::vector<std::string> m_stones{"Round SS10", "Heart"};
    CDV_VrimJurnObjectHooks m_savedJurnHooks;
    CDV_VrimObjectHooks m_savedObjectHooks;
};

// ---- Rhinestone, lattice, line fill, pierce ----

TEST_F(JurnOldRecords, DecorationElementsAreWrittenExactlyByTheVersionsThatKnowThem)
{
    // The shape carries all four decoration records at once, so each writer must pick out its own
    // record and ignore the other three.
    CDV_VrimObjectShape shape;
    auto* stones = new FakeRhinestone();
    // The ampersand is there to check escaping: the attribute must come out as "Heart &amp; Co".
    stones->values.name = "Heart & Co";
    stones->values.sizeMm = 3.2;
    stones->values.spacingMm = 2;
    stones->values.fill = true;
    shape.SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneSettings, stones);
    auto* lattice = new FakeLattice();
    // Zero means no direction and must be written as an empty attribute, not left out. The
    // non-zero values have the letters h, v and a, as the reader test below shows.
    lattice->values.lines = 0;
    lattice->values.width = 0.25;
    shape.SetRare(&CDV_VrimObjectRareFields::m_pLatticeSettings, lattice);
    shape.SetRare(&CDV_VrimObjectRareFields::m_pLineFillSettings, new CDV_VrimLineFillSettings());
    // The record has to be attached first, because these lines write through the pointer that
    // SetRare stored.
    shape.Rare().m_pLineFillSettings->m_dSpacing = 0.125;
    shape.Rare().m_pLineFillSettings->m_dAngle = 45;
    // A negative count checks that the sign survives both writing and reading.
    shape.Rare().m_pLineFillSettings->m_nHatchCount = -3;
    shape.Rare().m_pLineFillSettings->m_bKeepOutline = 1;
    shape.Rare().m_pLineFillSettings->m_bAlternate = 0;
    shape.SetRare(&CDV_VrimObjectRareFields::m_pPierceSettings, new CDV_VrimPierceSettings());
    shape.Rare().m_pPierceSettings->m_dSpacing = 0.25;

    const char* const kStones = "<rhinestone name=\"Heart &amp; Co\" sizemm=\"3.2\" spacingmm=\"2\" fill=\"true\" />\n";
    // Only the line and width values were set above; gap, angle and the remaining attributes show
    // the fake's starting values, so changing those defaults changes this text.
    const char* const kLattice = "<lattice line=\"\" w=\"0.25\" g=\"0.3\" a=\"30\" r=\"0\" i=\"false\" />\n";
    const char* const kLineFill = "<linefill s=\"0.125\" a=\"45\" h=\"-3\" k=\"true\" d=\"false\" />\n";
    const char* const kPierce = "<pierce s=\"0.25\" />\n";
    CDV_VrimJurnV2 v2;
    CDV_VrimJurnV3 v3;
    CDV_VrimJurnV4 v4;
    // The casts give the list one element type; three different derived pointers would not deduce
    // to a common one.
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v2), static_cast<CDV_VrimJurnOld*>(&v3),
                                  static_cast<CDV_VrimJurnOld*>(&v4)}) {
        // Comparing addresses singles out version 4, the one class here that handles line fills
        // and pierce settings. The rhinestone and lattice texts must be identical in all three.
        const bool four = jurn == &v4;
        EXPECT_EQ(Written([&](CDV_XmlWriter& w) { jurn->WriteObjectRhinestone(&shape, w); }), kStones);
        EXPECT_EQ(Written([&](CDV_XmlWriter& w) { jurn->WriteLattice(&shape, w); }), kLattice);
        EXPECT_EQ(Written([&](CDV_XmlWriter& w) { jurn->WriteLineFill(&shape, w); }), four ? kLineFill : "");
        EXPECT_EQ(Written([&](CDV_XmlWriter& w) { jurn->WritePierce(&shape, w); }), four ? kPierce : "");
        // Versions 2 and 3 do not read the two elements they do not know.
        CDV_VrimLineFillSettings lineFill;
        // The reader's result says whether the element was taken. For versions 2 and 3 the record
        // is then compared with a freshly built one, which shows that a refused element changes
        // nothing.
        EXPECT_EQ(jurn->ReadLineFill(&lineFill, Element(kLineFill).node), four);
        EXPECT_EQ(lineFill.m_dSpacing, four ? 0.125 : CDV_VrimLineFillSettings().m_dSpacing);
        EXPECT_EQ(lineFill.m_nHatchCount, four ? -3 : CDV_VrimLineFillSettings().m_nHatchCount);
        CDV_VrimPierceSettings pierce;
        EXPECT_EQ(jurn->ReadPierce(&pierce, Element(kPierce).node), four);
        // 0.05 is the spacing a new pierce record starts with, so versions 2 and 3 must leave it
        // there.
        EXPECT_EQ(pierce.m_dSpacing, four ? 0.25 : 0.05);
    }
    // An object without the records writes none of them.
    CDV_VrimObjectShape plain;
    // Version 4 is used because it can write all four elements: the empty text then comes from the
    // missing records and not from the version.
    EXPECT_EQ(Written([&](CDV_XmlWriter& w) {
                  v4.WriteObjectRhinestone(&plain, w);
                  v4.WriteLattice(&plain, w);
                  v4.WriteLineFill(&plain, w);
                  v4.WritePierce(&plain, w);
              }),
              "");
}

// Each row starts from a new fake, so an attribute missing from the element shows up as the fake's
// default. Versions 3, 2 and 4 each read one kind of element here.
TEST_F(JurnOldRecords, DecorationReadersTakeTheirValues)
{
    // The last row has no attributes and is still accepted. Its name stays empty although the
    // lookup hook would answer "Round SS10" for an empty name, so an absent name must not end in a
    // fallback shape.
    struct Row
    {
        const char* element;
        const char* name;
        double size;
        bool fill;
    } stoneRows[] = {
        {"<rhinestone name=\"Heart\" sizemm=\"4.5\" spacingmm=\"1\" fill=\"TRUE\" />", "Heart", 4.5, true},
        // A name no stone shape has gives the first shape; "1" is not "true".
        {"<rhinestone name=\"Star\" sizemm=\"2\" fill=\"1\" />", "Round SS10", 2, false},
        {"<rhinestone />", "", 3.2, false},
    };
    CDV_VrimJurnV3 v3;
    for (const Row& row : stoneRows) {
        FakeRhinestone stones;
        EXPECT_TRUE(v3.ReadRhinestone(&stones, Element(row.element).node));
        EXPECT_EQ(stones.values.name, row.name) << row.element;
        EXPECT_EQ(stones.values.sizeMm, row.size) << row.element;
        // The truth word is matched without regard to case: "TRUE" gives true.
        EXPECT_EQ(stones.values.fill, row.fill) << row.element;
    }
    // With no stone shapes at all, the other values are not read.
    m_stones.clear();
    // The lookup hook now answers 0. The read still counts as successful, but the size stays at
    // its default of 3.2 although the element says 9.
    FakeRhinestone none;
    EXPECT_TRUE(v3.ReadRhinestone(&none, Element("<rhinestone name=\"Heart\" sizemm=\"9\" />").node));
    EXPECT_EQ(none.values.sizeMm, 3.2);

    // The letters map to numbers: h is 1, v is 2 and a is 3. A new fake starts at 3 with width
    // 0.1, which is why the rows with unknown letters expect those values. "yes" does not count as
    // true.
    struct LatticeRow
    {
        const char* element;
        int lines;
        double width;
        bool invert;
    } latticeRows[] = {
        {"<lattice line=\"h\" w=\"0.5\" i=\"true\" />", 1, 0.5, true},
        {"<lattice line=\"v\" />", 2, 0.1, false},
        {"<lattice line=\"a\" i=\"yes\" />", 3, 0.1, false},
        // Capitals and an empty value leave the caller's directions.
        {"<lattice line=\"A\" />", 3, 0.1, false},
        {"<lattice line=\"H\" />", 3, 0.1, false},
        {"<lattice line=\"\" />", 3, 0.1, false},
    };
    CDV_VrimJurnV2 v2;
    for (const LatticeRow& row : latticeRows) {
        FakeLattice lattice;
        EXPECT_TRUE(v2.ReadLattice(&lattice, Element(row.element).node));
        EXPECT_EQ(lattice.values.lines, row.lines) << row.element;
        EXPECT_EQ(lattice.values.width, row.width) << row.element;
        EXPECT_EQ(lattice.values.invert, row.invert) << row.element;
    }

    // The hatch value takes the automatic base.
    CDV_VrimJurnV4 v4;
    CDV_VrimLineFillSettings lineFill;
    EXPECT_TRUE(v4.ReadLineFill(&lineFill, Element("<linefill h=\"0x10\" d=\"True\" />").node));
    // "0x10" is taken as hexadecimal because of its prefix and gives 16; read as decimal it would
    // stop at 0.
    EXPECT_EQ(lineFill.m_nHatchCount, 16);
    EXPECT_EQ(lineFill.m_bAlternate, 1);
}

// ---- Gradient fills ----

TEST_F(JurnOldRecords, GradientsOfVersionThreeLeaveOutTheRadiusHandleCopies)
{
    // Each point and matrix cell below gets a value of its own where it matters, so an attribute
    // filled from the wrong member changes the text.
    CDV_VrimObjectShape shape;
    // Kind 1 is written as type "r". The new gradient already has two stops, which appear in the
    // expected text without being added here.
    shape.m_pGradient = CDV_VrimGradient::Create(1);
    CDV_VrimGradient& g = *shape.m_pGradient;
    g.m_ptOrigin[0] = {1, 2};
    g.m_ptOriginRadius[1] = {7, 8};
    // This is the handle copy that becomes rx1a and ry1a. Version 4 writes it and version 3 has to
    // leave it out.
    g.m_ptBaseRadius[0] = {5.5, 6.5};
    // The nine cells become the attributes a to i and ga to gi. The last gradient cell is 10 + 8,
    // hence gi="18" in the expected text.
    for (int i = 0; i < 9; ++i) {
        g.m_matTransform[i] = i;
        g.m_matGradient[i] = 10 + i;
    }
    CDV_VrimJurnV3 v3;
    CDV_VrimJurnV4 v4;
    const std::string three = Written([&](CDV_XmlWriter& w) { v3.WriteGradientFill(&shape, w); });
    const std::string four = Written([&](CDV_XmlWriter& w) { v4.WriteGradientFill(&shape, w); });
    // A find result of 0 means the text begins with this element, so nothing may be written before
    // it.
    EXPECT_EQ(three.find("<gradient_fill type=\"r\" x1=\"1\" y1=\"2\" x1a="), 0u) << three;
    EXPECT_NE(three.find("\" rx1=\"0\" ry1=\"0\" rx2=\"7\" ry2=\"8\" a=\"0\" b=\"1\""), std::string::npos) << three;
    // Colours are written as decimal numbers: 4278190080 is 0xFF000000 and 4294967295 is
    // 0xFFFFFFFF, the black and white stops the gradient was created with.
    EXPECT_NE(three.find("gi=\"18\" >\n<stop o=\"0\" c=\"4278190080\" a=\"1\" />\n<stop o=\"1\" c=\"4294967295\" a=\"1\" />\n"
                         "</gradient_fill>\n"),
              std::string::npos)
        << three;
    EXPECT_EQ(three.find("rx1a"), std::string::npos);
    // The additional handle attributes sit between ry1 and rx2, so this checks their position as
    // well as their presence.
    EXPECT_NE(four.find("\" rx1=\"0\" ry1=\"0\" rx1a=\"5.5\" ry1a=\"6.5\" rx1d=\"0\" ry1d=\"0\" rx2=\"7\""),
              std::string::npos)
        << four;
    // Version 2 has no gradients.
    CDV_VrimJurnV2 v2;
    EXPECT_EQ(Written([&](CDV_XmlWriter& w) { v2.WriteGradientFill(&shape, w); }), "");

    // Reading: version 3 keeps the record's handle copies; stops by offset, red in both colour forms.
    const std::string element = "<gradient_fill type=\"l\" x2=\"9\" rx1a=\"4\" ga=\"2\">"
                                "<stop o=\"0.25\" c=\"4278190335\" a=\"0.5\" /><stop o=\"0.75\" c=\"255\" />"
                                "<stop o=\"0.75\" c=\"65280\" a=\"0.25\" /><other /></gradient_fill>";
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v3), static_cast<CDV_VrimJurnOld*>(&v4)}) {
        // Starts as kind 1 with two stops so that the read has something to replace: the type "l"
        // must turn the kind into 0, and the initial stops must be gone.
        std::unique_ptr<CDV_VrimGradient> read(CDV_VrimGradient::Create(1));
        // The marker -1 tells an untouched value from one that was read: version 3 must leave it,
        // version 4 must overwrite it with the 4 from rx1a.
        read->m_ptBaseRadius[0] = {-1, -1};
        EXPECT_TRUE(jurn->ReadGradientFill(read.get(), Element(element).node));
        EXPECT_EQ(read->m_nKind, 0);
        EXPECT_EQ(read->m_ptOrigin[1].x, 9);
        EXPECT_EQ(read->m_ptBaseRadius[0].x, jurn == &v3 ? -1 : 4);
        EXPECT_EQ(read->m_matGradient[0], 2);
        // The element has three stops and one unknown child. The unknown child is skipped and the
        // two stops at 0.75 count as one, which leaves two.
        ASSERT_EQ(read->m_vStops.size(), 2u);
        double r, gr, b;
        // Red is the lowest byte: 4278190335 is 0xFF0000FF. Green is the next one, so 65280, which
        // is 0xFF00, must come out as pure green further down.
        read->m_vStops[0]->m_color.GetRGB(r, gr, b);
        EXPECT_EQ(r, 1.0);
        EXPECT_EQ(gr, 0.0);
        EXPECT_EQ(b, 0.0);
        EXPECT_FLOAT_EQ(read->m_vStops[0]->m_fOpacity, 0.5f);
        // The second stop at 0.75 replaced the first one there.
        read->m_vStops[1]->m_color.GetRGB(r, gr, b);
        EXPECT_EQ(r, 0.0);
        EXPECT_EQ(gr, 1.0);
        EXPECT_FLOAT_EQ(read->m_vStops[1]->m_fOpacity, 0.25f);
    }
    // 255 alone is red too.
    std::unique_ptr<CDV_VrimGradient> red(CDV_VrimGradient::Create(0));
    // The stop has neither offset nor opacity and is still added, and it takes the place of the
    // stops the gradient was created with.
    v4.ReadGradientFill(red.get(), Element("<gradient_fill><stop c=\"255\" /></gradient_fill>").node);
    ASSERT_EQ(red->m_vStops.size(), 1u);
    double r, gr, b;
    red->m_vStops[0]->m_color.GetRGB(r, gr, b);
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(b, 0.0);
}

// ---- Pattern fills ----

TEST_F(JurnOldRecords, PatternFillsEmbedThePictureWithoutFileLocations)
{
    // Four different locations are set, but only the source may appear in the text. The imported
    // copy, the working file and the thumbnail have no attribute in the expected element.
    FakePattern pattern;
    CDV_VrimJurnPatternValues& v = pattern.values;
    v.source = "/designs/wood.jpg";
    v.imported = "/designs/copy.jpg";
    v.imageFile = "/tmp/x.jpg";
    v.thumbnail = "/tmp/x_th.png";
    v.sourceType = 1;
    v.panX = 0.5;
    v.offsetType = 1;
    // Numbers are written with six significant digits, so 1234567 becomes 1.23457e+06 and comes
    // back as 1234570. An integer parser that stopped at the point would give 1.
    v.imageWidth = 1234567;
    v.dataId = 7;
    v.dataType = 1;
    // These three bytes are FF D8 4A, which is "/9hK" in Base64, and their count is written as
    // img_data_sz.
    v.data = {0xFF, 0xD8, 'J'};
    CDV_VrimObjectShape shape;
    shape.SetPatternFill(AsRecord(&pattern));
    // The writers take the pattern from this member, so the test stops here if the shape did not
    // store one.
    ASSERT_NE(shape.Rare().m_pPatternFill, nullptr);
    const std::string want =
        "<pattern_fill img_src2=\"/designs/wood.jpg\" src_type=\"file\" origin_x=\"0\" origin_y=\"0\" width=\"1\" "
        "height=\"1\" offset_type=\"row\" offset=\"0\" rotate=\"0\" skew=\"0\" transform_sync=\"false\" "
        "mirror_h=\"false\" mirror_v=\"false\" img_w=\"1.23457e+06\" img_h=\"1\" img_dpix=\"72\" img_dpiy=\"72\" "
        "img_data_id=\"7\" img_data_id2=\"0\" img_th_w=\"1\" img_th_h=\"1\" img_data_type=\"jpg\" img_data_sz=\"3\" "
        "img_data=\"/9hK\" />\n";
    CDV_VrimJurnV2 v2;
    CDV_VrimJurnV3 v3;
    CDV_VrimJurnV4 v4;
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v2), static_cast<CDV_VrimJurnOld*>(&v3),
                                  static_cast<CDV_VrimJurnOld*>(&v4)}) {
        const std::string text = Written([&](CDV_XmlWriter& w) { jurn->WritePatternFill(&shape, w); });
        EXPECT_EQ(text, want);
        FakePattern back;
        EXPECT_TRUE(jurn->ReadPatternFill(AsRecord(&back), Element(text).node));
        // The width written in exponent form reads back whole.
        EXPECT_EQ(back.values.imageWidth, 1234570);
        EXPECT_EQ(back.values.source, "/designs/wood.jpg");
        // The written text has no attribute for the imported location, so the reader fills it from
        // the source. "/designs/copy.jpg" is therefore not expected back.
        EXPECT_EQ(back.values.imported, "/designs/wood.jpg");
        EXPECT_EQ(back.values.dataType, 1);
        // Compared with the original bytes through the alias, so the picture must pass through
        // Base64 unchanged.
        EXPECT_EQ(back.values.data, v.data);
        EXPECT_EQ(back.values.offsetType, 1);
        EXPECT_EQ(back.values.sourceType, 1);
        // The element carries img_src2; the plain img_src attribute is what marks the older form.
        EXPECT_FALSE(back.values.olderForm);
    }
}

// Covers the current form, the older form and its size limits, and elements without attributes.
TEST_F(JurnOldRecords, PatternFillReadersTakeTheirValuesAndOnlyTemporaryFiles)
{
    // The path is built at run time because the reader compares it with the real temporary folder,
    // whose location depends on the machine.
    CDV_Path temp;
    ASSERT_TRUE(temp.SetInTempFolder("pat_3_4.png", 1));
    const std::string inside = temp.GetPathString();
    // The spellings are mixed on purpose: "ROW" and "TRUE" are matched without regard to case,
    // whereas "File" is not recognised as a source type.
    const std::string element = "<pattern_fill img_src2=\"/a/b.png\" img_srci=\"/a/c.png\" thumb_src=\"/home/u/th.png\" "
                                "img_src_tmp=\"" + inside + "\" src_type=\"File\" img_w=\"640.5\" img_h=\"0x10\" "
                                "offset_type=\"ROW\" rotate=\"12.5\" mirror_h=\"TRUE\" img_data_type=\"gif\" />";
    CDV_VrimJurnV3 v3;
    FakePattern read;
    // Preset to 2 so that an unrecognised source type can be seen to leave the record alone
    // instead of resetting it.
    read.values.sourceType = 2;
    EXPECT_TRUE(v3.ReadPatternFill(AsRecord(&read), Element(element).node));
    EXPECT_EQ(read.values.source, "/a/b.png");
    EXPECT_EQ(read.values.imported, "/a/c.png");
    // A thumbnail outside the program's temporary folder is not taken; the working copy inside is.
    EXPECT_EQ(read.values.thumbnail, "");
    EXPECT_EQ(read.values.imageFile, inside);
    EXPECT_EQ(read.values.sourceType, 2);
    // The fraction of "640.5" is dropped, not rounded up. The height "0x10" is read as
    // hexadecimal, giving 16.
    EXPECT_EQ(read.values.imageWidth, 640);
    EXPECT_EQ(read.values.imageHeight, 16);
    EXPECT_EQ(read.values.offsetType, 1);
    EXPECT_EQ(read.values.rotate, 12.5);
    EXPECT_TRUE(read.values.mirrorH);
    EXPECT_EQ(read.values.dataType, 2);

    // The older form, told by "img_src": sizes and depth 1 when absent, 72 dpi.
    FakePattern older;
    EXPECT_TRUE(v3.ReadPatternFill(AsRecord(&older),
                                   Element("<pattern_fill img_src=\"/old.png\" img_w=\"4\" img_rb=\"9\" "
                                           "img_data=\"AAECAw==\" offset_type=\"column\" />")
                                       .node));
    EXPECT_TRUE(older.values.olderForm);
    EXPECT_EQ(older.values.source, "/old.png");
    EXPECT_EQ(older.values.imageWidth, 4);
    EXPECT_EQ(older.values.imageHeight, 1);
    EXPECT_EQ(older.values.bitsPerPixel, 1);
    EXPECT_EQ(older.values.dpiX, 72);
    // "AAECAw==" is the Base64 form of the bytes 0, 1, 2 and 3.
    EXPECT_EQ(older.values.data, (std::vector<uint8_t>{0, 1, 2, 3}));
    EXPECT_EQ(older.values.offsetType, 2);

    // An older form whose stated picture is not positive or too large for any real pattern is
    // refused before anything is made of it.
    for (const char* size : {"img_w=\"100000\" img_h=\"100000\"", "img_w=\"0\"", "img_h=\"-3\"",
                             "img_w=\"4097\" img_h=\"4096\""}) {
        FakePattern refused;
        EXPECT_FALSE(v3.ReadPatternFill(AsRecord(&refused),
                                        Element(std::string("<pattern_fill img_src=\"/o.png\" ") + size + " />").node))
            << size;
        // The source attribute was valid, so an empty source shows that nothing was handed to the
        // record before the refusal.
        EXPECT_EQ(refused.values.source, "") << size;
    }
    // The largest accepted picture fixes the limit from the other side. It has no data attribute,
    // so the stated size alone decides.
    FakePattern largest;
    EXPECT_TRUE(v3.ReadPatternFill(AsRecord(&largest),
                                   Element("<pattern_fill img_src=\"/o.png\" img_w=\"4096\" img_h=\"4096\" />").node));
    EXPECT_EQ(largest.values.imageWidth, 4096);

    // Without attributes: false; only version 4 marks the read as failed.
    CDV_VrimJurnV2 v2;
    CDV_VrimJurnV4 v4;
    FakePattern none;
    EXPECT_FALSE(v2.ReadPatternFill(AsRecord(&none), Element("<pattern_fill />").node));
    // The failure mark belongs to the reader object, so each version is asked separately. Version
    // 3 has also refused four sizes above and must still report 0.
    EXPECT_EQ(v2.GetReadFailure(), 0);
    EXPECT_FALSE(v3.ReadPatternFill(AsRecord(&none), Element("<pattern_fill />").node));
    EXPECT_EQ(v3.GetReadFailure(), 0);
    EXPECT_FALSE(v4.ReadPatternFill(AsRecord(&none), Element("<pattern_fill />").node));
    EXPECT_EQ(v4.GetReadFailure(), 1);
}

// ---- Tiles ----

TEST_F(JurnOldRecords, TilesOfTwoColumnsAndThreeRowsSurviveVersionsThreeAndFour)
{
    // The two passes differ in nothing but the file name, so its extension is what selects the
    // version.
    for (const char* file : {"t.jurn3", "t.jurn4"}) {
        vrimtest::TempDir dir;
        CDV_VrimDocument d(nullptr);
        auto* page = new CDV_VrimPage(&d);
        d.AddPage(page);
        CDV_VrimTileSet& set = page->m_tiles;
        // The area is 192 by 288, so two columns and three rows give six tiles, 96 by 96 before
        // any overlap.
        const int64_t area[4] = {0, 0, 192, 288};
        set.ResetToArea(area);
        set.SetColEven(2);
        set.SetRowEven(3);
        set.SetRowOverlap(true);
        set.SetRowOverlapInch(0.25);
        // Stops the test if the layout is different, because the next line indexes the fifth tile.
        ASSERT_EQ(set.GetCount(), 6);
        // Switched off after the setters, since they determine the tiles. A single inactive tile
        // in the middle shows that the flag is stored per tile and in order.
        set.m_vTiles[4]->m_bActive = 0;
        const std::string path = dir.File(file);
        CDV_VrimJurnWriter writer;
        ASSERT_TRUE(writer.Write(CDV_Path(path.c_str()), &d, 4)) << file;
        const std::string bytes = vrimtest::ReadBytes(path);
        // Includes the start of the first tile, so the settings must come on the parent element
        // ahead of the tiles. Attributes not set above show the defaults of the tile set.
        EXPECT_NE(bytes.find("<tiles col_type=\"even\" row_type=\"even\" col_even=\"2\" row_even=\"3\" col_fixed=\"1\" "
                             "row_fixed=\"1\" col_overlap=\"false\" col_overlap_inch=\"0\" row_overlap=\"true\" "
                             "row_overlap_inch=\"0.25\" >\n<tile l=\""),
                  std::string::npos)
            << bytes;
        CDV_VrimDocument back(nullptr);
        CDV_VrimJurnReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(path.c_str()), &back, 0)) << file;
        const CDV_VrimTileSet& got = back.m_vecPages[0]->m_tiles;
        ASSERT_EQ(got.GetCount(), 6) << file;
        for (int i = 0; i < 6; ++i) {
            // Edges are compared with the original set instead of fixed numbers, so the check does
            // not repeat the overlap arithmetic.
            EXPECT_EQ(got.m_vTiles[i]->m_nLeft, set.m_vTiles[i]->m_nLeft) << file << i;
            EXPECT_EQ(got.m_vTiles[i]->m_nTop, set.m_vTiles[i]->m_nTop) << file << i;
            EXPECT_EQ(got.m_vTiles[i]->m_nRight, set.m_vTiles[i]->m_nRight) << file << i;
            EXPECT_EQ(got.m_vTiles[i]->m_nBottom, set.m_vTiles[i]->m_nBottom) << file << i;
            EXPECT_EQ(got.m_vTiles[i]->m_bActive, i == 4 ? 0 : 1) << file << i;
        }
        // The settings must come back too, not just the rectangles; otherwise a later new layout
        // would use other counts.
        EXPECT_EQ(got.m_nColEven, 2);
        EXPECT_EQ(got.m_nRowEven, 3);
        EXPECT_EQ(got.m_bRowOverlap, 1);
        EXPECT_EQ(got.m_dRowOverlapInch, 0.25);
    }
}

TEST_F(JurnOldRecords, HandWrittenTilesElements)
{
    CDV_VrimJurnV3 v3;
    CDV_VrimJurnV4 v4;
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v3), static_cast<CDV_VrimJurnOld*>(&v4)}) {
        CDV_VrimDocument d(nullptr);
        auto* page = new CDV_VrimPage(&d);
        d.AddPage(page);
        // Set to a kind other than the default text would suggest, so that the unknown word "Even"
        // can be seen to leave it unchanged.
        page->m_tiles.SetColType(kVrimTileFixed);
        // "Even" is not a kind; a tile with only "l" and "r" is active with top and bottom 0; "FALSE"
        // makes a tile inactive; a "tile" without attributes adds nothing.
        EXPECT_TRUE(jurn->ReadTiles(page, Element("<tiles col_type=\"Even\" row_even=\"2\"><tile l=\"5\" r=\"0x10\" />"
                                                  "<tile />"
                                                  "<tile l=\"1\" t=\"2\" r=\"3\" b=\"4\" active=\"FALSE\" />"
                                                  "<other l=\"9\" /></tiles>")
                                              .node));
        // A reference to the page's own set, so it also shows the result of the second read below.
        const CDV_VrimTileSet& set = page->m_tiles;
        EXPECT_EQ(set.m_nColType, kVrimTileFixed);
        EXPECT_EQ(set.m_nRowEven, 2);
        // Four children are given, but the tile without attributes and the unknown element add
        // nothing.
        ASSERT_EQ(set.GetCount(), 2);
        EXPECT_EQ(set.m_vTiles[0]->m_nLeft, 5);
        // Tile edges accept the hexadecimal prefix, so "0x10" is 16.
        EXPECT_EQ(set.m_vTiles[0]->m_nRight, 16);
        EXPECT_EQ(set.m_vTiles[0]->m_nTop, 0);
        EXPECT_EQ(set.m_vTiles[0]->m_nBottom, 0);
        EXPECT_EQ(set.m_vTiles[0]->m_bActive, 1);
        EXPECT_EQ(set.m_vTiles[1]->m_nBottom, 4);
        EXPECT_EQ(set.m_vTiles[1]->m_bActive, 0);
        // Settings without "tile" children leave the page without tiles.
        EXPECT_TRUE(jurn->ReadTiles(page, Element("<tiles col_even=\"3\" />").node));
        // The two tiles from the first read must be gone: a read replaces the tiles and does not
        // add to them.
        EXPECT_EQ(page->m_tiles.GetCount(), 0);
    }
}

// The operations of the later elements are the base's for version 2 (nothing written, false
// read) and the shared ones for versions 3 and 4; every class answers every operation.
TEST_F(JurnOldRecords, OnlyVersionsThreeAndFourAnswerTheLaterElements)
{
    CDV_VrimJurnV2 v2;
    CDV_VrimJurnV3 v3;
    CDV_VrimJurnV4 v4;
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    for (CDV_VrimJurnOld* jurn : {static_cast<CDV_VrimJurnOld*>(&v2), static_cast<CDV_VrimJurnOld*>(&v3),
                                  static_cast<CDV_VrimJurnOld*>(&v4)}) {
        // Adds the version number to each failure message, since all versions share the checks
        // below.
        SCOPED_TRACE(jurn->GetFileVersion());
        // One flag drives the expectations: where a reader must return true, the matching writer
        // must produce text, and the reverse for version 2.
        const bool later = jurn->GetFileVersion() >= 3;
        EXPECT_EQ(jurn->ReadTiles(page, Element("<tiles col_even=\"3\" />").node), later);
        EXPECT_EQ(Written([&](CDV_XmlWriter& w) { jurn->WriteTiles(page, w); }).empty(), !later);
        // The folder is empty and unnamed, yet versions 3 and 4 must still write an element for
        // it.
        CDV_VrimObjectGroupFolder folder;
        EXPECT_EQ(Written([&](CDV_XmlWriter& w) { jurn->WriteGroupFolder(&folder, w); }).empty(), !later);
        CDV_VrimObjectShape shape;
        EXPECT_EQ(jurn->ReadGlyphTransform(&shape, Element("<transform_pathr m00=\"1\" />").node), later);
        // The caller owns the object that is made, so the pointer goes straight into a smart
        // pointer. Version 2 must return null.
        std::unique_ptr<CDV_VrimObject> made(jurn->ReadObjectElement(CDV_String("shape"), Element("<shape />").node));
        EXPECT_EQ(made != nullptr, later);
        double x = 0, y = 0;
        EXPECT_FALSE(jurn->ReadPointPair(&x, &y));  // no "pts" text is being read
        // The version-4 path-list form alone parses packed strings.
        const bool packed = jurn->GetFileVersion() == 4;
        EXPECT_EQ(jurn->GetForm().pathListForm, packed);
        EXPECT_EQ(jurn->GetForm().patternFailures, packed);
    }
}

}  // namespace

}  // namespace jurn_old_records_test
