// The cut order of one job: each path of the job's objects becomes an entry with its cut
// action; entries are set aside in lists by action, ordered (inner paths first, nearest
// neighbour in bands, or layer order) and emitted through a command builder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/CDV_VrimCutOrderSettings.h"
#include "foundation/CDV_ProcessMemory.h"
#include "geometry/CDV_Point.h"

class CDV_TransportLog;
class CDV_VrimCommandBuilderBase;
class CDV_VrimCutJobCutter;
class CDV_VrimCutMaterialPreset;
class CDV_VrimCutObjectSorterEntry;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPathListReference;
class CDV_VrimSubpath;
class CDV_VrimToolPasses;

// Option flags of the sorter.
enum : uint64_t
{
  kVrimSortInnerFirst = 0x01,
  kVrimSortKeepCompound = 0x02,
  kVrimSortSeparateScore = 0x08,
  kVrimSortSeparateDraw = 0x20,
  kVrimSortMinimizeRoller = 0x40,
  kVrimSortFarthest = 0x80,
};

// Entry actions.
enum : int32_t
{
  kVrimEntryCut = 0,
  kVrimEntryDraw = 1,
  kVrimEntryScore = 2,
  kVrimEntryFlexCut = 4,     // cut action 6, the flex cut
  kVrimEntryFlexCutGcc = 5,  // cut action 7, the flex cut with gap compensation
  kVrimEntryCreasing = 6,
};

class CDV_VrimCutObjectSorterList
{
public:
  explicit CDV_VrimCutObjectSorterList(CDV_VrimCutObjectSorterEntry* owner = nullptr);
  CDV_VrimCutObjectSorterList(const CDV_VrimCutObjectSorterList&) = delete;
  CDV_VrimCutObjectSorterList& operator=(const CDV_VrimCutObjectSorterList&) = delete;
  ~CDV_VrimCutObjectSorterList();

  // Adds a plain entry (taken over), nesting it by containment with inner-paths-first; a
  // parent compound's box grows by it. Null is ignored.
  void Add(CDV_VrimCutObjectSorterEntry* entry, CDV_VrimCutObjectSorterEntry* parentCompound, uint64_t flags);
  // Adds a compound entry (taken over), nesting compounds by box inclusion.
  void AddCompound(CDV_VrimCutObjectSorterEntry* compound);
  // Emits every entry in order through the builder.
  bool EmitEntries(CDV_VrimCutJobCutter* cutter, CDV_VrimCommandBuilderBase* builder);
  void Clear();
  // The number of entries the list is about to take (from the objects to cut): their room, and
  // the index's, is made at once (more may come).
  void ExpectEntries(size_t count);
  void ResetVisited();
  size_t GetCount() const { return m_vEntries.size(); }
  CDV_VrimCutObjectSorterEntry* GetAt(size_t i) const { return i < m_vEntries.size() ? m_vEntries[i] : nullptr; }
  // Takes an entry out without freeing it.
  void Detach(CDV_VrimCutObjectSorterEntry* entry);
  // For nesting into the list's owner: the entries of the list that may hold the entry, in
  // list order (the whole list, or what the index of a long one finds).
  const std::vector<CDV_VrimCutObjectSorterEntry*>& NestedHolders(const CDV_VrimCutObjectSorterEntry* entry);
  // Appends the entry and moves into its nested list, in list order, the entries of this list
  // that it holds; answers whether any moved.
  bool AppendNested(CDV_VrimCutObjectSorterEntry* entry);

  std::vector<CDV_VrimCutObjectSorterEntry*> m_vEntries;  // owned, in cut order
  std::vector<CDV_VrimCutObjectSorterEntry*> m_vPool;     // working set of the spatial order
  int32_t m_nDirection = 0;
  CDV_VrimCutObjectSorterEntry* m_pOwner = nullptr;
  double m_dRowTolerance = 1.0;         // inches
  double m_rcSearch[4] = {0, 0, 0, 0};  // xmin, ymin, xmax, ymax (document units)
  double m_dCurrentX = 0.0;
  double m_dCurrentY = 0.0;
  CDV_TransportLog* m_pLog = nullptr;  // not owned

private:
  // A grid over the subpath boxes of the list's entries that finds the few entries that can
  // hold a new one, or that it can hold, when entries nest; it picks exactly what a walk over
  // the whole list would.
  struct NestIndex;
  // A nested list is indexed once it holds this many entries, if they are all plain entries
  // with a subpath; answers whether the list has its index.
  static constexpr size_t kNestIndexFrom = 32;
  bool IndexNestedEntries();
  // Moves into the entry's nested list, in list order, the entries of the list that it holds
  // (the entry just appended; the index finds the candidates) and files the entry in the
  // index; answers whether any moved.
  bool TakeHeldThroughIndex(CDV_VrimCutObjectSorterEntry* entry);
  std::unique_ptr<NestIndex> m_pIndex;
  int64_t m_nNextSeq = 0;
  size_t m_nExpectedEntries = 0;
  bool m_bUnindexed = false;  // a nested list that holds an entry the index cannot place
};

// One entry a path, made and freed with its cut order: from the record blocks.
class CDV_VrimCutObjectSorterEntry
{
public:
  CDV_RECORD_BLOCKS_ALLOCATED;
  CDV_VrimCutObjectSorterEntry();
  virtual ~CDV_VrimCutObjectSorterEntry();
  CDV_VrimCutObjectSorterEntry(const CDV_VrimCutObjectSorterEntry&) = delete;
  CDV_VrimCutObjectSorterEntry& operator=(const CDV_VrimCutObjectSorterEntry&) = delete;

  virtual int GetEntryKind() const { return 0; }
  // This subpath (closed) holds the other's, tolerating 20 units of overhang.
  virtual bool Contains(const CDV_VrimCutObjectSorterEntry* other) const;
  virtual bool InsertNested(CDV_VrimCutObjectSorterEntry* other);
  virtual bool GetUSBCommands(CDV_VrimCutJobCutter* cutter, CDV_VrimCommandBuilderBase* builder, int flags);
  virtual bool InsertCompound(CDV_VrimCutObjectSorterEntry* other)
  {
    (void)other;
    return false;
  }

  // Stores the subpath and takes its box; false for null.
  bool SetSubpath(CDV_VrimSubpath* subpath);
  const CDV_VrimSubpath* FindFirstSubpath() const;
  void UpdateBoundsFromNested();
  bool BoxInside(const CDV_VrimCutObjectSorterEntry* other) const;

  int32_t m_nPreviewState = 0;
  CDV_VrimCutObjectSorterEntry* m_pPrevious = nullptr;
  CDV_VrimSubpath* m_pSubpath = nullptr;  // not owned
  CDV_VrimCutObjectSorterList m_Nested;
  CDV_VrimCutObjectSorterList* m_pParentList = nullptr;
  const CDV_VrimCutMaterialPreset* m_pMaterialPreset = nullptr;
  CDV_VrimToolPasses* m_pToolData = nullptr;
  CDV_Box2d m_rcBox;
  int32_t m_nAction = kVrimEntryCut;
  uint8_t m_bVisited = 0;
  int64_t m_nOrder = 0;
  CDV_TransportLog* m_pLog = nullptr;
  int64_t m_nSeq = 0;    // arrival stamp of the list it was added to (its order in every list)
  uint8_t m_bTaken = 0;  // marks the entries a new one takes in while it is added
};

class CDV_VrimCutObjectSorterEntryCompound : public CDV_VrimCutObjectSorterEntry
{
public:
  int GetEntryKind() const override { return 1; }
  // Box inclusion, bounds included.
  bool Contains(const CDV_VrimCutObjectSorterEntry* other) const override { return BoxInside(other); }
  bool GetUSBCommands(CDV_VrimCutJobCutter* cutter, CDV_VrimCommandBuilderBase* builder, int flags) override;
  bool InsertCompound(CDV_VrimCutObjectSorterEntry* other) override;
};

class CDV_VrimCutObjectSorter
{
public:
  CDV_VrimCutObjectSorter(CDV_VrimDocument* document, CDV_VrimCutJobCutter* cutter);
  ~CDV_VrimCutObjectSorter();
  CDV_VrimCutObjectSorter(const CDV_VrimCutObjectSorter&) = delete;
  CDV_VrimCutObjectSorter& operator=(const CDV_VrimCutObjectSorter&) = delete;

  void SetLog(CDV_TransportLog* log) { m_pLog = log; }
  void AddObjects(const std::vector<CDV_VrimObject*>& objects, bool replace);
  // Builds and orders every entry from the object list.
  void Sort(const CDV_VrimCutOrderSettings& settings);
  // Draw, score and crease lists (when not empty), the main list, then the flex-cut list.
  bool EmitCommands(CDV_VrimCutJobCutter* cutter, CDV_VrimCommandBuilderBase* builder);

  enum ListIndex
  {
    kMain = 0,
    kDraw,
    kScore,
    kFlexCut,
    kCrease,
    kSetAside,
    kListCount
  };
  CDV_VrimCutObjectSorterList& GetList(int i) { return m_Lists[i]; }

  std::vector<CDV_VrimObject*> m_vObjects;  // not owned
  int32_t m_nOrderMode = 0;
  uint64_t m_nFlags = 0;
  CDV_VrimCutObjectSorterList m_Lists[kListCount];
  double m_dBandWidth = 3.0;  // inches
  uint8_t m_bPerObjectPresets = 0;
  CDV_VrimCutJobCutter* m_pCutter = nullptr;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_TransportLog* m_pLog = nullptr;

private:
  void Distribute(CDV_VrimObject* object);
  void SortList(CDV_VrimCutObjectSorterList& list, int depth);
  void SpatialOrder(CDV_VrimCutObjectSorterList& list);
  void ClearLists();

  std::unique_ptr<CDV_VrimPathListReference> m_pPaths;  // the list the cut paths are exported into
};

class CDV_VrimCutJob;

// True when the job, or a job that continues it, holds an object (or a member of one) whose cut
// paths give at least one line for the machine to cut, draw or score; objects set aside count
// for nothing. It stops at the first such path, so an empty job costs nothing to find out.
bool VrimJobHasPathsToCut(CDV_VrimCutJob* job);
