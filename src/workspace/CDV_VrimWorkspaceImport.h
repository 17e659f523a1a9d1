// What the workspace's import entries need of the importers and their windows: the page count
// of a PDF or MTC file, the page-choice and DXF windows, and the design files of the library.
// The import library fills this registry at start-up; tests fill it with fakes. Without an
// entry a file counts as one page, no window opens and no design loads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/CDV_VrimEditingHost.h"
#include "import/CDV_VrimImportTypes.h"  // the kinds of paged imports (kDV_PagedImportPdf ...)

class CDV_Path;
class CDV_VrimObject;

// Kinds of the items dragged from the design library onto the mat.
constexpr int kDV_LibraryItemDesign = 3;
constexpr int kDV_LibraryItemProject = 4;
constexpr int kDV_LibraryItemShape = 5;

// One item of a library drag: its kind and its file; a design that is a member of a bundle file
// also gives its place in that file (length 0: the whole file).
struct SDV_LibraryDropItem
{
  int kind = 0;
  std::string path;
  int64_t memberOffset = 0;
  int64_t memberLength = 0;
};

// The placement flags of the dropped design at `index` of `count`: a single one starts a batch
// at the drop point (257); of several, the first starts it (1281), the others follow it to the
// right (1537), the mat being redrawn after the last only (513). Every design is placed as a
// copy of the loaded one.
int64_t LibraryDropPlacement(size_t index, size_t count);

struct CDV_VrimWorkspaceImportHooks
{
  // The number of pages of a PDF (kind 0) or MTC (kind 1) file.
  std::function<int64_t(const CDV_Path& path, int kind)> getPageCount;
  // Runs the page-choice window for the file ("CDVNS_VrimImportPDFWindowController", 2216).
  std::function<void(const CDV_Path& path, int64_t pages, int kind)> runPageWindow;
  // Runs the DXF import window for the file.
  std::function<void(const CDV_Path& path)> runDxfWindow;
  // The design held by a design file (".vrim", ".vrim2", or the member of a bundle file at the
  // offset, of the length; length 0 reads the whole file) or by an SVG file of the library, as a
  // new object the caller owns; null when the file does not load or holds no design.
  std::function<CDV_VrimObject*(const CDV_Path& path, int64_t memberOffset, int64_t memberLength)> loadDesignGroup;
  // Import window: runs it modally (owned by `owner`) and gives the chosen file; false when
  // the user chose nothing.
  std::function<bool(void* owner, CDV_Path& chosen)> chooseImportFile;
  // The items of a drag the design library started, by the token its drag carries (a token is
  // taken once); false for a token the library does not know.
  std::function<bool(uint64_t token, std::vector<SDV_LibraryDropItem>& items)> takeLibraryDrag;
};

// The one registry of the process.
CDV_VrimWorkspaceImportHooks& GetWorkspaceImportHooks();
