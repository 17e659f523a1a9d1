// An installed system font resolved through fontconfig to a file and a face index, at a size.
// Its face comes from the shared face cache; its metrics are the face's, scaled to the size.
// The glyph builder outlines it in the platform route (1024 units, ascent shift).
#pragma once

#include <cstdint>
#include <string>

#include "text/CDV_VrimFont.h"

// One installed font as fontconfig lists it.
struct CDV_VrimSystemFontInfo
{
    std::string file;
    int64_t faceIndex = 0;
    std::string postScriptName;
    std::string fullName;
    std::string family;
    std::string style;
    int weight = 80;  // fontconfig's scale: 80 regular, 200 bold
    int slant = 0;    // 0 roman, 100 italic, 110 oblique
    // TrueType or CFF outlines (what text renderers over HarfBuzz read), not Type 1 or bitmaps.
    bool scalable = true;
    // The full name, or family and style when the font has no full name.
    std::string GetDisplayName() const;
};

class CDV_VrimPlatformFont : public CDV_VrimFontFaceHolder
{
public:
    // Resolves the name (PostScript name, full name or family) and, when asked, the bold or
    // italic face of the same family; a name that is not installed takes fontconfig's
    // substitute. Null when fontconfig gives nothing.
    static CDV_VrimPlatformFont* Create(const char* name, int64_t size, bool bold, bool italic);
    CDV_VrimPlatformFont(const CDV_VrimSystemFontInfo& info, int64_t size);
    ~CDV_VrimPlatformFont() override;
    CDV_VrimPlatformFont(const CDV_VrimPlatformFont&) = delete;
    CDV_VrimPlatformFont& operator=(const CDV_VrimPlatformFont&) = delete;

    // The face (unscaled) from the shared cache; null when it cannot be opened. Use it under
    // CDV_VrimFontFaceLock.
    FT_Face GetFace();
    // Ascent, descent (positive) and leading at the size, from the face's typographic metrics.
    bool GetMetrics(double* ascent, double* descent, double* leading);
    int64_t GetSize() const { return m_nSize; }
    const CDV_VrimSystemFontInfo& GetInfo() const { return m_Info; }
    // The full name of the font before bold or italic were applied.
    const std::string& GetFullName() const { return m_strRequestedFullName; }
    // Same file and face index.
    bool IsSameFont(const CDV_VrimPlatformFont& other) const;

private:
    friend class CDV_VrimFont;
    CDV_VrimSystemFontInfo m_Info;
    std::string m_strRequestedFullName;
    int64_t m_nSize = 96;
};

// ---- fontconfig ----
// Every installed font in fontconfig's order (fonts without a file are left out); false when
// fontconfig gives no list.
bool EnumerateSystemFonts(std::vector<CDV_VrimSystemFontInfo>& fonts);
// The installed font of a PostScript name, full name or family (its regular face first); with
// bold or italic the matching face of that family when it has one. `installed` tells whether the
// name itself is installed (the match's PostScript name, full name or family equals it); when it
// is not, `font` is fontconfig's substitute. False when fontconfig gives nothing.
bool ResolveSystemFont(const std::string& name, bool bold, bool italic, CDV_VrimSystemFontInfo& font, bool* installed);
// Whether a font of that PostScript name, full name or family is installed.
bool IsSystemFontInstalled(const std::string& name);
// The installed face fontconfig gives for a family list (names separated by commas, quotes
// around a name allowed; generic names such as "serif" and aliases as fontconfig's configuration
// has them) at a weight on the CSS scale (1 to 1000: 400 normal, 700 bold) and a slant (0
// upright, 1 italic, 2 oblique), as renderers that lay text out through fontconfig pick it: the
// best match among the faces they read (TrueType and CFF outlines). False when fontconfig gives
// nothing.
bool MatchSystemFace(const std::string& families, int weight, int slant, CDV_VrimSystemFontInfo& face);
// The family fontconfig gives for "sans-serif" (empty when none).
std::string GetSystemSansSerifFamily();
// Forgets what was learnt of the installed fonts and reloads fontconfig's configuration (after
// FONTCONFIG_FILE changed or fonts were added).
void ReloadSystemFonts();
