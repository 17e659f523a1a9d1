#include "library/LibraryShapeFile.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Zip.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "library/CDV_VrimShapeFileCipher.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontCharList.h"

namespace {

constexpr uint8_t kCurrentMagic[4] = {'V', 'R', 'I', 'M'};
constexpr uint8_t kBodyMagic[4] = {'L', 'C', 'U', 'T'};
// The smallest bytes a part takes: in the current header a name length and a value; in the
// older header a name length; in the body a name length and an object record.
constexpr int64_t kMinHeaderPartBytes = 2 + 4;
constexpr int64_t kMinOlderNameBytes = 2;
// The older shapes: four doubles and a subpath count.
constexpr int64_t kMinOlderShapeBytes = 4 * 8 + 4;
// Glyph slots of a font without a character table.
constexpr size_t kDefaultGlyphSlots = 255;

bool TakeU32(CDV_BitReader& reader, uint32_t& value)
{
  if (reader.GetRemaining() < 4)
    return false;
  value = static_cast<uint32_t>(reader.ReadInt32());
  return true;
}

// A 16-bit length and that many bytes; false when the data ends first.
bool TakeString(CDV_BitReader& reader, std::string& text)
{
  if (reader.GetRemaining() < 2)
    return false;
  const uint16_t length = reader.ReadInt16();
  if (reader.GetRemaining() < length)
    return false;
  text.assign(length, '\0');
  for (uint16_t i = 0; i < length; ++i)
    text[i] = static_cast<char>(reader.ReadByte());
  return true;
}

bool TakeMagic(CDV_BitReader& reader, const uint8_t (&magic)[4])
{
  if (reader.GetRemaining() < 4)
    return false;
  for (uint8_t expected : magic)
    if (reader.ReadByte() != expected)
      return false;
  return true;
}

uint32_t Crc32(const void* bytes, size_t length)
{
  static const uint8_t kNothing = 0;
  uint32_t value = 0;
  ComputeCrc32(length != 0 ? bytes : &kNothing, length, &value);
  return value;
}

uint32_t Crc32OfWord(uint32_t word)
{
  const uint8_t bytes[4] = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8),
                            static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 24)};
  return Crc32(bytes, 4);
}

bool SamePoints(const CDV_VrimObject* a, const CDV_VrimObject* b)
{
  const CDV_VrimPathList& pa = a->m_pathList;
  const CDV_VrimPathList& pb = b->m_pathList;
  if (pa.GetSubpathCount() != pb.GetSubpathCount())
    return false;
  for (int64_t s = 0; s < pa.GetSubpathCount(); ++s)
  {
    const CDV_VrimSubpath* sa = pa.GetSubpath(s);
    const CDV_VrimSubpath* sb = pb.GetSubpath(s);
    if (sa == nullptr || sb == nullptr || sa->GetPointCount() != sb->GetPointCount())
      return false;
    for (int p = 0; p < sa->GetPointCount(); ++p)
    {
      const CDV_VrimPathPoint* qa = sa->GetPoint(p);
      const CDV_VrimPathPoint* qb = sb->GetPoint(p);
      if (qa->m_dBaseX != qb->m_dBaseX || qa->m_dBaseY != qb->m_dBaseY ||
          qa->m_nType != qb->m_nType)
        return false;
    }
  }
  return true;
}

}  // namespace

ShapePartRecord::~ShapePartRecord()
{
  delete m_pObject;
}

bool IsSameGlyph(const CDV_VrimObject* a, const CDV_VrimObject* b)
{
  const auto* ga = dynamic_cast<const CDV_VrimObjectGlyph*>(a);
  const auto* gb = dynamic_cast<const CDV_VrimObjectGlyph*>(b);
  if (ga == nullptr || gb == nullptr)
    return false;
  return ga->m_dAscent == gb->m_dAscent && ga->m_dDescent == gb->m_dDescent &&
         ga->m_dLeading == gb->m_dLeading && ga->m_dLeftBearing == gb->m_dLeftBearing &&
         ga->m_dRightBearing == gb->m_dRightBearing &&
         ga->m_dAdvanceWidth == gb->m_dAdvanceWidth && SamePoints(ga, gb);
}

LibraryShapeFile::LibraryShapeFile() = default;

LibraryShapeFile::~LibraryShapeFile()
{
  Clear();
}

void LibraryShapeFile::Clear()
{
  m_Previews.clear();
  m_nScanned = 0;
  for (CDV_VrimObject* shape : m_Shapes)
    delete shape;
  m_Shapes.clear();
  for (ShapePartRecord* part : m_Parts)
    delete part;
  m_Parts.clear();
}

ShapePartRecord* LibraryShapeFile::GetPart(int64_t index) const
{
  if (index < 0 || index >= GetPartCount())
    return nullptr;
  return m_Parts[static_cast<size_t>(index)];
}

bool LibraryShapeFile::Fail(const char* why)
{
  m_strError = why;
  return false;
}

bool LibraryShapeFile::Load(const CDV_Path& path, bool deferred)
{
  m_strError.clear();
  std::ifstream file(path.GetPathString(), std::ios::binary | std::ios::ate);
  if (!file)
    return Fail("cannot open");
  const std::streamoff size = file.tellg();
  if (size < 0 || size > kMaxFileBytes)
    return Fail("too large");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.seekg(0);
  if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size))
    return Fail("cannot read");
  return LoadFromMemory(bytes.data(), bytes.size(), deferred);
}

bool LibraryShapeFile::ReadHeader(CDV_BitReader& reader, uint32_t& partCount)
{
  uint32_t reserved1 = 0, reserved2 = 0, flagsA = 0, version = 0, checkId = 0, checkFlags = 0,
           checkName = 0, flagsB = 0;
  std::string name;
  if (!TakeU32(reader, reserved1) || !TakeU32(reader, reserved2) || !TakeU32(reader, m_nId) ||
      !TakeString(reader, name) || !TakeU32(reader, flagsA) || !TakeU32(reader, version) ||
      !TakeU32(reader, checkId) || !TakeU32(reader, checkFlags) ||
      !TakeU32(reader, partCount) || !TakeU32(reader, checkName) || !TakeU32(reader, flagsB))
    return Fail("header ends early");
  m_nBodyVersion = version;
  // The name is checked as the program shows it: invalid UTF-8 replaced by U+FFFD (text up to
  // an embedded NUL).
  std::unique_ptr<char[]> valid(CDV_String::CreateValidUtf8Copy(name.c_str()));
  if (!valid)
    return Fail("name cannot be converted");
  m_strName.Assign(valid.get());
  if (checkId != Crc32OfWord(m_nId))
    return Fail("check of id");
  if (checkFlags != Crc32OfWord(flagsA))
    return Fail("check of flags A");
  if (checkName != Crc32(valid.get(), std::strlen(valid.get())))
    return Fail("check of name");
  return true;
}

bool LibraryShapeFile::LoadFromMemory(const uint8_t* bytes, size_t length, bool deferred)
{
  m_strError.clear();
  if (bytes == nullptr || length <= 3)
    return Fail("too short");
  if (static_cast<int64_t>(length) > kMaxFileBytes)
    return Fail("too large");
  if (std::memcmp(bytes, kCurrentMagic, 4) != 0)
  {
    std::vector<uint8_t> plain;
    std::string error;
    if (!DecodeOlderShapeFile(bytes, length, plain, &error))
      return Fail(error.c_str());
    return ParseOlder(plain);
  }

  CDV_BitReaderLittleEndian reader;
  if (!reader.OpenMemory(bytes, length, 0))
    return Fail("cannot read");
  reader.Skip(4);
  uint32_t partCount = 0;
  if (!ReadHeader(reader, partCount))
    return false;
  if (partCount > static_cast<uint64_t>(reader.GetRemaining()) / kMinHeaderPartBytes)
    return Fail("part count beyond the file");
  for (uint32_t i = 0; i < partCount; ++i)
  {
    std::string name;
    uint32_t value = 0;
    if (!TakeString(reader, name) || !TakeU32(reader, value))
      return Fail("parts end early");
    auto* part = new ShapePartRecord();
    part->m_strName.Assign(name.c_str());
    m_Parts.push_back(part);
  }
  uint32_t reserved = 0;
  if (!TakeU32(reader, reserved))
    return Fail("header ends early");
  if (deferred)
  {
    const uint8_t* body = bytes + reader.GetPosition();
    m_DeferredBody.assign(body, body + reader.GetRemaining());
    return true;
  }
  return ParseBody(reader);
}

bool LibraryShapeFile::ParseDeferred()
{
  if (m_DeferredBody.empty())
    return true;
  m_strError.clear();
  std::vector<uint8_t> body;
  body.swap(m_DeferredBody);
  CDV_BitReaderLittleEndian reader;
  if (!reader.OpenMemory(body.data(), body.size(), 0))
    return Fail("cannot read");
  return ParseBody(reader);
}

void LibraryShapeFile::AddNamedShape(CDV_VrimObject* object, const CDV_String& partName)
{
  object->SetName(partName.GetBuffer() != nullptr ? partName.GetBuffer() : "");
  object->SetSourceName(m_strName.GetBuffer() != nullptr ? m_strName.GetBuffer() : "");
  m_Shapes.push_back(object);
}

bool LibraryShapeFile::ParseBody(CDV_BitReader& reader)
{
  if (!TakeMagic(reader, kBodyMagic))
    return Fail("body without LCUT");
  if (m_Parts.size() > static_cast<uint64_t>(reader.GetRemaining()) / kMinHeaderPartBytes)
    return Fail("parts beyond the body");
  for (ShapePartRecord* part : m_Parts)
  {
    std::string name;
    if (!TakeString(reader, name))
      return Fail("body ends early");
    auto* group = new CDV_VrimObjectGroup();
    if (!group->ReadRecord(reader, m_nBodyVersion))
    {
      delete group;
      return Fail("shape cannot be read");
    }
    CDV_VrimObject* shape = group;
    if (group->GetChildCount() == 1)
    {
      CDV_VrimObject* child = group->GetChild(0);
      if (child != nullptr && group->RemoveChild(child, false, nullptr))
      {
        delete group;
        shape = child;
      }
    }
    AddNamedShape(shape, part->m_strName);
  }
  return true;
}

bool LibraryShapeFile::ParseOlder(const std::vector<uint8_t>& plain)
{
  CDV_BitReaderLittleEndian reader;
  if (plain.empty() || !reader.OpenMemory(plain.data(), plain.size(), 0))
    return Fail("older file empty");
  uint32_t partCount = 0;
  if (!ReadHeader(reader, partCount))
    return false;
  if (partCount > static_cast<uint64_t>(reader.GetRemaining()) /
                      (kMinOlderNameBytes + kMinOlderShapeBytes))
    return Fail("part count beyond the file");
  for (uint32_t i = 0; i < partCount; ++i)
  {
    std::string name;
    if (!TakeString(reader, name))
      return Fail("parts end early");
    auto* part = new ShapePartRecord();
    part->m_strName.Assign(name.c_str());
    m_Parts.push_back(part);
  }
  for (uint32_t i = 0; i < partCount; ++i)
  {
    if (reader.GetRemaining() < kMinOlderShapeBytes)
      return Fail("shapes end early");
    // Four doubles: the stored scale factors, one value not used, the units per inch; the
    // plain-points reader takes the last three, so the first is read here and the two factors
    // are put right afterwards.
    const double scaleX = reader.ReadDouble();
    auto* shape = new CDV_VrimObjectShape();
    if (!std::isfinite(scaleX) || !CDV_VrimObject::ReadLibraryShapePaths(shape, reader))
    {
      delete shape;
      return Fail("shape cannot be read");
    }
    const double scaleY = shape->Rare().m_dEmWidth;
    shape->SetRare(&CDV_VrimObjectRareFields::m_dEmWidth, scaleX);
    shape->SetRare(&CDV_VrimObjectRareFields::m_dEmHeight, scaleY);
    AddNamedShape(shape, m_Parts[i]->m_strName);
  }
  return true;
}

ShapePartRecord* LibraryShapeFile::AddSvgShape(const CDV_Path& path)
{
  CDV_VrimObjectImporterSvg importer;
  CDV_VrimObject* object = importer.ImportChecked(path, -1, 0);
  if (object == nullptr)
    return nullptr;
  auto* part = new ShapePartRecord();
  part->m_strName.Assign(path.GetFileName(kDV_FileNameNoExtension).c_str());
  part->m_pObject = object;
  m_Parts.push_back(part);
  return part;
}

bool LibraryShapeFile::InitFromFont(const CDV_VrimFont& font, bool fromCharacterMap,
                                    const CDV_ContentKey* contentKey)
{
  m_strName = font.GetName();
  m_pFont = std::make_unique<CDV_VrimFont>(font);
  CDV_VrimFontCharList* table = m_pFont->GetCharList();
  if (fromCharacterMap)
    table->Fill(*m_pFont, contentKey);
  else
    table->FillDefault();
  const size_t slots = table->GetCount() > 0 ? static_cast<size_t>(table->GetCount())
                                             : kDefaultGlyphSlots;
  m_Shapes.insert(m_Shapes.end(), slots, nullptr);
  m_bFontTable = true;
  m_GlyphParams = CDV_VrimGlyphParams();
  m_GlyphParams.m_pFont = m_pFont.get();
  m_GlyphParams.m_pContentKey = contentKey;
  m_Previews.clear();
  m_nScanned = 0;
  ScanPreviews(0, kFirstPreviews, 0);
  return true;
}

CDV_VrimObject* LibraryShapeFile::GetShape(int64_t index)
{
  if (index < 0 || index >= GetShapeCount())
    return nullptr;
  CDV_VrimObject*& slot = m_Shapes[static_cast<size_t>(index)];
  if (slot != nullptr || !m_bFontTable || !m_pFont)
    return slot;
  m_GlyphParams.m_nCharacter = m_pFont->GetCharList()->GetCharAt(index);
  auto* glyph = new CDV_VrimObjectGlyph();
  if (!glyph->SetGlyph(m_GlyphParams))
  {
    delete glyph;
    return nullptr;
  }
  glyph->SetSourceName(m_strName.GetBuffer() != nullptr ? m_strName.GetBuffer() : "");
  glyph->SetFillColor(CDV_Color(0, 0, 0));
  glyph->SetStrokeColor(CDV_Color(0, 0, 0));
  slot = glyph;
  return slot;
}

void LibraryShapeFile::ScanPreviews(size_t from, size_t count, size_t until)
{
  size_t added = 0;
  size_t index = from;
  for (; index < m_Shapes.size() && (added < count || m_Previews.size() < until); ++index)
  {
    CDV_VrimObject* shape = GetShape(static_cast<int64_t>(index));
    if (shape == nullptr || shape->GetSubpathCount() < 1)
      continue;
    if (!m_Previews.empty() &&
        (m_Previews.back() == shape || IsSameGlyph(m_Previews.back(), shape)))
      continue;
    m_Previews.push_back(shape);
    ++added;
  }
  m_nScanned = index;
}

CDV_VrimObject* LibraryShapeFile::GetGlyphToDraw(int64_t index)
{
  if (index < 0 || m_Previews.empty())
    return nullptr;
  if (static_cast<size_t>(index) >= m_Previews.size() && m_nScanned < m_Shapes.size())
    ScanPreviews(m_nScanned, kMorePreviews, static_cast<size_t>(index) + 1);
  if (static_cast<size_t>(index) >= m_Previews.size())
    return nullptr;
  return m_Previews[static_cast<size_t>(index)];
}

int64_t LibraryShapeFile::GetGlyphCount()
{
  if (!m_Shapes.empty() && m_Shapes.back() != nullptr)
    return GetPreviewCount();
  return GetShapeCount();
}
