// Showing an image surface of a drawing context in a view.
#pragma once

#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;

// Paints the context's surface at the origin of a view's graphics context; works for image
// surfaces that have no graphics context of their own. Nothing without either.
void DV_PaintSurface(CDV_DrawContext& surface, CDV_NativeGraphicsContext context);
