/*
 * Keeps four lists of font records: all loaded fonts, favourites, recent fonts and the fonts a
 * document uses. The load methods make this list the current one and fill the full list; loading
 * files also sorts it and drops repeated names, while system fonts are appended as they come and
 * need SortAndRemoveDuplicates afterwards. The other three lists own copies, so the full list can
 * be cleared without touching them. Document fonts are also counted by name: ApplyToTree adds or
 * removes one use per glyph, and TakeDocumentFontsChanged tells when a name entered or left the
 * counts.
 */
#include "text/CDV_VrimFontList.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_LogFile.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontHooks.h"
#include "text/CDV_VrimPlatformFont.h"

bool VrimFontNameLess(const CDV_VrimFont* a, const CDV_VrimFont* b)
{
    // "Arial" and "arial" tie here and the byte comparison puts "Arial" first; "Arial" and
    // "Courier" are decided at once.
    const int order = strcasecmp(a->GetName().GetBuffer(), b->GetName().GetBuffer());
    if (order != 0)
        return order < 0;
    // Names equal but for case: a fixed order keeps equal names next to each other, so that
    // removing repeated names finds them all.
    return std::strcmp(a->GetName().GetBuffer(), b->GetName().GetBuffer()) < 0;
}

namespace {

// Stable: of fonts with the same name the one listed first stays first, so that removing repeated
// names keeps the record that was already in the list (others may still point at it).
void SortByName(std::vector<CDV_VrimFont*>& fonts)
{
    std::stable_sort(fonts.begin(), fonts.end(), VrimFontNameLess);
}

// Case counts, unlike in the first step of the sort: "Arial" and "arial" are two fonts to the
// duplicate removal and to IndexOfName.
bool SameName(const CDV_VrimFont* a, const CDV_VrimFont* b)
{
    return std::strcmp(a->GetName().GetBuffer(), b->GetName().GetBuffer()) == 0;
}

int64_t IndexOfName(const std::vector<CDV_VrimFont*>& fonts, const CDV_VrimFont* font)
{
    for (size_t i = 0; i < fonts.size(); ++i)
        if (SameName(fonts[i], font))
            return static_cast<int64_t>(i);
    return -1;
}

// The caller's record may sit in the full list and be deleted by the next load, so the other lists
// keep their own.
CDV_VrimFont* CopyOf(const CDV_VrimFont* font)
{
    auto* copy = new CDV_VrimFont();
    *copy = *font;
    return copy;
}

void Log(const char* line)
{
    if (CDV_ProgramLog* log = GetProgramLog())
        WriteProgramLog(log, "%s", line);
}

void LogName(const char* prefix, const CDV_VrimFont* font)
{
    if (CDV_ProgramLog* log = GetProgramLog())
        WriteProgramLog(log, "%s%s", prefix, font->GetName().GetBuffer());
}

// Everything after the first hyphen must be the style word, in any case: "Foo-Bold" gives 1 and
// "Foo-Italic" 2, but "Foo-BoldItalic" and "Foo-Bar-Bold" give 0.
int StyleOfSuffix(const std::string& name)
{
    const size_t hyphen = name.find('-');
    if (hyphen == std::string::npos)
        return 0;
    std::string suffix = name.substr(hyphen + 1);
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (suffix == "bold")
        return 1;
    if (suffix == "italic")
        return 2;
    return 0;
}

}  // namespace

CDV_VrimFontList::CDV_VrimFontList() = default;

CDV_VrimFontList::~CDV_VrimFontList()
{
    DeleteAll(m_AllFonts);
    DeleteAll(m_Favourites);
    DeleteAll(m_RecentFonts);
    DeleteAll(m_DocumentFonts);
    m_UseCounts.clear();
    // Another list may have become the current one since, and then it must stay so.
    if (CDV_VrimFont::GetCurrentFontList() == this)
        CDV_VrimFont::SetCurrentFontList(nullptr);
}

void CDV_VrimFontList::DeleteAll(std::vector<CDV_VrimFont*>& fonts)
{
    for (CDV_VrimFont* font : fonts)
        delete font;
    fonts.clear();
}

std::vector<CDV_VrimFont*>& CDV_VrimFontList::GetList(int kind)
{
    switch (kind) {
    case kVrimFontListFavourites: return m_Favourites;
    case kVrimFontListDocument: return m_DocumentFonts;
    case kVrimFontListRecent: return m_RecentFonts;
    // An unknown kind also answers the full list, so callers never get a null list.
    default: return m_AllFonts;
    }
}

const std::vector<CDV_VrimFont*>& CDV_VrimFontList::GetList(int kind) const
{
    return const_cast<CDV_VrimFontList*>(this)->GetList(kind);
}

int64_t CDV_VrimFontList::GetCount(int kind) const
{
    return static_cast<int64_t>(GetList(kind).size());
}

CDV_VrimFont* CDV_VrimFontList::GetFont(int64_t index, int kind) const
{
    const std::vector<CDV_VrimFont*>& fonts = GetList(kind);
    if (index < 0 || index >= static_cast<int64_t>(fonts.size()))
        return nullptr;
    return fonts[static_cast<size_t>(index)];
}

CDV_VrimFont* CDV_VrimFontList::FindFont(const CDV_String& name, int kind) const
{
    for (CDV_VrimFont* font : GetList(kind))
        if (font->GetName().IsEqual(name, 1))
            return font;
    return nullptr;
}

// Ignores case, so "arial" finds "Arial"; of names differing only in case the first in the list is
// answered.
int64_t CDV_VrimFontList::FindIndexByName(const CDV_String& name, int kind) const
{
    const std::vector<CDV_VrimFont*>& fonts = GetList(kind);
    for (size_t i = 0; i < fonts.size(); ++i)
        if (strcasecmp(fonts[i]->GetName().GetBuffer(), name.GetBuffer()) == 0)
            return static_cast<int64_t>(i);
    return -1;
}

int64_t CDV_VrimFontList::FindIndex(const CDV_VrimFont& font, int kind) const
{
    const std::vector<CDV_VrimFont*>& fonts = GetList(kind);
    for (size_t i = 0; i < fonts.size(); ++i)
        if (*fonts[i] == font)
            return static_cast<int64_t>(i);
    return -1;
}

int64_t CDV_VrimFontList::FindFirstByInitial(char initial, int kind) const
{
    const std::vector<CDV_VrimFont*>& fonts = GetList(kind);
    // The empty name is ruled out before its first character is read. The comparison is exact, so
    // 'a' does not find "Arial".
    for (size_t i = 0; i < fonts.size(); ++i)
        if (!fonts[i]->GetName().IsEmpty() && fonts[i]->GetName()[0] == initial)
            return static_cast<int64_t>(i);
    return -1;
}

CDV_VrimFont* CDV_VrimFontList::GetDefaultFont(int kind) const
{
    const std::vector<CDV_VrimFont*>& fonts = GetList(kind);
    if (fonts.empty())
        return nullptr;
    if (CDV_VrimFont* font = FindFont("Arial", kind))
        return font;
    if (CDV_VrimFont* font = FindFont("Helvetica", kind))
        return font;
    // Neither is usual on Linux: the system's sans-serif font, then DejaVu Sans.
    const std::string sans = GetSystemSansSerifFamily();
    if (!sans.empty())
        if (CDV_VrimFont* font = FindFont(CDV_String(sans.c_str()), kind))
            return font;
    if (CDV_VrimFont* font = FindFont("DejaVu Sans", kind))
        return font;
    // With none of the usual names present the first record serves, so the answer is null only for
    // an empty list.
    return fonts.front();
}

// Tries the whole name against every record before settling for a part of it, so an exact match
// later in the list beats a loose one earlier. The style is read from the wanted name, not from
// the record found, and is 0 when nothing is found.
CDV_VrimFont* CDV_VrimFontList::FindFontByPostScriptName(const CDV_String& name, int* style, int kind) const
{
    if (style)
        *style = 0;
    const std::string wanted = name.GetBuffer();
    const std::vector<CDV_VrimFont*>& fonts = GetList(kind);
    for (CDV_VrimFont* font : fonts) {
        if (wanted == font->GetCreationName().GetBuffer()) {
            if (style)
                *style = StyleOfSuffix(wanted);
            return font;
        }
    }
    const size_t hyphen = wanted.find('-');
    if (hyphen == std::string::npos)
        return nullptr;
    const std::string prefix = wanted.substr(0, hyphen);
    // For "Helvetica-Bold" the first creation name containing "Helvetica" anywhere is taken, so
    // "HelveticaNeue" matches too if it is listed earlier.
    for (CDV_VrimFont* font : fonts) {
        if (std::string(font->GetCreationName().GetBuffer()).find(prefix) != std::string::npos) {
            if (style)
                *style = StyleOfSuffix(wanted);
            return font;
        }
    }
    return nullptr;
}

// ---- Loading ----

bool CDV_VrimFontList::LoadFolder(const CDV_Path& folder, const CDV_ContentKey* key, bool append)
{
    CDV_VrimFont::SetCurrentFontList(this);
    if (!append)
        ClearAll();
    // The child paths belong to this method: each is deleted at the end of its turn, which is why
    // the font files are collected as copies.
    std::vector<CDV_Path*> children;
    folder.GetChildPaths(children);
    std::vector<CDV_Path> files;
    for (CDV_Path* child : children) {
        const std::string extension = child->GetExtension();
        if (strcasecmp(extension.c_str(), "ttf") == 0 || strcasecmp(extension.c_str(), "otf") == 0 ||
            strcasecmp(extension.c_str(), "opf") == 0) {
            files.push_back(*child);
        } else if (strcasecmp(extension.c_str(), "vrimfont") == 0) {
            // A content font: the design-file library reads the file and makes its record.
            const CDV_VrimFontHooks& hooks = GetFontHooks();
            if (hooks.createContentFontRecord)
                if (CDV_VrimFont* font = hooks.createContentFontRecord(*child, key))
                    m_AllFonts.push_back(font);
        }
        delete child;
    }
    // Content fonts are already in the list at this point, so they take part in the sort, and on
    // equal names they stay in place of a font file.
    AddFontFiles(files);
    return true;
}

bool CDV_VrimFontList::LoadFiles(const std::vector<CDV_Path>& files, bool append)
{
    CDV_VrimFont::SetCurrentFontList(this);
    if (!append)
        ClearAll();
    AddFontFiles(files);
    return true;
}

void CDV_VrimFontList::AppendFont(CDV_VrimFont* font)
{
    // The list takes ownership of the record. It goes to the end, unsorted and without a check for
    // a repeated name.
    if (font)
        m_AllFonts.push_back(font);
}

void CDV_VrimFontList::AddFontFiles(const std::vector<CDV_Path>& files)
{
    for (const CDV_Path& file : files) {
        auto* font = new CDV_VrimFont();
        // A file that cannot be loaded is left out without failing the whole load.
        if (font->LoadFromFile(file))
            m_AllFonts.push_back(font);
        else
            delete font;
    }
    SortByName(m_AllFonts);
    // Of a run of equal names only the first stays.
    for (size_t i = m_AllFonts.size(); i-- > 1;) {
        // Going from the end, an erase shifts only elements already visited. With A, A, A, B the
        // records at 2 and then 1 are deleted, leaving the first A and B.
        if (SameName(m_AllFonts[i], m_AllFonts[i - 1])) {
            delete m_AllFonts[i];
            m_AllFonts.erase(m_AllFonts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool CDV_VrimFontList::LoadSystemFonts(bool append)
{
    CDV_VrimFont::SetCurrentFontList(this);
    // When fontconfig gives no list the fonts stay as they were.
    std::vector<CDV_VrimSystemFontInfo> fonts;
    if (!EnumerateSystemFonts(fonts))
        return true;
    // Cleared only once the new list is at hand, so a failed enumeration does not cost the fonts
    // already loaded.
    if (!append)
        ClearAll();
    for (const CDV_VrimSystemFontInfo& info : fonts) {
        // Fonts without a PostScript name are reached by their full name.
        const std::string name = info.postScriptName.empty() ? info.GetDisplayName() : info.postScriptName;
        // Fonts with no name, or with one that starts with a dot, are left out.
        if (name.empty() || name[0] == '.')
            continue;
        auto* font = new CDV_VrimFont();
        if (font->SetSystemFontByName(name.c_str())) {
            LogName("Font: ", font);
            m_AllFonts.push_back(font);
        } else {
            Log("Failed to create font");
            delete font;
        }
    }
    return true;
}

bool CDV_VrimFontList::SortAndRemoveDuplicates()
{
    Log("start sort");
    SortByName(m_AllFonts);
    Log("remove");
    if (m_AllFonts.size() >= 2) {
        std::vector<CDV_VrimFont*> kept;
        kept.reserve(m_AllFonts.size());
        kept.push_back(m_AllFonts.front());
        for (size_t i = 1; i < m_AllFonts.size(); ++i) {
            CDV_VrimFont* font = m_AllFonts[i];
            // Compared with the last record kept, because the one just before in m_AllFonts may
            // already be deleted.
            if (SameName(font, kept.back())) {
                LogName("Remove: ", font);
                delete font;
            } else {
                kept.push_back(font);
            }
        }
        // The old vector, now in kept, still holds pointers to deleted records, but destroying it
        // frees only the pointers.
        m_AllFonts.swap(kept);
    }
    Log("done");
    return true;
}

void CDV_VrimFontList::ClearAll()
{
    DeleteAll(m_AllFonts);
}

void CDV_VrimFontList::ClearFavourites()
{
    DeleteAll(m_Favourites);
}

void CDV_VrimFontList::ClearRecent()
{
    DeleteAll(m_RecentFonts);
}

void CDV_VrimFontList::ClearDocumentFonts()
{
    DeleteAll(m_DocumentFonts);
    // Clearing counts that were already empty changes nothing, so the flag is not raised for it.
    if (!m_UseCounts.empty())
        m_bUseCountsChanged = true;
    m_UseCounts.clear();
}

// ---- Favourites ----

int64_t CDV_VrimFontList::AddFavourite(const CDV_VrimFont* font)
{
    if (!font || IndexOfName(m_Favourites, font) >= 0)
        return -1;
    // The copy goes in before the sort, so its final position has to be searched for afterwards.
    m_Favourites.push_back(CopyOf(font));
    SortByName(m_Favourites);
    return IndexOfName(m_Favourites, font);
}

int64_t CDV_VrimFontList::RemoveFavourite(const CDV_VrimFont* font)
{
    if (!font)
        return -1;
    const int64_t index = IndexOfName(m_Favourites, font);
    if (index < 0)
        return -1;
    // The font passed in may be this very record, so it must not be used after the delete.
    delete m_Favourites[static_cast<size_t>(index)];
    m_Favourites.erase(m_Favourites.begin() + index);
    return index;
}

// ---- Recent ----

int64_t CDV_VrimFontList::AddRecent(const CDV_VrimFont* font)
{
    // A font already listed keeps its place; using it again does not move it to the front.
    if (!font || IndexOfName(m_RecentFonts, font) >= 0)
        return -1;
    // Room for the new font within the limit.
    while (m_RecentFonts.size() >= m_nRecentLimit && !m_RecentFonts.empty()) {
        delete m_RecentFonts.back();
        m_RecentFonts.pop_back();
    }
    // The newest goes first and the oldest falls off the end: with a limit of 3, adding D to A, B,
    // C gives D, A, B.
    m_RecentFonts.insert(m_RecentFonts.begin(), CopyOf(font));
    return static_cast<int64_t>(m_RecentFonts.size()) - 1;
}

// ---- Document fonts ----

int64_t CDV_VrimFontList::GetUseCount(const std::string& name) const
{
    auto it = m_UseCounts.find(name);
    // Uses find rather than the map's index operator, which would add an entry of 0 for an unknown
    // name.
    return it == m_UseCounts.end() ? 0 : it->second;
}

// Counts the use before looking at the list, so repeated fonts are counted too. Three calls for
// one font leave a count of 3 and one record; the first answers its index, the other two -1, and
// the changed flag is raised by the first.
int64_t CDV_VrimFontList::AddDocumentFont(const CDV_VrimFont* font)
{
    if (!font)
        return -1;
    const std::string name = font->GetName().GetBuffer();
    auto it = m_UseCounts.find(name);
    if (it == m_UseCounts.end()) {
        m_UseCounts[name] = 1;
        m_bUseCountsChanged = true;
    } else {
        ++it->second;
    }
    if (IndexOfName(m_DocumentFonts, font) >= 0)
        return -1;
    m_DocumentFonts.push_back(CopyOf(font));
    SortByName(m_DocumentFonts);
    return IndexOfName(m_DocumentFonts, font);
}

int64_t CDV_VrimFontList::RemoveDocumentFont(const CDV_VrimFont* font)
{
    if (!font)
        return -1;
    const int64_t index = IndexOfName(m_DocumentFonts, font);
    if (index < 0)
        return -1;
    const std::string name = font->GetName().GetBuffer();
    auto it = m_UseCounts.find(name);
    if (it != m_UseCounts.end()) {
        // With a count of 3, two calls only lower it and leave the record listed; the third drops
        // both count and record. The index is answered in either case, so it does not tell whether
        // the record went.
        if (--it->second > 0)
            return index;
        m_UseCounts.erase(it);
        m_bUseCountsChanged = true;
    }
    delete m_DocumentFonts[static_cast<size_t>(index)];
    m_DocumentFonts.erase(m_DocumentFonts.begin() + index);
    return index;
}

// Walks down through groups until it meets a text, or a text and path pair, and then handles that
// text's children without going deeper. Each glyph counts as one use, so five glyphs in one font
// change its count by 5.
void CDV_VrimFontList::ApplyToTree(CDV_VrimObject* object, bool add)
{
    if (!object)
        return;
    CDV_VrimObject* text = nullptr;
    if (object->IsText()) {
        text = object;
    } else if (object->GetChildCount() == 2 && object->GetTextOnPathPair(&text, nullptr) && text) {
        // the pair's text
    } else {
        text = nullptr;
        for (int64_t i = 0; i < object->GetChildCount(); ++i)
            ApplyToTree(object->GetChild(i), add);
        return;
    }
    const CDV_VrimFontHooks& hooks = GetFontHooks();
    // Without the hook no font can be told from a glyph, and the counts stay as they are.
    if (!hooks.getGlyphFont)
        return;
    for (int64_t i = 0; i < text->GetChildCount(); ++i) {
        const CDV_VrimFont* font = hooks.getGlyphFont(text->GetChild(i));
        if (!font)
            continue;
        if (add)
            AddDocumentFont(font);
        else
            RemoveDocumentFont(font);
    }
}

void CDV_VrimFontList::AddDocumentFontsOfTree(CDV_VrimObject* object)
{
    ApplyToTree(object, true);
}

// Undoes AddDocumentFontsOfTree only if the glyphs and their fonts are the same as then, so call
// it before changing the text and add the tree again afterwards.
void CDV_VrimFontList::RemoveDocumentFontsOfTree(CDV_VrimObject* object)
{
    ApplyToTree(object, false);
}

// Reading resets the flag, so a second call answers false until a name is next added to or dropped
// from the counts; a count going from 2 to 3 does not raise it.
bool CDV_VrimFontList::TakeDocumentFontsChanged()
{
    const bool changed = m_bUseCountsChanged;
    m_bUseCountsChanged = false;
    return changed;
}
