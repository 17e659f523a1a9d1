// Building the jobs of a cut: collecting the page's objects into groups, making the jobs per
// mode and tool, separating, merging, splitting and pairing them, and finishing them for a run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "cutcommands/CDV_VrimCutArea.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocument.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"

namespace {

using Group = CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE;

// The index starts at 0, so an object whose GetTool writes nothing counts as one for the first
// tool.
int64_t BuildToolOf(CDV_VrimObject* object)
{
  int64_t tool = 0;
  object->GetTool(tool);
  return tool;
}

// Moves the pointers and empties the source, so a job never sits in two vectors. The job vectors
// are deleted from by plain delete, and a job left in both would be freed twice.
void AppendJobs(std::vector<CDV_VrimCutJob*>& to, std::vector<CDV_VrimCutJob*>& from)
{
  to.insert(to.end(), from.begin(), from.end());
  from.clear();
}

}  // namespace

// Without a cutter one tool is assumed, so the builders that can run without a cutter still make a
// job.
int64_t CDV_VrimCutJobList::ToolCount() const
{
  return m_pCutter ? m_pCutter->GetToolCount() : 1;
}

// The job comes back as a raw pointer that nothing owns yet. The caller must either put it into
// one of the job vectors or delete it, as the builders do with jobs that stay empty.
CDV_VrimCutJob* CDV_VrimCutJobList::NewJob(int32_t type)
{
  auto* job = new CDV_VrimCutJob(type);
  job->m_pJobList = this;
  return job;
}

// Reads m_pCutter without a test, so callers return early when there is no cutter. The tool data
// found is handed back through `tool` and may be null; the job then keeps the records it was
// constructed with, apart from the preset.
CDV_VrimCutJob* CDV_VrimCutJobList::NewMaterialJob(const CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE& group,
                                                   uint64_t flags, CDV_VrimCutterSettingsToolData*& tool)
{
  // A draw preset makes a draw job with the draw tool data of the group's tool.
  CDV_VrimCutJob* job = NewJob(group.m_Preset.m_nType == 1 ? 1 : 0);
  job->m_nFlags = flags;
  tool = group.m_Preset.m_nType == 1 ? m_pCutter->GetDrawToolData(group.m_nTool)
                                     : m_pCutter->GetCutToolData(group.m_nTool);
  const CDV_VrimCutMaterialPreset* preset = m_pCutter->LookUpMaterialPreset(&group.m_Preset);
  for (CDV_VrimCutterSettingsToolData* rec : {&job->m_ToolData0, &job->m_ToolData1})
  {
    if (tool)
      rec->CopyFrom(*tool);
    // Set after CopyFrom, so the group's preset stands in both records whatever the copied tool
    // data carried.
    rec->m_pMaterialPreset = const_cast<CDV_VrimCutMaterialPreset*>(preset);
  }
  return job;
}

// A null source still gives a record, with its constructed values, so the copies stay aligned with
// the tool indices. The preset pointer is kept only while m_bMaterialPresets is set, which is why
// BuildJobs sets that flag before it copies.
CDV_VrimCutterSettingsToolData* CDV_VrimCutJobList::CopyToolRecord(CDV_VrimCutterSettingsToolData* source)
{
  auto* copy = new CDV_VrimCutterSettingsToolData(m_pCutter ? m_pCutter->GetSettings() : nullptr, 0, kVrimToolCut);
  if (source)
    copy->CopyFrom(*source);
  if (!m_bMaterialPresets)
    copy->m_pMaterialPreset = nullptr;
  return copy;
}

// The result is in inches as left, top, right, bottom. The oriented cut area is written first and
// stays as the answer when tiles are off, the page is null or no active tiles are found; without a
// document that answer is four zeros.
void CDV_VrimCutJobList::GetCollectArea(CDV_VrimDocument* document, CDV_VrimPage* page, double area[4]) const
{
  std::fill(area, area + 4, 0.0);
  if (document)
    document->GetOrientedCutArea(area);
  std::vector<CDV_VrimCutTile> tiles;
  CDV_Box2d bounds;
  if (!m_bTilesEnabled || !page || !GetActiveCutTiles(page, tiles, bounds))
    return;
  // Tile bounds are in tile units and are divided down to inches. If there were 1000 units to the
  // inch, an edge at 2500 would become 2.5.
  const double unit = GetUnitsPerInch();
  area[0] = bounds.minX / unit;
  area[1] = bounds.minY / unit;
  area[2] = bounds.maxX / unit;
  area[3] = bounds.maxY / unit;
}

// Rebuilds all that depends on the page's objects: the areas, the collected list and both kinds of
// groups. Existing jobs are deleted on the way, so BuildJobs has to run again afterwards. A null
// page leaves an empty collection and still returns true.
bool CDV_VrimCutJobList::CollectPageObjects(CDV_VrimDocument* document, CDV_VrimPage* page, const void* options)
{
  if (page)
    page->RenumberObjects();
  // What lies outside the cut area of the mat as the design lies on it (with tiles: outside
  // the active tiles) is cropped off.
  double area[4] = {0.0, 0.0, 0.0, 0.0};
  if (document)
  {
    double h = 1.0, w = 1.0;
    document->GetMatHeightAndWidth(&h, &w);
    m_dCopiesAreaHeight = h;
    m_dCopiesAreaWidth = w;
    m_bSwapExtents = document->m_nOrientation == kVrimOrientationHorizontal ? 1 : 0;
    document->GetOrientedCutArea(m_dCutArea);
    GetCollectArea(document, page, area);
    // Remembered so that RecollectIfAreaChanged can tell later whether this collection still
    // covers the right area.
    std::copy(area, area + 4, m_dCollectedArea);
    m_bCutAreaKnown = 1;
  }
  // The jobs were built from the last collection, whose objects go when this one is made.
  DeleteJobs();
  m_vCollected.clear();
  std::unique_ptr<CDV_VrimCutCollection> collection;
  if (page)
  {
    if (GetCutJobHooks().collectCuttable)
      GetCutJobHooks().collectCuttable(page, document ? area : nullptr, options, m_vCollected, collection);
    else
      page->CollectCuttable(m_vCollected);
  }
  m_colorGroups.ClearGroups();
  m_colorGroups.SetObjects(m_vCollected);
  m_materialGroups.Clear();
  m_materialGroups.BuildFromObjects(m_vCollected);
  // Freed only now, the last collection's objects cannot share an address with this one's.
  m_pCollection = std::move(collection);
  return true;
}

namespace {

// The comparison is exact, with no tolerance: the same inputs compute to the same doubles, and the
// smallest difference counts as another area.
bool SameArea(const double a[4], const double b[4])
{
  return std::equal(a, a + 4, b);
}

// The colour is compared only for groups of the colour kind; for other kinds it is ignored, and
// the pattern or gradient decides. Those two are compared by address, not by content.
bool SameColorGroup(const CDV_VrimCutByColor::CUT_COLOR_GROUP& a, const CDV_VrimCutByColor::CUT_COLOR_GROUP& b)
{
  return a.m_nKind == b.m_nKind && (a.m_nKind != CDV_VrimCutByColor::kGroupColor || a.m_Color.Equals(b.m_Color)) &&
         a.m_pPattern == b.m_pPattern && a.m_pGradient == b.m_pGradient;
}

// Puts the groups that match the remembered keys first, in the keys' order, and hands each
// matched group with its key to `apply`; the others follow in their order.
template <class Group, class Key, class Match, class Apply>
void ReorderLike(std::vector<Group*>& groups, const std::vector<Key>& keys, Match match, Apply apply)
{
  std::vector<Group*> ordered;
  for (const Key& key : keys)
    for (Group*& g : groups)
      if (g && match(*g, key))
      {
        apply(*g, key);
        ordered.push_back(g);
        // A matched group is taken out of the running, so a second equal key goes on to the next
        // equal group instead of placing the same one twice. With groups A, B, C and keys C, A the
        // result is C, A, B.
        g = nullptr;
        break;
      }
  for (Group* g : groups)
    if (g)
      ordered.push_back(g);
  groups.swap(ordered);
}

// The choices made for one material group, held by value because the group itself is gone once the
// objects are collected again. The order of the fields matters: RecollectIfAreaChanged fills them
// by position.
struct MaterialGroupState
{
  int64_t tool = 0;
  std::string name;
  uint8_t images = 0;
  uint8_t included = 1;
  uint8_t expanded = 0;
};

std::string PresetName(const Group& g)
{
  const char* name = g.m_Preset.m_strName.GetBuffer();
  // A std::string must not be built from a null pointer, so a missing buffer reads as an empty
  // name.
  return name ? name : "";
}

}  // namespace

// Returns true only when the objects were collected again, and then the old jobs are deleted too.
// The user's order, enabled states and exclusions are saved first, and put back on the new groups
// that match.
bool CDV_VrimCutJobList::RecollectIfAreaChanged(CDV_VrimDocument* document, CDV_VrimPage* page, const void* options)
{
  // Only a cut with tiles, now or at the last collection, is collected over another area.
  if (!document || !page || !m_bCutAreaKnown || (!m_bTilesEnabled && SameArea(m_dCollectedArea, m_dCutArea)))
    return false;
  double area[4];
  GetCollectArea(document, page, area);
  if (SameArea(area, m_dCollectedArea))
    return false;
  Log("collect again over %.3f, %.3f, %.3f, %.3f", area[0], area[1], area[2], area[3]);
  // The user's choices of the cut window, by group and by object.
  std::vector<CDV_VrimCutByColor::CUT_COLOR_GROUP> colors;
  // The keys leave out the groups' object lists, since these point into the collection that is
  // about to be replaced.
  for (const CDV_VrimCutByColor::CUT_COLOR_GROUP* g : m_colorGroups.m_vGroups)
  {
    CDV_VrimCutByColor::CUT_COLOR_GROUP key;
    key.m_nKind = g->m_nKind;
    key.m_Color = g->m_Color;
    key.m_pPattern = g->m_pPattern;
    key.m_pGradient = g->m_pGradient;
    key.m_bEnabled = g->m_bEnabled;
    colors.push_back(key);
  }
  std::vector<MaterialGroupState> materials;
  // Single exclusions are remembered by object address, so they carry over to those objects that
  // the new collection holds under the same pointer.
  std::unordered_set<const CDV_VrimObject*> excluded;
  for (const Group* g : m_materialGroups.m_vecGroups)
  {
    materials.push_back(MaterialGroupState{g->m_nTool, PresetName(*g), g->m_bImages, g->m_bIncluded, g->m_bExpanded});
    for (const Group* member : g->m_vecChildren)
      if (member && !member->m_bIncluded)
        excluded.insert(member->m_pObject);
  }
  // The old groups do not outlive this call. Whatever is needed from them must have been copied
  // above.
  CollectPageObjects(document, page, options);
  ReorderLike(m_colorGroups.m_vGroups, colors, SameColorGroup,
              [](CDV_VrimCutByColor::CUT_COLOR_GROUP& g, const CDV_VrimCutByColor::CUT_COLOR_GROUP& key) {
                g.m_bEnabled = key.m_bEnabled;
              });
  ReorderLike(
      m_materialGroups.m_vecGroups, materials,
      [](const Group& g, const MaterialGroupState& key) {
        // Tool, image flag and preset name together identify a group. Two groups that agree in all
        // three are matched in the order in which they stand.
        return g.m_nTool == key.tool && g.m_bImages == key.images && PresetName(g) == key.name;
      },
      [&excluded](Group& g, const MaterialGroupState& key) {
        g.m_bIncluded = key.included;
        g.m_bExpanded = key.expanded;
        for (Group* member : g.m_vecChildren)
          if (member && excluded.count(member->m_pObject))
            member->m_bIncluded = 0;
      });
  return true;
}

// The builders file jobs by tool in m_vToolJobs, the following steps rework those vectors, and
// only then are the jobs moved into m_vJobs. The order matters, as each step works on what the one
// before left. With no enabled colour group it returns 0 and keeps the jobs it had, though the
// cutter is already replaced.
int64_t CDV_VrimCutJobList::BuildJobs(const CDV_VrimCutJobBuildOptions& options, CDV_VrimCutJobCutter* cutter)
{
  const int64_t enabled = m_colorGroups.CountEnabledGroups();
  Log("BuildJobs: %d", static_cast<int>(enabled));
  m_pCutter = cutter;
  if (enabled == 0)
    return 0;
  DeleteJobs();
  DeleteToolDataCopies();
  // Must come before the loop below, because CopyToolRecord reads this flag to decide whether a
  // copy keeps its preset.
  m_bMaterialPresets = options.m_bMaterialPresets;
  m_bColorJobs = options.m_nColorJobs == 1 ? 1 : 0;
  const int64_t N = ToolCount();
  if (cutter)
  {
    for (int64_t i = 0; i < N; ++i)
    {
      m_vCutToolData.push_back(CopyToolRecord(cutter->GetCutToolData(i)));
      m_vDrawToolData.push_back(CopyToolRecord(cutter->GetDrawToolData(i)));
      // The combined vector holds the same pointers as the other two, not further copies. For two
      // tools its order is cut 0, draw 0, cut 1, draw 1.
      m_vAllToolData.push_back(m_vCutToolData.back());
      m_vAllToolData.push_back(m_vDrawToolData.back());
    }
  }
  // The builder depends on two options: colour jobs or not, and material presets or not. A colour
  // mode other than 0 or 1 builds nothing.
  if (options.m_nColorJobs == 0)
    options.m_bMaterialPresets ? BuildMaterialJobs() : BuildStandardJobs();
  else if (options.m_nColorJobs == 1)
    options.m_bMaterialPresets ? BuildColorMaterialJobs() : BuildColorJobs(m_colorGroups.IsByLineColor());
  SeparateToolKinds();
  MergeCutObjects(options);
  SplitPenJobs();
  PairToolJobs(options);
  // Jobs of the first tool, including those paired with a second-tool job, come before the jobs
  // that are left for the second tool alone.
  AppendJobs(m_vJobs, m_vToolJobs[0]);
  if (N >= 2)
    AppendJobs(m_vJobs, m_vToolJobs[1]);
  // Jobs left in the second tool vector with a single tool were never placed: not cut.
  for (CDV_VrimCutJob* job : m_vToolJobs[1])
    delete job;
  m_vToolJobs[1].clear();
  DropEmptyJobs(m_vJobs);
  RemoveDuplicateObjects();
  OrderByColorGroups(options);
  return GetJobCount();
}

// Makes one job for each included material group, holding its included members. A group whose
// members are all excluded gives no job.
void CDV_VrimCutJobList::BuildMaterialJobs()
{
  Log("materials");
  if (!m_pCutter)
    return;
  for (Group* g : m_materialGroups.m_vecGroups)
  {
    if (!g || !g->m_bIncluded)
      continue;
    CDV_VrimCutterSettingsToolData* tool = nullptr;
    CDV_VrimCutJob* job = NewMaterialJob(*g, JOB_MATERIAL, tool);
    if (g->m_Preset.m_strName.GetLength() == 0)
      job->m_strName = "< Default >";
    else
      job->m_strName = g->m_Preset.m_strName;
    for (Group* member : g->m_vecChildren)
      if (member && member->m_bIncluded && member->m_pObject)
        job->m_vObjects.push_back(member->m_pObject);
    if (job->m_vObjects.empty())
    {
      delete job;
      continue;
    }
    // The job is filed by the index in the tool data that was found, and under the first tool when
    // there was none.
    ToolVector(tool ? tool->m_nToolIndex : 0).push_back(job);
  }
}

// Makes one job for each tool, before any object is looked at, and then deals the objects of the
// enabled colour groups out to them. Jobs that get no object are left in place here and dropped by
// later steps.
void CDV_VrimCutJobList::BuildStandardJobs()
{
  Log("Standard");
  const int64_t N = ToolCount();
  std::vector<CDV_VrimCutJob*> byTool;
  // At least one job is made even when the cutter reports no tools.
  for (int64_t k = 0; k < std::max<int64_t>(N, 1); ++k)
  {
    CDV_VrimCutJob* job = NewJob(0);
    CDV_VrimCutterSettingsToolData* active = m_pCutter ? m_pCutter->GetActiveToolData(k) : nullptr;
    if (active && active->m_nKind == kVrimToolDraw)
      job->m_nJobType = 1;
    Log("job type: %d, %d", static_cast<int>(k), job->m_nJobType);
    if (active)
    {
      job->m_ToolData0.CopyFrom(*active);
      job->m_ToolData1.CopyFrom(*active);
    }
    ToolVector(N > 1 ? k : 0).push_back(job);
    byTool.push_back(job);
  }
  std::vector<CDV_VrimObject*> objects;
  m_colorGroups.CollectEnabledObjects(objects);
  for (CDV_VrimObject* o : objects)
  {
    // With several tools, objects marked for tool 1 go to the second tool and all others to the
    // first; an object marked 3 lands in the first. With one tool the mark is ignored.
    const int64_t t = N > 1 && BuildToolOf(o) == 1 ? 1 : 0;
    // front() relies on the loop above having put a job into each vector that can be chosen here.
    ToolVector(t).front()->m_vObjects.push_back(o);
  }
}

// Tries each combination of enabled colour group, included material group and tool, and keeps the
// jobs that receive an object. A colour with two materials on a cutter with two tools can
// therefore give up to four jobs.
void CDV_VrimCutJobList::BuildColorMaterialJobs()
{
  Log("color and material");
  if (!m_pCutter)
    return;
  const int64_t N = ToolCount();
  const bool byLine = m_colorGroups.IsByLineColor();
  for (CDV_VrimCutByColor::CUT_COLOR_GROUP* cg : m_colorGroups.m_vGroups)
  {
    if (!cg->m_bEnabled)
      continue;
    m_vColorScratch[0].clear();
    m_vColorScratch[1].clear();
    for (Group* g : m_materialGroups.m_vecGroups)
    {
      if (!g || !g->m_bIncluded)
        continue;
      // The set serves only as a quick membership test. The objects are taken in the order of the
      // colour group, not of the material group.
      std::unordered_set<const CDV_VrimObject*> members;
      for (Group* m : g->m_vecChildren)
        if (m && m->m_bIncluded && m->m_pObject)
          members.insert(m->m_pObject);
      for (int64_t l = 0; l < std::max<int64_t>(N, 1); ++l)
      {
        CDV_VrimCutterSettingsToolData* tool = nullptr;
        CDV_VrimCutJob* job = NewMaterialJob(*g, JOB_COLOR | JOB_MATERIAL, tool);
        job->m_nColorSource = byLine ? 1 : 0;
        FormatColorJobName(cg->m_Color, job->m_strName);
        job->m_Color = cg->m_Color;
        job->m_strName.Append("_");
        job->m_strName.Append(g->m_Preset.m_strName.GetLength() ? g->m_Preset.m_strName.GetBuffer() : "< Default >");
        const int64_t toolOfJob = tool ? tool->m_nToolIndex : 0;
        for (CDV_VrimObject* o : cg->m_vObjects)
        {
          // With a single tool the index in the group's tool data decides, since the object's own
          // mark has nothing to choose between. Otherwise the object's mark decides, and it joins
          // the job only in the pass for that tool.
          const int64_t t = N == 1 ? toolOfJob : BuildToolOf(o);
          if (t == l && members.count(o))
            job->m_vObjects.push_back(o);
        }
        if (job->m_vObjects.empty())
          delete job;
        else
          m_vColorScratch[l == 1 ? 1 : 0].push_back(job);
      }
    }
    for (int64_t t = 0; t < std::min<int64_t>(N, 2); ++t)
      AppendJobs(m_vToolJobs[t], m_vColorScratch[t]);
    // AppendJobs has emptied the vectors that it moved. A job still here belongs to a tool beyond
    // the cutter's count and is deleted, so it does not leak into the next colour.
    for (auto& scratch : m_vColorScratch)
    {
      for (CDV_VrimCutJob* job : scratch)
        delete job;
      scratch.clear();
    }
  }
}

// Each enabled colour gets one job for each tool; the objects are dealt out by their tool marks,
// and jobs without objects are deleted before they reach the tool vectors. Colours therefore stay
// in group order within each tool.
void CDV_VrimCutJobList::BuildColorJobs(bool byLineColor)
{
  Log("colors");
  const int64_t N = std::max<int64_t>(ToolCount(), 1);
  for (CDV_VrimCutByColor::CUT_COLOR_GROUP* cg : m_colorGroups.m_vGroups)
  {
    if (!cg->m_bEnabled)
      continue;
    std::vector<CDV_VrimCutJob*> jobs;
    for (int64_t i = 0; i < N; ++i)
    {
      CDV_VrimCutJob* job = NewJob(0);
      job->m_nFlags = JOB_COLOR;
      CDV_VrimCutterSettingsToolData* active = m_pCutter ? m_pCutter->GetActiveToolData(i) : nullptr;
      if (active && active->m_nKind == kVrimToolDraw)
        job->m_nJobType = 1;
      if (active)
      {
        job->m_ToolData0.CopyFrom(*active);
        job->m_ToolData1.CopyFrom(*active);
      }
      job->m_nColorSource = byLineColor ? 1 : 0;
      FormatColorJobName(cg->m_Color, job->m_strName);
      job->m_Color = cg->m_Color;
      jobs.push_back(job);
    }
    for (CDV_VrimObject* o : cg->m_vObjects)
    {
      // A tool index that the cutter does not have goes to the first tool.
      int64_t t = N == 1 ? 0 : BuildToolOf(o);
      if (t < 0 || t >= N)
        t = 0;
      jobs[static_cast<size_t>(t)]->m_vObjects.push_back(o);
    }
    for (int64_t i = 0; i < N; ++i)
    {
      CDV_VrimCutJob* job = jobs[static_cast<size_t>(i)];
      if (job->m_vObjects.empty())
        delete job;
      else
        ToolVector(i).push_back(job);
    }
  }
}

// Takes out of each job what the active tools cannot do: drawn objects under a cut tool, cut
// objects under a draw tool. Material jobs are skipped, since their preset already fixed their
// kind. A tool flagged m_bForceDefaults separates nothing.
void CDV_VrimCutJobList::SeparateToolKinds()
{
  const int64_t N = ToolCount();
  for (int64_t k = 0; k < std::min<int64_t>(N, 2); ++k)
  {
    // New draw jobs are gathered aside, because adding to the vector while the loop runs over it
    // would invalidate the iteration.
    std::vector<CDV_VrimCutJob*> drawJobs;
    for (CDV_VrimCutJob* job : m_vToolJobs[k])
    {
      if (job->IsMaterialJob())
        continue;
      for (int64_t i = 0; i < N; ++i)
      {
        CDV_VrimCutterSettingsToolData* active = m_pCutter ? m_pCutter->GetActiveToolData(i) : nullptr;
        if (!active || active->m_bForceDefaults)
          continue;
        if (active->m_nKind == kVrimToolCut)
        {
          // A single cut tool with m_bBladePrompt set can do both kinds in turn, so the drawn
          // objects get a draw job with draw tool data. In the other cases the extracted objects
          // are not collected anywhere. A draw job that received nothing is removed by
          // DropEmptyJobs below.
          if (N == 1 && active->m_bBladePrompt)
          {
            CDV_VrimCutJob* draw = NewJob(1);
            job->ExtractDrawObjects(i, &draw->m_vObjects);
            if (CDV_VrimCutterSettingsToolData* d = m_pCutter->GetDrawToolData(i))
            {
              draw->m_ToolData0.CopyFrom(*d);
              draw->m_ToolData1.CopyFrom(*d);
            }
            drawJobs.push_back(draw);
          }
          else
          {
            job->ExtractDrawObjects(i, nullptr);
          }
        }
        else
        {
          job->ExtractCutObjects(i, nullptr);
        }
      }
    }
    AppendJobs(m_vToolJobs[k], drawJobs);
    DropEmptyJobs(m_vToolJobs[k]);
  }
}

// Gathers the cut objects of each tool vector into the first job that had any. If the first job
// only draws, the second holds 2 cut objects and the third 3, the second ends up with all 5, and
// the third is dropped if nothing else is in it. Colour and material jobs are exempt.
void CDV_VrimCutJobList::MergeCutObjects(const CDV_VrimCutJobBuildOptions& options)
{
  const int64_t N = ToolCount();
  if (options.m_nColorJobs == 1 || options.m_nMaterialJobs == 1 || N == 0 || !m_pCutter ||
      !m_pCutter->MergesCutObjects())
    return;
  for (int64_t t = 0; t < std::min<int64_t>(N, 2); ++t)
  {
    CDV_VrimCutJob* first = nullptr;
    std::vector<CDV_VrimObject*> taken;
    for (CDV_VrimCutJob* job : m_vToolJobs[t])
    {
      const size_t before = taken.size();
      job->ExtractCutObjects(-1, &taken);
      // The list grows only when this job gave up cut objects, so comparing sizes finds the first
      // job that had some.
      if (!first && taken.size() > before)
        first = job;
    }
    if (first)
      first->m_vObjects.insert(first->m_vObjects.end(), taken.begin(), taken.end());
    DropEmptyJobs(m_vToolJobs[t]);
  }
}

// Puts the drawn objects into jobs by pen, placed ahead of the jobs they came from, so within a
// tool the drawing comes first.
void CDV_VrimCutJobList::SplitPenJobs()
{
  const int64_t N = ToolCount();
  if (!m_pCutter || !m_pCutter->SplitsPenJobs() || N <= 0)
    return;
  const bool ownModel = m_pCutter->SplitsFirstToolPenJobsOnly();
  for (int64_t t = 0; t < std::min<int64_t>(N, 2); ++t)
  {
    std::vector<CDV_VrimCutJob*> penJobs;
    // The pen jobs go to a separate vector because m_vToolJobs[t] is being iterated. Passing it
    // also keeps SplitOffPenJobs from adding the job to m_vJobs.
    for (CDV_VrimCutJob* job : m_vToolJobs[t])
      SplitOffPenJobs(ownModel ? 0 : -1, job, false, &penJobs);
    m_vToolJobs[t].insert(m_vToolJobs[t].begin(), penJobs.begin(), penJobs.end());
    // This return skips the DropEmptyJobs below, so a job emptied here may still be in place when
    // PairToolJobs matches jobs by position.
    if (ownModel)
      return;
  }
  for (int64_t t = 0; t < std::min<int64_t>(N, 2); ++t)
    DropEmptyJobs(m_vToolJobs[t]);
}

// With `out` the pen jobs go there and the caller keeps the job where it was. Without it they go
// to the front of m_vJobs, and the job itself, even if now empty, is handed to AddJob.
void CDV_VrimCutJobList::SplitOffPenJobs(int64_t toolFilter, CDV_VrimCutJob* job, bool withCutObjects,
                                         std::vector<CDV_VrimCutJob*>* out)
{
  if (!job)
    return;
  std::vector<CDV_VrimObject*> taken;
  job->ExtractDrawObjects(toolFilter, &taken);
  if (withCutObjects)
    job->ExtractCutObjects(toolFilter, &taken);
  if (!taken.empty())
  {
    std::vector<CDV_VrimCutJob*> pens;
    MakePenJobs(taken, pens);
    for (CDV_VrimCutJob* pen : pens)
      pen->CopyFields(*job, 0xBF);
    if (out)
      out->insert(out->end(), pens.begin(), pens.end());
    else
      m_vJobs.insert(m_vJobs.begin(), pens.begin(), pens.end());
  }
  if (!out)
    AddJob(job);
}

// Groups the objects by pen id and makes one draw job for each pen. The map sorts by id, so
// objects with pens 7, 3, 7 give the job of pen 3 first and then one of pen 7 with two objects.
// Null objects are skipped.
void CDV_VrimCutJobList::MakePenJobs(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimCutJob*>& out)
{
  struct PenGroup
  {
    CDV_VrimPen pen;
    std::vector<CDV_VrimObject*> objects;
  };
  std::map<int64_t, PenGroup> groups;
  std::vector<CDV_VrimObject*> penless;
  CDV_VrimPenSetList* sets = FindPenSetByOwner(nullptr);
  for (CDV_VrimObject* o : objects)
  {
    if (!o)
      continue;
    CDV_VrimPen* pen = nullptr;
    int stroke = 0;
    o->GetStrokeType(stroke);
    if (stroke == 2)
      o->GetStrokePen(pen);
    // An object without a pen gets the one nearest to its stroke colour. This changes the object
    // itself, so a later call finds the pen already set if its stroke type now reads as 2.
    if (!pen && sets && !sets->m_vecSets.empty())
    {
      CDV_Color line;
      o->GetStrokeColor(line);
      int64_t distance = 0;
      if (CDV_VrimPen* nearest = sets->FindNearestPen(line, &distance))
      {
        o->SetStrokePen(nearest);
        o->GetStrokePen(pen);
      }
    }
    if (!pen)
    {
      // Without any pen the object still gets drawn: it goes into a job of its own.
      penless.push_back(o);
      continue;
    }
    auto it = groups.find(pen->m_nPenId);
    // The pen is copied from the first object that brings its id; later objects with the same id
    // only join the list.
    if (it == groups.end())
      it = groups.emplace(pen->m_nPenId, PenGroup{*pen, {}}).first;
    it->second.objects.push_back(o);
  }
  for (auto& [id, group] : groups)
  {
    CDV_VrimCutJob* job = NewJob(1);
    job->m_vObjects = group.objects;
    job->SetPen(&group.pen);
    out.push_back(job);
  }
  if (!penless.empty())
  {
    CDV_VrimCutJob* job = NewJob(1);
    job->m_vObjects = penless;
    out.push_back(job);
  }
}

// Joins jobs of the two tools into one job that uses both. Colour jobs are paired by equal colour,
// others by position: with 3 jobs against 2, positions 0 and 1 are paired and the third stays
// single.
void CDV_VrimCutJobList::PairToolJobs(const CDV_VrimCutJobBuildOptions& options)
{
  if (ToolCount() < 2 || m_vToolJobs[0].empty() || m_vToolJobs[1].empty())
    return;
  std::vector<CDV_VrimCutJob*>& A = m_vToolJobs[0];
  std::vector<CDV_VrimCutJob*>& B = m_vToolJobs[1];
  const size_t n = std::min(A.size(), B.size());
  for (size_t i = 0; i < n; ++i)
  {
    CDV_VrimCutJob* a = A[i];
    // The value n lies past the last index and means that no partner was found.
    size_t pick = n;
    if (options.m_nColorJobs == 1)
    {
      for (size_t j = 0; j < n; ++j)
        if (B[j] && B[j]->m_Color == a->m_Color)
        {
          pick = j;
          break;
        }
    }
    else if (B[i])
    {
      pick = i;
    }
    if (pick == n)
      continue;
    CDV_VrimCutJob* b = B[pick];
    a->TakeObjects(*b);
    // The first record keeps the data of the first tool, while the second now takes that of the
    // partner, so the joined job carries both tools.
    a->m_ToolData1.CopyFrom(b->m_ToolData1);
    if (options.m_nColorJobs == 1)
    {
      a->m_nFlags = JOB_DUAL_TOOL;
    }
    else
    {
      a->m_nFlags = a->m_nFlags | b->m_nFlags | JOB_DUAL_TOOL;
      if (b->m_pPen)
        a->SetPen(b->m_pPen);
    }
    delete b;
    // The slot is nulled, not erased, so that positions stay valid for the rest of the loop and a
    // partner cannot be taken twice. The nulls are removed afterwards.
    B[pick] = nullptr;
  }
  B.erase(std::remove(B.begin(), B.end(), nullptr), B.end());
  DropEmptyJobs(A);
  DropEmptyJobs(B);
}

// Puts the colour jobs into the order of the colour groups, which is the order the user sees and
// changes. Jobs whose colour has no group are deleted at the end.
void CDV_VrimCutJobList::OrderByColorGroups(const CDV_VrimCutJobBuildOptions& options)
{
  if (options.m_nColorJobs != 1)
    return;
  std::vector<CDV_VrimCutJob*> remaining;
  remaining.swap(m_vJobs);
  // The jobs of each colour, chained in their order from the first; the first group of a
  // colour takes them all.
  using ColorKey = CDV_VrimCutByColor::COLOR_KEY;
  std::unordered_map<ColorKey, size_t, CDV_VrimCutByColor::COLOR_KEY_HASH> firstOfColor;
  firstOfColor.reserve(remaining.size());
  constexpr size_t kEnd = static_cast<size_t>(-1);
  std::vector<size_t> next(remaining.size(), kEnd);
  std::vector<size_t> lastOfChain(remaining.size(), kEnd);
  // Links jobs of one colour by index, so no job is compared with every group. For red, blue, red,
  // red: red starts at 0, next[0] is 2, next[2] is 3 and lastOfChain[0] ends as 3. With the groups
  // blue, red the jobs come out as 1, 0, 2, 3.
  for (size_t i = 0; i < remaining.size(); ++i)
  {
    ColorKey key;
    if (!remaining[i] || !CDV_VrimCutByColor::MakeColorKey(remaining[i]->m_Color, key))
      continue;
    const auto [at, made] = firstOfColor.emplace(key, i);
    const size_t first = at->second;
    if (!made)
      next[lastOfChain[first]] = i;
    lastOfChain[first] = i;
  }
  for (const CDV_VrimCutByColor::CUT_COLOR_GROUP* cg : m_colorGroups.m_vGroups)
  {
    ColorKey key;
    if (!CDV_VrimCutByColor::MakeColorKey(cg->m_Color, key))
      continue;
    const auto found = firstOfColor.find(key);
    if (found == firstOfColor.end())
      continue;
    for (size_t i = found->second; i != kEnd; i = next[i])
    {
      m_vJobs.push_back(remaining[i]);
      remaining[i] = nullptr;
    }
    // A later group of the same colour must find nothing, because the entries of this chain are
    // now null and would be added as null jobs.
    firstOfColor.erase(found);
  }
  for (CDV_VrimCutJob* job : remaining)
    delete job;
}

// Unselected objects go first, so that the tile jobs are made from what remains. Empty jobs are
// dropped last, since both steps can leave some behind. It returns false only without a cutter or
// its settings.
bool CDV_VrimCutJobList::FinishJobs(CDV_VrimCutJobCutter* cutter, const CDV_VrimCutJobFinishOptions& options)
{
  if (!cutter || !cutter->HasSettings())
    return false;
  if (m_bSelectedOnly)
    RemoveUnselectedObjects();
  if (m_bTilesEnabled && options.m_pPage)
    SplitIntoTiles(options.m_pPage);
  DropEmptyJobs(m_vJobs);
  return true;
}

namespace {

// The part of the rectangle (tile units) that lies inside the other; false when they do not
// meet.
bool IntersectRect(int64_t rect[4], const int64_t with[4])
{
  rect[0] = std::max(rect[0], with[0]);
  rect[1] = std::max(rect[1], with[1]);
  rect[2] = std::min(rect[2], with[2]);
  rect[3] = std::min(rect[3], with[3]);
  return rect[0] <= rect[2] && rect[1] <= rect[3];
}

}  // namespace

namespace {

// An object whose points were moved is measured again: its leaves by their outlines, each
// container by what it holds.
void RemeasureMoved(CDV_VrimObject* object)
{
  // Children are measured before their container, which unites their bounds and would otherwise
  // take the old ones.
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    RemeasureMoved(object->GetChild(i));
  if (object->GetChildCount() == 0)
    object->RecomputeBoundsFromPaths();
  else
    object->UniteChildBounds();
}

}  // namespace

namespace {

// The objects of a job by their left edges, to find those that may meet a band across without
// looking at every one: a tile of a large design meets few of its objects.
class ObjectsByLeft
{
public:
  // Keeps a reference to the vector and stores indices into it, so the vector must outlive this
  // object and must not change meanwhile.
  explicit ObjectsByLeft(const std::vector<CDV_VrimObject*>& objects) : m_rObjects(objects)
  {
    for (size_t i = 0; i < objects.size(); ++i)
    {
      CDV_VrimObject* o = objects[i];
      if (o == nullptr)
        continue;
      const CDV_Box2d& b = o->GetBounds();
      // Bounds with a minimum above the maximum mean that the object is not measured. It cannot be
      // ruled out by position, so Near returns it for every band.
      if (b.minX <= b.maxX && b.minY <= b.maxY)
      {
        m_vLeft.emplace_back(b.minX, i);
        m_dWidest = std::max(m_dWidest, b.maxX - b.minX);
      }
      else
        m_vUnmeasured.push_back(i);
    }
    std::sort(m_vLeft.begin(), m_vLeft.end());
  }
  // The objects that may reach into minX..maxX across (every one that does, and objects not
  // measured), in the job's order.
  std::vector<CDV_VrimObject*> Near(double minX, double maxX) const
  {
    // An object that reaches the band can start at most the widest width before it. With a widest
    // of 50 and a band of 100 to 200, left edges from 50 to 200 are picked; one at 40 ends at 90
    // or earlier. Some picked objects may still miss the band.
    const auto lo = std::lower_bound(m_vLeft.begin(), m_vLeft.end(), std::make_pair(minX - m_dWidest, size_t(0)));
    const auto hi = std::upper_bound(m_vLeft.begin(), m_vLeft.end(), std::make_pair(maxX, SIZE_MAX));
    std::vector<size_t> picked = m_vUnmeasured;
    for (auto it = lo; it < hi; ++it)
      picked.push_back(it->second);
    // Sorting the indices turns the order by left edge back into the order of the job.
    std::sort(picked.begin(), picked.end());
    std::vector<CDV_VrimObject*> near;
    near.reserve(picked.size());
    for (size_t i : picked)
      near.push_back(m_rObjects[i]);
    return near;
  }

private:
  const std::vector<CDV_VrimObject*>& m_rObjects;
  std::vector<std::pair<double, size_t>> m_vLeft;
  std::vector<size_t> m_vUnmeasured;
  double m_dWidest = 0.0;
};

}  // namespace

// Fills `to` with the objects of `from` that have a part inside the rectangle, and gives each its
// cropped copy for that job. The list holds the original objects; the crop is attached through
// SetCopyFor under the job. Both jobs may be the same, so the new list is built aside. Without a
// crop hook nothing changes.
void CDV_VrimCutJobList::CropJobObjects(CDV_VrimCutJob* from, CDV_VrimCutJob* to, const int64_t rect[4],
                                        const int64_t* shift, const std::vector<CDV_VrimObject*>* candidates)
{
  if (!GetCutJobHooks().cropToRect)
    return;
  const CDV_Box2d box{static_cast<double>(rect[0]), static_cast<double>(rect[1]), static_cast<double>(rect[2]),
                      static_cast<double>(rect[3])};
  // An object with nothing inside is not the job's: left in, it would be cut whole. One whose
  // measured bounds do not meet the rectangle has nothing inside, and is not handed to the crop.
  std::vector<CDV_VrimObject*> kept;
  for (CDV_VrimObject* o : candidates ? *candidates : from->m_vObjects)
  {
    if (o == nullptr)
      continue;
    const CDV_Box2d& bounds = o->GetBounds();
    const bool measured = bounds.minX <= bounds.maxX && bounds.minY <= bounds.maxY;
    // Objects that only touch the rectangle's edge still go to the crop, since the tests are
    // strict.
    if (measured &&
        (bounds.maxX < box.minX || box.maxX < bounds.minX || bounds.maxY < box.minY || box.maxY < bounds.minY))
      continue;
    CDV_VrimObject* cropped = GetCutJobHooks().cropToRect(o, box);
    if (!cropped)
      continue;
    if (shift)
    {
      // The part of the design moves with its tile to where the tile is cut.
      const double move[9] = {1, 0, 0, 0, 1, 0, static_cast<double>(shift[0]), static_cast<double>(shift[1]), 1};
      cropped->ApplyMatrix(move, 2);
      RemeasureMoved(cropped);
    }
    // Tool and preset are set on the crop from the original, so the part is cut with the same
    // choices.
    cropped->SetTool(BuildToolOf(o));
    cropped->SetCutMaterialPreset(o->GetCutMaterialPreset());
    if (from == to)
      o->SetCopyFor(nullptr, to);  // the copy it had gives way to its crop
    o->SetCopyFor(cropped, to);
    kept.push_back(o);
  }
  to->m_vObjects = kept;
}

// Rounds outward, so no part of the area is lost: edges at 10.2 and 99.3 units become 10 and 100.
void CDV_VrimCutJobList::GetCutAreaInTileUnits(int64_t area[4]) const
{
  const double unit = GetUnitsPerInch();
  area[0] = static_cast<int64_t>(std::floor(m_dCutArea[0] * unit));
  area[1] = static_cast<int64_t>(std::floor(m_dCutArea[1] * unit));
  area[2] = static_cast<int64_t>(std::ceil(m_dCutArea[2] * unit));
  area[3] = static_cast<int64_t>(std::ceil(m_dCutArea[3] * unit));
}

std::vector<CDV_VrimCutJobList::TileRect> CDV_VrimCutJobList::GetCutTileRects(CDV_VrimPage* page) const
{
  std::vector<CDV_VrimCutTile> tiles;
  if (GetCutJobHooks().getTiles)
    GetCutJobHooks().getTiles(page, tiles);
  std::vector<TileRect> rects;
  for (size_t n = 0; n < tiles.size(); ++n)
  {
    const CDV_VrimCutTile& tile = tiles[n];
    // The number counts all tiles from 1, disabled ones included. If the second of three is off,
    // the others are still called 1 and 3.
    if (tile.enabled)
      rects.push_back(TileRect{static_cast<int>(n + 1), {tile.left, tile.top, tile.right, tile.bottom}});
  }
  return rects;
}

// Works from the page and leaves the jobs alone. The parts belong to `out` and stay at their place
// in the design, not moved to the mat. An object that lies across two tiles gives a part for each.
bool CDV_VrimCutJobList::CollectTileParts(CDV_VrimPage* page, std::vector<std::unique_ptr<CDV_VrimObject>>& out) const
{
  out.clear();
  if (!m_bTilesEnabled || !page || !GetCutJobHooks().cropToRect)
    return false;
  const std::vector<TileRect> tiles = GetCutTileRects(page);
  if (tiles.empty())
    return false;
  // The design as a cut collects it (a clipped group as the parts it shows), over all the tiles.
  double area[4] = {1e300, 1e300, -1e300, -1e300};
  const double unit = GetUnitsPerInch();
  for (const TileRect& tile : tiles)
  {
    area[0] = std::min(area[0], static_cast<double>(tile.rect[0]) / unit);
    area[1] = std::min(area[1], static_cast<double>(tile.rect[1]) / unit);
    area[2] = std::max(area[2], static_cast<double>(tile.rect[2]) / unit);
    area[3] = std::max(area[3], static_cast<double>(tile.rect[3]) / unit);
  }
  std::vector<CDV_VrimObject*> design;
  // Lives until the end of the method, because the pointers in `design` may refer to objects that
  // it holds.
  std::unique_ptr<CDV_VrimCutCollection> collection;
  if (GetCutJobHooks().collectCuttable)
    GetCutJobHooks().collectCuttable(page, area, nullptr, design, collection);
  else
    page->CollectCuttable(design);
  for (const TileRect& tile : tiles)
  {
    const CDV_Box2d box{static_cast<double>(tile.rect[0]), static_cast<double>(tile.rect[1]),
                        static_cast<double>(tile.rect[2]), static_cast<double>(tile.rect[3])};
    for (CDV_VrimObject* o : design)
      if (CDV_VrimObject* part = o ? GetCutJobHooks().cropToRect(o, box) : nullptr)
        out.emplace_back(part);
  }
  return !out.empty();
}

// Replaces each job by one for each tile that its bounds meet, in tile order and within a tile in
// job order. Each tile job crops its objects, moves them to the tile's place on the mat and takes
// over fields and tool data. It returns true in either outcome.
bool CDV_VrimCutJobList::SplitIntoTiles(CDV_VrimPage* page)
{
  const std::vector<TileRect> tiles = GetCutTileRects(page);
  int64_t cutArea[4];
  GetCutAreaInTileUnits(cutArea);
  std::vector<CDV_VrimCutJob*> tileJobs;
  // Each job's bounds and its objects by their left edges, once.
  std::vector<CDV_Box2d> jobBounds(m_vJobs.size());
  std::vector<uint8_t> jobHasBounds(m_vJobs.size(), 0);
  std::vector<std::unique_ptr<ObjectsByLeft>> jobObjects;
  for (size_t j = 0; j < m_vJobs.size(); ++j)
  {
    jobHasBounds[j] = m_vJobs[j]->GetObjectsBounds(jobBounds[j]) ? 1 : 0;
    // The index refers to the job's own object vector. That is sound because cropping below writes
    // to the tile job, and the original jobs are deleted only after the last lookup.
    jobObjects.push_back(std::make_unique<ObjectsByLeft>(m_vJobs[j]->m_vObjects));
  }
  for (const TileRect& tile : tiles)
  {
    const int64_t* rect = tile.rect;
    // The tile is cut as the mat shows it, whatever the cut mode: its rectangle (with its
    // overlap) placed in the cut area's corner, every tile alike. What of a tile too large for
    // the cut area would reach past it there is left out (the cut window warns of it).
    int64_t placed[4], cut[4] = {rect[0], rect[1], rect[2], rect[3]};
    PlaceTileInCutArea(rect, m_dCutArea, placed);
    if (m_bCutAreaKnown && !GetTileCutRect(rect, m_dCutArea, cut))
      continue;
    const int64_t shift[2] = {placed[0] - rect[0], placed[1] - rect[1]};
    for (size_t j = 0; j < m_vJobs.size(); ++j)
    {
      CDV_VrimCutJob* job = m_vJobs[j];
      if (!jobHasBounds[j])
        continue;
      const CDV_Box2d& b = jobBounds[j];
      const int64_t l = static_cast<int64_t>(b.minX), t = static_cast<int64_t>(b.minY);
      const int64_t r = static_cast<int64_t>(b.maxX), btm = static_cast<int64_t>(b.maxY);
      if (!(l <= cut[2] && cut[0] <= r && t <= cut[3] && cut[1] <= btm))
        continue;
      auto* T = new CDV_VrimCutJob(job->m_nJobType);
      // CropJobObjects replaces this full list by the objects inside the tile. Without a crop hook
      // the list stays as it is.
      T->m_vObjects = job->m_vObjects;
      T->m_pJobList = this;
      T->CopyFields(*job, 0xFF);
      T->m_ToolData0.CopyFrom(job->m_ToolData0);
      T->m_ToolData1.CopyFrom(job->m_ToolData1);
      const std::vector<CDV_VrimObject*> near =
          jobObjects[j]->Near(static_cast<double>(cut[0]), static_cast<double>(cut[2]));
      CropJobObjects(job, T, cut, shift, &near);
      T->SetTile(rect, placed);
      T->m_strName.Format("%s Tile %d", job->m_strName.GetBuffer(), tile.number);
      tileJobs.push_back(T);
    }
  }
  if (tileJobs.empty())
  {
    // No tile meets the design: the jobs are cut as without tiles, inside the cut area.
    if (m_bCutAreaKnown && !SameArea(m_dCollectedArea, m_dCutArea))
      for (CDV_VrimCutJob* job : m_vJobs)
        CropJobObjects(job, job, cutArea);
    return true;
  }
  // The original jobs' copies belong to them; the tile jobs keep their own.
  for (CDV_VrimCutJob* job : m_vJobs)
    delete job;
  m_vJobs = tileJobs;
  return true;
}
