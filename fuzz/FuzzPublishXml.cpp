// Publish jobs saved by users and sent around (".vrimproj"): the job's XML element with its items,
// previews, help files and extra categories; the first byte chooses between the job and the
// help-files block of a project's instructions.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "online/CDV_VrimPublishData.h"
#include "projectfile/CDV_VrimProjectNotes.h"

namespace {

// A private folder for the files reading may write (preview pictures, help files).
const CDV_Path& ScratchFolder()
{
  static CDV_Path folder = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "vrim_fuzz_publish";
    std::filesystem::create_directories(path);
    return CDV_Path(path.string());
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  CDV_VrimPublishData::SetTempFolderForTesting(ScratchFolder());
  if (data[0] & 1)
  {
    std::vector<uint8_t> block(data + 1, data + size);
    CDV_VrimProjectNotes notes;
    notes.ExtractHelpFiles(block, ScratchFolder());
    return 0;
  }
  CDV_XmlReader reader;
  if (!reader.OpenMemory(data + 1, size - 1))
    return 0;
  CDV_XmlNode root;
  if (!reader.GetRootElement(root))
    return 0;
  CDV_VrimPublishData job;
  job.ReadXml(root);
  return 0;
}
