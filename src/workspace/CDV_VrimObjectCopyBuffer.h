// The workspace's object copy buffer: what Copy and Cut took, shared by every open project.
//
// The copies themselves live in a CDV_VrimObjectCopyList (stand-alone clones at their page
// positions, the selection's size and position, the paste counter that numbers pasted names).
// The buffer adds the grid of copies that Paste Fill lays over the cut area.
#pragma once

#include <cstdint>

#include "document/objects/CDV_VrimObjectCopyList.h"

class CDV_UndoAction;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSelection;

// Spacing of the paste-fill grid (inches, both directions).
constexpr double kDV_PasteFillSpacing = 0.1;
// More copies than this are only made after a question.
constexpr int64_t kDV_PasteFillQuestionLimit = 2000;

// The grid a paste fill lays out: columns and rows of the combined bounds of the copies.
struct DV_PASTEFILLGRID
{
  int64_t columns = 0;
  int64_t rows = 0;
  double width = 0.0;  // combined bounds of the copies (inches)
  double height = 0.0;
  double minX = 0.0;
  double minY = 0.0;
  // Number of copies the grid makes (every copy of the buffer in every cell).
  int64_t copies = 0;
};

class CDV_VrimObjectCopyBuffer
{
public:
  CDV_VrimObjectCopyBuffer() = default;
  CDV_VrimObjectCopyBuffer(const CDV_VrimObjectCopyBuffer&) = delete;
  CDV_VrimObjectCopyBuffer& operator=(const CDV_VrimObjectCopyBuffer&) = delete;

  // Refills the buffer from the selection (the old copies go, the offset restarts, the counter
  // becomes 1); answers the number of copies now held.
  int64_t CopySelection(CDV_VrimSelection* selection);
  // Pastes the copies into the page as new top-level objects and selects them (see the copy
  // list); with offset each paste lands 0.25 inch further down and right. False for a null page
  // or an empty buffer. Each copy takes the page's next layer colour.
  bool PasteInto(CDV_VrimPage* page, bool offset, CDV_UndoAction* action);
  // The size of the selection the buffer was filled from (inches).
  void GetSize(double& width, double& height) const { m_list.GetSize(width, height); }
  int64_t GetCount() const { return m_list.GetCount(); }
  bool IsEmpty() const { return m_list.GetCount() == 0; }
  CDV_VrimObject* GetObject(int64_t index) const { return m_list.GetObject(index); }
  int32_t GetPasteCounter() const { return m_list.GetPasteCounter(); }

  // The grid of a paste fill over the rectangle (inches); false for an empty buffer.
  bool ComputeFillGrid(double left, double top, double right, double bottom, DV_PASTEFILLGRID& grid) const;
  // A new folder "<Fill>" holding the grid's copies, each at
  // (left + s + c·(w + s) + dx, top + s + r·(h + s) + dy); empty when the grid has no cell.
  CDV_VrimObject* BuildFill(double left, double top, const DV_PASTEFILLGRID& grid) const;

private:
  CDV_VrimObjectCopyList m_list;
};
