#include "export/CDV_VrimExportProcessor.h"

#include <algorithm>
#include <memory>

#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_ClipperShapes.h"
#include "effects/CDV_VrimObjectUtilsCrop.h"
#include "effects/CDV_VrimVisibleParts.h"

namespace {

constexpr int kCutActionDraw = 1;
constexpr int kCutActionCutOnly = 3;
constexpr int kCutActionPrintOnly = 4;
constexpr int kCutActionNone = 9;

// What a run reads of an input.
constexpr uint8_t kInputWeldFlag = 0x1;     // the weld flag is set
constexpr uint8_t kInputReachesPast = 0x2;  // its bounds reach past the cut area (when cropping)
constexpr uint8_t kInputDashed = 0x4;       // it has a dash pattern (when dashing)
constexpr uint8_t kInputNotCut = 0x8;       // its cut action is none

int CutAction(CDV_VrimObject* object)
{
  // Starts at 0, which matches none of the action constants above.
  int action = 0;
  object->GetCutDrawType(action);
  return action;
}

bool WeldFlag(CDV_VrimObject* object)
{
  uint8_t weld = 0;
  object->GetWeld(weld);
  return weld == 1;
}

// The facts the choice of an input's stand-in reads of the input itself.
uint8_t ResolveFacts(CDV_VrimObject* object)
{
  return static_cast<uint8_t>((WeldFlag(object) ? kInputWeldFlag : 0) |
                              (CutAction(object) == kCutActionNone ? kInputNotCut : 0));
}

// Whether a box reaches past the area (design units) on any side.
bool ReachesPast(const CDV_Box2d& b, const CDV_Box2d& area)
{
  // The comparisons are strict, so a box that ends exactly on the area's edge does not reach past
  // it.
  return b.minX < area.minX || b.maxX > area.maxX || b.minY < area.minY || b.maxY > area.maxY;
}

bool BoxesOverlap(const CDV_Box2d& a, const CDV_Box2d& b)
{
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

void DeleteAll(std::vector<CDV_VrimObject*>& objects)
{
  for (CDV_VrimObject* object : objects)
    delete object;
  objects.clear();
}

CDV_Box2d UniteBoxes(const CDV_Box2d& a, const CDV_Box2d& b)
{
  return CDV_Box2d{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
                   std::max(a.maxY, b.maxY)};
}

// A group of weld-flagged objects and the box around all of them.
struct OverlapGroup
{
  std::vector<CDV_VrimObject*> m_vMembers;
  CDV_Box2d m_box;

  void Take(OverlapGroup& other)
  {
    // The other group's members go behind the present ones, so the first member stays first;
    // WeldOverlapping relies on that for its link.
    m_vMembers.insert(m_vMembers.end(), other.m_vMembers.begin(), other.m_vMembers.end());
    m_box = UniteBoxes(m_box, other.m_box);
  }
};

}  // namespace

// Boxes are compared, not outlines. With A at 0..1, B at 5..6 and C at 0.5..5.5 on one row, C is
// taken first and pairs with B to a box of 0.5..6, then A joins: one group C, B, A. The entries
// must not be null, as their bounds are read.
std::vector<std::vector<CDV_VrimObject*>> GroupOverlappingObjects(const std::vector<CDV_VrimObject*>& objects)
{
  std::vector<OverlapGroup> groups;
  std::vector<CDV_VrimObject*> work = objects;  // not yet placed
  while (!work.empty())
  {
    CDV_VrimObject* object = work.back();
    work.pop_back();
    OverlapGroup own{{object}, object->GetBounds()};
    auto joined = std::find_if(groups.begin(), groups.end(),
                               [&](const OverlapGroup& g) { return BoxesOverlap(g.m_box, own.m_box); });
    if (joined != groups.end())
    {
      joined->Take(own);
      continue;
    }
    // A new group, together with the last unplaced object that overlaps it.
    for (size_t i = work.size(); i-- > 0;)
      if (BoxesOverlap(work[i]->GetBounds(), own.m_box))
      {
        OverlapGroup partner{{work[i]}, work[i]->GetBounds()};
        own.Take(partner);
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    // Searched again because the partner may have widened the box: the object alone met no group,
    // but the pair can.
    auto merged = std::find_if(groups.begin(), groups.end(),
                               [&](const OverlapGroup& g) { return BoxesOverlap(g.m_box, own.m_box); });
    if (merged != groups.end())
      merged->Take(own);
    else
      groups.push_back(std::move(own));
  }
  // Groups whose boxes grew into each other become one, taken from the end of the list.
  for (bool changed = true; changed;)
  {
    changed = false;
    // Runs from the last group down to index 1. After a merge the scan starts over, since the
    // grown box may now reach a group already passed; each merge removes one group, so the loop
    // ends.
    for (size_t i = groups.size(); i-- > 1 && !changed;)
      for (size_t j = 0; j < i; ++j)
        if (BoxesOverlap(groups[j].m_box, groups[i].m_box))
        {
          groups[j].Take(groups[i]);
          groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
          changed = true;
          break;
        }
  }
  std::vector<std::vector<CDV_VrimObject*>> out;
  out.reserve(groups.size());
  for (OverlapGroup& g : groups)
    out.push_back(std::move(g.m_vMembers));
  return out;
}

void CDV_VrimExportProcessOptions::Init(CDV_VrimExportProcessOptions& options)
{
  options = CDV_VrimExportProcessOptions();
}

void CDV_VrimExportProcessOptions::SetArea(const double area[4])
{
  m_dAreaLeft = area[0];
  m_dAreaTop = area[1];
  m_dAreaRight = area[2];
  m_dAreaBottom = area[3];
}

CDV_VrimExportProcessor::CDV_VrimExportProcessor()
{
  Init();
}

CDV_VrimExportProcessor::~CDV_VrimExportProcessor()
{
  DeleteOwned();
}

void CDV_VrimExportProcessor::Init()
{
  // Inputs and output can point to shapes held by m_ClipParts, so these lists are emptied
  // together. Nothing from the weld, crop or dash stages is deleted here; that is left to
  // DeleteOwned.
  m_Inputs.clear();
  m_ClipParts.clear();
  m_Output.clear();
  m_Images.clear();
  CDV_VrimExportProcessOptions::Init(m_Options);
}

void CDV_VrimExportProcessor::DeleteOwned()
{
  DeleteAll(m_WeldResults);
  DeleteAll(m_CropResults);
  DeleteAll(m_DashObjects);
  // A dash sits either in m_Dash or, once handed out, in m_DashObjects, so it is deleted once. The
  // maps are cleared as well, because their keys may be addresses just freed. m_Output is left to
  // the caller, and Process and Reset empty it.
  for (auto& [object, dash] : m_Dash)
    delete dash;
  m_Dash.clear();
  m_WeldLink.clear();
  m_WeldSelf.clear();
  m_Welded.clear();
  m_CropResult.clear();
  m_Outside.clear();
}

void CDV_VrimExportProcessor::Reset()
{
  // The options of the last run are kept, unlike in Init.
  DeleteOwned();
  m_Inputs.clear();
  m_Output.clear();
  m_Images.clear();
}

void CDV_VrimExportProcessor::AppendUnique(const std::vector<CDV_VrimObject*>& objects)
{
  const bool hadInputs = !m_Inputs.empty();
  m_Inputs.insert(m_Inputs.begin(), objects.begin(), objects.end());
  // std::unique compares neighbours: A, B put before B, C gives A, B, C, while A, B before A, C
  // keeps both A entries. A first batch is taken as it comes.
  if (hadInputs)
    m_Inputs.erase(std::unique(m_Inputs.begin(), m_Inputs.end()), m_Inputs.end());
}

void CDV_VrimExportProcessor::AddCuttableObjects(CDV_VrimPage* page)
{
  if (!page)
    return;
  std::vector<CDV_VrimObject*> objects;
  page->CollectCuttable(objects);
  // A clipped or masked group is cut by what it shows.
  VrimExpandClipContainers(
      objects, [](CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out) { object->CollectCuttable(out); },
      m_ClipParts);
  AppendUnique(objects);
}

void CDV_VrimExportProcessor::AddPrintableObjects(CDV_VrimPage* page)
{
  if (!page)
    return;
  std::vector<CDV_VrimObject*> objects;
  page->CollectPrintable(objects);
  AppendUnique(objects);
}

void CDV_VrimExportProcessor::AddCuttableObjectsAndImages(CDV_VrimPage* page)
{
  if (!page)
    return;
  AddCuttableObjects(page);
  std::vector<CDV_VrimObject*> images;
  page->CollectVisibleImages(images);
  const bool hadImages = !m_Images.empty();
  // These images stay out of m_Inputs, so Process does not weld, crop or dash them;
  // CollectOutputWithImages adds them at the end.
  m_Images.insert(m_Images.begin(), images.begin(), images.end());
  if (hadImages)
    m_Images.erase(std::unique(m_Images.begin(), m_Images.end()), m_Images.end());
}

bool CDV_VrimExportProcessor::IsWelded(CDV_VrimObject* object, uint8_t facts) const
{
  // WeldOverlapping enters lone objects and the members of failed unions in m_WeldSelf, so the
  // answer is meaningful after that stage has run.
  return (facts & kInputWeldFlag) && !m_WeldSelf.count(object);
}

void CDV_VrimExportProcessor::Process(const CDV_VrimExportProcessOptions& options)
{
  // The former run's results go first, and m_Output with them, since it may point to them.
  DeleteOwned();
  m_Output.clear();
  // Stored before ReadInputs, which looks at the crop and dash switches in m_Options.
  m_Options = options;
  const double u = GetUnitsPerInch();
  const CDV_Box2d area{options.m_dAreaLeft * u, options.m_dAreaTop * u, options.m_dAreaRight * u,
                       options.m_dAreaBottom * u};
  const std::vector<uint8_t> facts = ReadInputs(area);
  // Each stage builds on the one before: the crop also cuts the unions, and the dashes are made
  // from the cropped shapes. Dashing first would give dashes of outlines that are later replaced.
  if (options.m_bWeld == 1)
    WeldOverlapping(facts);
  if (options.m_bCrop == 1)
    CropToArea(facts, area);
  if (options.m_bDash == 1)
    MakeDashes(facts);
  for (size_t i = 0; i < m_Inputs.size(); ++i)
  {
    CDV_VrimObject* object = m_Inputs[i];
    CDV_VrimObject* standIn = object ? ResolveLinkedObject(object, facts[i]) : nullptr;
    if (!standIn)
      continue;
    if (standIn != object && object->IsSelected())
      standIn->SetSelected(true, false);
    m_Output.push_back(standIn);
  }
}

std::vector<uint8_t> CDV_VrimExportProcessor::ReadInputs(const CDV_Box2d& area) const
{
  // Runs parallel to m_Inputs, index for index. A null input keeps 0, so no stage takes it for
  // flagged, dashed or outside.
  std::vector<uint8_t> facts(m_Inputs.size(), 0);
  for (size_t i = 0; i < m_Inputs.size(); ++i)
  {
    VrimFetchAhead(m_Inputs, i);
    CDV_VrimObject* object = m_Inputs[i];
    if (!object)
      continue;
    uint8_t f = ResolveFacts(object);
    if (m_Options.m_bCrop == 1 && ReachesPast(object->GetBounds(), area))
      f |= kInputReachesPast;
    if (m_Options.m_bDash == 1 && object->HasDashPattern())
      f |= kInputDashed;
    facts[i] = f;
  }
  return facts;
}

void CDV_VrimExportProcessor::WeldOverlapping(const std::vector<uint8_t>& facts)
{
  std::vector<CDV_VrimObject*> flagged;
  for (size_t i = 0; i < m_Inputs.size(); ++i)
    if (facts[i] & kInputWeldFlag)
      flagged.push_back(m_Inputs[i]);
  for (const std::vector<CDV_VrimObject*>& members : GroupOverlappingObjects(flagged))
  {
    CDV_VrimObject* united = members.size() >= 2 ? UniteObjects(members) : nullptr;
    if (united)
    {
      // With the flag cleared, a later look at the union's weld flag finds an ordinary object.
      united->SetWeld(0);
      m_WeldResults.push_back(united);
      // The link hangs on the first member alone, so the union appears once, at that member's
      // place in the inputs. The other members resolve to null and vanish from the output.
      m_WeldLink[members.front()] = united;
      for (CDV_VrimObject* member : members)
        m_Welded[member] = true;
    }
    else
    {
      // Alone, or the union failed: the members stand for themselves.
      for (CDV_VrimObject* member : members)
        m_WeldSelf[member] = true;
    }
  }
}

CDV_VrimObject* CDV_VrimExportProcessor::UniteObjects(const std::vector<CDV_VrimObject*>& members) const
{
  CDV_VrimObject* united = ClipperUnionObjects(members, m_Options.m_nUnionOption != 0);
  if (united && united->GetOwnPathList().GetSubpathCount() == 0)
  {
    // A union without subpaths would make its members disappear; returning null lets
    // WeldOverlapping keep them as they are.
    delete united;
    return nullptr;
  }
  return united;
}

bool CDV_VrimExportProcessor::MarkIfOutside(CDV_VrimObject* object, bool welded, bool reachesPast)
{
  // A welded member is judged through its union, which CropToArea tests separately.
  if (welded)
    return false;
  if (reachesPast)
  {
    m_Outside[object] = true;
    return true;
  }
  m_Outside.erase(object);
  return false;
}

void CDV_VrimExportProcessor::CropToArea(const std::vector<uint8_t>& facts, const CDV_Box2d& area)
{
  std::vector<CDV_VrimObject*> listed;
  for (size_t i = 0; i < m_Inputs.size(); ++i)
  {
    CDV_VrimObject* object = m_Inputs[i];
    if (object && MarkIfOutside(object, IsWelded(object, facts[i]), (facts[i] & kInputReachesPast) != 0))
      listed.push_back(object);
  }
  // The facts cover inputs only, so a union's bounds are compared with the area here.
  for (CDV_VrimObject* result : m_WeldResults)
    if (MarkIfOutside(result, false, ReachesPast(result->GetBounds(), area)))
      listed.push_back(result);
  CDV_VrimObjectUtilsCrop crop;
  // An object whose crop yields nothing stays in m_Outside without an entry in m_CropResult, and
  // ResolveLinkedObject returns null for it.
  for (CDV_VrimObject* object : listed)
    if (CDV_VrimObject* cropped = crop.CropObject(object, kVrimCropArea, area.minX, area.minY, area.maxX, area.maxY))
    {
      m_CropResult[object] = cropped;
      m_CropResults.push_back(cropped);
    }
}

void CDV_VrimExportProcessor::UpdateDash(CDV_VrimObject* object, bool welded, bool dashed)
{
  // An earlier dash is deleted before a new one is stored, so the map holds one per object and
  // none leaks.
  auto old = m_Dash.find(object);
  if (old != m_Dash.end())
  {
    delete old->second;
    m_Dash.erase(old);
  }
  // An object reaching past the area gets no dash of its own, because the cropped shape that
  // replaces it gets one.
  if (welded || IsOutside(object) || !dashed)
    return;
  auto* dash = new CDV_VrimObjectDash();
  // When no dash can be made from the source, the object itself is left to stand, undashed.
  if (dash->SetSource(object))
    m_Dash[object] = dash;
  else
    delete dash;
}

void CDV_VrimExportProcessor::MakeDashes(const std::vector<uint8_t>& facts)
{
  // What this run made is never welded away; an input is never one of them.
  for (CDV_VrimObject* result : m_WeldResults)
    if (!m_CropResult.count(result))
      UpdateDash(result, false, result->HasDashPattern());
  for (CDV_VrimObject* result : m_CropResults)
    UpdateDash(result, false, result->HasDashPattern());
  for (size_t i = 0; i < m_Inputs.size(); ++i)
    if (CDV_VrimObject* object = m_Inputs[i])
      UpdateDash(object, IsWelded(object, facts[i]), (facts[i] & kInputDashed) != 0);
}

CDV_VrimObject* CDV_VrimExportProcessor::TakeDash(CDV_VrimObject* object)
{
  auto it = m_Dash.find(object);
  if (it == m_Dash.end())
    return nullptr;
  CDV_VrimObject* dash = it->second;
  // Ownership moves from m_Dash to m_DashObjects, so the dash lives on until DeleteOwned, and a
  // second request for the same object gets null.
  m_Dash.erase(it);
  m_DashObjects.push_back(dash);
  return dash;
}

CDV_VrimObject* CDV_VrimExportProcessor::ResolveLinkedObject(CDV_VrimObject* object)
{
  if (!object)
    return nullptr;
  return ResolveLinkedObject(object, ResolveFacts(object));
}

// Looks for a crop result first, then the weld union or its crop, then a dash, and last the object
// itself. At each step a dash takes precedence over the shape it was made from. For the first
// member of a union that was cropped and dashed, the path is member, union, crop, dash.
CDV_VrimObject* CDV_VrimExportProcessor::ResolveLinkedObject(CDV_VrimObject* object, uint8_t facts)
{
  auto crop = m_CropResult.find(object);
  if (IsOutside(object) && crop != m_CropResult.end())
  {
    CDV_VrimObject* dash = TakeDash(crop->second);
    return dash ? dash : crop->second;
  }
  auto link = m_WeldLink.find(object);
  const bool welded = IsWelded(object, facts);
  if (welded && link != m_WeldLink.end())
  {
    CDV_VrimObject* united = link->second;
    auto unitedCrop = m_CropResult.find(united);
    CDV_VrimObject* base = unitedCrop != m_CropResult.end() ? unitedCrop->second : united;
    CDV_VrimObject* dash = TakeDash(base);
    if (unitedCrop == m_CropResult.end() && IsOutside(united))
      return nullptr;  // the union lies outside and gave no crop result
    return dash ? dash : base;
  }
  if (CDV_VrimObject* dash = TakeDash(object))
    return dash;
  if (welded || IsOutside(object) || (facts & kInputNotCut))
    return nullptr;
  return object;
}

namespace {

// The output filter; with `clipShortcut` a clipping object passes without the cut-action tests.
bool PassesFilter(CDV_VrimObject* object, int flags, bool clipShortcut, bool skipDraw)
{
  if (!object->IsVisible())
    return false;
  if ((flags & kVrimExportSelectedOnly) && !object->IsSelected())
    return false;
  // Placed after the visibility and selection tests, so those still hold for clipping objects,
  // while the image and cut-action tests below are bypassed.
  if (clipShortcut && (object->m_nClip == 1 || object->m_nClip == 2))
    return true;
  const int action = CutAction(object);
  if ((flags & kVrimExportSkipImages) && object->m_nKind == kVrimKindImage)
    return false;
  // An action of none is refused whatever the flags say; the other actions are refused when their
  // flag is set.
  return !(((flags & kVrimExportSkipPrintOnly) && action == kCutActionPrintOnly) ||
           ((flags & kVrimExportSkipCutOnly) && action == kCutActionCutOnly) || action == kCutActionNone ||
           (skipDraw && (flags & kVrimExportSkipDraw) && action == kCutActionDraw));
}

}  // namespace

void CDV_VrimExportProcessor::CollectOutput(std::vector<CDV_VrimObject*>& out, int flags) const
{
  // Appends to `out` without emptying it, so several calls can gather into one list.
  for (size_t i = 0; i < m_Output.size(); ++i)
  {
    VrimFetchAhead(m_Output, i);
    if (PassesFilter(m_Output[i], flags, true, true))
      out.push_back(m_Output[i]);
  }
}

void CDV_VrimExportProcessor::CollectOutputWithImages(std::vector<CDV_VrimObject*>& out, int flags) const
{
  // Here clipping objects get no shortcut and kVrimExportSkipDraw has no effect.
  for (CDV_VrimObject* object : m_Output)
    if (PassesFilter(object, flags, false, false))
      out.push_back(object);
  // The page's images come after the objects and are tested for visibility and selection alone;
  // kVrimExportSkipImages does not hold them back.
  for (CDV_VrimObject* image : m_Images)
    if (image->IsVisible() && (!(flags & kVrimExportSelectedOnly) || image->IsSelected()))
      out.push_back(image);
}

// ---------------------------------------------------------------- cut-job hooks

namespace {

// A job list's collection: the processor that made its unions, crops and dashes, and owns them.
struct CDV_VrimProcessedCollection : CDV_VrimCutCollection
{
  CDV_VrimExportProcessor processor;
};

void CollectCuttableForJob(CDV_VrimPage* page, const double* area, const void* options,
                           std::vector<CDV_VrimObject*>& out, std::unique_ptr<CDV_VrimCutCollection>& owner)
{
  auto collection = std::make_unique<CDV_VrimProcessedCollection>();
  // The reference stays valid after the move below, since moving the pointer does not move the
  // collection. The caller has to keep `owner` as long as it uses `out`, whose objects may belong
  // to this processor.
  CDV_VrimExportProcessor& processor = collection->processor;
  owner = std::move(collection);
  processor.AddCuttableObjects(page);
  CDV_VrimExportProcessOptions runOptions;
  // `options` must point to a CDV_VrimExportProcessOptions. Without it the defaults apply, with
  // weld, crop and dash on and an area of 0 to 12 inches both ways; a given `area` replaces the
  // one in the options.
  if (options)
    runOptions = *static_cast<const CDV_VrimExportProcessOptions*>(options);
  if (area)
    runOptions.SetArea(area);
  processor.Process(runOptions);
  processor.CollectOutput(out, kVrimExportSkipImages | kVrimExportSkipPrintOnly);
}

CDV_VrimObject* CropForJob(CDV_VrimObject* object, const CDV_Box2d& rect)
{
  // `rect` is in design units, as in CropToArea. No processor keeps this result, so it passes to
  // the caller.
  CDV_VrimObjectUtilsCrop crop;
  return crop.CropObject(object, kVrimCropArea, rect.minX, rect.minY, rect.maxX, rect.maxY);
}

}  // namespace

void InstallExportCutJobHooks()
{
  // Must run before a job list asks for these hooks; running it again stores the same functions.
  GetCutJobHooks().collectCuttable = &CollectCuttableForJob;
  GetCutJobHooks().cropToRect = &CropForJob;
}
