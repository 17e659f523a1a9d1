// Type 8: a whole project file kept as its bytes, with its extension and the content ids its
// objects carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"

class CDV_VrimDigiFile_TagContentJurn : public CDV_VrimDigiFile_Tag
{
public:
    void Clear() override;
    int GetType() override;
    void Write(CDV_BitStream& stream, CDV_VrimDigiContext& ctx) override;
    bool Read(CDV_BitReader& reader, CDV_VrimDigiContext& ctx) override;

    // Reads the project and keeps its path, extension and content ids; false (path cleared)
    // when the file is not a project file, else the read's result.
    bool SetProjectFile(const CDV_Path& path);
    // Copies the kept project bytes of the content file (starting at `start` in the file) into
    // the program's private temporary folder under a name the program makes; the stored
    // extension must be one the project reader knows. False otherwise or on a read or write
    // error; `out` receives the written file.
    bool ExtractProject(const CDV_Path& contentFile, int64_t start, CDV_Path& out) const;

    std::vector<uint32_t> m_vecIds;
    CDV_Path m_source;
    CDV_String m_strExtension;
    int64_t m_nProjectPosition = 0;
    uint32_t m_nProjectLength = 0;
};
