// The reader of MTC design files: "MTC", a version byte, a header by version, then pages of
// layers of shapes. A shape is an outline stored as point types and points, with a colour, an
// optional texture and an optional dash pattern. The reader walks the whole stream and reports
// the layers and the shapes of one wanted page through a table of callbacks; it makes no
// document objects. Coordinates are inches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

// Error codes.
constexpr int kDV_MtcErrorNone = 0;
constexpr int kDV_MtcErrorCannotOpen = 2;

// Caps of outside input.
constexpr int64_t kDV_MtcMaxFileBytes = int64_t{64} << 20;
constexpr int kDV_MtcMaxPages = 100;
constexpr int kDV_MtcMaxDashes = 49;

// A written texture and how it lies on the shape.
struct SDV_MtcTexture
{
    CDV_Path m_File;
    double m_dRotate = 0.0;
    double m_dScale = 0.0;
    double m_dOriginX = 0.0;  // already times the scale
    double m_dOriginY = 0.0;
};

struct CDV_MtcCallbacks
{
    void (*BeginLayer)(void* user, const char* name, int flags) = nullptr;  // flags bit 0: hidden
    void (*EndLayer)(void* user) = nullptr;
    void (*BeginShape)(void* user, const char* name) = nullptr;
    void (*EndSubpath)(void* user, int closed) = nullptr;
    void (*SetSize)(void* user, double w, double h) = nullptr;
    void (*SetPosition)(void* user, double x, double y) = nullptr;
    void (*Rotate)(void* user, double angle) = nullptr;
    void (*MoveTo)(void* user, double x, double y) = nullptr;
    void (*LineTo)(void* user, double x, double y) = nullptr;
    void (*CurveTo)(void* user, double x1, double y1, double x2, double y2, double x3, double y3) = nullptr;
    void (*AddCircle)(void* user, double radius, double x, double y) = nullptr;
    void (*SetFillRgb)(void* user, int64_t zero, int64_t color) = nullptr;
    void (*SetDash)(void* user, const double* lengths, int count) = nullptr;
    // Only with this callback installed are textures written (into the import's own folder).
    void (*SetTextureFill)(void* user, const SDV_MtcTexture& texture) = nullptr;
};

struct CDV_MtcReaderState
{
    int m_nVersion = 0;
    int64_t m_nPage = 0;        // the page being walked
    int64_t m_nWantedPage = 0;
    double m_dX = 0.0;          // the current version-1 or version-2 object
    double m_dY = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
};

class CDV_MtcReader
{
public:
    CDV_MtcReader();
    ~CDV_MtcReader();
    CDV_MtcReader(const CDV_MtcReader&) = delete;
    CDV_MtcReader& operator=(const CDV_MtcReader&) = delete;

    // The page count (1 for versions 0 to 3); 0 for a wrong signature, a count above 100, or a
    // file that cannot be opened (error 2).
    int ReadPageCount(const CDV_Path& path);
    // Walks the whole file, reporting the layers of every page and the shapes of the wanted
    // one. False (error 2, nothing reported) when the file cannot be opened.
    bool ReadPage(const CDV_Path& path, int64_t page);
    // The same over bytes in memory.
    int ReadPageCountMemory(const void* bytes, size_t size);
    bool ReadPageMemory(const void* bytes, size_t size, int64_t page);

    CDV_Path m_Path;
    void* m_pUser = nullptr;
    CDV_MtcCallbacks m_Callbacks;
    CDV_MtcReaderState m_State;
    CDV_BitReaderLittleEndian m_Reader;
    int m_nError = kDV_MtcErrorNone;
    int64_t m_nTextureCounter = 1;  // per reader: names are unique within one import's folder

    // Steps of the walk.
    int ReadHeader();
    void ReadDocument();
    void ReadPageRecord();
    void ReadObjectV1();
    void ReadObjectV2();
    void ReadLayer();
    void ReadShape();

private:
    bool OpenFile(const CDV_Path& path);
    bool Wanted() const { return m_State.m_nPage == m_State.m_nWantedPage; }
    // Whether `count` records of at least `bytesEach` bytes can still follow.
    bool Fits(int64_t count, int64_t bytesEach) const;
    CDV_String ReadUtf16(int64_t units);
    CDV_String ReadLongString();
    CDV_String ReadShortString();
    CDV_String ReadFixedName32();
    void Skip(int64_t bytes);
    void SkipInts(int count);
    double ReadF32();
    // Reads `count` counted records in a loop only when they can fit; the rest of the data is
    // given up otherwise.
    int64_t CheckedCount(int64_t bytesEach);
};
