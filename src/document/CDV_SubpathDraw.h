// Drawing one subpath onto a drawing context.
#pragma once

class CDV_DrawContext;
class CDV_VrimSubpath;

// Strokes the subpath in the context's current colour and line settings: a move to the first
// anchor (leading control points skipped), then a curve for each cubic segment and a line for
// each straight one, current positions throughout; the path is not kept. A closed subpath is
// drawn through its repeated end point (no close command). A subpath without an anchor, a
// null subpath and a null context draw nothing; a trailing incomplete cubic is left out.
void DrawSubpath(const CDV_VrimSubpath* subpath, CDV_DrawContext* context);
