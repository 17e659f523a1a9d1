// Designs dragged from the design library onto the mat: placed side by side from the drop point
// as copies of the loaded designs, the mat redrawn once after the last; projects among them are
// opened; a token the library does not know places nothing.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CommandTestSupport.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/ObjectTestShapes.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"

namespace library_drop_test {

using namespace cmdtest;

TEST(LibraryDropPlacement, FlagsByPlaceInTheDrop)
{
  struct Row
  {
    size_t index, count;
    int64_t flags;
  };
  // In these rows 1 is always present, 256 is added for the first item, 512 for a later one, and
  // 1024 while more items follow. The middle of three gives 1 + 512 + 1024 = 1537, and a single
  // item, being first and last, gives 1 + 256 = 257.
  const Row rows[] = {{0, 1, 257}, {0, 3, 1281}, {1, 3, 1537}, {2, 3, 513}, {0, 2, 1281}, {1, 2, 513}};
  for (const Row& row : rows)
    EXPECT_EQ(LibraryDropPlacement(row.index, row.count), row.flags) << row.index << " of " << row.count;
}

namespace {

// Fixture that replaces two import hooks: loading records its arguments and returns a new
// rectangle whatever the path, and drags are served from m_drags by their token.
class LibraryDrop : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    // Copied before the hooks are changed, because the getter gives access to the live hooks and
    // the assignments below act at once.
    m_saved = GetWorkspaceImportHooks();
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
    GetWorkspaceImportHooks().loadDesignGroup = [this](const CDV_Path& path, int64_t offset,
                                                       int64_t length) -> CDV_VrimObject* {
      m_vLoaded.push_back(path.GetPathString());
      m_vMembers.push_back({offset, length});
      // Made far from the drop point, so a left edge of 0 proves that the drop moved it. The width
      // of 96 is the step between neighbours.
      return vrimtest::NewRectShape(500, 500, 96, 48);
    };
    GetWorkspaceImportHooks().takeLibraryDrag = [this](uint64_t token, std::vector<SDV_LibraryDropItem>& items) {
      auto found = m_drags.find(token);
      if (found == m_drags.end())
        return false;
      // Copied out before the erase, which destroys the stored list. The erase is what makes a
      // token good for one drop only.
      items = found->second;
      m_drags.erase(found);
      return true;
    };
  }
  void TearDown() override
  {
    // Both replaced hooks capture this, so they must not outlive the fixture.
    GetWorkspaceImportHooks() = m_saved;
    CommandTest::TearDown();
  }

  std::vector<double> Lefts()
  {
    // In child order, so the result shows the order of placing as well as the positions.
    std::vector<double> lefts;
    for (int64_t i = 0; i < m_pPage->GetRoot()->GetChildCount(); ++i)
      lefts.push_back(m_pPage->GetRoot()->GetChild(i)->GetBounds().minX);
    return lefts;
  }

  CDV_VrimWorkspaceImportHooks m_saved;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  std::vector<std::string> m_vLoaded;
  std::vector<std::pair<int64_t, int64_t>> m_vMembers;  // offset and length of each load
  std::map<uint64_t, std::vector<SDV_LibraryDropItem>> m_drags;
};

}  // namespace

TEST_F(LibraryDrop, ThreeDesignsLineUpFromTheDropPointWithOneRedraw)
{
  // The last two values are offset and length within the file; items that leave them out are
  // loaded with 0 and 0.
  m_drags[7] = {{kDV_LibraryItemDesign, "/lib/a.vrim"},
                {kDV_LibraryItemShape, "/lib/b.vrim", 64, 900},  // a member of a bundle
                {kDV_LibraryItemDesign, "/lib/c.vrim"}};
  CDV_VrimWorkspaceMatOwner owner(&m_Workspace);
  // Only the increase is compared, so redraws made before the drop do not matter.
  const size_t redraws = m_Workspace.m_vRedraws.size();
  owner.DropLibraryItems(7, 0, 0);
  EXPECT_EQ(m_vLoaded, (std::vector<std::string>{"/lib/a.vrim", "/lib/b.vrim", "/lib/c.vrim"}));
  EXPECT_EQ(m_vMembers, (std::vector<std::pair<int64_t, int64_t>>{{0, 0}, {64, 900}, {0, 0}}));
  // Each design starts where the one before it ends: 0, 0 + 96, 96 + 96.
  EXPECT_EQ(Lefts(), (std::vector<double>{0.0, 96.0, 192.0}));
  EXPECT_EQ(m_Workspace.m_vRedraws.size(), redraws + 1);
  // A token is taken once: the same drop again places nothing.
  owner.DropLibraryItems(7, 0, 0);
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 3);
}

TEST_F(LibraryDrop, ASingleDesignStartsANewBatchAndUnknownKindsAreSkipped)
{
  m_drags[9] = {{kDV_LibraryItemDesign, "/lib/one.vrim"}};
  // This token is known, so its list is handed over, but an item of kind 99 is passed over before
  // loading. Token 11 has no entry at all and fails earlier, in the hook.
  m_drags[10] = {{99, "/lib/other.bin"}};
  CDV_VrimWorkspaceMatOwner owner(&m_Workspace);
  owner.DropLibraryItems(9, 0, 0);
  owner.DropLibraryItems(10, 0, 0);
  owner.DropLibraryItems(11, 0, 0);
  EXPECT_EQ(m_vLoaded, (std::vector<std::string>{"/lib/one.vrim"}));
  EXPECT_EQ(Lefts(), (std::vector<double>{0.0}));
  // An empty list of objects is answered with false.
  EXPECT_FALSE(m_Workspace.AddObjectsAtPoint({}, 0, 0));
}

}  // namespace library_drop_test
