// The start-up wiring of the library grids: the mat's drop takes a library drag's record by its
// token exactly once, the font folders get glyph tables, and the projects pane loads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "library/CDV_VrimLibraryDragTable.h"
#include "library/CDV_VrimMyLibraryThumbView_Projects.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

namespace library_grid_wiring_test {

TEST(LibraryGridWiring, TheMatTakesADragsItemsOnceAndNothingForAnUnknownToken)
{
  const auto& take = GetWorkspaceImportHooks().takeLibraryDrag;
  ASSERT_TRUE(take);
  auto record = std::make_unique<LibraryDragRecord>();
  record->m_nKind = kDV_LibraryDragItems;
  record->m_Items = {{kDV_EntryVrim, "/lib/a.vrim"}, {kDV_EntryJurn, "/lib/b.jurn5"}};
  const uint64_t token = CDV_VrimLibraryDragTable::Get().Register(std::move(record));
  std::vector<SDV_LibraryDropItem> items;
  EXPECT_FALSE(take(token + 1, items));
  EXPECT_TRUE(items.empty());
  ASSERT_TRUE(take(token, items));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, kDV_LibraryItemShape);  // a design of the content format
  EXPECT_EQ(items[0].path, "/lib/a.vrim");
  EXPECT_EQ(items[1].kind, kDV_LibraryItemProject);
  items.clear();
  EXPECT_FALSE(take(token, items));  // taken once
  EXPECT_TRUE(items.empty());
}

TEST(LibraryGridWiring, FontFoldersGetTheirGlyphTablesAndThePaneLoads)
{
  const CDV_VrimFontShapeHooks& fonts = GetFontShapeHooks();
  EXPECT_TRUE(fonts.loadShapeFile);
  EXPECT_TRUE(fonts.getShapeFile);
  EXPECT_TRUE(fonts.dropShapeFile);
  CDV_VrimMyLibraryThumbView_Projects pane;
  ASSERT_TRUE(pane.CreateChildFromNib(GetAppInstance(), kDV_LibraryProjectsPane, 0, nullptr, nullptr, 1, false));
  ASSERT_NE(pane.GetNativeController()->GetRootView(), nullptr);
  EXPECT_NE(pane.GetThumbnailsControl()->GetNativePeer(), nullptr);
  EXPECT_NE(pane.GetThumbnailsControl()->GetThumbScrollView().GetNativePeer(), nullptr);
  EXPECT_NE(pane.GetList().GetNativePeer(), nullptr);
}

}  // namespace library_grid_wiring_test
