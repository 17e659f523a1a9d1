// A library shape file: a named collection of ready-made shapes the library shows as thumbnails.
// Filled from a ".lcut2" file (the current format, magic "VRIM", whose body can be kept unparsed
// until the shapes are needed, or the older enciphered format), from a font (one glyph per
// character, made when first asked for) or from single SVG files.
//
// The reader trusts nothing in a file: every count is checked against the bytes left before it
// drives a loop or an allocation, a file that ends early fails, and files beyond
// kMaxFileBytes are refused.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "text/CDV_VrimObjectGlyph.h"

class CDV_BitReader;
class CDV_ContentKey;
class CDV_VrimFont;
class CDV_VrimObject;

// One part of a shape file: its name, and for an added SVG file the imported object (owned).
struct ShapePartRecord
{
  ShapePartRecord() = default;
  ~ShapePartRecord();
  ShapePartRecord(const ShapePartRecord&) = delete;
  ShapePartRecord& operator=(const ShapePartRecord&) = delete;

  CDV_String m_strName;
  CDV_VrimObject* m_pObject = nullptr;
};

// True when two glyphs draw the same: the same six metric values and the same outline.
bool IsSameGlyph(const CDV_VrimObject* a, const CDV_VrimObject* b);

class LibraryShapeFile
{
public:
  // Largest shape file read.
  static constexpr int64_t kMaxFileBytes = 64ll << 20;
  // Previews the font scan makes at first, and at least each time it goes on.
  static constexpr size_t kFirstPreviews = 80;
  static constexpr size_t kMorePreviews = 40;

  LibraryShapeFile();
  // Clears the shapes and parts; frees the deferred body and the font record.
  ~LibraryShapeFile();
  LibraryShapeFile(const LibraryShapeFile&) = delete;
  LibraryShapeFile& operator=(const LibraryShapeFile&) = delete;

  // Reads a shape file. A current-format file has its header checked (the CRC-32 of id,
  // flags A and name) and a part record made per part; with `deferred` its body is kept as bytes
  // for ParseDeferred, else parsed now. Any other file is decoded as the older format. False on
  // any failure, with what was read so far kept (the owner deletes such a collection).
  bool Load(const CDV_Path& path, bool deferred);
  // The same over bytes in memory (the reader of Load; fuzzing).
  bool LoadFromMemory(const uint8_t* bytes, size_t length, bool deferred);
  // Parses a body kept by a deferred load and frees it; true when there is nothing to parse.
  bool ParseDeferred();
  // Imports an SVG file as one part named after the file; null when it cannot be imported.
  ShapePartRecord* AddSvgShape(const CDV_Path& path);
  // Makes the collection a glyph table of the font: one empty slot per character (the font's
  // character map, or the codes 0 to 254), at least 255 slots when the table is empty; the
  // first previews are made. True.
  bool InitFromFont(const CDV_VrimFont& font, bool fromCharacterMap,
                    const CDV_ContentKey* contentKey);
  // The shape of a slot, a font's glyph made when first asked for; null outside or when the
  // glyph cannot be made.
  CDV_VrimObject* GetShape(int64_t index);
  // The preview at the index, the font scan going on as far as needed; null past the end.
  CDV_VrimObject* GetGlyphToDraw(int64_t index);
  // The number of previews once the last slot is made, else the number of slots.
  int64_t GetGlyphCount();
  // Deletes every shape and part record.
  void Clear();

  uint32_t GetId() const { return m_nId; }
  const CDV_String& GetName() const { return m_strName; }
  void SetName(const char* name) { m_strName.Assign(name); }
  uint32_t GetBodyVersion() const { return m_nBodyVersion; }
  int64_t GetShapeCount() const { return static_cast<int64_t>(m_Shapes.size()); }
  int64_t GetPartCount() const { return static_cast<int64_t>(m_Parts.size()); }
  ShapePartRecord* GetPart(int64_t index) const;
  int64_t GetPreviewCount() const { return static_cast<int64_t>(m_Previews.size()); }
  bool HasDeferredBody() const { return !m_DeferredBody.empty(); }
  bool IsFontTable() const { return m_bFontTable; }
  // Why the last Load or ParseDeferred failed (empty after success).
  const std::string& GetLastError() const { return m_strError; }

private:
  bool Fail(const char* why);
  // The header fields that both formats share, from after the magic up to flags B; the checks
  // are verified. `partCount` receives n.
  bool ReadHeader(CDV_BitReader& reader, uint32_t& partCount);
  bool ParseBody(CDV_BitReader& reader);
  bool ParseOlder(const std::vector<uint8_t>& plain);
  // Appends shapes to the previews from slot `from` on: stops after `count` new previews (or
  // at the end), then goes on until `until` previews exist.
  void ScanPreviews(size_t from, size_t count, size_t until);
  void AddNamedShape(CDV_VrimObject* object, const CDV_String& partName);

  uint64_t m_nReserved[3] = {0, 0, 0};
  uint32_t m_nId = 0;
  CDV_String m_strName;
  uint32_t m_nBodyVersion = 0;
  std::vector<CDV_VrimObject*> m_Shapes;  // owned
  std::vector<CDV_VrimObject*> m_Previews;  // not owned: into m_Shapes
  std::vector<ShapePartRecord*> m_Parts;  // owned
  std::vector<uint8_t> m_DeferredBody;
  std::unique_ptr<CDV_VrimFont> m_pFont;
  std::map<int64_t, int64_t> m_Map;
  CDV_VrimGlyphParams m_GlyphParams;
  std::vector<uint16_t> m_CharacterTable;
  size_t m_nScanned = 0;  // slots the preview scan has passed
  bool m_bFontTable = false;
  std::string m_strError;
};
