// Line styles and their registries.
#include "document/CDV_VrimLineStyle.h"

#include "document/internal/objects/CDV_VrimXmlChildren.h"
#include "document/internal/TDV_OwnerRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/CDV_String.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

namespace {

const char kCustomStrokesFileName[] = "custom_strokes.xml";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Style record

CDV_VrimLineStyle::CDV_VrimLineStyle()
{
    for (double& length : m_dLengths)
        length = 0.0;
}

void CDV_VrimLineStyle::SetLineDashPattern(const double lengths[kVrimDashLengthCount])
{
    // All ten lengths are stored, also those behind the end of the pattern; only the count set by
    // NormalizeDashPattern tells which ones apply.
    for (int i = 0; i < kVrimDashLengthCount; ++i)
        m_dLengths[i] = lengths[i];
    m_nCount = 0;
    m_bCustom = 0;
    NormalizeDashPattern();
}

void CDV_VrimLineStyle::NormalizeDashPattern()
{
    // Only positive, finite lengths count: a negative or undefined length would make the dash
    // walk that follows the pattern never finish.
    int count = 0;
    // The scan stops at the first unusable length and leaves the later ones in the record: {6, 3,
    // 0, 5} gets count 2 and the 5 is never drawn.
    while (count < kVrimDashLengthCount && std::isfinite(m_dLengths[count]) && m_dLengths[count] > 0.0)
        ++count;
    // The array size is even, so an odd count is at most 9 and the extra slot exists. {5, 2, 4}
    // becomes {5, 2, 4, 4} with count 4; whatever stood in the fourth slot is overwritten.
    if (count % 2 == 1) {
        m_dLengths[count] = m_dLengths[count - 1];
        ++count;
    }
    m_nCount = count;
}

bool CDV_VrimLineStyle::operator==(const CDV_VrimLineStyle& other) const
{
    if (m_bCustom != other.m_bCustom || m_nCount != other.m_nCount)
        return false;
    // Lengths behind the count are ignored, so two solid styles are equal whatever their arrays
    // hold. The second bound keeps the index inside the array when a count is larger than it.
    for (int64_t i = 0; i < m_nCount && i < kVrimDashLengthCount; ++i)
        if (!(m_dLengths[i] == other.m_dLengths[i]))
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Registry of styles

CDV_VrimLineStyleList::CDV_VrimLineStyleList(const void* owner) : m_pOwner(owner) {}

CDV_VrimLineStyleList::~CDV_VrimLineStyleList()
{
    Clear();
}

void CDV_VrimLineStyleList::Clear()
{
    ClearPointerVector(m_vecStyles);
}

namespace {

// Dash and gap of each built-in, in list order; {0, 0} normalises to count 0 and so is the solid
// line.
const double kBuiltInStyles[6][2] = {{0, 0}, {6, 6}, {6, 3}, {5, 2}, {4, 4}, {2, 2}};

CDV_VrimLineStyle* NewBuiltInStyle(const double (&pair)[2])
{
    double lengths[kVrimDashLengthCount] = {pair[0], pair[1]};
    CDV_VrimLineStyle* style = new CDV_VrimLineStyle();
    style->SetLineDashPattern(lengths);
    return style;
}

}  // namespace

void CDV_VrimLineStyleList::AddDefaults()
{
    // Deletes the custom styles too, and pointers obtained earlier from GetStyle or FindEqual are
    // no longer valid.
    Clear();
    for (const auto& pair : kBuiltInStyles)
        Add(NewBuiltInStyle(pair));
}

void CDV_VrimLineStyleList::AddMissingDefaults()
{
    // The new order is built in a separate vector: built-ins are taken out of the old list one by
    // one, and what is left is appended as the tail.
    std::vector<CDV_VrimLineStyle*> styles;
    for (const auto& pair : kBuiltInStyles) {
        CDV_VrimLineStyle* style = NewBuiltInStyle(pair);
        // The comparison includes the custom flag, so a custom 6/6 does not stand in for the
        // built-in 6/6; both stay in the list.
        if (CDV_VrimLineStyle* registered = FindEqual(*style)) {
            delete style;
            style = registered;
            // Without this the record would be listed twice, once among the built-ins and once in
            // the tail, although the list owns it only once.
            m_vecStyles.erase(std::find(m_vecStyles.begin(), m_vecStyles.end(), registered));
        }
        styles.push_back(style);
    }
    styles.insert(styles.end(), m_vecStyles.begin(), m_vecStyles.end());
    m_vecStyles.swap(styles);
}

bool CDV_VrimLineStyleList::Add(CDV_VrimLineStyle* style)
{
    if (!style)
        return false;
    // Equal styles are not merged; FindEqual then returns the earlier one.
    m_vecStyles.push_back(style);
    return true;
}

CDV_VrimLineStyle* CDV_VrimLineStyleList::FindEqual(const CDV_VrimLineStyle& style) const
{
    for (CDV_VrimLineStyle* s : m_vecStyles)
        if (*s == style)
            return s;
    return nullptr;
}

bool CDV_VrimLineStyleList::Remove(CDV_VrimLineStyle* style)
{
    for (size_t i = 0; i < m_vecStyles.size(); ++i) {
        if (m_vecStyles[i] == style) {
            m_vecStyles.erase(m_vecStyles.begin() + static_cast<std::ptrdiff_t>(i));
            delete style;
            return true;
        }
    }
    return false;
}

void CDV_VrimLineStyleList::SetFolder(const CDV_Path& path)
{
    m_pathFolder = path;
}

CDV_VrimLineStyle* CDV_VrimLineStyleList::GetStyle(int64_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_vecStyles[static_cast<size_t>(index)];
}

bool CDV_VrimLineStyleList::SaveCustom()
{
    if (m_pathFolder.IsEmpty())
        return false;
    CDV_Path path;
    path.SetChildPath(kCustomStrokesFileName, m_pathFolder);
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    CDV_XmlWriter writer;
    if (!writer.Open(path, options, true))
        return false;
    for (const CDV_VrimLineStyle* style : m_vecStyles) {
        if (style->m_bCustom != 1)
            continue;
        // Each attribute piece starts with the quote that closes the value before it: p0 closes
        // sz, p1 closes p0, and the final piece closes p9. Adding or reordering attributes must
        // keep this chain. All ten lengths are written, whatever the count.
        writer.WriteString("<custom_stroke sz=\"").WriteUInt64(static_cast<uint64_t>(style->m_nCount));
        for (int i = 0; i < kVrimDashLengthCount; ++i) {
            char name[16];
            std::snprintf(name, sizeof(name), "\" p%d=\"", i);
            writer.WriteString(name).WriteDouble(style->m_dLengths[i]);
        }
        writer.WriteString("\" />\n");
    }
    return writer.Close();
}

bool CDV_VrimLineStyleList::LoadCustom()
{
    if (m_pathFolder.IsEmpty())
        return false;
    CDV_Path path;
    path.SetChildPath(kCustomStrokesFileName, m_pathFolder);
    int64_t taken = 0;
    return ForEachXmlFileElementNamed(path, "custom_stroke", [this, &taken](const CDV_XmlNode& child) {
        // Counts the elements of this call, not the styles in the list, so a second load appends
        // up to the same number again.
        if (++taken > kVrimMaxCustomLineStyles)
            return;  // the file is outside input: keep the list a sane size
        CDV_XmlAttributeList attributes;
        child.GetAttributes(attributes);
        CDV_XmlNode value;
        // A missing or unreadable length stays 0 and ends the pattern there: with p0 = 6 and p2 =
        // 3 but no p1, the style becomes 6/6 with count 2.
        double lengths[kVrimDashLengthCount] = {};
        for (int k = 0; k < kVrimDashLengthCount; ++k) {
            char attribute[8];
            std::snprintf(attribute, sizeof(attribute), "p%d", k);
            if (attributes.GetAttribute(attribute, value))
                lengths[k] = value.GetDoubleValue(0.0);
        }
        // "sz" is not used: the count follows from the lengths.
        CDV_VrimLineStyle* style = new CDV_VrimLineStyle();
        style->SetLineDashPattern(lengths);
        // Must follow SetLineDashPattern, which clears the flag; without it SaveCustom would leave
        // the style out of the file.
        style->m_bCustom = 1;
        Add(style);
    });
}

// ---------------------------------------------------------------------------------------------
// Registry of registries

namespace {

using Lists = TDV_OwnerRegistry<CDV_VrimLineStyleList>;

}  // namespace

CDV_VrimLineStyleList* CreateLineStyleList(const void* owner)
{
    return Lists::Global().Create(owner);
}

CDV_VrimLineStyleList* FindLineStyleList(const void* owner)
{
    return Lists::Global().Find(owner);
}

bool DestroyLineStyleList(const void* owner)
{
    return Lists::Global().Destroy(owner);
}

void DestroyAllLineStyleLists()
{
    Lists::Global().DestroyAll();
}
