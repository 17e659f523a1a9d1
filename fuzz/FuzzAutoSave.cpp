// After a crash the program rebuilds the autosaved copies it finds in its temporary folder: the
// index file and the project file or the page files it names, all left by an earlier run and read
// back through the version-6 readers. The input up to its first NUL byte is the index, the rest
// both the copy's project file "_sa_document_0.jurn6" and the page file "_sa_0_0" beside it; the
// page file is also read on its own.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzInputFile.h"
#include "FuzzJurnHooks.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimAutoSave.h"

namespace {

std::string g_copyFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  g_copyFolder = MakePrivateFuzzFolder("autosave", "copy");
  InstallJurnFuzzHooks();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (g_copyFolder.empty())
    return 0;
  const void* nul = std::memchr(data, 0, size);
  const size_t split = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - data) : size;
  const std::string index = g_copyFolder + "/_vrimauto_0", page = g_copyFolder + "/_sa_0_0";
  const size_t pageStart = split < size ? split + 1 : size;
  const std::string project = g_copyFolder + "/" + kDV_AutoSaveDocumentName;
  if (!WriteFuzzBytes(index, data, split) || !WriteFuzzBytes(page, data + pageStart, size - pageStart) ||
      !WriteFuzzBytes(project, data + pageStart, size - pageStart))
    return 0;
  CDV_VrimAutoSave restorer;
  {
    CDV_VrimDocument document(nullptr);
    restorer.ReadIndexFile(CDV_Path(index), &document);
  }
  {
    CDV_VrimDocument document(nullptr);
    restorer.ReadPageFile(CDV_Path(page), &document);
  }
  return 0;
}
