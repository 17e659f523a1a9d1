// Short texts of the mat and its rulers (border numbers, ruler numbers, brand names), laid out
// with pango-cairo in the default sans face. Layouts are kept per text and size, since the
// rulers set their numbers again on every redraw of the design.
#pragma once

#include <cstdint>

class CDV_DrawContext;

namespace MatText {

// The logical width of the text at the size (pixels of user space) and the distance from the
// top of its line to the baseline.
void Measure(const char* utf8, double size, double& width, double& baseline);
// The horizontal extent of the text's ink relative to its logical left edge.
void MeasureInk(const char* utf8, double size, double& left, double& right);
// Draws the text in the context's current colour with its baseline on `baseline`, aligned in
// [left, right]: 0 at the left edge, 1 centred, 2 at the right edge.
void Draw(CDV_DrawContext& context, const char* utf8, double size, double left, double right,
          double baseline, int alignment);
// Forgets the kept layouts (the font configuration changed).
void ClearCache();
// The number of layouts kept (tests).
int64_t GetCacheSize();

}  // namespace MatText
