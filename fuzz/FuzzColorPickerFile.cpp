// The colour picker's custom colours file comes from the user's preferences folder.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "foundation/CDV_Path.h"
#include "ui/CDV_ColorPickerDialog.h"

// Stores the input as the custom colours file in a temporary folder made for this run, loads it
// through the dialog class, then deletes both.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char folder[] = "/tmp/vrimfuzz-picker-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return 0;
    const std::string file = std::string(folder) + "/" + kDV_ColorPickerCustomColorsFile;
    if (FILE* out = std::fopen(file.c_str(), "wb")) {
        if (size > 0)
            std::fwrite(data, 1, size, out);
        // Closing flushes the buffered bytes before the loader opens the file.
        std::fclose(out);
        CDV_ColorPickerDialog::LoadCustomColors(CDV_Path(folder));
    }
    // rmdir removes only an empty folder, so the file goes first.
    unlink(file.c_str());
    rmdir(folder);
    return 0;
}
