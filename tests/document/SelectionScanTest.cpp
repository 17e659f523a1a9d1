// The selection's shared scan: while it is open, the common-value queries a refresh of the
// properties asks answer from one walk of the list, each as it answers alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "SelectionTestSupport.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "foundation/CDV_Color.h"

namespace selection_scan_test {

using namespace vrimseltest;

namespace {

// Seventeen significant digits give two different doubles different text, so equal strings mean
// equal answers. A NaN is compared through its printed form, where comparing the numbers
// themselves would call it unequal to itself.
std::string Text(int status, double value)
{
  char text[64];
  std::snprintf(text, sizeof text, "%d %.17g", status, value);
  return text;
}

std::string Text(int status, const CDV_Color& color)
{
  // The parameter is const, so GetRGB works on a copy and the caller's colour stays as the query
  // left it.
  CDV_Color copy = color;
  double r = 0, g = 0, b = 0;
  copy.GetRGB(r, g, b, 0);
  char text[96];
  std::snprintf(text, sizeof text, "%d %g %g %g", status, r, g, b);
  return text;
}

// Each query a refresh of the properties asks, with what it answers written out; each starts
// from a value no object holds, so that what the query leaves alone shows.
template <class T>
std::function<std::string(CDV_VrimSelection&)> Query(int (CDV_VrimSelection::*query)(T&), T start)
{
  // Both the member pointer and the start value are captured by copy, so the function outlives
  // this call. The start value is copied again on each ask, so no answer carries over into the
  // next one.
  return [query, start](CDV_VrimSelection& s) {
    T out = start;
    const int status = (s.*query)(out);
    // The cast picks the numeric overload for every T: a uint8_t of 77 prints as 77, not as a
    // character.
    return Text(status, static_cast<double>(out));
  };
}

// The name is put in front of the answer, so a failed comparison of two lists shows which query
// differs.
struct Named
{
  const char* name;
  std::function<std::string(CDV_VrimSelection&)> ask;
};

std::vector<Named> Queries()
{
  using S = CDV_VrimSelection;
  // The order is free, but both lists of answers are compared position by position, so it must be
  // the same on each call. The byte queries start from 77 because a uint8_t cannot hold -7.
  return {
      {"style", Query<int>(&S::GetCommonStyle, -7)},
      {"cut action", Query<int>(&S::GetCommonCutDrawType, -7)},
      {"fill type", Query<int>(&S::GetCommonFillType, -7)},
      {"stroke type", Query<int>(&S::GetCommonStrokeType, -7)},
      {"cap", Query<int>(&S::GetCommonStrokeCap, -7)},
      {"join", Query<int>(&S::GetCommonStrokeJoin, -7)},
      {"stroke width", Query<double>(&S::GetCommonStrokeWidth, -7.0)},
      {"stroke alpha", Query<double>(&S::GetCommonStrokeAlpha, -7.0)},
      {"fill alpha", Query<double>(&S::GetCommonFillAlpha, -7.0)},
      {"miter", Query<double>(&S::GetCommonStrokeMiter, -7.0)},
      {"shadow type", Query<int>(&S::GetCommonShadowType, -7)},
      {"shadow size", Query<double>(&S::GetCommonShadowSize, -7.0)},
      {"shadow miter", Query<double>(&S::GetCommonShadowMiterLimit, -7.0)},
      {"weld", Query<uint8_t>(&S::GetCommonWeld, 77)},
      {"tool", Query<int64_t>(&S::GetCommonTool, -7)},
      {"template use", Query<uint8_t>(&S::GetCommonTemplateUse, 77)},
      {"template size", Query<uint8_t>(&S::GetCommonTemplateUseSize, 77)},
      {"template wrap", Query<uint8_t>(&S::GetCommonTemplateWrapText, 77)},
      {"width rule", Query<int>(&S::GetCommonTemplateWidthType, -7)},
      {"width limit", Query<double>(&S::GetCommonTemplateWidth, -7.0)},
      {"height rule", Query<int>(&S::GetCommonTemplateHeightType, -7)},
      {"height limit", Query<double>(&S::GetCommonTemplateHeight, -7.0)},
      {"fill",
       [](S& s) {
         CDV_Color c(0.5, 0.25, 0.125);
         const int status = s.GetCommonFill(c);
         return Text(status, c);
       }},
      {"stroke colour",
       [](S& s) {
         CDV_Color c(0.5, 0.25, 0.125);
         const int status = s.GetCommonStrokeColor(c);
         return Text(status, c);
       }},
      {"template source",
       [](S& s) {
         // The selection's own address serves as a non-null marker. It is only compared, never
         // dereferenced, and it lets the text tell an untouched variable from one set to null or
         // to a source.
         auto* start = reinterpret_cast<CDV_VrimTemplateDataSource*>(&s);
         CDV_VrimTemplateDataSource* out = start;
         const int status = s.GetCommonTemplateDataSource(out);
         return std::to_string(status) + (out == start ? " untouched" : out ? " a source" : " none");
       }},
      {"keep aspect",
       [](S& s) {
         // This query returns the value itself and reports disagreement through m_bMixed on the
         // selection. Presetting 7 gives both ways of asking the same start and shows up as "mixed
         // 7" if the query leaves the field alone.
         s.m_bMixed = 7;
         const bool keep = s.GetCommonKeepAspectRatio();
         return std::to_string(keep) + " mixed " + std::to_string(s.m_bMixed);
       }},
      {"custom stroke",
       [](S& s) {
         // Here the answer is the returned pointer, with no status beside it; the text records
         // only whether there is a common style.
         CDV_VrimLineStyle* common = s.GetCommonCustomStroke();
         return std::string(common ? "a style" : "none");
       }},
  };
}

// Every answer, with the scan open or not.
std::vector<std::string> AskAll(CDV_VrimSelection& s, bool scanned)
{
  // The guard lives to the end of the function, so all the queries are asked under one open scan.
  // A null selection gives the plain answers, each from a walk of its own.
  const CDV_VrimSelection::SharedScan scan(scanned ? &s : nullptr);
  std::vector<std::string> answers;
  for (const Named& q : Queries())
    answers.push_back(std::string(q.name) + ": " + q.ask(s));
  return answers;
}

// An object whose style and template-width getters answer that it has none (1) and write
// nothing, as a container with nothing in it does.
class WithoutValues : public CDV_VrimObject
{
public:
  int GetStyle(int&) override { return 1; }
  int GetDataSourceWidth(double&) override { return 1; }
};

// Holds the objects that nothing else owns. An object put in a group or folder must leave m_owned,
// since the container deletes it; leaving it in both would delete it twice.
class SelectionScanTest : public ::testing::Test
{
protected:
  // This body runs after the test's local selections are gone and before the fixture's members are
  // destroyed, so the hooks and m_dashes still exist while the objects that may refer to them are
  // deleted.
  ~SelectionScanTest() override
  {
    for (CDV_VrimObject* o : m_owned)
      delete o;
  }
  // Returns its argument so that it can wrap an expression. Call it once per object, as each entry
  // is deleted once.
  CDV_VrimObject* Own(CDV_VrimObject* o)
  {
    m_owned.push_back(o);
    return o;
  }
  void Disown(const std::vector<CDV_VrimObject*>& members)
  {
    // A set keeps this to one pass over m_owned; searching the members for each entry would take
    // up to 10,000,000,000 comparisons for the folder of 100,000 squares. Members that were never
    // owned here, such as a fresh empty group, are simply not found.
    const std::unordered_set<CDV_VrimObject*> gone(members.begin(), members.end());
    std::erase_if(m_owned, [&gone](CDV_VrimObject* o) { return gone.count(o) > 0; });
  }
  // A group of the objects, which it then owns.
  CDV_VrimObject* GroupOf(const std::vector<CDV_VrimObject*>& members)
  {
    // The new group is not in m_owned. The caller must pass it to Own or place it in another
    // container, or it is never deleted.
    Disown(members);
    return NewGroup(members);
  }
  // A folder of the objects, which it then owns.
  CDV_VrimObject* FolderOf(const std::vector<CDV_VrimObject*>& members)
  {
    // As with GroupOf, the folder comes back unowned, and its members have already left m_owned.
    Disown(members);
    auto* folder = new CDV_VrimObjectGroupFolder();
    for (CDV_VrimObject* member : members)
      folder->AddChild(member);
    return folder;
  }
  std::vector<CDV_VrimObject*> Squares(int count)
  {
    std::vector<CDV_VrimObject*> squares;
    // The squares are 1 wide and start 2 apart, at x = 0, 2, 4 and so on, so they do not overlap.
    for (int i = 0; i < count; ++i)
      squares.push_back(Own(NewRect(2.0 * i, 0, 1, 1)));
    return squares;
  }

  // Declared first and so destroyed last, after the list and the line style.
  ScopedSelectionHooks m_hooks;
  std::vector<CDV_VrimObject*> m_owned;
  CDV_VrimLineStyle m_dashes;
};

}  // namespace

// Compares the two ways of asking with each other, not with expected values, so a case needs no
// knowledge of what the right answer is. The next test pins actual values.
TEST_F(SelectionScanTest, EveryQueryAnswersAsItsOwnWalkDoes)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* what;
    // Receives the three squares and may change them, add to the list or replace it. Whatever the
    // list holds afterwards becomes the selection, in that order, and its entries must be owned by
    // the fixture.
    std::function<void(std::vector<CDV_VrimObject*>&)> make;
  };
  // Three squares, changed so: each field that differs on the last or the middle one, on the
  // first; groups and folders of them, alike or not, beside a square, holding groups; the first a
  // group whose members disagree (its getters answer 2); the first or the last an empty group (its
  // getters answer that they hold nothing, and write nothing); a group or a folder whose first
  // member is one or an object whose getter writes nothing (the group's getters then answer from
  // what the caller's variable held), and such an object after a square.
  const Case cases[] = {
      {"all alike", [](std::vector<CDV_VrimObject*>&) {}},
      {"style and shadow on the last",
       [](std::vector<CDV_VrimObject*>& o) {
         o[2]->m_nStyle = 2;
         o[2]->m_nShadowType = 2;
         o[2]->SetShadowSize(0.5);
       }},
      {"fill and stroke in the middle",
       [](std::vector<CDV_VrimObject*>& o) {
         o[1]->m_nFillType = 3;
         o[1]->m_dStrokeWidth = 4.0;
         o[1]->m_nStrokeCap = 2;
         o[1]->m_dFillAlpha = 0.5;
         o[1]->SetFillColor(CDV_Color(1, 0, 0));
         o[1]->SetStrokeColor(CDV_Color(0, 1, 0));
       }},
      {"cut, weld and tool on the first",
       [](std::vector<CDV_VrimObject*>& o) {
         // The second and third squares agree with each other here, so the difference appears only
         // against the first.
         o[0]->m_nCutDrawType = 9;
         o[0]->SetWeld(1);
         o[0]->SetTool(3);
       }},
      {"a NaN width everywhere",
       [nan](std::vector<CDV_VrimObject*>& o) {
         // NaN is unequal even to itself, so widths that look alike can count as different; the
         // scan has to treat them as the separate walk does.
         for (CDV_VrimObject* s : o)
           s->m_dStrokeWidth = nan;
       }},
      {"template rules that differ",
       [](std::vector<CDV_VrimObject*>& o) {
         for (CDV_VrimObject* s : o)
         {
           s->SetDataSourceWidth(2.0);
           s->SetDataSourceUse(1);
         }
         o[2]->SetDataSourceWidth(3.0);
         o[1]->SetDataSourceUseSize(1);
       }},
      {"keep-aspect and custom stroke",
       [this](std::vector<CDV_VrimObject*>& o) {
         for (CDV_VrimObject* s : o)
           s->SetCustomStroke(&m_dashes, false);
         // Negating the first square's value makes the middle one differ whatever the default is.
         o[1]->SetKeepAspectRatio(!o[0]->GetKeepAspectRatio(), false);
       }},
      {"a custom stroke on the first two only",
       [this](std::vector<CDV_VrimObject*>& o) {
         o[0]->SetCustomStroke(&m_dashes, false);
         o[1]->SetCustomStroke(&m_dashes, false);
       }},
      {"a style and a template width, then an object whose getters write nothing",
       [this](std::vector<CDV_VrimObject*>& o) {
         for (CDV_VrimObject* s : o)
         {
           s->m_nStyle = 2;
           s->SetDataSourceWidth(2.0);
         }
         // Index 1 puts the object second of four, so squares that do have values come both before
         // and after it.
         o.insert(o.begin() + 1, Own(new WithoutValues()));
       }},
      {"first a group whose members disagree",
       [this](std::vector<CDV_VrimObject*>& o) {
         // These two are not passed to Own because the group takes them straight away.
         CDV_VrimObject* a = NewRect(0, 5, 1, 1);
         CDV_VrimObject* b = NewRect(2, 5, 1, 1);
         b->m_nStyle = 2;
         b->m_dStrokeWidth = 3.0;
         b->SetDataSourceWidth(5.0);
         o.insert(o.begin(), Own(NewGroup({a, b})));
       }},
      {"first an empty group", [this](std::vector<CDV_VrimObject*>& o) { o.insert(o.begin(), Own(NewGroup({}))); }},
      {"one group of the squares, alike", [this](std::vector<CDV_VrimObject*>& o) { o = {Own(GroupOf(o))}; }},
      {"one group of the squares, its last one with other values",
       [this](std::vector<CDV_VrimObject*>& o) {
         o[2]->m_nStyle = 2;
         o[2]->m_dStrokeWidth = 4.0;
         o[2]->SetTool(2);
         o[2]->SetDataSourceHeight(6.0);
         // The group is built from the old list before the assignment replaces it, so three
         // entries become one.
         o = {Own(GroupOf(o))};
       }},
      {"a group of two squares, then a square with another width",
       [this](std::vector<CDV_VrimObject*>& o) {
         o[2]->m_dStrokeWidth = 4.0;
         // The braces are evaluated before o is overwritten, so o[2] still names the third square,
         // which stays owned by the fixture.
         o = {Own(GroupOf({o[0], o[1]})), o[2]};
       }},
      {"a square, then a group of two squares with another width",
       [this](std::vector<CDV_VrimObject*>& o) {
         o[1]->m_dStrokeWidth = 4.0;
         o[2]->m_dStrokeWidth = 4.0;
         o = {o[0], Own(GroupOf({o[1], o[2]}))};
       }},
      {"a group holding a group and an empty group",
       [this](std::vector<CDV_VrimObject*>& o) {
         o[1]->m_nStyle = 2;
         // The inner group stays out of m_owned because the outer one takes it; deleting the outer
         // group then deletes the whole tree.
         CDV_VrimObject* inner = GroupOf({o[1]});
         o = {Own(GroupOf({o[0], inner, NewGroup({}), o[2]}))};
       }},
      {"a group whose first member is an empty group",
       [this](std::vector<CDV_VrimObject*>& o) {
         o = {Own(GroupOf({NewGroup({}), o[0], o[1]})), o[2]};
       }},
      {"a group whose first member is a group whose first member is an empty group",
       [this](std::vector<CDV_VrimObject*>& o) {
         o = {Own(GroupOf({GroupOf({NewGroup({}), o[0]}), o[1], o[2]}))};
       }},
      {"a folder of the squares, its last one with another style",
       [this](std::vector<CDV_VrimObject*>& o) {
         o[2]->m_nStyle = 2;
         o = {Own(FolderOf(o))};
       }},
      {"a folder holding a group whose first member is an empty group",
       [this](std::vector<CDV_VrimObject*>& o) {
         o = {Own(FolderOf({o[0], GroupOf({NewGroup({}), o[1]}), o[2]}))};
       }},
      {"first an object whose style getter writes nothing",
       [this](std::vector<CDV_VrimObject*>& o) { o.insert(o.begin(), Own(new WithoutValues())); }},
      {"a group whose first member's style getter writes nothing, then a square",
       [this](std::vector<CDV_VrimObject*>& o) {
         o = {Own(GroupOf({new WithoutValues(), o[0], o[1]})), o[2]};
       }},
      {"a square, then a group whose first member's style getter writes nothing",
       [this](std::vector<CDV_VrimObject*>& o) {
         o[1]->m_nStyle = 2;
         // The group's style comes from its second and third members, 2 and the default, as its
         // first member writes none.
         o = {o[0], Own(GroupOf({new WithoutValues(), o[1], o[2]}))};
       }},
      {"last an empty group",
       [this](std::vector<CDV_VrimObject*>& o) {
         for (CDV_VrimObject* s : o)
           s->SetDataSourceWidth(2.0);
         o.push_back(Own(NewGroup({})));
       }},
  };
  for (const Case& c : cases)
  {
    // Every case starts from three fresh squares, so no change leaks from one case into the next.
    // The old ones stay in m_owned until the fixture goes.
    std::vector<CDV_VrimObject*> objects = Squares(3);
    c.make(objects);
    CDV_VrimSelection s(nullptr);
    for (CDV_VrimObject* o : objects)
      s.AddObject(o, false, true);
    // If an object were refused, both sides below would still agree on the shorter list and the
    // case would prove nothing.
    ASSERT_EQ(s.GetCount(), static_cast<int64_t>(objects.size())) << c.what;
    // No object changes between the two calls, so any difference comes from the scan.
    EXPECT_EQ(AskAll(s, true), AskAll(s, false)) << c.what;
  }
}

// The squares all 2.5 wide and the last of another style, listed one by one or in one folder (as
// an import places a drawing), at the sizes users select.
TEST_F(SelectionScanTest, AnswersWhatTheSquaresHoldAndMarksWhatIsMixed)
{
  struct Case
  {
    const char* what;
    int count;
    bool inFolder;
  };
  const Case cases[] = {{"1,000 squares", 1000, false}, {"a folder of 100,000 squares", 100000, true}};
  for (const Case& c : cases)
  {
    std::vector<CDV_VrimObject*> squares = Squares(c.count);
    for (CDV_VrimObject* o : squares)
      o->m_dStrokeWidth = 2.5;
    // Only the very last square differs, so the mixed style is found only by a walk that reaches
    // the end.
    squares.back()->m_nStyle = 2;
    // The selection then has a single entry, and the queries have to reach the squares through the
    // folder.
    if (c.inFolder)
      squares = {Own(FolderOf(squares))};
    CDV_VrimSelection s(nullptr);
    for (CDV_VrimObject* o : squares)
      s.AddObject(o, false, true);
    // Opened once the squares have their final values, and declared after s so that it closes
    // before the selection is destroyed.
    const CDV_VrimSelection::SharedScan scan(&s);
    double width = -1;
    // Status 0 means that all agree and 2 that they differ. With 2 the style query also writes the
    // mixed marker, replacing the -1.
    EXPECT_EQ(s.GetCommonStrokeWidth(width), 0) << c.what;
    EXPECT_EQ(width, 2.5) << c.what;
    int style = -1;
    EXPECT_EQ(s.GetCommonStyle(style), 2) << c.what;
    EXPECT_EQ(style, kVrimMixedStyle) << c.what;
    int64_t tool = -1;
    EXPECT_EQ(s.GetCommonTool(tool), 0) << c.what;
    EXPECT_EQ(tool, 0) << c.what;
  }
}

TEST_F(SelectionScanTest, AListThatChangedIsWalkedAgain)
{
  std::vector<CDV_VrimObject*> squares = Squares(3);
  CDV_VrimSelection s(nullptr);
  s.AddObject(squares[0], false, true);
  s.AddObject(squares[1], false, true);
  // Set before the scan opens. The square is not listed yet, so the first query sees two equal
  // widths and answers 0.
  squares[2]->m_dStrokeWidth = 9.0;
  double width = -1;
  {
    const CDV_VrimSelection::SharedScan scan(&s);
    EXPECT_EQ(s.GetCommonStrokeWidth(width), 0);
    s.AddObject(squares[2], false, true);
    EXPECT_EQ(s.GetCommonStrokeWidth(width), 2);
    // Edits the list directly, without a call that could tell the scan about it. The squares left
    // are the second, with the default width, and the third, with 9, so the answer remains 2.
    s.m_vecObjects.erase(s.m_vecObjects.begin());
    EXPECT_EQ(s.GetCommonStrokeWidth(width), 2);
    // Only the second square is left, and a single object agrees with itself.
    s.m_vecObjects.pop_back();
    EXPECT_EQ(s.GetCommonStrokeWidth(width), 0);
    s.DeselectAll();
    width = -1;
    // An empty list answers 1 and leaves the caller's variable alone, so the -1 set just before
    // survives.
    EXPECT_EQ(s.GetCommonStrokeWidth(width), 1);
    EXPECT_EQ(width, -1);
  }
  // With the scan closed, a change of an object is seen at once.
  s.AddObject(squares[0], false, true);
  s.AddObject(squares[1], false, true);
  EXPECT_EQ(s.GetCommonStrokeWidth(width), 0);
  // The list is the same as at the query before; only a field of a listed object changes, and the
  // answer goes from 0 to 2.
  squares[1]->m_dStrokeWidth = 7.0;
  EXPECT_EQ(s.GetCommonStrokeWidth(width), 2);
}

}  // namespace selection_scan_test
