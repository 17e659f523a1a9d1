#include "cutcommands/CDV_VrimCutJob.h"

#include <algorithm>
#include <cstdarg>
#include <functional>
#include <memory>

#include "cutcommands/CDV_VrimCutArea.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "cutcommands/CDV_VrimCutJobToolData.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/CDV_VrimPen.h"
#include "foundation/CDV_TransportLog.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Type 1 is drawing and is taken by ExtractDrawObjects. Types in neither set, such as 4, stay in
// the job through both extractions.
bool IsCuttingType(int type)
{
  return type == 0 || type == 2 || type == 3 || type == 5 || type == 6 || type == 7;
}

int CutTypeOf(CDV_VrimObject* object)
{
  int type = 0;
  object->GetCutDrawType(type);
  return type;
}

// Takes b into the union; the first box replaces it.
void UniteBox(CDV_Box2d& out, const CDV_Box2d& b, bool& any)
{
  // Without the flag an untouched box at the origin would be taken into the union and stretch it
  // to 0, 0. The caller keeps `any` from one call to the next.
  if (!any)
  {
    out = b;
    any = true;
    return;
  }
  out.minX = std::min(out.minX, b.minX);
  out.minY = std::min(out.minY, b.minY);
  out.maxX = std::max(out.maxX, b.maxX);
  out.maxY = std::max(out.maxY, b.maxY);
}

int64_t ToolOf(CDV_VrimObject* object)
{
  int64_t tool = 0;
  object->GetTool(tool);
  return tool;
}

}  // namespace

// ------------------------------------------------------------------ job

CDV_VrimCutJob::CDV_VrimCutJob(int32_t jobType, int32_t reserved) : m_nJobType(jobType), m_nReserved(reserved) {}

// The attachments go first, and releasing them calls into the job's objects, so those must still
// be alive when a job is deleted.
CDV_VrimCutJob::~CDV_VrimCutJob()
{
  ReleaseAttachments();
  delete m_pPen;
  m_pPen = nullptr;
  delete m_pMaterialPreset;
  m_pMaterialPreset = nullptr;
}

// The job takes the object over and deletes it in ReleaseAttachments.
void CDV_VrimCutJob::AddAuxiliaryObject(CDV_VrimObject* object)
{
  if (object)
    m_vAuxObjects.push_back(object);
}

// Frees what was made for this job alone and cuts the objects' ties to it. The list of objects
// itself stays, so the pointers in it must be valid here.
void CDV_VrimCutJob::ReleaseAttachments()
{
  for (CDV_VrimObject* object : m_vAuxObjects)
    delete object;
  m_vAuxObjects.clear();
  // Links to stand-ins that go with this job would dangle, and the copies (crops) the objects
  // keep for this job would be handed to a later job made in its place.
  for (CDV_VrimObject* object : m_vObjects)
  {
    if (object && object->GetWeldStandIn())
      object->SetWeldResult(nullptr, false);
    if (object)
      object->SetCopyFor(nullptr, this);
  }
}

CDV_TransportLog* CDV_VrimCutJob::GetLog() const
{
  return m_pJobList ? m_pJobList->GetLog() : nullptr;
}

// The job keeps a copy of its own, so the caller's preset may change or go away. A copy that
// exists already is overwritten in place and keeps its address; null drops it.
void CDV_VrimCutJob::SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
{
  if (!preset)
  {
    delete m_pMaterialPreset;
    m_pMaterialPreset = nullptr;
    return;
  }
  if (!m_pMaterialPreset)
    m_pMaterialPreset = new CDV_VrimCutMaterialPreset();
  if (m_pMaterialPreset != preset)
    m_pMaterialPreset->CopyFrom(*preset);
}

// Copies the pen in the same way as SetMaterialPreset copies the preset, and passing the job's own
// pen is allowed.
void CDV_VrimCutJob::SetPen(const CDV_VrimPen* pen)
{
  if (!pen)
  {
    delete m_pPen;
    m_pPen = nullptr;
    return;
  }
  if (!m_pPen)
    m_pPen = new CDV_VrimPen(*pen);
  else if (m_pPen != pen)
    *m_pPen = *pen;
  // The pen carries the tool index as it is at this moment, so the index must be set before the
  // pen, as Clone and CopyFields do.
  m_pPen->m_nReserved = m_nToolIndex;
}

// `rect` is where the tile lies in the design, `placed` where it is cut on the mat, both in tile
// units. From here on the job's bounds are those of the tile's copies and not of the design
// objects.
void CDV_VrimCutJob::SetTile(const int64_t rect[4], const int64_t placed[4])
{
  std::copy(rect, rect + 4, m_rcTile);
  std::copy(placed, placed + 4, m_rcTilePlaced);
  m_bTile = 1;
}

// Widens the placed tile by the inset of 9 units on each side, undoing the inset at the near
// corner. A tile placed at 9, 9, 1009, 809 has the room 0, 0, 1018, 818.
void CDV_VrimCutJob::GetTileRoom(int64_t rect[4]) const
{
  rect[0] = m_rcTilePlaced[0] - kVrimTileCutInset;
  rect[1] = m_rcTilePlaced[1] - kVrimTileCutInset;
  rect[2] = m_rcTilePlaced[2] + kVrimTileCutInset;
  rect[3] = m_rcTilePlaced[3] + kVrimTileCutInset;
}

void CDV_VrimCutJob::GetTileRect(int64_t rect[4]) const
{
  std::copy(m_rcTile, m_rcTile + 4, rect);
}

void CDV_VrimCutJob::SetParentJob(CDV_VrimCutJob* parent)
{
  m_pParentJob = parent;
  m_pParentContext = parent;
}

// Takes over just the groups of fields named in the mask. Objects, tile, parent and list are not
// among them.
void CDV_VrimCutJob::CopyFields(const CDV_VrimCutJob& other, uint32_t mask)
{
  if (mask & kVrimJobCopyType)
  {
    m_nJobType = other.m_nJobType;
    m_nReserved = other.m_nReserved;
  }
  if (mask & kVrimJobCopyFlags)
    m_nFlags = other.m_nFlags;
  if (mask & kVrimJobCopyToolIndex)
    m_nToolIndex = other.m_nToolIndex;
  if (mask & kVrimJobCopyColor)
  {
    m_Color = other.m_Color;
    m_nColorSource = other.m_nColorSource;
  }
  if (mask & kVrimJobCopyPreset)
    SetMaterialPreset(other.m_pMaterialPreset);
  if (mask & kVrimJobCopyToolData)
  {
    m_ToolData0.CopyFrom(other.m_ToolData0);
    m_ToolData1.CopyFrom(other.m_ToolData1);
  }
  // Comes after the tool index, because SetPen writes this job's index into the pen.
  if (mask & kVrimJobCopyPen)
    SetPen(other.m_pPen);
  if (mask & kVrimJobCopyName)
    m_strName = other.m_strName;
}

// The clone points at the same objects but belongs to no list, and the caller owns it until
// AddJob. Auxiliary objects are not shared, as both jobs would delete them. Tool data is not taken
// along either; CopyFields can copy it.
CDV_VrimCutJob* CDV_VrimCutJob::Clone() const
{
  auto* job = new CDV_VrimCutJob(0);
  job->m_nJobType = m_nJobType;
  job->m_nReserved = m_nReserved;
  job->m_nToolIndex = m_nToolIndex;
  // Needs the tool index set above.
  job->SetPen(m_pPen);
  std::copy(m_rcTile, m_rcTile + 4, job->m_rcTile);
  std::copy(m_rcTilePlaced, m_rcTilePlaced + 4, job->m_rcTilePlaced);
  job->m_bTile = m_bTile;
  job->SetMaterialPreset(m_pMaterialPreset);
  job->m_strName = m_strName;
  job->m_Color = m_Color;
  job->m_nColorSource = m_nColorSource;
  job->m_nFlags = m_nFlags;
  job->m_vObjects = m_vObjects;
  return job;
}

void CDV_VrimCutJob::TakeObjects(CDV_VrimCutJob& other)
{
  // Taking from itself would double the list and then clear it, losing every object.
  if (&other == this)
    return;
  // An object that is in both jobs is then listed twice; RemoveDuplicateObjects sorts that out.
  m_vObjects.insert(m_vObjects.end(), other.m_vObjects.begin(), other.m_vObjects.end());
  other.m_vObjects.clear();
}

CDV_VrimCutJob* CDV_VrimCutJob::GetNextJob() const
{
  return m_pJobList ? m_pJobList->GetNextJob(this) : nullptr;
}

// Two neighbours run on into each other when they have the same type, both carry JOB_CHAINED and,
// if they are colour jobs, share the colour.
bool CDV_VrimCutJob::IsContinuedByNext() const
{
  const CDV_VrimCutJob* next = GetNextJob();
  if (!next || next->m_nJobType != m_nJobType)
    return false;
  if (IsColorJob() && next->IsColorJob() && !(m_Color == next->m_Color))
    return false;
  return (m_nFlags & JOB_CHAINED) && (next->m_nFlags & JOB_CHAINED);
}

// Counts the jobs that follow this one without a break. In a run of three chained jobs of one type
// the first gives 2, the second 1 and the last 0.
int64_t CDV_VrimCutJob::CountContinuations() const
{
  if (!(m_nFlags & JOB_CHAINED) || !IsContinuedByNext())
    return 0;
  int64_t n = 0;
  for (const CDV_VrimCutJob* j = this; j && j->IsContinuedByNext(); j = j->GetNextJob())
    ++n;
  return n;
}

namespace {

// Takes the stored bounds of what the job cuts for one of its objects into the union, an empty
// box left out.
void UniteCutBounds(CDV_Box2d& out, CDV_VrimObject* cut, bool& any)
{
  if (!cut)
    return;
  const CDV_Box2d& b = cut->GetBoundsInternal();
  // Both sides must be zero for a box to be left out: a horizontal line has no height but still
  // counts by its width.
  if (b.maxX - b.minX == 0.0 && b.maxY - b.minY == 0.0)
    return;
  UniteBox(out, b, any);
}

}  // namespace

// `out` is left untouched when the result is false, so callers must look at the result before
// reading it.
bool CDV_VrimCutJob::GetObjectsBounds(CDV_Box2d& out) const
{
  bool any = false;
  for (CDV_VrimObject* o : m_vObjects)
  {
    if (!o)
      continue;
    // A tile's job cuts its copies, which lie where the tile is cut.
    UniteCutBounds(out, m_bTile ? o->ResolveLinkedObject(0, this) : o, any);
  }
  return any;
}

void CDV_VrimCutJob::CollectObjects(std::vector<CDV_VrimObject*>& out, int flags)
{
  CollectObjects(out, flags, nullptr, nullptr);
}

bool CDV_VrimCutJob::CollectObjectsWithBounds(std::vector<CDV_VrimObject*>& out, int flags, CDV_Box2d& bounds)
{
  bool any = false;
  CollectObjects(out, flags, &bounds, &any);
  return any;
}

// Does the work for both public forms. `bounds` and `any` go together: `any` is written through
// whenever `bounds` is given.
void CDV_VrimCutJob::CollectObjects(std::vector<CDV_VrimObject*>& out, int flags, CDV_Box2d* bounds, bool* any)
{
  // Tool data is made by the list, so a job outside a list collects without it.
  const bool withTools = (flags & kVrimCollectWithToolData) && m_pJobList;
  // The tool-data bit concerns this method alone and is taken out before the flags reach
  // ResolveLinkedObject.
  const int resolveFlags = flags & ~kVrimCollectWithToolData;
  CDV_VrimCutJobCutter* cutter = m_pJobList ? m_pJobList->m_pCutter : nullptr;
  // One record for every object cut with the same tool and preset (a job has a few of them).
  struct SharedTool
  {
    int64_t index;
    const CDV_VrimCutMaterialPreset* preset;
    std::shared_ptr<CDV_VrimCutJobToolData> tool;
  };
  std::vector<SharedTool> shared;
  out.reserve(out.size() + m_vObjects.size());
  for (CDV_VrimObject* o : m_vObjects)
  {
    if (!o)
      continue;
    CDV_VrimObject* r = o->ResolveLinkedObject(resolveFlags, this);
    // The bounds count an object whatever stands for it (a tile's job: the copy it cuts, as
    // resolved without flags), as GetObjectsBounds counts them.
    if (bounds)
      UniteCutBounds(*bounds, !m_bTile ? o : resolveFlags == 0 ? r : o->ResolveLinkedObject(0, this), *any);
    // Reached after the bounds were counted, so an object that resolves to nothing can widen the
    // bounds without being listed.
    if (!r)
      continue;
    if (withTools)
    {
      // The tool is that of the object really cut, whereas the preset comes from the design
      // object.
      const int64_t index = m_pJobList->ObjectToolIndex(r);
      const CDV_VrimCutMaterialPreset* preset =
          IsMaterialJob() && cutter ? cutter->LookUpMaterialPreset(o->GetCutMaterialPreset()) : nullptr;
      // A plain search does, as there are few records: 500 objects with one tool and two presets
      // make 2 records, not 500. Outside material jobs the preset is null and the tool alone
      // decides.
      auto same = std::find_if(shared.begin(), shared.end(),
                               [&](const SharedTool& t) { return t.index == index && t.preset == preset; });
      if (same == shared.end())
        same =
            shared.insert(shared.end(), SharedTool{index, preset, m_pJobList->MakeObjectToolData(index, preset, this)});
      // The record is shared, so changing it through one object changes it for the others with the
      // same tool and preset. It stays set on the object after this call.
      r->SetToolDataOverride(same->tool);
    }
    out.push_back(r);
  }
}

bool CDV_VrimCutJob::YieldsAnyObject()
{
  return FindYieldedObject([](CDV_VrimObject*) { return true; }) != nullptr;
}

// Stops at the first match and returns the resolved object, which need not be the one in the job's
// list. Null entries and objects that resolve to nothing are passed over.
CDV_VrimObject* CDV_VrimCutJob::FindYieldedObject(const std::function<bool(CDV_VrimObject*)>& test)
{
  for (CDV_VrimObject* o : m_vObjects)
    if (CDV_VrimObject* r = o ? o->ResolveLinkedObject(0, this) : nullptr)
      if (test(r))
        return r;
  return nullptr;
}

// Moves matching objects out of the job in one pass. The resolved object decides by its type and
// tool, but `out` gets the design object, so that another job can resolve it for itself. Without
// `out` the matches are just dropped.
void CDV_VrimCutJob::Extract(bool draw, int64_t toolIndex, std::vector<CDV_VrimObject*>* out)
{
  // The objects kept close up in place, in their order.
  size_t kept = 0;
  for (size_t i = 0; i < m_vObjects.size(); ++i)
  {
    VrimFetchAhead(m_vObjects, i);
    CDV_VrimObject* o = m_vObjects[i];
    CDV_VrimObject* r = o ? o->ResolveLinkedObject(0, this) : nullptr;
    bool take = false;
    if (r)
    {
      const int type = CutTypeOf(r);
      take = draw ? type == 1 : IsCuttingType(type);
      // A tool index of -1 takes the objects of any tool.
      if (take && toolIndex != -1)
        take = ToolOf(r) == toolIndex;
    }
    if (take)
    {
      if (out)
        out->push_back(o);
    }
    else
    {
      // `kept` never passes `i`, so nothing is overwritten before it is read. From A B C with B
      // taken, C moves to place 1 and the list is cut to 2. Null entries and objects that resolve
      // to nothing stay in the job.
      m_vObjects[kept++] = o;
    }
  }
  m_vObjects.resize(kept);
}

void CDV_VrimCutJob::ExtractDrawObjects(int64_t toolIndex, std::vector<CDV_VrimObject*>* out)
{
  Extract(true, toolIndex, out);
}

void CDV_VrimCutJob::ExtractCutObjects(int64_t toolIndex, std::vector<CDV_VrimObject*>* out)
{
  Extract(false, toolIndex, out);
}

void CDV_VrimCutJob::RemoveUnselectedObjects()
{
  std::vector<CDV_VrimObject*> keep;
  for (CDV_VrimObject* o : m_vObjects)
  {
    CDV_VrimObject* r = o ? o->ResolveLinkedObject(0, this) : nullptr;
    // The selection is asked of the resolved object. Entries without one stay, as there is nothing
    // to ask; DropEmptyJobs removes a job that has nothing else.
    if (r && !r->IsSelected())
      continue;
    keep.push_back(o);
  }
  m_vObjects.swap(keep);
}

// Leaves each object once, in tree order, with null last. It works in three stages, each reached
// only if the one before could not settle the matter: a look at neighbours, a sort, and a search
// for repeated objects.
void CDV_VrimCutJob::RemoveDuplicateObjects()
{
  // Ordered by tree-order number (then id), never by address: one design gives one order.
  const auto before = [](CDV_VrimObject* a, CDV_VrimObject* b) {
    if (!a || !b)
      return a != nullptr && b == nullptr;
    if (a->m_nOrder != b->m_nOrder)
      return a->m_nOrder < b->m_nOrder;
    return a->m_nId < b->m_nId;
  };
  // A job collected from the page comes in that order already, each object once: one look at
  // each pair of neighbours tells (a large job's objects are read from memory once, not twice).
  bool inOrder = true;
  for (size_t i = 1; i < m_vObjects.size() && inOrder; ++i)
  {
    VrimFetchAhead(m_vObjects, i);
    // The order is strict, so an object next to itself fails the test just as a wrong order does.
    // Passing for each pair proves that the list is sorted and free of repeats.
    inOrder = before(m_vObjects[i - 1], m_vObjects[i]);
  }
  if (inOrder)
    return;
  // Unlike the loop above, this accepts neighbours with equal keys, so a list that merely holds
  // repeats is not sorted again. The stable sort keeps objects of equal key in the order they
  // came.
  const bool ordered = std::is_sorted(m_vObjects.begin(), m_vObjects.end(), before);
  if (!ordered)
    std::stable_sort(m_vObjects.begin(), m_vObjects.end(), before);
  // In that order an object's second coming follows it among the objects of its key; as long as
  // no key is shared, nothing comes twice.
  const auto sameKey = [&before](CDV_VrimObject* a, CDV_VrimObject* b) { return !before(a, b) && !before(b, a); };
  // Equal keys do not prove a repeat, as two objects may share order number and id. They only make
  // the closer look below necessary.
  if (std::adjacent_find(m_vObjects.begin(), m_vObjects.end(), sameKey) == m_vObjects.end())
    return;
  // Each object once, the first time it comes: a sorted list of the distinct objects with
  // a mark each, rather than a set node per object.
  std::vector<CDV_VrimObject*> distinct(m_vObjects);
  // std::less gives pointers a total order, which the plain operator does not promise. The
  // addresses serve the lookup only; the result keeps the order of m_vObjects.
  std::sort(distinct.begin(), distinct.end(), std::less<CDV_VrimObject*>());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  std::vector<uint8_t> seen(distinct.size(), 0);
  size_t w = 0;
  for (CDV_VrimObject* o : m_vObjects)
  {
    // The search finds each object, since `distinct` was made from this very list. The index it
    // gives is that of the object's mark.
    const size_t at = static_cast<size_t>(
        std::lower_bound(distinct.begin(), distinct.end(), o, std::less<CDV_VrimObject*>()) - distinct.begin());
    if (!seen[at])
    {
      seen[at] = 1;
      // With A and B sharing a key, the list A B A becomes A B: the second A finds its mark set
      // and is skipped.
      m_vObjects[w++] = o;
    }
  }
  m_vObjects.resize(w);
}

// Paints the job's colour sample from its first object that is not of type 5. Line colour is used
// when m_nColorSource is 1, else the fill. Kinds of stroke or fill not handled here, such as fill
// 3, leave the image as it was.
void CDV_VrimCutJob::DrawSwatch(CDV_Image& image)
{
  // Read before anything is painted, because loading a pattern may change the image's size, and it
  // is then brought back to this one.
  const int64_t w = image.GetWidth(), h = image.GetHeight();
  // The sample for no colour: a plain ground with a diagonal line. If the context cannot be made,
  // the image stays as it is.
  auto empty = [&] {
    CDV_DrawContext ctx;
    if (!ctx.Create(w, h, 1))
      return;
    ctx.FillAll(0xFFFFFFFFu);
    ctx.SetColor(0xFF0000FFu);
    ctx.SetLineWidth(1.0);
    ctx.MoveTo(0, 0);
    ctx.LineTo(static_cast<double>(w), static_cast<double>(h));
    ctx.Stroke(0);
    ctx.CopyToImage(image);
  };
  for (CDV_VrimObject* o : m_vObjects)
  {
    if (!o)
      continue;
    const int type = CutTypeOf(o);
    if (m_nColorSource == 1)
    {
      int stroke = 0;
      o->GetStrokeType(stroke);
      if (stroke == 1 || stroke == 2)
      {
        CDV_Color c;
        o->GetStrokeColor(c);
        image.Fill(c.ToARGB() & 0x00FFFFFFu);
      }
      else if (stroke == 0)
      {
        empty();
      }
    }
    else
    {
      int fill = 0;
      o->GetFillType(fill);
      if (fill == 0)
      {
        empty();
      }
      else if (fill == 1)
      {
        CDV_Color c;
        o->GetFillColor(c);
        image.Fill(c.ToARGB() & 0x00FFFFFFu);
      }
      else if (fill == 2)
      {
        const CDV_VrimPatternFill* pattern = nullptr;
        o->GetPatternFillInto(pattern);
        if (pattern && const_cast<CDV_VrimPatternFill*>(pattern)->LoadImage(image, nullptr))
          image.Resize(w, h, false);
      }
    }
    // A type 5 object is painted but the loop goes on, so a later object paints over it. Its
    // colour remains only if the job holds nothing else that paints.
    if (type != 5)
      break;
  }
}

// Counts by the preset the cutter finds, so objects whose presets lead to the same one add up. The
// null entry is there even at 0 and counts objects without a preset. An object whose preset is not
// found is counted nowhere, so the sum can be below the number of objects.
void CDV_VrimCutJob::CountMaterialPresets(std::map<const CDV_VrimCutMaterialPreset*, int64_t>& counts,
                                          CDV_VrimCutJobCutter* cutter)
{
  counts.clear();
  counts[nullptr] = 0;
  for (CDV_VrimObject* o : m_vObjects)
  {
    if (!o)
      continue;
    const CDV_VrimCutMaterialPreset* own = o->GetCutMaterialPreset();
    if (!own)
    {
      ++counts[nullptr];
      continue;
    }
    if (const CDV_VrimCutMaterialPreset* p = cutter ? cutter->LookUpMaterialPreset(own) : nullptr)
      ++counts[p];
  }
}

// ------------------------------------------------------------------ list

CDV_VrimCutJobList::CDV_VrimCutJobList() = default;

CDV_VrimCutJobList::~CDV_VrimCutJobList()
{
  Clear();
}

// Does nothing without a log, so callers need not test for one. The arguments must match the
// format, as with printf.
void CDV_VrimCutJobList::Log(const char* format, ...)
{
  if (!m_pLog)
    return;
  va_list args;
  va_start(args, format);
  m_pLog->PrintfV(format, args);
  va_end(args);
}

// Keeps a copy of the path, so the caller's may go away; null removes it.
void CDV_VrimCutJobList::SetOutputPath(const CDV_Path* path)
{
  if (!path)
  {
    m_pOutputPath.reset();
    return;
  }
  if (!m_pOutputPath)
    m_pOutputPath = std::make_unique<CDV_Path>();
  *m_pOutputPath = *path;
}

void CDV_VrimCutJobList::Clear()
{
  // The jobs go first: their destructors call into their objects, so whatever keeps those alive
  // must last until then.
  DeleteJobs();
  DeleteToolDataCopies();
  m_vCollected.clear();
  m_colorGroups.ClearGroups();
  m_materialGroups.Clear();
  m_pOutputPath.reset();
  m_pCollection.reset();
}

void CDV_VrimCutJobList::DeleteJobs()
{
  for (CDV_VrimCutJob* job : m_vJobs)
    delete job;
  m_vJobs.clear();
  // These lists are just emptied; the deleting is done through m_vJobs.
  m_vToolJobs[0].clear();
  m_vToolJobs[1].clear();
}

void CDV_VrimCutJobList::DeleteToolDataCopies()
{
  m_vAllToolData.clear();
  ClearPointerVector(m_vCutToolData);
  ClearPointerVector(m_vDrawToolData);
}

// The list owns the job from here on and deletes it in DeleteJobs, so a job must be added once and
// to one list. The back-pointer is what lets the job find its neighbours.
bool CDV_VrimCutJobList::AddJob(CDV_VrimCutJob* job)
{
  if (!job)
    return false;
  job->m_pJobList = this;
  m_vJobs.push_back(job);
  return true;
}

CDV_VrimCutJob* CDV_VrimCutJobList::GetJob(int64_t index) const
{
  return index >= 0 && index < GetJobCount() ? m_vJobs[static_cast<size_t>(index)] : nullptr;
}

CDV_VrimCutJob* CDV_VrimCutJobList::GetPrevJob(const CDV_VrimCutJob* job) const
{
  // Runs from the last job down to index 1. The first job is not compared, as nothing comes before
  // it, and an empty list ends the loop at once.
  for (size_t i = m_vJobs.size(); i-- > 1;)
    if (m_vJobs[i] == job)
      return m_vJobs[i - 1];
  return nullptr;
}

CDV_VrimCutJob* CDV_VrimCutJobList::GetNextJob(const CDV_VrimCutJob* job) const
{
  // Written as i + 1 < size, since size - 1 would wrap round for an empty list. The last job has
  // no next one and gives null.
  for (size_t i = 0; i + 1 < m_vJobs.size(); ++i)
    if (m_vJobs[i] == job)
      return m_vJobs[i + 1];
  return nullptr;
}

bool CDV_VrimCutJobList::SetCopiesValue(double& field, double value, double minimum)
{
  // Put as a negation so that NaN is refused too, which a test for value < minimum would let
  // through.
  if (!(value >= minimum))
    return false;
  field = value;
  // While fitting is on, the counts follow each change of area or gap.
  if (m_bCopiesFit)
    FitCopies();
  return true;
}

bool CDV_VrimCutJobList::SetCopiesAreaHeight(double inches)
{
  return SetCopiesValue(m_dCopiesAreaHeight, inches, 1.0);
}

bool CDV_VrimCutJobList::SetCopiesAreaWidth(double inches)
{
  return SetCopiesValue(m_dCopiesAreaWidth, inches, 1.0);
}

// Sets the count directly and does not fit. While fitting is on, the next change of area or gap
// replaces this count.
bool CDV_VrimCutJobList::SetCopiesAlongHeight(int64_t n)
{
  if (n < 1)
    return false;
  m_nCopiesAlongHeight = n;
  return true;
}

bool CDV_VrimCutJobList::SetCopiesAlongWidth(int64_t n)
{
  if (n < 1)
    return false;
  m_nCopiesAlongWidth = n;
  return true;
}

bool CDV_VrimCutJobList::SetCopiesGapAlongHeight(double inches)
{
  return SetCopiesValue(m_dCopiesGapAlongHeight, inches, 0.0);
}

bool CDV_VrimCutJobList::SetCopiesGapAlongWidth(double inches)
{
  return SetCopiesValue(m_dCopiesGapAlongWidth, inches, 0.0);
}

void CDV_VrimCutJobList::SetCopiesFit(bool on)
{
  m_bCopiesFit = on ? 1 : 0;
  if (on)
    FitCopies();
}

// Counts the enabled colour groups only, so leaving a colour out can change the size of a copy.
void CDV_VrimCutJobList::GetDesignExtents(double& alongHeight, double& alongWidth) const
{
  CDV_Box2d box;
  m_colorGroups.GetEnabledBounds(box);
  const double w = box.maxX - box.minX, h = box.maxY - box.minY;  // inches
  // A design 3 inches wide and 2 high gives 3 along the height and 2 along the width; with
  // m_bSwapExtents set it gives 2 and 3.
  alongHeight = m_bSwapExtents ? h : w;
  alongWidth = m_bSwapExtents ? w : h;
}

// Sets how often the design and its gap go into the area, rounded down. An extent of 2.75 with a
// gap of 0.25 makes a step of 3, so 12 inches take 4 copies. The gap is counted after the last
// copy too.
void CDV_VrimCutJobList::FitCopies()
{
  double eh = 0.0, ew = 0.0;
  GetDesignExtents(eh, ew);
  // A step of 0 (no extent, no gap) leaves the counts as they are.
  const double stepH = m_dCopiesGapAlongHeight + eh;
  const double stepW = m_dCopiesGapAlongWidth + ew;
  if (stepH > 0.0)
    m_nCopiesAlongHeight = static_cast<int64_t>(m_dCopiesAreaHeight / stepH);
  if (stepW > 0.0)
    m_nCopiesAlongWidth = static_cast<int64_t>(m_dCopiesAreaWidth / stepW);
}

// Counts a gap with every copy, as FitCopies does, so the two agree: 4 copies of 2.75 with gaps of
// 0.25 take 12 inches.
void CDV_VrimCutJobList::GetCopiesSize(double& alongHeight, double& alongWidth) const
{
  double eh = 0.0, ew = 0.0;
  GetDesignExtents(eh, ew);
  alongHeight = (eh + m_dCopiesGapAlongHeight) * static_cast<double>(m_nCopiesAlongHeight);
  alongWidth = (ew + m_dCopiesGapAlongWidth) * static_cast<double>(m_nCopiesAlongWidth);
}

int64_t CDV_VrimCutJobList::CountJobChanges() const
{
  int64_t count = 0;
  bool colorSeen = false;
  bool prevChained = false;
  CDV_Color remembered;
  for (const CDV_VrimCutJob* job : m_vJobs)
  {
    if (job->IsColorJob())
    {
      // The colour is compared with the last colour job, even if other jobs lie between. Red, red,
      // a plain job and red again count 2: the first red and the plain job. A tile's job counts
      // each time, whatever its colour.
      if (!colorSeen || !(job->m_Color == remembered) || job->m_bTile)
        ++count;
      remembered = job->m_Color;
      colorSeen = true;
      prevChained = false;
    }
    else if (job->m_nFlags & JOB_CHAINED)
    {
      // A run of chained jobs counts once. A colour job or an unchained job between them ends the
      // run, so the next chained job counts again.
      if (!prevChained)
        ++count;
      prevChained = true;
    }
    else
    {
      ++count;
      prevChained = false;
    }
  }
  return count;
}

void CDV_VrimCutJobList::GetTilesBounds(int64_t out[4]) const
{
  bool any = false;
  std::fill(out, out + 4, 0);
  for (const CDV_VrimCutJob* job : m_vJobs)
  {
    const int64_t* r = job->m_rcTile;
    // A job without a tile has an empty rectangle, which would otherwise pull the union towards
    // its corner. If no job has a tile, the result is four zeros.
    if (r[0] == r[2] && r[1] == r[3])
      continue;
    if (!any)
    {
      std::copy(r, r + 4, out);
      any = true;
      continue;
    }
    out[0] = std::min(out[0], r[0]);
    out[1] = std::min(out[1], r[1]);
    out[2] = std::max(out[2], r[2]);
    out[3] = std::max(out[3], r[3]);
  }
}

// Jobs with nothing to measure are left out, and `out` is a default box when none remains.
bool CDV_VrimCutJobList::GetJobsBounds(CDV_Box2d& out) const
{
  out = CDV_Box2d();
  bool any = false;
  for (const CDV_VrimCutJob* job : m_vJobs)
  {
    CDV_Box2d b;
    if (!job->GetObjectsBounds(b))
      continue;
    UniteBox(out, b, any);
  }
  return any;
}

// With fewer than two tools each object goes to tool 0, whatever tool it names itself.
int64_t CDV_VrimCutJobList::ObjectToolIndex(CDV_VrimObject* object)
{
  return ToolCount() >= 2 && object ? ToolOf(object) : 0;
}

// Builds the record in layers: the cutter's settings, then the job's data for this tool, then the
// material preset, which comes last so that its values are not overwritten by the job's.
std::shared_ptr<CDV_VrimCutJobToolData> CDV_VrimCutJobList::MakeObjectToolData(int64_t index,
                                                                               const CDV_VrimCutMaterialPreset* preset,
                                                                               CDV_VrimCutJob* job)
{
  auto tool = std::make_shared<CDV_VrimCutJobToolData>(m_pCutter ? m_pCutter->GetSettings() : nullptr);
  if (job)
  {
    CDV_VrimCutterSettings* owner = tool->m_Record.m_pOwner;
    tool->m_Record.CopyFrom(job->GetToolData(index));
    // The copy may bring a record without an owner; the one set from the cutter's settings is then
    // put back.
    if (!tool->m_Record.m_pOwner)
      tool->m_Record.m_pOwner = owner;
    if (job->IsMaterialJob() && preset)
      tool->m_Record.ApplyMaterialPreset(preset);
  }
  return tool;
}

void CDV_VrimCutJobList::RemoveUnselectedObjects()
{
  for (CDV_VrimCutJob* job : m_vJobs)
    job->RemoveUnselectedObjects();
}

void CDV_VrimCutJobList::RemoveDuplicateObjects()
{
  for (CDV_VrimCutJob* job : m_vJobs)
    job->RemoveDuplicateObjects();
}

// Deletes the jobs that would cut nothing, including those whose objects all resolve to nothing,
// and closes up the given list. Any other list holding the same jobs must be cleared of them by
// the caller.
void CDV_VrimCutJobList::DropEmptyJobs(std::vector<CDV_VrimCutJob*>& jobs)
{
  std::vector<CDV_VrimCutJob*> keep;
  for (CDV_VrimCutJob* job : jobs)
  {
    if (!job)
      continue;
    if (!job->YieldsAnyObject())
      delete job;
    else
      keep.push_back(job);
  }
  jobs.swap(keep);
}

bool CDV_VrimCutJobList::HasObjectsToCut()
{
  // Each job's objects only until one is cut: a large job is not read through to find that out.
  const auto cut = [this](CDV_VrimObject* o) { return !m_bSelectedOnly || o->IsSelected(); };
  for (CDV_VrimCutJob* job : m_vJobs)
    if (job->FindYieldedObject(cut))
      return true;
  return false;
}

// Writes the colour as red, green, blue in hex after a leading space, so that it can follow other
// text. A packed value of 0xFF3366CC becomes " Color #CC6633".
void FormatColorJobName(CDV_Color color, CDV_String& out)
{
  const uint32_t argb = color.ToARGB();
  // ToARGB packs 0xFFBBGGRR: red in the low byte.
  out.Format(" Color #%02X%02X%02X", argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF);
}
