// The FCM cut file of the ScanNCut cutters: the in-memory records the writer serialises, the
// writer, and the reader that reports a file's pieces through callbacks.
//
// File coordinates are signed 32-bit hundredths of a millimetre (2540 to the inch), point
// coordinates relative to the centre of the piece that holds them; everything is little-endian.
// A millimetre value becomes a file coordinate by multiplying by 100 and rounding half away
// from zero.
//
// The reader trusts nothing in the file: it stops at the end of the data, and every count it
// reads must fit into the bytes that are left, so a damaged or crafted file ends the read
// instead of running a loop of billions of steps.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_VrimFcmDocument;
class CDV_VrimFcmFile;
class CDV_VrimFcmPath;
class CDV_VrimFcmPiece;

// Bits of a path's flag word.
constexpr int64_t kVrimFcmOpen = 0x01;
constexpr int64_t kVrimFcmCircle = 0x10;

// The size of the preview picture every file carries, in pixels.
constexpr int kVrimFcmPreviewWidth = 92;
constexpr int kVrimFcmPreviewHeight = 100;

// The three checked conversions through which every measurement goes into the file's words and
// floats, so that no number of the file is infinite, not a number or beyond its field: a value
// that is not finite becomes 0, one beyond the signed 32-bit range of the words the nearest end
// of it (the floats keep within the same range).
//
// Rounds half away from zero to a whole number.
int64_t FcmRound(double value);
// Cuts towards zero to a whole number.
int64_t FcmTruncate(double value);
// The value as a single float.
float FcmFloat(double value);
// A millimetre value as a file coordinate.
inline int64_t FcmUnitsFromMm(double mm) { return FcmRound(mm * 100.0); }
// The flag word of a path: closed or open, and the object's cut action (3 cut only, 1 draw,
// anything else cut).
int64_t FcmFlagWord(bool closed, int cutAction);
// The three-character name of the k-th piece of a file ("A01" ... "A99", "B00", ...).
void FcmPieceName(int64_t k, char name[3]);
// The bytes of a blank (all white) 92 x 100 one-bit BMP preview.
std::vector<uint8_t> FcmBlankPreviewBmp();

struct CDV_VrimFcmPoint
{
  int64_t x = 0;
  int64_t y = 0;
};

class CDV_VrimFcmSegment
{
public:
  CDV_VrimFcmSegment() = default;
  explicit CDV_VrimFcmSegment(int64_t type) : m_nType(type) {}

  // A point in inches of the document, made relative to the owner piece's centre.
  void AddPoint(double x, double y);
  // The same in millimetres.
  void AddPointMm(double x, double y);
  // Type, the count word for types 0 and 1, then the points.
  bool Write(CDV_BitStream& stream) const;

  int64_t m_nType = 0;                     // 0 straight lines, 1 cubic curves
  std::vector<CDV_VrimFcmPoint> m_vPoints;  // file coordinates; three per curve
  CDV_VrimFcmPath* m_pOwnerPath = nullptr;
};

class CDV_VrimFcmPath
{
public:
  CDV_VrimFcmPath() = default;
  ~CDV_VrimFcmPath();
  CDV_VrimFcmPath(const CDV_VrimFcmPath&) = delete;
  CDV_VrimFcmPath& operator=(const CDV_VrimFcmPath&) = delete;

  // Takes the segment over; null is ignored.
  void AddSegment(CDV_VrimFcmSegment* segment);
  CDV_VrimFcmSegment* GetLastSegment() const;

  // The start point (the centre of a circle), in inches and in millimetres of the document.
  void SetStartPoint(double x, double y);
  void SetStartPointMm(double x, double y);
  // Makes the path a circle of radius `r` millimetres.
  void SetCircleRadius(double r);

  // The circle form or the line-and-curve form.
  bool Write(CDV_BitStream& stream) const;

  int64_t m_nFlags = 2;
  int64_t m_nStartX = 0;
  int64_t m_nStartY = 0;
  int64_t m_nRadius = 0;
  std::vector<CDV_VrimFcmSegment*> m_vSegments;  // owned
  double m_dLeft = 0.0;  // bounds in millimetres (kept for the exporter, never written)
  double m_dTop = 0.0;
  double m_dRight = 0.0;
  double m_dBottom = 0.0;
  CDV_VrimFcmPiece* m_pOwnerPiece = nullptr;
};

class CDV_VrimFcmPiece
{
public:
  CDV_VrimFcmPiece() = default;
  ~CDV_VrimFcmPiece();
  CDV_VrimFcmPiece(const CDV_VrimFcmPiece&) = delete;
  CDV_VrimFcmPiece& operator=(const CDV_VrimFcmPiece&) = delete;

  // Takes the path over; null is ignored.
  void AddPath(CDV_VrimFcmPath* path);
  double GetCenterX() const { return m_dLeft + (m_dRight - m_dLeft) / 2.0; }
  double GetCenterY() const { return m_dTop + (m_dBottom - m_dTop) / 2.0; }

  // The piece block, named by the document's piece counter (which then grows by one).
  bool Write(CDV_BitStream& stream, CDV_VrimFcmDocument& document) const;
  // Reads one piece block into the file's callbacks; false for a damaged piece (its begin
  // and earlier moves and lines stay reported, its end is not).
  static bool Read(CDV_VrimFcmFile& file);

  std::vector<CDV_VrimFcmPath*> m_vPaths;  // owned
  double m_dLeft = 0.0;  // bounding box in millimetres, document coordinates
  double m_dTop = 0.0;
  double m_dRight = 0.0;
  double m_dBottom = 0.0;
};

class CDV_VrimFcmDocument
{
public:
  CDV_VrimFcmDocument() = default;
  ~CDV_VrimFcmDocument();
  CDV_VrimFcmDocument(const CDV_VrimFcmDocument&) = delete;
  CDV_VrimFcmDocument& operator=(const CDV_VrimFcmDocument&) = delete;

  // Takes the piece over; null is ignored.
  void AddPiece(CDV_VrimFcmPiece* piece);

  // The whole file into `out`: header, preview block, layout words, tables, pieces. False when
  // memory runs out.
  bool Serialize(CDV_VrimFcmFile& file, CDV_BitStream& out);
  // The whole file into an open stream; false when any write to the stream fails.
  bool Write(CDV_VrimFcmFile& file, FILE* stream);
  // The preview block, with the file's preview image; an image that cannot be read is replaced
  // by a blank one, so that the file always reads back.
  bool WritePreviewBlock(CDV_VrimFcmFile& file, CDV_BitStream& stream);
  bool WritePreviewBlock(CDV_VrimFcmFile& file, FILE* stream);
  // Parses the file's reader into its callbacks; true when every piece was read.
  static bool Read(CDV_VrimFcmFile& file);

  CDV_String m_strName;
  int m_bLongMat = 0;                       // 1: the long mat's layout word
  std::vector<CDV_VrimFcmPiece*> m_vPieces;  // owned
  int64_t m_nPieceCounter = 1;
};

// What the reader reports; coordinates are absolute hundredths of a millimetre.
struct CDV_VrimFcmCallbacks
{
  void* m_pUserData = nullptr;
  void (*BeginPiece)(void* user) = nullptr;
  void (*EndPiece)(void* user) = nullptr;
  void (*MoveTo)(void* user, double x, double y) = nullptr;
  void (*LineTo)(void* user, double x, double y) = nullptr;
  void (*CurveTo)(void* user, double x1, double y1, double x2, double y2, double x3,
                  double y3) = nullptr;
  void (*AddCircle)(void* user, double radius, double x, double y) = nullptr;
};

// Read status values.
constexpr int kVrimFcmStatusOk = 0;
constexpr int kVrimFcmStatusCannotOpen = 2;

class CDV_VrimFcmFile
{
public:
  CDV_VrimFcmFile() = default;
  ~CDV_VrimFcmFile() = default;
  CDV_VrimFcmFile(const CDV_VrimFcmFile&) = delete;
  CDV_VrimFcmFile& operator=(const CDV_VrimFcmFile&) = delete;

  // Writes the document to `path`, replacing the file there only once the whole file is
  // written. False when the file cannot be made or a write fails (the old file then stays).
  bool Write(const CDV_Path& path);
  // Reads the file at `path` into the callbacks. False, with status 2 and no callback made,
  // when it cannot be opened; true otherwise, whatever the parse found (see LastParseResult).
  bool Read(const CDV_Path& path);
  // Parses the open reader (Read does this).
  bool Read() { return CDV_VrimFcmDocument::Read(*this); }
  // The same under the names the importer uses.
  bool Open(const CDV_Path& path) { return Read(path); }
  // Whether the last Read(path) parsed every piece.
  bool LastParseResult() const { return m_bParsed; }

  // Callback helpers (each does nothing when its callback is not set).
  void CallBeginPiece() const;
  void CallEndPiece() const;
  void CallMoveTo(double x, double y) const;
  void CallLineTo(double x, double y) const;
  void CallCurveTo(double x1, double y1, double x2, double y2, double x3, double y3) const;
  void CallAddCircle(double radius, double x, double y) const;

  CDV_Path m_PreviewPath;      // the BMP that becomes the preview
  CDV_String m_strName;        // copied into the document when writing starts
  CDV_VrimFcmCallbacks m_Callbacks;
  CDV_VrimFcmDocument m_Document;
  CDV_BitReaderLittleEndian m_Reader;
  int m_nStatus = kVrimFcmStatusOk;

private:
  bool m_bParsed = false;
};

// The file class under the name the FCM importer knows it by.
using CDV_FcmFile = CDV_VrimFcmFile;
