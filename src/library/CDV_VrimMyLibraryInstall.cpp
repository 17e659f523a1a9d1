/*
 * Connects the library to the desktop by installing a file chooser and a reveal service and by
 * declaring the window layouts. The chooser runs the native open panel with filters built from the
 * caller's patterns, and adds a second, named filter when LibraryFileKindLabel finds that they all
 * belong to one kind.
 */
#include "library/CDV_VrimMyLibraryInstall.h"

#include <algorithm>

#include "library/internal/CDV_VrimDBusRevealService.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "library/internal/CDV_VrimMyLibraryViewUI.h"
#include "library/internal/CDV_VrimSvgAddFolderDialog.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_FileDialogPanels.h"

namespace {

// The open panel with several files allowed: every readable file of the patterns, then the files
// of their kind (pictures, or scalable vector graphics) by name.
std::vector<std::string> RunOpenPanel(const std::string& title, const std::vector<std::string>& patterns)
{
  CDV_FileDialogParams params;
  params.m_nFlags = kDV_FileDialogTitle | kDV_FileDialogFileTypes | kDV_FileDialogMultiple;
  params.m_strTitle.Assign(title.c_str());
  // These pointers borrow the strings in patterns, which must stay unchanged while the list is in
  // use.
  std::vector<const char*> list;
  for (const std::string& pattern : patterns)
    list.push_back(pattern.c_str());
  params.m_FileTypes.AddFilterGroup("All Readable Files", static_cast<int64_t>(list.size()), list.data(), 0);
  const std::string kind = LibraryFileKindLabel(patterns);
  if (!kind.empty())
    params.m_FileTypes.AddFilterGroup(kind.c_str(), static_cast<int64_t>(list.size()), list.data(), 0);
  CDV_FileDialogResult result;
  std::vector<std::string> chosen;
  // Any result other than 1 gives an empty list, so callers see no separate error.
  if (CDVNS_NSOpenPanel().DoModal(&params, &result) != 1)
    return chosen;
  std::vector<CDV_Path*> paths;
  result.GetPaths(paths);
  // The paths arrive as allocated objects that belong to this function: each is copied to a
  // string, then deleted.
  for (CDV_Path* path : paths) {
    chosen.push_back(path->GetPathString());
    delete path;
  }
  return chosen;
}

}  // namespace

// Patterns "*.png" and "*.bmp" give "All Images (*.bmp,*.png)"; "*.png" with "*.svg" gives an
// empty string, since neither kind holds both. Matching is exact, including case.
std::string LibraryFileKindLabel(const std::vector<std::string>& patterns)
{
  static const std::vector<std::string> pictures = {"*.bmp", "*.gif", "*.jpg", "*.png", "*.tiff"};
  static const std::vector<std::string> vectors = {"*.svg", "*.svgz"};
  auto within = [&](const std::vector<std::string>& kind) {
    // all_of is true for an empty list, so without the first test no patterns at all would count
    // as pictures.
    return !patterns.empty() && std::all_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
      return std::find(kind.begin(), kind.end(), pattern) != kind.end();
    });
  };
  if (within(pictures)) {
    std::vector<std::string> sorted(patterns);
    std::sort(sorted.begin(), sorted.end());
    std::string label = "All Images (";
    for (size_t i = 0; i < sorted.size(); ++i)
      label += (i > 0 ? "," : "") + sorted[i];
    return label + ")";
  }
  if (within(vectors))
    return "All Scalable Vector Graphic (*.svg, *.svgz)";
  return {};
}

bool InstallMyLibraryViews()
{
  // Static because SetRevealService is given its address, which has to stay valid after this
  // function returns.
  static CDV_VrimDBusRevealService reveal;
  SetLibraryChooseFilesHook(RunOpenPanel);
  SetRevealService(&reveal);
  // If the first declaration fails the second is not tried; the hook and the service stay
  // installed either way.
  return DeclareMyLibraryViewLayouts() && DeclareLibraryFolderNameWindows();
}
