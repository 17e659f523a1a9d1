// Entries of the design, mat and monogram libraries read the files of the user's library
// folders to show them: the "vrim_meta" texts of SVG designs, the templates, items and sizes of
// canvas (mat) content files, and the letter places of monogram templates. The first byte picks
// the entry; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"
#include "library/entries/CDV_VrimFileEntryVrimMonogram.h"

#include <libxml/xmlerror.h>

namespace {

// The XML parser reports every damaged input on the error output; thousands of inputs a second
// would spend their time printing.
void IgnoreXmlMessage(void*, const char*, ...) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  xmlSetGenericErrorFunc(nullptr, IgnoreXmlMessage);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  static const std::string folder = MakePrivateFuzzFolder("library", "entries");
  if (folder.empty())
    return 0;
  static const char* const kNames[3] = {"/design.svg", "/mat.vrimmat", "/letters.vrimmgt"};
  const int kind = data[0] % 3;
  const std::string file = folder + kNames[kind];
  if (!WriteFuzzBytes(file, data + 1, size - 1))
    return 0;
  const CDV_Path path(file);
  switch (kind)
  {
    case 0:
    {
      CDV_VrimFileEntrySvg entry;
      entry.SetFromFile(path, 1);
      entry.ReadInfo();
      break;
    }
    case 1:
    {
      CDV_VrimFileEntryVrimCanvas entry;
      if (entry.SetFromContentPath(path, 0))
        for (int64_t item = 0; item < 4; ++item)
          std::unique_ptr<CDV_VrimObject>(entry.LoadItemObject(item));
      break;
    }
    default:
    {
      CDV_VrimFileEntryVrimMonogramText entry;
      if (entry.SetFromContentPath(path, 0))
        entry.GetLayout();
      break;
    }
  }
  return 0;
}
