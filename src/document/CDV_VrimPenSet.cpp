// Pens, pen sets, pen-set lists and their registry.
#include "document/CDV_VrimPenSet.h"

#include "document/internal/objects/CDV_VrimXmlChildren.h"
#include "document/internal/TDV_OwnerRegistry.h"

#include <cstdlib>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

// Each new set increments this before taking it as its id, so the first set gets 1 and the set id
// 0 of a fresh pen matches no set.
int64_t g_nLastPenSetId = 0;

namespace {

// Distance reported by a set without pens, and the starting best of the list's search.
const int64_t kPenSetNoDistance = 9999999;
// The largest possible colour distance is 3 * 255 = 765, so either starting value lets the first
// real pen win.
const int64_t kPenListNoDistance = 999999;

// The difference of one colour byte. The bytes are widened to signed 64 bits first, because 10 -
// 250 in unsigned arithmetic would wrap instead of giving -240 and so 240.
int64_t PenByteDelta(uint32_t a, uint32_t b, int shift)
{
    const int64_t x = (a >> shift) & 0xFF;
    const int64_t y = (b >> shift) & 0xFF;
    return std::llabs(x - y);
}

// The nearest pen among the items: penOf(item, d) answers an item's candidate pen (null for
// none) and its distance d. A candidate counts only when nearer than the best so far, which
// starts at `best`; an exact match ends the search. The best distance goes to `distance`.
template <class Item, class PenOf>
CDV_VrimPen* FindNearestAmong(const std::vector<Item*>& items, int64_t best, int64_t* distance, PenOf penOf)
{
    CDV_VrimPen* found = nullptr;
    for (Item* item : items) {
        int64_t d = 0;
        CDV_VrimPen* pen = penOf(item, d);
        // The strict comparison keeps the earlier item on a tie.
        if (pen && d < best) {
            best = d;
            found = pen;
            if (d == 0)
                break;
        }
    }
    // With no candidate found, this hands back the starting `best` unchanged and the function
    // returns null.
    if (distance)
        *distance = best;
    return found;
}

}  // namespace

// Sums the differences of the three low bytes; the top byte does not count. For (255, 0, 0)
// against (250, 10, 0) the result is 5 + 10 + 0 = 15.
int64_t PenColorDistance(const CDV_Color& a, const CDV_Color& b)
{
    CDV_Color ca = a;
    CDV_Color cb = b;
    const uint32_t pa = ca.ToARGB();
    const uint32_t pb = cb.ToARGB();
    return PenByteDelta(pa, pb, 0) + PenByteDelta(pa, pb, 8) + PenByteDelta(pa, pb, 16);
}

// ---------------------------------------------------------------------------------------------
// Pen

bool CDV_VrimPen::operator==(const CDV_VrimPen& other) const
{
    // As the ids take part, two pens constructed separately differ even with the same colour and
    // names, until one takes over the other's id, as assignment does.
    return m_clrPen == other.m_clrPen && m_strName.IsEqual(other.m_strName, 1) && m_nPenId == other.m_nPenId &&
           m_strSetName.IsEqual(other.m_strSetName, 1);
}

void CDV_VrimPen::Set(const CDV_Color& color, const char* name)
{
    m_clrPen = color;
    m_strName.Assign(name);
}

void CDV_VrimPen::SetName(const char* name)
{
    m_strName.Assign(name);
}

// Red goes into the low byte, so r=255, g=128, b=0 packs to 0x0080FF. A channel of 300 becomes 300
// & 0xFF = 44. The colour is always replaced, but without a "name" attribute the pen keeps the
// name it had.
void CDV_VrimPen::ReadXml(const CDV_XmlNode& node)
{
    CDV_XmlAttributeList attributes;
    node.GetAttributes(attributes);
    CDV_XmlNode value;
    uint32_t packed = 0;
    static const char* const kChannels[3] = {"r", "g", "b"};
    for (int i = 0; i < 3; ++i) {
        uint32_t channel = 0;
        if (attributes.GetAttribute(kChannels[i], value))
            channel = static_cast<uint32_t>(value.GetUIntValue(0) & 0xFF);
        packed |= channel << (8 * i);
    }
    m_clrPen = CDV_Color();
    m_clrPen.SetRGB(packed);
    if (attributes.GetAttribute("name", value))
        value.GetValue(m_strName);
}

// Takes red from the low byte, the same order ReadXml packs, so the two must change together. The
// name is escaped because it may hold characters that would break the attribute.
void CDV_VrimPen::WriteXml(CDV_XmlWriter& writer) const
{
    CDV_Color color = m_clrPen;
    const uint32_t packed = color.ToARGB();
    writer.WriteString("<pen r=\"").WriteUInt32(packed & 0xFF);
    writer.WriteString("\" g=\"").WriteUInt32((packed >> 8) & 0xFF);
    writer.WriteString("\" b=\"").WriteUInt32((packed >> 16) & 0xFF);
    writer.WriteString("\" name=\"").WriteEscapedString(m_strName);
    writer.WriteString("\" />\n");
}

// ---------------------------------------------------------------------------------------------
// Pen set

CDV_VrimPenSet::CDV_VrimPenSet() : m_nSetId(++g_nLastPenSetId) {}

CDV_VrimPenSet::~CDV_VrimPenSet()
{
    ClearPens();
}

// Pens are added to those already in the set. The path is remembered only on success, so a later
// SaveFile without a path goes to the last file that loaded.
bool CDV_VrimPenSet::LoadFile(const CDV_Path& path)
{
    if (!ForEachXmlFileElementNamed(path, "pen_set", [this](const CDV_XmlNode& child) { ReadXml(child); }))
        return false;
    m_pathFile = path;
    return true;
}

void CDV_VrimPenSet::ReadXml(const CDV_XmlNode& node)
{
    // The name has to be read before the pens, since AddPen copies it into each one.
    ReadXmlNameAndLock(node, m_strName, m_bLocked);
    ForEachXmlChildNamed(node, "pen", [this](const CDV_XmlNode& child) {
        CDV_VrimPen* pen = new CDV_VrimPen();
        pen->ReadXml(child);
        AddPen(pen);
    });
}

// Without a path, writes to the remembered one. A given path is stored before the file is opened
// and so stays in force even if the save fails.
bool CDV_VrimPenSet::SaveFile(const CDV_Path* path)
{
    if (path)
        m_pathFile = *path;
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    if (!writer.Open(m_pathFile, options, true))
        return false;
    writer.WriteString("<pen_set name=\"").WriteEscapedString(m_strName);
    writer.WriteString("\" lock=\"").WriteBool(m_bLocked != 0).WriteString("\" >\n");
    for (const CDV_VrimPen* pen : m_vecPens)
        pen->WriteXml(writer);
    writer.WriteString("</pen_set>\n");
    // The result of closing is the result of the save.
    return writer.Close();
}

// Takes ownership: RemovePen deletes what was added here. The pen is stamped with the set's id and
// its name at this moment.
bool CDV_VrimPenSet::AddPen(CDV_VrimPen* pen)
{
    if (!pen)
        return false;
    pen->m_nSetId = m_nSetId;
    pen->m_strSetName = m_strName;
    m_vecPens.push_back(pen);
    return true;
}

void CDV_VrimPenSet::SetName(const char* name)
{
    m_strName.Assign(name);
}

// Removes the first pen with the id and deletes it, so pointers to it become invalid and later
// pens move down one index.
bool CDV_VrimPenSet::RemovePen(int64_t penId)
{
    for (size_t i = 0; i < m_vecPens.size(); ++i) {
        if (m_vecPens[i]->m_nPenId == penId) {
            delete m_vecPens[i];
            m_vecPens.erase(m_vecPens.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

void CDV_VrimPenSet::ClearPens()
{
    ClearPointerVector(m_vecPens);
}

CDV_VrimPen* CDV_VrimPenSet::GetPen(int64_t index) const
{
    return GetPointerAt(m_vecPens, index);
}

// Compares addresses, not contents: a copy of a pen in the set gives -1.
int64_t CDV_VrimPenSet::IndexOf(const CDV_VrimPen* pen) const
{
    for (size_t i = 0; i < m_vecPens.size(); ++i)
        if (m_vecPens[i] == pen)
            return static_cast<int64_t>(i);
    return -1;
}

CDV_VrimPen* CDV_VrimPenSet::FindPen(const CDV_Color& color, const char* name) const
{
    for (CDV_VrimPen* pen : m_vecPens)
        if (pen->m_clrPen == color && pen->m_strName.IsEqualCString(name, 1))
            return pen;
    return nullptr;
}

CDV_VrimPen* CDV_VrimPenSet::FindNearestPen(const CDV_Color& color, int64_t* distance) const
{
    return FindNearestAmong(m_vecPens, kPenSetNoDistance, distance, [&](CDV_VrimPen* pen, int64_t& d) {
        d = PenColorDistance(color, pen->m_clrPen);
        return pen;
    });
}

// Compares with flag 0, whereas FindPen passes 1 for its exact lookup.
bool CDV_VrimPenSet::IsNameFree(const char* name) const
{
    for (const CDV_VrimPen* pen : m_vecPens)
        if (pen->m_strName.IsEqualCString(name, 0))
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// List of sets

CDV_VrimPenSetList::CDV_VrimPenSetList(const void* owner) : m_pOwner(owner)
{
    m_pathFolder.SetInTempFolder("vrimpen", 1);
}

CDV_VrimPenSetList::~CDV_VrimPenSetList()
{
    Clear();
}

void CDV_VrimPenSetList::Clear()
{
    ClearPointerVector(m_vecSets);
    // The default points into the list without owning its set, so it must not outlive the sets.
    m_pDefaultSet = nullptr;
}

void CDV_VrimPenSetList::SetFolder(const CDV_Path& path)
{
    m_pathFolder = path;
}

// Adds to the sets already present. A folder that yields no entries still counts as success, and a
// file that fails to load is dropped without stopping the rest.
bool CDV_VrimPenSetList::LoadFolder(const CDV_Path& path)
{
    std::vector<CDV_Path*> entries;
    if (!path.GetChildPaths(entries))
        return true;
    for (CDV_Path* entry : entries) {
        if (!AsciiEqualNoCase(entry->GetExtension(0), "pens"))
            continue;
        CDV_VrimPenSet* set = new CDV_VrimPenSet();
        if (!set->LoadFile(*entry)) {
            delete set;
            continue;
        }
        // If several files carry this name, the last one loaded becomes the default.
        if (set->m_strName.IsEqualCString("Standard", 1))
            m_pDefaultSet = set;
        m_vecSets.push_back(set);
    }
    // The entries are heap objects handed over by GetChildPaths and are released here, after the
    // last use of them.
    ClearPathVector(entries);
    return true;
}

// The list owns the set from here on, as RemoveSet deletes it. The default set is left as it is.
bool CDV_VrimPenSetList::AddSet(CDV_VrimPenSet* set)
{
    if (!set)
        return false;
    m_vecSets.push_back(set);
    return true;
}

bool CDV_VrimPenSetList::RemoveSet(int64_t setId)
{
    int64_t index = -1;
    CDV_VrimPenSet* set = FindSetById(setId, &index);
    if (!set)
        return false;
    m_vecSets.erase(m_vecSets.begin() + index);
    delete set;
    // The default may have been the set just deleted, so it is pointed at the first remaining set,
    // or at null when none is left.
    m_pDefaultSet = m_vecSets.empty() ? nullptr : m_vecSets.front();
    return true;
}

CDV_VrimPenSet* CDV_VrimPenSetList::FindSetById(int64_t setId, int64_t* index) const
{
    for (size_t i = 0; i < m_vecSets.size(); ++i) {
        if (m_vecSets[i]->m_nSetId == setId) {
            if (index)
                *index = static_cast<int64_t>(i);
            return m_vecSets[i];
        }
    }
    return nullptr;
}

// The first set with the name decides: if it lacks the pen the answer is null, and no other set is
// tried.
CDV_VrimPen* CDV_VrimPenSetList::FindPen(const CDV_Color& color, const char* penName, const char* setName) const
{
    for (CDV_VrimPenSet* set : m_vecSets)
        if (set->m_strName.IsEqualCString(setName, 1))
            return set->FindPen(color, penName);
    return nullptr;
}

// A default set with pens answers alone, even if another set holds a closer colour. Only without a
// default, or with an empty one, are all sets compared; empty sets give null and are passed over.
CDV_VrimPen* CDV_VrimPenSetList::FindNearestPen(const CDV_Color& color, int64_t* distance) const
{
    if (m_pDefaultSet) {
        int64_t d = 0;
        CDV_VrimPen* pen = m_pDefaultSet->FindNearestPen(color, &d);
        if (pen) {
            if (distance)
                *distance = d;
            return pen;
        }
    }
    return FindNearestAmong(m_vecSets, kPenListNoDistance, distance,
                            [&](CDV_VrimPenSet* set, int64_t& d) { return set->FindNearestPen(color, &d); });
}

// Null only when no set holds a pen.
CDV_VrimPen* CDV_VrimPenSetList::GetFirstPen() const
{
    if (m_pDefaultSet && !m_pDefaultSet->m_vecPens.empty())
        return m_pDefaultSet->m_vecPens.front();
    for (CDV_VrimPenSet* set : m_vecSets)
        if (!set->m_vecPens.empty())
            return set->m_vecPens.front();
    return nullptr;
}

// Stores a copy of the pen in the default set, creating and listing that set first if there is
// none. The caller's pen is changed too: it receives the ids of the stored copy.
bool CDV_VrimPenSetList::AddOtherPen(CDV_VrimPen& pen)
{
    if (!m_pDefaultSet) {
        CDV_VrimPenSet* other = new CDV_VrimPenSet();
        other->SetName("<Other>");
        m_vecSets.push_back(other);
        m_pDefaultSet = other;
    }
    CDV_VrimPen* copy = new CDV_VrimPen();
    // The copy's new id must reach the pen before the assignment below, which would otherwise
    // overwrite it with the pen's old id. If the last id was 7, the copy gets 8, the pen takes 8,
    // and the assignment keeps 8.
    pen.m_nPenId = copy->m_nPenId;
    pen.m_nSetId = m_pDefaultSet->m_nSetId;
    *copy = pen;
    return m_pDefaultSet->AddPen(copy);
}

// ---------------------------------------------------------------------------------------------
// Registry

namespace {

using Lists = TDV_OwnerRegistry<CDV_VrimPenSetList>;

}  // namespace

// Here and in the functions below the owner serves purely as a lookup key into one shared
// registry; the pointer is not dereferenced in them.
CDV_VrimPenSetList* CreatePenSetList(const void* owner)
{
    return Lists::Global().Create(owner);
}

CDV_VrimPenSetList* FindPenSetByOwner(const void* owner)
{
    return Lists::Global().Find(owner);
}

bool DestroyPenSetList(const void* owner)
{
    return Lists::Global().Destroy(owner);
}

void DestroyAllPenSetLists()
{
    Lists::Global().DestroyAll();
}
