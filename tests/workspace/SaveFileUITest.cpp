// The save-file object: the edition's project filter and the image filters, which patterns a
// filter takes, and the background save with the filter's flag word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "workspace/internal/CDV_VrimSaveFileUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/commands/CDV_VrimWorkspaceFiles.h"

namespace save_file_ui_test {

namespace {

// Replaces the workspace's background save with one that records path and flags and reports
// success, so no file is written while the save object runs. The test fills the filters first,
// then reads them back by index, matches patterns against them, swaps the parameter object and
// finally saves through the workspace given at construction.
class SavingWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  bool SaveProjectInBackground(const CDV_Path& path, int64_t flags) override
  {
    saves.emplace_back(path.GetPathString(), flags);
    return true;
  }
  std::vector<std::pair<std::string, int64_t>> saves;
};

}  // namespace

TEST(SaveFileUI, FiltersAndTheirPatterns)
{
  SavingWorkspace workspace;
  CDV_VrimSaveFileUI save(&workspace);
  save.AddProjectFilter();
  save.AddImageFilters();
  EXPECT_NE(save.GetParams()->m_nFlags & kDV_FileDialogFileTypes, 0u);
  // Position is the filter index, so the project filter must be added before the image filters: it
  // takes 0 and the images take 1 to 6.
  const std::vector<std::string> patterns = {GetProjectSaveFormat(0).filter, "*.svg", "*.bmp", "*.gif",
                                             "*.jpg", "*.png", "*.tiff"};
  ASSERT_EQ(save.GetParams()->m_FileTypes.GetCount(), static_cast<int64_t>(patterns.size()));
  for (size_t i = 0; i < patterns.size(); ++i)
  {
    CDV_String pattern;
    ASSERT_TRUE(save.GetFilterPattern(static_cast<int64_t>(i), pattern));
    EXPECT_EQ(std::string(pattern.GetBuffer()), patterns[i]);
  }
  EXPECT_EQ(patterns[0], "*.jurn6");
  // Matching ignores case but not the version digit, so "*.JURN6" passes and "*.jurn5" does not.
  EXPECT_TRUE(save.FilterAccepts(0, "*.JURN6"));
  EXPECT_FALSE(save.FilterAccepts(0, "*.jurn5"));
  EXPECT_TRUE(save.FilterAccepts(4, "*.jpg"));
  EXPECT_FALSE(save.FilterAccepts(4, "*.png"));
  // With seven filters the last index is 6; index 7 is refused by both calls instead of being
  // read.
  EXPECT_FALSE(save.FilterAccepts(7, "*.jpg"));
  CDV_String none;
  EXPECT_FALSE(save.GetFilterPattern(7, none));
  // A filter holding "*" takes any pattern.
  auto* params = new CDV_FileDialogParams;
  params->m_FileTypes.AddFilterSpec("*", true, 0, kDV_FileTypeAppend);
  save.SetParams(params);
  EXPECT_EQ(save.GetParams(), params);
  EXPECT_TRUE(save.FilterAccepts(0, "*.anything"));
  // Passing null is ignored and the earlier parameters stay in place.
  save.SetParams(nullptr);
  EXPECT_EQ(save.GetParams(), params);
  // The background save carries the flag word 2n + 1.
  EXPECT_TRUE(save.SaveInBackground(CDV_Path("/tmp/a.jurn6"), 3));
  ASSERT_EQ(workspace.saves.size(), 1u);
  EXPECT_EQ(workspace.saves[0].first, "/tmp/a.jurn6");
  // For the argument 3 this is 2 * 3 + 1 = 7.
  EXPECT_EQ(workspace.saves[0].second, 7);
}

}  // namespace save_file_ui_test
