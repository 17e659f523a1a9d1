#include "cutcommands/CDV_VrimCutObjectSorter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/internal/CDV_VrimCutWalk.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_TransportLog.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// The overhang that the tolerant containment test allows (the same as the path geometry's).
constexpr double kContainsSlack = 20.0;

// How many entries ahead each stage of the fetch before an entry's commands runs.
constexpr size_t kEmitAhead = 4;

// Asks for every cache line of the bytes [first, last] of a record: a record that starts late in
// a line reads its later fields from the next one.
inline void PrefetchLines(const void* first, const void* last)
{
  const auto* from = static_cast<const char*>(first);
  const auto* to = static_cast<const char*>(last);
  for (; from <= to; from += 64)
    __builtin_prefetch(from);
  // The last line, when the step of 64 passed over it.
  __builtin_prefetch(to);
}

// The same for a whole record, or for the n records of an array from `first`.
template <class Record>
inline void PrefetchRecords(const Record* first, size_t n = 1)
{
  if (n > 0)
    PrefetchLines(first, reinterpret_cast<const char*>(first + n) - 1);
}

// The box test of the tolerant containment, done first so that most pairs never reach the
// polygon test: inside, or no side further than the slack from the outer one's.
bool LooseBoxTest(const CDV_Box2d& a, const CDV_Box2d& b)
{
  const bool inside = b.minX >= a.minX && b.minY >= a.minY && b.maxX <= a.maxX && b.maxY <= a.maxY;
  if (inside)
    return true;
  return std::fabs(b.minX - a.minX) <= kContainsSlack && std::fabs(b.minY - a.minY) <= kContainsSlack &&
         std::fabs(b.maxX - a.maxX) <= kContainsSlack && std::fabs(b.maxY - a.maxY) <= kContainsSlack;
}

void Unite(CDV_Box2d& into, const CDV_Box2d& b)
{
  into.minX = std::min(into.minX, b.minX);
  into.minY = std::min(into.minY, b.minY);
  into.maxX = std::max(into.maxX, b.maxX);
  into.maxY = std::max(into.maxY, b.maxY);
}

bool HasCurves(const CDV_VrimSubpath& s)
{
  for (const CDV_VrimPathPoint* p : s.m_vecPoints)
    if (p->IsControlPoint())
      return true;
  return false;
}

// The points of an outline of straight segments as the containment test flattens it: the
// first, then each that moved more than half a unit on an axis from the last one taken.
template <class Fn>
void ForEachTestPoint(const CDV_VrimSubpath& s, Fn fn)
{
  const std::vector<CDV_VrimPathPoint*>& pts = s.m_vecPoints;
  if (pts.empty())
    return;
  double lx = pts[0]->m_dX, ly = pts[0]->m_dY;
  fn(lx, ly);
  for (size_t i = 1; i < pts.size(); ++i)
  {
    const double px = pts[i]->m_dX, py = pts[i]->m_dY;
    if (!(std::fabs(px - lx) > 0.5 || std::fabs(py - ly) > 0.5))
      continue;
    fn(px, py);
    lx = px;
    ly = py;
  }
}

// Whether an outline of straight segments, taken as the containment test flattens it, holds
// (x, y) by the even-odd rule.
bool LineOutlineHolds(const CDV_VrimSubpath& s, double x, double y)
{
  bool inside = false;
  bool first = true;
  double fx = 0.0, fy = 0.0, lx = 0.0, ly = 0.0;
  // The edge from j to i toggles when it crosses the ray from (x, y) toward +x.
  auto edge = [&](double xi, double yi, double xj, double yj) {
    if (((y >= yi && y < yj) || (y < yi && y >= yj)) && x < (y - yi) * (xj - xi) / (yj - yi) + xi)
      inside = !inside;
  };
  ForEachTestPoint(s, [&](double px, double py) {
    if (first)
    {
      fx = lx = px;
      fy = ly = py;
      first = false;
      return;
    }
    edge(px, py, lx, ly);
    lx = px;
    ly = py;
  });
  if (first)
    return false;
  edge(fx, fy, lx, ly);
  return inside;
}

struct StartPoint
{
  CDV_VrimCutObjectSorterEntry* entry;
  double x, y;
};

// Moves, in list order, every entry of `entries` other than `into` that the test accepts into
// `into`'s nested list; answers whether any moved.
template <class Test>
bool MoveInto(std::vector<CDV_VrimCutObjectSorterEntry*>& entries, CDV_VrimCutObjectSorterEntry* into, Test test)
{
  bool moved = false;
  size_t w = 0;
  for (size_t r = 0; r < entries.size(); ++r)
  {
    CDV_VrimCutObjectSorterEntry* e = entries[r];
    if (e != into && test(e))
    {
      into->m_Nested.m_vEntries.push_back(e);
      e->m_pParentList = &into->m_Nested;
      moved = true;
    }
    else
    {
      entries[w++] = e;
    }
  }
  entries.resize(w);
  return moved;
}

}  // namespace

// ------------------------------------------------------------------ entries

CDV_VrimCutObjectSorterEntry::CDV_VrimCutObjectSorterEntry() : m_Nested(this) {}

CDV_VrimCutObjectSorterEntry::~CDV_VrimCutObjectSorterEntry() = default;

bool CDV_VrimCutObjectSorterEntry::SetSubpath(CDV_VrimSubpath* subpath)
{
  if (!subpath)
    return false;
  m_pSubpath = subpath;
  subpath->RecomputeBounds();
  m_rcBox = subpath->m_rcBounds;
  return true;
}

const CDV_VrimSubpath* CDV_VrimCutObjectSorterEntry::FindFirstSubpath() const
{
  if (m_pSubpath)
    return m_pSubpath;
  for (const CDV_VrimCutObjectSorterEntry* e : m_Nested.m_vEntries)
    if (const CDV_VrimSubpath* s = e->FindFirstSubpath())
      return s;
  return nullptr;
}

void CDV_VrimCutObjectSorterEntry::UpdateBoundsFromNested()
{
  if (m_Nested.m_vEntries.empty())
  {
    m_rcBox = CDV_Box2d();
    return;
  }
  m_rcBox = m_Nested.m_vEntries.front()->m_rcBox;
  for (const CDV_VrimCutObjectSorterEntry* e : m_Nested.m_vEntries)
    Unite(m_rcBox, e->m_rcBox);
}

bool CDV_VrimCutObjectSorterEntry::BoxInside(const CDV_VrimCutObjectSorterEntry* other) const
{
  if (!other)
    return false;
  const CDV_Box2d& a = m_rcBox;
  const CDV_Box2d& b = other->m_rcBox;
  return b.minX >= a.minX && b.minY >= a.minY && b.maxX <= a.maxX && b.maxY <= a.maxY;
}

bool CDV_VrimCutObjectSorterEntry::Contains(const CDV_VrimCutObjectSorterEntry* other) const
{
  if (!other || !m_pSubpath || !other->m_pSubpath || !m_pSubpath->m_bClosed)
    return false;
  const CDV_Box2d& a = m_pSubpath->m_rcBounds;
  if (!LooseBoxTest(a, other->m_pSubpath->m_rcBounds))
    return false;
  // Every point of the other outline, its first anchor among them, must lie in this polygon,
  // hence in this box: a quick refusal before both outlines are flattened.
  const CDV_VrimPathPoint* p = other->m_pSubpath->GetFirstPoint();
  constexpr double kEps = 1e-6;
  if (p && !p->IsControlPoint() &&
      (p->m_dX < a.minX - kEps || p->m_dX > a.maxX + kEps || p->m_dY < a.minY - kEps || p->m_dY > a.maxY + kEps))
    return false;
  if (HasCurves(*m_pSubpath))
    return CDV_VrimSubpath::Contains(m_pSubpath, other->m_pSubpath, true);
  // An outline of straight segments is tested here as the full test would, without building
  // flattened copies: the same first point refuses before the other is looked at.
  if (m_pSubpath->m_vecPoints.empty())
    return false;
  if (p && !p->IsControlPoint() && !LineOutlineHolds(*m_pSubpath, p->m_dX, p->m_dY))
    return false;
  if (HasCurves(*other->m_pSubpath))
    return CDV_VrimSubpath::Contains(m_pSubpath, other->m_pSubpath, true);
  bool held = true;
  ForEachTestPoint(*other->m_pSubpath, [&](double x, double y) {
    if (held && !LineOutlineHolds(*m_pSubpath, x, y))
      held = false;
  });
  if (held)
    other->m_pSubpath->m_nContainment = CDV_VrimSubpath::kInner;
  return held;
}

bool CDV_VrimCutObjectSorterEntry::InsertNested(CDV_VrimCutObjectSorterEntry* other)
{
  if (!other || other == this || !Contains(other))
    return false;
  // The first nested entry that holds the other takes it further down (InsertNested answers
  // true exactly when the entry holds it).
  for (CDV_VrimCutObjectSorterEntry* e : m_Nested.NestedHolders(other))
    if (e->InsertNested(other))
      return true;
  if (other->m_pParentList)
    other->m_pParentList->Detach(other);
  if (m_Nested.AppendNested(other))
    UpdateBoundsFromNested();
  return true;
}

bool CDV_VrimCutObjectSorterEntry::GetUSBCommands(CDV_VrimCutJobCutter* cutter, CDV_VrimCommandBuilderBase* builder,
                                                  int flags)
{
  (void)flags;
  if (!builder)
    return false;
  m_Nested.EmitEntries(cutter, builder);
  builder->SetLog(m_pLog);
  if (m_pLog)
    m_pLog->Printf("GetUSBCommands %d", m_nAction);
  switch (m_nAction)
  {
    case kVrimEntryCut: builder->CutActionCut(); break;
    case kVrimEntryDraw: builder->CutActionDraw(); break;
    case kVrimEntryFlexCut: builder->CutActionFlexCut(); break;
    case kVrimEntryFlexCutGcc: builder->CutActionFlexCutGcc(); break;
    default: break;
  }
  builder->SetToolData(m_pToolData);
  builder->SetMaterialPreset(m_pMaterialPreset);
  if (m_nAction == kVrimEntryScore)
    builder->CutActionScore();
  else if (m_nAction == kVrimEntryCreasing)
    builder->CutActionCreasing();
  if (m_pSubpath)
  {
    const uint8_t saved = builder->m_bSwitch1;
    if (m_nAction == kVrimEntryDraw)
      builder->m_bSwitch1 = 0;
    int64_t segments = 0;
    PathUSBCommands(m_pSubpath, cutter, builder, &segments);
    if (segments > 0)
      ++builder->m_nPathsEmitted;
    builder->m_bSwitch1 = saved;
  }
  return true;
}

bool CDV_VrimCutObjectSorterEntryCompound::GetUSBCommands(CDV_VrimCutJobCutter* cutter,
                                                          CDV_VrimCommandBuilderBase* builder, int flags)
{
  (void)flags;
  m_Nested.EmitEntries(cutter, builder);
  return true;
}

bool CDV_VrimCutObjectSorterEntryCompound::InsertCompound(CDV_VrimCutObjectSorterEntry* other)
{
  if (!other || other == this || other->GetEntryKind() != 1 || !Contains(other))
    return false;
  for (CDV_VrimCutObjectSorterEntry* e : m_Nested.m_vEntries)
    if (e->GetEntryKind() == 1 && e->InsertCompound(other))
      return true;
  if (other->m_pParentList)
    other->m_pParentList->Detach(other);
  m_Nested.m_vEntries.push_back(other);
  other->m_pParentList = &m_Nested;
  if (MoveInto(m_Nested.m_vEntries, other,
               [&](CDV_VrimCutObjectSorterEntry* e) { return e->GetEntryKind() == 1 && other->BoxInside(e); }))
    UpdateBoundsFromNested();
  return true;
}

// ------------------------------------------------------------------ lists

struct CDV_VrimCutObjectSorterList::NestIndex
{
  // Entries filed by grid cell: an open-addressed table of cells, each the head of a chain of
  // runs of nodes, the runs kept in one array, so that filing costs no allocation of its own.
  // A cell's nodes lie side by side in its runs (each run twice the one before, up to a limit),
  // so that a query reads a cell's entries from a few places, not one place an entry (at
  // 100,000 paths a cell's filings come far apart in time, and the array is larger than the
  // caches). Each node keeps the box of its entry's subpath, so that a query refuses the
  // entries whose boxes fail the containment's box test without reading the entries (they lie
  // scattered over memory, and most of a cell's entries fail it).
  class CellChains
  {
  public:
    // Room for `nodes` filings made at once, so that the long array is neither copied nor its
    // pages touched twice as it fills (a cell's runs take at most twice the room of its nodes).
    void Reserve(size_t nodes) { Room(2 * nodes); }

    void Add(uint64_t key, CDV_VrimCutObjectSorterEntry* e, const CDV_Box2d& box)
    {
      if ((m_nUsed + 1) * 2 > m_vSlots.size())
        Rehash(m_vSlots.empty() ? 64 : m_vSlots.size() * 2);
      Slot& s = m_vSlots[Locate(key)];
      if (!s.used)
      {
        s.used = true;
        s.key = key;
        ++m_nUsed;
      }
      if (s.head < 0 || m_vRuns[static_cast<size_t>(s.head)].count == m_vRuns[static_cast<size_t>(s.head)].room)
      {
        const int32_t room =
            s.head < 0 ? kFirstRun : std::min(2 * m_vRuns[static_cast<size_t>(s.head)].room, kLongestRun);
        if (m_nNodes + static_cast<size_t>(room) > m_nRoom)
          Room(std::max<size_t>(2 * m_nRoom, 1024));
        m_vRuns.push_back(Run{static_cast<int32_t>(m_nNodes), 0, room, s.head});
        m_nNodes += static_cast<size_t>(room);
        s.head = static_cast<int32_t>(m_vRuns.size()) - 1;
      }
      Run& run = m_vRuns[static_cast<size_t>(s.head)];
      new (m_pNodes.get() + run.first + run.count++) Node{e, box};
    }

    // Calls fn with each entry of the cell and its box (in no particular order).
    template <class Fn>
    void ForEach(uint64_t key, Fn fn) const
    {
      if (m_vSlots.empty())
        return;
      const Slot& s = m_vSlots[Locate(key)];
      if (!s.used)
        return;
      for (int32_t r = s.head; r >= 0; r = m_vRuns[static_cast<size_t>(r)].next)
      {
        const Run& run = m_vRuns[static_cast<size_t>(r)];
        const Node* node = m_pNodes.get() + run.first;
        for (int32_t i = 0; i < run.count; ++i)
          fn(node[i].entry, node[i].box);
      }
    }

  private:
    static constexpr int32_t kFirstRun = 2;
    static constexpr int32_t kLongestRun = 32;
    struct Slot
    {
      uint64_t key = 0;
      int32_t head = -1;  // the cell's newest run
      bool used = false;
    };
    struct Node
    {
      CDV_VrimCutObjectSorterEntry* entry;
      CDV_Box2d box;  // the entry's subpath's, as it was filed (a subpath's box stays while it is sorted)
    };
    struct Run
    {
      int32_t first;  // its first node
      int32_t count;
      int32_t room;
      int32_t next;  // the cell's run before it
    };

    size_t Locate(uint64_t key) const
    {
      uint64_t h = key * 0x9E3779B97F4A7C15ULL;
      h ^= h >> 29;
      const size_t mask = m_vSlots.size() - 1;
      size_t i = static_cast<size_t>(h) & mask;
      while (m_vSlots[i].used && m_vSlots[i].key != key)
        i = (i + 1) & mask;
      return i;
    }

    void Rehash(size_t size)
    {
      std::vector<Slot> old;
      old.swap(m_vSlots);
      m_vSlots.assign(size, Slot{});
      for (const Slot& s : old)
        if (s.used)
          m_vSlots[Locate(s.key)] = s;
    }

    std::vector<Slot> m_vSlots;
    // Room for at least `nodes` nodes, the nodes so far kept. The room is not written before a
    // node is filed in it: the memory a run leaves unused is never touched.
    void Room(size_t nodes)
    {
      if (nodes <= m_nRoom)
        return;
      NodeRoom more(static_cast<Node*>(::operator new(nodes * sizeof(Node))));
      if (m_nNodes > 0)
        std::memcpy(static_cast<void*>(more.get()), m_pNodes.get(), m_nNodes * sizeof(Node));
      m_pNodes = std::move(more);
      m_nRoom = nodes;
    }

    static_assert(std::is_trivially_copyable_v<Node> && std::is_trivially_destructible_v<Node>);
    struct FreeRoom
    {
      void operator()(Node* nodes) const { ::operator delete(nodes); }
    };
    using NodeRoom = std::unique_ptr<Node, FreeRoom>;
    NodeRoom m_pNodes;    // runs one after another, each `room` nodes long
    size_t m_nNodes = 0;  // the nodes the runs take
    size_t m_nRoom = 0;
    std::vector<Run> m_vRuns;
    size_t m_nUsed = 0;
  };

  static constexpr double kCell = 64.0;
  static constexpr int64_t kMaxCells = 4096;
  // The cells a closed entry is filed under when its box, grown by the slack, is no wider or
  // taller than a cell: at most two columns by two rows.
  static constexpr size_t kSmallSpan = 4;

  // Room made up front for `entries` entries, the most a list of small paths files.
  explicit NestIndex(size_t entries)
  {
    centres.Reserve(entries);
    holders.Reserve(entries * kSmallSpan);
  }

  // Closed entries by every cell their box (grown by the slack) covers; entries by the cell of
  // their box centre. Entries too large for the grid are candidates everywhere.
  CellChains holders;
  CellChains centres;
  std::vector<CDV_VrimCutObjectSorterEntry*> largeHolders;
  std::vector<CDV_VrimCutObjectSorterEntry*> found;  // the answer of the last query

  static int64_t CellOf(double v) { return static_cast<int64_t>(std::floor(v / kCell)); }
  static uint64_t Key(int64_t cx, int64_t cy)
  {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
  }
  static bool Span(const CDV_Box2d& b, int64_t& x0, int64_t& y0, int64_t& x1, int64_t& y1)
  {
    if (!std::isfinite(b.minX) || !std::isfinite(b.minY) || !std::isfinite(b.maxX) || !std::isfinite(b.maxY))
      return false;
    x0 = CellOf(b.minX - kContainsSlack);
    y0 = CellOf(b.minY - kContainsSlack);
    x1 = CellOf(b.maxX + kContainsSlack);
    y1 = CellOf(b.maxY + kContainsSlack);
    return (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCells && x0 > INT32_MIN && x1 < INT32_MAX && y0 > INT32_MIN &&
           y1 < INT32_MAX;
  }
  static bool Centre(const CDV_Box2d& b, int64_t& cx, int64_t& cy)
  {
    const double x = (b.minX + b.maxX) * 0.5, y = (b.minY + b.maxY) * 0.5;
    if (!std::isfinite(x) || !std::isfinite(y))
      return false;
    cx = CellOf(x);
    cy = CellOf(y);
    return cx > INT32_MIN && cx < INT32_MAX && cy > INT32_MIN && cy < INT32_MAX;
  }

  void Insert(CDV_VrimCutObjectSorterEntry* e)
  {
    const CDV_Box2d& b = e->m_pSubpath->m_rcBounds;
    int64_t cx = 0, cy = 0;
    if (Centre(b, cx, cy))
      centres.Add(Key(cx, cy), e, b);
    else
      largeHolders.push_back(e);  // found by every query below
    if (!e->m_pSubpath->m_bClosed)
      return;
    int64_t x0, y0, x1, y1;
    if (!Span(b, x0, y0, x1, y1))
    {
      largeHolders.push_back(e);
      return;
    }
    for (int64_t x = x0; x <= x1; ++x)
      for (int64_t y = y0; y <= y1; ++y)
        holders.Add(Key(x, y), e, b);
  }

  // Entries of `list` that may hold the entry, in list order. An entry of the grid whose box
  // fails the box test with the entry's (the first refusal of Contains) is left out.
  const std::vector<CDV_VrimCutObjectSorterEntry*>& Holders(const CDV_VrimCutObjectSorterList* list,
                                                            const CDV_VrimCutObjectSorterEntry* entry)
  {
    found.clear();
    for (CDV_VrimCutObjectSorterEntry* e : largeHolders)
      if (e->m_pParentList == list)
        found.push_back(e);
    int64_t cx = 0, cy = 0;
    if (!Centre(entry->m_pSubpath->m_rcBounds, cx, cy))
    {
      found = list->m_vEntries;
      return found;
    }
    const CDV_Box2d& held = entry->m_pSubpath->m_rcBounds;
    holders.ForEach(Key(cx, cy), [&](CDV_VrimCutObjectSorterEntry* e, const CDV_Box2d& box) {
      if (LooseBoxTest(box, held) && e->m_pParentList == list)
        found.push_back(e);
    });
    Order(found);
    return found;
  }

  // Entries of `list` that the entry may hold, in list order. An entry of the grid whose box
  // fails the box test with the entry's is left out.
  const std::vector<CDV_VrimCutObjectSorterEntry*>& Held(const CDV_VrimCutObjectSorterList* list,
                                                         const CDV_VrimCutObjectSorterEntry* entry)
  {
    found.clear();
    int64_t x0, y0, x1, y1;
    if (!Span(entry->m_pSubpath->m_rcBounds, x0, y0, x1, y1))
    {
      found = list->m_vEntries;
      return found;
    }
    for (CDV_VrimCutObjectSorterEntry* e : largeHolders)
      if (e->m_pParentList == list)
        found.push_back(e);
    const CDV_Box2d& holder = entry->m_pSubpath->m_rcBounds;
    for (int64_t x = x0; x <= x1; ++x)
      for (int64_t y = y0; y <= y1; ++y)
        centres.ForEach(Key(x, y), [&](CDV_VrimCutObjectSorterEntry* e, const CDV_Box2d& box) {
          if (LooseBoxTest(holder, box) && e->m_pParentList == list)
            found.push_back(e);
        });
    Order(found);
    return found;
  }

  static void Order(std::vector<CDV_VrimCutObjectSorterEntry*>& v)
  {
    if (v.size() < 2)
      return;
    std::sort(v.begin(), v.end(), [](const CDV_VrimCutObjectSorterEntry* a, const CDV_VrimCutObjectSorterEntry* b) {
      return a->m_nSeq < b->m_nSeq;
    });
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
};

CDV_VrimCutObjectSorterList::CDV_VrimCutObjectSorterList(CDV_VrimCutObjectSorterEntry* owner) : m_pOwner(owner) {}

CDV_VrimCutObjectSorterList::~CDV_VrimCutObjectSorterList()
{
  Clear();
}

void CDV_VrimCutObjectSorterList::Clear()
{
  m_pIndex.reset();
  m_bUnindexed = false;
  for (CDV_VrimCutObjectSorterEntry* e : m_vEntries)
    delete e;
  m_vEntries.clear();
  m_vPool.clear();
  m_nExpectedEntries = 0;
}

void CDV_VrimCutObjectSorterList::ExpectEntries(size_t count)
{
  m_nExpectedEntries = count;
  m_vEntries.reserve(count);
}

void CDV_VrimCutObjectSorterList::Detach(CDV_VrimCutObjectSorterEntry* entry)
{
  auto it = std::find(m_vEntries.begin(), m_vEntries.end(), entry);
  if (it != m_vEntries.end())
    m_vEntries.erase(it);
  if (entry && entry->m_pParentList == this)
    entry->m_pParentList = nullptr;
}

void CDV_VrimCutObjectSorterList::ResetVisited()
{
  for (CDV_VrimCutObjectSorterEntry* e : m_vEntries)
  {
    e->m_bVisited = 0;
    e->m_Nested.ResetVisited();
  }
}

void CDV_VrimCutObjectSorterList::Add(CDV_VrimCutObjectSorterEntry* entry, CDV_VrimCutObjectSorterEntry* parent,
                                      uint64_t flags)
{
  if (!entry)
    return;
  const bool nest = (flags & kVrimSortInnerFirst) != 0;
  // Only entries with a subpath take part in nesting; the index finds their candidates.
  const bool indexed = nest && entry->m_pSubpath;
  if (indexed && !m_pIndex && m_vEntries.empty())
    m_pIndex = std::make_unique<NestIndex>(m_nExpectedEntries);
  const bool useIndex = indexed && m_pIndex;
  // Stamped on arrival, so that every list, nested ones too, holds its entries in the order
  // of their stamps (a list only appends new entries and takes in runs of an older list).
  entry->m_nSeq = m_nNextSeq++;
  if (nest)
  {
    if (useIndex)
    {
      // InsertNested may nest further entries into the one it holds, but never changes
      // which entries this list holds before it answers true.
      for (CDV_VrimCutObjectSorterEntry* e : m_pIndex->Holders(this, entry))
        if (e->InsertNested(entry))
          return;
    }
    else
    {
      for (CDV_VrimCutObjectSorterEntry* e : m_vEntries)
        if (e->InsertNested(entry))
          return;
    }
  }
  if (parent)
  {
    if (m_vEntries.empty())
      parent->m_rcBox = entry->m_rcBox;
    else
      Unite(parent->m_rcBox, entry->m_rcBox);
  }
  m_vEntries.push_back(entry);
  entry->m_pParentList = this;
  if (!nest)
    return;
  const bool moved =
      useIndex ? TakeHeldThroughIndex(entry)
               : MoveInto(m_vEntries, entry, [&](CDV_VrimCutObjectSorterEntry* e) { return entry->Contains(e); });
  if (moved && m_pOwner)
    m_pOwner->UpdateBoundsFromNested();
}

bool CDV_VrimCutObjectSorterList::IndexNestedEntries()
{
  if (m_pIndex)
    return true;
  if (m_bUnindexed || m_vEntries.size() < kNestIndexFrom)
    return false;
  // Only plain entries with a subpath nest by the index's rule.
  for (const CDV_VrimCutObjectSorterEntry* e : m_vEntries)
    if (!e->m_pSubpath || e->GetEntryKind() != 0)
    {
      m_bUnindexed = true;
      return false;
    }
  m_pIndex = std::make_unique<NestIndex>(m_vEntries.size());
  for (CDV_VrimCutObjectSorterEntry* e : m_vEntries)
    m_pIndex->Insert(e);
  return true;
}

const std::vector<CDV_VrimCutObjectSorterEntry*>& CDV_VrimCutObjectSorterList::NestedHolders(
    const CDV_VrimCutObjectSorterEntry* entry)
{
  if (!entry->m_pSubpath || !IndexNestedEntries())
    return m_vEntries;
  return m_pIndex->Holders(this, entry);
}

bool CDV_VrimCutObjectSorterList::AppendNested(CDV_VrimCutObjectSorterEntry* entry)
{
  const bool indexed = entry->m_pSubpath && entry->GetEntryKind() == 0 && IndexNestedEntries();
  if (!indexed && m_pIndex)
  {
    // An entry the index cannot place: the list is walked whole from now on.
    m_pIndex.reset();
    m_bUnindexed = true;
  }
  m_vEntries.push_back(entry);
  entry->m_pParentList = this;
  if (!indexed)
    return MoveInto(m_vEntries, entry, [&](CDV_VrimCutObjectSorterEntry* e) { return entry->Contains(e); });
  return TakeHeldThroughIndex(entry);
}

bool CDV_VrimCutObjectSorterList::TakeHeldThroughIndex(CDV_VrimCutObjectSorterEntry* entry)
{
  bool any = false;
  for (CDV_VrimCutObjectSorterEntry* e : m_pIndex->Held(this, entry))
    if (e != entry && entry->Contains(e))
    {
      e->m_bTaken = 1;
      any = true;
    }
  const bool moved = any && MoveInto(m_vEntries, entry, [](CDV_VrimCutObjectSorterEntry* e) {
                       const bool taken = e->m_bTaken != 0;
                       e->m_bTaken = 0;
                       return taken;
                     });
  m_pIndex->Insert(entry);
  return moved;
}

void CDV_VrimCutObjectSorterList::AddCompound(CDV_VrimCutObjectSorterEntry* compound)
{
  if (!compound)
    return;
  for (CDV_VrimCutObjectSorterEntry* e : m_vEntries)
    if (e->GetEntryKind() == 1 && e->InsertCompound(compound))
      return;
  m_vEntries.push_back(compound);
  compound->m_pParentList = this;
  if (MoveInto(m_vEntries, compound,
               [&](CDV_VrimCutObjectSorterEntry* e) { return e->GetEntryKind() == 1 && compound->BoxInside(e); }) &&
      m_pOwner)
    m_pOwner->UpdateBoundsFromNested();
}

bool CDV_VrimCutObjectSorterList::EmitEntries(CDV_VrimCutJobCutter* cutter, CDV_VrimCommandBuilderBase* builder)
{
  // The entries come in cut order, their subpaths and points scattered over memory: what an
  // entry's commands read is fetched a few entries ahead, in stages (the entry, its subpath, the
  // subpath's list of points, the points), each needing the one before in the cache.
  const size_t count = m_vEntries.size();
  for (size_t i = 0; i < count; ++i)
  {
    if (i + 4 * kEmitAhead < count)
      PrefetchRecords(m_vEntries[i + 4 * kEmitAhead]);
    if (i + 3 * kEmitAhead < count)
      if (const CDV_VrimSubpath* s = m_vEntries[i + 3 * kEmitAhead]->m_pSubpath)
        PrefetchLines(s, &s->m_bPierce);
    if (i + 2 * kEmitAhead < count)
      if (const CDV_VrimSubpath* s = m_vEntries[i + 2 * kEmitAhead]->m_pSubpath)
        PrefetchRecords(s->m_vecPoints.data(), s->m_vecPoints.size());
    if (i + kEmitAhead < count)
      if (const CDV_VrimSubpath* s = m_vEntries[i + kEmitAhead]->m_pSubpath)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints)
          PrefetchLines(p, &p->m_nType);
    CDV_VrimCutObjectSorterEntry* e = m_vEntries[i];
    e->m_pLog = m_pLog;
    e->GetUSBCommands(cutter, builder, 0);
  }
  return true;
}

// ------------------------------------------------------------------ sorter

CDV_VrimCutObjectSorter::CDV_VrimCutObjectSorter(CDV_VrimDocument* document, CDV_VrimCutJobCutter* cutter)
    : m_pCutter(cutter), m_pDocument(document)
{
}

CDV_VrimCutObjectSorter::~CDV_VrimCutObjectSorter()
{
  ClearLists();
}

void CDV_VrimCutObjectSorter::ClearLists()
{
  for (CDV_VrimCutObjectSorterList& list : m_Lists)
    list.Clear();
}

void CDV_VrimCutObjectSorter::AddObjects(const std::vector<CDV_VrimObject*>& objects, bool replace)
{
  if (replace)
    m_vObjects.clear();
  m_vObjects.insert(m_vObjects.end(), objects.begin(), objects.end());
}

void CDV_VrimCutObjectSorter::Sort(const CDV_VrimCutOrderSettings& settings)
{
  m_nFlags = 0;
  const bool vertical = m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical;
  const int corner = m_pCutter ? m_pCutter->GetOriginCorner() : 0;
  const bool lowCorner = corner == 0 || corner == 1;
  switch (settings.m_nOrderType)
  {
    case kVrimCutOrderFarthestFromOrigin:
      m_nFlags |= kVrimSortFarthest;
      m_nOrderMode = vertical ? (lowCorner ? 1 : 0) : (lowCorner ? 3 : 2);
      break;
    case kVrimCutOrderBackToFront: m_nOrderMode = 4; break;
    case kVrimCutOrderFrontToBack: m_nOrderMode = 5; break;
    default: m_nOrderMode = vertical ? (lowCorner ? 0 : 1) : (lowCorner ? 2 : 3); break;
  }
  if (m_pCutter && m_pCutter->GetToolCount() >= 2)
    m_nFlags |= kVrimSortSeparateDraw;
  if (settings.m_bInnerFirst)
    m_nFlags |= kVrimSortInnerFirst;
  if (settings.m_bKeepCompoundPaths)
    m_nFlags |= kVrimSortKeepCompound;
  if (settings.m_bMinimizeRoller)
    m_nFlags |= kVrimSortMinimizeRoller;
  if (settings.m_dBandWidth >= 0.0)
    m_dBandWidth = settings.m_dBandWidth;
  m_bPerObjectPresets = settings.m_bPerObjectPresets;
  m_nFlags |= kVrimSortSeparateScore;

  ClearLists();
  // Most jobs cut their paths with the main list, a path or more an object. A few objects are
  // counted for their members (a drawing imported is one group, read without visiting them);
  // many are counted as they are, without reading each.
  constexpr size_t kObjectsReadForMembers = 64;
  size_t expected = m_vObjects.size();
  if (expected <= kObjectsReadForMembers)
  {
    expected = 0;
    for (const CDV_VrimObject* o : m_vObjects)
      expected += o ? std::max<size_t>(1, o->m_vecChildren.size()) : 0;
  }
  m_Lists[kMain].ExpectEntries(expected);
  for (CDV_VrimObject* o : m_vObjects)
    Distribute(o);
  for (int i : {kDraw, kScore, kCrease, kFlexCut, kMain})
    SortList(m_Lists[i], 0);
}

namespace {

// The "set aside" action: the object's paths are kept out of every list that is cut.
constexpr int kCutActionSetAside = 9;

// The object's cut action (0 cut, 1 draw, 2 score, ...), as its cut and draw type gives it.
int CutActionOf(CDV_VrimObject* object)
{
  int cutAction = 0;
  return object->GetCutDrawType(cutAction) == 0 ? cutAction : 0;
}

bool HasPathsToCut(CDV_VrimObject* object, CDV_VrimPathListReference& paths)
{
  if (!object)
    return false;
  if (object->GetChildCount() > 0)
  {
    for (CDV_VrimObject* child : object->m_vecChildren)
      if (HasPathsToCut(child, paths))
        return true;
    return false;
  }
  if (CutActionOf(object) == kCutActionSetAside)
    return false;
  object->BuildCutPaths(paths);
  bool found = false;
  for (int64_t i = 0; i < paths.GetSubpathCount() && !found; ++i)
  {
    const CDV_VrimSubpath* subpath = paths.GetSubpath(i);
    found = subpath != nullptr && subpath->GetPointCount() >= 2;
  }
  paths.Clear();
  return found;
}

}  // namespace

bool VrimJobHasPathsToCut(CDV_VrimCutJob* job)
{
  CDV_VrimPathListReference paths;
  const auto hasPaths = [&paths](CDV_VrimObject* object) { return HasPathsToCut(object, paths); };
  for (; job; job = job->IsContinuedByNext() ? job->GetNextJob() : nullptr)
    if (job->FindYieldedObject(hasPaths))
      return true;
  return false;
}

void CDV_VrimCutObjectSorter::Distribute(CDV_VrimObject* object)
{
  if (!object)
    return;
  if (object->GetChildCount() > 0)
  {
    for (CDV_VrimObject* child : object->m_vecChildren)
      Distribute(child);
    return;
  }
  int cutAction = 0;
  const int answer = object->GetCutDrawType(cutAction);
  int32_t action = kVrimEntryCut;
  int list = kMain;
  if (answer == 0)
  {
    switch (cutAction)
    {
      case 1:
        action = kVrimEntryDraw;
        list = (m_nFlags & kVrimSortSeparateDraw) ? kDraw : kMain;
        break;
      case 2:
        action = kVrimEntryScore;
        list = kScore;
        break;
      case 6:
        action = kVrimEntryFlexCut;
        list = kFlexCut;
        break;
      case 7:
        action = kVrimEntryFlexCutGcc;
        list = kFlexCut;
        break;
      case 8:
        action = kVrimEntryCreasing;
        list = kCrease;
        break;
      case 9: list = kSetAside; break;
      default: break;
    }
  }
  // The subpaths stay the object's; one reference list serves every object in turn.
  if (!m_pPaths)
    m_pPaths = std::make_unique<CDV_VrimPathListReference>();
  CDV_VrimPathListReference* paths = m_pPaths.get();
  object->BuildCutPaths(*paths);
  const int64_t count = paths->GetSubpathCount();
  if (count <= 0)
    return;
  CDV_VrimToolPasses* tool = object->GetCutToolData();
  const CDV_VrimCutMaterialPreset* preset =
      m_pCutter ? m_pCutter->LookUpMaterialPreset(object->GetCutMaterialPreset()) : nullptr;
  auto fill = [&](CDV_VrimCutObjectSorterEntry* e, const CDV_VrimCutMaterialPreset* p) {
    e->m_nAction = action;
    e->m_pToolData = tool;
    e->m_pMaterialPreset = p;
    e->m_nOrder = object->m_nOrder;
  };
  CDV_VrimCutObjectSorterList& target = m_Lists[list];
  if (m_nFlags & kVrimSortKeepCompound)
  {
    auto* compound = new CDV_VrimCutObjectSorterEntryCompound;
    fill(compound, preset);
    for (int64_t i = 0; i < count; ++i)
    {
      auto* e = new CDV_VrimCutObjectSorterEntry;
      if (!e->SetSubpath(paths->GetSubpath(i)))
      {
        delete e;
        continue;
      }
      fill(e, preset);
      compound->m_Nested.Add(e, compound, m_nFlags);
    }
    target.AddCompound(compound);
  }
  else
  {
    for (int64_t i = 0; i < count; ++i)
    {
      auto* e = new CDV_VrimCutObjectSorterEntry;
      if (!e->SetSubpath(paths->GetSubpath(i)))
      {
        delete e;
        continue;
      }
      fill(e, m_bPerObjectPresets ? preset : nullptr);
      target.Add(e, nullptr, m_nFlags);
    }
  }
  paths->Clear();
}

void CDV_VrimCutObjectSorter::SortList(CDV_VrimCutObjectSorterList& list, int depth)
{
  if (depth == 0)
    list.ResetVisited();
  if (m_nFlags & kVrimSortInnerFirst)
    for (CDV_VrimCutObjectSorterEntry* e : list.m_vEntries)
      SortList(e->m_Nested, depth + 1);
  list.m_dRowTolerance = (m_nFlags & kVrimSortMinimizeRoller) ? m_dBandWidth : 1.0;
  if (m_nOrderMode <= 3)
  {
    SpatialOrder(list);
  }
  else
  {
    const bool ascending = m_nOrderMode == 4;
    std::sort(list.m_vEntries.begin(), list.m_vEntries.end(),
              [ascending](const CDV_VrimCutObjectSorterEntry* a, const CDV_VrimCutObjectSorterEntry* b) {
                return ascending ? a->m_nOrder < b->m_nOrder : a->m_nOrder > b->m_nOrder;
              });
    for (CDV_VrimCutObjectSorterEntry* e : list.m_vEntries)
      SortList(e->m_Nested, 0);
  }
  if (m_nFlags & kVrimSortKeepCompound)
    std::stable_partition(list.m_vEntries.begin(), list.m_vEntries.end(),
                          [](const CDV_VrimCutObjectSorterEntry* e) { return e->GetEntryKind() == 1; });
}

void CDV_VrimCutObjectSorter::SpatialOrder(CDV_VrimCutObjectSorterList& list)
{
  const size_t count = list.m_vEntries.size();
  if (count < 2)
    return;
  const double U = g_dUnitsPerInch;
  double W = 0.0, H = 0.0;
  if (m_pDocument)
    m_pDocument->GetOrientedMatSize(&W, &H);
  const bool roller = (m_nFlags & kVrimSortMinimizeRoller) != 0;
  double xmin = -50.0, ymin = -50.0, xmax = W * U + 50.0, ymax = H * U + 50.0;
  const double B = roller ? m_dBandWidth * U : 0.0;
  const double rowTol = list.m_dRowTolerance * U;
  const int corner = m_pCutter ? m_pCutter->GetOriginCorner() : 0;
  const int e = (corner % 2 == 0) ? 1 : 0;
  const int f = (m_nFlags & kVrimSortFarthest) ? 1 : 0;
  const int g = e ^ f;
  const int mode = m_nOrderMode;
  list.m_nDirection = g;
  if (roller)
  {
    if (mode == 0)
      ymax = B;
    else if (mode == 1)
      ymin = ymax - B;
    else if (mode == 2)
      xmax = B;
    else
      xmin = xmax - B;
  }

  // Start points; entries without one follow the walk in list order.
  std::vector<StartPoint> pts;
  std::vector<CDV_VrimCutObjectSorterEntry*> noStart;
  pts.reserve(count);
  for (CDV_VrimCutObjectSorterEntry* entry : list.m_vEntries)
  {
    const CDV_VrimSubpath* s = entry->FindFirstSubpath();
    const CDV_VrimPathPoint* p = s ? s->GetFirstPoint() : nullptr;
    if (p)
    {
      pts.push_back(StartPoint{entry, p->m_dX, p->m_dY});
    }
    else
    {
      entry->m_bVisited = 1;
      noStart.push_back(entry);
    }
  }
  std::vector<CDV_VrimCutObjectSorterEntry*> result;
  result.reserve(count);
  if (!pts.empty())
  {
    // First pick.
    size_t best = 0;
    if (mode == 0)
    {
      for (size_t i = 1; i < pts.size(); ++i)
      {
        const double dy = std::fabs(pts[i].y - pts[best].y);
        if (dy < rowTol)
        {
          if (g == 0 ? pts[i].x > pts[best].x : pts[i].x < pts[best].x)
            best = i;
        }
        else if (pts[i].y < pts[best].y)
        {
          best = i;
        }
      }
    }
    else if (mode == 2)
    {
      for (size_t i = 1; i < pts.size(); ++i)
      {
        const double dx = std::fabs(pts[i].x - pts[best].x);
        if (dx < 2.0)
        {
          if (g == 1 ? pts[i].y > pts[best].y : pts[i].y < pts[best].y)
            best = i;
        }
        else if (pts[i].x < pts[best].x)
        {
          best = i;
        }
      }
    }
    else
    {
      const double tx = ((mode == 1 && g == 1) || (mode == 3 && g == 0)) ? xmin : xmax;
      const double ty = ymax;
      const double step = roller && B > 0.0 ? B : 1.0;
      double lowest = pts[0].y;
      for (const StartPoint& p : pts)
        lowest = std::min(lowest, p.y);
      // The threshold is lowered step by step until an entry qualifies.
      double k = std::max(1.0, std::ceil((ymin - lowest) / step));
      double t = ymin - k * step;
      if (lowest < t)
        t -= step;
      double bestD = std::numeric_limits<double>::infinity();
      for (size_t i = 0; i < pts.size(); ++i)
      {
        if (pts[i].y < t)
          continue;
        const double d = std::hypot(pts[i].x - tx, pts[i].y - ty);
        if (d < bestD)
        {
          bestD = d;
          best = i;
        }
      }
    }
    std::vector<CDV_Point> points;
    points.reserve(pts.size());
    for (const StartPoint& p : pts)
      points.emplace_back(p.x, p.y);
    CDV_VrimCutWalkBand band{xmin, ymin, xmax, ymax};
    std::vector<size_t> order;
    WalkNearestFrom(points, best, mode, B, band, order);
    for (size_t i : order)
    {
      pts[i].entry->m_bVisited = 1;
      result.push_back(pts[i].entry);
    }
    xmin = band.xmin;
    ymin = band.ymin;
    xmax = band.xmax;
    ymax = band.ymax;
  }
  result.insert(result.end(), noStart.begin(), noStart.end());
  list.m_rcSearch[0] = xmin;
  list.m_rcSearch[1] = ymin;
  list.m_rcSearch[2] = xmax;
  list.m_rcSearch[3] = ymax;
  list.m_dCurrentX = 0.0;
  list.m_dCurrentY = 0.0;
  list.m_vEntries.swap(result);
}

bool CDV_VrimCutObjectSorter::EmitCommands(CDV_VrimCutJobCutter* cutter, CDV_VrimCommandBuilderBase* builder)
{
  auto emit = [&](CDV_VrimCutObjectSorterList& list) {
    list.m_pLog = m_pLog;
    list.EmitEntries(cutter, builder);
  };
  for (int i : {kDraw, kScore, kCrease})
    if (m_Lists[i].GetCount() > 0)
      emit(m_Lists[i]);
  emit(m_Lists[kMain]);
  if (m_Lists[kFlexCut].GetCount() > 0)
    emit(m_Lists[kFlexCut]);
  return true;
}
