// The printing system's answers are read from the output of lpstat, lpoptions and lp, which
// print whatever the queues and their drivers hold: the first byte picks the reader, the rest
// is the output.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "printcut/print/CDV_CupsPrinterSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4)
  {
    case 0:
      for (const std::string& queue : ParseQueueList(text))
        if (queue.empty())
          __builtin_trap();  // a listed queue always has a name
      break;
    case 1:
    {
      std::string queue;
      ParseDefaultQueue(text, queue);
      break;
    }
    case 2:
    {
      std::vector<std::string> names;
      std::string defaultName;
      if (ParsePageSizeChoices(text, names, defaultName))
        for (const std::string& name : names)
        {
          TDV_PrintMedia media;
          LookUpCommonMedia(name, media);
        }
      break;
    }
    default:
      ParseRequestId(text);
      break;
  }
  return 0;
}
