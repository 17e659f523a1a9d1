/*
 * Walks the page's object tree from its root and reports the font name of each childless glyph to
 * the caller's usage set, which carries the tally through the recursion.
 */
#include "effects/CDV_VrimObjectUtilsFontCounter.h"

#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace {

void CountObject(CDV_VrimObject* object, CDV_VrimFontUsage& usage)
{
    if (!object)
        return;
    const int64_t count = object->GetChildCount();
    // An object with children is never counted itself, even if it is a glyph; only its descendants
    // can add a use.
    if (count > 0)
    {
        for (int64_t i = 0; i < count; ++i)
            CountObject(object->GetChild(i), usage);
        return;
    }
    if (object->m_nKind != kVrimKindGlyph)
        return;
    if (auto* glyph = dynamic_cast<CDV_VrimObjectGlyph*>(object))
        usage.AddFont(&glyph->GetFont().GetName());
}

}  // namespace

CDV_VrimObjectUtilsFontCounter::CDV_VrimObjectUtilsFontCounter() = default;

CDV_VrimObjectUtilsFontCounter::~CDV_VrimObjectUtilsFontCounter() = default;

bool CDV_VrimObjectUtilsFontCounter::CountFonts(CDV_VrimPage* page, CDV_VrimFontUsage* usage)
{
    if (!page || !usage)
        return false;
    CountObject(page->GetRoot(), *usage);
    return true;
}
