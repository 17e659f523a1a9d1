// Answer headers come from outside (any server an address setting names): the header record
// and the file name and length read from it.
#include "foundation/CDV_InternetHttp.h"
#include "foundation/CDV_String.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  CDV_HttpHeaderRecord headers;
  headers.AddText(reinterpret_cast<const char*>(data), size);
  CDV_String name;
  if (GetHeaderFileName(headers, name)) {
    // A name never leads out of the folder it is saved in.
    const char* text = name.GetBuffer();
    if (text[0] == '\0' || std::strchr(text, '/') != nullptr || std::strchr(text, '\\') != nullptr ||
        std::strcmp(text, "..") == 0 || std::strcmp(text, ".") == 0)
      std::abort();
  }
  int64_t length = -1;
  if (GetHeaderContentLength(headers, length) && length < 0)
    std::abort();
  return 0;
}
