/*
 * Turns colour palettes stored as XML into owned lists of named colours and keeps those lists in a
 * process-wide registry keyed by an owner pointer. LoadFolder makes one palette per matching file,
 * the palette's ReadXml makes one colour per "c" element, and AddPalette files the result by name.
 * Ownership runs downwards: the registry deletes lists, a list deletes its palettes, a palette its
 * colours, so a pointer taken from any level ends with its parent. Ids come from two shared
 * counters, which makes them unique across all lists rather than within one.
 */
#include "CDV_VrimPalette.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "document/internal/objects/CDV_VrimXmlChildren.h"
#include "foundation/CDV_XmlReader.h"

namespace {

// Both counters are incremented before use, so ids start at 1 and a palette id of 0 on a colour
// means it belongs to no palette yet.
int64_t g_nLastColorId = 0;
int64_t g_nLastPaletteId = 0;
std::vector<CDV_VrimPaletteList*> g_vecPaletteLists;

// An attribute read as an unsigned decimal; 0 when absent or not a number.
double ReadChannel(const CDV_XmlAttributeList& attrs, const char* name)
{
    // Parsing stops at the first character that is not a digit: " 12.7" gives 12, while "-5" gives
    // 0 because the sign already ends it.
    CDV_XmlNode value;
    if (!attrs.GetAttribute(name, value))
        return 0.0;
    const std::string text = value.GetStdStringValue();
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    uint64_t n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        n = n * 10 + static_cast<uint64_t>(text[i] - '0');
        // Clamping on each digit keeps n small enough that the next multiplication by ten cannot
        // overflow 64 bits, however long the text is.
        if (n > 0xFFFFFFFFull)
            n = 0xFFFFFFFFull;
    }
    return static_cast<double>(n);
}

// Orders like strcmp on lowercased bytes. "Blue" against "blueish" matches for four characters,
// then compares the terminator with 'i' and returns a negative number.
int CompareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        const int ca = std::tolower(static_cast<unsigned char>(*a));
        const int cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

}  // namespace

// ---------------------------------------------------------------- colour

CDV_VrimPaletteColor::CDV_VrimPaletteColor() : m_nColorId(++g_nLastColorId), m_nPaletteId(0) {}

CDV_VrimPaletteColor::~CDV_VrimPaletteColor() = default;

void CDV_VrimPaletteColor::ReadXml(const CDV_XmlNode& node)
{
    CDV_XmlAttributeList attrs;
    if (!node.GetAttributes(attrs))
        return;
    CDV_XmlNode model;
    if (attrs.GetAttribute("m", model))
    {
        const std::string word = model.GetStdStringValue();
        if (word == "rgb")
        {
            m_clrColor.SetModel(kDV_ColorModelRGB);
            // Channels are scaled to fractions but not capped here: "51" becomes 0.2, and "510"
            // would be passed on as 2.0.
            m_clrColor.SetRGBComponents(ReadChannel(attrs, "r") / 255.0, ReadChannel(attrs, "g") / 255.0,
                                        ReadChannel(attrs, "b") / 255.0);
        }
        else if (word == "cmyk")
        {
            m_clrColor.SetModel(kDV_ColorModelCMYK);
            m_clrColor.SetCMYK(ReadChannel(attrs, "c") / 100.0, ReadChannel(attrs, "mg") / 100.0,
                               ReadChannel(attrs, "y") / 100.0, ReadChannel(attrs, "k") / 100.0);
        }
        else if (word == "gray")
        {
            // Grey is stored as RGB with three equal components, so the model word is not kept.
            // The level comes from "g", the attribute that means green under "rgb".
            m_clrColor.SetModel(kDV_ColorModelRGB);
            const double g = ReadChannel(attrs, "g") / 255.0;
            m_clrColor.SetRGBComponents(g, g, g);
        }
    }
    CDV_XmlNode name;
    if (attrs.GetAttribute("n", name))
        name.GetValue(m_strName);
}

// ---------------------------------------------------------------- palette

CDV_VrimPalette::CDV_VrimPalette() : m_nPaletteId(++g_nLastPaletteId), m_bLocked(0) {}

CDV_VrimPalette::~CDV_VrimPalette()
{
    ClearColors();
}

bool CDV_VrimPalette::LoadFile(const CDV_Path& path)
{
    // ReadXml appends, so several "palette" elements, or a second load, add their colours to those
    // already held. The path is recorded only after success.
    if (!ForEachXmlFileElementNamed(path, "palette", [this](const CDV_XmlNode& child) { ReadXml(child); }))
        return false;
    m_pathFile = path;
    return true;
}

void CDV_VrimPalette::ReadXml(const CDV_XmlNode& node)
{
    ReadXmlNameAndLock(node, m_strName, m_bLocked);
    ForEachXmlChildNamed(node, "c", [this](const CDV_XmlNode& child) {
        auto* colour = new CDV_VrimPaletteColor;
        colour->ReadXml(child);
        AddColor(colour);
    });
}

bool CDV_VrimPalette::AddColor(CDV_VrimPaletteColor* colour)
{
    if (!colour)
        return false;
    // The id is overwritten whatever it was before. From here on the palette deletes the colour,
    // so the caller must not.
    colour->m_nPaletteId = m_nPaletteId;
    m_vecColors.push_back(colour);
    return true;
}

bool CDV_VrimPalette::RemoveColor(int64_t colourId)
{
    for (auto it = m_vecColors.begin(); it != m_vecColors.end(); ++it)
    {
        if ((*it)->m_nColorId == colourId)
        {
            delete *it;
            m_vecColors.erase(it);
            // erase invalidates the iterator, so the loop has to be left at once.
            return true;
        }
    }
    return false;
}

void CDV_VrimPalette::ClearColors()
{
    for (CDV_VrimPaletteColor* colour : m_vecColors)
        delete colour;
    m_vecColors.clear();
}

// ---------------------------------------------------------------- list

CDV_VrimPaletteList::CDV_VrimPaletteList(void* owner) : m_pDefaultPalette(nullptr), m_pOwner(owner)
{
    m_pathFolder.SetInTempFolder("colorpalette", 1);
}

CDV_VrimPaletteList::~CDV_VrimPaletteList()
{
    Clear();
}

void CDV_VrimPaletteList::Clear()
{
    for (CDV_VrimPalette* palette : m_vecPalettes)
        delete palette;
    m_vecPalettes.clear();
    m_pDefaultPalette = nullptr;
}

void CDV_VrimPaletteList::SetFolder(const CDV_Path& folder)
{
    m_pathFolder = folder;
}

bool CDV_VrimPaletteList::LoadFolder(const CDV_Path& folder)
{
    std::vector<CDV_Path*> entries;
    // GetChildPaths hands over allocated paths, and each is deleted at the end of its pass,
    // whether or not it was loaded.
    folder.GetChildPaths(entries);
    for (CDV_Path* entry : entries)
    {
        if (AsciiEqualNoCase(entry->GetExtension(), "pal"))
        {
            auto* palette = new CDV_VrimPalette;
            if (!palette->LoadFile(*entry))
            {
                delete palette;
            }
            else
            {
                // The comparison is case-sensitive, unlike the sort order. If several palettes
                // bear this name, the last one loaded is the default.
                if (std::string(palette->m_strName.GetBuffer()) == "Standard")
                    m_pDefaultPalette = palette;
                AddPalette(palette);
            }
        }
        delete entry;
    }
    return true;
}

bool CDV_VrimPaletteList::AddPalette(CDV_VrimPalette* palette)
{
    if (!palette)
        return false;
    // Only a strictly greater name stops the search, so equal names keep their order of insertion:
    // adding "blue" to "Blue", "Red" puts it between them.
    auto it = std::find_if(m_vecPalettes.begin(), m_vecPalettes.end(), [&](const CDV_VrimPalette* p) {
        return CompareNoCase(p->m_strName.GetBuffer(), palette->m_strName.GetBuffer()) > 0;
    });
    m_vecPalettes.insert(it, palette);
    return true;
}

bool CDV_VrimPaletteList::RemovePalette(int64_t paletteId)
{
    auto it = std::find_if(m_vecPalettes.begin(), m_vecPalettes.end(),
                           [&](const CDV_VrimPalette* p) { return p->m_nPaletteId == paletteId; });
    if (it == m_vecPalettes.end())
        return false;
    delete *it;
    m_vecPalettes.erase(it);
    // The default moves to the front palette even when the one removed was not the default.
    m_pDefaultPalette = m_vecPalettes.empty() ? nullptr : m_vecPalettes.front();
    return true;
}

// ---------------------------------------------------------------- registry

CDV_VrimPaletteList* CreatePaletteList(void* owner)
{
    // An owner that already has a list gets null, not the existing list; FindPaletteList returns
    // that one.
    if (FindPaletteList(owner))
        return nullptr;
    auto* list = new CDV_VrimPaletteList(owner);
    g_vecPaletteLists.push_back(list);
    return list;
}

CDV_VrimPaletteList* FindPaletteList(void* owner)
{
    for (CDV_VrimPaletteList* list : g_vecPaletteLists)
        if (list->m_pOwner == owner)
            return list;
    return nullptr;
}

bool DestroyPaletteList(void* owner)
{
    for (auto it = g_vecPaletteLists.begin(); it != g_vecPaletteLists.end(); ++it)
    {
        if ((*it)->m_pOwner == owner)
        {
            delete *it;
            g_vecPaletteLists.erase(it);
            return true;
        }
    }
    return false;
}

void DestroyAllPaletteLists()
{
    for (CDV_VrimPaletteList* list : g_vecPaletteLists)
        delete list;
    g_vecPaletteLists.clear();
}
