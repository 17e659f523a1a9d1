#include "formats/fcm/CDV_VrimFcmFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/CDV_FileReplacement.h"

namespace {

// Size of the file header and of the fixed words of a piece block before its path count.
constexpr int64_t kHeaderBytes = 12;
constexpr int64_t kPieceHeadBytes = 5 * 4 + 6 * 4 + 5 * 4 + 4;
// The smallest path record: length, 4, flag word and three count words.
constexpr int64_t kPathHeadBytes = 6 * 4;
// The longest name the preview block can count in its one-byte field.
constexpr size_t kMaxNameChars = 255;
// The largest preview image taken into a file.
constexpr size_t kMaxPreviewBytes = 16u * 1024 * 1024;

const uint8_t kMagic[8] = {'#', 'F', 'C', 'M', '0', '1', '0', '0'};
const uint8_t kVersion[4] = {0x01, 0x84, 0xD7, 0x17};
const uint8_t kPreviewFlags[8] = {0x01, 0x20, 0x00, 0x01, 0x20, 0x00, 0x03, 0x03};

// Decodes valid UTF-8 into code points (the text went through MakeValidUtf8 first).
std::vector<uint32_t> CodePoints(const std::string& utf8)
{
  std::vector<uint32_t> out;
  for (size_t i = 0; i < utf8.size();)
  {
    const uint8_t c = static_cast<uint8_t>(utf8[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 3 ? (c & 0x07u) : extra == 2 ? (c & 0x0Fu) : extra == 1 ? (c & 0x1Fu) : c;
    ++i;
    for (; extra > 0 && i < utf8.size(); --extra, ++i)
      cp = (cp << 6) | (static_cast<uint8_t>(utf8[i]) & 0x3Fu);
    out.push_back(cp);
  }
  return out;
}

// The byte length of the first `count` characters of valid UTF-8.
size_t PrefixBytes(const std::string& utf8, size_t count)
{
  size_t i = 0;
  for (size_t n = 0; n < count && i < utf8.size(); ++n)
  {
    ++i;
    while (i < utf8.size() && (static_cast<uint8_t>(utf8[i]) & 0xC0) == 0x80)
      ++i;
  }
  return i;
}

// True when `count` records of at least `bytesEach` bytes fit into what the reader has left.
bool CountFits(const CDV_BitReader& reader, int64_t count, int64_t bytesEach)
{
  return count >= 0 && count <= reader.GetRemaining() / bytesEach;
}

bool WriteAllToStream(const CDV_BitStream& bytes, FILE* stream)
{
  if (stream == nullptr)
    return false;
  const size_t size = bytes.GetByteSize();
  if (size > 0 && std::fwrite(bytes.GetBuffer(), 1, size, stream) != size)
    return false;
  return std::fflush(stream) == 0 && std::ferror(stream) == 0;
}

}  // namespace

namespace {

// The ends of the signed 32-bit words, and the largest float within them.
constexpr double kFcmLargestWord = 2147483647.0;
constexpr double kFcmSmallestWord = -2147483648.0;
constexpr double kFcmLargestFloat = 2147483520.0;

// The value within [low, high]; 0 when it is not finite.
double FcmWithin(double value, double low, double high)
{
  return std::isfinite(value) ? std::clamp(value, low, high) : 0.0;
}

}  // namespace

int64_t FcmRound(double value)
{
  const double rounded = value >= 0.0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
  return static_cast<int64_t>(FcmWithin(rounded, kFcmSmallestWord, kFcmLargestWord));
}

int64_t FcmTruncate(double value)
{
  return static_cast<int64_t>(FcmWithin(std::trunc(value), kFcmSmallestWord, kFcmLargestWord));
}

float FcmFloat(double value)
{
  return static_cast<float>(FcmWithin(value, -kFcmLargestFloat, kFcmLargestFloat));
}

int64_t FcmFlagWord(bool closed, int cutAction)
{
  const int64_t closedFlag = closed ? 1 : 0;
  if (cutAction == 3)
    return closedFlag ^ 7;
  if (cutAction == 1)
    return closedFlag ^ 5;
  return closedFlag ^ 3;
}

void FcmPieceName(int64_t k, char name[3])
{
  name[0] = static_cast<char>('A' + k / 100);
  const int64_t rest = k % 100;
  name[1] = static_cast<char>('0' + rest / 10);
  name[2] = static_cast<char>('0' + rest % 10);
}

std::vector<uint8_t> FcmBlankPreviewBmp()
{
  const int stride = ((kVrimFcmPreviewWidth + 31) / 32) * 4;
  CDV_BitStreamLittleEndian s;
  s.WriteByte('B');
  s.WriteByte('M');
  s.WriteInt32(0);
  s.WriteInt32(0);
  s.WriteInt32(62);
  s.WriteInt32(40);
  s.WriteInt32(kVrimFcmPreviewWidth);
  s.WriteInt32(kVrimFcmPreviewHeight);
  s.WriteInt16(1);
  s.WriteInt16(1);
  for (int i = 0; i < 4; ++i)  // compression, image size, resolutions
    s.WriteInt32(0);
  s.WriteInt32(2);
  s.WriteInt32(2);
  s.WriteInt32(0);           // black
  s.WriteInt32(0xFFFFFFFF);  // white
  std::vector<uint8_t> row(stride, 0);
  for (int x = 0; x < kVrimFcmPreviewWidth; ++x)
    row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  for (int y = 0; y < kVrimFcmPreviewHeight; ++y)
    s.WriteBytes(row.data(), row.size());
  return std::vector<uint8_t>(s.GetBuffer(), s.GetBuffer() + s.GetByteSize());
}

// ---------------------------------------------------------------------------------------------
// Segment, path and piece
// ---------------------------------------------------------------------------------------------

void CDV_VrimFcmSegment::AddPoint(double x, double y)
{
  AddPointMm(x * 25.4, y * 25.4);
}

void CDV_VrimFcmSegment::AddPointMm(double x, double y)
{
  double cx = 0.0, cy = 0.0;
  if (m_pOwnerPath != nullptr && m_pOwnerPath->m_pOwnerPiece != nullptr)
  {
    cx = m_pOwnerPath->m_pOwnerPiece->GetCenterX();
    cy = m_pOwnerPath->m_pOwnerPiece->GetCenterY();
  }
  m_vPoints.push_back({FcmUnitsFromMm(x - cx), FcmUnitsFromMm(y - cy)});
}

bool CDV_VrimFcmSegment::Write(CDV_BitStream& stream) const
{
  bool ok = stream.WriteInt32(m_nType);
  if (m_nType == 0)
    ok = ok && stream.WriteInt32(static_cast<int64_t>(m_vPoints.size()));
  else if (m_nType == 1)
    ok = ok && stream.WriteInt32(static_cast<int64_t>(m_vPoints.size() / 3));
  for (const CDV_VrimFcmPoint& p : m_vPoints)
    ok = ok && stream.WriteInt32(p.x) && stream.WriteInt32(p.y);
  return ok;
}

CDV_VrimFcmPath::~CDV_VrimFcmPath()
{
  for (CDV_VrimFcmSegment* segment : m_vSegments)
    delete segment;
}

void CDV_VrimFcmPath::AddSegment(CDV_VrimFcmSegment* segment)
{
  if (segment == nullptr)
    return;
  segment->m_pOwnerPath = this;
  m_vSegments.push_back(segment);
}

CDV_VrimFcmSegment* CDV_VrimFcmPath::GetLastSegment() const
{
  return m_vSegments.empty() ? nullptr : m_vSegments.back();
}

void CDV_VrimFcmPath::SetStartPoint(double x, double y)
{
  SetStartPointMm(x * 25.4, y * 25.4);
}

void CDV_VrimFcmPath::SetStartPointMm(double x, double y)
{
  double cx = 0.0, cy = 0.0;
  if (m_pOwnerPiece != nullptr)
  {
    cx = m_pOwnerPiece->GetCenterX();
    cy = m_pOwnerPiece->GetCenterY();
  }
  m_nStartX = FcmUnitsFromMm(x - cx);
  m_nStartY = FcmUnitsFromMm(y - cy);
}

void CDV_VrimFcmPath::SetCircleRadius(double r)
{
  m_nRadius = FcmTruncate(r * 100.0 + 0.5);
  m_nFlags |= kVrimFcmCircle;
}

bool CDV_VrimFcmPath::Write(CDV_BitStream& stream) const
{
  bool ok = stream.WriteInt32(4) && stream.WriteInt32(m_nFlags);
  if (m_nFlags & kVrimFcmCircle)
    return ok && stream.WriteInt32(0) && stream.WriteInt32(1) && stream.WriteInt32(m_nRadius) &&
           stream.WriteInt32(m_nStartX) && stream.WriteInt32(m_nStartY);
  ok = ok && stream.WriteInt32(static_cast<int64_t>(m_vSegments.size())) && stream.WriteInt32(0);
  const uint8_t closedWord[4] = {0, 0, 0, static_cast<uint8_t>((m_nFlags & kVrimFcmOpen) ? 0x00 : 0x3F)};
  ok = ok && stream.WriteBytes(closedWord, 4) && stream.WriteInt32(m_nStartX) &&
       stream.WriteInt32(m_nStartY);
  for (const CDV_VrimFcmSegment* segment : m_vSegments)
    ok = ok && segment->Write(stream);
  return ok;
}

CDV_VrimFcmPiece::~CDV_VrimFcmPiece()
{
  for (CDV_VrimFcmPath* path : m_vPaths)
    delete path;
}

void CDV_VrimFcmPiece::AddPath(CDV_VrimFcmPath* path)
{
  if (path == nullptr)
    return;
  path->m_pOwnerPiece = this;
  m_vPaths.push_back(path);
}

bool CDV_VrimFcmPiece::Write(CDV_BitStream& stream, CDV_VrimFcmDocument& document) const
{
  bool ok = stream.WriteInt32(0) && stream.WriteInt32(0) &&
            stream.WriteInt32(FcmTruncate((m_dRight - m_dLeft) * 100.0)) &&
            stream.WriteInt32(FcmTruncate((m_dBottom - m_dTop) * 100.0)) && stream.WriteInt32(1);
  const float transform[6] = {1.0f, 0.0f, 0.0f, 1.0f, FcmFloat(GetCenterX() * 100.0), FcmFloat(GetCenterY() * 100.0)};
  for (float value : transform)
    ok = ok && stream.WriteFloat(value);
  ok = ok && stream.WriteInt32(0) && stream.WriteInt32(0) && stream.WriteInt32(4) &&
       stream.WriteInt32(4) && stream.WriteByte(1);
  char name[3];
  FcmPieceName(document.m_nPieceCounter++, name);
  ok = ok && stream.WriteBytes(name, 3) && stream.WriteInt32(static_cast<int64_t>(m_vPaths.size()));
  for (const CDV_VrimFcmPath* path : m_vPaths)
  {
    CDV_BitStreamLittleEndian record;
    ok = ok && path->Write(record) && stream.WriteInt32(static_cast<int64_t>(record.GetByteSize())) &&
         stream.AppendStream(record);
  }
  return ok;
}

bool CDV_VrimFcmPiece::Read(CDV_VrimFcmFile& file)
{
  CDV_BitReader& r = file.m_Reader;
  if (r.GetRemaining() < kPieceHeadBytes)
    return false;
  r.Skip(5 * 4);
  float transform[6];
  for (float& value : transform)
    value = r.ReadFloat();
  const double cx = transform[4];
  const double cy = transform[5];
  r.Skip(5 * 4);
  const int64_t pathCount = r.ReadInt32();
  if (!CountFits(r, pathCount, kPathHeadBytes))
    return false;
  file.CallBeginPiece();
  for (int64_t i = 0; i < pathCount; ++i)
  {
    if (r.GetRemaining() < kPathHeadBytes)
      return false;
    r.ReadInt32();  // record length
    r.ReadInt32();  // 4
    const int64_t flags = r.ReadInt32();
    const int64_t segments = r.ReadInt32();
    const int64_t k = r.ReadInt32();
    const int64_t v = r.ReadInt32();
    if (flags & kVrimFcmCircle)
    {
      if (!CountFits(r, k, 8))
        return false;
      for (int64_t j = 0; j < k; ++j)
      {
        const int64_t x = r.ReadInt32();
        const int64_t y = r.ReadInt32();
        file.CallAddCircle(static_cast<double>(v), x + cx, y + cy);
      }
      continue;
    }
    // Every segment needs its type and count words.
    if (r.GetRemaining() < 8 || !CountFits(r, segments, 8))
      return false;
    const int64_t sx = r.ReadInt32();
    const int64_t sy = r.ReadInt32();
    file.CallMoveTo(sx + cx, sy + cy);
    for (int64_t s = 0; s < segments; ++s)
    {
      if (r.GetRemaining() < 8)
        return false;
      const int64_t type = r.ReadInt32();
      const int64_t count = r.ReadInt32();
      if (type == 1)
      {
        if (!CountFits(r, count, 24))
          return false;
        for (int64_t c = 0; c < count; ++c)
        {
          int64_t v6[6];
          for (int64_t& value : v6)
            value = r.ReadInt32();
          file.CallCurveTo(v6[0] + cx, v6[1] + cy, v6[2] + cx, v6[3] + cy, v6[4] + cx, v6[5] + cy);
        }
      }
      else if (type == 0)
      {
        if (!CountFits(r, count, 8))
          return false;
        for (int64_t c = 0; c < count; ++c)
        {
          const int64_t x = r.ReadInt32();
          const int64_t y = r.ReadInt32();
          file.CallLineTo(x + cx, y + cy);
        }
      }
      else
      {
        return false;
      }
    }
  }
  file.CallEndPiece();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Document
// ---------------------------------------------------------------------------------------------

CDV_VrimFcmDocument::~CDV_VrimFcmDocument()
{
  for (CDV_VrimFcmPiece* piece : m_vPieces)
    delete piece;
}

void CDV_VrimFcmDocument::AddPiece(CDV_VrimFcmPiece* piece)
{
  if (piece != nullptr)
    m_vPieces.push_back(piece);
}

bool CDV_VrimFcmDocument::WritePreviewBlock(CDV_VrimFcmFile& file, CDV_BitStream& stream)
{
  // The name: cut to what the one-byte count can say, its first 8 UTF-8 bytes, and all of its
  // characters as 16-bit values.
  const std::string whole = MakeValidUtf8(m_strName.GetBuffer(), m_strName.GetLength());
  const std::string name = whole.substr(0, PrefixBytes(whole, kMaxNameChars));
  const std::vector<uint32_t> chars = CodePoints(name);

  std::vector<uint8_t> image;
  size_t size = 0;
  if (!file.m_PreviewPath.IsEmpty())
  {
    std::unique_ptr<unsigned char[]> bytes(file.m_PreviewPath.ReadFile(&size));
    if (bytes && size >= 6 && size <= kMaxPreviewBytes)
      image.assign(bytes.get(), bytes.get() + size);
  }
  if (image.empty())
    image = FcmBlankPreviewBmp();
  const uint32_t imageSize = static_cast<uint32_t>(image.size());
  for (int i = 0; i < 4; ++i)
    image[2 + i] = static_cast<uint8_t>(imageSize >> (8 * i));

  uint8_t shortName[8] = {0};
  std::memcpy(shortName, name.data(), name.size() < 8 ? name.size() : 8);
  const int64_t length = 8 + 1 + 2 * static_cast<int64_t>(chars.size()) + 8 + 4 + imageSize + 8;
  bool ok = stream.WriteInt32(length) && stream.WriteBytes(shortName, 8) &&
            stream.WriteByte(static_cast<uint32_t>(chars.size() & 0xFF));
  for (uint32_t c : chars)
    ok = ok && stream.WriteInt16(c & 0xFFFF);
  return ok && stream.WriteBytes(kPreviewFlags, 8) && stream.WriteInt32(imageSize) &&
         stream.WriteBytes(image.data(), image.size()) && stream.WriteBytes("1WEB", 4) &&
         stream.WriteInt32(200);
}

bool CDV_VrimFcmDocument::WritePreviewBlock(CDV_VrimFcmFile& file, FILE* stream)
{
  CDV_BitStreamLittleEndian block;
  return WritePreviewBlock(file, block) && WriteAllToStream(block, stream);
}

bool CDV_VrimFcmDocument::Serialize(CDV_VrimFcmFile& file, CDV_BitStream& out)
{
  m_strName = file.m_strName;
  m_nPieceCounter = 1;
  bool ok = out.WriteBytes(kMagic, 8) && out.WriteBytes(kVersion, 4) && WritePreviewBlock(file, out);
  const int64_t pieceCount = static_cast<int64_t>(m_vPieces.size());
  const int64_t layout[7] = {16, 0, 29667, m_bLongMat == 1 ? 60360 : 29880, 700, pieceCount, 0};
  for (int64_t word : layout)
    ok = ok && out.WriteInt32(word);

  CDV_BitStreamLittleEndian table, pieces;
  for (const CDV_VrimFcmPiece* piece : m_vPieces)
  {
    ok = ok && piece->Write(pieces, *this) &&
         table.WriteInt32(static_cast<int64_t>(pieces.GetByteSize()));
  }
  ok = ok && table.WriteInt32(pieceCount);
  for (int64_t i = 0; i < pieceCount; ++i)
    ok = ok && table.WriteInt16(i);
  return ok && out.AppendStream(table) && out.AppendStream(pieces);
}

bool CDV_VrimFcmDocument::Write(CDV_VrimFcmFile& file, FILE* stream)
{
  CDV_BitStreamLittleEndian bytes;
  return Serialize(file, bytes) && WriteAllToStream(bytes, stream);
}

bool CDV_VrimFcmDocument::Read(CDV_VrimFcmFile& file)
{
  CDV_BitReader& r = file.m_Reader;
  const uint8_t magic[4] = {r.ReadByte(), r.ReadByte(), r.ReadByte(), r.ReadByte()};
  if (magic[0] != '#' || (magic[1] != 'F' && magic[1] != 'V') || magic[2] != 'C' || magic[3] != 'M')
    return false;
  if (r.GetRemaining() < kHeaderBytes - 4 + 4 + 8 + 1)
    return false;
  r.Skip(4);
  r.ReadInt32();  // header value
  r.ReadInt32();  // preview block length
  r.Skip(8);
  const int64_t nameChars = r.ReadByte();
  if (!CountFits(r, nameChars, 2))
    return false;
  r.Skip(2 * nameChars);

  bool marker = false;
  uint16_t word = 0;
  for (int i = 0; i < 20 && !marker; ++i)
  {
    word = r.ReadInt16();
    marker = word == 0x0303 || word == 0x0403;
  }
  if (!marker && word == 0)
    return false;

  const int64_t imageBytes = r.ReadInt32();
  if (!CountFits(r, imageBytes, 1))
    return false;
  r.Skip(imageBytes);
  if (r.GetRemaining() < 4 + 8 * 4)
    return false;
  r.Skip(4);
  int64_t words[7];
  for (int64_t& w : words)
    w = r.ReadInt32();
  r.ReadInt32();
  const int64_t pieceCount = words[6];
  // Each piece needs its offset word and its fixed head.
  if (!CountFits(r, pieceCount, 4 + kPieceHeadBytes))
    return false;
  r.Skip(4 * pieceCount);
  const int64_t indexCount = r.ReadInt32();
  if (!CountFits(r, indexCount, 2))
    return false;
  r.Skip(2 * indexCount);
  for (int64_t i = 0; i < pieceCount; ++i)
  {
    if (!CDV_VrimFcmPiece::Read(file))
      return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// File
// ---------------------------------------------------------------------------------------------

bool CDV_VrimFcmFile::Write(const CDV_Path& path)
{
  CDV_BitStreamLittleEndian bytes;
  if (!m_Document.Serialize(*this, bytes))
    return false;
  CDV_FileReplacement out;
  if (!out.Begin(path.GetPathString()))
    return false;
  if (!out.Write(bytes.GetBuffer(), bytes.GetByteSize()))
    return false;
  return out.Commit(true);
}

bool CDV_VrimFcmFile::Read(const CDV_Path& path)
{
  m_nStatus = kVrimFcmStatusOk;
  m_bParsed = false;
  if (!m_Reader.OpenFile(path, kDV_BitReaderWhole))
  {
    m_nStatus = kVrimFcmStatusCannotOpen;
    return false;
  }
  m_bParsed = CDV_VrimFcmDocument::Read(*this);
  m_Reader.Close();
  return true;
}

void CDV_VrimFcmFile::CallBeginPiece() const
{
  if (m_Callbacks.BeginPiece)
    m_Callbacks.BeginPiece(m_Callbacks.m_pUserData);
}

void CDV_VrimFcmFile::CallEndPiece() const
{
  if (m_Callbacks.EndPiece)
    m_Callbacks.EndPiece(m_Callbacks.m_pUserData);
}

void CDV_VrimFcmFile::CallMoveTo(double x, double y) const
{
  if (m_Callbacks.MoveTo)
    m_Callbacks.MoveTo(m_Callbacks.m_pUserData, x, y);
}

void CDV_VrimFcmFile::CallLineTo(double x, double y) const
{
  if (m_Callbacks.LineTo)
    m_Callbacks.LineTo(m_Callbacks.m_pUserData, x, y);
}

void CDV_VrimFcmFile::CallCurveTo(double x1, double y1, double x2, double y2, double x3, double y3) const
{
  if (m_Callbacks.CurveTo)
    m_Callbacks.CurveTo(m_Callbacks.m_pUserData, x1, y1, x2, y2, x3, y3);
}

void CDV_VrimFcmFile::CallAddCircle(double radius, double x, double y) const
{
  if (m_Callbacks.AddCircle)
    m_Callbacks.AddCircle(m_Callbacks.m_pUserData, radius, x, y);
}
