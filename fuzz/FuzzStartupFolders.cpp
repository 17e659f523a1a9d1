// Files of the user's folders read at start-up: the custom line styles ("custom_strokes.xml")
// and the gradient presets ("*.grad"). The first byte picks the folder; the rest is the file,
// written into a private folder and read as the program reads it at start-up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInputFile.h"
#include "document/fills/CDV_VrimGradientPresets.h"
#include "document/CDV_VrimLineStyle.h"
#include "foundation/CDV_Path.h"

namespace {

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  g_folder = MakePrivateFuzzFolder("startup", "folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0 || g_folder.empty())
    return 0;
  static int owner = 0;
  if (data[0] % 2 == 0)
  {
    const std::string file = g_folder + "/custom_strokes.xml";
    if (!WriteFuzzBytes(file, data + 1, size - 1))
      return 0;
    CDV_VrimLineStyleList list(&owner);
    list.SetFolder(CDV_Path(g_folder));
    list.LoadCustom();
    std::remove(file.c_str());
  }
  else
  {
    const std::string file = g_folder + "/Preset.grad";
    if (!WriteFuzzBytes(file, data + 1, size - 1))
      return 0;
    CDV_VrimGradientPresetSet* set = CreateGradientPresetSet(&owner);
    if (set)
    {
      LoadGradientPresetFolder(set, CDV_Path(g_folder));
      DeleteGradientPresetSet(&owner);
    }
    std::remove(file.c_str());
  }
  return 0;
}
