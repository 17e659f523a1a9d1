// Monogram template entries: layout codes, the frame's text box, items, loading the template
// before its geometry is worked out, and bundle folders of monogram members.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/ObjectTestShapes.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/CDV_VrimFileEntryVrimMonogram.h"
#include "support/TestSupport.h"

namespace monogram_entry_test {

namespace {

using vrimtest::NewRectShape;

// Position and size of one rectangle, not its corners; the name decides what the layout code makes
// of it.
struct Child
{
  const char* name;
  double x, y, w, h;
};

// A group whose children are rectangles named as given.
CDV_VrimObjectGroup* Template(const std::vector<Child>& children)
{
  // The group is returned on the heap. Callers either wrap it in a unique_ptr or pass it on to a
  // tag through SaveMonogram.
  auto* group = new CDV_VrimObjectGroup();
  for (const Child& c : children) {
    CDV_VrimObjectShape* s = NewRectShape(c.x, c.y, c.w, c.h);
    s->SetName(c.name);
    group->AddChild(s);
  }
  return group;
}

// A monogram file of the kind F with the template and extra lists of the given sizes.
template <class F>
std::string SaveMonogram(const vrimtest::TempDir& dir, const std::string& name, const char* title,
                         CDV_VrimObject* object, std::vector<int> lists = {}, bool marked = false)
{
  F file;
  auto* header = new CDV_VrimDigiFile_TagHeader();
  header->SetTitle(title);
  file.SetHeader(header);
  // The contents tag has to match the file's kind, so it is chosen at run time from the kind that
  // F reports.
  CDV_VrimDigiFile_TagContents* tag = nullptr;
  if (file.GetKind() == kDigiKindMonogramText)
    tag = new CDV_VrimDigiFile_TagContentsMonogramText();
  else
    tag = new CDV_VrimDigiFile_TagContentsMonogramFrame();
  EXPECT_TRUE(tag->SetObject(object));
  file.SetContents(tag);
  // Each number in "lists" becomes one extra tag. Items are named by list letter and position, so
  // {3, 2} gives A0, A1, A2, B0, B1, and a name tells where an item came from.
  for (size_t l = 0; l < lists.size(); ++l) {
    auto* extra = new CDV_VrimDigiFile_TagContentsExtra();
    for (int i = 0; i < lists[l]; ++i) {
      CDV_VrimObjectShape* s = NewRectShape(0, 0, 10 + i, 10);
      s->SetName((std::string(1, static_cast<char>('A' + l)) + std::to_string(i)).c_str());
      extra->AddObject(s);
    }
    file.AddExtra(extra);
  }
  // This flag is what later shows up as the entry's read-only state.
  if (marked)
    file.m_nContentFlags |= kDigiFlagMarked;
  const std::string path = dir.File(name);
  // A failed save is recorded here, but the path is returned anyway, so the loading step in the
  // test will then fail too.
  EXPECT_TRUE(file.SaveToFile(CDV_Path(path), 0, nullptr));
  return path;
}

// The arguments are edges, unlike the x, y, width and height used to build the children.
void ExpectBox(const CDV_VrimMonogramBox& box, double l, double t, double r, double b)
{
  EXPECT_DOUBLE_EQ(box.left, l);
  EXPECT_DOUBLE_EQ(box.top, t);
  EXPECT_DOUBLE_EQ(box.right, r);
  EXPECT_DOUBLE_EQ(box.bottom, b);
}

// Building a std::string from a null pointer is undefined, so a string without a buffer is read as
// empty.
std::string Text(const CDV_String& s) { return s.GetBuffer() ? s.GetBuffer() : ""; }

// Child names in the order they are added, with the letter count and big-middle flag they should
// lead to.
struct LayoutCase
{
  std::vector<const char*> names;
  int64_t letters;
  int64_t bigMiddle;
};

class MonogramLayoutCodes : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(MonogramLayoutCodes, LastCodeDecidesTheLetterCount)
{
  std::vector<Child> children;
  // Children sit 30 apart and are 20 wide, so they never overlap and just their names differ in
  // meaning.
  double x = 0;
  for (const char* n : GetParam().names) {
    children.push_back({n, x, 0, 20, 20});
    x += 30;
  }
  std::unique_ptr<CDV_VrimObjectGroup> group(Template(children));
  CDV_VrimMonogramLayout layout;
  ComputeMonogramLayout(*group, layout);
  EXPECT_EQ(layout.m_nLetterCount, GetParam().letters);
  EXPECT_EQ(layout.m_nBigMiddle, GetParam().bigMiddle);
}

// Names are read in order and later codes overwrite earlier ones: L1, L0 ends at 0. A plain code
// changes the count but not the flag, so LG3M, L1 gives 1 letter with the flag still set, while
// LG3V clears it. Codes are case sensitive, hence 0 for "l1", and a name that is no code, such as
// "frame", changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, MonogramLayoutCodes,
                         ::testing::Values(LayoutCase{{"L1", "L2", "L3"}, 3, 0}, LayoutCase{{"LG3M"}, 3, 1},
                                           LayoutCase{{"l1"}, 0, 0}, LayoutCase{{"L1", "L0"}, 0, 0},
                                           LayoutCase{{"LG3M", "L1"}, 1, 1}, LayoutCase{{"LG3M", "LG3V"}, 3, 0},
                                           LayoutCase{{"V2H1", "LG4"}, 4, 0}, LayoutCase{{"L4", "frame"}, 4, 0}));

// The common corner is (10, 20), the smallest left and top of all children. The third rectangle at
// (90, 25), 30 by 30, thus becomes left 80, top 5, right 110, bottom 35. Boxes without a child of
// their own stay zero.
TEST(MonogramLayout, BoxesAreRelativeToTheTemplateCorner)
{
  std::unique_ptr<CDV_VrimObjectGroup> group(
      Template({{"L1", 10, 20, 30, 40}, {"L2", 50, 20, 30, 40}, {"L3", 90, 25, 30, 30}}));
  CDV_VrimMonogramLayout layout;
  ComputeMonogramLayout(*group, layout);
  ExpectBox(layout.m_LetterBox[0], 0, 0, 30, 40);
  ExpectBox(layout.m_LetterBox[1], 40, 0, 70, 40);
  ExpectBox(layout.m_LetterBox[2], 80, 5, 110, 35);
  ExpectBox(layout.m_LetterBox[3], 0, 0, 0, 0);
  ExpectBox(layout.m_GroupBox, 0, 0, 0, 0);
}

// The name must be exactly "TEXT"; with "text" the whole frame is used, moved to the origin. In
// the second template the corner is (5, 5), so a child at (25, 15) of 40 by 20 becomes 20, 10, 60,
// 30.
TEST(MonogramTextBox, TextChildOrTheWholeFrame)
{
  std::unique_ptr<CDV_VrimObjectGroup> plain(Template({{"edge", 5, 5, 100, 60}, {"text", 20, 20, 10, 10}}));
  CDV_VrimMonogramTextBox box;
  ComputeMonogramTextBox(*plain, box);
  ExpectBox(box, 0, 0, 100, 60);
  std::unique_ptr<CDV_VrimObjectGroup> framed(Template({{"edge", 5, 5, 100, 60}, {"TEXT", 25, 15, 40, 20}}));
  ComputeMonogramTextBox(*framed, box);
  ExpectBox(box, 20, 10, 60, 30);
}

TEST(MonogramTextEntry, LayoutLoadsTheTemplateFirstAndItemsFollowEachList)
{
  vrimtest::TempDir dir;
  const std::string path = SaveMonogram<CDV_VrimDigiMonogramText>(
      dir, "abc.vrimmgt", "Classic", Template({{"L1", 0, 0, 20, 20}, {"LG3M", 30, 0, 60, 20}}), {3, 2}, true);
  CDV_VrimFileEntryVrimMonogramText entry;
  // Level 1 reads the texts and flags but not the template, which is why the preview is still
  // missing below.
  ASSERT_TRUE(entry.SetFromContentPath(CDV_Path(path), 1));
  EXPECT_EQ(entry.m_nKind, 14);
  EXPECT_EQ(Text(entry.m_strTitle), "Classic");
  EXPECT_EQ(entry.m_bReadOnly, 1);
  EXPECT_FALSE(entry.IsPreviewLoaded());
  // The layout needs the template's rectangles, so GetLayout loads the preview on its own before
  // it measures anything.
  const CDV_VrimMonogramLayout& layout = entry.GetLayout();
  EXPECT_TRUE(entry.IsPreviewLoaded());
  EXPECT_EQ(layout.m_nLetterCount, 3);
  EXPECT_EQ(layout.m_nBigMiddle, 1);
  // The LG3M child spans 30 to 90. It fills the group box, and being the last code it also sets
  // the count to 3.
  ExpectBox(layout.m_GroupBox, 30, 0, 90, 20);
  // The layout is worked out once and kept; a second call returns the same object.
  EXPECT_EQ(&entry.GetLayout(), &layout);

  ASSERT_TRUE(entry.BuildItemList());
  ASSERT_EQ(entry.m_Items.size(), 5u);
  const char* names[] = {"A0", "A1", "A2", "B0", "B1"};
  // Item numbers start again at 0 in each list, so a number alone does not identify an item; its
  // list is needed too.
  const int64_t numbers[] = {0, 1, 2, 0, 1};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Text(entry.m_Items[i]->m_strName), names[i]);
    EXPECT_EQ(entry.m_Items[i]->m_nItem, numbers[i]);
  }
  EXPECT_EQ(Text(entry.FindItem(CDV_String("B1"))->m_strName), "B1");
  // The search is case sensitive, and a name that is not found yields the first item instead of
  // null.
  EXPECT_EQ(Text(entry.FindItem(CDV_String("b1"))->m_strName), "A0");
  // The first argument is the number within the list, the second the list. The caller owns the
  // returned object.
  std::unique_ptr<CDV_VrimObject> item(entry.LoadItemObject(2, 0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Text(item->m_strName), "A2");
  // A number past the end gives null and does not run on into the second list, so B0 is not
  // returned.
  EXPECT_EQ(entry.LoadItemObject(3, 0), nullptr);  // the first list has three
  EXPECT_FALSE(entry.AddItem(nullptr));

  // A frame file is not taken by a text entry.
  const std::string frame = SaveMonogram<CDV_VrimDigiMonogramFrame>(dir, "f.vrimmgf", "Frame",
                                                                      Template({{"TEXT", 0, 0, 5, 5}}));
  CDV_VrimFileEntryVrimMonogramText other;
  // A refused content file stays with the caller, so the test deletes it at the end.
  auto* frameFile = new CDV_VrimDigiMonogramFrame();
  ASSERT_TRUE(frameFile->LoadFile(CDV_Path(frame), 3));
  EXPECT_FALSE(other.SetFromContentFile(frameFile, CDV_Path(frame)));
  EXPECT_EQ(other.m_pContentFile, nullptr);
  delete frameFile;
}

// A zero layout is returned but not stored, so m_pGeometry stays null and a later call can still
// measure a template that has been loaded meanwhile.
TEST(MonogramTextEntry, LayoutWithoutATemplateIsZeroAndNotKept)
{
  CDV_VrimFileEntryVrimMonogramText entry;
  const CDV_VrimMonogramLayout& layout = entry.GetLayout();
  EXPECT_EQ(layout.m_nLetterCount, 0);
  EXPECT_EQ(entry.m_pGeometry, nullptr);
  ASSERT_TRUE(entry.BuildItemList());
  EXPECT_TRUE(entry.m_Items.empty());
}

TEST(MonogramFrameEntry, TextBoxAndSingleItem)
{
  vrimtest::TempDir dir;
  const std::string path = SaveMonogram<CDV_VrimDigiMonogramFrame>(
      dir, "oval.vrimmgf", "Oval", Template({{"edge", 0, 0, 120, 80}, {"TEXT", 20, 20, 80, 40}}));
  CDV_VrimFileEntryVrimMonogramFrame entry;
  ASSERT_TRUE(entry.SetFromContentPath(CDV_Path(path), 1));
  EXPECT_EQ(entry.m_nKind, 13);
  EXPECT_EQ(entry.m_bReadOnly, 0);
  ExpectBox(entry.GetTextBox(), 20, 20, 100, 60);
  ASSERT_TRUE(entry.BuildItemList());
  // A frame always lists one item numbered 0, though the file has no extra lists, and so there is
  // no object to load for it.
  ASSERT_EQ(entry.m_Items.size(), 1u);
  EXPECT_EQ(entry.m_Items[0]->m_nItem, 0);
  EXPECT_EQ(entry.LoadItemObject(0, 0), nullptr);
}

TEST(MonogramBundleFolder, PartsOfTheBundleKindWithItsPathAndDate)
{
  vrimtest::TempDir dir;
  const std::string a = SaveMonogram<CDV_VrimDigiMonogramText>(
      dir, "a.vrimmgt", "First", Template({{"L1", 0, 0, 20, 20}, {"edge", 0, 0, 40, 40}}));
  const std::string b = SaveMonogram<CDV_VrimDigiMonogramText>(
      dir, "b.vrimmgt", "Second", Template({{"L1", 0, 0, 20, 20}, {"L2", 30, 0, 20, 20}}), {2}, true);
  const std::string f = SaveMonogram<CDV_VrimDigiMonogramFrame>(dir, "f.vrimmgf", "Lost Frame",
                                                                Template({{"TEXT", 0, 0, 5, 5}}));
  CDV_VrimDigiBundleMonogramText writer(2);
  // The frame sits between the two text members, so the folder must skip it and still keep the
  // others in order.
  for (const std::string& m : {a, f, b})
    ASSERT_TRUE(writer.AddMemberPath(CDV_Path(m)));
  const std::string bundle = dir.File("set.vrimmgt");
  ASSERT_TRUE(writer.Save(CDV_Path(bundle), 0));

  CDV_VrimFileEntryFolderVrimBundleMonogramText folder;
  EXPECT_EQ(folder.m_nFolderKind, 21);
  EXPECT_TRUE(folder.IsBundleFolder());
  ASSERT_TRUE(folder.SetFromBundle(CDV_Path(bundle), 1));
  ASSERT_EQ(folder.m_Files.size(), 2u);  // the frame member is left out
  // The cast checks the concrete class: parts of a bundle are a type of their own, not plain text
  // entries.
  auto* first = dynamic_cast<CDV_VrimFileEntryVrimBundleMonogramTextPart*>(folder.m_Files[0]);
  auto* second = dynamic_cast<CDV_VrimFileEntryVrimBundleMonogramTextPart*>(folder.m_Files[1]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Text(first->m_strTitle), "First");
  EXPECT_EQ(Text(second->m_strTitle), "Second");
  EXPECT_EQ(Text(second->m_strExtension), "vrimmgt");
  // A part has no file of its own, so path and date are those of the bundle.
  EXPECT_EQ(second->m_Path.GetPathString(), bundle);
  EXPECT_EQ(Text(second->m_strDate), CDV_VrimFileEntry::FileDateText(CDV_Path(bundle)));
  // Read-only is taken from each member, not from the bundle: just the second was saved as marked.
  EXPECT_EQ(first->m_bReadOnly, 0);
  EXPECT_EQ(second->m_bReadOnly, 1);
  EXPECT_EQ(second->m_pParent, &folder);

  // The member's own items and template, read at its place in the bundle.
  std::unique_ptr<CDV_VrimObject> item(second->LoadItemObject(1, 0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Text(item->m_strName), "A1");
  ASSERT_TRUE(first->LoadPreview());
  // The member's names are L1 and "edge"; the latter is no code, so the count stays 1. This also
  // shows that the first member's template was read, not the second's with its two letters.
  EXPECT_EQ(first->GetLayout().m_nLetterCount, 1);

  CDV_VrimFileEntryFolderVrimBundleMonogramFrame frames;
  EXPECT_EQ(frames.m_nFolderKind, 20);
  // A bundle that does not exist is reported as a failure.
  EXPECT_FALSE(frames.SetFromBundle(CDV_Path(dir.File("none.vrimmgf")), 1));
}

}  // namespace

}  // namespace monogram_entry_test
