// Paperloft projects are opened by the user: arbitrary bytes as the archive. Whatever the
// archive holds, the import unpacks only into its own folder and removes it afterwards, and
// nothing new appears beside that folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "import/CDV_VrimObjectImporterPfx.h"

namespace {

std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string program;
    if (!GetProgramTempFolder(program))
        return 0;
    const std::set<std::string> before = Entries(program);
    {
        FuzzInputFile file(data, size);
        if (file.Path().empty())
            return 0;
        CDV_VrimObjectImporterPfx importer;
        std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(file.Path()), 0));
    }
    // Picture folders of imports ("import-*") may stay; nothing else may appear.
    for (const std::string& name : Entries(program))
        if (!before.count(name) && name.rfind("import-", 0) != 0)
            std::abort();
    return 0;
}
