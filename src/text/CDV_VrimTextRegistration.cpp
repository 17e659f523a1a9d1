/*
 * Connects font lookup and font list ownership to the hook records of the document and project
 * file code, then registers the glyph and text classes. RegisterTextClasses is the entry point and
 * fills the font hooks first. The installed hooks forward to the two public font functions, which
 * look in the current font list before they ask the system.
 */
#include "text/CDV_VrimTextRegistration.h"
#include "text/internal/CDV_VrimTextLayoutRegistration.h"

#include <string>

#include "document/CDV_VrimDocumentHooks.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/internal/CDV_VrimGlyphRegistration.h"
#include "text/CDV_VrimPlatformFont.h"
#include "text/CDV_VrimTextObjectRegistration.h"

namespace {

// ---- Fonts ----

void RegisterFontEntries()
{
    CDV_VrimDocumentHooks& document = GetDocumentHooks();
    document.newFontList = []() -> CDV_VrimFontList* { return new CDV_VrimFontList(); };
    document.deleteFontList = [](CDV_VrimFontList* fonts) { delete fonts; };
    // The font list may be null here, and then nothing is removed.
    document.releaseFonts = [](CDV_VrimFontList* fonts, CDV_VrimObject* object) {
        if (fonts)
            fonts->RemoveDocumentFontsOfTree(object);
    };

    CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
    jurn.isFontInstalled = [](const std::string& name) { return IsVrimFontInstalled(name); };
    jurn.defaultFontName = []() { return GetVrimDefaultFontName(); };
}

}  // namespace

// An empty name is never installed. A font found in the current list counts even when the system
// lacks it.
bool IsVrimFontInstalled(const std::string& name)
{
    if (name.empty())
        return false;
    if (CDV_VrimFontList* fonts = CDV_VrimFont::GetCurrentFontList())
        if (fonts->FindFont(CDV_String(name.c_str()), kVrimFontListAll))
            return true;
    return IsSystemFontInstalled(name);
}

std::string GetVrimDefaultFontName()
{
    // A default font with an empty name is passed over, and the search goes on to the system
    // family.
    if (CDV_VrimFontList* fonts = CDV_VrimFont::GetCurrentFontList())
        if (CDV_VrimFont* font = fonts->GetDefaultFont(kVrimFontListAll))
            if (!font->GetName().IsEmpty())
                return font->GetName().GetBuffer();
    const std::string sans = GetSystemSansSerifFamily();
    if (!sans.empty() && IsSystemFontInstalled(sans))
        return sans;
    // This last name is returned without an installed check.
    return "DejaVu Sans";
}

void RegisterTextClasses()
{
    RegisterFontEntries();
    // Glyphs: kind 5, the "glyph" element, glyph measures and values.
    RegisterGlyphClass();
    // Texts: kind 8, the text elements, typing on the page, the selection's and undo's text operations.
    RegisterTextObjectClasses();
    // Texts on a path and arched texts.
    RegisterTextLayoutClasses();
}
