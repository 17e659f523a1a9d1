// The XXX embroidery reader in the form of the older callback record: begin and end of a block's
// path, its colour, and move-to and line-to points. It decodes with
// CDV_FileEmbroideryReader::ReadXxx and maps the callbacks one to one (new block -> begin path,
// begin path -> move to, add point -> line to, end block -> end path).
//
// Layout (little-endian): the number of colours at 39 (16 bits), the colour-table offset at 252
// (32 bits), the colour entries (a reserved byte, then red, green, blue) from that offset + 6,
// and the stitch commands from 256 up to the colour table. Coordinates are in 0.1 mm.
#pragma once

#include <cstdint>
#include <memory>

#include "import/internal/CDV_FileEmbroideryPattern.h"

class CDV_Path;

class CDV_FileEmbroideryXxx
{
public:
    using PathFn = void (*)(void* userData);
    using ColorFn = void (*)(uint32_t argb, void* userData);
    using PointFn = void (*)(void* userData, double x, double y);

    CDV_FileEmbroideryXxx() = default;
    ~CDV_FileEmbroideryXxx() = default;
    CDV_FileEmbroideryXxx(const CDV_FileEmbroideryXxx&) = delete;
    CDV_FileEmbroideryXxx& operator=(const CDV_FileEmbroideryXxx&) = delete;

    // Reads the file into a new pattern and emits its blocks. False (status 2, no pattern, no
    // callback) when the file cannot be opened; true otherwise, whatever the file holds.
    bool Read(const CDV_Path& path);
    // Hands every block of two or more records to the callbacks as one path (points in inches).
    void EmitPaths();

    void* m_pUserData = nullptr;
    PathFn m_pfnBeginPath = nullptr;
    PathFn m_pfnEndPath = nullptr;
    ColorFn m_pfnSetColor = nullptr;
    PointFn m_pfnMoveTo = nullptr;
    PointFn m_pfnLineTo = nullptr;
    void* m_pfnReserved = nullptr;  // set by the importer; never called here
    std::unique_ptr<CDV_FileEmbroideryPattern> m_pPattern;
    int m_nStatus = kDV_EmbroideryStatusOk;

private:
    void MapCallbacks(CDV_FileEmbroideryCallbacks& callbacks) const;
};
