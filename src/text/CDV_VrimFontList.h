// The fonts the user can choose from, in four vectors of owned font records: every installed
// font (kind 0), the favourites (1), the fonts the open documents use (2, with use counts) and
// the recently used fonts (3). The list loaded last is the program's current font list, through
// which font reference elements resolve their names.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_ContentKey;
class CDV_VrimFont;
class CDV_VrimObject;

enum : int
{
    kVrimFontListAll = 0,
    kVrimFontListFavourites = 1,
    kVrimFontListDocument = 2,
    kVrimFontListRecent = 3,
};

// The number of recent fonts kept.
constexpr uint64_t kVrimRecentFontLimit = 20;

class CDV_VrimFontList
{
public:
    CDV_VrimFontList();
    virtual ~CDV_VrimFontList();
    CDV_VrimFontList(const CDV_VrimFontList&) = delete;
    CDV_VrimFontList& operator=(const CDV_VrimFontList&) = delete;

    // ---- Access (kind: 1 favourites, 2 document, 3 recent, any other all fonts) ----
    std::vector<CDV_VrimFont*>& GetList(int kind);
    const std::vector<CDV_VrimFont*>& GetList(int kind) const;
    int64_t GetCount(int kind) const;
    // Null outside the vector.
    CDV_VrimFont* GetFont(int64_t index, int kind) const;
    // The first font of that name (case-sensitive); null when none.
    CDV_VrimFont* FindFont(const CDV_String& name, int kind) const;
    // The index of the first font of that name without regard to case; -1 when none.
    int64_t FindIndexByName(const CDV_String& name, int kind) const;
    // The index of the first font equal to the record; -1 when none.
    int64_t FindIndex(const CDV_VrimFont& font, int kind) const;
    // The index of the first font whose name begins with the byte; -1 when none.
    int64_t FindFirstByInitial(char initial, int kind) const;
    // "Arial", else "Helvetica", else the system's sans-serif font, else "DejaVu Sans", else the
    // first font of the kind; null only for an empty vector.
    CDV_VrimFont* GetDefaultFont(int kind) const;
    // The font of a PostScript-style name ("Family-Style"); style 0 none, 1 bold, 2 italic.
    CDV_VrimFont* FindFontByPostScriptName(const CDV_String& name, int* style, int kind) const;

    // ---- Loading the all-fonts vector (each makes this list the current one) ----
    // The "ttf", "otf" and "opf" files of a folder, and its "vrimfont" content fonts. True.
    bool LoadFolder(const CDV_Path& folder, const CDV_ContentKey* key, bool append);
    // The given font files. True.
    bool LoadFiles(const std::vector<CDV_Path>& files, bool append);
    // The installed system fonts, in fontconfig's order (names starting with "." skipped). True.
    bool LoadSystemFonts(bool append);
    // Sorts the all-fonts vector by name and removes fonts whose name repeats; of a repeated name
    // the record listed first stays, so a reload keeps the records already handed out. True.
    bool SortAndRemoveDuplicates();
    // Appends loaded records of the files, sorts and drops repeated names (keeping the earlier).
    void AddFontFiles(const std::vector<CDV_Path>& files);
    // Appends a record the list then owns (content fonts made elsewhere).
    void AppendFont(CDV_VrimFont* font);

    void ClearAll();
    void ClearFavourites();
    void ClearRecent();
    void ClearDocumentFonts();

    // ---- Favourites ----
    // -1 for null or a favourite of that name; otherwise the index of the added copy.
    int64_t AddFavourite(const CDV_VrimFont* font);
    int64_t RemoveFavourite(const CDV_VrimFont* font);

    // ---- Recent fonts (at most 20; an existing entry does not move) ----
    // -1 for null or a recent font of that name; otherwise the copy goes first (the oldest
    // leaving beyond 20) and the index of the last entry is answered.
    int64_t AddRecent(const CDV_VrimFont* font);

    // ---- Document fonts ----
    int64_t AddDocumentFont(const CDV_VrimFont* font);
    int64_t RemoveDocumentFont(const CDV_VrimFont* font);
    void AddDocumentFontsOfTree(CDV_VrimObject* object);
    void RemoveDocumentFontsOfTree(CDV_VrimObject* object);
    // The changed flag of the use counts, cleared.
    bool TakeDocumentFontsChanged();
    // The use count of a name (0 when absent).
    int64_t GetUseCount(const std::string& name) const;

    uint64_t GetRecentLimit() const { return m_nRecentLimit; }

private:
    void ApplyToTree(CDV_VrimObject* object, bool add);
    static void DeleteAll(std::vector<CDV_VrimFont*>& fonts);

    std::vector<CDV_VrimFont*> m_AllFonts;
    std::vector<CDV_VrimFont*> m_Favourites;
    std::vector<CDV_VrimFont*> m_RecentFonts;
    std::vector<CDV_VrimFont*> m_DocumentFonts;
    std::map<std::string, int64_t> m_UseCounts;
    bool m_bUseCountsChanged = false;
    uint64_t m_nRecentLimit = kVrimRecentFontLimit;
};

// Sorting by name: byte-wise without regard to ASCII case; names equal but for case in byte order.
bool VrimFontNameLess(const CDV_VrimFont* a, const CDV_VrimFont* b);
