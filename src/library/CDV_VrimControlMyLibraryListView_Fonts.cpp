// The font rows of the design library's fonts view.

#include "library/CDV_VrimControlMyLibraryListView_Fonts.h"

#include "foundation/CDV_Color.h"
#include "text/CDV_VrimTextServices.h"

CDV_VrimControlMyLibraryListView_Fonts::CDV_VrimControlMyLibraryListView_Fonts() = default;

CDV_VrimControlMyLibraryListView_Fonts::~CDV_VrimControlMyLibraryListView_Fonts() = default;

void CDV_VrimControlMyLibraryListView_Fonts::SetFonts(const std::vector<CDV_VrimFont*>& fonts)
{
    m_Previews.Rebuild(fonts);
}

bool CDV_VrimControlMyLibraryListView_Fonts::DrawRowPreview(int64_t row, CDV_DrawContext& context, const DV_RECT& rect)
{
    CDV_VrimFontPreviewItem* entry = m_Previews.GetPointerAt(row);
    if (!entry)
        return false;
    CDV_Color black;
    black.SetFromRgbValue(0x000000u);
    const auto& key = GetTextServices().getContentKey;
    DrawFontPreview(entry, context, rect, black, kVrimPreviewClip, key ? key() : nullptr);
    return true;
}
