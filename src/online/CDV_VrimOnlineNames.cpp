#include "online/CDV_VrimOnlineNames.h"

#include <cstring>

bool SanitizeOnlineFileName(const char* name, std::string& out)
{
  out.clear();
  if (name == nullptr)
    return false;
  const char* start = name;
  for (const char* p = name; *p != '\0'; ++p)
    if (*p == '/' || *p == '\\')
      start = p + 1;
  for (const char* p = start; *p != '\0'; ++p)
  {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7f)
      continue;
    out.push_back(*p);
  }
  if (out.size() > kDV_OnlineNameMaxBytes)
  {
    size_t cut = kDV_OnlineNameMaxBytes;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
      --cut;
    out.resize(cut);
  }
  if (out.empty() || out == "." || out == "..")
  {
    out.clear();
    return false;
  }
  return true;
}
