/*
 * Keeps the import folders of a thread as a chain: each object remembers the folder in force
 * before it and puts it back when it goes.
 */
#include "document/CDV_ImportPictureFolder.h"

#include <cstdlib>
#include <sys/stat.h>
#include <vector>

#include "foundation/CDV_TempFolder.h"

namespace {

thread_local const std::string* t_pFolder = nullptr;

}  // namespace

CDV_ImportPictureFolder::CDV_ImportPictureFolder()
{
    std::string program;
    if (!GetProgramTempFolder(program))
        return;
    std::string pattern = program + "/import-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp writes the final name into its argument, so it needs a writable, terminated buffer.
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        return;
    m_strPath = buffer.data();
    m_pOuter = t_pFolder;
    t_pFolder = &m_strPath;
}

CDV_ImportPictureFolder::~CDV_ImportPictureFolder()
{
    // An object whose folder could not be made never became current, so it must leave the pointer
    // alone.
    if (t_pFolder == &m_strPath)
        t_pFolder = m_pOuter;
}

const std::string* GetThreadImportPictureFolder()
{
    return t_pFolder;
}
