// The commands that put many objects into a new container or take them out of one, at the size of
// a large drawing (100,000 squares), through the workspace's dispatch: Group, Ungroup, Make Clip
// Path, Merge and Break Apart each give their result, and one Undo puts the page back exactly as
// it was (every object's kind, name, clip, place in its container and points).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QtWidgets/QLineEdit>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "effects/fx/CDV_VrimFxDialog.h"
#include "foundation/CDV_Platform.h"
#include "geometry/CDV_VrimSubpath.h"

namespace large_structure_test {

using namespace cmdtest;

namespace {

constexpr int64_t kSquares = 100000;
// Squares of 5 units, 10 apart, 400 to a row.
constexpr double kSide = 5.0;
constexpr double kStep = 10.0;
constexpr int64_t kRow = 400;

double SquareLeft(int64_t i)
{
  return kStep * static_cast<double>(i % kRow);
}
double SquareTop(int64_t i)
{
  return kStep * static_cast<double>(i / kRow);
}

// One line per object, its subtree's below it indented: kind, name, clip mode, and the points of
// its own subpaths (exact numbers).
void Describe(CDV_VrimObject* object, int depth, std::string& out)
{
  char line[160];
  int clip = 0;
  object->GetClip(clip);
  std::snprintf(line, sizeof(line), "%*skind %d clip %d name %s:", depth, "", static_cast<int>(object->m_nKind), clip,
                object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "");
  out += line;
  CDV_VrimPathList& list = object->GetOwnPathList();
  for (int64_t s = 0; s < list.GetSubpathCount(); ++s)
  {
    const CDV_VrimSubpath* subpath = list.GetSubpath(s);
    out += subpath->m_bClosed ? " [" : " (";
    for (const CDV_VrimPathPoint* point : subpath->m_vecPoints)
    {
      std::snprintf(line, sizeof(line), " %.17g,%.17g", point->m_dX, point->m_dY);
      out += line;
    }
    out += subpath->m_bClosed ? " ]" : " )";
  }
  out += "\n";
  for (CDV_VrimObject* child : object->m_vecChildren)
    Describe(child, depth + 1, out);
}

class LargeStructure : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallGroupingHooks();
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
  }

  // The square of index i, named by it.
  static CDV_VrimObject* Square(int64_t i)
  {
    CDV_VrimObject* shape = vrimtest::NewRectShape(SquareLeft(i), SquareTop(i), kSide, kSide);
    shape->SetName(("s" + std::to_string(i)).c_str());
    return shape;
  }
  // The squares side by side on the page, each selected.
  void AddSelectedSquares()
  {
    std::vector<CDV_VrimObject*> squares;
    squares.reserve(kSquares);
    for (int64_t i = 0; i < kSquares; ++i)
    {
      squares.push_back(Square(i));
      m_pPage->GetRoot()->AddChild(squares.back());
    }
    m_pPage->GetSelection()->AddObjects(squares, true);
  }
  // One selected group of the squares (square 0 its bottom child).
  CDV_VrimObject* AddSelectedGroup()
  {
    auto* group = new CDV_VrimObjectGroup();
    group->SetName("<group>");
    for (int64_t i = 0; i < kSquares; ++i)
      group->AddChild(Square(i));
    m_pPage->GetRoot()->AddChild(group);
    m_pPage->GetSelection()->AddObject(group, false, true);
    return group;
  }

  // The squares in a selected group named "<clipped>" that a rectangle, its last child, clips:
  // the rectangle takes the first 200 columns whole, crosses column 200 (x 2000 to 2005) at
  // x 2002.5 and leaves the other 199 outside.
  static constexpr int64_t kRows = kSquares / kRow, kInside = 200;
  static constexpr double kClipRight = 2002.5;
  CDV_VrimObject* AddSelectedClippingGroup()
  {
    auto* clipping = new CDV_VrimObjectGroup();
    clipping->SetName("<clipped>");
    for (int64_t i = 0; i < kSquares; ++i)
      clipping->AddChild(Square(i));
    // (Clear of the squares' strokes, a unit wide, on the other three sides.)
    CDV_VrimObject* clip = vrimtest::NewRectShape(-kStep, -kStep, kClipRight + kStep, kStep * (kRows + 2));
    clipping->AddChild(clip);
    clipping->SetClip(1);
    m_pPage->GetRoot()->AddChild(clipping);
    m_pPage->GetSelection()->AddObject(clipping, false, true);
    return clipping;
  }

  std::string Design()
  {
    std::string out;
    Describe(m_pPage->GetRoot(), 0, out);
    return out;
  }
  int64_t Steps() { return m_pDocument->m_pUndoManager->GetCount(); }
  void Run(const char* code) { m_Workspace.OnCommand(CodeOf(code)); }
  CDV_VrimObject* Top(int64_t i) { return m_pPage->GetRoot()->GetChild(i); }

  // Runs the command on the page as it stands, checks its result, then one Undo: the page is
  // back as it was before the command.
  void RunAndUndo(const char* code, const std::function<void()>& expectResult)
  {
    const std::string before = Design();
    Run(code);
    EXPECT_EQ(Steps(), 1) << code;
    expectResult();
    Run("undV");
    // Compared as a whole only when the first difference is not found: 100,000 lines would not
    // help the reader.
    const std::string after = Design();
    size_t at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at])
      ++at;
    EXPECT_EQ(at, before.size()) << code << ": the page after Undo differs at\n"
                                 << before.substr(before.rfind('\n', at) + 1, 200) << "\nfrom\n"
                                 << after.substr(after.rfind('\n', at) + 1, 200);
    EXPECT_EQ(after.size(), before.size()) << code;
  }

  // The squares, in order, are the container's children (square 0 its first).
  static void ExpectSquaresIn(CDV_VrimObject* container)
  {
    ASSERT_EQ(container->GetChildCount(), kSquares);
    for (int64_t i = 0; i < kSquares; ++i)
    {
      const char* name = container->GetChild(i)->m_strName.GetBuffer();
      if (!name || std::string(name) != "s" + std::to_string(i))
      {
        ADD_FAILURE() << "child " << i << " is " << (name ? name : "(none)");
        return;
      }
    }
  }

  ScopedUndoFiles m_undo;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
};

}  // namespace

TEST_F(LargeStructure, GroupOfAHundredThousandSquaresTakesThemInTheirOrderAndUndoPutsThemBack)
{
  AddSelectedSquares();
  RunAndUndo("mObg", [&] {
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* group = Top(0);
    EXPECT_STREQ(group->m_strName.GetBuffer(), "<group>");
    ExpectSquaresIn(group);
    ASSERT_EQ(m_pPage->GetSelection()->GetCount(), 1);
    EXPECT_EQ(m_pPage->GetSelection()->GetObject(0), group);
    // The group's box is that of every square.
    const CDV_Box2d box = group->GetBoundsInternal();
    EXPECT_EQ(box.minX, 0.0);
    EXPECT_EQ(box.minY, 0.0);
    EXPECT_EQ(box.maxX, SquareLeft(kRow - 1) + kSide);
    EXPECT_EQ(box.maxY, SquareTop(kSquares - 1) + kSide);
  });
}

TEST_F(LargeStructure, UngroupOfAHundredThousandSquaresLeavesThemSelectedInTheirOrderAndUndoRegroups)
{
  AddSelectedGroup();
  RunAndUndo("mObu", [&] {
    ExpectSquaresIn(m_pPage->GetRoot());
    EXPECT_EQ(m_pPage->GetSelection()->GetCount(), kSquares);
    EXPECT_TRUE(m_pPage->GetSelection()->Contains(Top(0)));
    EXPECT_TRUE(m_pPage->GetSelection()->Contains(Top(kSquares - 1)));
  });
}

// Undo of that Ungroup gives the group back selected, Redo the squares again, each from the
// step's page as it was written: every square in its order, and the selection of each side.
TEST_F(LargeStructure, UndoAndRedoOfAnUngroupOfAHundredThousandSquaresGiveEachSideWithItsSelection)
{
  AddSelectedGroup();
  const std::string grouped = Design();
  Run("mObu");
  const std::string ungrouped = Design();
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), kSquares);
  for (int round = 0; round < 2; ++round)
  {
    Run("undV");
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1) << round;
    ExpectSquaresIn(Top(0));
    EXPECT_EQ(Design(), grouped) << round;
    ASSERT_EQ(m_pPage->GetSelection()->GetCount(), 1) << round;
    EXPECT_EQ(m_pPage->GetSelection()->GetObject(0), Top(0)) << round;
    Run("redV");
    ExpectSquaresIn(m_pPage->GetRoot());
    EXPECT_EQ(Design(), ungrouped) << round;
    EXPECT_EQ(m_pPage->GetSelection()->GetCount(), kSquares) << round;
    EXPECT_TRUE(m_pPage->GetSelection()->Contains(Top(0))) << round;
    EXPECT_TRUE(m_pPage->GetSelection()->Contains(Top(kSquares - 1))) << round;
  }
}

TEST_F(LargeStructure, MakeClipPathOfAHundredThousandSquaresClipsByTheBackmostAndUndoTakesItApart)
{
  AddSelectedSquares();
  RunAndUndo("mCPm", [&] {
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* group = Top(0);
    int clip = 0;
    group->GetClip(clip);
    EXPECT_EQ(clip, 1);
    ExpectSquaresIn(group);
  });
}

// Ungroup of a clipping group of the squares whose clip, a rectangle, takes the first 200 columns
// whole, crosses column 200 (x 2000 to 2005) at x 2002.5 and leaves the other 199 outside: what the
// mat showed stays. Row by row, columns 0-199 come out as they were, unclipped; each square of
// column 200 comes out in a group of its own that a copy of the clip clips; the rest are gone.
TEST_F(LargeStructure, UngroupOfAClippingGroupOfAHundredThousandSquaresKeepsWhatItsClipShowedAndUndoPutsItBack)
{
  AddSelectedClippingGroup();
  RunAndUndo("mObu", [&] {
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), kRows * (kInside + 1));
    for (int64_t row = 0; row < kRows; ++row)
      for (int64_t column = 0; column <= kInside; ++column)
      {
        CDV_VrimObject* out = Top(row * (kInside + 1) + column);
        const std::string square = "s" + std::to_string(row * kRow + column);
        int mode = 0;
        out->GetClip(mode);
        const char* name = out->m_strName.GetBuffer();
        if (column < kInside)
        {
          if (!name || name != square || mode != 0 || out->GetChildCount() != 0)
          {
            ADD_FAILURE() << "row " << row << ", column " << column << ": " << (name ? name : "(none)") << ", clip "
                          << mode;
            return;
          }
          continue;
        }
        // The square across the clip's edge, and the copy of the clip after it.
        ASSERT_EQ(out->GetChildCount(), 2) << "row " << row;
        EXPECT_EQ(mode, 1) << "row " << row;
        ASSERT_STREQ(out->GetChild(0)->m_strName.GetBuffer(), square.c_str()) << "row " << row;
        const CDV_VrimSubpath* edge = out->GetChild(1)->GetOwnPathList().GetSubpath(0);
        ASSERT_NE(edge, nullptr) << "row " << row;
        double right = -1.0;
        for (const CDV_VrimPathPoint* point : edge->m_vecPoints)
          right = std::max(right, point->m_dX);
        ASSERT_EQ(right, kClipRight) << "row " << row;
      }
  });
}

// Object > Duplicate (two columns: the copy one width of the group and the window's gap of 0.2
// inch to the right), Edit > Copy then Paste (a quarter inch right and down) and Layer > Duplicate
// Layer (in its place, in front) of the clipping group: the copy shows what the original shows, moved so far, and it is a clipping group of the
// same squares in their order and the same clip; the original stays as it was.
TEST_F(LargeStructure, EachWayOfCopyingAClippingGroupOfAHundredThousandSquaresGivesACopyShowingWhatItShowsMoved)
{
  struct Way
  {
    const char* name;
    std::function<void()> run;
    const char* copyName;
    double dx, dy;  // units, 96 to the inch
    int selected;   // what is selected after it: 0 nothing, 1 the copy, 2 the original
  };
  const Way ways[] = {
      {"Object > Duplicate",
       [this] {
         uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf("mOdu")) ? int64_t(1) : int64_t(0); },
                          [] {
                            ASSERT_TRUE(uitest::EnterText(uitest::Find<QLineEdit>("eCol"), "2"));
                            uitest::ClickOrFail("ok  ");
                          });
         uitest::Flush();
       },
       "<clipped> <dup>", 2021.7, 0.0, 0},
      {"Edit > Copy, Edit > Paste",
       [this] {
         Run("copy");
         Run("past");
       },
       "<clipped> (1)", 24.0, 24.0, 1},
      {"Layer > Duplicate Layer", [this] { Run("mLyc"); }, "<clipped>", 0.0, 0.0, 2},
  };
  InstallFxDialogs();
  const CDV_VrimDocumentHooks saved = GetDocumentHooks();
  GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int cloneFlags, int attributeFlags) {
    return source ? source->Clone(cloneFlags, attributeFlags) : nullptr;
  };
  CDV_HeadlessClipboard clipboard;
  SetClipboardBackend(&clipboard);
  for (const Way& way : ways)
  {
    SCOPED_TRACE(way.name);
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
    CDV_VrimObject* original = AddSelectedClippingGroup();
    const std::string before = Design();
    const CDV_Box2d shown = original->GetBounds();
    // The squares of the rows, the columns the clip shows.
    EXPECT_EQ(shown.minX, 0.0);
    EXPECT_EQ(shown.minY, 0.0);
    EXPECT_EQ(shown.maxX, kClipRight);
    EXPECT_EQ(shown.maxY, kStep * (kRows - 1) + kSide);
    way.run();
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 2);
    ASSERT_EQ(Top(0), original);
    CDV_VrimObject* copy = Top(1);
    ASSERT_EQ(m_pPage->GetSelection()->GetCount(), way.selected == 0 ? 0 : 1);
    if (way.selected != 0)
      EXPECT_EQ(m_pPage->GetSelection()->GetObject(0), way.selected == 1 ? copy : original);
    EXPECT_STREQ(copy->m_strName.GetBuffer(), way.copyName);
    int clip = 0;
    copy->GetClip(clip);
    EXPECT_EQ(clip, 1);
    ASSERT_EQ(copy->GetChildCount(), kSquares + 1);
    for (int64_t i = 0; i < kSquares; ++i)
      if (copy->GetChild(i)->m_strName.GetBuffer() != "s" + std::to_string(i))
      {
        ADD_FAILURE() << "child " << i << " is " << copy->GetChild(i)->m_strName.GetBuffer();
        break;
      }
    const CDV_Box2d moved = copy->GetBounds();
    EXPECT_NEAR(moved.minX, way.dx, 1e-9);
    EXPECT_NEAR(moved.minY, way.dy, 1e-9);
    EXPECT_NEAR(moved.maxX, kClipRight + way.dx, 1e-9);
    EXPECT_NEAR(moved.maxY, kStep * (kRows - 1) + kSide + way.dy, 1e-9);
    // The original, back alone on the page, as it was.
    m_pPage->GetSelection()->DeselectAll();
    m_pPage->GetRoot()->RemoveChild(copy, true, nullptr);
    EXPECT_EQ(Design(), before);
  }
  SetClipboardBackend(nullptr);
  GetDocumentHooks() = saved;
}

TEST_F(LargeStructure, MergeOfAHundredThousandSquaresMakesOneShapeOfTheirOutlinesAndUndoSplitsItAgain)
{
  AddSelectedSquares();
  RunAndUndo("mOmg", [&] {
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
    CDV_VrimPathList& list = Top(0)->GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), kSquares);
    // The outlines in the page's order, back to front: the last one is the last square's.
    EXPECT_EQ(list.GetSubpath(kSquares - 1)->m_vecPoints[0]->m_dX, SquareLeft(kSquares - 1));
    EXPECT_EQ(list.GetSubpath(kSquares - 1)->m_vecPoints[0]->m_dY, SquareTop(kSquares - 1));
  });
}

TEST_F(LargeStructure, BreakApartOfAShapeOfAHundredThousandOutlinesMakesAShapeOfEachAndUndoJoinsThem)
{
  AddSelectedSquares();
  Run("mOmg");
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  m_pDocument->m_pUndoManager->Clear();
  RunAndUndo("mObb", [&] {
    // The pieces come in a folder in the shape's place, one outline each.
    ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
    CDV_VrimObject* folder = Top(0);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    ASSERT_EQ(folder->GetChildCount(), kSquares);
    for (int64_t i = 0; i < kSquares; i += 997)
    {
      CDV_VrimPathList& list = folder->GetChild(i)->GetOwnPathList();
      ASSERT_EQ(list.GetSubpathCount(), 1) << i;
      EXPECT_EQ(list.GetSubpath(0)->m_vecPoints[0]->m_dX, SquareLeft(i)) << i;
      EXPECT_EQ(list.GetSubpath(0)->m_vecPoints[0]->m_dY, SquareTop(i)) << i;
    }
  });
}

}  // namespace large_structure_test
