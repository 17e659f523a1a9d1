// Undo and redo of large edits through the workspace's own commands (the Delete key on the mat
// view, a drag of the select tool, Edit > Undo and Edit > Redo) over real undo files: 20,000
// objects, some of them groups, come back with their places in the stack, their exact geometry,
// their colours, their groups and their selection.
#include "WorkspaceEditTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/ScopedObjectImporter.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"

namespace undo_many_objects_test {

using namespace wsedit;

namespace {

constexpr int kTopLevel = 20000;

class NullPeer : public CDV_VrimMatViewPeer
{
public:
  void Redraw() override {}
  void RedrawRect(const DV_RECT&) override {}
  void SetCursorKind(int32_t, int64_t, int64_t) override {}
  void ShowTextCursor(bool) override {}
  void GetClientSize(int64_t& w, int64_t& h) override { w = 1280, h = 800; }
};

// One object of the page as the test compares it: where it sits, its exact box, its colours and
// the ids of its parent and children.
struct Entry
{
  int64_t id = 0;
  int64_t parent = 0;
  int64_t index = 0;
  CDV_Box2d box;
  CDV_Color fill, stroke;
  std::vector<int64_t> children;
};

class UndoManyObjectsTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    m_undo.Install();
    WorkspaceEditTest::SetUp();
    m_pDocument->SetMatSize(24, 24);
    m_mat = std::make_unique<SDV_WorkspaceMatView>(&m_workspace);
    m_mat->view.SetPeer(&m_peer);
    m_mat->view.SetMatSize(0, 24, 24);
    m_mat->view.FitDocument();
    m_workspace.SetMatView(&m_mat->view);
    m_mat->view.SetTool(0, true);
    // Squares at uneven places with their own colours; every tenth top-level object a group of
    // two of them.
    for (int i = 0; i < kTopLevel; ++i)
    {
      const double left = 0.5 + 0.1613 * (i % 140) + 1e-7 * i, top = 0.5 + 0.1579 * (i / 140) / 7.0;
      CDV_VrimObject* object = Square(left, top, i);
      if (i % 10 == 3)
      {
        auto* group = new CDV_VrimObjectGroup();
        group->AddChild(object);
        group->AddChild(Square(left + 0.031, top + 0.047, i + 1));
        group->RecomputeBoundsFromChildren();
        object = group;
      }
      Page()->AddObject(object, 0, nullptr);
    }
  }
  void TearDown() override
  {
    m_workspace.SetMatView(nullptr);
    m_mat.reset();
    WorkspaceEditTest::TearDown();
  }
  static CDV_VrimObject* Square(double left, double top, int i)
  {
    CDV_VrimObject* o = vrimseltest::NewRect(left, top, 0.1 + 1e-5 * (i % 7), 0.1);
    o->RecomputeBoundsFromPaths();
    o->SetFillType(1);
    o->SetFillColor(CDV_Color((i % 255) / 255.0, (i % 13) / 13.0, 0.5));
    o->SetStrokeColor(CDV_Color(0.25, (i % 17) / 17.0, (i % 11) / 11.0));
    return o;
  }
  static void Collect(CDV_VrimObject* parent, std::vector<Entry>& out)
  {
    for (int64_t i = 0; i < parent->GetChildCount(); ++i)
    {
      CDV_VrimObject* o = parent->GetChild(i);
      Entry e;
      e.id = o->m_nId;
      e.parent = parent->m_nId;
      e.index = i;
      e.box = o->GetBounds();
      o->GetFillColor(e.fill);
      o->GetStrokeColor(e.stroke);
      for (CDV_VrimObject* child : o->m_vecChildren)
        e.children.push_back(child->m_nId);
      out.push_back(e);
      Collect(o, out);
    }
  }
  std::vector<Entry> Entries() const
  {
    std::vector<Entry> out;
    Collect(m_workspace.GetCurrentPage()->GetRoot(), out);
    return out;
  }
  std::vector<int64_t> SelectedIds()
  {
    std::vector<int64_t> ids;
    for (CDV_VrimObject* o : Sel()->GetObjects())
      ids.push_back(o->m_nId);
    return ids;
  }
  // The first difference between two pages, the boxes of the second moved by (dx, dy); "" when
  // they agree: the same objects in the same places, boxes within 1e-9, the same colours.
  static std::string Mismatch(const std::vector<Entry>& want, const std::vector<Entry>& got, double dx = 0,
                              double dy = 0)
  {
    if (want.size() != got.size())
      return "objects: " + std::to_string(want.size()) + " wanted, " + std::to_string(got.size()) + " found";
    for (size_t i = 0; i < want.size(); ++i)
    {
      const Entry &w = want[i], &g = got[i];
      char where[96];
      std::snprintf(where, sizeof(where), "object %zu (id %lld): ", i, static_cast<long long>(w.id));
      if (w.id != g.id || w.parent != g.parent || w.index != g.index || w.children != g.children)
        return where + std::string("another object, parent, place or children (id ") + std::to_string(g.id) + ")";
      const double wanted[4] = {w.box.minX + dx, w.box.minY + dy, w.box.maxX + dx, w.box.maxY + dy};
      const double found[4] = {g.box.minX, g.box.minY, g.box.maxX, g.box.maxY};
      for (int k = 0; k < 4; ++k)
        if (std::fabs(wanted[k] - found[k]) > 1e-9)
          return where + std::string("box value ") + std::to_string(k) + " is off by " +
                 std::to_string(found[k] - wanted[k]);
      if (!(w.fill == g.fill) || !(w.stroke == g.stroke))
        return where + std::string("another colour");
    }
    return "";
  }
  // The page as a delete of the objects with the ids must leave it: every other object in its
  // order, each place in its parent counted anew, a group's box the union of its remaining
  // children's.
  static std::vector<Entry> WithoutObjects(const std::vector<Entry>& page, const std::set<int64_t>& ids)
  {
    std::set<int64_t> gone;
    std::vector<Entry> kept;
    std::map<int64_t, int64_t> places;
    for (const Entry& e : page)
    {
      if (ids.count(e.id) || gone.count(e.parent))
      {
        gone.insert(e.id);
        continue;
      }
      Entry k = e;
      k.index = places[e.parent]++;
      k.children.clear();
      for (int64_t child : e.children)
        if (!ids.count(child))
          k.children.push_back(child);
      kept.push_back(k);
    }
    std::map<int64_t, size_t> at;
    for (size_t i = 0; i < kept.size(); ++i)
      at[kept[i].id] = i;
    for (Entry& k : kept)
      if (!k.children.empty())
      {
        k.box = kept[at[k.children[0]]].box;
        for (int64_t child : k.children)
        {
          const CDV_Box2d& b = kept[at[child]].box;
          k.box = CDV_Box2d{std::min(k.box.minX, b.minX), std::min(k.box.minY, b.minY), std::max(k.box.maxX, b.maxX),
                            std::max(k.box.maxY, b.maxY)};
        }
      }
    return kept;
  }
  // Pressed on the first square, dragged by 1.0137 inch right and 0.4731 inch down in steps.
  void DragSelection()
  {
    const auto at = [this](double x, double y, int what) {
      double px = 0, py = 0;
      m_mat->view.DocumentToView(px, py, x, y);
      const int64_t ix = static_cast<int64_t>(px), iy = static_cast<int64_t>(py);
      if (what == 0)
        m_mat->view.OnMouseDown(ix, iy, 0);
      else if (what == 1)
        m_mat->view.OnMouseMove(ix, iy, 0);
      else
        m_mat->view.OnMouseUp(ix, iy, 0);
    };
    at(0.55, 0.55, 0);
    for (int i = 1; i <= 10; ++i)
      at(0.55 + 0.10137 * i, 0.55 + 0.04731 * i, 1);
    at(0.55 + 1.0137, 0.55 + 0.4731, 2);
  }

  ScopedUndoFiles m_undo;
  NullPeer m_peer;
  std::unique_ptr<SDV_WorkspaceMatView> m_mat;
};

TEST_F(UndoManyObjectsTest, DeleteAndUndoBringEveryObjectBackInItsPlaceWithItsSelection)
{
  const std::vector<Entry> whole = Entries();
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), kTopLevel);
  // Every third top-level object and every seventh one's second square (out of its group) go:
  // the gaps lie all over the stack and inside groups.
  for (int64_t i = 0; i < kTopLevel; ++i)
  {
    CDV_VrimObject* o = Page()->GetRoot()->GetChild(i);
    if (i % 3 == 0)
      Sel()->AddObject(o, false, false);
    else if (i % 7 == 0 && o->GetChildCount() == 2)
      Sel()->AddObject(o->GetChild(1), false, false);
  }
  const std::vector<int64_t> selected = SelectedIds();
  ASSERT_GT(selected.size(), 6000u);

  m_workspace.OnDelete();
  const std::vector<Entry> deleted = Entries();
  ASSERT_LT(deleted.size() + 6000, whole.size());
  EXPECT_TRUE(Sel()->GetObjects().empty());
  // Exactly the objects that were not selected stay, in their order and at their places.
  EXPECT_EQ(Mismatch(WithoutObjects(whole, std::set<int64_t>(selected.begin(), selected.end())), deleted), "");

  for (int round = 0; round < 3; ++round)
  {
    SCOPED_TRACE("round " + std::to_string(round));
    m_workspace.OnCommand(DV_FourCC("undV"));
    EXPECT_EQ(Mismatch(whole, Entries()), "");
    EXPECT_EQ(SelectedIds(), selected);
    m_workspace.OnCommand(DV_FourCC("redV"));
    EXPECT_EQ(Mismatch(deleted, Entries()), "");
    EXPECT_TRUE(Sel()->GetObjects().empty());
  }
}

TEST_F(UndoManyObjectsTest, UndoAndRedoOfAMoveOfAllPutEveryObjectAtItsExactPlace)
{
  const std::vector<Entry> before = Entries();
  m_workspace.OnSelectAll();
  const std::vector<int64_t> selected = SelectedIds();
  ASSERT_EQ(selected.size(), static_cast<size_t>(kTopLevel));
  DragSelection();
  ASSERT_EQ(m_workspace.GetUndoManager()->GetCount(), 1);
  const std::vector<Entry> moved = Entries();
  // Every object moved by the drag's one offset.
  ASSERT_FALSE(moved.empty());
  const double dx = moved[0].box.minX - before[0].box.minX, dy = moved[0].box.minY - before[0].box.minY;
  ASSERT_GT(dx, 0.5 * g_dUnitsPerInch);
  ASSERT_GT(dy, 0.2 * g_dUnitsPerInch);
  ASSERT_EQ(Mismatch(before, moved, dx, dy), "");

  for (int round = 0; round < 3; ++round)
  {
    SCOPED_TRACE("round " + std::to_string(round));
    m_workspace.OnCommand(DV_FourCC("undV"));
    EXPECT_EQ(Mismatch(before, Entries()), "");
    EXPECT_EQ(SelectedIds(), selected);
    m_workspace.OnCommand(DV_FourCC("redV"));
    EXPECT_EQ(Mismatch(moved, Entries()), "");
    EXPECT_EQ(SelectedIds(), selected);
  }
}

// The 20,000 objects in one folder, as an import brings a drawing in: the folder deleted with the
// Delete command comes back whole on undo, every object in its place, and goes again on redo.
TEST_F(UndoManyObjectsTest, DeleteAndUndoOfAFolderOfTwentyThousandBringItBackWhole)
{
  Page()->ClearObjects(nullptr);
  auto* folder = new CDV_VrimObjectGroupFolder();
  for (int i = 0; i < kTopLevel; ++i)
    folder->AddChild(Square(0.5 + 0.1613 * (i % 140), 0.5 + 0.1579 * (i / 140) / 7.0, i));
  ASSERT_TRUE(Page()->AddObject(folder, 0, nullptr));
  const std::vector<Entry> whole = Entries();
  ASSERT_EQ(whole.size(), static_cast<size_t>(1 + kTopLevel));
  Sel()->AddObject(folder, false, false);
  m_workspace.OnDelete();
  EXPECT_TRUE(Entries().empty());

  for (int round = 0; round < 2; ++round)
  {
    SCOPED_TRACE("round " + std::to_string(round));
    m_workspace.OnCommand(DV_FourCC("undV"));
    EXPECT_EQ(Mismatch(whole, Entries()), "");
    EXPECT_EQ(SelectedIds(), std::vector<int64_t>({folder->m_nId}));
    m_workspace.OnCommand(DV_FourCC("redV"));
    EXPECT_TRUE(Entries().empty());
  }
}

// File > Import of a drawing of 20,000 squares, each its own colour, in one folder: its undo step
// keeps the folder in memory and writes no item file; Edit > Undo takes the folder off and Edit >
// Redo puts it back whole, every object in its place with its colours.
TEST_F(UndoManyObjectsTest, AnImportOfTwentyThousandUndoesAndRedoesExactlyWithoutAnItemFile)
{
  Page()->ClearObjects(nullptr);
  vrimtest::ScopedObjectImporter svg("svg", [](const CDV_Path&, int64_t, int64_t, int64_t&) -> CDV_VrimObject* {
    auto* folder = new CDV_VrimObjectGroupFolder();
    for (int i = 0; i < kTopLevel; ++i)
      folder->AddChild(Square(0.5 + 0.1613 * (i % 140), 0.5 + 0.1579 * (i / 140) / 7.0, i));
    folder->RecomputeBoundsFromChildren();
    return folder;
  });
  ASSERT_TRUE(m_workspace.StartImportJob(CDV_Path("/nonexistent/squares.svg"), "*.svg", 0));
  const std::vector<Entry> imported = Entries();
  ASSERT_EQ(imported.size(), static_cast<size_t>(1 + kTopLevel));
  ASSERT_EQ(m_workspace.GetUndoManager()->GetCount(), 1);
  const std::string folder = m_pDocument->m_pUndoManager->GetDocumentFolder().GetPathString();
  const auto itemFiles = [&folder] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().rfind("cp_", 0) == 0)
        names.push_back(entry.path().filename().string());
    return names;
  };
  EXPECT_EQ(itemFiles(), std::vector<std::string>{});

  for (int round = 0; round < 2; ++round)
  {
    SCOPED_TRACE("round " + std::to_string(round));
    m_workspace.OnCommand(DV_FourCC("undV"));
    EXPECT_TRUE(Entries().empty());
    m_workspace.OnCommand(DV_FourCC("redV"));
    EXPECT_EQ(Mismatch(imported, Entries()), "");
  }
  EXPECT_EQ(itemFiles(), std::vector<std::string>{});
}

}  // namespace

}  // namespace undo_many_objects_test
