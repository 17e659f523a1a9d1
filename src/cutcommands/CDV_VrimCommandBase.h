// The record model of a cut job's command stream: the record base with its kind numbers, the
// point record that paths and swivel arcs hold, and the list base that owns records.
//
// Coordinates are doubles in device units (the cutter's transform has already been applied);
// angles are degrees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/CDV_ProcessMemory.h"

class CDV_VrimCommandBaseList;
class CDV_VrimCommandBuilderBase;

// Kind numbers of the records built on CDV_VrimCommandBase; devices and lists switch on them.
namespace CDV_VrimCommandKind {
enum : int
{
  Move = 1,
  CutPath = 2,
  CutLine = 3,
  CutCurve = 4,
  CutLineStart = 5,
  CutLineStartStraight = 6,
  CutLineContinue = 7,
  Finished = 8,
  StartCut = 9,
  EndCut = 10,
  CutActionDraw = 11,
  CutActionCut = 12,
  CutActionScore = 13,
  CutBeginBlackout = 14,
  CutEndBlackout = 15,
  CutBeginPierce = 16,
  CutEndPierce = 17,
  SetColor = 18,
  EngraveImage = 19,
  ToolIndex = 20,
  SetZDepth = 21,
  MultiCutPass = 22,
  CutActionFlexCut = 23,     // what follows is a flex cut (a perforated line)
  CutActionFlexCutGcc = 24,  // what follows is a flex cut with gap compensation
  CutActionCreasing = 25,
  MaterialPreset = 26,
  CutToolData = 27,
};
}  // namespace CDV_VrimCommandKind

// A point of a path or arc: bit 0 of the flags marks the first point of a pass, whose number
// the index holds.
struct CDV_VrimCommandPoint
{
  double x = 0.0;
  double y = 0.0;
  int64_t flags = 0;
  int64_t index = 0;

  bool IsPassStart() const { return (flags & 1) != 0; }
};

// A path's points: from the record blocks, beside those of the paths made before it.
using CDV_VrimCommandPoints = std::vector<CDV_VrimCommandPoint, TDV_RecordBlockAllocator<CDV_VrimCommandPoint>>;

// A job of 100,000 paths makes some 600,000 records and frees them together: they come from the
// record blocks, one after another in the order made.
class CDV_VrimCommandBase
{
public:
  CDV_RECORD_BLOCKS_ALLOCATED;
  virtual ~CDV_VrimCommandBase() = default;
  // A new record of the same class, owned by the caller.
  virtual CDV_VrimCommandBase* Clone() const = 0;
  // The kind number; 0 for a class that names none.
  virtual int Kind() const { return 0; }
  int GetKind() const { return Kind(); }

  CDV_VrimCommandBaseList* m_pList = nullptr;  // the list holding the record; not owned
};

// A record class whose payload is copied by value: Clone copies the whole record (the list
// link excepted).
template <int K, class Base>
class TDV_VrimValueCommand : public Base
{
public:
  int Kind() const override { return K; }
  CDV_VrimCommandBase* Clone() const override
  {
    auto* copy = new TDV_VrimValueCommand(*this);
    copy->m_pList = nullptr;
    return copy;
  }
};

class CDV_VrimCommandBaseList
{
public:
  explicit CDV_VrimCommandBaseList(CDV_VrimCommandBuilderBase* builder = nullptr) : m_pBuilder(builder) {}
  CDV_VrimCommandBaseList(const CDV_VrimCommandBaseList&) = delete;
  CDV_VrimCommandBaseList& operator=(const CDV_VrimCommandBaseList&) = delete;
  virtual ~CDV_VrimCommandBaseList();
  // Deletes every record; no record is the last one added afterwards.
  virtual void Clear();

  size_t GetCount() const { return m_vRecords.size(); }
  CDV_VrimCommandBase* GetAt(size_t i) const { return i < m_vRecords.size() ? m_vRecords[i] : nullptr; }
  const std::vector<CDV_VrimCommandBase*>& GetRecords() const { return m_vRecords; }

  std::vector<CDV_VrimCommandBase*> m_vRecords;  // owned, in the order added
  CDV_VrimCommandBase* m_pLast = nullptr;
  CDV_VrimCommandBuilderBase* m_pBuilder = nullptr;  // the builder the list lives in

protected:
  // Appends a non-null record and makes it the last one added; false for null.
  bool Append(CDV_VrimCommandBase* record);
};

// The direction of (dx, dy) in degrees, raised into [0, 360).
double CommandDirection(double dx, double dy);

// The points of a swivel arc around (cx, cy) with radius r from `from` to `to`, stepping
// `step` degrees the short way round from the angle of `from` while the angle has not reached
// that of `to`, then `to` itself. Flags of the arc points are 0. Without `withStart` the first
// point lies one step past the angle of `from`.
void AppendSwivelArc(CDV_VrimCommandPoints& out, const CDV_VrimCommandPoint& from, const CDV_VrimCommandPoint& to,
                     double cx, double cy, double r, double step, bool withStart = true);
