// Publish projects saved by the publish window: the XML of the items (titles, prices, keywords,
// previews, extra categories and their designs) read back into a publish job.
#include <cstddef>
#include <cstdint>

#include "foundation/CDV_XmlReader.h"
#include "online/CDV_VrimPublishData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  CDV_XmlReader reader;
  if (!reader.OpenMemory(reinterpret_cast<const char*>(data), size))
    return 0;
  CDV_XmlNode root;
  if (!reader.GetRootElement(root))
    return 0;
  CDV_VrimPublishData job;
  if (job.ReadXml(root))
  {
    job.ValidateAll();
    job.HasItems();
  }
  return 0;
}
