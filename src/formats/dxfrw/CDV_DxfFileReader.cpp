/*
 * Turns the groups of a DXF drawing into calls on a CDV_DxfInterface. Read loads the file and
 * passes it to ReadBytes, which walks the sections and gives each kind to its own reader.
 * NextGroup, with one group of pushback, feeds them all, so a reader can stop at the code 0 that
 * opens the next record and leave it for its caller. The header must precede the text it governs,
 * because it sets the decoder. ReadEntities collects whole records and passes them to
 * HandleEntity; polylines wait there for their vertices, and hatches built from other entities
 * wait until FlushHatches can check the handles read.
 */
#include "formats/dxfrw/CDV_DxfFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "formats/dxfrw/CDV_DxfEntities.h"
#include "formats/dxfrw/CDV_DxfFileWriter.h"
#include "formats/dxfrw/CDV_DxfInterface.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The entity coordinate system of a normal (arbitrary-axis rule).
struct Ocs
{
  // The defaults are the world axes, so a constructor that returns early still leaves a usable
  // system. While identity is true, ToWorld returns its point unchanged.
  CDV_DxfCoord ax{1, 0, 0}, ay{0, 1, 0}, n{0, 0, 1};
  bool identity = true;

  // Builds the axes from a normal of any length. For (0, 0, -1) the x axis becomes (-1, 0, 0) and
  // the y axis (0, 1, 0): AxisAngle is then 180 and Mirrored is true.
  explicit Ocs(const CDV_DxfCoord& normal)
  {
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    // Written as a negated comparison so that a NaN length is caught too. A zero or unusable
    // normal counts as the world z axis.
    if (!(length > 1e-12) || !std::isfinite(length))
      return;
    n = {normal.x / length, normal.y / length, normal.z / length};
    // A normal that is +z but for rounding is snapped to it, which spares ordinary flat drawings
    // the transform and its rounding errors.
    if (std::fabs(n.x) < 1e-12 && std::fabs(n.y) < 1e-12 && n.z > 0)
    {
      n = {0, 0, 1};
      return;
    }
    identity = false;
    const double limit = 1.0 / 64.0;
    // Near the z axis the cross product with world z would shrink towards zero length, so world y
    // is used there instead. The limit of 1/64 belongs to the DXF rule; another value would turn
    // the axes of some planes.
    if (std::fabs(n.x) < limit && std::fabs(n.y) < limit)
      ax = Cross({0, 1, 0}, n);
    else
      ax = Cross({0, 0, 1}, n);
    // The vectors crossed are not perpendicular in general, so the result is shorter than one
    // until it is scaled. The y axis needs the finished x axis.
    ax = Unit(ax);
    ay = Unit(Cross(n, ax));
  }
  static CDV_DxfCoord Cross(const CDV_DxfCoord& a, const CDV_DxfCoord& b)
  {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static CDV_DxfCoord Unit(const CDV_DxfCoord& a)
  {
    const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // A zero vector comes back unchanged, which avoids a division by zero.
    return l > 0 ? CDV_DxfCoord{a.x / l, a.y / l, a.z / l} : a;
  }
  CDV_DxfCoord ToWorld(const CDV_DxfCoord& p) const
  {
    if (identity)
      return p;
    return {p.x * ax.x + p.y * ay.x + p.z * n.x, p.x * ax.y + p.y * ay.y + p.z * n.y,
            p.x * ax.z + p.y * ay.z + p.z * n.z};
  }
  // The direction (degrees) of the world x-y projection of the entity x axis.
  double AxisAngle() const { return identity ? 0.0 : std::atan2(ax.y, ax.x) * 180.0 / kPi; }
  // True when the plane is seen from below (its angles run clockwise in the world x-y plane).
  bool Mirrored() const { return !identity && (ax.x * ay.y - ax.y * ay.x) < 0.0; }
};

// Brings an angle into the turn that starts at 0. fmod keeps the sign of its argument, hence the
// added turn: -pi/2 becomes 3*pi/2. Infinite and NaN angles become 0.
double NormalizeRadians(double a)
{
  if (!std::isfinite(a))
    return 0.0;
  a = std::fmod(a, 2 * kPi);
  if (a < 0)
    a += 2 * kPi;
  return a;
}

// The coordinate of a point group (10, 20, 30 and the like): which axis the code stands for and
// the base code of its point, or -1.
int AxisOf(int code, int& base)
{
  // Code 21 gives axis 1 and base 11. The z range stops at 37 because 38 is no coordinate but the
  // elevation that LWPOLYLINE reads by itself.
  if ((code >= 10 && code <= 18) || (code >= 110 && code <= 112) || (code >= 1010 && code <= 1013))
  {
    base = code;
    return 0;
  }
  if ((code >= 20 && code <= 28) || (code >= 120 && code <= 122) || (code >= 1020 && code <= 1023))
  {
    base = code - 10;
    return 1;
  }
  if ((code >= 30 && code <= 37) || (code >= 130 && code <= 132) || (code >= 1030 && code <= 1033))
  {
    base = code - 20;
    return 2;
  }
  // The normal's codes step by ten within one range, so 230 gives (230 - 210) / 10 = 2, the z
  // axis.
  if (code >= 210 && code <= 230 && (code % 10) == 0)
  {
    base = 210;
    return (code - 210) / 10;
  }
  // base is left untouched here, so callers have to test the axis before they look at base.
  return -1;
}

// Any axis other than 0 or 1 lands in z, so a caller must filter out the -1 of AxisOf first.
void SetAxis(CDV_DxfCoord& p, int axis, double value)
{
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
}

int VersionOf(const std::string& code)
{
  // Relies on the version constants being consecutive integers in order of release; ReadHeader's
  // comparisons need that order as well.
  for (int v = kDxfVersionAC1006; v <= kDxfVersionAC1027; ++v)
    if (code == DxfVersionCode(v))
      return v;
  // AC1032 gets the number after the last named constant, so it still compares as newer than
  // AC1021 and its texts are read as UTF-8.
  if (code == "AC1032")
    return kDxfVersionAC1027 + 1;
  return kDxfVersionUnknown;
}

// The comparison is made in 64 bits before narrowing, so a huge value ends at the limit instead of
// wrapping round.
int ClampInt(int64_t value, int low, int high)
{
  return static_cast<int>(value < low ? low : value > high ? high : value);
}

}  // namespace

CDV_DxfFileReader::CDV_DxfFileReader(std::string path) : m_strPath(std::move(path)) {}

bool CDV_DxfFileReader::Read(CDV_DxfInterface* program, bool applyExtrusion)
{
  const int fd = open(m_strPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat info;
  // Only a regular file has a size that can be relied on for the buffer; pipes, devices and
  // directories are refused. The size limit is checked before any memory is taken.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileBytes)
  {
    close(fd);
    return false;
  }
  std::string bytes(static_cast<size_t>(info.st_size), '\0');
  size_t done = 0;
  // read may deliver less than was asked for, so the loop goes on from where it stopped, and a
  // call interrupted by a signal is simply repeated.
  while (done < bytes.size())
  {
    const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  // A file that shrank after fstat leaves the buffer partly filled. Cutting it to the bytes
  // received keeps the padding zeros away from the parser.
  bytes.resize(done);
  return ReadBytes(bytes.data(), bytes.size(), program, applyExtrusion);
}

// Hands out the group that was put back, if there is one, before reading on. There is room for a
// single group, so nothing may be put back while another is pending.
bool CDV_DxfFileReader::NextGroup(CDV_DxfGroup& group)
{
  if (m_bPending)
  {
    m_bPending = false;
    group = m_Pending;
    return true;
  }
  return m_pGroups->Next(group);
}

// Clears the caller's buffer first, so one Record can be reused from record to record. When the
// input ends without another code 0, the groups collected so far still count as a record unless
// the group reader reports a failure.
bool CDV_DxfFileReader::ReadRecordBody(Record& record)
{
  record.clear();
  CDV_DxfGroup group;
  while (NextGroup(group))
  {
    if (group.code == 0)
    {
      m_Pending = group;
      m_bPending = true;
      return true;
    }
    record.push_back(group);
  }
  return !m_pGroups->Failed();
}

std::string CDV_DxfFileReader::DecodeText(const CDV_DxfGroup& group) const
{
  // A number from a binary file carries no characters, so an empty text is decoded in its place.
  // The result depends on the code page or UTF-8 mode that ReadHeader has set.
  return m_Decoder.Decode(group.binaryNumber ? std::string_view() : group.text);
}

// Resets the state of any earlier read, so one reader can serve several drawings. m_pGroups points
// to a local object and is only valid during this call.
bool CDV_DxfFileReader::ReadBytes(const char* data, size_t size, CDV_DxfInterface* program, bool applyExtrusion)
{
  if (!program || !data)
    return false;
  CDV_DxfGroupReader groups(data, size);
  m_pGroups = &groups;
  m_pProgram = program;
  m_bApplyExtrusion = applyExtrusion;
  m_bPending = false;
  m_nVersion = kDxfVersionUnknown;
  m_bBinary = groups.IsBinary();
  m_nEntityCount = 0;
  m_bInPolyline = false;
  m_PolylineVertices.clear();
  m_SeenHandles.clear();
  m_DeferredHatches.clear();
  // Stands until the header names another code page or a release that uses UTF-8.
  m_Decoder.SetCodePage("ANSI_1252");

  bool sawSection = false;
  bool ended = false;
  CDV_DxfGroup group;
  while (!ended && NextGroup(group))
  {
    // Group 999 holds a comment in DXF and may turn up between sections.
    if (group.code == 999)
      continue;
    if (group.code != 0)
      continue;  // stray groups between sections
    if (group.text == "EOF")
    {
      ended = true;
      break;
    }
    // Anything but a section at the very start means that this is no DXF drawing, and the read
    // returns false. After the first section, foreign records are passed over.
    if (group.text != "SECTION")
    {
      if (!sawSection)
        break;
      continue;
    }
    CDV_DxfGroup name;
    if (!NextGroup(name) || name.code != 2)
      break;
    sawSection = true;
    bool ok = true;
    if (name.text == "HEADER")
      ok = ReadHeader();
    else if (name.text == "TABLES")
      ok = ReadTables();
    else if (name.text == "BLOCKS")
      ok = ReadEntities(true);
    else if (name.text == "ENTITIES")
      ok = ReadEntities(false);
    else
      SkipSection();
    // The section readers return false only when the group reader has failed, so reading on would
    // be pointless.
    if (!ok)
      break;
  }
  const bool failed = groups.Failed();
  // Hatches kept back when a damaged section ended the read early.
  FlushHatches();
  // Cleared only after FlushHatches, which looks up the handles and calls the program.
  m_SeenHandles.clear();
  m_pGroups = nullptr;
  m_pProgram = nullptr;
  m_PolylineVertices.clear();
  // A drawing without the closing EOF still counts when every section was whole.
  return sawSection && !failed;
}

// Consumes the ENDSEC too, so ReadBytes goes on at the next section. The end of the input also
// ends the loop.
void CDV_DxfFileReader::SkipSection()
{
  CDV_DxfGroup group;
  while (NextGroup(group))
    if (group.code == 0 && group.text == "ENDSEC")
      return;
}

// A variable is its name in group 9 followed by one or more value groups. Each is reported as it
// is read, and the collected header follows once the section is complete.
bool CDV_DxfFileReader::ReadHeader()
{
  CDV_DxfHeader header;
  CDV_DxfGroup group;
  std::string name;
  bool haveValue = false;
  while (NextGroup(group))
  {
    if (group.code == 0)
    {
      // A record other than ENDSEC means the section was not closed. It is put back so that
      // ReadBytes can still recognise a SECTION that starts there.
      if (group.text != "ENDSEC")
      {
        m_Pending = group;
        m_bPending = true;
      }
      break;
    }
    if (group.code == 9)
    {
      name = std::string(group.text);
      haveValue = false;
      continue;
    }
    // Only the first value group is kept: for a point stored as 10, 20, 30 that is its x
    // coordinate. Values before any name are dropped.
    if (name.empty() || haveValue)
      continue;  // further coordinates of a point value
    haveValue = true;
    const std::string value = group.Text();
    header.m_Variables[name] = value;
    m_pProgram->AddHeaderVariable(name, value);
    // The release decides how text is decoded. From AC1021 on DXF text is UTF-8, so a $DWGCODEPAGE
    // that follows must not switch the decoder back.
    if (name == "$ACADVER")
    {
      m_nVersion = VersionOf(value);
      if (m_nVersion >= kDxfVersionAC1021)
        m_Decoder.SetUtf8();
    }
    else if (name == "$DWGCODEPAGE" && m_nVersion < kDxfVersionAC1021)
    {
      m_Decoder.SetCodePage(value);
    }
  }
  if (m_pGroups->Failed())
    return false;
  m_pProgram->AddHeader(header);
  return true;
}

// Treats the section as a flat run of records: those that open and close a table are read and
// ignored like any other type that is not used here.
bool CDV_DxfFileReader::ReadTables()
{
  CDV_DxfGroup group;
  Record record;
  while (NextGroup(group))
  {
    if (group.code != 0)
      continue;
    if (group.text == "ENDSEC")
      return true;
    const std::string type(group.text);
    if (!ReadRecordBody(record))
      return false;
    if (type == "DIMSTYLE")
    {
      CDV_DxfDimStyle style;
      for (const CDV_DxfGroup& g : record)
      {
        if (g.code == 2)
          style.m_strName = DecodeText(g);
        else if (g.code == 41)
          style.m_dArrowSize = g.Real();
      }
      m_pProgram->AddDimStyle(style);
    }
    else if (type == "LAYER")
    {
      std::string name;
      // shown is only ever narrowed by the groups below, so their order does not matter. A
      // negative colour (62) marks a layer as off and bit 1 of group 70 as frozen: colour -7, or
      // colour 7 with flags 1, both give a hidden layer.
      bool named = false, shown = true;
      for (const CDV_DxfGroup& g : record)
      {
        if (g.code == 2 && !named)
        {
          name = DecodeText(g);
          named = true;
        }
        else if (g.code == 62)
          shown = shown && g.Int() >= 0;
        else if (g.code == 70)
          shown = shown && (g.Int() & 1) == 0;
      }
      if (named)
      {
        m_pProgram->AddLayer(name);
        m_pProgram->AddLayerState(name, shown);
      }
    }
  }
  return !m_pGroups->Failed();
}

// Serves both sections that hold entities; blocks makes BLOCK and ENDBLK count. Every exit but a
// failed record hands over a waiting polyline, then the hatches, and then closes an open block, in
// that order, so that each lands in the block it belongs to.
bool CDV_DxfFileReader::ReadEntities(bool blocks)
{
  CDV_DxfGroup group;
  Record record;
  bool inBlock = false;
  while (NextGroup(group))
  {
    if (group.code != 0)
      continue;
    if (group.text == "ENDSEC")
      break;
    const std::string type(group.text);
    if (!ReadRecordBody(record))
      return false;
    // Handles are noted for every record, whatever its type, because FlushHatches compares the
    // sources of a hatch with this set. The first group 5 is the record's own handle. Past the
    // limit handles are no longer stored, and hatch paths that name them are kept.
    for (const CDV_DxfGroup& g : record)
      if (g.code == 5)
      {
        if (static_cast<int64_t>(m_SeenHandles.size()) < kMaxEntities)
          m_SeenHandles.insert(g.Text());
        break;
      }
    // This comes before the BLOCK and ENDBLK checks, so a polyline that ends with its block is
    // handed over while the block is still open. Any record but VERTEX finishes it; SEQEND is used
    // up by that, and other records are then handled as themselves.
    if (m_bInPolyline)
    {
      if (type == "VERTEX")
      {
        if (m_PolylineVertices.size() < kMaxVertices)
          m_PolylineVertices.push_back(record);
        continue;
      }
      m_bInPolyline = false;
      HandleEntity("POLYLINE", m_PolylineHead);
      m_PolylineVertices.clear();
      if (type == "SEQEND")
        continue;
    }
    if (blocks && type == "BLOCK")
    {
      // The hatches belong to the block read so far and must go out before it closes. A BLOCK met
      // while another is open closes that one first, which keeps AddBlock and EndBlock paired.
      FlushHatches();
      if (inBlock)
        m_pProgram->EndBlock();
      CDV_DxfBlock block;
      for (const CDV_DxfGroup& g : record)
      {
        int base = 0;
        const int axis = AxisOf(g.code, base);
        if (g.code == 2)
          block.m_strName = DecodeText(g);
        else if (g.code == 70)
          block.m_nFlags = static_cast<int>(g.Int());
        else if (axis >= 0 && base == 10)
          SetAxis(block.m_BasePoint, axis, g.Real());
      }
      inBlock = true;
      m_pProgram->AddBlock(block);
      continue;
    }
    if (blocks && type == "ENDBLK")
    {
      FlushHatches();
      if (inBlock)
        m_pProgram->EndBlock();
      inBlock = false;
      continue;
    }
    if (type == "POLYLINE")
    {
      // The head is copied because the next ReadRecordBody overwrites record. The polyline goes to
      // HandleEntity once its vertices are known.
      m_PolylineHead = record;
      m_PolylineVertices.clear();
      m_bInPolyline = true;
      continue;
    }
    HandleEntity(type, record);
  }
  // The section may end right after the vertices, without a SEQEND.
  if (m_bInPolyline)
  {
    m_bInPolyline = false;
    HandleEntity("POLYLINE", m_PolylineHead);
    m_PolylineVertices.clear();
  }
  FlushHatches();
  if (inBlock)
    m_pProgram->EndBlock();
  return !m_pGroups->Failed();
}

namespace {

// The group codes of a hatch's boundary paths (the paths' groups follow group 91 without any
// other code among them).
bool IsHatchPathCode(int code)
{
  // The first code outside this list, such as the hatch style in group 75, marks the end of the
  // paths for ReadHatch.
  static const int kCodes[] = {10, 20, 11, 21, 12, 22, 13, 23, 40, 42, 50, 51, 72, 73, 74, 92, 93, 94, 95, 96, 97, 330};
  for (int c : kCodes)
    if (c == code)
      return true;
  return false;
}

}  // namespace

bool CDV_DxfFileReader::ReadHatchPath(const Record& record, size_t begin, size_t end, CDV_DxfHatchPath& path,
                                      size_t& points) const
{
  path.m_nFlags = static_cast<int>(record[begin].Int());
  // The source entities close the path: its last group 97 and the handles after it.
  size_t last = end;
  // Works backwards, because a 97 can also occur inside a path. With 97, 330, 330 at the end, last
  // steps back over both handles, the 97 is found before it, and end moves to the 97 so that the
  // loop below sees geometry only.
  while (last > begin + 1 && record[last - 1].code == 330)
    --last;
  if (last > begin + 1 && record[last - 1].code == 97)
  {
    for (size_t i = last; i < end; ++i)
      path.m_vSourceHandles.push_back(record[i].Text());
    end = last - 1;
  }
  const bool polyline = (path.m_nFlags & kDxfHatchPathPolyline) != 0;
  // Points into m_vEdges, whose elements may move when the vector grows, so it is set again after
  // each edge is added.
  CDV_DxfHatchEdge* edge = nullptr;
  for (size_t i = begin + 1; i < end; ++i)
  {
    const CDV_DxfGroup& g = record[i];
    // points counts over all paths of the hatch, since ReadHatch passes the same counter each
    // time. At the limit the path keeps what it has and the caller stops.
    if (points >= kMaxVertices)
      return false;
    // The same codes mean different things in the two kinds of path, so they are read apart: group
    // 72 opens an edge below but is ignored in a polyline, where each group 10 opens a vertex and
    // 20 and 42 complete it.
    if (polyline)
    {
      if (g.code == 10)
      {
        path.m_vVertices.emplace_back();
        path.m_vVertices.back().x = g.Real();
        ++points;
      }
      else if (g.code == 20 && !path.m_vVertices.empty())
        path.m_vVertices.back().y = g.Real();
      else if (g.code == 42 && !path.m_vVertices.empty())
        path.m_vVertices.back().bulge = g.Real();
      else if (g.code == 73)
        path.m_bClosed = g.Int() != 0;
      continue;
    }
    if (g.code == 72)
    {
      path.m_vEdges.emplace_back();
      edge = &path.m_vEdges.back();
      edge->m_nType = static_cast<int>(g.Int());
      ++points;
      continue;
    }
    // Groups ahead of the first 72, such as the count of edges, belong to no edge.
    if (!edge)
      continue;
    CDV_DxfSpline& spline = edge->m_Spline;
    const bool isSpline = edge->m_nType == 4;
    switch (g.code)
    {
      case 10:
      case 11:
      {
        // A spline's control points (10) and fit points (11); a line's ends, an arc's centre
        // and an ellipse's axis otherwise.
        std::vector<CDV_DxfCoord>& list = g.code == 10 ? spline.m_vControlPoints : spline.m_vFitPoints;
        if (isSpline)
        {
          list.emplace_back();
          list.back().x = g.Real();
          ++points;
        }
        else
          (g.code == 10 ? edge->m_Point : edge->m_Other).x = g.Real();
        break;
      }
      case 20:
      case 21:
      {
        std::vector<CDV_DxfCoord>& list = g.code == 20 ? spline.m_vControlPoints : spline.m_vFitPoints;
        if (!isSpline)
          (g.code == 20 ? edge->m_Point : edge->m_Other).y = g.Real();
        else if (!list.empty())
          list.back().y = g.Real();
        break;
      }
      case 12: spline.m_bHasStartTangent = true; spline.m_StartTangent.x = g.Real(); break;
      case 22: spline.m_StartTangent.y = g.Real(); break;
      case 13: spline.m_bHasEndTangent = true; spline.m_EndTangent.x = g.Real(); break;
      case 23: spline.m_EndTangent.y = g.Real(); break;
      // One code, several meanings: a knot for a spline, otherwise the single number an arc or
      // ellipse edge needs, its radius or its axis ratio.
      case 40:
        if (isSpline)
        {
          spline.m_vKnots.push_back(g.Real());
          ++points;
        }
        else
          edge->m_dValue = g.Real();
        break;
      case 50: edge->m_dStartAngle = g.Real(); break;
      case 51: edge->m_dEndAngle = g.Real(); break;
      // For a spline edge, group 73 is not a direction, so it must not touch the flag.
      case 73:
        if (!isSpline)
          edge->m_bCounterClockwise = g.Int() != 0;
        break;
      // Limited to -1 to 1000 before the narrowing to int, so a wild value cannot wrap into a
      // plausible degree.
      case 94: spline.m_nDegree = static_cast<int>(std::max<int64_t>(-1, std::min<int64_t>(g.Int(), 1000))); break;
      default: break;
    }
  }
  return true;
}

// Reads the record in three stretches: the groups before 91 describe the hatch, the run of path
// codes after it holds the boundaries, and the rest goes unread here. A hatch without group 91 has
// no boundary and is not handed over.
void CDV_DxfFileReader::ReadHatch(const Record& record)
{
  CDV_DxfHatch hatch;
  ReadCommon(record, hatch);
  size_t i = 0;
  for (; i < record.size() && record[i].code != 91; ++i)
  {
    const CDV_DxfGroup& g = record[i];
    if (g.code == 2)
      hatch.m_strPattern = DecodeText(g);
    else if (g.code == 70)
      hatch.m_bSolid = g.Int() != 0;
    else if (g.code == 30)
      hatch.m_dElevation = g.Real();
  }
  if (i == record.size())
    return;
  size_t end = i + 1;
  while (end < record.size() && IsHatchPathCode(record[end].code))
    ++end;
  size_t points = 0;
  // Each group 92 opens a path that runs to the next 92. With 92 at indexes 1 and 4, the first
  // path is the range [1, 4). Groups before the first 92 are stepped over.
  for (size_t j = i + 1; j < end;)
  {
    size_t next = j + 1;
    while (next < end && record[next].code != 92)
      ++next;
    if (record[j].code == 92)
    {
      CDV_DxfHatchPath path;
      const bool whole = ReadHatchPath(record, j, next, path, points);
      hatch.m_vPaths.push_back(std::move(path));
      if (!whole)
        break;
    }
    j = next;
  }
  if (m_bApplyExtrusion)
  {
    // The paths stay in the entity's coordinates; the transform is passed along as two rows of
    // three numbers, the last in each being the shift due to the elevation. For the normal (0, 0,
    // -1) this is x' = -x, y' = y.
    const Ocs ocs(hatch.m_Extrusion);
    if (!ocs.identity)
    {
      const double e = hatch.m_dElevation;
      const double m[6] = {ocs.ax.x, ocs.ay.x, e * ocs.n.x, ocs.ax.y, ocs.ay.y, e * ocs.n.y};
      std::copy(m, m + 6, hatch.m_ToWorld);
    }
  }
  // One path with source handles is enough to hold the whole hatch back, because its sources may
  // come later in the file. Other hatches keep their place in the drawing order.
  bool associative = false;
  for (const CDV_DxfHatchPath& path : hatch.m_vPaths)
    associative = associative || !path.m_vSourceHandles.empty();
  if (associative)
    m_DeferredHatches.push_back(std::move(hatch));
  else
    m_pProgram->AddHatch(hatch);
}

void CDV_DxfFileReader::FlushHatches()
{
  std::vector<CDV_DxfHatch> hatches;
  // The list is swapped out first, so the member is empty for the next block before the program is
  // called.
  hatches.swap(m_DeferredHatches);
  for (CDV_DxfHatch& hatch : hatches)
  {
    const auto drawnElsewhere = [this](const CDV_DxfHatchPath& path) {
      if (path.m_vSourceHandles.empty())
        return false;
      // A path is dropped only if all its sources were read. With sources 2A and 2B and only 2A
      // seen, it stays, or part of the outline would be lost.
      for (const std::string& handle : path.m_vSourceHandles)
        if (!m_SeenHandles.count(handle))
          return false;
      return true;
    };
    hatch.m_vPaths.erase(std::remove_if(hatch.m_vPaths.begin(), hatch.m_vPaths.end(), drawnElsewhere),
                         hatch.m_vPaths.end());
    // A hatch that has lost every path has nothing left to hand over.
    if (!hatch.m_vPaths.empty())
      m_pProgram->AddHatch(hatch);
  }
}

// Fills the properties shared by all entities; what a record omits keeps its default. The normal
// comes from here, so this must run before an Ocs is built from the entity.
void CDV_DxfFileReader::ReadCommon(const Record& record, CDV_DxfEntity& entity) const
{
  for (const CDV_DxfGroup& g : record)
  {
    switch (g.code)
    {
      case 8: entity.m_strLayer = std::string(g.text); break;
      case 6: entity.m_strLineType = std::string(g.text); break;
      case 62: entity.m_nColor = ClampInt(g.Int(), -32768, 32767); break;
      case 210: entity.m_Extrusion.x = g.Real(); break;
      case 220: entity.m_Extrusion.y = g.Real(); break;
      case 230: entity.m_Extrusion.z = g.Real(); break;
      default: break;
    }
  }
}

// Dispatches one complete record by type. Unknown types neither count nor reach the program. For a
// POLYLINE, the vertices must already be in m_PolylineVertices; ReadEntities sees to that.
void CDV_DxfFileReader::HandleEntity(const std::string& type, const Record& record)
{
  static const char* const kKnown[] = {"LINE",   "XLINE", "ARC",  "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE",
                                       "SPLINE", "INSERT", "TEXT", "MTEXT", "LEADER", "HATCH"};
  bool known = false;
  for (const char* k : kKnown)
    if (type == k)
      known = true;
  if (!known)
    return;
  if (m_nEntityCount >= kMaxEntities)
    return;
  ++m_nEntityCount;

  // The point groups of the record, by base code (first occurrence).
  const auto point = [&](int wanted, CDV_DxfCoord& out) {
    // Tracked per axis, so a repeated code cannot overwrite the first value, and an axis that is
    // missing leaves out as it was.
    bool seen[3] = {false, false, false};
    for (const CDV_DxfGroup& g : record)
    {
      int base = 0;
      const int axis = AxisOf(g.code, base);
      if (axis >= 0 && base == wanted && !seen[axis])
      {
        seen[axis] = true;
        SetAxis(out, axis, g.Real());
      }
    }
  };
  const auto HasPoint = [&](int code) {
    for (const CDV_DxfGroup& g : record)
      if (g.code == code)
        return true;
    return false;
  };
  const auto real = [&](int code, double fallback) {
    for (const CDV_DxfGroup& g : record)
      if (g.code == code)
        return g.Real();
    return fallback;
  };
  const auto integer = [&](int code, int64_t fallback) {
    for (const CDV_DxfGroup& g : record)
      if (g.code == code)
        return g.Int();
    return fallback;
  };

  if (type == "LINE")
  {
    // The ends of a LINE are stored in world coordinates in DXF, so the normal is not applied to
    // them.
    CDV_DxfLine line;
    ReadCommon(record, line);
    point(10, line.m_Start);
    point(11, line.m_End);
    m_pProgram->AddLine(line);
  }
  else if (type == "XLINE")
  {
    CDV_DxfXLine line;
    ReadCommon(record, line);
    point(10, line.m_BasePoint);
    point(11, line.m_Direction);
    m_pProgram->AddXLine(line);
  }
  else if (type == "ARC" || type == "CIRCLE")
  {
    CDV_DxfCoord centre;
    point(10, centre);
    const double radius = real(40, 0.0);
    const bool arc = type == "ARC";
    // A circle is treated as an arc from 0 to 360 so that both share the transform below; its
    // angles are then not used.
    double start = arc ? real(50, 0.0) : 0.0;
    double end = arc ? real(51, 360.0) : 360.0;
    CDV_DxfArc record2;
    ReadCommon(record, record2);
    if (m_bApplyExtrusion)
    {
      const Ocs ocs(record2.m_Extrusion);
      centre = ocs.ToWorld(centre);
      if (!ocs.identity)
      {
        const double offset = ocs.AxisAngle();
        // Seen from below, the arc runs backwards, so its ends change places. With the normal (0,
        // 0, -1) the offset is 180, and an arc from 0 to 90 becomes one from 90 to 180. s holds
        // the new start because the old one is still needed for the end.
        if (ocs.Mirrored())
        {
          const double s = offset - end;
          end = offset - start;
          start = s;
        }
        else
        {
          start += offset;
          end += offset;
        }
      }
    }
    if (arc)
    {
      record2.m_Center = centre;
      record2.m_dRadius = radius;
      record2.m_dStartAngle = start;
      record2.m_dEndAngle = end;
      m_pProgram->AddArc(record2);
    }
    else
    {
      CDV_DxfCircle circle;
      ReadCommon(record, circle);
      circle.m_Center = centre;
      circle.m_dRadius = radius;
      m_pProgram->AddCircle(circle);
    }
  }
  else if (type == "ELLIPSE")
  {
    CDV_DxfEllipse ellipse;
    ReadCommon(record, ellipse);
    point(10, ellipse.m_Center);
    point(11, ellipse.m_MajorAxis);
    ellipse.m_dRatio = real(40, 1.0);
    ellipse.m_dStartParam = real(41, 0.0);
    ellipse.m_dEndParam = real(42, 2 * kPi);
    // Centre and major axis of an ELLIPSE are world coordinates already; only the direction of its
    // parameters depends on the normal.
    if (m_bApplyExtrusion && ellipse.m_Extrusion.z < 0)
    {
      // Seen from above the parameters run the other way round.
      const double start = ellipse.m_dStartParam;
      // A full ellipse looks the same both ways round, and normalizing its ends would only move
      // them.
      const bool full = std::fabs(ellipse.m_dEndParam - start - 2 * kPi) < 1e-10;
      if (!full)
      {
        // An arc from 0 to pi/2 becomes 3*pi/2 to 0, and the turn added below makes the end 2*pi,
        // so the end stays above the start.
        ellipse.m_dStartParam = NormalizeRadians(-ellipse.m_dEndParam);
        ellipse.m_dEndParam = NormalizeRadians(-start);
        if (ellipse.m_dEndParam <= ellipse.m_dStartParam)
          ellipse.m_dEndParam += 2 * kPi;
      }
      // The normal is turned up because the parameters now account for it; left pointing down, it
      // would invite a second mirroring.
      ellipse.m_Extrusion = {0, 0, 1};
    }
    m_pProgram->AddEllipse(ellipse);
  }
  else if (type == "LWPOLYLINE")
  {
    CDV_DxfLwPolyline polyline;
    ReadCommon(record, polyline);
    polyline.m_nFlags = static_cast<int>(integer(70, 0));
    polyline.m_dElevation = real(38, 0.0);
    for (const CDV_DxfGroup& g : record)
    {
      // Group 10 opens a vertex and the groups after it complete that vertex, so anything before
      // the first 10 is skipped. At the limit the loop ends, or the surplus groups would alter the
      // last vertex kept.
      if (g.code == 10)
      {
        if (polyline.m_vVertices.size() >= kMaxVertices)
          break;
        polyline.m_vVertices.emplace_back();
        polyline.m_vVertices.back().x = g.Real();
      }
      else if (polyline.m_vVertices.empty())
      {
        continue;
      }
      else if (g.code == 20)
      {
        polyline.m_vVertices.back().y = g.Real();
      }
      else if (g.code == 42)
      {
        polyline.m_vVertices.back().bulge = g.Real();
      }
    }
    if (m_bApplyExtrusion)
    {
      const Ocs ocs(polyline.m_Extrusion);
      if (!ocs.identity)
      {
        // A bulge's sign gives the side its arc lies on, which flips when the plane is seen from
        // below. With the normal (0, 0, -1) and elevation 2, the vertex (3, 4) with bulge 1
        // becomes (-3, 4, -2) with bulge -1.
        const double sign = ocs.Mirrored() ? -1.0 : 1.0;
        for (CDV_DxfVertex& v : polyline.m_vVertices)
        {
          const CDV_DxfCoord w = ocs.ToWorld({v.x, v.y, polyline.m_dElevation});
          v.x = w.x, v.y = w.y, v.z = w.z;
          v.bulge *= sign;
        }
      }
    }
    m_pProgram->AddLwPolyline(polyline);
  }
  else if (type == "POLYLINE")
  {
    CDV_DxfPolyline polyline;
    ReadCommon(record, polyline);
    polyline.m_nFlags = static_cast<int>(integer(70, 0));
    CDV_DxfCoord elevation;
    // The head's point serves only for its z, the elevation shared by the vertices of a 2-D
    // polyline.
    point(10, elevation);
    polyline.m_dElevation = elevation.z;
    // Polyface meshes and polygon meshes are no outlines.
    if (polyline.m_nFlags & (16 | 64))
      return;
    // Flag 8 marks a 3-D polyline, whose vertices are world coordinates already and must not be
    // transformed.
    const bool flat = (polyline.m_nFlags & 8) == 0;
    const Ocs ocs(polyline.m_Extrusion);
    const bool transform = m_bApplyExtrusion && flat && !ocs.identity;
    const double sign = transform && ocs.Mirrored() ? -1.0 : 1.0;
    for (const Record& v : m_PolylineVertices)
    {
      CDV_DxfVertex vertex;
      bool seen[3] = {false, false, false};
      for (const CDV_DxfGroup& g : v)
      {
        int base = 0;
        const int axis = AxisOf(g.code, base);
        if (axis >= 0 && base == 10 && !seen[axis])
        {
          seen[axis] = true;
          (axis == 0 ? vertex.x : axis == 1 ? vertex.y : vertex.z) = g.Real();
        }
        else if (g.code == 42)
          vertex.bulge = g.Real();
        else if (g.code == 70)
          vertex.flags = static_cast<int>(g.Int());
      }
      if (vertex.flags & 16)
        continue;  // a spline frame control point
      if (transform)
      {
        // The elevation of the polyline stands in for the vertex's own z, since a 2-D polyline
        // lies in a single plane.
        const CDV_DxfCoord w = ocs.ToWorld({vertex.x, vertex.y, polyline.m_dElevation});
        vertex.x = w.x, vertex.y = w.y, vertex.z = w.z;
        vertex.bulge *= sign;
      }
      polyline.m_vVertices.push_back(vertex);
    }
    m_pProgram->AddPolyline(polyline);
  }
  else if (type == "SPLINE")
  {
    CDV_DxfSpline spline;
    ReadCommon(record, spline);
    spline.m_nFlags = static_cast<int>(integer(70, 0));
    // A missing degree counts as cubic; the limits are applied before narrowing, as for a hatch's
    // spline edge.
    spline.m_nDegree = static_cast<int>(std::max<int64_t>(-1, std::min<int64_t>(integer(71, 3), 1000)));
    for (const CDV_DxfGroup& g : record)
    {
      if (g.code == 40)
      {
        if (spline.m_vKnots.size() < kMaxSplinePoints)
          spline.m_vKnots.push_back(g.Real());
      }
      else
      {
        // Control points (10, 20, 30) and fit points (11, 21, 31), each a list of its own.
        int base = 0;
        const int axis = AxisOf(g.code, base);
        if (axis < 0 || (base != 10 && base != 11))
          continue;
        std::vector<CDV_DxfCoord>& list = base == 10 ? spline.m_vControlPoints : spline.m_vFitPoints;
        if (axis == 0)
        {
          // Stops at the limit altogether; carrying on would write the y and z of dropped points
          // into the last one kept.
          if (list.size() >= kMaxSplinePoints)
            break;
          list.emplace_back();
        }
        else if (list.empty())
          continue;
        SetAxis(list.back(), axis, g.Real());
      }
    }
    // Tangents are read only for a spline given by fit points alone. The flags record whether they
    // were present, because a zero vector would not tell.
    if (spline.m_vControlPoints.empty())
    {
      spline.m_bHasStartTangent = HasPoint(12);
      spline.m_bHasEndTangent = HasPoint(13);
      point(12, spline.m_StartTangent);
      point(13, spline.m_EndTangent);
    }
    m_pProgram->AddSpline(spline);
  }
  else if (type == "INSERT")
  {
    CDV_DxfInsert insert;
    ReadCommon(record, insert);
    for (const CDV_DxfGroup& g : record)
      if (g.code == 2)
      {
        insert.m_strBlockName = DecodeText(g);
        break;
      }
    point(10, insert.m_InsertionPoint);
    insert.m_dScaleX = real(41, 1.0);
    insert.m_dScaleY = real(42, 1.0);
    insert.m_dScaleZ = real(43, 1.0);
    insert.m_dRotation = real(50, 0.0);
    // A count of 0 or less becomes 1, so an insert stands for at least one copy of its block.
    insert.m_nColumns = ClampInt(integer(70, 1), 1, 32767);
    insert.m_nRows = ClampInt(integer(71, 1), 1, 32767);
    insert.m_dColumnSpacing = real(44, 0.0);
    insert.m_dRowSpacing = real(45, 0.0);
    if (m_bApplyExtrusion)
    {
      const Ocs ocs(insert.m_Extrusion);
      if (!ocs.identity)
      {
        insert.m_InsertionPoint = ocs.ToWorld(insert.m_InsertionPoint);
        // The block is laid out in the entity plane: seen from above its x axis turns by the
        // plane's axis angle, and a plane seen from below mirrors its y axis.
        const double sign = ocs.Mirrored() ? -1.0 : 1.0;
        // With the normal (0, 0, -1), a rotation of 30 becomes 180 - 30 = 150 and a y scale of 1
        // becomes -1. The column spacing keeps its sign because the new rotation already carries
        // the x direction.
        insert.m_dRotation = ocs.AxisAngle() + sign * insert.m_dRotation;
        insert.m_dScaleY *= sign;
        insert.m_dRowSpacing *= sign;
      }
    }
    m_pProgram->AddInsert(insert);
  }
  else if (type == "TEXT" || type == "MTEXT")
  {
    const bool multi = type == "MTEXT";
    CDV_DxfMText mtext;
    CDV_DxfText plain;
    // Both types fill the same base fields through this reference; only the object matching the
    // type is handed over at the end.
    CDV_DxfText& text = multi ? static_cast<CDV_DxfText&>(mtext) : plain;
    ReadCommon(record, text);
    point(10, text.m_InsertionPoint);
    text.m_dHeight = real(40, 1.0);
    text.m_dRotation = real(50, 0.0);
    std::string raw;
    std::string last;
    for (const CDV_DxfGroup& g : record)
    {
      // DXF splits a long MTEXT into pieces in group 3 and puts the remainder in group 1. Pieces
      // "AB" and "CD" with remainder "E" give "ABCDE", wherever group 1 stands in the record.
      if (g.code == 3 && multi)
        raw += DecodeText(g);
      else if (g.code == 1)
        last = DecodeText(g);
      else if (g.code == 7)
        text.m_strStyle = std::string(g.text);
    }
    text.m_strText = raw + last;
    // The insertion point of an MTEXT is stored in world coordinates, unlike that of a TEXT.
    if (m_bApplyExtrusion && !multi)
    {
      const Ocs ocs(text.m_Extrusion);
      text.m_InsertionPoint = ocs.ToWorld(text.m_InsertionPoint);
    }
    if (multi)
      m_pProgram->AddMText(mtext);
    else
      m_pProgram->AddText(plain);
  }
  else if (type == "HATCH")
  {
    ReadHatch(record);
  }
  else if (type == "LEADER")
  {
    CDV_DxfLeader leader;
    ReadCommon(record, leader);
    // A leader without group 71 gets an arrowhead.
    leader.m_bArrow = integer(71, 1) != 0;
    for (const CDV_DxfGroup& g : record)
    {
      if (g.code == 3)
        leader.m_strStyleName = DecodeText(g);
      else if (g.code == 10)
      {
        if (leader.m_vVertices.size() >= kMaxVertices)
          break;
        leader.m_vVertices.emplace_back();
        leader.m_vVertices.back().x = g.Real();
      }
      else if (g.code == 20 && !leader.m_vVertices.empty())
        leader.m_vVertices.back().y = g.Real();
      else if (g.code == 30 && !leader.m_vVertices.empty())
        leader.m_vVertices.back().z = g.Real();
    }
    m_pProgram->AddLeader(leader);
  }
}
