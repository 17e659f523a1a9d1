// Reads a DXF drawing, ASCII or binary, from R12 (AC1009) on, and hands its records to a
// program's CDV_DxfInterface: the header variables (then the whole header), the layers and
// dimension styles of the tables, the block definitions with their entities between AddBlock and
// EndBlock, and the entities of the drawing: LINE, XLINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE,
// POLYLINE with its VERTEX records, SPLINE, INSERT, TEXT, MTEXT, LEADER and HATCH. Other records
// are passed over. A hatch whose boundary paths name the entities they were made from (an
// associative hatch) is handed over at the end of its block or of the entities, without the
// paths whose entities the drawing holds: those entities draw them already.
//
// With extrusion applied, coordinates stored in an entity's own coordinate system (ARC, CIRCLE,
// LWPOLYLINE, 2-D POLYLINE, INSERT, TEXT) are brought into the world system by the arbitrary-axis
// rule, so that x and y are the drawing's; arcs and bulges of a plane seen from below keep
// turning the way they look from above, and an ELLIPSE whose normal points down has its
// parameters mirrored. Texts arrive in UTF-8.
//
// Outside input: the file may hold at most kMaxFileBytes; an ASCII line at most 64 KiB; a binary
// value must lie inside the file; entities beyond kMaxEntities, vertices beyond kMaxVertices
// per entity and knots or control points beyond kMaxSplinePoints are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "formats/dxfrw/internal/CDV_DxfCodePage.h"
#include "formats/dxfrw/CDV_DxfGroupReader.h"

class CDV_DxfInterface;
struct CDV_DxfCoord;
class CDV_DxfEntity;
class CDV_DxfHatch;
struct CDV_DxfHatchPath;

class CDV_DxfFileReader
{
public:
  static constexpr int64_t kMaxFileBytes = 1024LL * 1024 * 1024;
  static constexpr int64_t kMaxEntities = 20 * 1000 * 1000;
  static constexpr size_t kMaxVertices = 4 * 1000 * 1000;
  static constexpr size_t kMaxSplinePoints = 1000 * 1000;

  // A reader for the file at the POSIX path.
  explicit CDV_DxfFileReader(std::string path);

  // Reads the file into the program. False when the file cannot be read, is no DXF drawing or
  // is damaged (the records handed over before the damage stay handed over).
  bool Read(CDV_DxfInterface* program, bool applyExtrusion);
  // The same for a drawing in memory.
  bool ReadBytes(const char* data, size_t size, CDV_DxfInterface* program, bool applyExtrusion);

  // The release of the drawing read last ("$ACADVER"), kDxfVersionUnknown before.
  int GetVersion() const { return m_nVersion; }
  bool WasBinary() const { return m_bBinary; }
  // Entities handed over by the last read.
  int64_t GetEntityCount() const { return m_nEntityCount; }

private:
  using Record = std::vector<CDV_DxfGroup>;

  bool NextGroup(CDV_DxfGroup& group);
  // The groups up to the next group of code 0 (which stays pending).
  bool ReadRecordBody(Record& record);
  bool ReadHeader();
  bool ReadTables();
  bool ReadEntities(bool blocks);
  void SkipSection();
  void HandleEntity(const std::string& type, const Record& record);
  void ReadHatch(const Record& record);
  // The boundary path of the groups [begin, end) of a hatch record (begin holds its group 92).
  bool ReadHatchPath(const Record& record, size_t begin, size_t end, CDV_DxfHatchPath& path, size_t& points) const;
  // Hands over the associative hatches kept back, without their paths whose source entities
  // were read.
  void FlushHatches();
  void ReadCommon(const Record& record, CDV_DxfEntity& entity) const;
  std::string DecodeText(const CDV_DxfGroup& group) const;

  std::string m_strPath;
  CDV_DxfGroupReader* m_pGroups = nullptr;
  CDV_DxfInterface* m_pProgram = nullptr;
  CDV_DxfTextDecoder m_Decoder;
  bool m_bApplyExtrusion = true;
  bool m_bPending = false;
  CDV_DxfGroup m_Pending;
  int m_nVersion = 0;
  bool m_bBinary = false;
  int64_t m_nEntityCount = 0;
  // The vertices of the POLYLINE being read.
  Record m_PolylineHead;
  std::vector<Record> m_PolylineVertices;
  bool m_bInPolyline = false;
  // The handles of the entities read, and the associative hatches kept back until the end of
  // their block or section.
  std::set<std::string> m_SeenHandles;
  std::vector<CDV_DxfHatch> m_DeferredHatches;
};
