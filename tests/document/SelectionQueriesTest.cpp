// The selection's bounds, the attributes its objects share (with the mixed markers), its setters
// and the queries of the panels: counts, kinds, template binding and generated fills.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "SelectionTestSupport.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/CDV_VrimPen.h"
#include "foundation/CDV_Color.h"

namespace selection_queries_test {

using namespace vrimseltest;

namespace {

using Objects = std::vector<CDV_VrimObject*>;

// Owns the objects of a test and selects them in a page-less selection.
class Objs
{
public:
  // Frees what was handed to Own. Children of groups and folders are not handed over; only their
  // topmost parent is.
  ~Objs()
  {
    for (CDV_VrimObject* o : m_owned)
      delete o;
  }
  // Returns its argument, so that an object can be created, owned and selected in one expression.
  CDV_VrimObject* Own(CDV_VrimObject* o)
  {
    m_owned.push_back(o);
    return o;
  }
  // Adds to the selection and does not replace it. A later call with an empty list gives back the
  // selection as it stands.
  CDV_VrimSelection& Select(const Objects& objects)
  {
    for (CDV_VrimObject* o : objects)
      m_selection.AddObject(o, false, false);
    return m_selection;
  }

private:
  Objects m_owned;
  CDV_VrimSelection m_selection{nullptr};
};

class SelectionQueriesTest : public ::testing::Test
{
protected:
  // Declared before m_objs and so destroyed after it: the objects are freed while the hooks object
  // still exists.
  ScopedSelectionHooks m_hooks;
  Objs m_objs;
  CDV_VrimObject* Rect(double l, double t, double w, double h) { return m_objs.Own(NewRect(l, t, w, h)); }
  // An object without any path, whose bounds are therefore empty.
  CDV_VrimObject* Empty() { return m_objs.Own(new CDV_VrimObject()); }
};

// ---------------------------------------------------------------------------------------------
// Bounds

TEST_F(SelectionQueriesTest, EmptySelectionAnswersZeroAndStatusOne)
{
  CDV_VrimSelection s(nullptr);
  CDV_Box2d r{1, 2, 3, 4};
  // The rectangle and the position are overwritten with zeros, so the caller's old values do not
  // survive an empty selection.
  s.GetBounds(r, 0);
  EXPECT_TRUE(IsEmptyRect(r));
  double x = 7, y = 7;
  s.GetPosition(x, y);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);

  // Values that no query would give. Status 1 means that there was nothing to ask, and the out
  // argument must then be left as it was, which the later checks for -9 confirm.
  int i = -9;
  double d = -9.0;
  uint8_t b = 9;
  int64_t t = -9;
  CDV_Color c;
  EXPECT_EQ(s.GetCommonStyle(i), 1);
  EXPECT_EQ(s.GetCommonFillType(i), 1);
  EXPECT_EQ(s.GetCommonClip(i), 1);
  EXPECT_EQ(i, -9);
  EXPECT_EQ(s.GetCommonStrokeWidth(d), 1);
  EXPECT_EQ(s.GetCommonShadowSize(d), 1);
  EXPECT_EQ(d, -9.0);
  EXPECT_EQ(s.GetCommonWeld(b), 1);
  EXPECT_EQ(s.GetCommonTool(t), 1);
  EXPECT_EQ(s.GetCommonFill(c), 1);
  CDV_VrimPen* pen = nullptr;
  EXPECT_EQ(s.GetCommonStrokePen(pen), 1);
  const CDV_VrimPatternFill* pattern = nullptr;
  EXPECT_EQ(s.GetCommonPatternFill(pattern), 1);
  EXPECT_EQ(s.GetCommonCustomStroke(), nullptr);
  EXPECT_FALSE(s.HasEffects());
  EXPECT_EQ(s.GetCommonTemplateWidth(d), 1);
  EXPECT_EQ(d, -9.0);
}

TEST_F(SelectionQueriesTest, EmptyBoundsDoNotCount)
{
  CDV_VrimSelection& s = m_objs.Select({Empty(), Rect(1, 2, 2, 2)});
  CDV_Box2d r;
  // GetBounds answers in path units, 96 to the inch, while GetPosition and GetSize answer in
  // inches. Had the empty object counted as a point at the origin, the minimum would be 0 instead
  // of 96 and 192.
  s.GetBounds(r, 0);
  EXPECT_EQ(r.minX, 96.0);
  EXPECT_EQ(r.minY, 192.0);
  EXPECT_EQ(r.maxX, 288.0);
  EXPECT_EQ(r.maxY, 384.0);
  double x = 0, y = 0, w = 0, h = 0;
  s.GetPosition(x, y);
  s.GetSize(w, h);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 2.0);
  EXPECT_EQ(w, 2.0);
  EXPECT_EQ(h, 2.0);
}

TEST_F(SelectionQueriesTest, BoundsJoinOrTakeTheFirstObject)
{
  CDV_VrimSelection& s = m_objs.Select({Empty(), Rect(1, 2, 2, 2), Rect(0, 3, 1, 4)});
  CDV_Box2d r;
  // With 0 the boxes are joined: (1, 2) to (3, 4) and (0, 3) to (1, 7) give (0, 2) to (3, 7), in
  // inches.
  s.GetBoundingBox(r, 0);
  EXPECT_EQ(r.minX, 0.0);
  EXPECT_EQ(r.minY, 2.0);
  EXPECT_EQ(r.maxX, 3.0);
  EXPECT_EQ(r.maxY, 7.0);
  // With 1 only the first object that has bounds is used. The empty one ahead of it is skipped, so
  // the answer is (1, 2) to (3, 4).
  s.GetBoundingBox(r, 1);
  EXPECT_EQ(r.minX, 1.0);
  EXPECT_EQ(r.maxY, 4.0);
  double cx = 0, cy = 0;
  // The centre is that of the joined box: (0 + 3) / 2 = 1.5 and (2 + 7) / 2 = 4.5.
  s.GetCenter(cx, cy);
  EXPECT_EQ(cx, 1.5);
  EXPECT_EQ(cy, 4.5);
  EXPECT_EQ(s.GetWidth(), 3.0);
  EXPECT_EQ(s.GetHeight(), 5.0);

  // All empty: the caller's rectangle comes back, in inches for GetBoundingBox.
  Objs other;
  CDV_VrimSelection& empties = other.Select({other.Own(new CDV_VrimObject())});
  // The conversion to inches runs even when nothing was found, so the passed values come back
  // divided by 96, as 1 to 3 and 2 to 4.
  CDV_Box2d mine{96, 192, 288, 384};
  empties.GetBoundingBox(mine, 0);
  EXPECT_EQ(mine.minX, 1.0);
  EXPECT_EQ(mine.maxY, 4.0);
}

// ---------------------------------------------------------------------------------------------
// Common values

TEST_F(SelectionQueriesTest, ScalarValuesAgreeOrAreMixed)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* what;
    double a, b;
    int status;
  };
  // Status 0 means that all agree and 2 that they are mixed. NaN is not equal to itself, so two
  // objects that both hold NaN are reported as mixed.
  const Case cases[] = {
      {"equal", 1.5, 1.5, 0},
      {"different", 1.0, 1.5, 2},
      {"NaN", nan, nan, 2},
  };
  for (const Case& c : cases)
  {
    Objs objs;
    CDV_VrimObject* a = objs.Own(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = objs.Own(NewRect(2, 0, 1, 1));
    a->m_dStrokeWidth = c.a;
    b->m_dStrokeWidth = c.b;
    CDV_VrimSelection& s = objs.Select({a, b});
    // Set beforehand to show that the query clears the flag, also when it reports mixed values.
    s.m_bMixed = 1;
    double out = -1;
    EXPECT_EQ(s.GetCommonStrokeWidth(out), c.status) << c.what;
    // On a mixed result the first object's value is returned. NaN needs a test of its own, since
    // comparing it with == is false.
    EXPECT_TRUE(out == c.a || (std::isnan(out) && std::isnan(c.a))) << c.what;
    EXPECT_EQ(s.m_bMixed, 0) << c.what;
  }
}

TEST_F(SelectionQueriesTest, EnumerationsWriteTheirMixedMarker)
{
  struct Case
  {
    const char* what;
    int32_t CDV_VrimObject::*field;
    int a, b;
    int (CDV_VrimSelection::*query)(int&);
    int marker;
  };
  // Each row pairs a field with the query that reads it. On a mixed result most of these queries
  // write a marker instead of the first object's value; the cap has no marker and gives the first
  // value, 1.
  const Case cases[] = {
      {"style", &CDV_VrimObject::m_nStyle, 0, 2, &CDV_VrimSelection::GetCommonStyle, 4},
      {"shadow type", &CDV_VrimObject::m_nShadowType, 0, 2, &CDV_VrimSelection::GetCommonShadowType, 3},
      {"cut action", &CDV_VrimObject::m_nCutDrawType, 0, 9, &CDV_VrimSelection::GetCommonCutDrawType, 10},
      {"fill type", &CDV_VrimObject::m_nFillType, 1, 3, &CDV_VrimSelection::GetCommonFillType, 4},
      {"stroke type", &CDV_VrimObject::m_nStrokeType, 0, 1, &CDV_VrimSelection::GetCommonStrokeType, 3},
      {"cap (no marker)", &CDV_VrimObject::m_nStrokeCap, 1, 2, &CDV_VrimSelection::GetCommonStrokeCap, 1},
  };
  for (const Case& c : cases)
  {
    Objs objs;
    CDV_VrimObject* a = objs.Own(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = objs.Own(NewRect(2, 0, 1, 1));
    a->*c.field = c.a;
    b->*c.field = c.a;
    CDV_VrimSelection& s = objs.Select({a, b});
    int out = -1;
    EXPECT_EQ((s.*c.query)(out), 0) << c.what;
    EXPECT_EQ(out, c.a) << c.what;
    // The selection is not rebuilt. The query reads the objects afresh on each call, so the change
    // shows at once.
    b->*c.field = c.b;
    EXPECT_EQ((s.*c.query)(out), 2) << c.what;
    EXPECT_EQ(out, c.marker) << c.what;
  }
}

TEST_F(SelectionQueriesTest, MixedFillTypeMarkerChangesNothingWhenSet)
{
  CDV_VrimObject* a = Rect(0, 0, 1, 1);
  CDV_VrimObject* b = Rect(2, 0, 1, 1);
  a->m_nFillType = 1;
  b->m_nFillType = 3;
  CDV_VrimSelection& s = m_objs.Select({a, b});
  int type = 0;
  ASSERT_EQ(s.GetCommonFillType(type), 2);
  ASSERT_EQ(type, 4);
  // A caller that shows the mixed marker may hand it back unchanged. The setter ignores 4, so the
  // objects keep their types 1 and 3, while a real type such as 0 is applied to both.
  s.SetFillType(type);
  EXPECT_EQ(a->m_nFillType, 1);
  EXPECT_EQ(b->m_nFillType, 3);
  s.SetFillType(0);
  EXPECT_EQ(a->m_nFillType, 0);
  EXPECT_EQ(b->m_nFillType, 0);
}

TEST_F(SelectionQueriesTest, AGroupWhoseMembersDisagreeIsMixedAlone)
{
  CDV_VrimObject* a = NewRect(0, 0, 1, 1);
  CDV_VrimObject* b = NewRect(2, 0, 1, 1);
  b->m_nStyle = 2;
  // One selected object can be mixed by itself: the query looks at the members of the group, where
  // b's style of 2 differs from a's.
  CDV_VrimSelection& s = m_objs.Select({m_objs.Own(NewGroup({a, b}))});
  int style = -1;
  EXPECT_EQ(s.GetCommonStyle(style), 2);
  EXPECT_EQ(style, 4);
}

// Pattern-fill records stand in as addresses; the object reaches its record through the pattern
// object's user tag.
int g_patternA = 0;
// A second variable only for its address, which must differ from that of the first; neither value
// is read.
int g_patternB = 0;

// The result may be compared but not dereferenced, because there is no pattern record behind the
// address.
const CDV_VrimPatternFill* Pattern(int* record)
{
  return reinterpret_cast<const CDV_VrimPatternFill*>(record);
}

// Builds the chain that the hook in the next test follows back: object, holder in its pattern
// field, address in the holder's user tag.
void GivePattern(CDV_VrimObject* o, int* record)
{
  CDV_VrimObject* holder = new CDV_VrimObject();
  holder->SetRare(&CDV_VrimObjectRareFields::m_nUserTag, reinterpret_cast<int64_t>(Pattern(record)));
  o->SetRare(&CDV_VrimObjectRareFields::m_pPatternFill, holder);
}

TEST_F(SelectionQueriesTest, RecordQueriesAreSymmetric)
{
  // The reverse of GivePattern. The selection gets at the record through this hook, so the test
  // needs no real pattern object.
  GetObjectHooks().getPatternFill = [](CDV_VrimObject* holder) {
    return reinterpret_cast<const CDV_VrimPatternFill*>(holder->Rare().m_nUserTag);
  };
  CDV_VrimPen pen;
  pen.m_strName.Assign("P");
  CDV_VrimGradient gradient;

  // Each query over (record, none), (none, record), (record, same record), (none, none).
  struct Case
  {
    const char* what;
    bool firstHas, secondHas;
    int status;
    bool outIsRecord;
  };
  // An object without a record counts as a differing value. The record is handed out whichever
  // object holds it, so the answer does not depend on the order of selection. With no record at
  // all the objects agree, and the out argument becomes null.
  const Case cases[] = {
      {"record, none", true, false, 2, true},
      {"none, record", false, true, 2, true},
      {"record, record", true, true, 0, true},
      {"none, none", false, false, 0, false},
  };
  for (const Case& c : cases)
  {
    Objs objs;
    CDV_VrimObject* a = objs.Own(NewRect(0, 0, 1, 1));
    CDV_VrimObject* b = objs.Own(NewRect(2, 0, 1, 1));
    if (c.firstHas)
    {
      GivePattern(a, &g_patternA);
      a->SetStrokePen(&pen);
      a->SetGradient(&gradient, nullptr);
    }
    if (c.secondHas)
    {
      GivePattern(b, &g_patternA);
      b->SetStrokePen(&pen);
      b->SetGradient(&gradient, nullptr);
    }
    CDV_VrimSelection& s = objs.Select({a, b});

    // Starts at the other address, and the pen and gradient below start at a real record. In the
    // row without records this shows that null is written and not merely left over.
    const CDV_VrimPatternFill* pattern = Pattern(&g_patternB);
    EXPECT_EQ(s.GetCommonPatternFill(pattern), c.status) << "pattern " << c.what;
    EXPECT_EQ(pattern, c.outIsRecord ? Pattern(&g_patternA) : nullptr) << "pattern " << c.what;

    CDV_VrimPen* outPen = &pen;
    EXPECT_EQ(s.GetCommonStrokePen(outPen), c.status) << "pen " << c.what;
    EXPECT_EQ(outPen != nullptr, c.outIsRecord) << "pen " << c.what;
    if (outPen)
    {
      // Compares the contents, so the test does not depend on whether an object keeps the pointer
      // it was given or a copy.
      EXPECT_EQ(*outPen, pen) << "pen " << c.what;
    }

    CDV_VrimGradient* outGradient = &gradient;
    EXPECT_EQ(s.GetCommonGradient(outGradient), c.status) << "gradient " << c.what;
    EXPECT_EQ(outGradient != nullptr, c.outIsRecord) << "gradient " << c.what;
  }

  // Two different patterns are mixed; the first stays in the out argument.
  Objs objs;
  CDV_VrimObject* a = objs.Own(NewRect(0, 0, 1, 1));
  CDV_VrimObject* b = objs.Own(NewRect(2, 0, 1, 1));
  GivePattern(a, &g_patternA);
  GivePattern(b, &g_patternB);
  const CDV_VrimPatternFill* pattern = nullptr;
  // Two records at different addresses are mixed, and the first object's record is the one handed
  // out.
  EXPECT_EQ(objs.Select({a, b}).GetCommonPatternFill(pattern), 2);
  EXPECT_EQ(pattern, Pattern(&g_patternA));
}

TEST_F(SelectionQueriesTest, ColoursPresetsClipAndCustomStroke)
{
  CDV_VrimObject* a = Rect(0, 0, 1, 1);
  CDV_VrimObject* b = Rect(2, 0, 1, 1);
  CDV_VrimSelection& s = m_objs.Select({a, b});
  CDV_Color red, blue, out;
  red.SetStandardColor(kDV_StandardRed);
  blue.SetStandardColor(kDV_StandardBlue);
  a->SetFillColor(red);
  b->SetFillColor(red);
  EXPECT_EQ(s.GetCommonFill(out), 0);
  EXPECT_EQ(out, red);
  // A colour has no mixed marker: the status turns to 2 and the out value is still the first
  // object's red.
  b->SetFillColor(blue);
  EXPECT_EQ(s.GetCommonFill(out), 2);
  EXPECT_EQ(out, red);

  // The two presets differ in their name alone, which is enough to make the selection mixed.
  CDV_VrimCutMaterialPreset paper("Paper", 1, 2, 0), card("Card", 1, 2, 0);
  a->SetCutMaterialPreset(&paper);
  b->SetCutMaterialPreset(&paper);
  CDV_VrimCutMaterialPreset record;
  EXPECT_EQ(s.GetCommonMaterialPreset(record), 0);
  EXPECT_STREQ(record.m_strName.GetBuffer(), "Paper");
  b->SetCutMaterialPreset(&card);
  EXPECT_EQ(s.GetCommonMaterialPreset(record), 2);

  // Clip: groups of kind 1 only.
  int clip = -1;
  // The selection holds two rectangles and no group, so clip has nothing to report and gives the
  // same status as an empty selection.
  EXPECT_EQ(s.GetCommonClip(clip), 1);
  CDV_VrimObject* g1 = m_objs.Own(NewGroup({}));
  CDV_VrimObject* g2 = m_objs.Own(NewGroup({}));
  g2->m_nClip = 1;
  // The groups belong to m_objs; this helper and the next only select them, so they are not
  // deleted twice.
  Objs groups;
  EXPECT_EQ(groups.Select({g1, g2}).GetCommonClip(clip), 2);
  Objs mixed;
  // One object that is not a group is enough for status 1, even next to a group that has a clip
  // value.
  EXPECT_EQ(mixed.Select({g1, a}).GetCommonClip(clip), 1);

  // The custom stroke is shared only as the very same record.
  CDV_VrimLineStyle dashes;
  EXPECT_EQ(s.GetCommonCustomStroke(), nullptr);
  s.SetCustomStroke(&dashes);
  EXPECT_EQ(s.GetCommonCustomStroke(), &dashes);
  // Removing the stroke from one object ends the agreement. Null stands both for no stroke at all
  // and for strokes that are not shared.
  b->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, nullptr);
  EXPECT_EQ(s.GetCommonCustomStroke(), nullptr);
}

TEST_F(SelectionQueriesTest, SettersReachEveryObject)
{
  CDV_VrimObject* a = Rect(0, 0, 1, 1);
  CDV_VrimObject* b = Rect(2, 0, 1, 1);
  CDV_VrimSelection& s = m_objs.Select({a, b});
  // Each value is set once through the selection, then read from the fields of both objects and,
  // for three of them, through the matching query.
  s.SetStrokeWidth(2.5);
  s.SetCutDrawType(1);
  s.SetWeld(1);
  s.SetTool(3);
  s.SetShadowSize(0.25);
  for (CDV_VrimObject* o : {a, b})
  {
    EXPECT_EQ(o->m_dStrokeWidth, 2.5);
    EXPECT_EQ(o->m_nCutDrawType, 1);
    EXPECT_EQ(o->m_bWeld, 1);
    EXPECT_EQ(o->m_nTool, 3);
    EXPECT_EQ(o->m_dShadowSize, 0.25);
  }
  uint8_t weld = 0;
  int64_t tool = 0;
  double size = 0;
  EXPECT_EQ(s.GetCommonWeld(weld), 0);
  EXPECT_EQ(weld, 1);
  EXPECT_EQ(s.GetCommonTool(tool), 0);
  EXPECT_EQ(tool, 3);
  EXPECT_EQ(s.GetCommonShadowSize(size), 0);
  EXPECT_EQ(size, 0.25);
}

TEST_F(SelectionQueriesTest, GradientSpansTheWholeSelectionUnlessNotFitted)
{
  CDV_VrimObject* a = Rect(0, 0, 1, 1);
  CDV_VrimObject* b = Rect(2, 0, 1, 1);
  CDV_VrimSelection& s = m_objs.Select({a, b});
  CDV_VrimGradient gradient;
  // With 0 the gradient is laid across the bounds of the whole selection. Each object holds a
  // gradient of its own, so the points are compared pair by pair.
  s.SetGradient(&gradient, 0);
  ASSERT_NE(a->m_pGradient, nullptr);
  ASSERT_NE(b->m_pGradient, nullptr);
  // Both gradients were laid across the same rectangle: the one that covers both objects.
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_EQ(a->m_pGradient->m_ptOrigin[i], b->m_pGradient->m_ptOrigin[i]);
    EXPECT_EQ(a->m_pGradient->m_ptBase[i], b->m_pGradient->m_ptBase[i]);
  }
  // The distance between the two origin points along x serves as a measure of the rectangle used.
  // The pair covers 0 to 3 inches and the single object below 0 to 1, so the same gradient must
  // span more here.
  const double spanAll = a->m_pGradient->m_ptOrigin[1].x - a->m_pGradient->m_ptOrigin[0].x;

  Objs single;
  CDV_VrimObject* c = single.Own(NewRect(0, 0, 1, 1));
  single.Select({c}).SetGradient(&gradient, 0);
  const double spanOne = c->m_pGradient->m_ptOrigin[1].x - c->m_pGradient->m_ptOrigin[0].x;
  EXPECT_GT(spanAll, spanOne);

  // Passing null removes the gradient from the objects.
  s.SetGradient(nullptr, 1);
  EXPECT_EQ(a->m_pGradient, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Counts and kinds

TEST_F(SelectionQueriesTest, FoldersCountTheirContents)
{
  CDV_VrimObject* s1 = NewRect(0, 0, 1, 1);
  CDV_VrimObject* s2 = NewRect(1, 0, 1, 1);
  CDV_VrimObject* inner = NewFolder({NewRect(2, 0, 1, 1), NewRect(3, 0, 1, 1), NewRect(4, 0, 1, 1)});
  CDV_VrimObject* folder = m_objs.Own(NewFolder({s1, s2, inner}));
  CDV_VrimObject* last = nullptr;
  // Folders are not counted themselves, only what they hold: two shapes and the three of the inner
  // folder make 5. The out argument names s2, the last shape directly inside the selected folder,
  // and not one from the nested folder.
  EXPECT_EQ(m_objs.Select({folder}).CountLeafObjects(&last), 5);
  EXPECT_EQ(last, s2);

  Objs other;
  CDV_VrimObject* only = other.Own(NewFolder({NewFolder({NewRect(0, 0, 1, 1)})}));
  last = nullptr;
  // A shape two folders down is counted but is not handed out, so the pointer stays null although
  // the count is 1.
  EXPECT_EQ(other.Select({only}).CountLeafObjects(&last), 1);
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(CDV_VrimSelection(nullptr).CountLeafObjects(&last), 0);
}

// Whether anything counts, answered as the count would be: folders that hold only folders count
// nothing, a shape listed after them counts.
TEST_F(SelectionQueriesTest, HasLeafObjectsWhenTheCountIsAboveNothing)
{
  // Ties the quick test to the count, so that the two cannot drift apart. It also shows that the
  // count accepts null when the last object is not wanted.
  const auto check = [](CDV_VrimSelection& selection, bool has) {
    EXPECT_EQ(selection.HasLeafObjects(), has);
    EXPECT_EQ(selection.CountLeafObjects(nullptr) > 0, has);
  };
  CDV_VrimSelection none(nullptr);
  check(none, false);
  Objs empty;
  check(empty.Select({empty.Own(NewFolder({}))}), false);
  Objs folders;
  // Folders holding only folders come to nothing at any depth tried here, so finding a child is
  // not enough to answer true.
  check(folders.Select({folders.Own(NewFolder({NewFolder({}), NewFolder({NewFolder({})})}))}), false);
  Objs after;
  CDV_VrimObject* firstFolder = after.Own(NewFolder({NewFolder({})}));
  // The search must go on past a folder without shapes; stopping at the first object would miss
  // the rectangle.
  check(after.Select({firstFolder, after.Own(NewRect(0, 0, 1, 1))}), true);
  Objs deep;
  // The only shape lies several folders down, behind an empty sibling, so the search has to go
  // back up and into the next branch.
  check(deep.Select({deep.Own(NewFolder({NewFolder({}), NewFolder({NewFolder({NewRect(0, 0, 1, 1)})})}))}), true);
}

TEST_F(SelectionQueriesTest, PartsSubpathsAndImages)
{
  CDV_VrimObject* nested = m_objs.Own(NewGroup({NewGroup({NewRect(0, 0, 1, 1), NewRect(2, 0, 1, 1)})}));
  // The selected group has a single member, but that member is a group of two, so parts are looked
  // for through nested groups.
  EXPECT_TRUE(m_objs.Select({nested}).HasSeveralParts());
  // Selects nothing more: the selection still holds the nested group, and the question is about
  // its two rectangles.
  EXPECT_TRUE(m_objs.Select({}).HasTwoSubpaths());

  Objs one;
  CDV_VrimObject* shape = one.Own(NewRect(0, 0, 1, 1));
  CDV_VrimSelection& s = one.Select({shape});
  EXPECT_FALSE(s.HasSeveralParts());
  EXPECT_FALSE(s.HasTwoSubpaths());
  EXPECT_EQ(s.GetSingleSubpathObject(), shape);
  EXPECT_EQ(s.FindImage(), nullptr);
  EXPECT_FALSE(s.AllImages());
  // Changing the kind in place is enough, since the queries look at it on each call.
  shape->m_nKind = kVrimKindImage;
  EXPECT_EQ(s.FindImage(), shape);
  EXPECT_TRUE(s.AllImages());
  // An empty selection gives false, not the true that a plain check of all objects would give when
  // there are none.
  EXPECT_FALSE(CDV_VrimSelection(nullptr).AllImages());
  EXPECT_FALSE(CDV_VrimSelection(nullptr).HasSeveralParts());
}

TEST_F(SelectionQueriesTest, FlipAboutALine)
{
  CDV_VrimObject* a = Rect(1, 0, 2, 1);
  CDV_VrimSelection& s = m_objs.Select({a});
  // Mirroring about x = 5 maps x to 10 - x, so the edges 1 and 3 become 9 and 7, and the right
  // edge becomes the left one.
  s.FlipHorizontal(true, 5.0, 0.0);
  EXPECT_DOUBLE_EQ(a->GetBounds().minX / 96.0, 7.0);
  EXPECT_DOUBLE_EQ(a->GetBounds().maxX / 96.0, 9.0);
}

// ---------------------------------------------------------------------------------------------
// Template binding

TEST_F(SelectionQueriesTest, TemplateBinding)
{
  CDV_VrimObject* a = Rect(0, 0, 1, 1);
  CDV_VrimObject* b = Rect(2, 0, 1, 1);
  CDV_VrimObject* c = Rect(4, 0, 1, 1);
  CDV_VrimSelection& s = m_objs.Select({a, b, c});
  s.SetTemplateWidth(2.0);
  b->SetDataSourceWidth(3.0);
  double width = 0;
  // Mixed widths return the first object's 2.0 next to status 2.
  EXPECT_EQ(s.GetCommonTemplateWidth(width), 2);
  EXPECT_EQ(width, 2.0);

  s.SetTemplateUse(1);
  uint8_t use = 7;
  EXPECT_EQ(s.GetCommonTemplateUse(use), 0);
  EXPECT_EQ(use, 1);
  b->SetDataSourceUse(0);
  // Reset to a value that is not in use: a mixed use flag leaves the out argument alone, unlike
  // the width above.
  use = 7;
  EXPECT_EQ(s.GetCommonTemplateUse(use), 2);
  EXPECT_EQ(use, 7);

  // A data source that refuses one object binds none of them.
  auto* source = reinterpret_cast<CDV_VrimTemplateDataSource*>(&g_patternA);
  // The refused object is the middle one. Binding while checking would already have bound a, so
  // every object must be asked before the first is changed. The source is only an address here,
  // and the hook does not look at it.
  GetSelectionServices().sourceAcceptsObject = [b](CDV_VrimTemplateDataSource*, CDV_VrimObject* o) { return o != b; };
  EXPECT_FALSE(s.SetTemplateDataSource(source));
  for (CDV_VrimObject* o : {a, b, c})
    EXPECT_EQ(o->Rare().m_pDataSource, nullptr);
  // With no hook set, each object is accepted.
  GetSelectionServices().sourceAcceptsObject = nullptr;
  EXPECT_TRUE(s.SetTemplateDataSource(source));
  CDV_VrimTemplateDataSource* common = nullptr;
  EXPECT_EQ(s.GetCommonTemplateDataSource(common), 0);
  EXPECT_EQ(common, source);
  // Null is a valid source: it unbinds all the objects and reports success.
  EXPECT_TRUE(s.SetTemplateDataSource(nullptr));
  for (CDV_VrimObject* o : {a, b, c})
    EXPECT_EQ(o->Rare().m_pDataSource, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Generated fills

struct FakeLattice : CDV_VrimLatticeSettings
{
  // Adds two fields of its own for the hooks to compare and copy. Those hooks cast the base
  // reference down to this type, so each lattice record in the test has to be a FakeLattice.
  explicit FakeLattice(double w = 0.1, double g = 0.3) : width(w), gap(g) {}
  double width, gap;
};

struct FakeRhinestone : CDV_VrimRhinestoneSettings
{
  explicit FakeRhinestone(int s = 0) : size(s) {}
  int size;
};

TEST_F(SelectionQueriesTest, LatticeRecordsDifferingInOneFieldAreMixed)
{
  CDV_VrimSelectionServices& services = GetSelectionServices();
  // The selection leaves it to this hook to decide whether two records differ, so a field that the
  // hook does not compare cannot make a selection mixed.
  services.latticesDiffer = [](const CDV_VrimLatticeSettings& a, const CDV_VrimLatticeSettings& b) {
    const auto& x = static_cast<const FakeLattice&>(a);
    const auto& y = static_cast<const FakeLattice&>(b);
    return x.width != y.width || x.gap != y.gap;
  };
  services.copyLattice = [](CDV_VrimLatticeSettings& t, const CDV_VrimLatticeSettings& s) {
    static_cast<FakeLattice&>(t) = static_cast<const FakeLattice&>(s);
  };
  CDV_VrimObject* a = Rect(0, 0, 1, 1);
  CDV_VrimObject* plain = Rect(2, 0, 1, 1);
  CDV_VrimObject* b = Rect(4, 0, 1, 1);
  a->SetRare(&CDV_VrimObjectRareFields::m_pLatticeSettings, new FakeLattice(0.1, 0.3));
  b->SetRare(&CDV_VrimObjectRareFields::m_pLatticeSettings, new FakeLattice(0.1, 0.3));
  // The rectangle between the two has no lattice. It is passed over and does not make the result
  // mixed, unlike the pen and gradient queries, where a missing record counts as a difference.
  CDV_VrimSelection& s = m_objs.Select({a, plain, b});
  // Starts at 9 and 9, so finding 0.1 and 0.3 later proves that the shared record was copied out.
  FakeLattice out(9, 9);
  uint8_t mixed = 0;
  s.GetCommonLattice(out, mixed);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(out.width, 0.1);
  EXPECT_EQ(out.gap, 0.3);
  // The widths still agree at 0.1; the gap of 0.4 against 0.3 alone turns the answer to mixed.
  static_cast<FakeLattice*>(b->Rare().m_pLatticeSettings)->gap = 0.4;
  s.GetCommonLattice(out, mixed);
  EXPECT_EQ(mixed, 1);
}

TEST_F(SelectionQueriesTest, RhinestoneOfOneMemberIsNotMixed)
{
  CDV_VrimSelectionServices& services = GetSelectionServices();
  services.rhinestonesDiffer = [](const CDV_VrimRhinestoneSettings& a, const CDV_VrimRhinestoneSettings& b) {
    return static_cast<const FakeRhinestone&>(a).size != static_cast<const FakeRhinestone&>(b).size;
  };
  services.copyRhinestone = [](CDV_VrimRhinestoneSettings& t, const CDV_VrimRhinestoneSettings& s) {
    static_cast<FakeRhinestone&>(t) = static_cast<const FakeRhinestone&>(s);
  };
  CDV_VrimObject* carrier = NewRect(1, 0, 1, 1);
  carrier->SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneSettings, new FakeRhinestone(3));
  // The carrier sits between two members without settings, so the query has to look inside the
  // group and skip both the one before and the one after.
  CDV_VrimObject* group = m_objs.Own(NewGroup({NewRect(0, 0, 1, 1), carrier, NewRect(2, 0, 1, 1)}));
  CDV_VrimSelection& s = m_objs.Select({group});
  FakeRhinestone out;
  uint8_t mixed = 0;
  s.GetCommonRhinestone(out, mixed);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(out.size, 3);

  // A second carrier with another record makes it mixed.
  CDV_VrimObject* other = Rect(5, 0, 1, 1);
  other->SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneSettings, new FakeRhinestone(4));
  s.AddObject(other, false, false);
  // The records now compared are 3, from inside the group, and 4, from an object selected
  // directly; the depth at which a carrier is found makes no difference.
  s.GetCommonRhinestone(out, mixed);
  EXPECT_EQ(mixed, 1);
}

}  // namespace

}  // namespace selection_queries_test
