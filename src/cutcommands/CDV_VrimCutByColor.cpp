/*
 * Sorts the objects handed to SetObjects into groups by kind and colour, pattern or gradient,
 * using a hash map so that finding a group needs no walk over the list. GroupObject reads an
 * object's kind, cut type, stroke and fill to pick the group, and Join adds it there once. The
 * vector of groups owns them and gives their order; the map points at the same groups and is
 * rebuilt when the two counts differ. Objects of cut type 5 wait until the rest are grouped, then
 * join every group. The remembered list outlives ClearGroups, so a change of mode can group
 * afresh.
 */
#include "cutcommands/CDV_VrimCutByColor.h"

#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "document/objects/CDV_VrimObject.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

// Minus zero becomes zero, as == compares them equal.
double KeyValue(double value)
{
  // The key's hash reads the bits of each double, and the two zeros differ in their sign bit:
  // without this, equal keys could hash apart and one colour get two groups.
  return value + 0.0;
}

size_t MixHash(size_t seed, uint64_t value)
{
  // The shifts of the seed make the result depend on the order of the values, so swapping red and
  // green gives another hash in general.
  return seed ^ (std::hash<uint64_t>{}(value) + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

// Returns the slot that holds the object, or the free slot where it would go. The table must not
// be empty and must have a free slot, or the search for an absent object would not end; insert
// keeps at least half of the slots free.
size_t CDV_VrimCutByColor::MEMBER_SET::SlotOf(const CDV_VrimObject* object) const
{
  // Objects lie at least 16 bytes apart: the address without its low bits, spread over the
  // table by a multiplicative hash, then the next free or matching slot.
  const uint64_t a = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object)) >> 4;
  // The size is a power of two, so the mask does the work of a modulo, both here and when the
  // search wraps round at the end.
  const size_t mask = m_vSlots.size() - 1;
  size_t i = static_cast<size_t>((a * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (m_vSlots[i] && m_vSlots[i] != object)
    i = (i + 1) & mask;
  return i;
}

void CDV_VrimCutByColor::MEMBER_SET::Grow()
{
  // After the swap `old` holds the former table and m_vSlots the empty larger one. Each member
  // must be placed again, because its slot depends on the mask. The count stays as it is.
  std::vector<const CDV_VrimObject*> old(m_vSlots.empty() ? 64 : 2 * m_vSlots.size(), nullptr);
  old.swap(m_vSlots);
  for (const CDV_VrimObject* o : old)
    if (o)
      m_vSlots[SlotOf(o)] = o;
}

bool CDV_VrimCutByColor::MEMBER_SET::insert(const CDV_VrimObject* object)
{
  if (!object)
    return false;
  // Checked before the search, which needs a table with free slots. With 64 slots, 32 members fit;
  // the 33rd gives 66 > 64 and the table grows to 128. An empty table gets its first 64 slots
  // here.
  if (2 * (m_nCount + 1) > m_vSlots.size())
    Grow();
  const size_t i = SlotOf(object);
  if (m_vSlots[i])
    return false;
  m_vSlots[i] = object;
  ++m_nCount;
  return true;
}

bool CDV_VrimCutByColor::MEMBER_SET::contains(const CDV_VrimObject* object) const
{
  // The empty test must come before SlotOf, whose mask would be meaningless for a table of size 0.
  return object && !m_vSlots.empty() && m_vSlots[SlotOf(object)] == object;
}

void CDV_VrimCutByColor::MEMBER_SET::clear()
{
  m_vSlots.clear();
  m_vSlots.shrink_to_fit();
  m_nCount = 0;
}

bool CDV_VrimCutByColor::COLOR_KEY::operator==(const COLOR_KEY& other) const
{
  // Components of different models are not comparable, so the model decides first. MakeColorKey
  // refuses NaN, so a key it accepted equals itself, as a hash map requires.
  if (m_nModel != other.m_nModel)
    return false;
  for (int i = 0; i < 5; ++i)
    if (m_dValues[i] != other.m_dValues[i])
      return false;
  return true;
}

// Hashing the bits agrees with operator== because MakeColorKey has already folded minus zero into
// zero.
size_t CDV_VrimCutByColor::COLOR_KEY_HASH::operator()(const COLOR_KEY& key) const
{
  size_t h = std::hash<int32_t>{}(key.m_nModel);
  for (double v : key.m_dValues)
    h = MixHash(h, std::bit_cast<uint64_t>(v));
  return h;
}

// Components the model does not use stay 0 and so cannot keep equal colours apart. A colour of a
// model other than RGB and CMYK is told by its model and alpha alone.
bool CDV_VrimCutByColor::MakeColorKey(const CDV_Color& color, COLOR_KEY& out)
{
  out = COLOR_KEY{};
  out.m_nModel = color.nColorMode;
  if (color.nColorMode == kDV_ColorModelRGB)
  {
    out.m_dValues[0] = KeyValue(color.fRed);
    out.m_dValues[1] = KeyValue(color.fGreen);
    out.m_dValues[2] = KeyValue(color.fBlue);
  }
  else if (color.nColorMode == kDV_ColorModelCMYK)
  {
    out.m_dValues[0] = KeyValue(color.fCyan);
    out.m_dValues[1] = KeyValue(color.fMagenta);
    out.m_dValues[2] = KeyValue(color.fYellow);
    out.m_dValues[3] = KeyValue(color.fBlack);
  }
  out.m_dValues[4] = KeyValue(color.fAlpha);
  // NaN is the one value that differs from itself. The test runs over the key, not the colour, so
  // a NaN in a component of another model does no harm.
  for (double v : out.m_dValues)
    if (v != v)
      return false;
  return true;
}

size_t CDV_VrimCutByColor::CUT_COLOR_GROUPS::GROUP_KEY_HASH::operator()(const GROUP_KEY& key) const
{
  size_t h = MixHash(COLOR_KEY_HASH{}(key.m_Color), static_cast<uint64_t>(key.m_nKind));
  return MixHash(h, reinterpret_cast<uintptr_t>(key.m_pKey));
}

CDV_VrimCutByColor::CUT_COLOR_GROUPS::~CUT_COLOR_GROUPS()
{
  ClearGroups();
}

// Deletes the groups, so pointers from CopyGroupList, GetGroup or m_pImageGroup are dead
// afterwards. The image group is in the vector too and goes with the loop. The mode and the
// remembered objects stay.
void CDV_VrimCutByColor::CUT_COLOR_GROUPS::ClearGroups()
{
  for (CUT_COLOR_GROUP* g : m_vGroups)
    delete g;
  m_vGroups.clear();
  m_mapGroupsByKey.clear();
  m_nGroupsIndexed = 0;
  m_vLayerKeyObjects.clear();
  m_pImageGroup = nullptr;
}

// Adds the object at the end unless it is a member already, so the order of first arrival is kept.
void CDV_VrimCutByColor::CUT_COLOR_GROUPS::Join(CUT_COLOR_GROUP* group, CDV_VrimObject* object)
{
  if (!group || !object)
    return;
  // A group of a few objects is searched as it is; the set of members is made when it grows.
  constexpr size_t kListedOnly = 16;
  // An empty set means that the group is still searched by its list. With 16 objects listed, the
  // next call puts those 16 into the set, which then answers for the group from there on.
  if (group->m_setMembers.empty())
  {
    if (group->m_vObjects.size() < kListedOnly)
    {
      if (std::find(group->m_vObjects.begin(), group->m_vObjects.end(), object) == group->m_vObjects.end())
        group->m_vObjects.push_back(object);
      return;
    }
    for (const CDV_VrimObject* member : group->m_vObjects)
      group->m_setMembers.insert(member);
  }
  if (group->m_setMembers.insert(object))
    group->m_vObjects.push_back(object);
}

CDV_VrimCutByColor::CUT_COLOR_GROUP* CDV_VrimCutByColor::CUT_COLOR_GROUPS::FindOrMake(int32_t kind,
                                                                                      const CDV_Color* color,
                                                                                      const void* key)
{
  // Catches groups that were added to or taken from the public vector directly. Just the counts
  // are compared, so an exchange that keeps the count goes unnoticed here.
  if (m_nGroupsIndexed != m_vGroups.size())
    IndexGroups();
  GROUP_KEY lookup;
  // When no key can be made, as for a colour with a NaN component, each call makes a new group.
  const bool findable = MakeGroupKey(kind, color, key, lookup);
  if (findable)
  {
    const auto found = m_mapGroupsByKey.find(lookup);
    if (found != m_mapGroupsByKey.end())
      return found->second;
  }
  auto* g = new CUT_COLOR_GROUP;
  g->m_nKind = kind;
  if (kind == kGroupColor && color)
    g->m_Color = *color;
  else
    g->m_Color.SetFromRgbValue(0);
  if (kind == kGroupPattern)
    g->m_pPattern = static_cast<const CDV_VrimPatternFill*>(key);
  if (kind == kGroupGradient)
    g->m_pGradient = static_cast<const CDV_VrimGradient*>(key);
  m_vGroups.push_back(g);
  // Counted along with the push, whether or not the group gets a key, so that the next call does
  // not rebuild the map.
  ++m_nGroupsIndexed;
  if (findable)
    m_mapGroupsByKey.emplace(lookup, g);
  return g;
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::MakeGroupKey(int32_t kind, const CDV_Color* color, const void* key,
                                                        GROUP_KEY& out)
{
  out = GROUP_KEY{};
  out.m_nKind = kind;
  // A colour group without a colour, or of a colour that equals none, is never found again.
  if (kind == kGroupColor)
    return color && MakeColorKey(*color, out.m_Color);
  // Patterns and gradients are told apart by address, not by content. Objects whose pattern is
  // null share one group, and the kind keeps it apart from the group of null gradients.
  if (kind == kGroupPattern || kind == kGroupGradient)
    out.m_pKey = key;
  return true;
}

void CDV_VrimCutByColor::CUT_COLOR_GROUPS::IndexGroups()
{
  m_mapGroupsByKey.clear();
  for (CUT_COLOR_GROUP* g : m_vGroups)
  {
    // Image groups are reached through m_pImageGroup and never looked up by key.
    if (!g || g->m_nKind == kGroupImages)
      continue;
    const void* key = g->m_nKind == kGroupPattern    ? static_cast<const void*>(g->m_pPattern)
                      : g->m_nKind == kGroupGradient ? static_cast<const void*>(g->m_pGradient)
                                                     : nullptr;
    GROUP_KEY lookup;
    if (MakeGroupKey(g->m_nKind, &g->m_Color, key, lookup))
      m_mapGroupsByKey.emplace(lookup, g);  // the first of a key stays
  }
  // Counts the skipped groups as well, since the number is compared with the size of the vector.
  m_nGroupsIndexed = m_vGroups.size();
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::JoinColorGroup(CDV_VrimObject* object, const CDV_Color& color)
{
  Join(FindOrMake(kGroupColor, &color, nullptr), object);
  return true;
}

// The order of the tests matters: an image goes to the image group whatever its cut type, and
// stones are grouped in place of their object before its stroke and fill are looked at.
bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::GroupObject(CDV_VrimObject* object, int mode)
{
  if (!object)
    return false;
  if (object->m_nKind == kVrimKindImage)
  {
    if (!m_pImageGroup)
    {
      m_pImageGroup = new CUT_COLOR_GROUP;
      m_pImageGroup->m_nKind = kGroupImages;
      m_pImageGroup->m_Color.SetFromRgbValue(0);
      // Kept in step only if it was so before. With 3 indexed and 4 in the vector it stays at 3,
      // so the rebuild still due takes place at the next lookup.
      if (m_nGroupsIndexed == m_vGroups.size())
        ++m_nGroupsIndexed;
      m_vGroups.push_back(m_pImageGroup);
    }
    Join(m_pImageGroup, object);
    return true;
  }
  int action = 0;
  object->GetCutDrawType(action);
  if (action == 9)
    return true;
  if (action == 5)
  {
    // Listed only; SetObjects adds it to the groups once they all exist.
    m_vLayerKeyObjects.push_back(object);
    return true;
  }
  CDV_VrimRhinestoneStones stones;
  if (GetCutJobHooks().getRhinestoneStones && GetCutJobHooks().getRhinestoneStones(object, stones))
  {
    // Fill stones and outline stones are separate objects with colours of their own, so one design
    // object can end up in two groups.
    if (stones.fillStoneCount > 0)
    {
      CDV_Color c;
      object->GetFillColor(c);
      Join(FindOrMake(kGroupColor, &c, nullptr), stones.fillStones);
    }
    if (stones.outlineStoneCount > 0)
    {
      CDV_Color c;
      object->GetStrokeColor(c);
      Join(FindOrMake(kGroupColor, &c, nullptr), stones.outlineStones);
    }
    return true;
  }
  int stroke = 0;
  object->GetStrokeType(stroke);
  if (mode & 1)
  {
    if (stroke == 1 || stroke == 2)
    {
      CDV_Color c;
      object->GetStrokeColor(c);
      return JoinColorGroup(object, c);
    }
    if (stroke == 0)
    {
      Join(FindOrMake(kGroupNoColor, nullptr, nullptr), object);
      return true;
    }
    return false;
  }
  int fill = 0;
  object->GetFillType(fill);
  switch (fill)
  {
    case 0:
      // Without a fill the line colour decides, so an outline-only object still gets a colour
      // group in fill mode.
      if (stroke != 0)
      {
        CDV_Color c;
        object->GetStrokeColor(c);
        return JoinColorGroup(object, c);
      }
      Join(FindOrMake(kGroupNoColor, nullptr, nullptr), object);
      return true;
    case 1: {
      CDV_Color c;
      object->GetFillColor(c);
      return JoinColorGroup(object, c);
    }
    case 2: {
      const CDV_VrimPatternFill* pattern = nullptr;
      object->GetPatternFillInto(pattern);
      Join(FindOrMake(kGroupPattern, nullptr, pattern), object);
      return true;
    }
    case 3: {
      CDV_VrimGradient* gradient = nullptr;
      object->GetGradient(gradient);
      Join(FindOrMake(kGroupGradient, nullptr, gradient), object);
      return true;
    }
    default: return false;
  }
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::SetObjects(const std::vector<CDV_VrimObject*>& objects)
{
  // SetGroupingMode passes the remembered list itself, which needs no copy.
  if (&objects != &m_vRemembered)
    m_vRemembered = objects;
  // Room for a group of every object's own colour, which a traced or imported drawing of many
  // shades comes near: no rehash while grouping.
  m_mapGroupsByKey.reserve(m_vRemembered.size());
  // Starts with the keys of earlier calls, as the groups and this list are not emptied between
  // calls.
  std::unordered_set<const CDV_VrimObject*> keysSeen(m_vLayerKeyObjects.begin(), m_vLayerKeyObjects.end());
  for (size_t i = 0; i < m_vRemembered.size(); ++i)
  {
    VrimFetchAhead(m_vRemembered, i);
    CDV_VrimObject* o = m_vRemembered[i];
    if (!o)
      continue;
    // GroupObject tells nothing about listing a key, so the growth of the list shows it.
    const size_t keys = m_vLayerKeyObjects.size();
    GroupObject(o, m_nMode);
    // A colour-layer key object is listed once however often it is handed over.
    if (m_vLayerKeyObjects.size() > keys && !keysSeen.insert(o).second)
      m_vLayerKeyObjects.pop_back();
  }
  // Runs after the loop so that key objects also reach groups made last. There they follow the
  // group's own objects.
  for (CDV_VrimObject* key : m_vLayerKeyObjects)
    for (CUT_COLOR_GROUP* g : m_vGroups)
      Join(g, key);
  return true;
}

// The groups are made anew, so a changed order and switched-off groups are lost. The mode must be
// stored before SetObjects runs, which groups by it.
bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::SetGroupingMode(bool byLineColor)
{
  const uint8_t mode = byLineColor ? 1 : 0;
  if ((m_nMode & 1) == mode)
    return false;
  m_nMode = static_cast<uint8_t>((m_nMode & ~1) | mode);
  ClearGroups();
  SetObjects(m_vRemembered);
  return true;
}

int64_t CDV_VrimCutByColor::CUT_COLOR_GROUPS::CountEnabledGroups() const
{
  int64_t n = 0;
  for (const CUT_COLOR_GROUP* g : m_vGroups)
    n += g->m_bEnabled ? 1 : 0;
  return n;
}

// An object that belongs to several enabled groups, as key objects do, comes out once for each of
// them.
void CDV_VrimCutByColor::CUT_COLOR_GROUPS::CollectEnabledObjects(std::vector<CDV_VrimObject*>& out) const
{
  for (const CUT_COLOR_GROUP* g : m_vGroups)
    if (g->m_bEnabled)
      out.insert(out.end(), g->m_vObjects.begin(), g->m_vObjects.end());
}

void CDV_VrimCutByColor::CUT_COLOR_GROUPS::CollectAllObjects(std::vector<CDV_VrimObject*>& out) const
{
  for (const CUT_COLOR_GROUP* g : m_vGroups)
    out.insert(out.end(), g->m_vObjects.begin(), g->m_vObjects.end());
}

bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::GetEnabledBounds(CDV_Box2d& out) const
{
  std::vector<CDV_VrimObject*> objects;
  CollectEnabledObjects(objects);
  CDV_VrimObject::GetObjectsBounds(objects, out);
  return !objects.empty();
}

// With rows A B C D, moving 0 to gap 3 takes A out and inserts it at 2: B C A D. Moving 3 to gap 1
// gives A D B C. The key map needs no update, as it holds pointers and the count ends as it was.
bool CDV_VrimCutByColor::CUT_COLOR_GROUPS::MoveGroup(int64_t from, int64_t to)
{
  if (from < 0 || from >= GetGroupCount() || !m_vGroups[static_cast<size_t>(from)])
    return false;
  if (from == to)
    return true;
  CUT_COLOR_GROUP* g = m_vGroups[static_cast<size_t>(from)];
  m_vGroups.erase(m_vGroups.begin() + from);
  int64_t at = from < to ? to - 1 : to;
  // A gap before the first row or past the last one is drawn in to the nearest end.
  if (at < 0)
    at = 0;
  if (at > GetGroupCount())
    at = GetGroupCount();
  m_vGroups.insert(m_vGroups.begin() + at, g);
  return true;
}
