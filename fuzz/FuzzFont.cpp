// Font programs reach the program from the user's font files and from inside content files and
// PDF documents: the font record opened from memory, its metrics, its character list and the
// outlines of its glyphs.
#include <cstddef>
#include <cstdint>

#include "foundation/CDV_String.h"
#include "text/CDV_VrimFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  CDV_VrimFont font;
  if (!font.LoadFromMemory(data, size, CDV_String("Fuzz")))
    return 0;
  double ascent = 0, descent = 0, leading = 0;
  font.GetMetrics(&ascent, &descent, &leading, nullptr);
  font.GetCharList();
  if (font.CreateGlyphSet(nullptr, false))
    font.DeleteGlyphSet();
  font.ReleaseFace();
  return 0;
}
