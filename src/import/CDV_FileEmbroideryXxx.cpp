/*
 * Reads a file through a fresh CDV_FileEmbroideryReader that carries this record's callbacks, then
 * takes over its status and pattern. The callback fields must be set before Read, because
 * MapCallbacks copies them; EmitPaths copies them anew and replays the kept pattern without the
 * file.
 */
#include "import/CDV_FileEmbroideryXxx.h"

#include "foundation/CDV_Path.h"

void CDV_FileEmbroideryXxx::MapCallbacks(CDV_FileEmbroideryCallbacks& callbacks) const
{
    callbacks.m_pUserData = m_pUserData;
    callbacks.m_pfnNewBlock = m_pfnBeginPath;
    callbacks.m_pfnEndBlock = m_pfnEndPath;
    callbacks.m_pfnSetBlockColor = m_pfnSetColor;
    callbacks.m_pfnBeginPath = m_pfnMoveTo;
    callbacks.m_pfnAddPoint = m_pfnLineTo;
    callbacks.m_pfnEndPath = nullptr;
}

bool CDV_FileEmbroideryXxx::Read(const CDV_Path& path)
{
    CDV_FileEmbroideryReader reader;
    MapCallbacks(reader);
    const bool read = reader.ReadXxx(path);
    m_nStatus = reader.m_nStatus;
    m_pPattern = std::move(reader.m_pPattern);
    return read;
}

void CDV_FileEmbroideryXxx::EmitPaths()
{
    if (!m_pPattern)
        return;
    CDV_FileEmbroideryCallbacks callbacks;
    MapCallbacks(callbacks);
    EmitEmbroideryBlocks(callbacks, m_pPattern->m_Blocks, kDV_EmbroideryStitch, true);
}
