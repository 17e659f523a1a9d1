// Text operations of the selection, with fake text operations that record what the texts were
// asked to do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "document/CDV_VrimTextJustification.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace selection_text_test {

using namespace vrimseltest;

namespace {

// One recorded operation. Flags and integer arguments are widened to double, so a single vector
// can hold every kind of call and keep their order across operations.
struct Call
{
    CDV_VrimObject* text;
    // The operation's name. Glyph values and fonts carry a suffix, "/all" or "/range", that shows
    // which scope the selection passed on.
    std::string what;
    double value;
};

// Fake texts: a mode per text, and every text operation recorded in order.
class SelectionTextTest : public ::testing::Test
{
protected:
    // Runs after m_hooks has been constructed, so the fakes go on top of the installed selection
    // hooks. Only the text operations and text hooks are saved here; the object hook set below is
    // put back by the destructor of m_hooks.
    void SetUp() override
    {
        m_savedOps = GetSelectionTextOperations();
        m_savedTextHooks = GetTextHooks();
        // Looks up with find so that asking about an unregistered object adds no entry. Such an
        // object reports mode 0, the same as a straight text.
        GetObjectHooks().getTextMode = [this](const CDV_VrimObject* t) {
            auto it = m_modes.find(t);
            return it == m_modes.end() ? 0 : it->second;
        };
        CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
        // Starts from a default-constructed set, so nothing assigned earlier stays in place beside
        // the fakes. Tests that need further operations assign them on their own.
        ops = CDV_VrimSelectionTextOperations();
        ops.setGlyphValue = [this](CDV_VrimObject* t, const char* a, bool all, double v) {
            m_calls.push_back({t, std::string(a) + (all ? "/all" : "/range"), v});
        };
        ops.setSizeMode = [this](CDV_VrimObject* t, int mode, bool) { m_calls.push_back({t, "fixsm", double(mode)}); };
        ops.setLineSpacing = [this](CDV_VrimObject* t, double v) { m_calls.push_back({t, "lspace", v}); };
        ops.setJustify = [this](CDV_VrimObject* t, int v) { m_calls.push_back({t, "justify", double(v)}); };
        ops.setCharacterSelectionFlag = [this](CDV_VrimObject* t, bool f) { m_calls.push_back({t, "charsel", f ? 1.0 : 0.0}); };
        ops.getArchAngle = [](CDV_VrimObject*) { return 45.0; };
        // Records the call before answering, so a text that refuses still shows up in m_calls.
        // While m_refusing is null every text accepts.
        ops.setArchAngle = [this](CDV_VrimObject* t, double v) {
            m_calls.push_back({t, "arch_angle", v});
            return t != m_refusing;
        };
        ops.setArchType = [this](CDV_VrimObject* t, int v) { m_calls.push_back({t, "arch_tp", double(v)}); };
        // Differs from the 3.0 an empty selection answers, so a test can tell a value read from a
        // text from the fallback.
        GetTextHooks().getArchRadius = [](CDV_VrimObject*) { return 7.5; };
        GetTextHooks().getPathOffset = [this](CDV_VrimObject*) { return m_offset; };
        // All texts share the one offset. A negative value is refused and leaves m_offset as it
        // was; zero is accepted.
        GetTextHooks().setPathOffset = [this](CDV_VrimObject*, double o) {
            if (o >= 0)
                m_offset = o;
            return o >= 0;
        };
        m_action = std::make_unique<CDV_UndoAction_Vrim>(nullptr, "text", CDV_Path(m_dir.Str()), 0, 1);
    }
    // The action goes first, while the fakes are still installed and the texts its items point to
    // are still alive in m_owned. The selection and the objects are destroyed later, with the
    // fixture's members.
    void TearDown() override
    {
        m_action.reset();
        GetSelectionTextOperations() = m_savedOps;
        GetTextHooks() = m_savedTextHooks;
    }

    // Makes a text of the given mode: 0 straight, 1 vertical, 2 on a path, 3 arched. It is a group
    // with its kind overwritten, so glyphs can be added as children. Nothing owns the result yet;
    // the caller passes it to Select or puts it in a parent that is selected.
    CDV_VrimObject* Text(int mode)
    {
        auto* t = new CDV_VrimObjectGroup();
        t->m_nKind = kVrimKindText;
        m_modes[t] = mode;
        return t;
    }
    // A text-on-path group (kind 17): a path text and a shape.
    CDV_VrimObject* Pair(CDV_VrimObject** text)
    {
        *text = Text(2);
        // The text is the first child and the shape the second. Selecting the pair lists only this
        // group, so the selection has to look inside it to find the text.
        CDV_VrimObject* g = NewGroup({*text, NewRect(0, 0, 1, 1)});
        g->m_nKind = kVrimKindTextOnPath;
        return g;
    }
    // Takes ownership of the top-level object and selects it.
    CDV_VrimObject* Select(CDV_VrimObject* o)
    {
        // The object stays in m_owned after DeselectAll, so pointers kept in m_modes, m_calls or
        // the undo items remain valid until the fixture ends.
        m_owned.emplace_back(o);
        m_sel.AddObject(o, false, false);
        return o;
    }
    // Kinds of the items in the action, and the text each EditText item was made from.
    std::vector<int32_t> ItemKinds() const
    {
        std::vector<int32_t> kinds;
        for (CDV_UndoActionItem_Vrim* item : m_action->GetItems())
            kinds.push_back(item->GetKind());
        return kinds;
    }
    // Keeps the order of the items and repeats a text that has several of them, so one comparison
    // checks both order and count.
    std::vector<CDV_VrimObject*> EditedTexts() const
    {
        std::vector<CDV_VrimObject*> texts;
        for (CDV_UndoActionItem_Vrim* item : m_action->GetItems())
            if (auto* e = dynamic_cast<CDV_UndoActionItem_Vrim_EditText*>(item))
                texts.push_back(e->m_pText);
        return texts;
    }
    // Lists one entry per call, not per text: a text that received three operations appears three
    // times.
    std::vector<CDV_VrimObject*> CalledTexts() const
    {
        std::vector<CDV_VrimObject*> texts;
        for (const Call& c : m_calls)
            texts.push_back(c.text);
        return texts;
    }

    // Declared first and so destroyed last: the object hooks, with the lambda that reads m_modes,
    // stay installed until every other member is gone.
    ScopedSelectionHooks m_hooks;
    // Declared before m_action, which is given its path, so the directory outlives the action.
    vrimtest::TempDir m_dir;
    CDV_VrimSelectionTextOperations m_savedOps;
    CDV_VrimTextHooks m_savedTextHooks;
    // Must stay declared before m_owned, so that a mode asked for while the objects are being
    // destroyed still finds a living map.
    std::map<const CDV_VrimObject*, int> m_modes;
    std::vector<Call> m_calls;
    // Declared before m_sel, so the selection is destroyed while the objects it lists still exist.
    std::vector<std::unique_ptr<CDV_VrimObject>> m_owned;
    CDV_VrimSelection m_sel{nullptr};
    std::unique_ptr<CDV_UndoAction_Vrim> m_action;
    CDV_VrimObject* m_refusing = nullptr;
    // Starts away from zero, because 0.0 is what the selection answers when it has no path text.
    double m_offset = 2.0;
    int m_fontListToken = 0;
    int m_styleToken = 0;
    CDV_VrimObject* m_firstText = nullptr;
};

TEST_F(SelectionTextTest, EmptySelectionAnswersFalseNullOrZero)
{
    // Starts with one entry, so the empty result below shows that CollectTexts clears the vector
    // even when it finds nothing.
    std::vector<CDV_VrimObject*> out{nullptr};
    // The two "all" questions answer false here, although nothing listed contradicts them; callers
    // can take true to mean at least one text.
    EXPECT_FALSE(m_sel.AllObjectsAreTexts());
    EXPECT_FALSE(m_sel.AllTextOnPath());
    EXPECT_EQ(m_sel.GetSingleText(), nullptr);
    EXPECT_EQ(m_sel.CollectTexts(out, 15), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(m_sel.GetArchType(), 0);
    EXPECT_EQ(m_sel.GetArchAngle(), 0.0);
    EXPECT_EQ(m_sel.GetArchRadius(), 3.0);  // the arch tool's radius at start
    EXPECT_EQ(m_sel.GetTextPathOffset(), 0.0);
    EXPECT_FALSE(m_sel.SetTextPathOffset(m_action.get(), 1.0));
    EXPECT_TRUE(m_action->GetItems().empty());
}

// A single text is found directly inside a listed folder or pair, and the answer is the text
// itself, not its container. DeselectAll separates the steps because Select adds to what is
// already listed.
TEST_F(SelectionTextTest, SingleTextThroughFoldersAndPairs)
{
    CDV_VrimObject* inFolder = Text(0);
    Select(NewFolder({inFolder}));
    EXPECT_EQ(m_sel.GetSingleText(), inFolder);

    m_sel.DeselectAll();
    // A folder within a folder is one level too deep, so the text inside is not reported.
    Select(NewFolder({NewFolder({Text(0)})}));
    EXPECT_EQ(m_sel.GetSingleText(), nullptr);

    m_sel.DeselectAll();
    CDV_VrimObject* pathText = nullptr;
    Select(Pair(&pathText));
    EXPECT_EQ(m_sel.GetSingleText(), pathText);
    EXPECT_TRUE(m_sel.AllObjectsAreTexts());
    EXPECT_TRUE(m_sel.AllTextOnPath());

    // A straight text beside the pair keeps the selection all texts but no longer all on a path;
    // the rectangle then ends the first as well.
    Select(Text(0));
    EXPECT_TRUE(m_sel.AllObjectsAreTexts());
    EXPECT_FALSE(m_sel.AllTextOnPath());
    Select(NewRect(0, 0, 1, 1));
    EXPECT_FALSE(m_sel.AllObjectsAreTexts());
}

// The mask has one bit per mode, 1 << mode: straight 1, vertical 2, on a path 4, arched 8. Texts
// inside groups and pairs are reached.
TEST_F(SelectionTextTest, CollectTextsByMask)
{
    CDV_VrimObject* straight = Text(0);
    CDV_VrimObject* vertical = Text(1);
    CDV_VrimObject* arched = Text(3);
    Select(NewGroup({straight, vertical, arched}));
    CDV_VrimObject* pathText = nullptr;
    Select(Pair(&pathText));

    struct Case
    {
        int mask;
        std::vector<CDV_VrimObject*> expected;
    };
    // Mask 9 is 1 + 8, so it takes modes 0 and 3. Mask 15 takes all four, in list order and then
    // child order, and mask 0 takes none.
    const std::vector<Case> cases = {
        {9, {straight, arched}},
        {4, {pathText}},
        {2, {vertical}},
        {15, {straight, vertical, arched, pathText}},
        {0, {}},
    };
    for (const Case& c : cases) {
        // Seeded with a text, so leftover content would break the comparison, most plainly for
        // mask 0.
        std::vector<CDV_VrimObject*> out{straight};
        EXPECT_EQ(m_sel.CollectTexts(out, c.mask), static_cast<int64_t>(c.expected.size())) << c.mask;
        EXPECT_EQ(out, c.expected) << c.mask;
    }
}

// The rectangle and the text in the plain group are skipped, while the text of a pair is reached.
// That leaves three texts out of five selected objects.
TEST_F(SelectionTextTest, AttributeSettersRecordOneEditTextItemPerTextInListOrder)
{
    CDV_VrimObject* a = Select(Text(0));
    CDV_VrimObject* pathText = nullptr;
    Select(Pair(&pathText));
    Select(NewRect(0, 0, 1, 1));
    CDV_VrimObject* c = Select(Text(1));
    Select(NewGroup({Text(0)}));  // setters do not reach into groups

    // One row per setter: the call to run, and the operation name and value every text must then
    // receive.
    struct Case
    {
        const char* name;
        std::function<bool(CDV_VrimSelection&, CDV_UndoAction*)> run;
        std::string what;
        double value;
    };
    const std::vector<Case> cases = {
        {"size", [](CDV_VrimSelection& s, CDV_UndoAction* u) { return s.SetTextSize(true, u, 12); }, "font_size/all", 12},
        {"width", [](CDV_VrimSelection& s, CDV_UndoAction* u) { return s.SetTextWidth(false, u, 80); }, "font_width/range", 80},
        {"tracking", [](CDV_VrimSelection& s, CDV_UndoAction* u) { return s.SetTextTracking(true, u, 5); }, "font_tracking/all", 5},
        {"voffset", [](CDV_VrimSelection& s, CDV_UndoAction* u) { return s.SetTextVerticalOffset(true, u, -2); }, "font_voffset/all", -2},
        {"rotate", [](CDV_VrimSelection& s, CDV_UndoAction* u) { return s.SetTextRotate(true, u, 30); }, "font_rotate/all", 30},
        {"skew", [](CDV_VrimSelection& s, CDV_UndoAction* u) { return s.SetTextSkew(true, u, 10); }, "font_skew/all", 10},
        {"rotate_type", [](CDV_VrimSelection& s, CDV_UndoAction* u) { return s.SetTextRotateType(2, true, u); }, "rotate_type/all", 2},
    };
    for (const Case& k : cases) {
        m_calls.clear();
        // The action is shared by all rows, so its items are dropped each time; otherwise the
        // second row would find six instead of three.
        m_action->ReleaseItems();
        EXPECT_TRUE(k.run(m_sel, m_action.get())) << k.name;
        EXPECT_EQ(ItemKinds(), std::vector<int32_t>(3, kUndoItemEditText)) << k.name;
        EXPECT_EQ(EditedTexts(), (std::vector<CDV_VrimObject*>{a, pathText, c})) << k.name;
        ASSERT_EQ(m_calls.size(), 3u) << k.name;
        EXPECT_EQ(CalledTexts(), (std::vector<CDV_VrimObject*>{a, pathText, c})) << k.name;
        for (const Call& call : m_calls) {
            EXPECT_EQ(call.what, k.what) << k.name;
            EXPECT_EQ(call.value, k.value) << k.name;
        }
    }

    // Without an action nothing is recorded, the texts still change.
    m_calls.clear();
    m_action->ReleaseItems();
    EXPECT_TRUE(m_sel.SetTextSize(true, nullptr, 9));
    EXPECT_EQ(m_calls.size(), 3u);
    EXPECT_TRUE(m_action->GetItems().empty());
}

// The two setters treat the pair differently: line spacing passes over its text, while the size
// mode reaches it.
TEST_F(SelectionTextTest, LineSpacingSkipsPairTextsAndSizeModeResetsListedTexts)
{
    CDV_VrimObject* a = Select(Text(0));
    CDV_VrimObject* pathText = nullptr;
    Select(Pair(&pathText));

    EXPECT_TRUE(m_sel.SetTextLineSpacing(m_action.get(), 1.5));
    EXPECT_EQ(EditedTexts(), std::vector<CDV_VrimObject*>{a});
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].what, "lspace");

    m_calls.clear();
    m_action->ReleaseItems();
    EXPECT_TRUE(m_sel.SetTextSizeMode(2, true, m_action.get()));
    EXPECT_EQ(EditedTexts(), (std::vector<CDV_VrimObject*>{a, pathText}));
    // Two texts give three calls, since the listed one is set twice, yet each text has a single
    // undo item.
    ASSERT_EQ(m_calls.size(), 3u);
    // The listed text goes to mode 0 first; the pair's text gets the mode directly.
    EXPECT_EQ(m_calls[0].text, a);
    EXPECT_EQ(m_calls[0].value, 0.0);
    EXPECT_EQ(m_calls[1].text, a);
    EXPECT_EQ(m_calls[1].value, 2.0);
    EXPECT_EQ(m_calls[2].text, pathText);
    EXPECT_EQ(m_calls[2].value, 2.0);
}

TEST_F(SelectionTextTest, ArchSettersStopAtTheFirstRefusal)
{
    // The straight text comes first in the list, so the arch getters and setters have to pass over
    // it.
    Select(Text(0));
    CDV_VrimObject* first = Select(Text(3));
    CDV_VrimObject* second = Select(Text(3));
    CDV_VrimObject* third = Select(Text(3));

    EXPECT_EQ(m_sel.GetArchAngle(), 45.0);
    EXPECT_EQ(m_sel.GetArchRadius(), 7.5);

    m_refusing = second;
    // The second text refuses, so the third is never asked. Two items remain because each is added
    // before its text is changed, and the refused one is not taken back.
    EXPECT_FALSE(m_sel.SetArchAngle(m_action.get(), 90));
    EXPECT_EQ(CalledTexts(), (std::vector<CDV_VrimObject*>{first, second}));
    EXPECT_EQ(ItemKinds(), std::vector<int32_t>(2, kUndoItemEditTextArchProperties));

    m_calls.clear();
    m_action->ReleaseItems();
    m_refusing = nullptr;
    EXPECT_TRUE(m_sel.SetArchAngle(m_action.get(), 90));
    EXPECT_EQ(CalledTexts(), (std::vector<CDV_VrimObject*>{first, second, third}));
    EXPECT_EQ(ItemKinds(), std::vector<int32_t>(3, kUndoItemEditTextArchProperties));

    // The type goes to every arched text, each after its item; the straight text is skipped.
    m_calls.clear();
    m_action->ReleaseItems();
    // setArchType returns nothing, so unlike the angle no text can end the loop early.
    EXPECT_TRUE(m_sel.SetArchType(1, m_action.get()));
    EXPECT_EQ(CalledTexts(), (std::vector<CDV_VrimObject*>{first, second, third}));
    EXPECT_EQ(ItemKinds(), std::vector<int32_t>(3, kUndoItemEditTextArchProperties));
}

TEST_F(SelectionTextTest, NegativePathOffsetIsRefusedAfterItsItem)
{
    CDV_VrimObject* pathText = nullptr;
    Select(NewRect(0, 0, 1, 1));
    Select(Pair(&pathText));
    EXPECT_EQ(m_sel.GetTextPathOffset(), 2.0);

    // The refusal leaves the offset at 2.0 but the item stays in the action. With an empty
    // selection, by contrast, no item is made at all.
    EXPECT_FALSE(m_sel.SetTextPathOffset(m_action.get(), -1));
    EXPECT_EQ(m_sel.GetTextPathOffset(), 2.0);
    EXPECT_EQ(EditedTexts(), std::vector<CDV_VrimObject*>{pathText});

    EXPECT_TRUE(m_sel.SetTextPathOffset(m_action.get(), 4));
    EXPECT_EQ(m_sel.GetTextPathOffset(), 4.0);
    // The items were not released in between, so the path text appears once for the refused change
    // and once for the accepted one.
    EXPECT_EQ(EditedTexts(), (std::vector<CDV_VrimObject*>{pathText, pathText}));
}

TEST_F(SelectionTextTest, JustifyReachesTextsInsideGroupsWithoutUndo)
{
    CDV_VrimObject* straight = Text(0);
    CDV_VrimObject* arched = Text(3);
    Select(NewGroup({straight, Text(1), arched}));
    CDV_VrimObject* pathText = nullptr;
    Select(Pair(&pathText));

    // Justification reaches into the group but only takes straight and arched texts; the vertical
    // text and the pair's path text are left out.
    EXPECT_TRUE(m_sel.SetTextJustify(2));
    EXPECT_EQ(CalledTexts(), (std::vector<CDV_VrimObject*>{straight, arched}));

    m_calls.clear();
    m_sel.ClearTextCharacterSelection();  // the group is not a text; the pair's text is
    EXPECT_EQ(CalledTexts(), std::vector<CDV_VrimObject*>{pathText});
}

TEST_F(SelectionTextTest, FontGoesToEveryTextBetweenReleasingAndTakingItsFonts)
{
    // The selection only hands the font record and the font list on; tokens stand in for both.
    const int fontToken = 0;
    const auto& font = *reinterpret_cast<const CDV_VrimFont*>(&fontToken);
    auto* fonts = reinterpret_cast<CDV_VrimFontList*>(&m_fontListToken);
    CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    // The fonts of a text are released before its font changes and taken again afterwards, so the
    // list is told about the old fonts first and the new ones second.
    ops.releaseTextFonts = [this, fonts](CDV_VrimFontList* f, CDV_VrimObject* t) {
        EXPECT_EQ(f, fonts);
        m_calls.push_back({t, "release", 0});
    };
    ops.setFont = [this, &font](CDV_VrimObject* t, const CDV_VrimFont& f, bool all) {
        EXPECT_EQ(&f, &font);
        m_calls.push_back({t, all ? "font/all" : "font/range", 0});
    };
    ops.useTextFonts = [this](CDV_VrimFontList*, CDV_VrimObject* t) { m_calls.push_back({t, "use", 0}); };

    CDV_VrimObject* text = Select(Text(0));
    Select(NewRect(0, 0, 1, 1));
    CDV_VrimObject* pathText = nullptr;
    Select(Pair(&pathText));

    // Returns the number of texts changed: the listed one and the pair's, not the rectangle.
    EXPECT_EQ(m_sel.SetTextFont(font, fonts, true, m_action.get()), 2);
    std::vector<std::string> what;
    for (const Call& c : m_calls)
        what.push_back(c.what);
    EXPECT_EQ(what, (std::vector<std::string>{"release", "font/all", "use", "release", "font/all", "use"}));
    // Each text goes through all three steps before the next one starts.
    EXPECT_EQ(CalledTexts(), (std::vector<CDV_VrimObject*>{text, text, text, pathText, pathText, pathText}));
    EXPECT_EQ(EditedTexts(), (std::vector<CDV_VrimObject*>{text, pathText}));

    // Without a font list the fonts are left alone; without an action no item is made.
    m_calls.clear();
    EXPECT_EQ(m_sel.SetTextFont(font, nullptr, false, nullptr), 2);
    ASSERT_EQ(m_calls.size(), 2u);
    EXPECT_EQ(m_calls[0].what, "font/range");
    // Still the two items of the first call, which were not released; the call without an action
    // added none.
    EXPECT_EQ(m_action->GetItems().size(), 2u);
}

TEST_F(SelectionTextTest, CommonJustificationComparesTheStraightTexts)
{
    // The getter uses operator[], which adds an entry for any text it is asked about. The size
    // check near the end therefore also shows that vertical and arched texts were never queried.
    std::map<const CDV_VrimObject*, CDV_VrimTextJustification> records;
    CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    ops.getJustification = [&records](CDV_VrimObject* t) { return records[t]; };
    ops.setJustification = [&records](CDV_VrimObject* t, const CDV_VrimTextJustification& r) { records[t] = r; };

    CDV_VrimTextJustification out;
    // A marker value: it must survive a call that finds no straight text, showing that out is then
    // left untouched.
    out.m_nMode = 7;
    Select(Text(1));
    EXPECT_EQ(m_sel.GetCommonJustification(out), 1);  // a vertical text has no justification
    EXPECT_EQ(out.m_nMode, 7);

    CDV_VrimObject* first = Text(0);
    CDV_VrimObject* inner = Text(0);
    Select(first);
    Select(NewGroup({inner, Text(3)}));
    records[first].m_nLastLine = 2;
    records[first].m_dExtra1 = 5.0;  // not compared
    records[inner].m_nLastLine = 2;
    // The answer is 0 when the straight texts agree, 1 when there are none and 2 when they differ.
    // The text inside the group counts too.
    EXPECT_EQ(m_sel.GetCommonJustification(out), 0);
    EXPECT_EQ(out.m_nMode, 1);
    EXPECT_EQ(out.m_nLastLine, 2);
    EXPECT_EQ(out.m_dExtra1, 5.0);  // the first text's record, copied whole

    struct Case
    {
        int32_t mode, widthMode, lastLine;
        double width;
    };
    // Each case departs from 1, 1, 2, 1.0 in a single field, such as 3 for the last line, so that
    // every compared field is tried in turn.
    for (const Case& c : {Case{0, 1, 2, 1.0}, Case{1, 0, 2, 1.0}, Case{1, 1, 3, 1.0}, Case{1, 1, 2, 1.5}}) {
        CDV_VrimTextJustification other;
        other.m_nMode = c.mode;
        other.m_nWidthMode = c.widthMode;
        other.m_nLastLine = c.lastLine;
        other.m_dWidth = c.width;
        records[inner] = other;
        EXPECT_EQ(m_sel.GetCommonJustification(out), 2) << c.mode << c.widthMode << c.lastLine << c.width;
    }

    CDV_VrimTextJustification custom;
    custom.m_nWidthMode = 0;
    custom.m_dWidth = 4.25;
    // The last case left the two records different; writing the same record to both makes them
    // agree again.
    EXPECT_TRUE(m_sel.SetJustification(custom));
    EXPECT_EQ(records.size(), 2u);  // the straight texts only, the one in the group too
    EXPECT_EQ(m_sel.GetCommonJustification(out), 0);
    EXPECT_EQ(out.m_dWidth, 4.25);
}

TEST_F(SelectionTextTest, CollectTextGlyphsFillsTheStyle)
{
    auto* style = reinterpret_cast<CDV_VrimTextStyle*>(&m_styleToken);
    std::vector<std::string> log;
    CDV_VrimSelectionTextOperations& ops = GetSelectionTextOperations();
    ops.clearStyleGlyphs = [&log](CDV_VrimTextStyle*) { log.push_back("clear"); };
    ops.addStyleGlyph = [&log](CDV_VrimTextStyle*, CDV_VrimObject* g) { log.push_back("add " + std::string(g->m_strName.GetBuffer())); };
    ops.computeStyle = [&log](CDV_VrimTextStyle*) { log.push_back("compute"); };
    ops.collectStyle = [&log, this](CDV_VrimObject* t, CDV_VrimTextStyle*) {
        log.push_back(t == m_firstText ? "chosen of first" : "chosen of another");
    };
    // Builds a straight text whose glyphs are rectangles with the given names; the names are what
    // the log shows.
    auto textOf = [this](std::initializer_list<const char*> glyphs) {
        CDV_VrimObject* t = Text(0);
        for (const char* name : glyphs) {
            CDV_VrimObject* g = NewRect(0, 0, 1, 1);
            g->SetName(name);
            t->AddChild(g);
        }
        return t;
    };
    // Has to be set before the glyphs are collected, because the fake collectStyle compares
    // against it.
    m_firstText = Select(textOf({"a", "b"}));
    Select(NewRect(0, 0, 1, 1));
    CDV_VrimObject* pathText = nullptr;
    CDV_VrimObject* pair = Pair(&pathText);
    CDV_VrimObject* glyph = NewRect(0, 0, 1, 1);
    glyph->SetName("c");
    pathText->AddChild(glyph);
    Select(pair);

    // With true, the glyphs of every text, the pair's included, go into one style, which is
    // cleared once before and computed once after.
    m_sel.CollectTextGlyphs(style, true);
    EXPECT_EQ(log, (std::vector<std::string>{"clear", "add a", "add b", "add c", "compute"}));

    log.clear();
    // With false, only the first text is asked for its chosen glyphs, and the selection does not
    // call computeStyle itself.
    m_sel.CollectTextGlyphs(style, false);
    EXPECT_EQ(log, (std::vector<std::string>{"clear", "chosen of first"}));
}

}  // namespace

}  // namespace selection_text_test
