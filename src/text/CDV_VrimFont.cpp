/*
 * Turns a font record into something drawable, by one of two routes. System fonts resolve a name
 * to a platform font the record owns, while file and content fonts keep a path and borrow a
 * FreeType face from the shared cache under its lock. Setters call Reset first and then set the
 * kind, and later calls branch on that kind. Assignment builds the font anew from the other record
 * instead of sharing its pointers. The XML and project-file readers find fonts by name through one
 * global font list, which has to be set beforehand for that lookup to work.
 */
#include "text/CDV_VrimFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "text/CDV_VrimFontCharList.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/internal/CDV_VrimFontGlyphSet.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimPlatformFont.h"

namespace {

CDV_VrimFontList* g_currentFontList = nullptr;

// Letter case is ignored, so "/fonts/A.ttf" and "/fonts/a.TTF" count as one font.
bool PathsEqualNoCase(const CDV_Path& a, const CDV_Path& b)
{
    return strcasecmp(a.GetPathString().c_str(), b.GetPathString().c_str()) == 0;
}

}  // namespace

CDV_VrimFontList* CDV_VrimFont::GetCurrentFontList()
{
    return g_currentFontList;
}

void CDV_VrimFont::SetCurrentFontList(CDV_VrimFontList* list)
{
    g_currentFontList = list;
}

CDV_VrimFont::CDV_VrimFont()
{
    // The first record starts the shared library; the count rises only when it is there.
    if (CDV_VrimFontFaceCache::GetInstance().AcquireLibrary())
        m_bJoinedLibrary = true;
}

// Delegating to the default constructor makes the copy join the library on its own account, so its
// destructor gives back only what it took. The held entry, glyph set and character list are not
// carried over.
CDV_VrimFont::CDV_VrimFont(const CDV_VrimFont& other) : CDV_VrimFont()
{
    *this = other;
}

CDV_VrimFont::~CDV_VrimFont()
{
    // The objects built from the font go first, while the library count of this record still
    // stands.
    ReleasePlatformFont();
    delete m_pGlyphSet;
    m_pGlyphSet = nullptr;
    // A record with static lifetime can outlive the cache, and then there is nothing left to leave
    // or release.
    if (CDV_VrimFontFaceCache::IsAlive()) {
        CDV_VrimFontFaceLock lock;
        // Leaving the entry must come before ReleaseLibrary, and the entry must not keep a pointer
        // to a destroyed record.
        if (m_pHeldEntry)
            m_pHeldEntry->RemoveUser(this);
        if (m_bJoinedLibrary)
            CDV_VrimFontFaceCache::GetInstance().ReleaseLibrary();
    }
    delete m_pCharList;
}

void CDV_VrimFont::ReleasePlatformFont()
{
    delete m_pPlatformFont;
    m_pPlatformFont = nullptr;
}

void CDV_VrimFont::MakePlatformFont()
{
    ReleasePlatformFont();
    m_pPlatformFont = CreatePlatformFont(m_nSize);
}

// The glyph set belongs to the old font and would be stale for the next one, so it goes too.
// Callers that take a path or name by reference copy it first, since it may be this record's own
// field.
void CDV_VrimFont::Reset()
{
    ReleasePlatformFont();
    delete m_pGlyphSet;
    m_pGlyphSet = nullptr;
    m_Path = CDV_Path();
    m_nKind = kVrimFontKindNone;
}

bool CDV_VrimFont::UsesFontData() const
{
    return m_nKind == kVrimFontKindFile || m_nKind == kVrimFontKindContent;
}

bool CDV_VrimFont::operator==(const CDV_VrimFont& other) const
{
    if (m_nKind != other.m_nKind)
        return false;
    if (UsesFontData())
        return PathsEqualNoCase(m_Path, other.m_Path);
    // Two system records with different names still match when both resolved to the same platform
    // font. If either has none, the names decide.
    if (m_pPlatformFont && other.m_pPlatformFont && m_pPlatformFont->IsSameFont(*other.m_pPlatformFont) &&
        m_pPlatformFont->GetFullName() == other.m_pPlatformFont->GetFullName())
        return true;
    return m_strName.IsEqual(other.m_strName, 1);
}

bool CDV_VrimFont::operator!=(const CDV_VrimFont& other) const
{
    if (m_nKind != other.m_nKind)
        return true;
    if (UsesFontData())
        return !PathsEqualNoCase(m_Path, other.m_Path);
    return !m_strName.IsEqual(other.m_strName, 1);
}

bool CDV_VrimFont::SetSystemFont(const CDV_String& name)
{
    const CDV_String copy = name;
    Reset();
    m_nKind = kVrimFontKindSystem;
    m_bSingleLine = false;  // system fonts are never single-line
    m_strName = copy;
    MakePlatformFont();
    return true;
}

bool CDV_VrimFont::SetSystemFontByName(const char* name)
{
    // The pointer may lead into this record's own strings, which are overwritten below. Null is
    // treated as an empty name, which gives no platform font and the answer false.
    const CDV_String copy(name ? name : "");
    Reset();
    m_nKind = kVrimFontKindSystem;
    m_bSingleLine = false;
    m_strCreationName = copy;
    m_strName = copy;
    MakePlatformFont();
    return m_pPlatformFont != nullptr;
}

bool CDV_VrimFont::SetDefaultSystemFont()
{
    // The usual default first; a plain Linux system has none of the first two.
    const std::string candidates[] = {"ArialMT", "LiberationSans", GetSystemSansSerifFamily(), "DejaVuSans"};
    // Stays the choice when no candidate is reported as installed, so a name is set in every case.
    std::string chosen = "DejaVuSans";
    for (const std::string& name : candidates) {
        if (IsSystemFontInstalled(name)) {
            chosen = name;
            break;
        }
    }
    // CreatePlatformFont prefers the creation name to the display name, so an old one left here
    // would bring back the previous font.
    m_strCreationName.Empty();
    return SetSystemFont(CDV_String(chosen.c_str()));
}

bool CDV_VrimFont::LoadFromFile(const CDV_Path& path)
{
    const CDV_Path file = path;
    Reset();
    // A font held in memory uses its store key as the path. No such file exists, so the key has to
    // be let through here.
    if (!file.FileExists() && !IsVrimMemoryFontKey(file.GetPathString()))
        return false;
    m_nKind = kVrimFontKindFile;
    m_Path = file;
    // Set from the file alone: a record that held a single-line font before must not pass the
    // flag on to an ordinary one (its glyphs would never be filled).
    m_bSingleLine = strcasecmp(file.GetExtension().c_str(), "opf") == 0;
    CDV_VrimFontFaceLock lock;
    // Kind and path are set before this call because the cache receives the record itself. The
    // entry is only read here; GetFace is what joins it.
    CDV_VrimFontFaceEntry* entry =
        CDV_VrimFontFaceCache::GetInstance().Lookup(*this, kVrimFaceLookupMoveToFront | kVrimFaceLookupLoad, nullptr);
    if (!entry || !entry->GetFace())
        return false;
    FT_Face face = entry->GetFace();
    // Family "Example Sans" with style "Bold" gives "Example Sans Bold". FreeType may leave either
    // string null.
    std::string name = face->family_name ? face->family_name : "";
    if (face->style_name && face->style_name[0]) {
        name += " ";
        name += face->style_name;
    }
    m_strName = name.c_str();
    m_dUnitsPerEm = static_cast<uint16_t>(face->units_per_EM);
    m_dAscender = static_cast<int16_t>(face->ascender);
    m_dDescender = static_cast<int16_t>(face->descender);
    m_dLineHeight = static_cast<int16_t>(face->height);
    return true;
}

bool CDV_VrimFont::LoadFromMemory(const uint8_t* data, size_t length, const CDV_String& name)
{
    const std::string key = RegisterVrimMemoryFont(data, length);
    if (key.empty()) {
        Reset();
        return false;
    }
    // LoadFromFile leaves kind 2 when the face cannot be opened, hence the extra Reset. The stored
    // bytes are dropped as well, since no record will refer to them.
    if (!LoadFromFile(CDV_Path(key))) {
        ForgetVrimMemoryFont(key);
        Reset();
        return false;
    }
    SetNames(name);
    return true;
}

bool CDV_VrimFont::IsMemoryFont() const
{
    return m_nKind == kVrimFontKindFile && IsVrimMemoryFontKey(m_Path.GetPathString());
}

bool CDV_VrimFont::SetContentFont(const CDV_Path& path)
{
    const CDV_Path file = path;
    Reset();
    if (!file.FileExists())
        return false;
    m_Path = file;
    m_nKind = kVrimFontKindContent;
    return true;
}

void CDV_VrimFont::SetNames(const CDV_String& name)
{
    m_strCreationName = name;
    m_strName = name;
}

void CDV_VrimFont::SetSize(int64_t size)
{
    m_nSize = size;
    if (m_nKind == kVrimFontKindNone || m_nKind == kVrimFontKindSystem)
        MakePlatformFont();
}

int64_t CDV_VrimFont::GetSize() const
{
    if (UsesFontData() || !m_pPlatformFont)
        return m_nSize;
    return m_pPlatformFont->GetSize();
}

CDV_VrimFont& CDV_VrimFont::operator=(const CDV_VrimFont& other)
{
    if (this != &other)
        CopyFrom(other, 0, false);
    return *this;
}

void CDV_VrimFont::AssignWithSize(const CDV_VrimFont& other, int64_t size)
{
    if (this != &other)
        CopyFrom(other, size, true);
}

// The creation name is copied first because a system font is resolved from it at the end. The file
// and content branches go through Reset, which discards the old glyph set.
void CDV_VrimFont::CopyFrom(const CDV_VrimFont& other, int64_t size, bool keepSizes)
{
    m_strCreationName = other.m_strCreationName;
    if (other.m_nKind == kVrimFontKindFile) {
        LoadFromFile(other.m_Path);
        // A program held in memory has no name of its own: the one it was given goes along.
        if (other.IsMemoryFont())
            m_strName = other.m_strName;
    } else if (other.m_nKind == kVrimFontKindContent) {
        SetContentFont(other.m_Path);
        m_strName = other.m_strName;
        m_bSingleLine = other.m_bSingleLine;
    } else {
        m_bSingleLine = other.m_bSingleLine;
        // With keepSizes, a size of 48 is used as given, while 0 falls back to the other record's
        // size.
        m_nSize = keepSizes && size >= 1 ? size : other.m_nSize;
        m_strName = other.m_strName;
        ReleasePlatformFont();
    }
    m_nContentId = other.m_nContentId;
    m_strContentLabel1 = other.m_strContentLabel1;
    m_strContentLabel2 = other.m_strContentLabel2;
    m_bBold = other.m_bBold;
    m_bItalic = other.m_bItalic;
    // The system branch gets its kind only here, and RefreshPlatformFont makes a font for kind 1
    // alone, so this must come before that call.
    m_nKind = other.m_nKind;
    // A plain assignment always ends at size 96; the platform font is made once, at the end.
    if (!keepSizes)
        m_nSize = 96;
    RefreshPlatformFont();
    m_GlyphCodeMap = other.m_GlyphCodeMap;
}

// Changes the record even when the caller keeps the result. An empty creation name is filled from
// the name, and the name then becomes the resolved full name. The creation name stays as
// requested, so later calls resolve from the same text.
CDV_VrimPlatformFont* CDV_VrimFont::CreatePlatformFont(int64_t size)
{
    if (m_strCreationName.IsEmpty())
        m_strCreationName = m_strName;
    if (size == 0)
        size = m_nSize;
    // A record without a name names no font.
    if (m_strCreationName.IsEmpty())
        return nullptr;
    CDV_VrimPlatformFont* font = CDV_VrimPlatformFont::Create(m_strCreationName.GetBuffer(), size, m_bBold, m_bItalic);
    if (!font)
        return nullptr;
    m_strName = font->GetFullName().c_str();
    return font;
}

void CDV_VrimFont::RefreshPlatformFont()
{
    if (UsesFontData())
        return;
    ReleasePlatformFont();
    if (m_nKind == kVrimFontKindSystem)
        MakePlatformFont();
}

// The lock taken here ends on return, so the caller's own lock has to cover both this call and the
// use of the face.
FT_Face CDV_VrimFont::GetFace(const CDV_ContentKey* key)
{
    if (!UsesFontData())
        return nullptr;
    CDV_VrimFontFaceLock lock;
    CDV_VrimFontFaceEntry* entry =
        CDV_VrimFontFaceCache::GetInstance().Lookup(*this, kVrimFaceLookupMoveToFront | kVrimFaceLookupLoad, key);
    HoldEntry(entry);
    return entry ? entry->GetFace() : nullptr;
}

void CDV_VrimFont::ReleaseFace()
{
    // Locked before the pointer is read, because the cache can clear it when it closes the face.
    CDV_VrimFontFaceLock lock;
    if (m_pHeldEntry)
        m_pHeldEntry->RemoveUser(this);
    m_pHeldEntry = nullptr;
}

bool CDV_VrimFont::GetMetrics(double* ascent, double* descent, double* leading, const CDV_ContentKey* key)
{
    (void)key;
    double a = 96, d = 0, l = 0;
    bool fromFont = false;
    if (UsesFontData()) {
        CDV_VrimFontFaceLock lock;
        CDV_VrimFontFaceEntry* entry = m_pHeldEntry;
        // Without a held entry the cache is asked without the load flag, so measuring does not
        // open a font file.
        if (!entry)
            entry = CDV_VrimFontFaceCache::GetInstance().Lookup(*this, kVrimFaceLookupMoveToFront, nullptr);
        FT_Face face = entry ? entry->GetFace() : nullptr;
        if (face) {
            double lineHeight = face->height != 0 ? face->height : face->units_per_EM;
            if (lineHeight == 0)
                lineHeight = 1;
            // Size 96, height 2400, ascender 1900, descender -500 and maximum advance 2500 give s
            // = 0.04, so ascent 76, descent -20 and leading (2500 - 2400) * 0.04 = 4. The
            // fallbacks above keep the divisor from being zero.
            const double s = static_cast<double>(GetSize()) / lineHeight;
            a = face->ascender * s;
            d = face->descender * s;
            l = (face->max_advance_height - (face->ascender - face->descender)) * s;
            fromFont = true;
        }
    } else {
        if (!m_pPlatformFont && m_nKind == kVrimFontKindSystem)
            m_pPlatformFont = CreatePlatformFont(m_nSize);
        // A failed call may have changed some of the values, so the defaults are put back.
        if (m_pPlatformFont && m_pPlatformFont->GetMetrics(&a, &d, &l))
            fromFont = true;
        else
            a = 96, d = 0, l = 0;
    }
    if (ascent)
        *ascent = a;
    if (descent)
        *descent = d;
    if (leading)
        *leading = l;
    return fromFont;
}

// For the map {3: 65, 7: 66}, character 66 gives 1 and 65 gives 0. An absent character also gives
// 0, so the result alone does not tell it from the first entry.
int64_t CDV_VrimFont::GetGlyphCodePosition(uint32_t character) const
{
    int64_t position = 0;
    for (const auto& [code, value] : m_GlyphCodeMap) {
        (void)code;
        if (value == character)
            return position;
        ++position;
    }
    return 0;
}

CDV_VrimFontCharList* CDV_VrimFont::GetCharList()
{
    if (!m_pCharList)
        m_pCharList = new CDV_VrimFontCharList();
    return m_pCharList;
}

bool CDV_VrimFont::CreateGlyphSet(const CDV_ContentKey* key, bool allCharacters)
{
    // An existing set is kept and both arguments are then ignored. Call DeleteGlyphSet first to
    // build one with other settings.
    if (!m_pGlyphSet) {
        m_pGlyphSet = new CDV_VrimFontGlyphSet();
        m_pGlyphSet->Init(*this, key, allCharacters);
    }
    return true;
}

bool CDV_VrimFont::DeleteGlyphSet()
{
    delete m_pGlyphSet;
    m_pGlyphSet = nullptr;
    return true;
}

void CDV_VrimFont::WriteXml(CDV_XmlWriter& writer) const
{
    static const char* const sources[] = {"", "sys", "file", "digi"};
    // The kind indexes the table directly, so the table must follow the order of the kind
    // constants.
    writer.WriteString("<font src=\"").WriteString(m_nKind <= kVrimFontKindContent ? sources[m_nKind] : "");
    writer.WriteString("\" name=\"").WriteEscapedText(m_strName.GetBuffer(), true);
    writer.WriteString("\" bold=\"").WriteBool(m_bBold);
    writer.WriteString("\" italic=\"").WriteBool(m_bItalic).WriteString("\" >\n</font>\n");
}

bool CDV_VrimFont::ReadXml(const CDV_XmlNode& element)
{
    CDV_XmlAttributeList list;
    element.GetAttributes(list);
    CDV_XmlNode value;
    if (list.GetAttribute("src", value)) {
        const std::string src = value.GetStdStringValue();
        if (src == "sys")
            m_nKind = kVrimFontKindSystem;
        else if (src == "file")
            m_nKind = kVrimFontKindFile;
        else if (src == "digi")
            m_nKind = kVrimFontKindContent;
    }
    // A match replaces the whole record, including the kind just read from "src" and the size,
    // which becomes 96. Bold and italic are read afterwards so that the element's values win over
    // the listed font's.
    if (list.GetAttribute("name", value)) {
        const CDV_String name(value.GetStdStringValue().c_str());
        if (CDV_VrimFontList* fonts = GetCurrentFontList())
            if (CDV_VrimFont* found = fonts->FindFont(name, kVrimFontListAll))
                *this = *found;
    }
    if (list.GetAttribute("bold", value))
        m_bBold = value.GetBoolValue(false);
    if (list.GetAttribute("italic", value))
        m_bItalic = value.GetBoolValue(false);
    return true;
}

void CDV_VrimFont::GetJurnValues(CDV_VrimJurnFontValues& values) const
{
    values.source = static_cast<int>(m_nKind);
    values.name = m_strName.GetBuffer();
    values.bold = m_bBold;
    values.italic = m_bItalic;
}

bool CDV_VrimFont::SetFromJurnValues(const CDV_VrimJurnFontValues& values)
{
    const CDV_String name(values.name.c_str());
    bool found = false;
    if (CDV_VrimFontList* fonts = GetCurrentFontList()) {
        if (CDV_VrimFont* listed = fonts->FindFont(name, kVrimFontListAll)) {
            *this = *listed;
            found = true;
        }
    }
    // The flags are cleared so the plain name is resolved first, and that alone decides the
    // result. RefreshPlatformFont below makes a system font again with the requested bold and
    // italic.
    if (!found && !values.name.empty()) {
        m_bBold = false;
        m_bItalic = false;
        found = SetSystemFontByName(values.name.c_str());
    }
    m_bBold = values.bold;
    m_bItalic = values.italic;
    RefreshPlatformFont();
    return found;
}
