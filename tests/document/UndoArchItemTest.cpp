// The undo item of the arch settings of arched text (kind 15): its record in the item file,
// reading it back, and undo and redo through fake arched texts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "UndoTestFakes.h"

namespace undo_arch_item_test {

namespace {

using namespace vrimtest;

// The defaults equal those of a freshly made undo item (radius 1.0, angle 0.0, type 0), so a plain
// {} serves as the expected value for a side the item never read.
struct ArchSettings
{
    double radius = 1.0;
    double angle = 0.0;
    int type = 0;
    // Compares the doubles exactly, with no tolerance: a value that lost even one bit on its way
    // through the item file makes a test fail.
    bool operator==(const ArchSettings& o) const
    {
        return radius == o.radius && angle == o.angle && type == o.type;
    }
};

// One recorded call of the apply operation. The text is compared by address, so comparing whole
// vectors of these checks the target, the values, the number of calls and their order in one go.
struct ApplyCall
{
    const CDV_VrimObject* text;
    ArchSettings settings;
    bool operator==(const ApplyCall& o) const { return text == o.text && settings == o.settings; }
};

// Fake arched texts: a layout mode and arch settings per text, and every apply recorded. The
// registries are restored after each test.
class UndoArchItemTest : public ::testing::Test
{
protected:
    // Saves the three hook registries before it changes them, installs the fakes, and only then
    // builds the document, so hooks asked while the page is filled already reach the fakes. The
    // lambdas capture this fixture, so they must not stay registered beyond the test.
    void SetUp() override
    {
        m_savedObjectHooks = GetObjectHooks();
        m_savedTextHooks = GetTextHooks();
        m_savedOps = GetSelectionTextOperations();
        GetObjectHooks().getTextMode = [this](const CDV_VrimObject* t) {
            // Uses find rather than operator[], so asking about an unknown object answers mode 0
            // without adding an entry for it.
            auto it = m_modes.find(t);
            return it == m_modes.end() ? 0 : it->second;
        };
        GetTextHooks().getArchRadius = [this](CDV_VrimObject* t) { return m_settings[t].radius; };
        CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
        // Starts from an empty set of operations, so that the three assigned below are the only
        // ones present during a test.
        ops = CDV_VrimSelectionTextOperations();
        ops.getArchAngle = [this](CDV_VrimObject* t) { return m_settings[t].angle; };
        ops.getArchType = [this](CDV_VrimObject* t) { return m_settings[t].type; };
        ops.applyArchProperties = [this](CDV_VrimObject* t, double radius, double angle, int type) {
            m_applied.push_back({t, {radius, angle, type}});
            ArchSettings& s = m_settings[t];
            // A radius of zero or less leaves the stored radius alone, while angle and type are
            // taken regardless. The recorded call above still holds the radius as it was passed.
            if (radius > 0)
                s.radius = radius;
            s.angle = angle;
            s.type = type;
        };

        m_page = new CDV_VrimPage(&m_document);
        m_document.AddPage(m_page);
        // Mode 3 is the layout mode for which the replay applies arch settings; a text of mode 0
        // is passed over. The values 2.5, 12.75 and 1 are the "before" side that later tests
        // expect.
        m_text = NewText(3, {2.5, 12.75, 1});
    }
    // Runs before the fixture's members are destroyed, so the document goes away with the original
    // hooks back in place and no lambda is left pointing at a dead fixture.
    void TearDown() override
    {
        GetObjectHooks() = m_savedObjectHooks;
        GetTextHooks() = m_savedTextHooks;
        GetSelectionTextOperations() = m_savedOps;
    }

    // A text of the layout mode with the settings, added to the page.
    CDV_VrimObject* NewText(int mode, const ArchSettings& settings)
    {
        auto* text = new CDV_VrimObjectGroup();
        text->m_nKind = kVrimKindText;
        // Mode and settings are entered before the text joins the page, so a hook called during
        // AddObject finds them.
        m_modes[text] = mode;
        m_settings[text] = settings;
        EXPECT_TRUE(m_page->AddObject(text, 0, nullptr));
        return text;
    }
    // Gives an open action in item mode (0, no page snapshot). The caller commits it and then
    // either hands it to the manager or deletes it.
    CDV_UndoAction_Vrim* NewAction()
    {
        CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(m_document.m_pUndoManager, &m_document, "Arch", 0);
        action->WriteSnapshotBefore(0);
        return action;
    }
    // Records an item of the text around a change of its settings and hands the action to the
    // manager.
    CDV_UndoAction_Vrim* Record(CDV_VrimObject* text, const ArchSettings& after)
    {
        CDV_UndoAction_Vrim* action = NewAction();
        // The item reads the settings "before" in its constructor and those "after" when Commit
        // writes the record. The change therefore has to sit between the two; made earlier, both
        // sides would come out the same.
        action->AddItem(new CDV_UndoActionItem_Vrim_EditTextArchProperties(text));
        // Changes the map directly instead of calling the apply operation, so recording leaves
        // m_applied empty and later entries come from undo and redo alone.
        m_settings[text] = after;
        EXPECT_TRUE(action->Commit());
        EXPECT_TRUE(m_document.m_pUndoManager->Add(action));
        return action;
    }
    // The item records of an action's file.
    static std::string ItemRecords(const CDV_UndoAction_Vrim* action)
    {
        const std::string file = FileText(action->GetItemFile());
        const size_t start = file.find("<item");
        const size_t end = file.find("</vrim_undo>");
        // The order check matters because the offsets are unsigned: with end before start, the
        // length would wrap to a huge number and substr would return the rest of the file.
        if (start == std::string::npos || end == std::string::npos || end < start)
            return std::string();
        return file.substr(start, end - start);
    }
    std::string Pg() const { return std::to_string(m_page->GetId()); }
    static std::string Id(const CDV_VrimObject* o) { return std::to_string(o->m_nId); }

    // An item file holding the records.
    static std::string ItemFile(const std::string& records)
    {
        return "<xml version=\"1.0\" encoding=\"UTF-8\">\n<vrim_undo>\n" + records + "</vrim_undo>\n</xml>\n";
    }
    // Builds a record of kind 15 by hand. The attributes in side0 become attr0, which undo
    // applies, and those in side1 become attr1, which redo applies.
    std::string Record15(const CDV_VrimObject* text, const std::string& side0, const std::string& side1) const
    {
        return "<item t=\"15\" pg=\"" + Pg() + "\" i=\"" + Id(text) + "\">\n<attr0 " + side0 + " />\n<attr1 " +
               side1 + " />\n</item>\n";
    }

    // Declared ahead of the document, because members are destroyed in reverse order: the document
    // and its undo manager go first, while the fakes still stand.
    ScopedUndoFakes m_fakes;
    CDV_VrimObjectHooks m_savedObjectHooks;
    CDV_VrimTextHooks m_savedTextHooks;
    CDV_VrimSelectionTextOperations m_savedOps;
    std::map<const CDV_VrimObject*, int> m_modes;
    std::map<const CDV_VrimObject*, ArchSettings> m_settings;
    std::vector<ApplyCall> m_applied;
    CDV_VrimDocument m_document{nullptr};
    CDV_VrimPage* m_page = nullptr;
    CDV_VrimObject* m_text = nullptr;
};

// Reads an item element from its text through the item's ReadXml.
bool ReadRecord(const TempDir& dir, const std::string& record, CDV_UndoActionItem_Vrim_EditTextArchProperties& item)
{
    const std::string path = dir.File("record.xml");
    if (!WriteBytes(path, record))
        return false;
    CDV_XmlReader reader;
    CDV_XmlNode element;
    CDV_XmlAttributeList attributes;
    if (!reader.OpenFile(path.c_str()) || !reader.GetRootElement(element) || !element.GetAttributes(attributes))
        return false;
    return item.ReadXml(element, attributes, nullptr);
}

TEST_F(UndoArchItemTest, MakeItemGivesAnEmptyItemOfKind15)
{
    std::unique_ptr<CDV_UndoActionItem_Vrim> made(CreateUndoActionItem(kUndoItemEditTextArchProperties));
    // The factory returns the base type, so the cast proves which class was made. The unique_ptr
    // keeps ownership and this pointer only borrows.
    auto* item = dynamic_cast<CDV_UndoActionItem_Vrim_EditTextArchProperties*>(made.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetKind(), 15);
    EXPECT_EQ(item->GetPageId(), -1);
    EXPECT_EQ(item->m_nTextId, -1);
    EXPECT_EQ(item->m_pText, nullptr);
    EXPECT_EQ(item->m_dRadiusBefore, 1.0);
    EXPECT_EQ(item->m_dAngleBefore, 0.0);
    EXPECT_EQ(item->m_nTypeBefore, 0);
}

TEST_F(UndoArchItemTest, ConstructionTakesTheTextsSettingsAsBefore)
{
    CDV_UndoActionItem_Vrim_EditTextArchProperties item(m_text);
    EXPECT_EQ(item.GetPageId(), m_page->GetId());
    EXPECT_EQ(item.m_nTextId, m_text->m_nId);
    EXPECT_EQ(item.m_dRadiusBefore, 2.5);
    EXPECT_EQ(item.m_dAngleBefore, 12.75);
    EXPECT_EQ(item.m_nTypeBefore, 1);

    // Without the text operations the defaults stay.
    GetTextHooks().getArchRadius = nullptr;
    // The radius comes from the text hooks, angle and type from the selection operations, so both
    // registries have to be emptied to see the defaults. The text id is taken from the object
    // itself and needs neither.
    GetSelectionTextOperations() = CDV_VrimSelectionTextOperations();
    CDV_UndoActionItem_Vrim_EditTextArchProperties bare(m_text);
    EXPECT_EQ(bare.m_nTextId, m_text->m_nId);
    EXPECT_EQ(bare.m_dRadiusBefore, 1.0);
    EXPECT_EQ(bare.m_dAngleBefore, 0.0);
    EXPECT_EQ(bare.m_nTypeBefore, 0);
}

TEST_F(UndoArchItemTest, RecordHasFourLinesWithTheSettingsBeforeAndAtWriting)
{
    // attr0 shows the values from SetUp, attr1 those passed here. A whole number is written
    // without a fraction, so 4.0 appears as "4".
    CDV_UndoAction_Vrim* action = Record(m_text, {4.0, -30.5, 0});
    EXPECT_EQ(ItemRecords(action), "<item t=\"15\" pg=\"" + Pg() + "\" i=\"" + Id(m_text) +
                                       "\">\n"
                                       "<attr0 r=\"2.5\" a=\"12.75\" p=\"1\" />\n"
                                       "<attr1 r=\"4\" a=\"-30.5\" p=\"0\" />\n"
                                       "</item>\n");
    EXPECT_TRUE(m_applied.empty());
}

TEST_F(UndoArchItemTest, RadiusAndAngleAreWrittenSoThatTheyReadBackExactly)
{
    // Six significant digits would lose both; the record keeps every bit, in the C locale.
    CDV_UndoAction_Vrim* action = Record(m_text, {1.0 / 3.0, 123.456789012, 0});
    const std::string records = ItemRecords(action);
    EXPECT_NE(records.find("<attr1 r=\"0.3333333333333333\" a=\"123.456789012\" p=\"0\" />"), std::string::npos)
        << records;
    CDV_UndoActionItem_Vrim_EditTextArchProperties item(nullptr);
    ASSERT_TRUE(ReadRecord(m_fakes.Dir(), records, item));
    EXPECT_EQ(item.m_dRadiusAfter, 1.0 / 3.0);
    EXPECT_EQ(item.m_dAngleAfter, 123.456789012);
    EXPECT_EQ(item.m_dAngleBefore, 12.75);
}

TEST_F(UndoArchItemTest, ItemWithoutTextWritesNothing)
{
    CDV_UndoAction_Vrim* action = NewAction();
    // An item made from a null text has nothing to record. Commit skips it and still succeeds, so
    // such an item does not spoil the rest of a step.
    action->AddItem(new CDV_UndoActionItem_Vrim_EditTextArchProperties(nullptr));
    ASSERT_TRUE(action->Commit());
    EXPECT_EQ(FileText(action->GetItemFile()).find("<item"), std::string::npos);
    delete action;
}

TEST_F(UndoArchItemTest, ReadingFillsEachSideFromItsAttributes)
{
    struct Case
    {
        const char* record;
        int64_t pg;
        int64_t i;
        ArchSettings before;
        ArchSettings after;
    };
    const Case cases[] = {
        {"<item t=\"15\" pg=\"3\" i=\"77\">\n<attr0 r=\"2.5\" a=\"12.75\" p=\"1\" />\n"
         "<attr1 r=\"4\" a=\"-30\" p=\"0\" />\n</item>\n",
         3, 77, {2.5, 12.75, 1}, {4.0, -30.0, 0}},
        // Attribute order does not matter when reading.
        {"<item i=\"5\" t=\"15\" pg=\"2\"><attr1 p=\"1\" a=\"90\" r=\"6\" />"
         "<attr0 a=\"12.75\" p=\"0\" r=\"3\" /></item>",
         2, 5, {3.0, 12.75, 0}, {6.0, 90.0, 1}},
        // Missing values stay as they were; missing ids read as -1.
        {"<item t=\"15\"><attr0 a=\"12.75\" /><attr1 r=\"8\" /></item>", -1, -1, {1.0, 12.75, 0}, {8.0, 0.0, 0}},
        // Other children are skipped.
        {"<item t=\"15\" pg=\"1\" i=\"2\"><other r=\"9\" a=\"9\" p=\"9\" /></item>", 1, 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // A new item for each case, since absent attributes leave fields untouched and values from
        // the previous record would otherwise show through. In the third case the radius before
        // stays 1.0 while the angle becomes 12.75.
        CDV_UndoActionItem_Vrim_EditTextArchProperties item(nullptr);
        ASSERT_TRUE(ReadRecord(m_fakes.Dir(), c.record, item));
        EXPECT_EQ(item.GetPageId(), c.pg);
        EXPECT_EQ(item.m_nTextId, c.i);
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its arguments.
        EXPECT_EQ((ArchSettings{item.m_dRadiusBefore, item.m_dAngleBefore, item.m_nTypeBefore}), c.before);
        EXPECT_EQ((ArchSettings{item.m_dRadiusAfter, item.m_dAngleAfter, item.m_nTypeAfter}), c.after);
    }
}

TEST_F(UndoArchItemTest, UndoRestoresRadiusAngleAndTypeTogetherAndRedoTheNewOnes)
{
    Record(m_text, {4.0, -30.5, 0});
    CDV_UndoManager_Vrim* manager = m_document.m_pUndoManager;
    manager->Undo();
    // One call carries all three values; separate calls for radius, angle and type would make this
    // vector longer. The list is not cleared, so after the redo it holds both calls in order.
    EXPECT_EQ(m_applied, (std::vector<ApplyCall>{{m_text, {2.5, 12.75, 1}}}));
    EXPECT_EQ(m_settings[m_text], (ArchSettings{2.5, 12.75, 1}));
    manager->Redo();
    EXPECT_EQ(m_applied, (std::vector<ApplyCall>{{m_text, {2.5, 12.75, 1}}, {m_text, {4.0, -30.5, 0}}}));
    EXPECT_EQ(m_settings[m_text], (ArchSettings{4.0, -30.5, 0}));
}

TEST_F(UndoArchItemTest, ReplayOfAnItemFileAppliesTheReadValues)
{
    CDV_UndoAction_Vrim* action = NewAction();
    // Commit comes first because it writes the action's file, which the hand-made record then
    // replaces. The values 5 and 7 occur nowhere in the fakes, so seeing them applied proves that
    // the replay reads the file.
    ASSERT_TRUE(action->Commit());
    ASSERT_TRUE(WriteBytes(action->GetItemFile().GetPathString(),
                           ItemFile(Record15(m_text, "r=\"5\" a=\"12.75\" p=\"0\"", "r=\"7\" a=\"200\" p=\"1\""))));
    EXPECT_TRUE(action->Undo());
    EXPECT_TRUE(action->Redo());
    EXPECT_EQ(m_applied, (std::vector<ApplyCall>{{m_text, {5.0, 12.75, 0}}, {m_text, {7.0, 200.0, 1}}}));
    delete action;
}

TEST_F(UndoArchItemTest, NothingHappensWithoutAnArchedTextToApplyTo)
{
    CDV_VrimObject* straight = NewText(0, {3.0, 0.0, 0});
    CDV_VrimObject* shape = new CDV_VrimObjectGroup();
    ASSERT_TRUE(m_page->AddObject(shape, 0, nullptr));
    // With the mode set to 3, the object's kind is the one thing that keeps the settings from
    // being applied to it.
    m_modes[shape] = 3;  // a mode answered for an object that is no text
    const std::string side0 = "r=\"5\" a=\"12.75\" p=\"0\"";
    const std::string side1 = "r=\"7\" a=\"20\" p=\"1\"";
    struct Case
    {
        const char* what;
        std::string records;
    };
    const Case cases[] = {
        {"text of another mode", Record15(straight, side0, side1)},
        {"object that is no text", Record15(shape, side0, side1)},
        {"missing object", "<item t=\"15\" pg=\"" + Pg() + "\" i=\"999999\">\n<attr0 " + side0 + " />\n<attr1 " +
                               side1 + " />\n</item>\n"},
        {"missing page", "<item t=\"15\" pg=\"999999\" i=\"" + Id(m_text) + "\">\n<attr0 " + side0 + " />\n<attr1 " +
                             side1 + " />\n</item>\n"},
    };
    CDV_UndoAction_Vrim* action = NewAction();
    ASSERT_TRUE(action->Commit());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteBytes(action->GetItemFile().GetPathString(), ItemFile(c.records)));
        // An item with nothing to apply to counts as replayed, not as failed: undo and redo still
        // return true.
        EXPECT_TRUE(action->Undo());
        EXPECT_TRUE(action->Redo());
        EXPECT_TRUE(m_applied.empty());
    }

    // Without the text mode or the apply operation nothing is applied either.
    ASSERT_TRUE(WriteBytes(action->GetItemFile().GetPathString(), ItemFile(Record15(m_text, side0, side1))));
    const CDV_VrimSelectionTextOperations ops = GetSelectionTextOperations();
    GetSelectionTextOperations().applyArchProperties = nullptr;
    EXPECT_TRUE(action->Undo());
    // The operations are put back before the text mode is removed, so each of the two replays
    // lacks exactly one hook.
    GetSelectionTextOperations() = ops;
    GetObjectHooks().getTextMode = nullptr;
    EXPECT_TRUE(action->Redo());
    EXPECT_TRUE(m_applied.empty());
    EXPECT_EQ(m_settings[m_text], (ArchSettings{2.5, 12.75, 1}));
    delete action;
}

}  // namespace

}  // namespace undo_arch_item_test
