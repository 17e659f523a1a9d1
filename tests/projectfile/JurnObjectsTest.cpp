// Version-6 object elements: the object tree, the common attribute set, fills, records, texts and
// images through the hooks, and the locations a project file may name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "JurnTestSupport.h"
#include "support/TestSupport.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"

namespace jurn_objects_test {

namespace {

using namespace vrimtest;

// Writes objects into a small file and reads elements back through one version-6 object.
class Harness
{
public:
    // The counter goes into the file name and rises with each write, so a second object written in
    // the same test does not overwrite the first file. The result is the text of the file, which
    // can be searched for attributes or passed straight to Read.
    std::string Write(CDV_VrimObject* object)
    {
        return jurntest::WriteObjectFile(m_jurn, object, m_dir.File("w" + std::to_string(m_count++) + ".xml"));
    }

    // The objects of a file whose "xml" element holds one "objects" element (or the body given).
    std::unique_ptr<CDV_VrimObjectGroup> Read(const std::string& text)
    {
        const std::string path = m_dir.File("r" + std::to_string(m_count++) + ".xml");
        WriteBytes(path, text);
        // The tree lives on the heap because it is handed to the caller, who owns it. Objects
        // found in it stay valid only while this holder lives, so a test that wants to keep a
        // child must first take it out with RemoveChild.
        auto holder = std::make_unique<CDV_VrimObjectGroup>();
        holder->m_nKind = kVrimKindRoot;  // as a page's root: children keep their layer colours
        CDV_XmlReader reader;
        // EXPECT is used here, not ASSERT: the ASSERT macros of GoogleTest leave the function with
        // a plain return, which does not compile in a function that returns a value. A failed open
        // is recorded and the code goes on.
        EXPECT_TRUE(reader.OpenFile(path.c_str()));
        CDV_XmlNode root, objects;
        EXPECT_TRUE(reader.GetRootElement(root));
        CDV_XmlNodeList list;
        root.GetChildren(list);
        // Only the root's first child element is read as the object list. When the root has no
        // child, the reader is not called and the caller gets an empty holder, never a null
        // pointer, so GetChildCount can be asked in either case.
        if (list.GetItem(0, objects))
            m_jurn.ReadObjects(holder.get(), objects);
        return holder;
    }

    std::unique_ptr<CDV_VrimObjectGroup> RoundTrip(CDV_VrimObject* object) { return Read(Write(object)); }

    // One element in the file form the reader takes.
    std::unique_ptr<CDV_VrimObjectGroup> ReadElement(const std::string& element)
    {
        // The element sits two levels deep, under the root and its "objects" element, because Read
        // passes the root's first child to ReadObjects. Several sibling elements may be given in
        // one string and become siblings in the holder.
        return Read("<xml version=\"1.0\" encoding=\"UTF-8\">\n<objects>\n" + element + "\n</objects>\n</xml>\n");
    }

    // One reader and writer serves all calls of a test, so its context carries over: read or write
    // flags set once act on later calls until they are reset, and the map of missing images keeps
    // what earlier reads found.
    CDV_VrimJurnV6 m_jurn;
    TempDir m_dir;
    // Write and Read draw from the same counter, with "w" or "r" before the number. The files of
    // one test thus have distinct names and can all stay in the temporary folder.
    int m_count = 0;
};

// Colours are compared through one packed number instead of field by field. Alpha is the top byte
// and red the lowest: pure red, set from 0x0000FF, packs to 0xFF0000FF, which is 4278190335.
uint32_t Packed(const CDV_Color& c)
{
    CDV_Color copy;
    copy.Assign(c);
    return copy.ToARGB();
}

// Fake classes of other libraries: a text is a group of kind 8, a glyph a shape of kind 5 whose
// character code is its user tag, an image a shape of kind 13.
struct FakeText : CDV_VrimObjectGroup
{
    // The mode decides which element name is written: in these tests 0 goes with "group_text" and
    // 3 with "group_text_arch". The getTextMode hook hands it to the writer, and
    // newObjectForElement sets it again from the element name when reading.
    FakeText(int mode) : m_nMode(mode) { m_nKind = kVrimKindText; }
    CDV_VrimJurnTextValues values;
    // A text keeps a line fill of its own.
    bool SetLineFill(const CDV_VrimLineFillSettings* settings, bool build, CDV_VrimObject* reference) override
    {
        // The qualified call runs the base object's version directly, past whatever the group
        // class does with a line fill. The fill therefore ends up in the text's own rare fields,
        // where the test of texts and glyphs looks for it.
        return CDV_VrimObject::SetLineFill(settings, build, reference);
    }
    int m_nMode;
};

using jurntest::FakeGlyph;
using jurntest::FakeImage;
using jurntest::FakeLattice;
using jurntest::FakeRhinestone;

// The hook tables are global, so each test borrows them: SetUp copies them and then installs
// fakes, and TearDown puts the copies back. The fakes store plain value records, which lets a test
// compare what the reader delivered without real fonts, images or stones.
class JurnObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copies are taken before the first change to any table, the call to
        // InstallLineFillHooks included. Saving later would make TearDown restore a table that
        // already holds fakes, and these would leak into the next test.
        m_savedObjectHooks = GetObjectHooks();
        m_savedTextHooks = GetTextHooks();
        m_savedJurnHooks = GetJurnObjectHooks();
        InstallLineFillHooks();
        CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
        // The names are matched exactly and the answer is a new object. Null is the answer for all
        // other elements, such as "shape" or "group"; the reader still builds objects for those,
        // so null means that this hook has nothing special to offer.
        h.newObjectForElement = [](const char* element) -> CDV_VrimObject* {
            const std::string name(element);
            if (name == "group_text")
                return new FakeText(0);
            if (name == "group_text_arch")
                return new FakeText(3);
            if (name == "glyph")
                return new FakeGlyph();
            if (name == "image")
                return new FakeImage();
            return nullptr;
        };
        // The character code is kept in the user tag and not in the fake's values. The whole
        // record is copied first and the character set after it; in the other order the copy would
        // overwrite the code. The cast keeps the low 16 bits.
        h.getGlyph = [](CDV_VrimObject* glyph, CDV_VrimJurnGlyphValues& v) {
            v = static_cast<FakeGlyph*>(glyph)->values;
            v.character = static_cast<uint16_t>(glyph->Rare().m_nUserTag);
        };
        // The reverse of getGlyph: the values are kept as a whole, and the character is also put
        // into the user tag, from which getGlyph and getGlyphCharacter take it. Without the second
        // step a glyph that was read would lose its code when written again.
        h.setGlyph = [](CDV_VrimObject* glyph, const CDV_VrimJurnGlyphValues& v) {
            static_cast<FakeGlyph*>(glyph)->values = v;
            glyph->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, v.character);
        };
        h.getFont = [](CDV_VrimObject* glyph, CDV_VrimJurnFontValues& v) { v = static_cast<FakeGlyph*>(glyph)->font; };
        h.setFont = [](CDV_VrimObject* glyph, const CDV_VrimJurnFontValues& v) { static_cast<FakeGlyph*>(glyph)->font = v; };
        // The list is searched at call time through the captured fixture, so a test can replace
        // m_fonts and the next read sees it without a new hook. The comparison is exact, case
        // included.
        h.isFontInstalled = [this](const std::string& name) {
            for (const std::string& font : m_fonts)
                if (font == name)
                    return true;
            return false;
        };
        h.getText = [](CDV_VrimObject* text, CDV_VrimJurnTextValues& v) { v = static_cast<FakeText*>(text)->values; };
        h.setText = [](CDV_VrimObject* text, const CDV_VrimJurnTextValues& v) { static_cast<FakeText*>(text)->values = v; };
        // The line number goes to a member of its own, apart from the glyph's values. A test can
        // so tell the number computed for the glyph while its text was read from a value that
        // merely came out of the file.
        h.setGlyphLine = [](CDV_VrimObject* glyph, int64_t line) { static_cast<FakeGlyph*>(glyph)->m_nLine = line; };
        h.getImage = [](CDV_VrimObject* image, CDV_VrimJurnImageValues& v) { v = static_cast<FakeImage*>(image)->values; };
        h.setImage = [](CDV_VrimObject* image, const CDV_VrimJurnImageValues& v) {
            static_cast<FakeImage*>(image)->values = v;
        };
        // Nothing is decoded: the hook notes where the reader took the picture from and reports
        // success. In these tests place 1 means embedded data, 2 a file found through "rel" and 4
        // the working copy. A place that is still 0 shows that no source was accepted.
        h.loadImage = [](CDV_VrimObject* image, const CDV_VrimJurnImageValues& v, int place, const CDV_Path& file) {
            auto* fake = static_cast<FakeImage*>(image);
            fake->place = place;
            fake->file = file.GetPathString();
            fake->bytes.assign(v.data.begin(), v.data.end());
            return true;
        };
        h.makePlaceholder = [](CDV_VrimObject* image, const CDV_VrimJurnImageValues&) {
            static_cast<FakeImage*>(image)->placeholder = true;
        };
        // The fake derives from the settings class, so the reader can carry it as an ordinary
        // record. The get and set hooks cast it back without a check, which holds because this
        // hook makes the records that the reader fills.
        h.newRhinestone = [] { return static_cast<CDV_VrimRhinestoneSettings*>(new FakeRhinestone()); };
        h.getRhinestone = [](const CDV_VrimRhinestoneSettings& r, CDV_VrimJurnRhinestoneValues& v) {
            v = static_cast<const FakeRhinestone&>(r).values;
        };
        h.setRhinestone = [](const CDV_VrimJurnRhinestoneValues& v, CDV_VrimRhinestoneSettings& r) {
            static_cast<FakeRhinestone&>(r).values = v;
        };
        // The answer has three cases. 0 means that there are no stones and leaves the shape name
        // alone; 1 is an exact match; 2 means an unknown name, replaced by the first stone. With
        // the default list, "Square" gives 2 and "Round SS10".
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
        h.newLattice = [] { return static_cast<CDV_VrimLatticeSettings*>(new FakeLattice()); };
        h.getLattice = [](const CDV_VrimLatticeSettings& r, CDV_VrimJurnLatticeValues& v) {
            v = static_cast<const FakeLattice&>(r).values;
        };
        h.setLattice = [](const CDV_VrimJurnLatticeValues& v, CDV_VrimLatticeSettings& r) {
            static_cast<FakeLattice&>(r).values = v;
        };
        CDV_VrimObjectHooks& oh = GetObjectHooks();
        // The cast is a checked one, unlike those in the text hooks above, so an object that is no
        // FakeText answers mode 0 instead of being misread.
        oh.getTextMode = [](const CDV_VrimObject* text) {
            auto* t = dynamic_cast<const FakeText*>(text);
            return t ? t->m_nMode : 0;
        };
        // The copy has to be made as the fake type. The test values live in that type, so copying
        // through the settings class alone would drop them, and a shape would keep a record
        // without its name and sizes.
        oh.copyRhinestoneSettings = [](const CDV_VrimRhinestoneSettings& r) -> CDV_VrimRhinestoneSettings* {
            return new FakeRhinestone(static_cast<const FakeRhinestone&>(r));
        };
        oh.copyLatticeSettings = [](const CDV_VrimLatticeSettings& r) -> CDV_VrimLatticeSettings* {
            return new FakeLattice(static_cast<const FakeLattice&>(r));
        };
        // This table gives the code from the same user tag as getGlyph does. Both must agree,
        // because a text is split into lines by the characters of its glyphs while the file's
        // "glyph_id" comes from the glyph values.
        GetTextHooks().getGlyphCharacter = [](const CDV_VrimObject* glyph) {
            return static_cast<uint32_t>(glyph->Rare().m_nUserTag);
        };
    }

    // GoogleTest calls this even after a failed ASSERT in the test body. Whole tables are put
    // back, which also removes hooks a test added itself; some of them capture the fixture or a
    // local variable by reference and must not be called once those are gone.
    void TearDown() override
    {
        GetObjectHooks() = m_savedObjectHooks;
        GetTextHooks() = m_savedTextHooks;
        GetJurnObjectHooks() = m_savedJurnHooks;
    }

    Harness m_h;
    // The order counts: findStone offers the first entry for an unknown name. "Heart" stands
    // second, so a test that gets "Heart" back knows that it was matched by name and was not the
    // fallback.
    std::vector<std::string> m_stones{"Round SS10", "Heart"};
    std::vector<std::string> m_fonts{"Liberation Serif", "Helvetica"};
    CDV_VrimObjectHooks m_savedObjectHooks;
    CDV_VrimTextHooks m_savedTextHooks;
    CDV_VrimJurnObjectHooks m_savedJurnHooks;
};

// The new shape belongs to nobody until it is given to a group with AddChild, as the callers here
// do. A shape that is not added must be deleted by the caller.
CDV_VrimObjectShape* MakeShape(const char* name)
{
    auto* s = new CDV_VrimObjectShape();
    s->SetName(name);
    return s;
}

// ---------------------------------------------------------------------------------------------

TEST_F(JurnObjects, EveryKindKeepsItsAttributesThroughWriteAndRead)
{
    CDV_VrimObjectGroup root;

    auto* shape = MakeShape("Star");
    shape->SetSourceName("Library A");
    shape->m_bLocked = 1;
    shape->m_bExpanded = 1;
    // The values are chosen to differ from what an element without attributes gives: the default
    // fill type is 1, the shadow type 1 and the miter 10, while this shape has 3, 2 and 4. An
    // attribute lost on the way would fall back to its default and fail the comparison.
    shape->m_nFillType = 3;
    // The model is set along with the four components because the file has to keep the colour as
    // CMYK. The checks below compare cyan and black directly, so a detour through RGB, which would
    // alter the components, does not pass.
    shape->m_clrFill.Edit().SetModel(kDV_ColorModelCMYK);
    shape->m_clrFill.Edit().SetCMYK(0.1, 0.2, 0.3, 0.4);
    shape->m_dFillAlpha = 0.5;
    shape->m_nStrokeType = 0;
    shape->m_clrStroke.Edit().SetRGBComponents(0.25, 0.5, 0.75);
    shape->m_dStrokeAlpha = 0.75;
    shape->m_dStrokeWidth = 2.5;
    shape->m_dStrokeMiter = 4;
    shape->m_nStrokeCap = 2;
    shape->m_nStrokeJoin = 1;
    shape->m_nCutDrawType = 7;
    shape->m_nStyle = 2;
    shape->m_nShadowType = 2;
    shape->m_dShadowSize = 0.125;
    shape->m_bKeepAspectRatio = 1;
    shape->m_bWeld = 1;
    shape->m_nTool = 12;
    shape->m_bPermGroup = 1;
    shape->SetRare(&CDV_VrimObjectRareFields::m_nRotateType, 1);
    shape->m_nClip = 2;
    CDV_VrimGradient gradient;
    gradient.SetKind(1);
    // The stops are cleared before the three of this test are set, so the later count of exactly 3
    // does not depend on what a new gradient starts with.
    gradient.ClearStops();
    CDV_Color red, green, blue;
    red.SetFromRgbValue(0x0000FF);
    green.SetFromRgbValue(0x00FF00);
    blue.SetFromRgbValue(0xFF0000);
    // The arguments after the colour are the offset and then the opacity. The middle stop has 0.5
    // for both, while the first and last have different numbers, 0 and 1 against 1 and 0.25.
    gradient.SetStop(red, 0.0f, 1.0f);
    gradient.SetStop(green, 0.5f, 0.5f);
    gradient.SetStop(blue, 1.0f, 0.25f);
    gradient.m_ptOrigin[1] = CDV_Point(10, 20);
    gradient.m_ptBaseRadius[0] = CDV_Point(3, 4);
    gradient.m_matGradient[2] = 7;
    shape->SetGradient(&gradient, nullptr);
    CDV_VrimCutMaterialPreset preset("Vinyl", 5, 60, 0);
    shape->SetCutMaterialPreset(&preset);
    root.AddChild(shape);
    shape->m_clrLayer.Edit().SetFromRgbValue(0x0000FF);  // (a new child takes its group's layer colour)

    // A pattern of ten lengths: every length comes back.
    auto* dashed = MakeShape("dashed");
    auto* pattern = new CDV_VrimLineStyle();
    // The lengths alternate between dash and gap, starting with a dash: 0.1 is d1, 0.2 is g1, and
    // so on up to 0.9 as d5 and 0.25 as g5. The last one breaks the rising series, so a swapped or
    // repeated final pair shows up.
    const double lengths[10] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.25};
    pattern->SetLineDashPattern(lengths);
    pattern->m_bCustom = 1;
    // A list is made only when none exists, since other tests may have made it already. The
    // pattern has to be registered: the reader looks there for a pattern with the same lengths,
    // and the check further down expects this very pointer, not an equal copy.
    CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr);
    if (!registry)
        registry = CreateLineStyleList(nullptr);
    registry->Add(pattern);
    dashed->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, pattern);
    CDV_VrimLineFillSettings lineFill;
    lineFill.m_nKind = kVrimLineFillRadial;
    lineFill.m_dSpacing = 0.125;
    lineFill.m_dAngle = 30;
    lineFill.m_nHatchCount = 2;
    lineFill.m_bKeepOutline = 1;
    lineFill.m_bAlternate = 0;
    lineFill.m_nOrigin = 4;
    lineFill.m_dOriginX = 0.5;
    lineFill.m_dFresnelGrowth = 40;
    dashed->SetLineFill(&lineFill, false, nullptr);
    root.AddChild(dashed);

    auto* path = new CDV_VrimObjectPath();
    path->SetName("baseline");
    root.AddChild(path);

    auto* group = new CDV_VrimObjectGroup();
    group->SetName("group");
    group->AddChild(MakeShape("g1"));
    group->AddChild(MakeShape("g2"));
    root.AddChild(group);

    auto* folder = new CDV_VrimObjectGroupFolder();
    folder->SetName("Layer 1");
    folder->AddChild(MakeShape("f1"));
    root.AddChild(folder);

    auto* clip = new CDV_VrimObjectGroupClipping();
    clip->SetName("clip");
    clip->AddChild(MakeShape("c1"));
    clip->AddChild(MakeShape("c2"));
    root.AddChild(clip);

    auto* canvas = new CDV_VrimObjectCanvas();
    // The ampersand is there on purpose. Written raw it would make the XML invalid, so the path
    // comes back equal only when it is escaped on writing and turned back on reading.
    canvas->SetTemplatePath(CDV_Path("/tmp/mat & canvas.svg"));
    canvas->AddChild(MakeShape("k1"));
    root.AddChild(canvas);

    std::string bytes;
    {
        CDV_FileTypeInfo info;
        InitFileTypeInfo(info);
        CDV_XmlWriter w;
        const std::string file = m_h.m_dir.File("all.xml");
        // The writer is driven by hand because Harness::Write takes a single object, while here
        // seven siblings must share one "objects" element. The root group itself is not written;
        // it only holds the children.
        ASSERT_TRUE(w.Open(file.c_str(), info, true));
        w.WriteString("<objects>\n");
        for (int64_t i = 0; i < root.GetChildCount(); ++i)
            m_h.m_jurn.WriteObject(root.GetChild(i), w);
        w.WriteString("</objects>");
        // The writer is closed before the file is read back, and the result is checked. Reading
        // earlier could miss the closing part of the document or text that is still buffered.
        ASSERT_TRUE(w.Close());
        bytes = ReadBytes(file);
    }
    EXPECT_NE(bytes.find("<shape  id=\""), std::string::npos);
    EXPECT_NE(bytes.find("<group_folder  id=\""), std::string::npos);
    EXPECT_NE(bytes.find("stroke_d5=\"0.9\" stroke_g5=\"0.25\""), std::string::npos);
    EXPECT_NE(bytes.find("cutdraw_type=\"flexcutvzk\""), std::string::npos);

    auto back = m_h.Read(bytes);
    // The count stops the test when it is wrong, because the children are then fetched by fixed
    // index from 0 to 6 in the order in which they were added.
    ASSERT_EQ(back->GetChildCount(), 7);

    CDV_VrimObject* s = back->GetChild(0);
    EXPECT_EQ(s->m_nKind, kVrimKindShape);
    EXPECT_EQ(s->m_nId, shape->m_nId);
    EXPECT_STREQ(s->m_strName.GetBuffer(), "Star");
    EXPECT_STREQ(s->m_strSourceName.GetBuffer(), "Library A");
    // 4278190335 is 0xFF0000FF, opaque red. It is the colour set after AddChild; it also survives
    // the read because the harness marks its holder as a root.
    EXPECT_EQ(Packed(s->m_clrLayer), 4278190335u);
    EXPECT_EQ(s->m_bVisible, 1);
    EXPECT_EQ(s->m_bLocked, 1);
    EXPECT_EQ(s->m_bExpanded, 1);
    EXPECT_EQ(s->m_nFillType, 3);
    EXPECT_EQ(s->m_clrFill->nColorMode, kDV_ColorModelCMYK);
    EXPECT_DOUBLE_EQ(s->m_clrFill->fCyan, 0.1);
    EXPECT_DOUBLE_EQ(s->m_clrFill->fBlack, 0.4);
    EXPECT_DOUBLE_EQ(s->m_dFillAlpha, 0.5);
    EXPECT_EQ(s->m_nStrokeType, 0);
    EXPECT_DOUBLE_EQ(s->m_clrStroke->fGreen, 0.5);
    EXPECT_DOUBLE_EQ(s->m_dStrokeAlpha, 0.75);
    EXPECT_DOUBLE_EQ(s->m_dStrokeWidth, 2.5);
    EXPECT_DOUBLE_EQ(s->m_dStrokeMiter, 4);
    EXPECT_EQ(s->m_nStrokeCap, 2);
    EXPECT_EQ(s->m_nStrokeJoin, 1);
    EXPECT_EQ(s->m_nCutDrawType, 7);
    EXPECT_EQ(s->m_nStyle, 2);
    EXPECT_EQ(s->m_nShadowType, 2);
    EXPECT_DOUBLE_EQ(s->m_dShadowSize, 0.125);
    EXPECT_EQ(s->m_bKeepAspectRatio, 1);
    EXPECT_EQ(s->m_bWeld, 1);
    EXPECT_EQ(s->m_nTool, 12);
    EXPECT_EQ(s->m_bPermGroup, 1);
    EXPECT_EQ(s->Rare().m_nRotateType, 1);
    EXPECT_EQ(s->m_nClip, 2);
    ASSERT_NE(s->m_pGradient, nullptr);
    EXPECT_EQ(s->m_pGradient->m_nKind, 1);
    ASSERT_EQ(s->m_pGradient->m_vStops.size(), 3u);
    EXPECT_FLOAT_EQ(s->m_pGradient->m_vStops[1]->m_fOffset, 0.5f);
    EXPECT_FLOAT_EQ(s->m_pGradient->m_vStops[1]->m_fOpacity, 0.5f);
    EXPECT_EQ(Packed(s->m_pGradient->m_vStops[2]->m_color), Packed(blue));
    EXPECT_DOUBLE_EQ(s->m_pGradient->m_ptOrigin[1].y, 20);
    EXPECT_DOUBLE_EQ(s->m_pGradient->m_ptBaseRadius[0].x, 3);
    EXPECT_DOUBLE_EQ(s->m_pGradient->m_matGradient[2], 7);
    ASSERT_NE(s->Rare().m_pCutMaterialPreset, nullptr);
    EXPECT_STREQ(s->Rare().m_pCutMaterialPreset->m_strName.GetBuffer(), "Vinyl");
    EXPECT_EQ(s->Rare().m_pCutMaterialPreset->m_nType, 0);

    CDV_VrimObject* d = back->GetChild(1);
    ASSERT_NE(d->Rare().m_pCustomStroke, nullptr);
    EXPECT_EQ(d->Rare().m_pCustomStroke, pattern);  // the registered record is shared
    EXPECT_EQ(d->Rare().m_pCustomStroke->m_nCount, 10);
    ASSERT_NE(d->Rare().m_pLineFillSettings, nullptr);
    EXPECT_EQ(d->Rare().m_pLineFillSettings->m_nKind, kVrimLineFillRadial);
    EXPECT_DOUBLE_EQ(d->Rare().m_pLineFillSettings->m_dSpacing, 0.125);
    EXPECT_DOUBLE_EQ(d->Rare().m_pLineFillSettings->m_dAngle, 30);
    EXPECT_EQ(d->Rare().m_pLineFillSettings->m_nHatchCount, 2);
    EXPECT_EQ(d->Rare().m_pLineFillSettings->m_bKeepOutline, 1);
    EXPECT_EQ(d->Rare().m_pLineFillSettings->m_bAlternate, 0);
    EXPECT_EQ(d->Rare().m_pLineFillSettings->m_nOrigin, 4);
    EXPECT_DOUBLE_EQ(d->Rare().m_pLineFillSettings->m_dOriginX, 0.5);
    EXPECT_DOUBLE_EQ(d->Rare().m_pLineFillSettings->m_dFresnelGrowth, 40);

    // A path comes back as a shape.
    EXPECT_EQ(back->GetChild(2)->m_nKind, kVrimKindShape);
    EXPECT_STREQ(back->GetChild(2)->m_strName.GetBuffer(), "baseline");

    CDV_VrimObject* g = back->GetChild(3);
    EXPECT_EQ(g->m_nKind, kVrimKindGroup);
    ASSERT_EQ(g->GetChildCount(), 2);
    EXPECT_STREQ(g->GetChild(1)->m_strName.GetBuffer(), "g2");

    CDV_VrimObject* f = back->GetChild(4);
    EXPECT_EQ(f->m_nKind, kVrimKindFolder);
    ASSERT_EQ(f->GetChildCount(), 1);

    // A clipping group keeps its children.
    CDV_VrimObject* c = back->GetChild(5);
    EXPECT_EQ(c->m_nKind, kVrimKindClippingGroup);
    ASSERT_EQ(c->GetChildCount(), 2);
    EXPECT_STREQ(c->GetChild(0)->m_strName.GetBuffer(), "c1");

    auto* k = dynamic_cast<CDV_VrimObjectCanvas*>(back->GetChild(6));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetTemplatePath().GetPathString(), "/tmp/mat & canvas.svg");
    EXPECT_EQ(k->GetChildCount(), 1);
}

TEST_F(JurnObjects, AttributeSnippetsReadAsWritten)
{
    struct Row
    {
        const char* attributes;
        const char* what;
    };
    // Hand-written shapes and what each must give.
    auto one = [&](const std::string& attributes) {
        auto holder = m_h.ReadElement("<shape " + attributes + " />");
        EXPECT_EQ(holder->GetChildCount(), 1);
        CDV_VrimObject* o = holder->GetChild(0);
        // The child leaves the holder before a unique_ptr takes it. The holder dies at the end of
        // this lambda, and an object still inside would be deleted with it, leaving the returned
        // pointer dangling.
        holder->RemoveChild(o, false, nullptr);
        return std::unique_ptr<CDV_VrimObject>(o);
    };

    // 4278190335 is 0xFF0000FF. The lowest byte holds red, so red becomes 255 / 255 = 1.0 and
    // green 0.
    auto red = one("fill_color=\"4278190335\"");
    EXPECT_EQ(red->m_clrFill->nColorMode, kDV_ColorModelRGB);
    EXPECT_DOUBLE_EQ(red->m_clrFill->fRed, 1.0);
    EXPECT_DOUBLE_EQ(red->m_clrFill->fGreen, 0.0);

    // The component form wins over the packed one; "RGB" in capitals reads as RGB.
    auto comp = one("fill_color_t=\"RGB\" fill_color_r=\"0\" fill_color_g=\"1\" fill_color_b=\"0\" fill_color=\"4278190335\"");
    EXPECT_DOUBLE_EQ(comp->m_clrFill->fGreen, 1.0);
    EXPECT_DOUBLE_EQ(comp->m_clrFill->fRed, 0.0);

    // Numbers in any form, exponents included.
    auto expo = one("stroke_width=\"2.5e-3\" shadow_size=\"1E+2\" tool=\"0x10\"");
    // 2.5e-3 is 0.0025 and 1E+2 is 100, so either case of the exponent letter works. The integer
    // attribute also takes the hexadecimal prefix: 0x10 is 16.
    EXPECT_DOUBLE_EQ(expo->m_dStrokeWidth, 0.0025);
    EXPECT_DOUBLE_EQ(expo->m_dShadowSize, 100);
    EXPECT_EQ(expo->m_nTool, 16);

    // Words are compared with their case; "flexcutgcc" is the older word of action 7.
    auto words = one("cutdraw_type=\"Cut\" style=\"shadow\" stroke_type=\"Pen\" stroke_cap=\"rr\" clip=\"p\"");
    EXPECT_EQ(words->m_nCutDrawType, 0);
    EXPECT_EQ(words->m_nStyle, 1);
    // "Pen" with a capital is not the word "pen", which would give 2 as the pen test shows, so the
    // stroke type keeps its default of 1. A word that is not known does not make the element fail.
    EXPECT_EQ(words->m_nStrokeType, 1);
    EXPECT_EQ(words->m_nStrokeCap, 0);
    EXPECT_EQ(words->m_nClip, 1);
    EXPECT_EQ(one("cutdraw_type=\"flexcutgcc\"")->m_nCutDrawType, 7);
    EXPECT_EQ(one("cutdraw_type=\"none\"")->m_nCutDrawType, 9);

    // "selected" never selects; a name of 128 bytes is refused, one of 127 taken.
    EXPECT_EQ(one("selected=\"true\"")->m_bSelected, 0);
    // A name that is too long is dropped as a whole and not cut to 127 bytes, so the object ends
    // up with an empty name. The limit counts bytes, which for UTF-8 text is not the number of
    // letters.
    EXPECT_EQ(one("name=\"" + std::string(128, 'n') + "\"")->m_strName.GetLength(), 0u);
    EXPECT_EQ(one("name=\"" + std::string(127, 'n') + "\"")->m_strName.GetLength(), 127u);

    // A custom pattern of three lengths pairs up; two objects share the registered record.
    auto d1 = one("stroke_sz=\"4\" stroke_custom=\"true\" stroke_d1=\"0.1\" stroke_g1=\"0.05\" stroke_d2=\"0.02\"");
    auto d2 = one("stroke_sz=\"4\" stroke_custom=\"true\" stroke_d1=\"0.1\" stroke_g1=\"0.05\" stroke_d2=\"0.02\"");
    ASSERT_NE(d1->Rare().m_pCustomStroke, nullptr);
    EXPECT_EQ(d1->Rare().m_pCustomStroke, d2->Rare().m_pCustomStroke);
    // The element announces four lengths but gives three: d1 0.1, g1 0.05 and d2 0.02. The missing
    // g2 takes 0.02, the length before it, so each dash has a gap and the count is 4.
    EXPECT_EQ(d1->Rare().m_pCustomStroke->m_nCount, 4);
    EXPECT_DOUBLE_EQ(d1->Rare().m_pCustomStroke->m_dLengths[3], 0.02);
    // A size of 0 means no custom pattern, even though a length is given beside it.
    EXPECT_EQ(one("stroke_sz=\"0\" stroke_d1=\"0.1\"")->Rare().m_pCustomStroke, nullptr);

    // Defaults of an element without attributes.
    auto plain = one("");
    EXPECT_EQ(plain->m_nFillType, 1);
    EXPECT_EQ(plain->m_nShadowType, 1);
    EXPECT_DOUBLE_EQ(plain->m_dStrokeMiter, 10.0);
}

TEST_F(JurnObjects, WrittenValuesKeepTheirForms)
{
    CDV_VrimObjectShape shape;
    // Decimal numbers are written with six digits after the point, so 0.1234567 becomes 0.123457.
    // The loss is part of the format: the value read back is compared with the rounded number and
    // not with the original.
    shape.m_dStrokeWidth = 0.1234567;
    // Grey 0x888888 with full alpha is 0xFF888888, in decimal 4287137928, which is the number
    // expected in the file. Colours are written as unsigned decimals; as a signed 32-bit number
    // this one would be negative.
    shape.m_clrLayer.Edit().SetFromRgbValue(0x888888);
    shape.m_bSelected = 1;
    // The limit of 127 bytes holds on writing as well: a name of 128 bytes is written as an empty
    // attribute, so the file does not carry a name the reader would refuse.
    shape.SetName(std::string(128, 'x').c_str());
    const std::string bytes = m_h.Write(&shape);
    EXPECT_NE(bytes.find("stroke_width=\"0.123457\""), std::string::npos);
    EXPECT_NE(bytes.find("layer_color=\"4287137928\""), std::string::npos);
    EXPECT_NE(bytes.find(" name=\"\" library=\"\""), std::string::npos);
    EXPECT_NE(bytes.find("selected=\"true\""), std::string::npos);
    EXPECT_NE(bytes.find("pc_group=\"false\" >\n"), std::string::npos);

    auto back = m_h.Read(bytes);
    ASSERT_EQ(back->GetChildCount(), 1);
    EXPECT_DOUBLE_EQ(back->GetChild(0)->m_dStrokeWidth, 0.123457);
    EXPECT_EQ(back->GetChild(0)->m_bSelected, 0);

    // An empty group writes its objects wrapper on two lines.
    CDV_VrimObjectGroup empty;
    EXPECT_NE(m_h.Write(&empty).find("<objects>\n</objects>\n</group>"), std::string::npos);
}

TEST_F(JurnObjects, GradientAndRecordSnippets)
{
    // Three stops are given but two remain, as the first two share the offset 0.5. The later one
    // replaces colour and opacity: 4278255360 is 0xFF00FF00, green, with opacity 0.25. The last
    // stop has an offset only and falls back to black.
    auto g = m_h.ReadElement(
        "<shape><gradient_fill type=\"R\"><stop o=\"0.5\" c=\"4278190335\" a=\"1\" />"
        "<stop o=\"0.5\" c=\"4278255360\" a=\"0.25\" /><stop o=\"1\" /></gradient_fill></shape>");
    ASSERT_EQ(g->GetChildCount(), 1);
    CDV_VrimGradient* gradient = g->GetChild(0)->m_pGradient;
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->m_nKind, 0);  // "R" matches neither word
    ASSERT_EQ(gradient->m_vStops.size(), 2u);
    EXPECT_DOUBLE_EQ(gradient->m_vStops[0]->m_color.fGreen, 1.0);  // the later stop at 0.5 wins
    EXPECT_FLOAT_EQ(gradient->m_vStops[0]->m_fOpacity, 0.25f);
    EXPECT_DOUBLE_EQ(gradient->m_vStops[1]->m_color.fRed, 0.0);  // no "c": black

    auto l = m_h.ReadElement("<shape><linefill t=\"L\" fda=\"30.5\" or=\"br\" s=\"1e-1\" /></shape>");
    CDV_VrimLineFillSettings* fill = l->GetChild(0)->Rare().m_pLineFillSettings;
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->m_nKind, kVrimLineFillLines);
    // This attribute is read as an integer, so the fraction of "30.5" is cut off. The spacing in
    // the same element is read as a decimal number and keeps its 0.1.
    EXPECT_DOUBLE_EQ(fill->m_dFresnelGrowth, 30);
    EXPECT_EQ(fill->m_nOrigin, 4);
    EXPECT_DOUBLE_EQ(fill->m_dSpacing, 0.1);

    auto p = m_h.ReadElement("<shape><cmpreset t=\"x\" n=\"Card &amp; paper\" l=\"false\" /></shape>");
    const CDV_VrimCutMaterialPreset* preset = p->GetChild(0)->Rare().m_pCutMaterialPreset;
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->m_nType, 0);
    EXPECT_STREQ(preset->m_strName.GetBuffer(), "Card & paper");
    EXPECT_FALSE(preset->m_bBuiltIn);  // the user's own preset ("l" false)
}

TEST_F(JurnObjects, ContainersReadChildrenWithAndWithoutWrapper)
{
    // The outer group lists its children directly and the inner one puts them in an "objects"
    // element. Both forms must fill the group in file order, so the outer one gets two children
    // and the inner one gets one.
    auto g = m_h.ReadElement("<group><shape name=\"a\" /><group name=\"b\"><objects><shape /></objects></group></group>");
    ASSERT_EQ(g->GetChildCount(), 1);
    CDV_VrimObject* group = g->GetChild(0);
    ASSERT_EQ(group->GetChildCount(), 2);
    EXPECT_EQ(group->GetChild(1)->GetChildCount(), 1);

    // A folder skips a child it does not handle.
    auto f = m_h.ReadElement("<group_folder><transform a=\"2\" /><objects><shape /><unknown /></objects></group_folder>");
    ASSERT_EQ(f->GetChildCount(), 1);
    // The "transform" stands beside the list and adds no child, while the unknown element stands
    // inside the list and counts. That makes two children: the shape and the one made from
    // "unknown".
    EXPECT_EQ(f->GetChild(0)->GetChildCount(), 2);  // an unknown element in a list is a shape

    // A nested container of another kind keeps its children too.
    auto c = m_h.ReadElement("<object_group><object_group><object /><object /></object_group></object_group>");
    ASSERT_EQ(c->GetChildCount(), 1);
    ASSERT_EQ(c->GetChild(0)->GetChildCount(), 1);
    EXPECT_EQ(c->GetChild(0)->GetChild(0)->GetChildCount(), 2);
}

// Objects nest 128 deep at most: a file nested deeper keeps the outer 128 levels.
TEST_F(JurnObjects, NestingStopsAtTheDepthLimit)
{
    // Each level costs two XML elements, a group and its "objects", so the limit of 128 concerns
    // objects: 128 groups are already 256 nested elements and must still be read completely.
    const auto nested = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "<group><objects>";
            close += "</objects></group>";
        }
        return open + close;
    };
    const auto depthOf = [](CDV_VrimObject* o) {
        int depth = 0;
        // The holder is not counted, as the depth grows with each step down to a first child. A
        // holder with one empty group has depth 1, so a result of 128 means 128 groups below it.
        while (o->GetChildCount() > 0) {
            o = o->GetChild(0);
            ++depth;
        }
        return depth;
    };
    // The rows stand at the limit, one past it and far past it. Going deeper does not make the
    // whole read fail: 129 and 200 levels both come back as 128, with the inner groups left out.
    for (const auto& [written, read] : {std::pair{128, 128}, std::pair{129, 128}, std::pair{200, 128}}) {
        auto g = m_h.ReadElement(nested(written));
        EXPECT_EQ(depthOf(g.get()), read) << written;
    }
}

TEST_F(JurnObjects, TextsAndGlyphsThroughTheHooks)
{
    FakeText text(0);
    const char codes[] = {'A', 10, 'B'};
    for (char code : codes) {
        auto* glyph = new FakeGlyph();
        glyph->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, code);
        text.AddChild(glyph);
    }
    // Names of glyphs have a much lower limit than those of shapes: 10 bytes are kept, and with 11
    // the name comes back empty. The two names sit on either side of that limit.
    text.GetChild(0)->SetName("0123456789A");  // 11 bytes
    text.GetChild(1)->SetName("0123456789");   // 10 bytes
    CDV_VrimLineFillSettings lineFill;
    lineFill.m_dAngle = 45;
    text.SetLineFill(&lineFill, false, nullptr);
    const std::string bytes = m_h.Write(&text);
    EXPECT_NE(bytes.find("<group_text  id=\""), std::string::npos);
    EXPECT_NE(bytes.find("</group_text>"), std::string::npos);

    auto back = m_h.Read(bytes);
    ASSERT_EQ(back->GetChildCount(), 1);
    CDV_VrimObject* t = back->GetChild(0);
    EXPECT_EQ(t->m_nKind, kVrimKindText);
    ASSERT_EQ(t->GetChildCount(), 3);
    EXPECT_EQ(static_cast<FakeGlyph*>(t->GetChild(0))->m_nLine, 1);
    EXPECT_EQ(static_cast<FakeGlyph*>(t->GetChild(1))->m_nLine, 1);
    EXPECT_EQ(static_cast<FakeGlyph*>(t->GetChild(2))->m_nLine, 2);
    EXPECT_EQ(t->GetChild(0)->m_strName.GetLength(), 0u);
    EXPECT_STREQ(t->GetChild(1)->m_strName.GetBuffer(), "0123456789");
    // A text's line fill is read back.
    ASSERT_NE(t->Rare().m_pLineFillSettings, nullptr);
    EXPECT_DOUBLE_EQ(t->Rare().m_pLineFillSettings->m_dAngle, 45);

    // A text whose only child is "transform" is dropped, but kept when the undo reads it.
    const std::string lonely = "<group_text><transform a=\"1\" /></group_text>";
    EXPECT_EQ(m_h.ReadElement(lonely)->GetChildCount(), 0);
    // The flag stays set in the shared context, so this read has to be the last one in the test.
    // Under it the same element, read as no object a line earlier, gives one text.
    m_h.m_jurn.GetContext().m_nReadFlags = kVrimJurnReadUndoReplay;
    EXPECT_EQ(m_h.ReadElement(lonely)->GetChildCount(), 1);
}

TEST_F(JurnObjects, ImagesAndRhinestoneShapesKeepTheirParts)
{
    // A saved image embeds its working copy; the element keeps its values.
    CDV_Path temp;
    // The working copy has to lie in the program's temporary folder. The reader drops an
    // "img_src_tmp" that points elsewhere, and the comparison of the working copy below would then
    // find an empty path.
    ASSERT_TRUE(temp.SetInTempFolder("jurn_test_work.png", 1));
    ASSERT_TRUE(WriteBytes(temp.GetPathString(), "PNGDATA"));
    FakeImage image;
    image.values.source = image.values.stored = "/pictures/cat.png";
    image.values.workingCopy = temp.GetPathString();
    image.values.width = 120;
    image.values.hasCrop = true;
    image.values.cropRight = 50;
    image.SetName("cat");
    const std::string bytes = m_h.Write(&image);
    EXPECT_NE(bytes.find("<image img_src2=\"/pictures/cat.png\" thumb_src=\"\" img_src_tmp=\""), std::string::npos);
    // "img_data_sz" counts the raw bytes and not the encoded text: PNGDATA has 7 bytes, which
    // become 12 Base64 characters with two padding signs. All four crop edges are written although
    // only the right one was set.
    EXPECT_NE(bytes.find("img_cropl=\"0\" img_cropr=\"50\" img_cropt=\"0\" img_cropb=\"0\" img_data_type=\"png\" "
                         "img_data_sz=\"7\" img_data=\"UE5HREFUQQ==\" id=\""),
              std::string::npos);
    auto back = m_h.Read(bytes);
    ASSERT_EQ(back->GetChildCount(), 1);
    auto* img = dynamic_cast<FakeImage*>(back->GetChild(0));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->values.stored, "/pictures/cat.png");
    EXPECT_EQ(img->values.workingCopy, temp.GetPathString());
    EXPECT_TRUE(img->values.hasCrop);
    // The working copy still exists on disk at this point, yet the embedded data is taken. Data
    // inside the project file thus comes before the file that "img_src_tmp" names.
    EXPECT_EQ(img->place, 1);
    EXPECT_EQ(img->bytes, "PNGDATA");
    EXPECT_STREQ(img->m_strName.GetBuffer(), "cat");
    // The file lies in the program's temporary folder and not in the harness's own, so the test
    // removes it itself.
    std::remove(temp.GetPathString().c_str());

    // Hand-written elements.
    auto read = [&](const std::string& attributes) {
        auto holder = m_h.ReadElement("<image " + attributes + " />");
        EXPECT_EQ(holder->GetChildCount(), 1);
        CDV_VrimObject* found = holder->GetChild(0);
        holder->RemoveChild(found, false, nullptr);
        return std::unique_ptr<FakeImage>(dynamic_cast<FakeImage*>(found));
    };
    auto w = read("img_src2=\"/nowhere/a.png\" img_w=\"120.5\" img_h=\"3e2\"");
    EXPECT_DOUBLE_EQ(w->values.width, 120);
    EXPECT_TRUE(w->placeholder);  // no data and no file: a stand-in, listed as missing
    // The map is keyed by the bare file name, so "/nowhere/a.png" is listed as "a.png".
    EXPECT_EQ(m_h.m_jurn.GetContext().m_mapMissingImages.count("a.png"), 1u);
    // The crop counts only when all four edges are given. Here the top edge is absent, so the
    // image is read as not cropped although three edges are present; with the fourth in the next
    // row it is.
    EXPECT_FALSE(read("img_cropl=\"1\" img_cropr=\"2\" img_cropb=\"4\"")->values.hasCrop);
    EXPECT_TRUE(read("img_cropl=\"1\" img_cropr=\"2\" img_cropt=\"3\" img_cropb=\"4\"")->values.hasCrop);
    // A type of 1 comes from the exact word "jpg" or from a stored name that ends in JPG in
    // capitals, even when the word says "png". The capital word "JPG" does not count, so the first
    // row follows its .png name and gives 2.
    EXPECT_EQ(read("img_src2=\"/p/a.png\" img_data_type=\"JPG\"")->values.dataType, 2);
    EXPECT_EQ(read("img_src2=\"/p/a.JPG\" img_data_type=\"png\"")->values.dataType, 1);
    EXPECT_EQ(read("img_src2=\"/p/a.png\" img_data_type=\"jpg\"")->values.dataType, 1);
    // Under write-context value 64 an image refers to its stored file by a relative location;
    // on reading "rel" is resolved in the project's folder and never leaves it.
    const std::string stored = m_h.m_dir.File("pics/dog.png");
    std::filesystem::create_directories(m_h.m_dir.File("pics"));
    ASSERT_TRUE(WriteBytes(stored, "DOG"));
    FakeImage dog;
    dog.values.source = dog.values.stored = stored;
    m_h.m_jurn.GetContext().m_nWriteFlags = kVrimJurnWriteRelativeImages;
    const std::string relBytes = m_h.Write(&dog);
    // The flags are cleared right after the write because the context is shared by the rest of the
    // test. Left set, they would affect the shape written near the end as well.
    m_h.m_jurn.GetContext().m_nWriteFlags = 0;
    EXPECT_NE(relBytes.find("img_data_type=\"png\" rel=\"pics/dog.png\" id=\""), std::string::npos);
    // find gives the first hit, and "img_data" is also the start of "img_data_type". Equal
    // positions therefore mean that no data comes before the type, and the check above shows that
    // "rel" follows it directly, where an embedded image has its size and data.
    EXPECT_EQ(relBytes.find("img_data"), relBytes.find("img_data_type"));
    // A "rel" location is resolved against the folder of this path, so it must be set before the
    // next reads. The project file itself is not created: its name alone serves to find the
    // folder.
    m_h.m_jurn.GetContext().m_file.SetPath(m_h.m_dir.File("project.jurn6"));
    auto relative = read("img_src2=\"/gone/dog.png\" rel=\"pics/dog.png\"");
    EXPECT_EQ(relative->place, 2);
    EXPECT_EQ(relative->file, stored);
    // The target exists under the project's parent only if "pics" were a sibling folder, but that
    // is not what decides: the location climbs out with "..", so it is refused. No source is left,
    // hence place 0 and the placeholder.
    auto escaping = read("img_src2=\"/gone/x.png\" rel=\"../pics/dog.png\"");
    EXPECT_EQ(escaping->place, 0);
    EXPECT_TRUE(escaping->placeholder);

    // With neither data nor the stored file, the working copy in the temporary folder serves.
    CDV_Path copy;
    ASSERT_TRUE(copy.SetInTempFolder("jurn_test_copy.png", 1));
    ASSERT_TRUE(WriteBytes(copy.GetPathString(), "COPY"));
    auto fromCopy = read("img_src2=\"/gone/y.png\" img_src_tmp=\"" + copy.GetPathString() + "\"");
    EXPECT_EQ(fromCopy->place, 4);
    EXPECT_EQ(fromCopy->file, copy.GetPathString());
    EXPECT_FALSE(fromCopy->placeholder);
    std::remove(copy.GetPathString().c_str());

    // Working copies and thumbnails outside the program's temporary folder are not taken.
    auto outside = read("thumb_src=\"/home/user/.bashrc\" img_src_tmp=\"/home/user/notes.txt\"");
    // A refused location is read as an empty string and the image element itself is kept.
    // Otherwise a project file could make the program treat a foreign file as its own temporary
    // one.
    EXPECT_EQ(outside->values.thumbnail, "");
    EXPECT_EQ(outside->values.workingCopy, "");

    CDV_VrimObjectShape shape;
    FakeRhinestone stones;
    stones.values.name = "Heart";
    stones.values.sizeMm = 4.5;
    stones.values.fillPattern = 5;
    stones.values.origin = 4;
    stones.values.fadeGap = 0.25;
    shape.SetRhinestoneFill(&stones, false);
    const std::string written = m_h.Write(&shape);
    // "outline" was not set by this test and appears with its default, so the element carries the
    // full record and not just what was changed. Pattern number 5 is written as the word "ry" and
    // must be mapped back to 5 on reading.
    EXPECT_NE(written.find("<rhinestone name=\"Heart\" outline=\"true\" sizemm=\"4.5\""), std::string::npos);
    EXPECT_NE(written.find("fill_pat=\"ry\""), std::string::npos);
    auto r = m_h.Read(written);
    ASSERT_EQ(r->GetChildCount(), 1);
    auto* settings = dynamic_cast<FakeRhinestone*>(r->GetChild(0)->Rare().m_pRhinestoneSettings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->values.name, "Heart");
    EXPECT_DOUBLE_EQ(settings->values.sizeMm, 4.5);
    EXPECT_EQ(settings->values.fillPattern, 5);
    EXPECT_EQ(settings->values.origin, 4);
    EXPECT_DOUBLE_EQ(settings->values.fadeGap, 0.25);
}

TEST_F(JurnObjects, RecordSnippetsReadAsTheFileSays)
{
    auto stones = [&](const std::string& element) {
        auto holder = m_h.ReadElement("<shape>" + element + "</shape>");
        EXPECT_EQ(holder->GetChildCount(), 1);
        auto* record = dynamic_cast<FakeRhinestone*>(holder->GetChild(0)->Rare().m_pRhinestoneSettings);
        EXPECT_NE(record, nullptr);
        // A missing record is reported by the check above, and defaults are returned in its place.
        // The test can then go on to its next comparison without reading through a null pointer.
        return record ? record->values : CDV_VrimJurnRhinestoneValues();
    };
    // An unknown stone name takes the list's first shape and the other attributes.
    auto unknown = stones("<rhinestone name=\"Square\" sizemm=\"5\" aast=\"M\" />");
    EXPECT_EQ(unknown.name, "Round SS10");
    EXPECT_DOUBLE_EQ(unknown.sizeMm, 5);
    EXPECT_EQ(unknown.autoAdjustType, 0);
    // Without stone shapes every later attribute keeps its default.
    m_stones.clear();
    auto empty = stones("<rhinestone name=\"Heart\" sizemm=\"5\" />");
    EXPECT_DOUBLE_EQ(empty.sizeMm, 3.2);

    auto lattice = [&](const std::string& element) {
        auto holder = m_h.ReadElement("<shape>" + element + "</shape>");
        auto* record = dynamic_cast<FakeLattice*>(holder->GetChild(0)->Rare().m_pLatticeSettings);
        EXPECT_NE(record, nullptr);
        return record ? record->values : CDV_VrimJurnLatticeValues();
    };
    // The two directions are bits: 1 for "h" and 2 for "v", so 3 is both. An empty or unknown word
    // also gives both, so a lattice that is read has at least one direction.
    struct Row
    {
        const char* line;
        int lines;
    } rows[] = {{"h", 1}, {"H", 1}, {"v", 2}, {"A", 3}, {"", 3}, {"x", 3}};
    for (const Row& row : rows)
        EXPECT_EQ(lattice(std::string("<lattice line=\"") + row.line + "\" />").lines, row.lines) << row.line;
    auto values = lattice("<lattice w=\"2.5e-1\" g=\"0.5\" a=\"45\" r=\"90\" i=\"TRUE\" />");
    EXPECT_DOUBLE_EQ(values.width, 0.25);
    EXPECT_DOUBLE_EQ(values.gap, 0.5);
    EXPECT_DOUBLE_EQ(values.rotation, 90);
    EXPECT_TRUE(values.invert);

    // A lattice with neither direction is written empty and reads back with both.
    CDV_VrimObjectShape shape;
    FakeLattice none;
    // The value 0 cannot survive a round trip. It is written as an empty word, and the reader
    // takes an empty word for both directions, so 3 comes back.
    none.values.lines = 0;
    shape.SetLatticeFill(&none, false);
    const std::string written = m_h.Write(&shape);
    EXPECT_NE(written.find("<lattice line=\"\" w=\"0.1\" g=\"0.3\" a=\"30\" r=\"0\" i=\"false\" />"),
              std::string::npos);
    auto back = m_h.Read(written);
    EXPECT_EQ(dynamic_cast<FakeLattice*>(back->GetChild(0)->Rare().m_pLatticeSettings)->values.lines, 3);
}

TEST(JurnLocations, RelativeLocationsStayInTheProjectFolder)
{
    // The paths need not exist: resolving works on the text of the location and does not look at
    // the disk. The project path gives the folder, here /home/user/designs, and its own file name
    // is left out of the result.
    const CDV_Path project("/home/user/designs/star.jurn6");
    struct Row
    {
        const char* rel;
        bool ok;
        const char* result;
    } rows[] = {
        {"images/cat.png", true, "/home/user/designs/images/cat.png"},
        {"cat.png", true, "/home/user/designs/cat.png"},
        {"./a/./b.png", true, "/home/user/designs/a/b.png"},
        {"../secret.png", false, ""},
        {"a/../../x.png", false, ""},
        {"/etc/passwd", false, ""},
        {"", false, ""},
        {".", false, ""},
    };
    // The output is checked for refused rows too: it must stay empty, so a caller who ignores the
    // answer does not get a half-built path. In "a/../../x.png" the first ".." cancels "a" and the
    // second climbs above the project folder.
    for (const Row& row : rows) {
        CDV_Path out;
        EXPECT_EQ(VrimJurnResolveProjectRelative(project, row.rel, out), row.ok) << row.rel;
        EXPECT_EQ(out.GetPathString(), row.result) << row.rel;
    }

    CDV_Path temp;
    ASSERT_TRUE(temp.SetInTempFolder("img_1.png", 1));
    EXPECT_TRUE(VrimJurnIsProgramTempFile(temp.GetPathString().c_str()));
    EXPECT_FALSE(VrimJurnIsProgramTempFile("/home/user/.bashrc"));
    // This path begins with the temporary folder but leaves it through "..", so comparing the
    // beginning of the text is not enough to accept it.
    EXPECT_FALSE(VrimJurnIsProgramTempFile((temp.GetDirectoryString() + "/../x.png").c_str()));
    EXPECT_FALSE(VrimJurnIsProgramTempFile("relative.png"));
}

TEST_F(JurnObjects, PenStrokesFindTheirPenInTheGlobalSets)
{
    // The pen is in the global sets for as long as this variable lives, so it must outlast the
    // reads and the write below. 0xFF0000 has its bits in the high byte, which is blue; with full
    // alpha it is 0xFFFF0000, or 4294901760 in the file.
    const jurntest::ScopedGlobalPen pen("Fine liners", 0xFF0000, "Blue 0.3");  // blue

    auto one = [&](const std::string& attributes) {
        auto holder = m_h.ReadElement("<shape " + attributes + " />");
        CDV_VrimObject* o = holder->GetChild(0);
        holder->RemoveChild(o, false, nullptr);
        return std::unique_ptr<CDV_VrimObject>(o);
    };
    auto found = one("stroke_type=\"pen\" stroke_pen_color=\"4294901760\" stroke_pen_name=\"Blue 0.3\" "
                     "stroke_pen_set_name=\"Fine liners\" stroke_color_t=\"rgb\" stroke_color_r=\"0\" "
                     "stroke_color_g=\"0\" stroke_color_b=\"1\"");
    // The test stops here when no pen was found, as the lines below go through this pointer.
    ASSERT_NE(found->Rare().m_pStrokePen, nullptr);
    EXPECT_STREQ(found->Rare().m_pStrokePen->m_strName.GetBuffer(), "Blue 0.3");
    EXPECT_EQ(found->m_nStrokeType, 2);

    // Another set name finds no pen; without the set name the pen is not looked up at all.
    EXPECT_EQ(one("stroke_type=\"pen\" stroke_pen_color=\"4294901760\" stroke_pen_name=\"Blue 0.3\" "
                  "stroke_pen_set_name=\"fine liners\"")
                  ->Rare().m_pStrokePen,
              nullptr);
    // The capital makes this an unknown word, so the stroke keeps type 1, the default, instead of
    // becoming a pen stroke of type 2.
    EXPECT_EQ(one("stroke_type=\"Pen\"")->m_nStrokeType, 1);

    // The pen's values are written beside the stroke.
    const std::string bytes = m_h.Write(found.get());
    EXPECT_NE(bytes.find("stroke_pen_color=\"4294901760\" stroke_pen_name=\"Blue 0.3\" "
                         "stroke_pen_set_name=\"Fine liners\""),
              std::string::npos);
}

// These records take the place of real data sources behind an opaque pointer. The type is
// unrelated to CDV_VrimTemplateDataSource, so pointers are converted with reinterpret_cast, and
// only the hooks that know the true type may look inside.
struct FakeSource
{
    int64_t id;
    std::string name;
};

TEST_F(JurnObjects, TemplateBindingsFindTheirSource)
{
    // The array is static so that the hooks below can use it without a capture, and so that the
    // addresses bound to objects stay valid for the whole test.
    static FakeSource sources[] = {{1, "Names column"}, {2, "Date"}};
    CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
    bool hasSet = true;
    // The flag is captured by reference: setting it to false near the end changes the hook's
    // answer without installing another one.
    h.hasSourceSet = [&](CDV_VrimDocument*) { return hasSet; };
    // Two conditions must hold: the number is equal and the source's name contains the name from
    // the file. "Names" is thus enough for "Names column", and an empty name is contained in any
    // name, which leaves the number to decide.
    h.findSource = [](CDV_VrimDocument*, int64_t id, const char* name) -> CDV_VrimTemplateDataSource* {
        for (FakeSource& s : sources)
            if (s.id == id && s.name.find(name) != std::string::npos)
                return reinterpret_cast<CDV_VrimTemplateDataSource*>(&s);
        return nullptr;
    };
    h.getSourceIdAndName = [](CDV_VrimTemplateDataSource* source, int64_t& id, CDV_String& name) {
        auto* s = reinterpret_cast<FakeSource*>(source);
        id = s->id;
        name.Assign(s->name.c_str());
    };
    auto one = [&](const std::string& binding) {
        auto holder = m_h.ReadElement("<shape>" + binding + "</shape>");
        CDV_VrimObject* o = holder->GetChild(0);
        holder->RemoveChild(o, false, nullptr);
        return std::unique_ptr<CDV_VrimObject>(o);
    };
    auto bound = one("<template_dsrc i=\"1\" n=\"Names\" u=\"TRUE\" wt=\"m\" wi=\"2.5\" ht=\"x\" hi=\"0\" />");
    EXPECT_EQ(bound->Rare().m_pDataSource, reinterpret_cast<CDV_VrimTemplateDataSource*>(&sources[0]));
    EXPECT_EQ(bound->Rare().m_bDataSourceUse, 1);
    EXPECT_EQ(bound->Rare().m_nDataSourceWidthType, 2);
    EXPECT_DOUBLE_EQ(bound->Rare().m_dDataSourceWidth, 2.5);
    EXPECT_EQ(bound->Rare().m_nDataSourceHeightType, 0);   // "x" gives 0
    EXPECT_DOUBLE_EQ(bound->Rare().m_dDataSourceHeight, 3.0);  // 0 keeps the old height
    // The number and the name each fit a source, but not the same one: 1 is "Names column" and
    // "Date" has number 2. A match on only one of them does not bind the object.
    EXPECT_EQ(one("<template_dsrc i=\"1\" n=\"Date\" />")->Rare().m_pDataSource, nullptr);

    const std::string bytes = m_h.Write(bound.get());
    // The name written is the source's full name, not the shorter "Names" that was read. The
    // unknown height word "x" had become type 0 and is now written as "n", and the height of 3 is
    // the default that the 0 in the file left in place.
    EXPECT_NE(bytes.find("<template_dsrc i=\"1\" n=\"Names column\" u=\"true\" usz=\"false\" wrtx=\"false\" "
                         "wt=\"m\" wi=\"2.5\" ht=\"n\" hi=\"3\" />"),
              std::string::npos);
    auto back = m_h.Read(bytes);
    EXPECT_EQ(back->GetChild(0)->Rare().m_pDataSource, bound->Rare().m_pDataSource);

    hasSet = false;
    EXPECT_EQ(one("<template_dsrc i=\"1\" />")->Rare().m_pDataSource, nullptr);
}

// A shape of a fixed size, so that width and height type 1 have something to take.
struct SizedShape : CDV_VrimObjectShape
{
    void GetSize(double* w, double* h) override
    {
        *w = 4.5;
        *h = 1.75;
    }
};

TEST_F(JurnObjects, TemplateBindingReaderAnswersTheSourceAndAppliesTheSizesInOrder)
{
    static FakeSource sources[] = {{7, "Serial code"}};
    CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
    bool hasSet = true;
    h.hasSourceSet = [&](CDV_VrimDocument*) { return hasSet; };
    h.findSource = [](CDV_VrimDocument*, int64_t id, const char* name) -> CDV_VrimTemplateDataSource* {
        for (FakeSource& s : sources)
            if (s.id == id && s.name.find(name) != std::string::npos)
                return reinterpret_cast<CDV_VrimTemplateDataSource*>(&s);
        return nullptr;
    };
    struct Case
    {
        const char* attributes;
        bool bound;
        int widthType, heightType;
        double width, height;
    };
    // Row two has no name, so the number 7 alone binds; type "s" leaves the height at 3. In row
    // three the name does not fit, capital "K" is no known type and -1 is ignored. Row four finds
    // no source, yet width type 2 and width 6 are still applied.
    const Case cases[] = {
        // Type "k" takes the object's own size; a following "wi" overrides it, an "hi" of 0 does not.
        {"i=\"7\" n=\"code\" wt=\"k\" wi=\"2.25\" ht=\"k\" hi=\"0\"", true, 1, 1, 2.25, 1.75},
        {"i=\"7\" wt=\"k\" ht=\"s\"", true, 1, 3, 4.5, 3.0},
        {"i=\"7\" n=\"Date\" wt=\"K\" hi=\"-1\"", false, 0, 0, 3.0, 3.0},
        {"i=\"8\" n=\"\" wt=\"m\" wi=\"6\"", false, 2, 0, 6.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const std::string path = m_h.m_dir.File("binding.xml");
        // The binding is the root element of its file here, so the node can be handed straight to
        // ReadTemplateBinding and its return value checked, which a read through a surrounding
        // shape would hide.
        WriteBytes(path, std::string("<template_dsrc ") + c.attributes + " />");
        CDV_XmlReader reader;
        ASSERT_TRUE(reader.OpenFile(path.c_str()));
        CDV_XmlNode node;
        ASSERT_TRUE(reader.GetRootElement(node));
        // A fresh shape for each case starts with the default sizes of 3, so numbers from the case
        // before cannot make the next one pass.
        SizedShape shape;
        CDV_VrimTemplateDataSource* source = m_h.m_jurn.ReadTemplateBinding(&shape, node);
        EXPECT_EQ(source, c.bound ? reinterpret_cast<CDV_VrimTemplateDataSource*>(&sources[0]) : nullptr);
        EXPECT_EQ(shape.Rare().m_pDataSource, source);
        EXPECT_EQ(shape.Rare().m_nDataSourceWidthType, c.widthType);
        EXPECT_EQ(shape.Rare().m_nDataSourceHeightType, c.heightType);
        EXPECT_DOUBLE_EQ(shape.Rare().m_dDataSourceWidth, c.width);
        EXPECT_DOUBLE_EQ(shape.Rare().m_dDataSourceHeight, c.height);
    }

    // Without a data-source set the object is unbound and nothing is answered.
    hasSet = false;
    const std::string path = m_h.m_dir.File("unbound.xml");
    WriteBytes(path, "<template_dsrc i=\"7\" n=\"Serial\" u=\"true\" />");
    CDV_XmlReader reader;
    ASSERT_TRUE(reader.OpenFile(path.c_str()));
    CDV_XmlNode node;
    ASSERT_TRUE(reader.GetRootElement(node));
    SizedShape shape;
    // The shape is bound beforehand, so a null source afterwards shows that the reader cleared the
    // binding. On a new shape the pointer would be null without any action.
    shape.SetDataSource(reinterpret_cast<CDV_VrimTemplateDataSource*>(&sources[0]));
    EXPECT_EQ(m_h.m_jurn.ReadTemplateBinding(&shape, node), nullptr);
    EXPECT_EQ(shape.Rare().m_pDataSource, nullptr);
}

using jurntest::AsFake;
using jurntest::AsRecord;
using jurntest::FakePattern;
using jurntest::FakePatternObject;

TEST_F(JurnObjects, PatternFillsEmbedOrReferToTheirPicture)
{
    CDV_VrimJurnObjectHooks& h = GetJurnObjectHooks();
    // FakePattern does not derive from the fill class and is only passed around under its name. It
    // therefore needs its own delete hook, which casts back to the true type so that the right
    // destructor runs.
    h.newPatternFill = [] { return AsRecord(new FakePattern()); };
    h.deletePatternFill = [](CDV_VrimPatternFill* r) { delete reinterpret_cast<FakePattern*>(r); };
    h.getPattern = [](const CDV_VrimPatternFill& r, CDV_VrimJurnPatternValues& v) { v = AsFake(r).values; };
    h.setPattern = [](const CDV_VrimJurnPatternValues& v, CDV_VrimPatternFill& r) {
        reinterpret_cast<FakePattern&>(r).values = v;
        return true;
    };
    CDV_VrimObjectHooks& oh = GetObjectHooks();
    oh.newPatternObject = [](CDV_VrimObject*, const CDV_VrimPatternFill& r) -> CDV_VrimObject* {
        auto* object = new FakePatternObject();
        // The pattern is copied by value into the object, so the object does not depend on the
        // caller's record. The getPatternFill hook gives a pointer to this copy, valid only while
        // the object lives.
        object->pattern = AsFake(r);
        return object;
    };
    oh.getPatternFill = [](CDV_VrimObject* object) -> const CDV_VrimPatternFill* {
        return AsRecord(&static_cast<FakePatternObject*>(object)->pattern);
    };

    CDV_Path temp;
    ASSERT_TRUE(temp.SetInTempFolder("pat_7_9.jpg", 1));
    FakePattern pattern;
    pattern.values.source = "/designs/wood.jpg";
    pattern.values.imported = "/designs/wood copy.jpg";
    pattern.values.imageFile = temp.GetPathString();
    pattern.values.thumbnail = temp.GetPathString();
    pattern.values.sourceType = 1;
    pattern.values.panX = 0.5;
    pattern.values.offsetType = 2;
    pattern.values.mirrorV = true;
    pattern.values.imageWidth = 640;
    pattern.values.dataId = 7;
    pattern.values.dataId2 = 9;
    pattern.values.dataType = 1;
    // Two marker bytes and nine letters make 11 bytes, the size expected in the file. The hex
    // escape ends before the "J" because that is no hex digit; a letter from A to F there would
    // have been taken into the number.
    const std::string jpeg = "\xFF\xD8JPEGBYTES";
    pattern.values.data.assign(jpeg.begin(), jpeg.end());
    CDV_VrimObjectShape shape;
    shape.SetPatternFill(AsRecord(&pattern));
    shape.m_nFillType = 2;

    // A saved project embeds the JPEG bytes unchanged.
    const std::string saved = m_h.Write(&shape);
    EXPECT_NE(saved.find("<pattern_fill img_src2=\"/designs/wood.jpg\" src_type=\"file\" pan_x=\"0.5\""),
              std::string::npos);
    EXPECT_NE(saved.find("img_data_type=\"jpg\" img_data_sz=\"11\" img_data=\"/9hKUEVHQllURVM=\" />"),
              std::string::npos);
    EXPECT_EQ(saved.find("img_src_tmp"), std::string::npos);
    auto back = m_h.Read(saved);
    ASSERT_EQ(back->GetChildCount(), 1);
    const CDV_VrimPatternFill* read = nullptr;
    back->GetChild(0)->GetPatternFillInto(read);
    ASSERT_NE(read, nullptr);
    // This is a reference into the tree held by "back", so that tree has to stay alive until the
    // checks below are done.
    const CDV_VrimJurnPatternValues& v = AsFake(*read).values;
    EXPECT_EQ(std::string(v.data.begin(), v.data.end()), jpeg);
    EXPECT_EQ(v.dataType, 1);
    EXPECT_EQ(v.source, "/designs/wood.jpg");
    // A saved project does not carry the "imported" path, and the reader fills it from the source.
    // What was "/designs/wood copy.jpg" therefore comes back as "/designs/wood.jpg"; the snapshot
    // below does write it, as "img_srci".
    EXPECT_EQ(v.imported, "/designs/wood.jpg");
    EXPECT_EQ(v.offsetType, 2);
    EXPECT_TRUE(v.mirrorV);
    EXPECT_DOUBLE_EQ(v.panX, 0.5);
    EXPECT_EQ(v.dataId2, 9u);

    // A snapshot refers to the files and carries no data.
    m_h.m_jurn.GetContext().m_nWriteFlags = kVrimJurnWriteReferData;
    const std::string snapshot = m_h.Write(&shape);
    m_h.m_jurn.GetContext().m_nWriteFlags = 0;
    EXPECT_NE(snapshot.find("img_srci=\"/designs/wood copy.jpg\" thumb_src=\""), std::string::npos);
    EXPECT_NE(snapshot.find("img_src_tmp=\"" + temp.GetPathString() + "\""), std::string::npos);
    EXPECT_EQ(snapshot.find("img_data_type"), std::string::npos);
    auto snap = m_h.Read(snapshot);
    snap->GetChild(0)->GetPatternFillInto(read);
    ASSERT_NE(read, nullptr);
    // No file of this name is written in the test. The path is accepted because it lies in the
    // program's temporary folder, so the check concerns the location and not whether the file
    // exists.
    EXPECT_EQ(AsFake(*read).values.imageFile, temp.GetPathString());
    EXPECT_TRUE(AsFake(*read).values.data.empty());

    // Hand-written: sizes are integers, offset words in any case, foreign files ignored.
    auto hand = m_h.ReadElement("<shape><pattern_fill img_w=\"640.7\" offset_type=\"ROW\" "
                                "thumb_src=\"/home/user/.profile\" img_src_tmp=\"../../x.png\" /></shape>");
    hand->GetChild(0)->GetPatternFillInto(read);
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(AsFake(*read).values.imageWidth, 640);
    EXPECT_EQ(AsFake(*read).values.offsetType, 1);
    EXPECT_EQ(AsFake(*read).values.thumbnail, "");
    EXPECT_EQ(AsFake(*read).values.imageFile, "");
}

TEST_F(JurnObjects, TextAndGlyphValues)
{
    FakeText arch(3);
    arch.values.justify = 2;
    arch.values.lineSpacing = 1.5;
    arch.values.archDirection = 1;
    arch.values.archRadius = 4;
    auto* glyph = new FakeGlyph();
    glyph->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, 'Q');
    glyph->values.glyphType = 3;
    glyph->values.em = 2048;
    glyph->values.fixedMode = 2;
    glyph->values.rotate = 15;
    // Index 2 of the matrix is written as attribute "c" of "transform_pathr". The "a" of 1 and "b"
    // of 0 beside it are the unchanged start values.
    glyph->values.arcMatrix[2] = 5;
    glyph->values.glyphMatrix[6] = -3;
    arch.AddChild(glyph);
    const std::string bytes = m_h.Write(&arch);
    EXPECT_NE(bytes.find("<group_text_arch  id=\""), std::string::npos);
    EXPECT_NE(bytes.find("justify=\"r\" lspace=\"1.5\" arch_tp=\"ib\" arch_radius=\"4\" arch_angle=\"0\" >"),
              std::string::npos);
    EXPECT_NE(bytes.find("glyph_id=\"81\" line=\"0\" ascent=\"0\""), std::string::npos);
    EXPECT_NE(bytes.find("fixsm=\"p\""), std::string::npos);
    EXPECT_NE(bytes.find("glyph_type=\"a\" >"), std::string::npos);
    EXPECT_NE(bytes.find("<transform_pathr a=\"1\" b=\"0\" c=\"5\""), std::string::npos);

    auto back = m_h.Read(bytes);
    ASSERT_EQ(back->GetChildCount(), 1);
    auto* text = dynamic_cast<FakeText*>(back->GetChild(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->values.justify, 2);
    EXPECT_DOUBLE_EQ(text->values.lineSpacing, 1.5);
    EXPECT_EQ(text->values.archDirection, 1);
    ASSERT_EQ(text->GetChildCount(), 1);
    auto* g = static_cast<FakeGlyph*>(text->GetChild(0));
    EXPECT_EQ(g->values.character, 'Q');
    EXPECT_DOUBLE_EQ(g->values.em, 2048);
    EXPECT_EQ(g->values.fixedMode, 2);
    // The fixed state is not set before writing; it follows from reading "fixsm". The word "p"
    // gives mode 2 and state 4, while a glyph without the attribute keeps state 0, as the last
    // check of this test shows.
    EXPECT_EQ(g->values.fixedState, 4);
    EXPECT_DOUBLE_EQ(g->values.rotate, 15);
    EXPECT_DOUBLE_EQ(g->values.arcMatrix[2], 5);
    EXPECT_DOUBLE_EQ(g->values.glyphMatrix[6], -3);
    EXPECT_EQ(g->values.glyphType, 3);

    // Direction 2 is written "c" and read back by every version.
    arch.values.archDirection = 2;
    EXPECT_NE(m_h.Write(&arch).find("arch_tp=\"c\""), std::string::npos);
    auto c = m_h.ReadElement("<group_text_arch arch_tp=\"c\" justify=\"C\"><glyph /></group_text_arch>");
    EXPECT_EQ(static_cast<FakeText*>(c->GetChild(0))->values.archDirection, 2);
    // Direction words must match as a whole. "cx" begins like "c" but is unknown and gives 0, and
    // so does the capital "C" given for justify in the line before.
    auto unknown = m_h.ReadElement("<group_text_arch arch_tp=\"cx\"><glyph /></group_text_arch>");
    EXPECT_EQ(static_cast<FakeText*>(unknown->GetChild(0))->values.archDirection, 0);
    EXPECT_EQ(static_cast<FakeText*>(c->GetChild(0))->values.justify, 0);

    // A glyph without "em" gets 1024; without "fixsm" the fixed state stays.
    auto plain = m_h.ReadElement("<group_text><glyph em_xmax=\"500\" /></group_text>");
    auto* pg = static_cast<FakeGlyph*>(plain->GetChild(0)->GetChild(0));
    EXPECT_DOUBLE_EQ(pg->values.em, 1024);
    EXPECT_DOUBLE_EQ(pg->values.emXMax, 500);
    EXPECT_EQ(pg->values.fixedState, 0);
}

TEST_F(JurnObjects, FontsFallBackToAnInstalledFont)
{
    FakeText text(0);
    auto* glyph = new FakeGlyph();
    glyph->font.source = 2;
    glyph->font.name = "Liberation Serif";
    glyph->font.bold = true;
    text.AddChild(glyph);
    const std::string bytes = m_h.Write(&text);
    EXPECT_NE(bytes.find("<font src=\"file\" name=\"Liberation Serif\" bold=\"true\" italic=\"false\" >\n</font>\n"),
              std::string::npos);
    auto back = m_h.Read(bytes);
    auto* g = static_cast<FakeGlyph*>(back->GetChild(0)->GetChild(0));
    EXPECT_EQ(g->font.name, "Liberation Serif");
    EXPECT_EQ(g->font.source, 2);
    EXPECT_TRUE(g->font.bold);

    // The font named in the file is not installed in any row. Arial is tried before Helvetica, and
    // with neither present the result is "DejaVu Sans", which is used although the list of
    // installed fonts does not contain it.
    struct Row
    {
        std::vector<std::string> installed;
        const char* expected;
    } rows[] = {
        {{"Arial", "Helvetica"}, "Arial"},
        {{"Helvetica"}, "Helvetica"},
        {{}, "DejaVu Sans"},
    };
    for (const Row& row : rows) {
        m_fonts = row.installed;
        auto r = m_h.ReadElement("<group_text><glyph><font src=\"SYS\" name=\"Missing Font\" italic=\"True\" /></glyph></group_text>");
        auto* rg = static_cast<FakeGlyph*>(r->GetChild(0)->GetChild(0));
        EXPECT_EQ(rg->font.name, row.expected);
        EXPECT_EQ(rg->font.source, 1);  // "SYS" is not a word: the source stays
        EXPECT_TRUE(rg->font.italic);
    }
    // The list of installed fonts is still empty from the last row, where the fallback was "DejaVu
    // Sans". With this hook set, its name is used instead. TearDown removes the hook again along
    // with the others.
    GetJurnObjectHooks().defaultFontName = [] { return std::string("Noto Sans"); };
    auto d = m_h.ReadElement("<group_text><glyph><font name=\"Missing\" /></glyph></group_text>");
    EXPECT_EQ(static_cast<FakeGlyph*>(d->GetChild(0)->GetChild(0))->font.name, "Noto Sans");
}

}  // namespace

}  // namespace jurn_objects_test
