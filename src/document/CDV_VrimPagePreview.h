// A small picture of one page: its visible objects fitted into a context, as the FCM file
// previews and the project files' first-page thumbnails show them.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"

class CDV_DrawContext;
class CDV_VrimDocument;
class CDV_VrimObject;
struct DV_REALRECT;

struct PagePreviewStyle
{
  uint8_t m_nMode = 1;            // 0 a plain background in m_clrBackground
  uint64_t m_nDrawFlags = 7;      // handed to every object's Draw (kVrimDraw... flags)
  CDV_Color m_clrBackground;
  CDV_Color m_clrOutline;         // the colour passed to the objects' drawing
  CDV_Color m_clrFill;
};

// The default style: mode 1, drawing flags 7, background 0xFFDBF8FF, outline and fill black.
void InitPagePreviewStyle(PagePreviewStyle& style);

// Draws the page at `pageIndex` of `document` into `context`. With mode 0 the whole surface is
// first painted in the background colour. The visible objects of the page (the root and its
// folders opened into their children) are scaled uniformly so that their common bounds fit the
// context's rectangle inset by 4 pixels on every side, centred, and drawn with the style's
// flags and the outline colour. A page index out of range draws no objects. The context's
// drawing state is the same afterwards. False without a document (the background is still
// painted) or without a surface.
bool RenderPagePreview(const PagePreviewStyle& style, CDV_VrimDocument* document, int64_t pageIndex,
                       CDV_DrawContext& context);

// Draws the objects scaled uniformly so that their common bounds fit `frame`, centred, with
// the drawing flags and colours; objects without bounds add nothing to the fit. The context's
// drawing state is the same afterwards. False when no object has bounds (nothing is drawn).
bool DrawObjectsFitted(const std::vector<CDV_VrimObject*>& objects, CDV_DrawContext& context, const DV_REALRECT& frame,
                       uint64_t drawFlags, const CDV_Color& fill, const CDV_Color& outline);

// The first-page renderer of the project files' preview: the default style in mode 0 on white.
bool RenderProjectPagePreview(CDV_VrimDocument* document, int64_t pageIndex, CDV_DrawContext& context);
