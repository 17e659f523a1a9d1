// The reader of XXX embroidery files: decodes the file's thread colours and stitch commands into
// a pattern of blocks and hands every block to the importer as a path through the callbacks of
// the reader record.
//
// Layout (little-endian): the number of colours at 39 (16 bits), the colour-table offset at 252
// (32 bits), the colour entries (a reserved byte, then red, green, blue) from that offset + 6,
// and the stitch commands from 256 up to the colour table. Coordinates are in 0.1 mm.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Color.h"
#include "ui/CDV_IdTextList.h"

class CDV_Path;

// Kinds of a stitch record.
constexpr int kDV_EmbroideryMove = 0;
constexpr int kDV_EmbroideryStop = 2;
constexpr int kDV_EmbroideryStitch = 4;

// Reader status.
constexpr int kDV_EmbroideryStatusOk = 0;
constexpr int kDV_EmbroideryStatusCannotOpen = 2;

// The most stitch records one pattern takes; the commands beyond are not read.
constexpr int64_t kDV_EmbroideryMaxRecords = int64_t{1} << 22;

// File units (0.1 mm) to inches.
constexpr double kDV_EmbroideryUnitToInch = 0.1 / 25.4;

struct CDV_FileEmbroideryStitch
{
    int64_t m_nStartX = 0;
    int64_t m_nStartY = 0;
    int64_t m_nEndX = 0;
    int64_t m_nEndY = 0;
    int m_nKind = kDV_EmbroideryMove;
};

class CDV_FileEmbroideryBlock
{
public:
    CDV_Color m_Color;  // black, alpha 1.0, unless a thread colour is given
    std::vector<CDV_FileEmbroideryStitch> m_Stitches;
};

class CDV_FileEmbroideryPattern
{
public:
    // An empty block list and an empty thread list.
    void CreateLists();

    std::vector<std::unique_ptr<CDV_FileEmbroideryBlock>> m_Blocks;
    // Thread colours: id = 0xFFBBGGRR, empty text, value 0.
    CDV_IdTextList m_Threads;
};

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
    CDV_BitReaderLittleEndian m_Reader;
    int m_nStatus = kDV_EmbroideryStatusOk;

private:
    void DecodeCommands(int64_t tableOffset);
};
