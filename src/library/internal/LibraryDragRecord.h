// What a drag of library items carries to the mat: the items, their picture and its bounds. The
// drag itself carries only a token into the process's table of live drags
// (CDV_VrimLibraryDragTable), which owns the record until the mat takes it or the drag ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/CDV_CGContext.h"

class CDV_VrimFileEntrySelection;

// Kind of a drag of library items.
constexpr int32_t kDV_LibraryDragItems = 1;

// One dragged item: its entry kind (3 SVG, 4 project, 5 design) and its file; a design that is a
// member of a bundle file also gives its place in that file (length 0: the whole file).
struct SDV_LibraryDragItem
{
  int32_t kind = 0;
  std::string path;
  int64_t memberOffset = 0;
  int64_t memberLength = 0;
};

class LibraryDragRecord
{
public:
  LibraryDragRecord();
  ~LibraryDragRecord();
  LibraryDragRecord(const LibraryDragRecord&) = delete;
  LibraryDragRecord& operator=(const LibraryDragRecord&) = delete;

  int32_t m_nKind = 0;
  int64_t m_nReserved = 0;
  // The owner view's selection at drag start (not owned; only read while the drag runs).
  CDV_VrimFileEntrySelection* m_pSelection = nullptr;
  // The picture of the selected cells.
  CDV_CGImageRef m_Image;
  double m_dLeft = 0.0;
  double m_dTop = 0.0;
  double m_dRight = 0.0;
  double m_dBottom = 0.0;
  // The selected items as they were when the drag started, in index order.
  std::vector<SDV_LibraryDragItem> m_Items;
};
