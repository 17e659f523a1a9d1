// The font record: the program's reference to one font. A record names an installed system
// font (resolved through fontconfig to a file and a face index), a font file on disk ("ttf",
// "otf" or the single-line "opf" format) or a font carried inside a digital content file. Glyphs
// embed one, the text style and the font lists copy them, and the outline code asks a record for
// its FreeType face (file and content fonts) or for its platform font (system fonts).
//
// Faces come from the program-wide face cache (CDV_VrimFontFaceCache): a FreeType face handed
// out here may be used only while the caller holds CDV_VrimFontFaceLock, because imports build
// glyphs on worker threads and FreeType faces are not thread-safe.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

typedef struct FT_FaceRec_* FT_Face;

class CDV_ContentKey;
class CDV_VrimFontCharList;
class CDV_VrimFontFaceEntry;
class CDV_VrimFontGlyphSet;
class CDV_VrimFontList;
class CDV_VrimPlatformFont;
class CDV_XmlNode;
class CDV_XmlWriter;
struct CDV_VrimJurnFontValues;

// The kinds of a font record, also the "src" value of the font reference element.
enum : uint32_t
{
    kVrimFontKindNone = 0,     // no font: "src" written empty
    kVrimFontKindSystem = 1,   // installed system font: "sys"
    kVrimFontKindFile = 2,     // font file opened with FreeType: "file"
    kVrimFontKindContent = 3,  // font of a digital content file: "digi"
};

// Something that can be registered with a face entry of the cache: it holds at most one entry,
// which the cache clears when it closes the face (the holder then asks again).
class CDV_VrimFontFaceHolder
{
public:
    CDV_VrimFontFaceHolder() = default;
    virtual ~CDV_VrimFontFaceHolder() = default;
    CDV_VrimFontFaceEntry* GetHeldEntry() const { return m_pHeldEntry; }

protected:
    // Leaves the held entry for another one and joins that (null: nothing changes).
    void HoldEntry(CDV_VrimFontFaceEntry* entry);

    friend class CDV_VrimFontFaceEntry;
    CDV_VrimFontFaceEntry* m_pHeldEntry = nullptr;  // not owned
};

class CDV_VrimFont : public CDV_VrimFontFaceHolder
{
public:
    CDV_VrimFont();
    // A copy through operator= (the copy's size is then 96, as after any assignment).
    CDV_VrimFont(const CDV_VrimFont& other);
    ~CDV_VrimFont() override;

    // ---- Identity ----
    // Releases the platform font and the glyph set, empties the path, kind 0. Names, flags, size
    // and the held face entry stay.
    void Reset();
    // True for file and content fonts (kinds 2 and 3).
    bool UsesFontData() const;
    // Kinds differ: false. File and content fonts: the paths without regard to case. Others: the
    // same platform font or equal names (case-sensitive). Bold and italic are not compared.
    bool operator==(const CDV_VrimFont& other) const;
    bool operator!=(const CDV_VrimFont& other) const;

    // ---- Setting the font ----
    // Kind 1 with the given display name; the platform font is created at the record's size (an
    // empty creation name is filled from the name first). True.
    bool SetSystemFont(const CDV_String& name);
    // Kind 1 with creation name and name from the UTF-8 string; true when a platform font came.
    bool SetSystemFontByName(const char* name);
    // The default system font: the first installed of "ArialMT", "LiberationSans", the system's
    // sans-serif font and "DejaVuSans" (SetSystemFont with it). True.
    bool SetDefaultSystemFont();
    // Kind 2 from a font file; true when its face was opened. A missing file leaves kind 0, a
    // file FreeType cannot open leaves kind 2.
    bool LoadFromFile(const CDV_Path& path);
    // Kind 2 from a font program in memory (registered with the face cache's memory store, not
    // written to a file); the record's names become `name`. True when its face was opened; false
    // (kind 0) when the bytes are refused or FreeType cannot open them.
    bool LoadFromMemory(const uint8_t* data, size_t length, const CDV_String& name);
    // True when the record's font program is held in memory rather than in a file.
    bool IsMemoryFont() const;
    // Kind 3 for a digital content file; no face is opened yet. Answers whether the file exists.
    bool SetContentFont(const CDV_Path& path);
    // Creation name and name both; nothing is reloaded.
    void SetNames(const CDV_String& name);
    // Store the flag only; RefreshPlatformFont applies it.
    void SetBold(bool bold) { m_bBold = bold; }
    void SetItalic(bool italic) { m_bItalic = italic; }
    void SetSingleLine(bool singleLine) { m_bSingleLine = singleLine; }
    // Stores the size; for kinds 0 and 1 the platform font is made again at that size.
    void SetSize(int64_t size);
    // File and content fonts: the stored size; others: the platform font's size (the stored size
    // when there is none).
    int64_t GetSize() const;
    void SetContentId(uint64_t id) { m_nContentId = id; }
    void SetContentLabel1(const CDV_String& label) { m_strContentLabel1 = label; }
    void SetContentLabel2(const CDV_String& label) { m_strContentLabel2 = label; }

    // Copies the other font (file fonts are loaded again, system fonts made again), the content
    // fields, bold, italic, the kind and the glyph code map; afterwards the size is 96.
    CDV_VrimFont& operator=(const CDV_VrimFont& other);
    // The same keeping sizes: a system font takes the given size (the other's when below 1),
    // file and content fonts keep theirs.
    void AssignWithSize(const CDV_VrimFont& other, int64_t size);

    // ---- Platform font and face ----
    // A new platform font (the caller owns it) at the size (0: the record's size), with the bold
    // and italic faces of the same family when set; null when the name resolves to nothing. The
    // record's name becomes the resolved font's full name.
    CDV_VrimPlatformFont* CreatePlatformFont(int64_t size = 0);
    // Kinds 0 and 1: makes the platform font again at the record's size.
    void RefreshPlatformFont();
    // The record's own platform font (kinds 0 and 1), or null.
    CDV_VrimPlatformFont* GetPlatformFont() const { return m_pPlatformFont; }
    // File and content fonts: the face from the cache (loaded when absent), the record joining
    // its entry; null for other kinds and when it cannot be opened. The key is needed only for
    // content fonts. Use the face under CDV_VrimFontFaceLock.
    FT_Face GetFace(const CDV_ContentKey* key);
    // Leaves the held entry.
    void ReleaseFace();
    // Ascent, descent and leading in the record's size units; true when they came from a font.
    // File and content fonts: ascender, descender (negative) and leading from the face scaled by
    // size / line height; without a face 96, 0, 0 and false. System fonts: from the platform
    // font, descent positive.
    bool GetMetrics(double* ascent, double* descent, double* leading, const CDV_ContentKey* key);

    // ---- Character data ----
    bool HasGlyphCodeMap() const { return !m_GlyphCodeMap.empty(); }
    // The ordinal position (in key order) of the first map entry whose value is the character;
    // 0 when none.
    int64_t GetGlyphCodePosition(uint32_t character) const;
    std::map<int64_t, uint16_t>& GetGlyphCodeMap() { return m_GlyphCodeMap; }
    const std::map<int64_t, uint16_t>& GetGlyphCodeMap() const { return m_GlyphCodeMap; }
    // Created empty on first use.
    CDV_VrimFontCharList* GetCharList();
    // Creates and initialises the glyph set when there is none; true.
    bool CreateGlyphSet(const CDV_ContentKey* key, bool allCharacters);
    bool DeleteGlyphSet();
    CDV_VrimFontGlyphSet* GetGlyphSet() const { return m_pGlyphSet; }

    // ---- The font reference element ----
    // `<font src="…" name="…" bold="…" italic="…" >`, LF, `</font>`, LF.
    void WriteXml(CDV_XmlWriter& writer) const;
    // "src" sets the kind ("sys", "file", "digi", case-sensitive); "name" is looked up in the
    // current font list and assigned from it when found; "bold" and "italic". True.
    bool ReadXml(const CDV_XmlNode& element);
    // The same values as the project files exchange them.
    void GetJurnValues(CDV_VrimJurnFontValues& values) const;
    // Kind from the source, the installed font of that name from the current font list (else a
    // system font by that name), bold and italic; true when a font was found.
    bool SetFromJurnValues(const CDV_VrimJurnFontValues& values);

    // ---- Fields ----
    uint32_t GetKind() const { return m_nKind; }
    const CDV_String& GetName() const { return m_strName; }
    const CDV_String& GetCreationName() const { return m_strCreationName; }
    const CDV_Path& GetPath() const { return m_Path; }
    double GetUnitsPerEm() const { return m_dUnitsPerEm; }
    double GetAscender() const { return m_dAscender; }
    double GetDescender() const { return m_dDescender; }
    double GetLineHeight() const { return m_dLineHeight; }
    bool IsBold() const { return m_bBold; }
    bool IsItalic() const { return m_bItalic; }
    bool IsSingleLine() const { return m_bSingleLine; }
    uint64_t GetContentId() const { return m_nContentId; }
    const CDV_String& GetContentLabel1() const { return m_strContentLabel1; }
    const CDV_String& GetContentLabel2() const { return m_strContentLabel2; }
    int64_t GetStoredSize() const { return m_nSize; }

    // The font list loaded last, through which names resolve (not owned).
    static CDV_VrimFontList* GetCurrentFontList();
    static void SetCurrentFontList(CDV_VrimFontList* list);

private:
    void ReleasePlatformFont();
    void MakePlatformFont();
    // The two assignments: keepSizes leaves file fonts their size and gives a system font the
    // size given (the other's when below 1); otherwise the size ends at 96.
    void CopyFrom(const CDV_VrimFont& other, int64_t size, bool keepSizes);

    std::map<int64_t, uint16_t> m_GlyphCodeMap;
    CDV_VrimFontCharList* m_pCharList = nullptr;      // owned
    int64_t m_nSize = 96;
    CDV_VrimPlatformFont* m_pPlatformFont = nullptr;  // owned; kinds 0 and 1 only
    CDV_String m_strName;
    CDV_String m_strCreationName;
    double m_dUnitsPerEm = 96.0;
    double m_dAscender = 0;
    double m_dDescender = 0;
    double m_dLineHeight = 0;
    CDV_Path m_Path;
    uint32_t m_nKind = kVrimFontKindNone;
    uint64_t m_nContentId = 0;
    CDV_String m_strContentLabel1;
    CDV_String m_strContentLabel2;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bSingleLine = false;
    CDV_VrimFontGlyphSet* m_pGlyphSet = nullptr;      // owned
    bool m_bJoinedLibrary = false;                    // this record counts on the FreeType library
};
