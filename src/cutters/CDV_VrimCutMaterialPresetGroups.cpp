// The material preset groups of a cut (declared with the document's group node).
#include <algorithm>
#include <string>

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/internal/CDV_VrimPresetFile.h"
#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPresetGroup.h"

using Groups = CDV_VrimCutByMaterialPreset::CUT_MATERIAL_PRESET_GROUPS;
using Node = CDV_VrimCutByMaterialPreset::PRESET_GROUP_NODE;

namespace {

// Cut actions the grouping treats apart.
constexpr int32_t kCutActionDraw = 1;
// Objects with this action wait in m_vecShared and join groups only after the groups have been
// built.
constexpr int32_t kCutActionShared = 5;
// Objects with this action get no row, though AddObject still reports success for them.
constexpr int32_t kCutActionNone = 9;

// The key only views the characters of `name`. Keys kept in m_mapGroups view the name inside the
// group's own preset, so whoever changes that name must mark the map stale.
Groups::GroupKey KeyOf(int64_t tool, const CDV_String& name)
{
  return Groups::GroupKey{tool, std::string_view(name.GetBuffer(), name.GetLength())};
}

// The preset an object without one of its own is cut with: the current model's custom draw
// preset for a drawn object, its custom cut preset otherwise.
const CDV_VrimCutMaterialPreset& FallbackPreset(const CDV_VrimObject& object)
{
  const bool draw = object.m_nCutDrawType == kCutActionDraw;
  CDV_VrimCutter* cutter = GetCurrentCutter();
  CDV_VrimCutterSettings* settings = cutter ? cutter->GetCurrentSettings() : nullptr;
  CDV_VrimCutMaterialPresetManager* manager = settings ? settings->GetMaterialPresetManager() : nullptr;
  if (manager)
    return draw ? *manager->GetDrawCustomPreset() : *manager->GetCutCustomPreset();
  // Without a cutter: presets of the same names.
  static const CDV_VrimCutMaterialPreset cut(kVrimCustomCutPresetName, 0, 0, 0);
  // Static, like the preset for cutting, because the function returns a reference that has to
  // outlive the call.
  static const CDV_VrimCutMaterialPreset drawn(kVrimCustomDrawPresetName, 0, 0, 1);
  return draw ? drawn : cut;
}

// The generated part of a rhinestone template (0 the first list of stones, 1 the second) when
// it holds stones.
CDV_VrimObject* RhinestonePartWithStones(CDV_VrimObject* rhinestone, int part)
{
  CDV_VrimConvertHooks& hooks = GetConvertHooks();
  // The hook is optional; without it the part is taken from the template's children by the same
  // number.
  CDV_VrimObject* object =
      hooks.getRhinestonePart ? hooks.getRhinestonePart(rhinestone, part) : rhinestone->GetChild(part);
  return object && object->GetSubpathCount() > 0 ? object : nullptr;
}

// Hints that the memory at `address` (`lines` cache lines from there) is read soon.
inline void Prefetch(const void* address, int lines = 1)
{
  const char* p = static_cast<const char*>(address);
  for (int k = 0; k < lines; ++k)
    __builtin_prefetch(p + 64 * k);
}

// How far ahead the objects are fetched: they lie scattered over the heap, and filing thousands
// of them waits on memory more than it computes.
constexpr size_t kFetchAhead = 8;
// Rounded up to whole lines of 64 bytes: a size of 130 gives (130 + 63) / 64 = 3.
constexpr int kPresetLines = static_cast<int>((sizeof(CDV_VrimCutMaterialPreset) + 63) / 64);

Node* NewNode(Node* parent)
{
  return new Node(parent);
}

// Deletes a node with every node below it.
void DiscardNode(Node* node)
{
  delete node;
}

// Takes the node out of the list without deleting it and keeps the order of the rest. False means
// the node was not in this list.
bool Detach(std::vector<Node*>& list, Node* node)
{
  auto it = std::find(list.begin(), list.end(), node);
  if (it == list.end())
    return false;
  list.erase(it);
  return true;
}

}  // namespace

Groups::CUT_MATERIAL_PRESET_GROUPS() = default;

Groups::~CUT_MATERIAL_PRESET_GROUPS()
{
  Clear();
}

void Groups::Clear()
{
  // Deleting a group deletes its member nodes with it; the objects they point to are not touched.
  for (Node* group : m_vecGroups)
    DiscardNode(group);
  m_vecGroups.clear();
  m_vecShared.clear();
  m_pImagesGroup = nullptr;
  m_mapGroups.clear();
  m_bMapStale = true;
}

Node* Groups::FindGroup(int64_t tool, const CDV_String& name)
{
  // The map is rebuilt on demand, so code that renames or removes groups only has to set the flag.
  // When two groups share a key, emplace keeps the one that comes first in the list.
  if (m_bMapStale)
  {
    m_mapGroups.clear();
    for (Node* group : m_vecGroups)
      m_mapGroups.emplace(KeyOf(group->m_nTool, group->m_Preset.m_strName), group);
    m_bMapStale = false;
  }
  auto it = m_mapGroups.find(KeyOf(tool, name));
  return it == m_mapGroups.end() ? nullptr : it->second;
}

void Groups::InsertGroup(Node* group)
{
  const char* name = group->m_Preset.GetName();
  // The group goes before the first one that compares greater, so groups with equal names stay in
  // the order they were inserted.
  auto it = std::find_if(m_vecGroups.begin(), m_vecGroups.end(),
                         [name](const Node* g) { return ComparePresetNames(g->m_Preset.GetName(), name) > 0; });
  m_vecGroups.insert(it, group);
  // A stale map is left alone, since the next FindGroup rebuilds it from the list, which by then
  // includes this group.
  if (!m_bMapStale)
    m_mapGroups.emplace(KeyOf(group->m_nTool, group->m_Preset.m_strName), group);
}

void Groups::AddMember(Node* group, CDV_VrimObject* object)
{
  Node* member = NewNode(group);
  member->m_pObject = object;
  // The member takes the object's own preset, not the group's. For an object without one, the node
  // keeps the preset it was constructed with, even though its group carries the fallback preset.
  if (const CDV_VrimCutMaterialPreset* own = object->GetCutMaterialPreset())
    member->m_Preset.CopyFrom(*own);
  group->m_vecChildren.push_back(member);
}

// Files one object under the group for its tool and preset name, creating the group when needed.
// False is returned only for null; objects that are left out or postponed count as handled.
bool Groups::AddObject(CDV_VrimObject* object)
{
  if (!object)
    return false;
  if (object->m_nKind == kVrimKindImage)
  {
    // Images share a single group whatever their tool or preset, so it is found through its own
    // pointer and not through the map.
    if (!m_pImagesGroup)
    {
      m_pImagesGroup = NewNode(nullptr);
      m_pImagesGroup->m_bImages = 1;
      InsertGroup(m_pImagesGroup);
    }
    AddMember(m_pImagesGroup, object);
    return true;
  }
  if (object->m_nCutDrawType == kCutActionNone)
    return true;
  if (object->m_nCutDrawType == kCutActionShared)
  {
    m_vecShared.push_back(object);
    return true;
  }
  const CDV_VrimCutMaterialPreset* own = object->GetCutMaterialPreset();
  const CDV_VrimCutMaterialPreset& preset = own ? *own : FallbackPreset(*object);
  Node* group = FindGroup(object->m_nTool, preset.m_strName);
  if (!group)
  {
    group = NewNode(nullptr);
    group->m_nTool = object->m_nTool;
    // A copy, so the group does not depend on the object's preset or on the manager's pseudo
    // preset staying unchanged.
    group->m_Preset.CopyFrom(preset);
    InsertGroup(group);
  }
  if (CDV_VrimObject* rhinestone = object->Rare().m_pRhinestoneObject)
  {
    // The generated stones are cut in place of the template, so they become the members, the
    // second list ahead of the first. A list without stones adds nothing.
    for (int part : {1, 0})
      if (CDV_VrimObject* stones = RhinestonePartWithStones(rhinestone, part))
        AddMember(group, stones);
  }
  else
  {
    AddMember(group, object);
  }
  return true;
}

// Files the objects into the groups that already exist, without clearing first; call Clear for a
// fresh start.
void Groups::BuildFromObjects(const std::vector<CDV_VrimObject*>& objects)
{
  // What filing an object reads is fetched in three steps over the objects still to come: the
  // object's fields, then its own preset, then that preset's name. (The hints stay in the loop:
  // a function of nothing but hints would count as one without effect and be dropped.)
  const size_t count = objects.size();
  for (size_t i = 0; i < count; ++i)
  {
    // With a distance of 8, step i = 0 fetches the fields of object 16, the preset of object 8 and
    // the preset name of object 4. Each stage reads a pointer that the stage before has had time
    // to bring in.
    if (i + 2 * kFetchAhead < count)
      if (const CDV_VrimObject* o = objects[i + 2 * kFetchAhead])
      {
        Prefetch(o);
        Prefetch(&o->m_nKind);
        Prefetch(&o->m_nCutDrawType);
        Prefetch(&o->m_nTool);
        Prefetch(&o->Rare().m_pRhinestoneObject);
        Prefetch(&o->Rare().m_pCutMaterialPreset);
      }
    if (i + kFetchAhead < count)
      if (const CDV_VrimObject* o = objects[i + kFetchAhead]; o && o->Rare().m_pCutMaterialPreset)
        Prefetch(o->Rare().m_pCutMaterialPreset, kPresetLines);
    if (i + kFetchAhead / 2 < count)
      if (const CDV_VrimObject* o = objects[i + kFetchAhead / 2]; o && o->Rare().m_pCutMaterialPreset)
        Prefetch(o->Rare().m_pCutMaterialPreset->GetName());
    if (CDV_VrimObject* object = objects[i])
      AddObject(object);
  }
  // These two steps need the finished group list: the partition sees only groups that exist, and
  // shared objects are copied into each of them.
  MoveDrawGroupsFirst();
  AddSharedObjects(true);
}

void Groups::MoveDrawGroupsFirst()
{
  // A stable partition, so the order by name survives within the draw groups and within the rest.
  std::stable_partition(m_vecGroups.begin(), m_vecGroups.end(), [](const Node* g) { return g->m_Preset.m_nType == 1; });
}

void Groups::AddSharedObjects(bool toEveryGroup)
{
  for (CDV_VrimObject* object : m_vecShared)
  {
    // Each group gets a member node of its own for the same object. Without `toEveryGroup` only
    // the first group gets one, and with no groups at all the object appears nowhere.
    for (Node* group : m_vecGroups)
    {
      AddMember(group, object);
      if (!toEveryGroup)
        break;
    }
  }
}

int64_t Groups::GetGroupCount() const
{
  return static_cast<int64_t>(m_vecGroups.size());
}

int64_t Groups::GetMemberCount() const
{
  // Counts nodes, not objects: a shared object filed in three groups counts three times.
  int64_t count = 0;
  for (const Node* group : m_vecGroups)
    count += static_cast<int64_t>(group->m_vecChildren.size());
  return count;
}

void Groups::GetRows(std::vector<Node*>& rows, bool openOnly) const
{
  rows.clear();
  for (Node* group : m_vecGroups)
  {
    rows.push_back(group);
    if (!openOnly || group->m_bExpanded)
      rows.insert(rows.end(), group->m_vecChildren.begin(), group->m_vecChildren.end());
  }
}

// `to` is a gap in the list as it was before the move, so it may equal the count, which means the
// end.
bool Groups::MoveGroup(int64_t from, int64_t to)
{
  const int64_t count = GetGroupCount();
  if (from < 0 || from >= count || !m_vecGroups[from] || to < 0 || to > count)
    return false;
  if (from == to)
    return true;
  Node* group = m_vecGroups[from];
  m_vecGroups.erase(m_vecGroups.begin() + from);
  // Removing the group shifts later gaps down by one. In A B C D, moving 1 to 3 takes out B and
  // inserts it at 2, giving A C B D; moving 3 to 1 gives A D B C.
  m_vecGroups.insert(m_vecGroups.begin() + (from < to ? to - 1 : to), group);
  return true;
}

// Works for both kinds of node: a group yields its members' objects, a member its own object. The
// results are appended to what `objects` already holds.
void Groups::CollectObjects(const Node* node, std::vector<CDV_VrimObject*>& objects) const
{
  if (!node)
    return;
  for (const Node* member : node->m_vecChildren)
    if (member && member->m_pObject)
      objects.push_back(member->m_pObject);
  if (node->m_pObject)
    objects.push_back(node->m_pObject);
}

void Groups::SetEnabled(Node* node, bool enabled)
{
  if (!node)
    return;
  node->m_bIncluded = enabled ? 1 : 0;
  for (Node* child : node->m_vecChildren)
    SetEnabled(child, enabled);
}

// Writes the preset to the node, its object and the whole subtree; null empties the names and
// clears the objects' presets. The nodes stay where they are, so Regroup has to follow to move
// them to the matching group.
void Groups::ApplyPreset(Node* node, const CDV_VrimCutMaterialPreset* preset)
{
  if (!node)
    return;
  if (preset)
    node->m_Preset.CopyFrom(*preset);
  else
    node->m_Preset.m_strName.Empty();
  if (node->m_pObject)
    node->m_pObject->SetCutMaterialPreset(preset);
  for (Node* child : node->m_vecChildren)
    ApplyPreset(child, preset);
  // The group names viewed by the map's keys may just have changed.
  m_bMapStale = true;
}

// Moves a node to the group that matches its tool and preset name and returns that group. A group
// that merges into another one is deleted, as is a parent that loses its last member, so callers
// must go on with the returned pointer. Null means the node was not in the list it should be in.
Node* Groups::Regroup(Node* node)
{
  if (!node)
    return nullptr;
  // Set before anything is detached, so that FindGroup below rebuilds the map without the detached
  // group and cannot return the node itself or a deleted parent.
  m_bMapStale = true;
  Node* parent = node->m_pParent;
  const bool member = parent != nullptr;
  if (member)
  {
    if (!Detach(parent->m_vecChildren, node))
      return nullptr;
    node->m_pParent = nullptr;
    if (parent->m_vecChildren.empty())
    {
      Detach(m_vecGroups, parent);
      if (parent == m_pImagesGroup)
        m_pImagesGroup = nullptr;
      DiscardNode(parent);
    }
  }
  else if (!Detach(m_vecGroups, node))
  {
    return nullptr;
  }
  // AddMember does not set a tool on member nodes, so a member's tool comes from its object.
  const int64_t tool = member && node->m_pObject ? node->m_pObject->m_nTool : node->m_nTool;
  Node* target = FindGroup(tool, node->m_Preset.m_strName);
  if (!target)
  {
    // No other group has this key, so the detached group itself goes back in at the place its name
    // now calls for.
    if (!member)
    {
      InsertGroup(node);
      return node;
    }
    target = NewNode(nullptr);
    target->m_nTool = tool;
    target->m_Preset.CopyFrom(node->m_Preset);
    InsertGroup(target);
  }
  if (member)
  {
    node->m_pParent = target;
    target->m_vecChildren.push_back(node);
  }
  else
  {
    for (Node* child : node->m_vecChildren)
    {
      if (!child)
        continue;
      child->m_pParent = target;
      target->m_vecChildren.push_back(child);
    }
    // The children now belong to the target; left in this list, they would be deleted together
    // with the node.
    node->m_vecChildren.clear();
    if (node == m_pImagesGroup)
      m_pImagesGroup = nullptr;
    DiscardNode(node);
  }
  return target;
}
