// The reader of WPC design files: a little-endian archive of class-tagged objects (pictures,
// paths, circles, ellipses, bitmaps, drill points, text lines). The reader builds one record per
// archived object and reports geometry, fills, images and text through a table of callbacks;
// it makes no document objects. Coordinates are inches.
//
// Each object starts with a u16 tag: 0xFFFF introduces a new class (u16 schema, u16-counted
// class name) whose schema governs every later object of that class; any other tag refers to a
// class seen before by its class index (the tag with bit 15 cleared).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_String.h"
#include "image/CDV_Image.h"

class CDV_Path;
class CDV_WpcReader;

// Error codes of the reader.
constexpr int kDV_WpcErrorNone = 0;
constexpr int kDV_WpcErrorCannotOpen = 2;
constexpr int kDV_WpcErrorElementType = 3;
constexpr int kDV_WpcErrorPointBudget = 4;
constexpr int kDV_WpcErrorTooComplex = 5;  // too many objects or pictures nested too deep
constexpr int kDV_WpcErrorBadData = 6;     // an unknown class, schema or a count beyond the data
constexpr int kDV_WpcErrorBadNumber = 7;   // a real that is not finite or beyond kDV_WpcMaxReal

// Caps of outside input.
constexpr int64_t kDV_WpcMaxFileBytes = int64_t{64} << 20;
constexpr int64_t kDV_WpcMaxObjects = 200000;
constexpr int kDV_WpcMaxDepth = 32;
constexpr int64_t kDV_WpcMaxPixels = int64_t{64} << 20;
// The largest magnitude of a kept real (coordinates are inches: about 25 km).
constexpr double kDV_WpcMaxReal = 1e6;

// Class kinds.
enum : int
{
    kDV_WpcPicture = 1,
    kDV_WpcPath = 2,
    kDV_WpcCircle = 3,
    kDV_WpcEllipse = 4,
    kDV_WpcBitmap = 5,
    kDV_WpcDrillPoint = 6,
    kDV_WpcTextLine = 7,
};

struct SDV_WpcFrame
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// One placed character of a text line.
struct SDV_WpcTextRun
{
    CDV_String m_FontName;
    uint16_t m_nCharacter = 0;
    double m_dLeft = 0.0;  // inches
    double m_dTop = 0.0;
    double m_dRight = 0.0;
    double m_dBottom = 0.0;
    double m_dSize = 0.0;
};

struct SDV_WpcColorStop
{
    double position = 0.0;
    int64_t value1 = 0;
    int64_t value2 = 0;
};

// The callbacks; the user pointer goes to each; any may be null.
struct CDV_WpcCallbacks
{
    void (*BeginGroup)(void* user) = nullptr;
    void (*EndGroup)(void* user) = nullptr;
    void (*BeginShape)(void* user) = nullptr;
    void (*EndShape)(void* user) = nullptr;
    void (*SetStroke)(void* user, int64_t a, int64_t b, int64_t c) = nullptr;
    void (*SetFill)(void* user, int64_t mode, int64_t color) = nullptr;
    void (*SetImageFill)(void* user, const CDV_Image& image, int64_t value) = nullptr;
    void (*MoveTo)(void* user, double x, double y) = nullptr;
    void (*LineTo)(void* user, double x, double y) = nullptr;
    void (*CurveTo)(void* user, double x1, double y1, double x2, double y2, double x3, double y3) = nullptr;
    void (*ArcTo)(void* user, double cx, double cy, double direction, double ignored, double x, double y) = nullptr;
    void (*AddCircle)(void* user, const SDV_WpcFrame& frame) = nullptr;
    void (*AddEllipse)(void* user, const SDV_WpcFrame& frame) = nullptr;
    void (*AddDrillPoint)(void* user, const SDV_WpcFrame& frame) = nullptr;
    void (*AddImage)(void* user, const CDV_Image& image, const SDV_WpcFrame& frame) = nullptr;
    void (*AddText)(void* user, const std::vector<SDV_WpcTextRun>& runs) = nullptr;
};

// The document header's kept values.
struct CDV_WpcDocumentHeader
{
    int64_t m_nValue1 = 0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    uint8_t m_nValue4 = 0;
    CDV_String m_Text1;
    CDV_String m_Text2;
};

// The base of the record classes.
class CDV_FileWpc_ETagBase
{
public:
    explicit CDV_FileWpc_ETagBase(int schema) : m_nSchema(schema) {}
    virtual ~CDV_FileWpc_ETagBase();
    virtual int GetKind() const { return 0; }
    virtual void AddChild(CDV_FileWpc_ETagBase* child);
    virtual bool Read(CDV_WpcReader& reader);
    // False (nothing read) for a schema other than 100, 104, 107 and 108.
    virtual bool ReadFrame(CDV_WpcReader& reader);
    virtual bool ReadStyle(CDV_WpcReader& reader);

    int64_t m_nFillPresent = 0;
    int64_t m_nStopCount = 0;
    int64_t m_nFillType = 0;
    int64_t m_nFillValue = 0;  // the i32 after the fill type
    int64_t m_Stroke[3] = {0, 0, 0};
    int64_t m_nFillMode = 0;
    int64_t m_nFillColor = 0;
    std::unique_ptr<CDV_Image> m_pFillImage;
    std::vector<SDV_WpcColorStop> m_Stops;
    int m_nSchema;
    SDV_WpcFrame m_Frame;
    std::vector<std::unique_ptr<CDV_FileWpc_ETagBase>> m_Children;

protected:
    // The style with `leading` i32 before stroke value A and `trailing` i32 after the fill.
    bool ReadStyleFields(CDV_WpcReader& reader, int leading, int trailing);
    bool ReadFill(CDV_WpcReader& reader);
};

class CDV_FileWpc_EPicture : public CDV_FileWpc_ETagBase
{
public:
    using CDV_FileWpc_ETagBase::CDV_FileWpc_ETagBase;
    int GetKind() const override { return kDV_WpcPicture; }
    bool Read(CDV_WpcReader& reader) override;
};

class CDV_FileWpc_EPath : public CDV_FileWpc_ETagBase
{
public:
    using CDV_FileWpc_ETagBase::CDV_FileWpc_ETagBase;
    int GetKind() const override { return kDV_WpcPath; }
    bool Read(CDV_WpcReader& reader) override;
};

class CDV_FileWpc_ECircle : public CDV_FileWpc_ETagBase
{
public:
    using CDV_FileWpc_ETagBase::CDV_FileWpc_ETagBase;
    int GetKind() const override { return kDV_WpcCircle; }
    bool Read(CDV_WpcReader& reader) override;
    bool ReadStyle(CDV_WpcReader& reader) override;
};

class CDV_FileWpc_EEllipse : public CDV_FileWpc_ETagBase
{
public:
    using CDV_FileWpc_ETagBase::CDV_FileWpc_ETagBase;
    int GetKind() const override { return kDV_WpcEllipse; }
    bool Read(CDV_WpcReader& reader) override;
    bool ReadStyle(CDV_WpcReader& reader) override;
};

class CDV_FileWpc_EBitmap : public CDV_FileWpc_ETagBase
{
public:
    using CDV_FileWpc_ETagBase::CDV_FileWpc_ETagBase;
    int GetKind() const override { return kDV_WpcBitmap; }
    bool Read(CDV_WpcReader& reader) override;

    int64_t m_nWidth = 0;
    int64_t m_nHeight = 0;
    int64_t m_nBitsPerPixel = 0;
    int64_t m_nPacked = 0;
    int64_t m_nPackedSize = 0;
};

class CDV_FileWpc_CPointDrille : public CDV_FileWpc_ETagBase
{
public:
    using CDV_FileWpc_ETagBase::CDV_FileWpc_ETagBase;
    int GetKind() const override { return kDV_WpcDrillPoint; }
    bool Read(CDV_WpcReader& reader) override;
};

class CDV_FileWpc_ETextLine : public CDV_FileWpc_ETagBase
{
public:
    using CDV_FileWpc_ETagBase::CDV_FileWpc_ETagBase;
    int GetKind() const override { return kDV_WpcTextLine; }
    bool Read(CDV_WpcReader& reader) override;

    std::vector<SDV_WpcTextRun> m_Runs;
};

class CDV_WpcReader
{
public:
    CDV_WpcReader();
    ~CDV_WpcReader();
    CDV_WpcReader(const CDV_WpcReader&) = delete;
    CDV_WpcReader& operator=(const CDV_WpcReader&) = delete;

    // Reads the whole archive; true when every object was read. False with error 2 when the
    // file cannot be opened (or is larger than kDV_WpcMaxFileBytes), else with the error of the
    // object that failed.
    bool Open(const CDV_Path& path);
    // The same over bytes in memory.
    bool OpenMemory(const void* bytes, size_t size);
    // The kind recorded for a class index; 0 when none.
    int FindClass(int64_t index) const;
    // Appends the object to its owner (or the top-level list), counts it and gives its kind a
    // class index when it has none yet.
    void RegisterObject(CDV_FileWpc_ETagBase* object, CDV_FileWpc_ETagBase* owner);
    // Reads one object entry for the owner (null at top level, `depth` pictures deep). False on
    // failure; inside a picture an unrecorded class index is passed over (true, nothing read).
    bool ReadObject(CDV_FileWpc_ETagBase* owner, int depth);

    // Whether `count` records of at least `bytesEach` bytes can still follow.
    bool Fits(int64_t count, int64_t bytesEach) const;
    // u8-counted and u16-counted strings.
    CDV_String ReadStrU8();
    CDV_String ReadStrU16();
    void SkipInts(int count);
    // A real that the records keep: one that is not finite or beyond kDV_WpcMaxReal reads as 0
    // and sets error 7, which fails the record before its callback and so the whole archive.
    double ReadReal();
    bool HasBadNumber() const { return m_nError == kDV_WpcErrorBadNumber; }

    void* m_pUser = nullptr;
    CDV_WpcCallbacks m_Callbacks;
    CDV_WpcDocumentHeader m_Header;
    std::vector<std::unique_ptr<CDV_FileWpc_ETagBase>> m_Objects;
    CDV_BitReaderLittleEndian m_Reader;
    int64_t m_nFormat = 0;
    int m_Schemas[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<std::pair<int64_t, int>> m_ClassIndex;  // class index, kind
    int64_t m_nObjectCount = 0;
    int m_nError = kDV_WpcErrorNone;
    int m_nDepth = 0;  // pictures open

private:
    bool Parse();
};
