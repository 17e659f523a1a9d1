// The font list of the design library's fonts view: one row per font, with the font's name in
// the column "colfont" and a picture of the font beside it.
#pragma once

#include <cstdint>
#include <vector>

#include "text/CDV_VrimFontPreview.h"
#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_VrimFont;

class CDV_VrimControlMyLibraryListView_Fonts
{
public:
    CDV_VrimControlMyLibraryListView_Fonts();
    virtual ~CDV_VrimControlMyLibraryListView_Fonts();

    // Makes the rows of the fonts (the vector must outlive the rows).
    void SetFonts(const std::vector<CDV_VrimFont*>& fonts);
    // Draws the picture of row `row` into the rectangle (left, top, right, bottom) of the context:
    // the font's sample in black, clipped to the rectangle, at 0.6 of its height. False, with the
    // context untouched, when the row has no font.
    bool DrawRowPreview(int64_t row, CDV_DrawContext& context, const DV_RECT& rect);

    CDV_VrimFontPreviewList& GetPreviewList() { return m_Previews; }

private:
    CDV_VrimFontPreviewList m_Previews;
};
