// Content fonts in the user's font folder ("My Fonts"): files of the online store or of shared
// libraries that carry a font program enciphered under the content key. The input becomes one
// such file in a private font folder; the folder is read as the font list reads it, and every
// font found is opened as the text tools open it: its face, metrics, character list, glyph
// outlines and the stored preview picture.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzInputFile.h"
#include "document/CDV_ContentKey.h"
#include "foundation/CDV_Path.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"
#include "image/CDV_Image.h"

namespace {

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  g_folder = MakePrivateFuzzFolder("content-fonts", "My Fonts");
  InstallDigiFontServices();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (g_folder.empty())
    return 0;
  const std::string file = g_folder + "/Fuzz.vrimfont";
  if (!WriteFuzzBytes(file, data, size))
    return 0;
  const CDV_ContentKey* key = GetDefaultContentKey();
  CDV_VrimFontList fonts;
  fonts.LoadFolder(CDV_Path(g_folder), key, false);
  for (CDV_VrimFont* font : fonts.GetList(0))
  {
    if (font->GetFace(key) == nullptr)
      continue;
    double ascent = 0, descent = 0, leading = 0;
    font->GetMetrics(&ascent, &descent, &leading, key);
    font->GetCharList();
    if (font->CreateGlyphSet(key, false))
      font->DeleteGlyphSet();
    if (GetTextServices().loadContentFontPreview)
      delete GetTextServices().loadContentFontPreview(*font, key);
    font->ReleaseFace();
  }
  return 0;
}
