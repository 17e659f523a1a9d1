#include "formats/dxfrw/CDV_DxfFileWriter.h"

#include <cmath>
#include <cstdio>

#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "formats/dxfrw/CDV_DxfEntities.h"
#include "formats/dxfrw/CDV_DxfInterface.h"

namespace {

constexpr const char* kVersionCodes[] = {"",       "AC1006", "AC1009", "AC1012", "AC1014",
                                         "AC1015", "AC1018", "AC1021", "AC1024", "AC1027"};

// The handles of the records every drawing holds, in the order they are given out.
struct FixedHandles
{
  uint64_t vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appidTable, dimstyleTable,
      blockRecordTable;
  uint64_t vport, ltypeByBlock, ltypeByLayer, ltypeContinuous, layer0, style, appid, dimstyle;
  uint64_t modelRecord, paperRecord, modelBlock, modelEnd, paperBlock, paperEnd;
  uint64_t rootDictionary, groupDictionary, layoutDictionary, modelLayout, paperLayout;
};

}  // namespace

std::string DxfVersionCode(int version)
{
  if (version <= kDxfVersionUnknown || version > kDxfVersionAC1027)
    return {};
  return kVersionCodes[version];
}

CDV_DxfFileWriter::CDV_DxfFileWriter(std::string path) : m_strPath(std::move(path)) {}

void CDV_DxfFileWriter::Group(int code, const char* value, std::string& out)
{
  char buffer[8];
  std::snprintf(buffer, sizeof(buffer), "%3d\n", code);
  out += buffer;
  // A value never spans lines: line breaks inside a text would end the group early.
  for (const char* c = value ? value : ""; *c != '\0'; ++c)
    out += (*c == '\n' || *c == '\r') ? ' ' : *c;
  out += '\n';
}

void CDV_DxfFileWriter::Group(int code, const std::string& value, std::string& out)
{
  Group(code, value.c_str(), out);
}

void CDV_DxfFileWriter::GroupInt(int code, int64_t value, std::string& out)
{
  Group(code, Int64ToText(value), out);
}

void CDV_DxfFileWriter::GroupReal(int code, double value, std::string& out)
{
  std::string text = DoubleToShortestText(value);
  if (text.find_first_of(".e") == std::string::npos)
    text += ".0";
  Group(code, text, out);
}

void CDV_DxfFileWriter::GroupHandle(int code, uint64_t handle, std::string& out)
{
  char buffer[24];
  std::snprintf(buffer, sizeof(buffer), "%llX", static_cast<unsigned long long>(handle));
  Group(code, buffer, out);
}

void CDV_DxfFileWriter::Point(int code, double x, double y, double z, std::string& out)
{
  GroupReal(code, x, out);
  GroupReal(code + 10, y, out);
  GroupReal(code + 20, z, out);
}

void CDV_DxfFileWriter::EntityStart(const char* type, const CDV_DxfEntity& entity, const char* subclass)
{
  std::string& out = m_strEntities;
  Group(0, type, out);
  GroupHandle(5, m_nNextHandle++, out);
  GroupHandle(330, m_nModelSpaceRecord, out);
  Group(100, "AcDbEntity", out);
  Group(8, entity.m_strLayer.empty() ? std::string("0") : entity.m_strLayer, out);
  if (!entity.m_strLineType.empty() && entity.m_strLineType != "ByLayer")
    Group(6, entity.m_strLineType, out);
  if (entity.m_nColor != kDxfColorByLayer)
    GroupInt(62, entity.m_nColor, out);
  Group(100, subclass, out);
}

bool CDV_DxfFileWriter::WriteLine(const CDV_DxfLine& line)
{
  if (!m_bInEntities)
    return false;
  EntityStart("LINE", line, "AcDbLine");
  Point(10, line.m_Start.x, line.m_Start.y, line.m_Start.z, m_strEntities);
  Point(11, line.m_End.x, line.m_End.y, line.m_End.z, m_strEntities);
  return true;
}

bool CDV_DxfFileWriter::WriteArc(const CDV_DxfArc& arc)
{
  if (!m_bInEntities)
    return false;
  EntityStart("ARC", arc, "AcDbCircle");
  Point(10, arc.m_Center.x, arc.m_Center.y, arc.m_Center.z, m_strEntities);
  GroupReal(40, arc.m_dRadius, m_strEntities);
  Group(100, "AcDbArc", m_strEntities);
  GroupReal(50, arc.m_dStartAngle, m_strEntities);
  GroupReal(51, arc.m_dEndAngle, m_strEntities);
  return true;
}

bool CDV_DxfFileWriter::WriteSpline(const CDV_DxfSpline& spline)
{
  if (!m_bInEntities)
    return false;
  EntityStart("SPLINE", spline, "AcDbSpline");
  std::string& out = m_strEntities;
  GroupInt(70, spline.m_nFlags, out);
  GroupInt(71, spline.m_nDegree, out);
  GroupInt(72, static_cast<int64_t>(spline.m_vKnots.size()), out);
  GroupInt(73, static_cast<int64_t>(spline.m_vControlPoints.size()), out);
  GroupInt(74, 0, out);
  for (double knot : spline.m_vKnots)
    GroupReal(40, knot, out);
  for (const CDV_DxfCoord& p : spline.m_vControlPoints)
    Point(10, p.x, p.y, p.z, out);
  return true;
}

bool CDV_DxfFileWriter::WriteEntity(const CDV_DxfEntity& entity)
{
  switch (entity.GetKind()) {
    case CDV_DxfEntityKind::Line: return WriteLine(static_cast<const CDV_DxfLine&>(entity));
    case CDV_DxfEntityKind::Arc: return WriteArc(static_cast<const CDV_DxfArc&>(entity));
    case CDV_DxfEntityKind::Spline: return WriteSpline(static_cast<const CDV_DxfSpline&>(entity));
  }
  return false;
}

bool CDV_DxfFileWriter::Write(CDV_DxfInterface* program, int version, bool binary)
{
  m_strText.clear();
  if (program == nullptr || binary || version < kDxfVersionAC1015 || version > kDxfVersionAC1027)
    return false;

  m_nNextHandle = 1;
  FixedHandles h{};
  for (uint64_t* slot : {&h.vportTable,     &h.ltypeTable,     &h.layerTable,      &h.styleTable,
                         &h.viewTable,      &h.ucsTable,       &h.appidTable,      &h.dimstyleTable,
                         &h.blockRecordTable, &h.vport,        &h.ltypeByBlock,    &h.ltypeByLayer,
                         &h.ltypeContinuous, &h.layer0,        &h.style,           &h.appid,
                         &h.dimstyle,       &h.modelRecord,    &h.paperRecord,     &h.modelBlock,
                         &h.modelEnd,       &h.paperBlock,     &h.paperEnd,        &h.rootDictionary,
                         &h.groupDictionary, &h.layoutDictionary, &h.modelLayout,  &h.paperLayout})
    *slot = m_nNextHandle++;
  m_nModelSpaceRecord = h.modelRecord;

  // ---- tables
  std::string tables;
  auto table = [&](const char* name, uint64_t handle, int count) {
    Group(0, "TABLE", tables);
    Group(2, name, tables);
    GroupHandle(5, handle, tables);
    Group(330, "0", tables);
    Group(100, "AcDbSymbolTable", tables);
    GroupInt(70, count, tables);
  };
  auto record = [&](const char* type, uint64_t handle, uint64_t owner, const char* subclass, const char* name,
                    int handleCode = 5) {
    Group(0, type, tables);
    GroupHandle(handleCode, handle, tables);
    GroupHandle(330, owner, tables);
    Group(100, "AcDbSymbolTableRecord", tables);
    Group(100, subclass, tables);
    Group(2, name, tables);
    GroupInt(70, 0, tables);
  };
  auto endTable = [&]() { Group(0, "ENDTAB", tables); };

  program->WriteViewports();
  table("VPORT", h.vportTable, 1);
  record("VPORT", h.vport, h.vportTable, "AcDbViewportTableRecord", "*Active");
  // Viewport values: corners, centre, snap, grid, direction, target, height and aspect.
  {
    std::string& t = tables;
    GroupReal(10, 0.0, t);
    GroupReal(20, 0.0, t);
    GroupReal(11, 1.0, t);
    GroupReal(21, 1.0, t);
    GroupReal(12, 0.0, t);
    GroupReal(22, 0.0, t);
    GroupReal(13, 0.0, t);
    GroupReal(23, 0.0, t);
    GroupReal(14, 1.0, t);
    GroupReal(24, 1.0, t);
    GroupReal(15, 0.0, t);
    GroupReal(25, 0.0, t);
    Point(16, 0.0, 0.0, 1.0, t);
    Point(17, 0.0, 0.0, 0.0, t);
    GroupReal(40, 1.0, t);
    GroupReal(41, 1.0, t);
    GroupReal(42, 50.0, t);
    GroupReal(43, 0.0, t);
    GroupReal(44, 0.0, t);
    GroupReal(50, 0.0, t);
    GroupReal(51, 0.0, t);
    GroupInt(71, 0, t);
    GroupInt(72, 100, t);
    GroupInt(73, 1, t);
    GroupInt(74, 3, t);
    GroupInt(75, 0, t);
    GroupInt(76, 0, t);
    GroupInt(77, 0, t);
    GroupInt(78, 0, t);
  }
  endTable();

  program->WriteLineTypes();
  table("LTYPE", h.ltypeTable, 3);
  const struct
  {
    uint64_t handle;
    const char* name;
    const char* description;
  } lineTypes[] = {{h.ltypeByBlock, "ByBlock", ""}, {h.ltypeByLayer, "ByLayer", ""},
                   {h.ltypeContinuous, "Continuous", "Solid line"}};
  for (const auto& lineType : lineTypes) {
    record("LTYPE", lineType.handle, h.ltypeTable, "AcDbLinetypeTableRecord", lineType.name);
    Group(3, lineType.description, tables);
    GroupInt(72, 65, tables);
    GroupInt(73, 0, tables);
    GroupReal(40, 0.0, tables);
  }
  endTable();

  program->WriteLayers();
  table("LAYER", h.layerTable, 1);
  record("LAYER", h.layer0, h.layerTable, "AcDbLayerTableRecord", "0");
  GroupInt(62, 7, tables);
  Group(6, "Continuous", tables);
  GroupInt(370, -3, tables);
  endTable();

  program->WriteTextStyles();
  table("STYLE", h.styleTable, 1);
  record("STYLE", h.style, h.styleTable, "AcDbTextStyleTableRecord", "Standard");
  GroupReal(40, 0.0, tables);
  GroupReal(41, 1.0, tables);
  GroupReal(50, 0.0, tables);
  GroupInt(71, 0, tables);
  GroupReal(42, 2.5, tables);
  Group(3, "txt", tables);
  Group(4, "", tables);
  endTable();

  table("VIEW", h.viewTable, 0);
  endTable();
  table("UCS", h.ucsTable, 0);
  endTable();

  program->WriteApplicationIds();
  table("APPID", h.appidTable, 1);
  record("APPID", h.appid, h.appidTable, "AcDbRegAppTableRecord", "ACAD");
  endTable();

  program->WriteDimensionStyles();
  table("DIMSTYLE", h.dimstyleTable, 1);
  Group(100, "AcDbDimStyleTable", tables);
  GroupInt(71, 1, tables);
  GroupHandle(340, h.dimstyle, tables);
  record("DIMSTYLE", h.dimstyle, h.dimstyleTable, "AcDbDimStyleTableRecord", "Standard", 105);
  endTable();

  program->WriteBlockRecords();
  table("BLOCK_RECORD", h.blockRecordTable, 2);
  record("BLOCK_RECORD", h.modelRecord, h.blockRecordTable, "AcDbBlockTableRecord", "*Model_Space");
  GroupHandle(340, h.modelLayout, tables);
  record("BLOCK_RECORD", h.paperRecord, h.blockRecordTable, "AcDbBlockTableRecord", "*Paper_Space");
  GroupHandle(340, h.paperLayout, tables);
  endTable();

  // ---- blocks
  program->WriteBlocks();
  std::string blocks;
  const struct
  {
    uint64_t begin, end, owner;
    const char* name;
    bool paper;
  } spaces[] = {{h.modelBlock, h.modelEnd, h.modelRecord, "*Model_Space", false},
                {h.paperBlock, h.paperEnd, h.paperRecord, "*Paper_Space", true}};
  for (const auto& space : spaces) {
    Group(0, "BLOCK", blocks);
    GroupHandle(5, space.begin, blocks);
    GroupHandle(330, space.owner, blocks);
    Group(100, "AcDbEntity", blocks);
    if (space.paper)
      GroupInt(67, 1, blocks);
    Group(8, "0", blocks);
    Group(100, "AcDbBlockBegin", blocks);
    Group(2, space.name, blocks);
    GroupInt(70, 0, blocks);
    Point(10, 0.0, 0.0, 0.0, blocks);
    Group(3, space.name, blocks);
    Group(1, "", blocks);
    Group(0, "ENDBLK", blocks);
    GroupHandle(5, space.end, blocks);
    GroupHandle(330, space.owner, blocks);
    Group(100, "AcDbEntity", blocks);
    if (space.paper)
      GroupInt(67, 1, blocks);
    Group(8, "0", blocks);
    Group(100, "AcDbBlockEnd", blocks);
  }

  // ---- entities: the program's
  m_strEntities.clear();
  m_bInEntities = true;
  program->WriteEntities();
  m_bInEntities = false;

  // ---- objects
  program->WriteObjects();
  std::string objects;
  Group(0, "DICTIONARY", objects);
  GroupHandle(5, h.rootDictionary, objects);
  Group(330, "0", objects);
  Group(100, "AcDbDictionary", objects);
  GroupInt(281, 1, objects);
  Group(3, "ACAD_GROUP", objects);
  GroupHandle(350, h.groupDictionary, objects);
  Group(3, "ACAD_LAYOUT", objects);
  GroupHandle(350, h.layoutDictionary, objects);
  Group(0, "DICTIONARY", objects);
  GroupHandle(5, h.groupDictionary, objects);
  GroupHandle(330, h.rootDictionary, objects);
  Group(100, "AcDbDictionary", objects);
  GroupInt(281, 1, objects);
  Group(0, "DICTIONARY", objects);
  GroupHandle(5, h.layoutDictionary, objects);
  GroupHandle(330, h.rootDictionary, objects);
  Group(100, "AcDbDictionary", objects);
  GroupInt(281, 1, objects);
  Group(3, "Layout1", objects);
  GroupHandle(350, h.paperLayout, objects);
  Group(3, "Model", objects);
  GroupHandle(350, h.modelLayout, objects);
  const struct
  {
    uint64_t handle, record;
    const char* name;
    int order, flags;
  } layouts[] = {{h.modelLayout, h.modelRecord, "Model", 0, 1}, {h.paperLayout, h.paperRecord, "Layout1", 1, 0}};
  for (const auto& layout : layouts) {
    Group(0, "LAYOUT", objects);
    GroupHandle(5, layout.handle, objects);
    GroupHandle(330, h.layoutDictionary, objects);
    Group(100, "AcDbPlotSettings", objects);
    Group(1, "", objects);
    Group(4, "", objects);
    Group(6, "", objects);
    for (int code = 40; code <= 49; ++code)
      GroupReal(code, 0.0, objects);
    GroupReal(140, 0.0, objects);
    GroupReal(141, 0.0, objects);
    GroupReal(142, 1.0, objects);
    GroupReal(143, 1.0, objects);
    GroupInt(70, 688, objects);
    GroupInt(72, 0, objects);
    GroupInt(73, 0, objects);
    GroupInt(74, 5, objects);
    Group(7, "", objects);
    GroupInt(75, 16, objects);
    GroupInt(76, 0, objects);
    GroupInt(77, 2, objects);
    GroupInt(78, 300, objects);
    GroupReal(147, 1.0, objects);
    GroupReal(148, 0.0, objects);
    GroupReal(149, 0.0, objects);
    Group(100, "AcDbLayout", objects);
    Group(1, layout.name, objects);
    GroupInt(70, layout.flags, objects);
    GroupInt(71, layout.order, objects);
    GroupReal(10, 0.0, objects);
    GroupReal(20, 0.0, objects);
    GroupReal(11, 12.0, objects);
    GroupReal(21, 9.0, objects);
    Point(12, 0.0, 0.0, 0.0, objects);
    Point(14, 0.0, 0.0, 0.0, objects);
    Point(15, 0.0, 0.0, 0.0, objects);
    GroupReal(146, 0.0, objects);
    Point(13, 0.0, 0.0, 0.0, objects);
    Point(16, 1.0, 0.0, 0.0, objects);
    Point(17, 0.0, 1.0, 0.0, objects);
    GroupInt(76, 0, objects);
    GroupHandle(330, layout.record, objects);
  }

  // ---- the file: comment, header (the handle seed follows every handle given out), sections
  program->WriteHeader();
  std::string& out = m_strText;
  out.reserve(tables.size() + blocks.size() + m_strEntities.size() + objects.size() + 1024);
  Group(999, m_strComment, out);
  Group(0, "SECTION", out);
  Group(2, "HEADER", out);
  Group(9, "$ACADVER", out);
  Group(1, DxfVersionCode(version), out);
  Group(9, "$DWGCODEPAGE", out);
  Group(3, "ANSI_1252", out);
  Group(9, "$INSUNITS", out);
  GroupInt(70, m_nUnits, out);
  Group(9, "$HANDSEED", out);
  GroupHandle(5, m_nNextHandle, out);
  Group(0, "ENDSEC", out);
  const auto section = [this, &out](const char* name, const std::string& body) {
    Group(0, "SECTION", out);
    Group(2, name, out);
    out += body;
    Group(0, "ENDSEC", out);
  };
  section("CLASSES", std::string());
  section("TABLES", tables);
  section("BLOCKS", blocks);
  section("ENTITIES", m_strEntities);
  section("OBJECTS", objects);
  Group(0, "EOF", out);
  m_strEntities.clear();

  CDV_FileReplacement file;
  if (m_strPath.empty() || !file.Begin(m_strPath))
    return false;
  if (!file.Write(out.data(), out.size())) {
    file.Abort();
    return false;
  }
  return file.Commit(true);
}
