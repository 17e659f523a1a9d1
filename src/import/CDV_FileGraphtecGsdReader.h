// The record reader of Graphtec GSD design files: after the header (CDV_FileGraphtecGsd_Document
// checks it), the file is a stream of small tagged records that this reader turns into calls of
// its user's drawing callbacks: begin an object, move, line, curve, ellipse, arc, close or end a
// path, stroke and fill colour, text and image. It makes no document objects itself.
//
// Record: attribute id (u8), class (u8), then for every class but 16 a value type (u8) and a
// count n (u8) followed by the values: type 0 the count itself is the one integer, 1 n u8, 2 n
// u16, 3 n i32, 4 n doubles, 5 a string of n bytes; types 6 to 255 read nothing and leave the
// count byte to be read as the next record's attribute id. Class 16 ends the records.
//
// Coordinates are millimetres, y up: a point (x, y) is delivered as (x, H - y) with H the page
// height of the document-settings record (1.0 until one is read). Angles are radians.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "import/CDV_FileGraphtecGsd.h"

class CDV_Image;
class CDV_Path;
class CDV_FileGraphtecGsd;
class CDV_FileGraphtecGsd_ReadState;
class CDV_FileGraphtecGsd_Text;
class CDV_FileGraphtecGsd_Image;

// Further status words of the record reader.
constexpr int kDV_GsdStatusTooComplex = 5;

// Caps of outside input: points one shape record keeps, control points and knots of a spline,
// the drawing work of one file (points handed to the callbacks) and the pixels of one image.
constexpr int64_t kDV_GsdMaxShapePoints = 100000;
constexpr int64_t kDV_GsdMaxSplinePoints = 100000;
constexpr int64_t kDV_GsdMaxEmittedPoints = 2000000;
constexpr int64_t kDV_GsdMaxImagePixels = int64_t{64} << 20;

struct SDV_GsdPoint
{
    double x = 0.0;
    double y = 0.0;
};

// The drawing operations the reader drives; each gets the user pointer. Coordinates are file
// millimetres with y already turned. Colours are 0x00BBGGRR. Any may be null.
struct SDV_GsdCallbacks
{
    void (*beginObject)(void* user) = nullptr;
    void (*endOpenPath)(void* user) = nullptr;
    void (*fillColor)(void* user, int64_t color) = nullptr;
    void (*strokeColor)(void* user, int64_t color) = nullptr;
    void (*moveTo)(void* user, double x, double y) = nullptr;
    void (*lineTo)(void* user, double x, double y) = nullptr;
    void (*curveTo)(void* user, double x1, double y1, double x2, double y2, double x3, double y3) = nullptr;
    void (*ellipse)(void* user, double cx, double cy, double rx, double ry) = nullptr;
    void (*arc)(void* user, double cx, double cy, double r, double ry, double a0, double a1, double ratio) = nullptr;
    void (*text)(void* user, const CDV_FileGraphtecGsd_Text& text) = nullptr;
    void (*image)(void* user, const CDV_FileGraphtecGsd_Image& image) = nullptr;
    void (*closePath)(void* user) = nullptr;
};

// A shape record of class 4: four reference points, the points received, a counter and the
// closed flag. The subclasses take their own attributes first.
class CDV_FileGraphtecGsd_Shape
{
public:
    virtual ~CDV_FileGraphtecGsd_Shape() = default;
    // Empties the point list; counter 0, closed false.
    virtual void Reset();
    // Whether the attribute was taken. The base takes 4 (stroke colour), 10 (a point), 22 (the
    // closed flag) and 64 to 67 (reference points).
    virtual bool ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader, CDV_FileGraphtecGsd_ReadState& state);

    SDV_GsdPoint m_RefPoints[4];
    std::vector<SDV_GsdPoint> m_Points;
    int64_t m_nCounter = 0;
    uint8_t m_bClosed = 0;

protected:
    // Appends a point unless the record already holds its cap; false then.
    bool AppendPoint(const SDV_GsdPoint& point);
};

// Kind 0: every point from the second on draws the whole list as an open path.
class CDV_FileGraphtecGsd_Line : public CDV_FileGraphtecGsd_Shape
{
public:
    bool ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader, CDV_FileGraphtecGsd_ReadState& state) override;
};

// Kind 1: attribute 11 gives the vertex count, each attribute 12 draws a line to its point and
// the last one closes or ends the path.
class CDV_FileGraphtecGsd_Polyline : public CDV_FileGraphtecGsd_Shape
{
public:
    bool ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader, CDV_FileGraphtecGsd_ReadState& state) override;
};

// Kind 5: a cubic B-spline, drawn as Bézier pieces once its expected knots have all arrived.
class CDV_FileGraphtecGsd_Spline : public CDV_FileGraphtecGsd_Shape
{
public:
    void Reset() override;
    bool ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader, CDV_FileGraphtecGsd_ReadState& state) override;

    int64_t m_nValue13 = 0;
    int64_t m_nValue15 = 0;
    int64_t m_nKnotCount = 0;  // k, the knots expected
    std::vector<SDV_GsdPoint> m_ControlPoints;
    std::vector<double> m_Knots;
    bool m_bDrawn = false;  // the spline is drawn once

private:
    void Emit(CDV_FileGraphtecGsd& reader);
};

// Kind 7: every point from the fourth on draws the first four as a closed path.
class CDV_FileGraphtecGsd_Rect : public CDV_FileGraphtecGsd_Shape
{
public:
    bool ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader, CDV_FileGraphtecGsd_ReadState& state) override;
};

// Kind 9: drawn exactly as the rectangle (the corners are not rounded).
class CDV_FileGraphtecGsd_RoundedRect : public CDV_FileGraphtecGsd_Rect
{
};

// Kind 4: centre, radii, angles and the radius ratio; drawn by its closed flag (attribute 22).
class CDV_FileGraphtecGsd_Arc : public CDV_FileGraphtecGsd_Shape
{
public:
    void Reset() override;
    bool ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader, CDV_FileGraphtecGsd_ReadState& state) override;

    std::vector<double> m_Angles;
    double m_dRatio = 1.0;
};

// Kind 6: a text with its box, font name and four stored integers; attribute 38 hands it on.
class CDV_FileGraphtecGsd_Text : public CDV_FileGraphtecGsd_Shape
{
public:
    void Reset() override;
    bool ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader, CDV_FileGraphtecGsd_ReadState& state) override;
    // The text as UTF-16 code units: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
    std::u16string GetCharacters() const;

    double m_Box[4] = {0.0, 0.0, 0.0, 0.0};  // left, top, width, height (millimetres)
    int64_t m_nValue33 = 0;
    int64_t m_nValue37 = 0;
    int64_t m_Value38[2] = {0, 0};
    CDV_String m_Text;
    CDV_String m_FontName;
};

// Kind 8: takes every attribute while it is current; attribute 50 reads the pixel block.
class CDV_FileGraphtecGsd_Image : public CDV_FileGraphtecGsd_Shape
{
public:
    CDV_FileGraphtecGsd_Image();
    ~CDV_FileGraphtecGsd_Image() override;
    bool ReadAttribute(int attribute, CDV_FileGraphtecGsd& reader, CDV_FileGraphtecGsd_ReadState& state) override;
    // Reads width, height, bits per pixel, one dropped u16 and the rows (padded to four bytes,
    // blue-green-red in the file) into a 24-bit bitmap. Only 24 and 32 bits per pixel are
    // accepted, and at most kDV_GsdMaxImagePixels pixels; false (no bitmap) otherwise.
    bool ReadPixels(CDV_FileGraphtecGsd& reader);

    double m_dX = 0.0;  // inches
    double m_dY = 0.0;
    double m_dWidth = 0.0;  // millimetres
    double m_dHeight = 0.0;
    int64_t m_nValue49 = 0;
    std::unique_ptr<CDV_Image> m_pBitmap;
};

// The state of reading one file's records: the value queues of the record being read (taking
// from an empty queue gives 0), the string value, the current shape and image records and the
// page size with the further document settings.
class CDV_FileGraphtecGsd_ReadState
{
public:
    explicit CDV_FileGraphtecGsd_ReadState(CDV_FileGraphtecGsd* reader) : m_pReader(reader) {}

    int64_t TakeInteger();
    double TakeReal();
    // Two reals, stored turned: (x, H - y).
    SDV_GsdPoint TakePoint();

    CDV_FileGraphtecGsd* m_pReader;
    std::deque<int64_t> m_IntegerQueue;
    std::deque<double> m_RealQueue;
    CDV_String m_StringValue;
    std::unique_ptr<CDV_FileGraphtecGsd_Shape> m_pShape;
    std::unique_ptr<CDV_FileGraphtecGsd_Image> m_pImage;
    double m_dPageWidth = 1.0;
    double m_dPageHeight = 1.0;
    int64_t m_nSettings1 = 0;  // document settings attribute 1
    int64_t m_nClass8Value38 = 0;
    double m_dClass8Value37 = 0.0;
    double m_dClass8Value36 = 0.0;
};

// The reader of one GSD file.
class CDV_FileGraphtecGsd
{
public:
    CDV_FileGraphtecGsd();
    ~CDV_FileGraphtecGsd();
    CDV_FileGraphtecGsd(const CDV_FileGraphtecGsd&) = delete;
    CDV_FileGraphtecGsd& operator=(const CDV_FileGraphtecGsd&) = delete;

    // Opens the whole file, checks the header and parses the records, calling the callbacks.
    // False with status 2 (cannot open), 3 (no signature: nothing is called), 4 (file too large)
    // or 5 (more drawing than kDV_GsdMaxEmittedPoints: the parse stopped there). True otherwise.
    bool Read(const CDV_Path& path);
    // The same over bytes in memory.
    bool ReadMemory(const void* bytes, size_t size);

    // Parses records from the byte reader's position until no bytes remain or class 16.
    void ParseRecords();

    // Counts drawn points; false (and the parse stops) once the cap is passed.
    bool Spend(int64_t points);
    bool IsStopped() const { return m_bStopped; }

    void* m_pUser = nullptr;
    SDV_GsdCallbacks m_Callbacks;
    std::vector<std::unique_ptr<CDV_FileGraphtecGsd_ReadState>> m_ReadStates;
    CDV_FileGraphtecGsd_Reader m_File;  // header, pages and the byte reader
    int m_nStatus = kDV_GsdStatusOk;

    CDV_BitReaderLittleEndian& Bytes() { return m_File.m_Reader; }

private:
    void ReadValues(CDV_FileGraphtecGsd_ReadState& state);
    void ReadShapeAttribute(int attribute, CDV_FileGraphtecGsd_ReadState& state);
    bool Finish(bool opened);

    int64_t m_nSpent = 0;
    bool m_bStopped = false;
};

// Decodes text bytes: as UTF-8 when they are valid UTF-8, else as Windows-1252.
std::u16string DecodeGsdText(const std::string& bytes);
