#include "foundation/CDV_Utf8Text.h"

std::string DV_Utf8Prefix(const std::string& text, size_t maxBytes)
{
  if (text.size() <= maxBytes)
    return text;
  size_t cut = maxBytes;
  // Back over continuation bytes to the start of the character the cut falls in.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  return text.substr(0, cut);
}
