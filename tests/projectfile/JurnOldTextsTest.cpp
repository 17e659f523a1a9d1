// Glyphs, texts, text-on-path groups and images of the project-file versions 2 to 4: the three
// element forms written and read through fake text, glyph and image classes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/internal/CDV_VrimJurnOldForms.h"
#include "projectfile/internal/CDV_VrimJurnOldTexts.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "JurnOldFakes.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"

namespace jurn_old_texts_test {

using namespace jurnold;

namespace
{
// Shared by the two tests that need both matrices. transform_glypho holds 2, 3, 5 and 6 while
// transform holds 9, so one number read back tells which of the two was used. The element names no
// em, so an em found after reading comes from the reader.
const char* kGlyphV2 =
    "<glyph glyph_id=\"65\" line=\"7\" font_size=\"12.5\" em_xmin=\"1\" em_xmax=\"2\" em_ymin=\"3\" em_ymax=\"4\" "
    "glyph_type=\"p\">"
    "<transform_glypho a=\"2\" b=\"0\" c=\"0\" d=\"0\" e=\"3\" f=\"0\" g=\"5\" h=\"6\" i=\"1\" />"
    "<transform a=\"9\" b=\"0\" c=\"0\" d=\"0\" e=\"9\" f=\"0\" g=\"0\" h=\"0\" i=\"1\" />"
    "</glyph>";
}  // namespace

// Reads the same element through four reader set-ups and compares the values they leave.
// Character, font size, em box, type and base matrix agree in all four; the line number is the one
// value that differs between the rows.
TEST_F(JurnOldTexts, GlyphAttributesByForm)
{
    struct Case
    {
        const char* what;
        int version;
        // Handed to the reader in the version 3 rows alone; versions 2 and 4 are built with their
        // default argument, so the 1 in their rows has no effect.
        int64_t mode;
        double em;
        int64_t line;
    };
    // The attribute line="7" arrives in one row, version 3 in mode 1. The other rows expect the 0
    // that was set before reading, so a reader that starts to take the attribute there fails on
    // that row.
    const Case cases[] = {
        {"version 2 form", 2, 1, 1024.0, 0},
        {"version 3 in mode 0", 3, 0, 1024.0, 0},
        {"version 3 form", 3, 1, 1024.0, 7},
        {"version 4 form", 4, 1, 1024.0, 0},
    };
    for (const Case& c : cases)
    {
        Element e(kGlyphV2);
        FakeGlyph glyph;
        // 96 is a value no row expects. The element has no em attribute, so finding 1024
        // afterwards shows that the reader stores its own em rather than leaving the old one.
        glyph.values.em = 96;
        glyph.values.line = 0;
        bool ok = false;
        if (c.version == 2)
            ok = CDV_VrimJurnV2().ReadGlyph(&glyph, e.node);
        else if (c.version == 3)
            ok = CDV_VrimJurnV3(c.mode).ReadGlyph(&glyph, e.node);
        else
            ok = CDV_VrimJurnV4().ReadGlyph(&glyph, e.node);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(glyph.values.character, 65) << c.what;
        EXPECT_DOUBLE_EQ(glyph.values.em, c.em) << c.what;
        EXPECT_EQ(glyph.values.line, c.line) << c.what;
        EXPECT_DOUBLE_EQ(glyph.values.fontSize, 12.5) << c.what;
        EXPECT_DOUBLE_EQ(glyph.values.emXMax, 2.0) << c.what;
        EXPECT_DOUBLE_EQ(glyph.values.emYMax, 4.0) << c.what;
        // The word "p" reads as 2 in all three versions, unlike "a", whose value depends on the
        // version (see GlyphTypeWordsAndNames).
        EXPECT_EQ(glyph.values.glyphType, 2) << c.what;
        // The nine attributes a to i fill indices 0 to 8 in order: index 0 is a="2" and index 7 is
        // h="6". Had the transform child been taken by mistake, these would be 9 and 0.
        EXPECT_DOUBLE_EQ(glyph.values.glyphMatrix[0], 2.0) << c.what;
        EXPECT_DOUBLE_EQ(glyph.values.glyphMatrix[7], 6.0) << c.what;
    }
}

// Replaces ReadTransform with a marker to see which matrix has the last word. Version 2 ends with
// the values of transform_glypho, version 4 with the marker, from the same element.
TEST_F(JurnOldTexts, OldestFormGlyphOnAPathShowsItsBaseMatrix)
{
    // The transform child does not count for a version-2 glyph of type "p".
    struct V2Transform : CDV_VrimJurnV2
    {
        // Ignores the node and writes 9 into the first matrix entry, so any trace of this call is
        // visible in m_mtxTransform[0]. It returns true so that the outcome does not depend on a
        // failed transform.
        bool ReadTransform(CDV_VrimObject* object, const CDV_XmlNode&) override
        {
            object->m_mtxTransform.Edit()[0] = 9.0;
            return true;
        }
    };
    Element e(kGlyphV2);
    FakeGlyph glyph;
    V2Transform v2;
    ASSERT_TRUE(v2.ReadGlyph(&glyph, e.node));
    // Index 0 is a="2" and index 6 is g="5", both from transform_glypho. A 9 here would mean that
    // the transform child had counted.
    EXPECT_DOUBLE_EQ(glyph.m_mtxTransform[0], 2.0);
    EXPECT_DOUBLE_EQ(glyph.m_mtxTransform[6], 5.0);
    FakeGlyph glyph4;
    struct V4Transform : CDV_VrimJurnV4
    {
        bool ReadTransform(CDV_VrimObject* object, const CDV_XmlNode&) override
        {
            object->m_mtxTransform.Edit()[0] = 9.0;
            return true;
        }
    } v4;
    ASSERT_TRUE(v4.ReadGlyph(&glyph4, e.node));
    // Same element and same marker, but here the 9 stays: in version 4 the base matrix does not
    // replace the object's own transform.
    EXPECT_DOUBLE_EQ(glyph4.m_mtxTransform[0], 9.0);
}

TEST_F(JurnOldTexts, GlyphTypeWordsAndNames)
{
    struct Case
    {
        const char* type;
        int version;
        int want;
    };
    // The words are case-sensitive and depend on the version. "a" is 3 in version 4 but unknown,
    // and so 0, in version 3; capital "H" and "V" give 0 even in version 4, while small "v" gives
    // 1 in version 2.
    const Case cases[] = {{"a", 4, 3}, {"a", 3, 0}, {"H", 4, 0}, {"V", 4, 0}, {"v", 2, 1}};
    for (const Case& c : cases)
    {
        Element e(std::string("<glyph glyph_type=\"") + c.type + "\" />");
        FakeGlyph glyph;
        if (c.version == 4)
            CDV_VrimJurnV4().ReadGlyph(&glyph, e.node);
        else if (c.version == 3)
            CDV_VrimJurnV3(1).ReadGlyph(&glyph, e.node);
        else
            CDV_VrimJurnV2().ReadGlyph(&glyph, e.node);
        EXPECT_EQ(glyph.values.glyphType, c.want) << c.type << " " << c.version;
    }
    // Version 4 empties a name over 10 bytes.
    for (const char* name : {"ABCDEFGHIJK", "ABCDEFGHIJ"})
    {
        Element e("<glyph />");
        FakeGlyph g4;
        g4.SetName(name);
        CDV_VrimJurnV4().ReadGlyph(&g4, e.node);
        FakeGlyph g3;
        g3.SetName(name);
        CDV_VrimJurnV3(1).ReadGlyph(&g3, e.node);
        // "ABCDEFGHIJK" has 11 bytes and is emptied as a whole, not cut to 10; "ABCDEFGHIJ" has
        // exactly 10 and stays. Version 3 keeps both.
        EXPECT_EQ(std::string(g4.m_strName.GetBuffer()), std::strlen(name) > 10 ? "" : name);
        EXPECT_STREQ(g3.m_strName.GetBuffer(), name);
    }
}

// A glyph element with no font child takes the font from the glyph's source name. Whether that
// name is also recorded in the reader's context depends on the version and on the glyph having no
// font yet.
TEST_F(JurnOldTexts, GlyphWithoutFontTakesItsLibraryFontAndIsRecorded)
{
    Element e("<glyph><path_list /></glyph>");
    FakeGlyph glyph;
    glyph.m_strSourceName.Assign("Old Sans");
    // A named reader, not a temporary as in other tests, because its context is examined after the
    // read. Each part below uses a new reader, so a name recorded earlier cannot satisfy a later
    // check.
    CDV_VrimJurnV4 v4;
    ASSERT_TRUE(v4.ReadGlyph(&glyph, e.node));
    EXPECT_EQ(glyph.font.name, "Old Sans");
    // Along with the name the source is set to 1. Both values were left alone by the test, so they
    // come from the fallback.
    EXPECT_EQ(glyph.font.source, 1);
    EXPECT_EQ(v4.GetContext().m_mapFontNames.count("Old Sans"), 1u);
    // Version 2 records no font names.
    Element e2("<glyph><outlines /></glyph>");
    FakeGlyph glyph2;
    glyph2.m_strSourceName.Assign("Old Sans");
    CDV_VrimJurnV2 v2;
    v2.ReadGlyph(&glyph2, e2.node);
    EXPECT_EQ(glyph2.font.name, "Old Sans");
    EXPECT_TRUE(v2.GetContext().m_mapFontNames.empty());
    // Version 3 lists it in the older form too.
    FakeGlyph glyph3;
    glyph3.m_strSourceName.Assign("Old Sans");
    // Mode 0 with the "outlines" child instead of "path_list". The version 2 reader above took the
    // same element without recording anything, so the recording belongs to the version, not to the
    // form of the element.
    CDV_VrimJurnV3 v3(0);
    v3.ReadGlyph(&glyph3, e2.node);
    EXPECT_EQ(v3.GetContext().m_mapFontNames.count("Old Sans"), 1u);
    // A glyph with a font of its own is not listed.
    FakeGlyph named;
    named.m_strSourceName.Assign("Other");
    // With a font name already present the source name "Other" is not needed as a fallback, and
    // nothing may be recorded, although the reader and element are the ones that recorded "Old
    // Sans" above.
    named.font.name = "Liberation Sans";
    CDV_VrimJurnV4 v4b;
    v4b.ReadGlyph(&named, e.node);
    EXPECT_TRUE(v4b.GetContext().m_mapFontNames.empty());
}

// Writes one glyph in three versions and compares the attributes and children each one has, then
// reads the version 4 text back.
TEST_F(JurnOldTexts, GlyphWrittenByForm)
{
    FakeGlyph glyph;
    glyph.values.character = 66;
    glyph.values.line = 3;
    // Nine significant digits, more than the writer keeps. The text holds 12.3457, and the round
    // trip at the end has to compare with that shortened number.
    glyph.values.fontSize = 12.3456789;
    glyph.values.glyphType = 3;
    glyph.values.justX = 0.5;
    glyph.values.arcMatrix[2] = 7.0;
    const std::string v4 = Written([&](CDV_XmlWriter& w) { CDV_VrimJurnV4().WriteGlyph(&glyph, w); });
    // Each searched text starts with a space, so it matches from the start of an attribute, and it
    // spans neighbours to pin their order: glyph_id, line, then ascent.
    EXPECT_NE(v4.find(" glyph_id=\"66\" line=\"3\" ascent=\"0\""), std::string::npos) << v4;
    EXPECT_NE(v4.find(" font_size=\"12.3457\""), std::string::npos) << v4;
    // Two values worth noting: em is 1024 although the test never sets it, and type 3 becomes the
    // word "a". The space before the closing bracket is part of the expected format.
    EXPECT_NE(v4.find(" em=\"1024\" em_xmin=\"0\" em_xmax=\"0\" em_ymin=\"0\" em_ymax=\"0\" justx=\"0.5\" justy=\"0\" "
                      "glyph_type=\"a\" >\n"),
              std::string::npos)
        << v4;
    EXPECT_NE(v4.find("<transform_glypho a=\"1\" b=\"0\" c=\"0\" d=\"0\" e=\"1\" f=\"0\" g=\"0\" h=\"0\" i=\"1\" />\n"),
              std::string::npos);
    // The third entry of arcMatrix is 7, so it appears as c="7"; indices 0 to 8 map to a to i here
    // just as they do for the base matrix.
    EXPECT_NE(v4.find("<transform_pathr a=\"1\" b=\"0\" c=\"7\""), std::string::npos);
    EXPECT_NE(v4.find("</glyph>\n"), std::string::npos);
    const std::string v3 = Written([&](CDV_XmlWriter& w) { CDV_VrimJurnV3(1).WriteGlyph(&glyph, w); });
    EXPECT_NE(v3.find(" line=\"3\""), std::string::npos);
    EXPECT_EQ(v3.find("justx"), std::string::npos);
    EXPECT_EQ(v3.find("transform_pathr"), std::string::npos);
    // Version 3 has no word for type 3, so the attribute is written empty rather than left out.
    // This mirrors the reading side, where "a" gives 0 in version 3.
    EXPECT_NE(v3.find(" glyph_type=\"\" >"), std::string::npos) << v3;
    const std::string v2 = Written([&](CDV_XmlWriter& w) { CDV_VrimJurnV2().WriteGlyph(&glyph, w); });
    // The line number is dropped on writing too, which matches version 2 ignoring the attribute
    // when it reads.
    EXPECT_EQ(v2.find(" line="), std::string::npos);
    EXPECT_NE(v2.find("<glyph "), std::string::npos);

    // Round trip through version 4: six significant digits.
    Element e(v4);
    FakeGlyph back;
    // Reads the text produced above rather than a hand-written one, so writer and reader have to
    // agree on the names justx, glyph_type and transform_pathr.
    ASSERT_TRUE(CDV_VrimJurnV4().ReadGlyph(&back, e.node));
    EXPECT_DOUBLE_EQ(back.values.fontSize, 12.3457);
    EXPECT_EQ(back.values.glyphType, 3);
    EXPECT_DOUBLE_EQ(back.values.arcMatrix[2], 7.0);
    EXPECT_DOUBLE_EQ(back.values.justX, 0.5);
}

TEST_F(JurnOldTexts, HorizontalTextNumbersItsLines)
{
    Element e("<group_text justify=\"c\" lspace=\"0.25\"><glyph glyph_id=\"97\" line=\"5\"/><glyph glyph_id=\"98\"/>"
              "<glyph glyph_id=\"10\"/><glyph glyph_id=\"99\"/></group_text>");
    FakeText text(0);
    CDV_VrimJurnV4 v4;
    ASSERT_TRUE(v4.ReadTextGroup(&text, e.node));
    ASSERT_EQ(text.GetChildCount(), 4);
    const int64_t lines[4] = {1, 1, 1, 2};
    for (int64_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<FakeGlyph*>(text.GetChild(i))->m_nLine, lines[i]) << i;
    // The word "c" reads as 1. The arched text test below shows that 2 is written as "r".
    EXPECT_EQ(text.values.justify, 1);
    EXPECT_DOUBLE_EQ(text.values.lineSpacing, 0.25);
    // "center" is not a justification word.
    Element e2("<group_text justify=\"center\"><glyph/></group_text>");
    FakeText text2(0);
    // Preset to 2, which is neither 0 nor the 1 of "c", so an unknown word that reset the value or
    // was taken as centred would be noticed.
    text2.values.justify = 2;
    ASSERT_TRUE(v4.ReadTextGroup(&text2, e2.node));
    EXPECT_EQ(text2.values.justify, 2);
}

// Runs the empty element through the versions and checks both the result and the failure code,
// since a failed read does not have the same code in each version.
TEST_F(JurnOldTexts, EmptyTextsFailUnlessOnAPathOrKept)
{
    struct Case
    {
        const char* xml;
        int mode;
        int version;
        bool keep;
        bool result;
        int64_t failure;
    };
    // Texts on a path may be empty because their glyphs can arrive elsewhere, so mode 2 succeeds.
    // A horizontal text without glyphs fails: version 4 reports code 1, version 3 leaves the code
    // at 0. With the undo-replay flag the same version 4 element is accepted.
    const Case cases[] = {
        {"<group_text_path/>", 2, 4, false, true, 0},
        {"<group_text_path/>", 2, 2, false, true, 0},
        {"<group_text/>", 0, 4, false, false, 1},
        {"<group_text/>", 0, 3, false, false, 0},
        {"<group_text/>", 0, 4, true, true, 0},
    };
    for (const Case& c : cases)
    {
        Element e(c.xml);
        FakeText text(c.mode);
        bool result = false;
        int64_t failure = 0;
        if (c.version == 4)
        {
            CDV_VrimJurnV4 v4;
            // The flag must be in the context before ReadTextGroup runs, as that call decides what
            // to do with an empty text. Only a version 4 row asks for it.
            if (c.keep)
                v4.GetContext().m_nReadFlags |= kVrimJurnReadUndoReplay;
            result = v4.ReadTextGroup(&text, e.node);
            failure = v4.GetReadFailure();
        }
        else if (c.version == 3)
        {
            CDV_VrimJurnV3 v3(1);
            result = v3.ReadTextGroup(&text, e.node);
            failure = v3.GetReadFailure();
        }
        else
        {
            CDV_VrimJurnV2 v2;
            result = v2.ReadTextGroup(&text, e.node);
            failure = v2.GetReadFailure();
        }
        EXPECT_EQ(result, c.result) << c.xml << " " << c.version;
        EXPECT_EQ(failure, c.failure) << c.xml << " " << c.version;
    }
}

// The same arched text is an ordinary group_text in version 3, so its arch values are lost there,
// and a group_text_arch with three extra attributes in version 4, which reads back in full.
TEST_F(JurnOldTexts, ArchedTextElementsByVersion)
{
    FakeText text(3);
    text.values.justify = 2;
    text.values.lineSpacing = 0.5;
    text.values.archDirection = 1;
    text.values.archRadius = 3.5;
    text.values.archAngle = 45;
    auto* glyph = new FakeGlyph();
    glyph->values.character = 120;
    text.AddChild(glyph);
    // Sends every member straight to the glyph writer, so the test needs no choice by object kind.
    // Version 3 writes members through WriteObject3 and version 4 through WriteObject, which is
    // why the two helpers override different methods.
    struct V3Objects : CDV_VrimJurnV3
    {
        V3Objects() : CDV_VrimJurnV3(1) {}
        void WriteObject3(CDV_VrimObject* object, CDV_XmlWriter& w) override { WriteGlyph3(object, w); }
    } v3;
    const std::string three = Written([&](CDV_XmlWriter& w) { v3.WriteTextGroup(&text, w); });
    // Searching backwards from position 0 can match at the very start only, so a result of 0 means
    // the text begins with this element.
    EXPECT_EQ(three.rfind("<group_text ", 0), 0u) << three;
    EXPECT_EQ(three.find("arch"), std::string::npos);
    EXPECT_NE(three.find("glyph_id=\"120\""), std::string::npos);
    EXPECT_NE(three.find("</group_text>\n"), std::string::npos);
    struct V4Objects : CDV_VrimJurnV4
    {
        void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& w) override { WriteGlyph(object, w); }
    } v4;
    const std::string four = Written([&](CDV_XmlWriter& w) { v4.WriteTextGroup(&text, w); });
    EXPECT_EQ(four.rfind("<group_text_arch ", 0), 0u) << four;
    // Justification 2 is written as "r" and arch direction 1 as "ib". Whole numbers such as 45 get
    // no decimal point.
    EXPECT_NE(four.find(" justify=\"r\" lspace=\"0.5\" arch_tp=\"ib\" arch_radius=\"3.5\" arch_angle=\"45\" >\n"),
              std::string::npos)
        << four;
    EXPECT_NE(four.find("</group_text_arch>\n"), std::string::npos);
    Element e(four);
    FakeText back(3);
    ASSERT_TRUE(CDV_VrimJurnV4().ReadTextGroup(&back, e.node));
    EXPECT_EQ(back.values.archDirection, 1);
    EXPECT_DOUBLE_EQ(back.values.archRadius, 3.5);
    EXPECT_DOUBLE_EQ(back.values.archAngle, 45.0);
    EXPECT_EQ(back.values.justify, 2);
    EXPECT_EQ(back.GetChildCount(), 1);
}

// A glyph of a text on a path can sit in the text's waiting list before it becomes a child. It has
// to be saved from there, or a text that was never bound to a path would lose its glyphs.
TEST_F(JurnOldTexts, GlyphsWaitingOnAPathAreWritten)
{
    FakeText text(2);
    auto* waiting = new FakeGlyph();
    waiting->values.character = 77;
    // Goes to the waiting list and not through AddChild, so the text has no children at all when
    // it is written.
    text.staged.push_back(waiting);
    struct V4Objects : CDV_VrimJurnV4
    {
        void WriteObject(CDV_VrimObject* object, CDV_XmlWriter& w) override { WriteGlyph(object, w); }
    } v4;
    const std::string xml = Written([&](CDV_XmlWriter& w) { v4.WriteTextGroup(&text, w); });
    EXPECT_NE(xml.find("<group_text_path "), std::string::npos);
    EXPECT_NE(xml.find("glyph_id=\"77\""), std::string::npos) << xml;
    // Read back, the glyph waits in the text's list again.
    Element e(xml);
    FakeText back(2);
    ASSERT_TRUE(CDV_VrimJurnV4().ReadTextGroup(&back, e.node));
    // No children and one waiting glyph: reading restores the state before the glyphs are tied to
    // a path. In PathGroupMembersAndBinding the binding then turns waiting glyphs into children.
    EXPECT_EQ(back.GetChildCount(), 0);
    ASSERT_EQ(back.staged.size(), 1u);
}

// In this form the group lists its members by id. ReadPathGroupRefs gives back an empty group and
// appends the ids to the caller's list, so joining group and members is left to the caller. All
// three versions behave alike.
TEST_F(JurnOldTexts, PathGroupReferenceForm)
{
    Element e("<group_path start_length=\"2.5\" id=\"4\"><obj id=\"7\"/><other id=\"8\"/><obj/>"
              "<obj_group id=\"9\"/></group_path>");
    for (int version = 2; version <= 4; ++version)
    {
        // Starts with one id in the list, so the result shows that new ids are added at the end
        // and what was there is kept.
        std::vector<int64_t> ids{1};
        CDV_VrimObject* group = nullptr;
        if (version == 2)
            group = CDV_VrimJurnV2().ReadPathGroupRefs(ids, e.node);
        else if (version == 3)
            group = CDV_VrimJurnV3().ReadPathGroupRefs(ids, e.node);
        else
            group = CDV_VrimJurnV4().ReadPathGroupRefs(ids, e.node);
        ASSERT_NE(group, nullptr);
        auto* g = dynamic_cast<CDV_VrimObjectGroupPath*>(group);
        ASSERT_NE(g, nullptr);
        EXPECT_DOUBLE_EQ(g->m_dStartLength, 2.5);
        EXPECT_EQ(g->GetChildCount(), 0);
        // From the element, obj 7 and obj_group 9 are taken in document order. The element "other"
        // is passed over, an obj without an id adds nothing, and the group's own id 4 is not among
        // the members.
        EXPECT_EQ(ids, (std::vector<int64_t>{1, 7, 9})) << version;
        // The caller receives the group with nothing else holding it, so it is deleted here in
        // each round.
        delete group;
    }
}

// A path group needs one path and one text. The cases vary their order, the start length and the
// number of subpaths, and check the result, the final children, whether text and path were bound
// and which start offsets were handed on.
TEST_F(JurnOldTexts, PathGroupMembersAndBinding)
{
    struct Case
    {
        const char* xml;
        bool result;
        int64_t children;
        bool bound;
        std::vector<double> offsets;
    };
    // Row 1 binds with offset 1.5. Row 2 has start length -1 and binds without passing an offset.
    // Row 3 has a shape of two subpaths: both members stay but are not bound. Row 4 lacks a text,
    // so the group ends empty yet reading succeeds. Row 5 has a member that fails, and the whole
    // read fails.
    const Case cases[] = {
        {"<group_path start_length=\"1.5\"><objects><group_text_path><glyph glyph_id=\"65\"/></group_text_path>"
         "<shape/></objects></group_path>",
         true, 2, true, {1.5}},
        {"<group_path start_length=\"-1\"><objects><shape/><group_text_path><glyph/></group_text_path>"
         "</objects></group_path>",
         true, 2, true, {}},
        {"<group_path start_length=\"3\"><objects><shape subpaths=\"2\"/><group_text_path><glyph/>"
         "</group_text_path></objects></group_path>",
         true, 2, false, {}},
        {"<group_path><objects><shape/></objects></group_path>", true, 0, false, {}},
        {"<group_path><objects><shape/><broken/></objects></group_path>", false, 0, false, {}},
    };
    for (const Case& c : cases)
    {
        // Both are fixture members filled in during the read, so without this reset a row that
        // binds nothing would see the results of the row before.
        m_bound = false;
        m_offsets.clear();
        Element e(c.xml);
        CDV_VrimObjectGroupPath group;
        V4WithMembers v4;
        EXPECT_EQ(v4.ReadPathGroup(&group, e.node), c.result) << c.xml;
        ASSERT_EQ(group.GetChildCount(), c.children) << c.xml;
        EXPECT_EQ(m_bound, c.bound) << c.xml;
        EXPECT_EQ(m_offsets, c.offsets) << c.xml;
        if (c.children == 2)
        {
            // Path first, then the text, whose waiting glyph is now its child.
            EXPECT_NE(group.GetChild(0)->m_nKind, kVrimKindText);
            ASSERT_EQ(group.GetChild(1)->m_nKind, kVrimKindText);
            EXPECT_EQ(group.GetChild(1)->GetChildCount(), 1);
        }
    }
}

// Mode 0 does not look into the group: the "broken" member, which makes a version 4 read fail
// above, is accepted here and leaves no child. Writing in this mode gives an empty text.
TEST_F(JurnOldTexts, VersionThreeInModeZeroAcceptsPathGroupsUnread)
{
    Element e("<group_path><objects><broken/></objects></group_path>");
    CDV_VrimObjectGroupPath group;
    EXPECT_TRUE(CDV_VrimJurnV3(0).ReadPathGroup(&group, e.node));
    EXPECT_EQ(group.GetChildCount(), 0);
    // Version 3 in mode 0 writes no path group.
    EXPECT_EQ(Written([&](CDV_XmlWriter& w) { CDV_VrimJurnV3(0).WritePathGroup(&group, w); }), "");
}

// ---------------------------------------------------------------------------------------------
// Images

TEST_F(JurnOldTexts, ImageDataKinds)
{
    // Real PNG bytes, so the first row can carry a picture that decodes, whatever its type
    // attribute claims.
    const std::string png = Base64(PngBytes(2, 2));
    struct Case
    {
        std::string xml;
        int dataType;
        // In these tests 1 means that inline data was taken and 0 that no picture was found;
        // WorkingCopiesOnlyFromTheProgramsTemporaryFolder expects 4 for a working copy on disk.
        int place;
        bool placeholder;
    };
    const Case cases[] = {
        // "jpg" holding PNG bytes reads as PNG.
        {"<image img_src2=\"/no/such/a.jpg\" img_data_type=\"jpg\" img_data=\"" + png + "\" />", 2, 1, false},
        // Upper-case type with a ".JPG" source: JPEG by the extension.
        {"<image img_src2=\"/no/such/B.JPG\" img_data_type=\"JPG\" />", 1, 0, true},
        // No type: PNG whatever the extension.
        {"<image img_src2=\"/no/such/c.jpg\" />", 2, 0, true},
        // Bytes that decode as nothing fall back to the files.
        {"<image img_src2=\"/no/such/d.png\" img_data_type=\"png\" img_data=\"AAAA\" />", 2, 0, true},
    };
    for (const Case& c : cases)
    {
        Element e(c.xml);
        FakeImage image;
        CDV_VrimJurnV4 v4;
        ASSERT_TRUE(v4.ReadImage(&image, e.node));
        EXPECT_EQ(image.values.dataType, c.dataType) << c.xml;
        EXPECT_EQ(image.place, c.place) << c.xml;
        EXPECT_EQ(image.placeholder, c.placeholder) << c.xml;
        // Placeholder and missing-image record go together: an image that got a placeholder is
        // listed once, one with a picture is not listed.
        EXPECT_EQ(v4.GetContext().m_mapMissingImages.size(), c.placeholder ? 1u : 0u) << c.xml;
    }
}

// When the picture cannot be found the image gets a placeholder, but the reference must survive a
// save, so that the picture can still be found later.
TEST_F(JurnOldTexts, MissingPictureKeepsItsReference)
{
    Element e("<image img_src2=\"/gone/holiday.png\" img_w=\"640.5\" img_h=\"480\" img_data_type=\"png\" />");
    FakeImage image;
    CDV_VrimJurnV3 v3(1);
    ASSERT_TRUE(v3.ReadImage(&image, e.node));
    EXPECT_TRUE(image.placeholder);
    // The record is keyed by the file name without its folder, "holiday.png" for
    // "/gone/holiday.png", and points at the image object itself. That pointer is usable only as
    // long as the image exists.
    ASSERT_EQ(v3.GetContext().m_mapMissingImages.count("holiday.png"), 1u);
    EXPECT_EQ(v3.GetContext().m_mapMissingImages["holiday.png"].objects.front(), &image);
    // The width 640.5 loses its fraction on reading, and the saved text below therefore has
    // img_w="640".
    EXPECT_DOUBLE_EQ(image.values.width, 640.0);
    // Saved again, the reference stays and no stand-in picture is stored.
    const std::string xml = Written([&](CDV_XmlWriter& w) { v3.WriteImage(&image, w); });
    EXPECT_EQ(xml.rfind("<image img_src2=\"/gone/holiday.png\" thumb_src=\"\" img_src_tmp=\"\" img_w=\"640\" "
                        "img_h=\"480\" img_dpix=\"72\" img_dpiy=\"72\" img_data_type=\"png\" img_data_sz=\"0\"",
                        0),
              0u)
        << xml;
    EXPECT_EQ(xml.find("img_data="), std::string::npos);
    EXPECT_NE(xml.find("</image>\n"), std::string::npos);
}

// Sizes are written with six significant digits, which can switch to exponent form, so the reader
// has to accept that form as well.
TEST_F(JurnOldTexts, ImageSizesInAnyNumberForm)
{
    FakeImage image;
    image.values.width = 1234567;
    image.values.height = 12.5;
    const std::string xml = Written([&](CDV_XmlWriter& w) { CDV_VrimJurnV4().WriteImage(&image, w); });
    EXPECT_NE(xml.find(" img_w=\"1.23457e+06\" img_h=\"12.5\""), std::string::npos) << xml;
    Element e(xml);
    FakeImage back;
    ASSERT_TRUE(CDV_VrimJurnV4().ReadImage(&back, e.node));
    // 1234567 is written as 1.23457e+06 and comes back as 1234570. The height is written as 12.5
    // but read as 12, since the reader drops the fraction; a round trip is therefore not exact for
    // such sizes.
    EXPECT_DOUBLE_EQ(back.values.width, 1234570.0);
    EXPECT_DOUBLE_EQ(back.values.height, 12.0);
}

// A file named in img_src_tmp is used only if it lies in the program's temporary folder. The test
// places one file inside and one outside and reads an image that points at each.
TEST_F(JurnOldTexts, WorkingCopiesOnlyFromTheProgramsTemporaryFolder)
{
    std::string folder;
    ASSERT_TRUE(GetProgramTempFolder(folder));
    const std::string inside = folder + "/jurnold-working.png";
    const std::vector<uint8_t> bytes = PngBytes(3, 1);
    ASSERT_TRUE(vrimtest::WriteBytes(inside, std::string(bytes.begin(), bytes.end())));
    vrimtest::TempDir outsideDir;
    const std::string outside = outsideDir.File("victim.png");
    ASSERT_TRUE(vrimtest::WriteBytes(outside, "x"));
    {
        Element e("<image img_src2=\"/no/such.png\" img_src_tmp=\"" + inside + "\" />");
        FakeImage image;
        ASSERT_TRUE(CDV_VrimJurnV4().ReadImage(&image, e.node));
        EXPECT_EQ(image.place, 4);
        // The image refers to the working copy in place, under the path given in the element.
        EXPECT_EQ(image.file, inside);
        // Written again, the working copy travels inline.
        const std::string xml = Written([&](CDV_XmlWriter& w) { CDV_VrimJurnV4().WriteImage(&image, w); });
        // img_data_sz counts the raw bytes, not the longer Base64 text that follows it.
        EXPECT_NE(xml.find("img_data_sz=\"" + std::to_string(bytes.size()) + "\" img_data=\"" + Base64(bytes) + "\""),
                  std::string::npos);
    }
    {
        Element e("<image img_src2=\"/no/such.png\" img_src_tmp=\"" + outside + "\" thumb_src=\"" + outside + "\" />");
        FakeImage image;
        ASSERT_TRUE(CDV_VrimJurnV4().ReadImage(&image, e.node));
        EXPECT_EQ(image.place, 0);
        // The outside file does exist, so its place is the reason for the refusal. Both paths are
        // dropped from the image's values, not merely left unopened, so a later save would not
        // carry them on.
        EXPECT_TRUE(image.values.workingCopy.empty());
        EXPECT_TRUE(image.values.thumbnail.empty());
        EXPECT_TRUE(image.placeholder);
    }
    // This file was put in the program's own folder, which no TempDir object clears, so the test
    // removes it itself.
    std::filesystem::remove(inside);
}

// Version 2 can store a picture as bare pixel rows. The reader turns them into PNG bytes, so the
// rest of the program sees the same kind of data as from later versions.
TEST_F(JurnOldTexts, OldestFormRawRows)
{
    // Two pixels of 32 bits: eight bytes.
    const std::vector<uint8_t> rows{1, 2, 3, 255, 4, 5, 6, 255};
    struct Case
    {
        std::string xml;
        bool loaded;
    };
    // The bytes needed are width x height x bits / 8: 2 x 1 x 32 / 8 = 8, at 24 bits 6 and at 8
    // bits 2. The 3 x 2 row needs 24 but has 8, which gives a blank picture and still counts as
    // loaded. A negative width is refused like an oversized one.
    const Case cases[] = {
        {"<image img_src=\"/a.png\" img_src2=\"/b.png\" img_w=\"2\" img_h=\"1\" img_d=\"32\" img_data=\"" +
             Base64(rows) + "\" />",
         true},
        // 24 and 8 bits a pixel.
        {"<image img_src=\"/a.png\" img_w=\"2\" img_h=\"1\" img_d=\"24\" img_data=\"" +
             Base64(std::vector<uint8_t>(rows.begin(), rows.begin() + 6)) + "\" />",
         true},
        {"<image img_src=\"/a.png\" img_w=\"2\" img_h=\"1\" img_d=\"8\" img_data=\"" +
             Base64(std::vector<uint8_t>(rows.begin(), rows.begin() + 2)) + "\" />",
         true},
        // Rows that do not fit give a blank picture of the size.
        {"<image img_src=\"/a.png\" img_w=\"3\" img_h=\"2\" img_d=\"32\" img_data=\"" + Base64(rows) + "\" />", true},
        // Sizes beyond the cap are refused before anything is allocated.
        {"<image img_src=\"/a.png\" img_w=\"100000\" img_h=\"100000\" img_d=\"32\" img_data=\"" + Base64(rows) +
             "\" />",
         false},
        {"<image img_src=\"/a.png\" img_w=\"-4\" img_h=\"2\" img_d=\"32\" img_data=\"" + Base64(rows) + "\" />",
         false},
    };
    for (const Case& c : cases)
    {
        Element e(c.xml);
        FakeImage image;
        CDV_VrimJurnV2 v2;
        ASSERT_TRUE(v2.ReadImage(&image, e.node));
        // The first row has both img_src and img_src2 and the result is "/a.png": version 2 goes
        // by img_src.
        EXPECT_EQ(image.values.source, "/a.png") << c.xml;
        EXPECT_EQ(image.place, c.loaded ? 1 : 0) << c.xml;
        EXPECT_EQ(image.placeholder, !c.loaded) << c.xml;
        if (c.loaded)
        {
            // A PNG file starts with an eight-byte signature whose bytes 1 to 3 are the letters
            // PNG. More than 8 bytes means that something follows the signature.
            ASSERT_GT(image.bytes.size(), 8u);
            EXPECT_EQ(image.bytes.substr(1, 3), "PNG");
            CDV_ImagePng png;
            ASSERT_TRUE(png.LoadFromMemory(reinterpret_cast<const uint8_t*>(image.bytes.data()), image.bytes.size()));
            EXPECT_EQ(png.m_nWidth, static_cast<int64_t>(image.values.width));
            // Rows that fit are the picture: the first pixel's colour bytes are 1, 2 and 3.
            if (c.xml.find("img_d=\"32\" img_data=\"" + Base64(rows)) != std::string::npos &&
                c.xml.find("img_w=\"2\"") != std::string::npos)
            {
                const uint8_t* p = png.GetPixelPtr(0, 0);
                ASSERT_NE(p, nullptr);
                // Only the sum is compared, 1 + 2 + 3 = 6, so the check holds whichever order the
                // three colour channels are kept in.
                EXPECT_EQ(p[0] + p[1] + p[2], 6) << c.xml;
            }
        }
    }
}

// The same shadow_size="72" means a different size per version. For a glyph version 2 gives 72 /
// 360 = 0.2, version 3 gives 72 / 20 = 3.6 and version 4 takes the number as it is.
TEST_F(JurnOldTexts, GlyphShadowSizesAndColoursByVersion)
{
    struct Case
    {
        int version;
        double shadow;
    };
    const Case cases[] = {{2, 0.2}, {3, 3.6}, {4, 72.0}};
    for (const Case& c : cases)
    {
        // 4278190335 is 0xFF0000FF and 255 is 0x000000FF. They differ in the top byte alone and
        // both must read as pure red, so red is the lowest byte and the top byte does not change
        // the colour.
        for (const char* colour : {"4278190335", "255"})
        {
            Element e(std::string("<glyph shadow_size=\"72\" fill_color=\"") + colour + "\" />");
            FakeGlyph glyph;
            if (c.version == 2)
                CDV_VrimJurnV2().ReadGlyph(&glyph, e.node);
            else if (c.version == 3)
                CDV_VrimJurnV3(1).ReadGlyph(&glyph, e.node);
            else
                CDV_VrimJurnV4().ReadGlyph(&glyph, e.node);
            EXPECT_NEAR(glyph.m_dShadowSize, c.shadow, 1e-12) << c.version;
            if (c.version != 2)
            {
                EXPECT_DOUBLE_EQ(glyph.m_clrFill->fRed, 1.0) << c.version << " " << colour;
                EXPECT_DOUBLE_EQ(glyph.m_clrFill->fGreen, 0.0) << c.version << " " << colour;
                EXPECT_DOUBLE_EQ(glyph.m_clrFill->fBlue, 0.0) << c.version << " " << colour;
            }
        }
    }
}

// Binding text and path works on the matrices of the members. The group's own matrix has to be
// intact afterwards, with scale 2 and offsets 10 and 20 as in the file.
TEST_F(JurnOldTexts, PathGroupMatrixComesAfterItsMembers)
{
    Element e("<group_path><transform a=\"2\" b=\"0\" c=\"0\" d=\"0\" e=\"2\" f=\"0\" g=\"10\" h=\"20\" i=\"1\" />"
              "<objects><group_text_path><transform a=\"3\" b=\"0\" c=\"0\" d=\"0\" e=\"3\" f=\"0\" g=\"0\" h=\"0\" "
              "i=\"1\" /><glyph/></group_text_path><shape/></objects></group_path>");
    CDV_VrimObjectGroupPath group;
    V4WithMembers v4;
    ASSERT_TRUE(v4.ReadPathGroup(&group, e.node));
    ASSERT_EQ(group.GetChildCount(), 2);
    EXPECT_DOUBLE_EQ(group.m_mtxTransform[0], 2.0);
    EXPECT_DOUBLE_EQ(group.m_mtxTransform[6], 10.0);
    EXPECT_DOUBLE_EQ(group.m_mtxTransform[7], 20.0);
    // The text's own matrix gives way to the identity.
    const double* text = group.GetChild(1)->GetMatrix();
    // The file gives the text a scale of 3, so finding 1 on the diagonal shows that the stored
    // matrix was replaced, not merely left unread.
    EXPECT_DOUBLE_EQ(text[0], 1.0);
    EXPECT_DOUBLE_EQ(text[4], 1.0);
    // Without a start length the text starts at 0.
    EXPECT_EQ(m_offsets, std::vector<double>{0.0});
}

}  // namespace jurn_old_texts_test
