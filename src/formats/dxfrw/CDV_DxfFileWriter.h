// Writes a DXF drawing as ASCII text for a program's CDV_DxfInterface: a leading comment, the
// header (release code, drawing units, handle seed), empty classes, the standard tables (the
// active viewport, the line types ByBlock, ByLayer and Continuous, layer "0", text and
// dimension style "Standard", application "ACAD", the model and paper space block records),
// their blocks, the entities the program writes when asked, and the objects (root dictionary,
// group and layout dictionaries, the two layouts). Every record has a handle of its own and
// points at its owner. Numbers are written in the C locale.
//
// The file is built in memory and written at the end through a temporary file that replaces
// the target; a failed write leaves an older file as it was.
#pragma once

#include <cstdint>
#include <string>

class CDV_DxfInterface;
class CDV_DxfEntity;
class CDV_DxfLine;
class CDV_DxfArc;
class CDV_DxfSpline;

// Release codes in their order; the numbers are the library's version numbers.
enum CDV_DxfVersion : int
{
  kDxfVersionUnknown = 0,
  kDxfVersionAC1006 = 1,
  kDxfVersionAC1009 = 2,
  kDxfVersionAC1012 = 3,
  kDxfVersionAC1014 = 4,
  kDxfVersionAC1015 = 5,
  kDxfVersionAC1018 = 6,
  kDxfVersionAC1021 = 7,
  kDxfVersionAC1024 = 8,
  kDxfVersionAC1027 = 9,
};

// "AC1027" for kDxfVersionAC1027 and so on; empty for an unknown number.
std::string DxfVersionCode(int version);

// The drawing units of "$INSUNITS".
inline constexpr int kDxfUnitsMillimetres = 4;

class CDV_DxfFileWriter
{
public:
  // A writer for the file at the POSIX path.
  explicit CDV_DxfFileWriter(std::string path);

  // Writes the drawing: the program's entities come from `program->WriteEntities()`, which
  // calls the Write... entity operations below. Only the ASCII form of the releases from AC1015
  // on is written; binary output, older releases, a null program and a file that cannot be
  // written answer false.
  bool Write(CDV_DxfInterface* program, int version, bool binary);

  // Entity operations, valid while the entities section is being written (false otherwise).
  bool WriteLine(const CDV_DxfLine& line);
  bool WriteArc(const CDV_DxfArc& arc);
  bool WriteSpline(const CDV_DxfSpline& spline);
  // Dispatches on the entity's kind.
  bool WriteEntity(const CDV_DxfEntity& entity);

  // Header values.
  void SetUnits(int units) { m_nUnits = units; }
  void SetComment(std::string comment) { m_strComment = std::move(comment); }

  const std::string& GetPath() const { return m_strPath; }
  // The text of the last Write (kept for inspection).
  const std::string& GetText() const { return m_strText; }

private:
  void Group(int code, const std::string& value, std::string& out);
  void Group(int code, const char* value, std::string& out);
  void GroupInt(int code, int64_t value, std::string& out);
  void GroupReal(int code, double value, std::string& out);
  void GroupHandle(int code, uint64_t handle, std::string& out);
  void EntityStart(const char* type, const CDV_DxfEntity& entity, const char* subclass);
  void Point(int code, double x, double y, double z, std::string& out);

  std::string m_strPath;
  std::string m_strComment = "VRIM";
  int m_nUnits = kDxfUnitsMillimetres;
  std::string m_strText;
  std::string m_strEntities;  // the entities section while it is written
  bool m_bInEntities = false;
  uint64_t m_nNextHandle = 1;
  uint64_t m_nModelSpaceRecord = 0;
};
