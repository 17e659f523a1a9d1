// Studio documents of both generations: the reader's walk and callbacks, the embedded image
// files, and the importer's groups, shapes, strokes, dashes and pattern images. Every document
// is written byte by byte here.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/fills/CDV_VrimGradient.h"
#include "document/fills/CDV_VrimLineFill.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/CDV_VrimPendingLineStyles.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "effects/CDV_VrimObjectRhinestone.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "effects/CDV_VrimRhinestoneFill.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_FileStudio.h"
#include "import/CDV_VrimImportDialog.h"
#include "import/CDV_VrimImporters.h"
#include "import/CDV_VrimObjectImporterStudio.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"

namespace studio_document_test {

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Byte builder
// ---------------------------------------------------------------------------------------------

struct Bytes
{
  // The bytes written so far. A std::string holds zero bytes as well as text, so the finished
  // document is passed on with data() and size(), not as a C string.
  std::string b;

  // Each writer returns the object itself, so a record can be written as one chain in the order of
  // its fields.
  Bytes& u8(int v)
  {
    b.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  // Writes the low 32 bits, least significant byte first: 1004 becomes EC 03 00 00 and -1 becomes
  // FF FF FF FF. The wide parameter takes sizes, negative last indexes and raw float bits without
  // a narrowing at the call.
  Bytes& i32(int64_t v)
  {
    for (int i = 0; i < 4; ++i)
      u8(static_cast<int>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  // Copies the bit pattern through memcpy, which avoids a cast between unrelated pointer types,
  // and writes it as a 32-bit word: 1.0f is 0x3F800000, stored as 00 00 80 3F.
  Bytes& f32(float v)
  {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return i32(bits);
  }
  Bytes& f32s(int count, float v = 0)
  {
    for (int i = 0; i < count; ++i)
      f32(v);
    return *this;
  }
  Bytes& u8s(int count, int v = 0)
  {
    for (int i = 0; i < count; ++i)
      u8(v);
    return *this;
  }
  Bytes& i32s(int count, int64_t v = 0)
  {
    for (int i = 0; i < count; ++i)
      i32(v);
    return *this;
  }
  Bytes& raw(const std::string& text)
  {
    b += text;
    return *this;
  }
  // A 32-bit length and then the text without a terminator. An empty text is just four zero bytes.
  Bytes& str(const std::string& text)
  {
    i32(static_cast<int64_t>(text.size()));
    return raw(text);
  }
  // The string form of the later image section. The extra zero word makes the length eight bytes
  // wide, the same bytes as a little-endian 64-bit number.
  Bytes& strx(const std::string& text)
  {
    i32(static_cast<int64_t>(text.size())).i32(0);
    return raw(text);
  }
  // Nine floats row by row, with the translation at the end of the first two rows and 0 0 1 as the
  // last row. Without arguments this is the identity.
  Bytes& matrix(float a = 1, float b0 = 0, float tx = 0, float c = 0, float d = 1, float ty = 0)
  {
    return f32(a).f32(b0).f32(tx).f32(c).f32(d).f32(ty).f32(0).f32(0).f32(1);
  }
  // The length counts its own four bytes: ten bytes of content are announced as 14, and an empty
  // chunk is the number 4 alone. Code that writes a length by hand has to keep to the same rule
  // wherever it stands in for a chunk.
  Bytes& chunk(const Bytes& content)
  {
    i32(static_cast<int64_t>(content.b.size()) + 4);
    return raw(content.b);
  }
};

// A path point with optional curve handles. The handle values are offsets from the point, not
// positions: an incoming handle of (-2, 3) on the point (10, 0) gives the control point (8, 3).
struct Point
{
  float x, y;
  bool hasIn = false;
  float inDx = 0, inDy = 0;
  bool hasOut = false;
  float outDx = 0, outDy = 0;
};

// The closed flag is written apart from the points, so a closed subpath does not repeat its first
// point.
struct Subpath
{
  bool closed = true;
  std::vector<Point> points;
};

// What a test may vary in a style block; StyleBlock fills everything else with fixed bytes. The
// defaults describe a red stroke 0.5 wide and a solid blue fill of opacity 0.75, which several
// tests expect back by value.
struct Style
{
  int strokeType = 1;
  float red = 1, green = 0, blue = 0, strokeOpacity = 1;
  float width = 0.5f;
  std::string join = "rounded", cap = "flat";
  int fillType = 1;
  float fillRed = 0, fillGreen = 0, fillBlue = 1, fillOpacity = 0.75f;
  std::string pattern;  // fill types 3 and 5
  bool dash = false;
  std::vector<float> dashes;
  std::string effect;  // empty: no effect string
  bool dashBroken = false;
};

// Writes the stroke, the fill and the dash list, then the effect chunk and a fixed tail. The
// format has no field names, so the order and width of each write matter: one byte more or less
// shifts everything the reader takes after it.
Bytes StyleBlock(const Style& s)
{
  Bytes out;
  out.u8(s.strokeType);
  // Stroke type 0 carries no colour at all. Its four floats are left out rather than written as
  // zeros.
  if (s.strokeType != 0)
    out.f32(s.red).f32(s.green).f32(s.blue).f32(s.strokeOpacity);
  out.f32(0).f32(s.width);
  out.u8(0);
  out.u8(0).str(s.join);
  out.u8(0).str(s.cap);
  out.u8(s.fillType);
  // Three floats and three bytes that end each kind of fill written here. The gradient branch
  // writes the same bytes at the end of its own chain.
  auto trailer = [&] { out.f32s(3).u8s(3); };
  if (s.fillType == 0) {
    out.f32(1).f32(0).u8s(3).f32s(4).u8s(4).matrix().u8(0).u8(0);
    trailer();
  }
  else if (s.fillType == 1) {
    // A solid fill stores its opacity directly. The gradient and pattern branches store the
    // opposite quantity: their 0.25 is expected back as an alpha of 0.75.
    out.f32(s.fillRed).f32(s.fillGreen).f32(s.fillBlue).f32(s.fillOpacity).f32s(2).u8s(3).f32s(4).u8s(4);
    out.matrix().u8(0).u8(0).matrix();
    trailer();
  }
  else if (s.fillType == 2) {
    // Two stops, red at 0 and blue at 1; t 0.25; the gradient matrix the identity.
    out.i32(0).i32(1).f32(1).f32(0).f32(0).f32(1).f32(0).f32(0).f32(0).f32(1).f32(1).f32(1);
    // The 0.25 is how far the fill is seen through, so the importer tests expect 1 - 0.25 = 0.75
    // as the alpha of the shape.
    out.f32(0.25f).f32s(2).u8s(3).f32s(4).matrix().u8(0).f32s(9).u8(0).matrix().f32s(3).u8s(3);
  }
  else if (s.fillType == 3 || s.fillType == 5) {
    // Types 3 and 5 share one layout and refer to their picture by name. That name has to match
    // the name of a record in the image section, apart from upper and lower case.
    out.str(s.pattern).f32(0.25f).f32(0).u8s(3).f32s(5).matrix().u8(0).matrix().u8(0).matrix();
    trailer();
  }
  if (s.dash) {
    Bytes dash;
    // The last word before the dashes is the index of the last dash, not their number: two dashes
    // give 1, an empty list gives -1.
    dash.i32(0).i32(0).f32(0).i32(static_cast<int64_t>(s.dashes.size()) - 1);
    for (float d : s.dashes)
      dash.f32(d);
    // Unlike chunk(), this length leaves out its own four bytes. Two dashes take 16 bytes of lead
    // and 8 of values, so 24 is written; a style without dashes writes 0 and nothing after it.
    out.i32(static_cast<int64_t>(dash.b.size())).raw(dash.b);
  }
  else
    out.i32(0);
  out.u8(0);
  Bytes effect;
  if (s.effect.empty())
    effect.i32(-1);
  else
    effect.i32(0).u8(1).i32(0).u8(1).str(s.effect);
  out.chunk(effect);
  out.str("").f32s(15).u8(0).f32s(4).i32s(2).str("").u8(0).f32s(4);
  return out;
}

// Puts the style block behind one zero byte and gives it a length. That length lets a reader find
// the end of the style even when it does not take all of its contents.
Bytes StyleChunk(const Style& style)
{
  Bytes content;
  content.u8(0).raw(StyleBlock(style).b);
  return Bytes().chunk(content);
}

// ObjectHeader of an ordinary kind without a body.
Bytes Header(const Style& style, int kind = 1)
{
  Bytes sub;
  // The style is the only part of this inner chunk that the tests vary. GroupBodyContent writes
  // the same bytes for its own header, so a change of layout has to be made in both places.
  sub.u8(0).u8(0).raw(StyleChunk(style).b).i32(0).chunk(Bytes()).u8(0).i32s(2);
  Bytes content;
  // The first zero byte after the inner chunk says that no body follows. GroupBodyContent writes 1
  // there and then the chunk with the members.
  content.u8(kind).chunk(sub).u8(0).u8(0).i32(0).i32(0).f32(0).str("").f32(0).u8s(3);
  return Bytes().chunk(content);
}

// Writes the matrix and the path of an entry. Without withPath the flag byte is 0 and no path
// chunk follows, whereas an empty list with withPath gives a path chunk whose last index is -1.
// The tests need both forms.
Bytes Geometry(const std::vector<Subpath>& subpaths, bool withPath = true, int64_t forgedLast = 0)
{
  Bytes out;
  out.matrix().f32s(6).i32(0).u8(0);
  out.u8(withPath ? 1 : 0);
  if (withPath) {
    Bytes path;
    // A forgedLast other than 0 replaces the true last index while the data stays as it is, so the
    // document claims more subpaths than it holds. The value 0 means no forgery.
    path.i32(forgedLast ? forgedLast : static_cast<int64_t>(subpaths.size()) - 1);
    for (const Subpath& sp : subpaths) {
      path.i32(0).u8(sp.closed ? 1 : 0).i32(static_cast<int64_t>(sp.points.size()) - 1);
      for (const Point& p : sp.points) {
        path.f32(p.x).f32(p.y).u8(p.hasIn ? 1 : 0);
        // The offsets are present just where their flag byte is 1. A point without handles takes
        // ten bytes, one with both takes 26.
        if (p.hasIn)
          path.f32(p.inDx).f32(p.inDy);
        path.u8(p.hasOut ? 1 : 0);
        if (p.hasOut)
          path.f32(p.outDx).f32(p.outDy);
      }
    }
    out.chunk(path);
  }
  out.f32s(2).u8s(2).chunk(Bytes());
  return out;
}

// The name comes after the geometry, which is why a reader can report a shape's name with the end
// of the shape but not with its beginning.
Bytes Trailer(const std::string& name, int64_t groupFlag)
{
  Bytes out;
  out.str(name).i32(groupFlag).str("").i32s(5).str("");
  return out;
}

// The inside of an entry, without the leading byte and the length. GroupBodyContent takes its
// members in this form and adds both itself; Body expects the finished form from Entry.
Bytes EntryContent(const Bytes& header, const Bytes& geometry, const std::string& name, int64_t groupFlag)
{
  Bytes content;
  content.u8(0).u8(0).raw(header.b).raw(geometry.b).raw(Trailer(name, groupFlag).b);
  return content;
}

Bytes Entry(const Bytes& header, const Bytes& geometry, const std::string& name, int64_t groupFlag)
{
  Bytes out;
  out.u8(1).chunk(EntryContent(header, geometry, name, groupFlag));
  return out;
}

// An ordinary shape: kind 1, a path and the group flag 0.
Bytes ShapeEntry(const Style& style, const std::vector<Subpath>& subpaths, const std::string& name = "Shape")
{
  return Entry(Header(style), Geometry(subpaths), name, 0);
}

// An entry without a path, used as a bracket in the flat list of entries. A flag other than 0
// opens a group, and an entry with an empty name and flag 0 closes it again.
Bytes GroupMarker(const std::string& name, int64_t flag)
{
  return Entry(Header(Style()), Geometry({}, false), name, flag);
}

// A group body entry (kind 5) holding the member entry chunks.
Bytes GroupBodyContent(const std::vector<Bytes>& members)
{
  Bytes body;
  body.i32(static_cast<int64_t>(members.size()) - 1);
  // Each member gets its own leading byte and length here. Passing the result of Entry would wrap
  // it twice.
  for (const Bytes& m : members)
    body.u8(1).chunk(m);
  Bytes header;
  Bytes sub;
  sub.u8(0).u8(0).raw(StyleChunk(Style()).b).i32(0).chunk(Bytes()).u8(0).i32s(2);
  Bytes headerContent;
  headerContent.u8(5).chunk(sub).u8(1).chunk(body).u8s(2).f32(0);
  header.chunk(headerContent);
  // The entry itself has neither path nor name. Its result is again entry content, so calling the
  // function on its own result nests groups one level deeper each time.
  return EntryContent(header, Geometry({}, false), "", 0);
}

// Thirteen characters with the closing semicolon, which is part of the signature. The digit is
// computed from '0', so this works for versions 0 to 9.
std::string Signature(int version)
{
  return std::string("silhouette0") + static_cast<char>('0' + version) + ";";
}

Bytes Body(const std::vector<Bytes>& entries, bool absentList = false)
{
  Bytes out;
  out.u8(0).i32(0);
  // Four empty chunks, each a byte 1 and a length of 4 that covers nothing but itself.
  for (int i = 0; i < 4; ++i)
    out.u8(1).i32(4);
  out.u8(0);
  // An absent list is a length of 0. It differs from an empty list, which is a chunk of length 8
  // holding the last index -1.
  if (absentList)
    out.i32(0);
  else {
    Bytes list;
    list.i32(static_cast<int64_t>(entries.size()) - 1);
    for (const Bytes& e : entries)
      list.raw(e.b);
    out.chunk(list);
  }
  return out;
}

// The earlier generation: one signature, the body and directly after it the image section. By
// default no image bytes are written at all.
std::string EarlyDocument(const std::vector<Bytes>& entries, const Bytes& images = Bytes(), bool absentList = false)
{
  Bytes out;
  out.raw(Signature(4)).raw(Body(entries, absentList).b).raw(images.b);
  return out.b;
}

std::string Studio3Document(const std::vector<Bytes>& entries, const Bytes& images = Bytes(), int second = 5)
{
  Bytes out;
  // The lead is 13 + 3 + 4 + 1004 = 1024 bytes, so the second signature starts at offset 1024.
  // Changing any of these lengths moves it away from there.
  out.raw(Signature(5)).u8s(3).i32(0).raw(std::string(1004, '\0')).raw(Signature(second));
  out.raw(Body(entries).b).raw(images.b);
  return out.b;
}

// The earlier image section with one record per (name, data).
Bytes EarlyImages(const std::vector<std::pair<std::string, std::string>>& images)
{
  Bytes out;
  out.u8s(8).u8(0).i32(static_cast<int64_t>(images.size()) - 1);
  for (const auto& [name, data] : images) {
    Bytes record;
    record.str(name).i32s(2).u8(0).i32(static_cast<int64_t>(data.size())).raw(data);
    // The record's chunk length covers the name, the fixed fields and the image data together. The
    // data also has a length of its own inside the record.
    out.u8(1).chunk(record);
  }
  return out;
}

// The later image section, with one record. Lengths are eight bytes wide here, and the section
// starts after a marker that the reader has to look for; markerOffset moves that marker away from
// its usual place.
Bytes Studio3Images(const std::string& imageName, const std::string& fileName, const std::string& data,
                    size_t markerOffset = 0)
{
  Bytes records;
  records.i32(0).i32(0);
  Bytes record;
  record.strx(imageName).i32s(2).strx(fileName).i32s(12).u8(0).i32(static_cast<int64_t>(data.size())).i32(0);
  record.raw(data).i32s(2);
  // The eight-byte counterpart of chunk(): the length includes its own eight bytes. The list of
  // records below is wrapped in the same way.
  records.i32(static_cast<int64_t>(record.b.size()) + 8).i32(0).raw(record.b);
  Bytes out;
  // The filler byte 7 does not occur in the marker, so the padding cannot be mistaken for the
  // beginning of one.
  out.u8s(8).raw(std::string(markerOffset, '\x07'));
  // The marker is 18 bytes long: 01 F8 and seven times FF, written twice.
  for (int half = 0; half < 2; ++half)
    out.u8(0x01).u8(0xF8).u8s(7, 0xFF);
  out.u8s(4).u8(1).i32(static_cast<int64_t>(records.b.size()) + 8).i32(0).raw(records.b);
  return out;
}

// ---------------------------------------------------------------------------------------------
// A reader that records its callbacks
// ---------------------------------------------------------------------------------------------

struct Recorder
{
  std::vector<std::string> calls;
  std::vector<CDV_FileStudioStroke> strokes;
  std::vector<CDV_FileStudioFill> fills;
  std::vector<std::string> names;
  std::vector<std::pair<std::string, std::string>> images;  // image name, written file
  std::vector<double> numbers;

  // Has to run before the document is opened, since the callbacks come during the read. The file
  // keeps a plain pointer to this recorder, so the recorder must stay alive and in place until the
  // read is over.
  void Install(CDV_FileStudio& file)
  {
    file.m_pUserData = this;
    CDV_FileStudioCallbacks& c = file.m_Callbacks;
    // The lambdas capture nothing and reach the recorder through the user pointer, which the
    // reader hands back with each call.
    c.OnBeginGroup = [](const char* name, int64_t isGroup, void* u) {
      R(u).calls.push_back("BeginGroup " + std::string(name) + " " + std::to_string(isGroup));
    };
    c.OnEndGroup = [](void* u) { R(u).calls.push_back("EndGroup"); };
    c.OnEndShape = [](const char* name, int64_t, void* u) {
      R(u).calls.push_back("EndShape");
      R(u).names.push_back(name);
    };
    c.OnEndSubpath = [](int64_t closed, void* u) { R(u).calls.push_back("EndSubpath " + std::to_string(closed)); };
    c.OnTransform = [](const double*, void* u) { R(u).calls.push_back("Transform"); };
    c.OnMoveTo = [](void* u, double x, double y) {
      R(u).calls.push_back("MoveTo");
      R(u).numbers.insert(R(u).numbers.end(), {x, y});
    };
    c.OnLineTo = [](void* u, double x, double y) {
      R(u).calls.push_back("LineTo");
      R(u).numbers.insert(R(u).numbers.end(), {x, y});
    };
    c.OnCurveTo = [](void* u, double a, double b, double cc, double d, double x, double y) {
      R(u).calls.push_back("CurveTo");
      R(u).numbers.insert(R(u).numbers.end(), {a, b, cc, d, x, y});
    };
    c.OnStroke = [](const CDV_FileStudioStroke* s, void* u) {
      R(u).calls.push_back("Stroke");
      // The record is copied, so the test can look at it after the reader has returned.
      if (s)  // none before the first style block
        R(u).strokes.push_back(*s);
    };
    c.OnFill = [](const CDV_FileStudioFill* f, void* u) {
      R(u).calls.push_back("Fill");
      if (f)
        R(u).fills.push_back(*f);
    };
    c.OnImage = [](const char* name, const CDV_Path& path, void* u) {
      R(u).calls.push_back("Image");
      R(u).images.emplace_back(name, path.GetPathString());
    };
  }
  // The cast is valid because Install stores a Recorder pointer as the user data. Installing one
  // recorder and then changing m_pUserData to another type would break each callback.
  static Recorder& R(void* u) { return *static_cast<Recorder*>(u); }
};

// Reads a whole document and returns a copy of the recorded calls. The recorder is not cleared
// first, so each read needs a fresh one.
std::vector<std::string> Read(CDV_FileStudio& file, Recorder& rec, const std::string& bytes)
{
  rec.Install(file);
  // OpenMemory is expected to return true even for bytes that are no document; the tests tell the
  // difference by the calls and by GetError. EXPECT is used because an ASSERT of Google Test works
  // only in functions returning void.
  EXPECT_TRUE(file.OpenMemory(bytes.data(), bytes.size(), 0));
  return rec.calls;
}

// Closed, but with three points and no handles: the reader reports one move and two lines, and the
// closing side shows just as the 1 of EndSubpath.
Subpath Triangle()
{
  return Subpath{true, {{0, 0}, {10, 0}, {10, 5}}};
}

std::vector<std::string> Calls(std::initializer_list<const char*> list)
{
  return std::vector<std::string>(list.begin(), list.end());
}

// ---------------------------------------------------------------------------------------------
// Reader
// ---------------------------------------------------------------------------------------------

TEST(StudioReader, OneShapeEntryGivesItsCallbacksInOrder)
{
  CDV_FileStudio file;
  Recorder rec;
  const auto calls = Read(file, rec, EarlyDocument({ShapeEntry(Style(), {Triangle()}, "Tri")}));
  // The path comes first, then the stroke, the fill and the matrix. A consumer therefore has to
  // hold the points until EndShape, which is where the shape is complete and its name known.
  EXPECT_EQ(calls, Calls({"MoveTo", "LineTo", "LineTo", "EndSubpath 1", "Stroke", "Fill", "Transform", "EndShape"}));
  EXPECT_EQ(rec.numbers, (std::vector<double>{0, 0, 10, 0, 10, 5}));
  EXPECT_EQ(rec.names, std::vector<std::string>{"Tri"});
  ASSERT_EQ(rec.strokes.size(), 1u);
  EXPECT_EQ(rec.strokes[0].m_nType, 1);
  EXPECT_FLOAT_EQ(rec.strokes[0].m_dWidth, 0.5);
  // The words of the style arrive as numbers: "rounded" as join 1 and "flat" as cap 0.
  EXPECT_EQ(rec.strokes[0].m_nJoin, 1);
  EXPECT_EQ(rec.strokes[0].m_nCap, 0);
  EXPECT_EQ(rec.fills[0].m_nType, 1);
  EXPECT_DOUBLE_EQ(rec.fills[0].m_dOpacity, 0.75);
  EXPECT_EQ(file.GetError(), 0);
}

TEST(StudioReader, EntriesWithoutPathOpenAndCloseGroups)
{
  CDV_FileStudio file;
  Recorder rec;
  const auto calls = Read(file, rec, EarlyDocument({GroupMarker("Layer", 3), GroupMarker("", 0)}));
  // The flag 3 still opens a single group, closed by a single marker. The 0 after the name tells a
  // group made by markers from one with a body, which reports 1.
  EXPECT_EQ(calls, Calls({"Transform", "BeginGroup Layer 0", "Transform", "EndGroup"}));
}

TEST(StudioReader, CurvesFollowTheHandles)
{
  // The second point has an incoming handle after a point without an outgoing one; the last
  // point's outgoing handle closes the subpath with a curve back to the first point.
  Point a{0, 0};
  Point b{10, 0, true, -2, 3};
  b.hasOut = true, b.outDx = 1, b.outDy = 1;
  CDV_FileStudio file;
  Recorder rec;
  const auto calls = Read(file, rec, EarlyDocument({ShapeEntry(Style(), {Subpath{false, {a, b}}})}));
  EXPECT_EQ(calls,
            Calls({"MoveTo", "CurveTo", "CurveTo", "EndSubpath 0", "Stroke", "Fill", "Transform", "EndShape"}));
  // A missing handle is replaced by the point itself. The first curve runs from (0, 0) with the
  // controls (0, 0) and (10 - 2, 0 + 3) = (8, 3) to (10, 0). The second leaves by (10 + 1, 0 + 1)
  // = (11, 1) and returns to the first point, although the subpath is not marked closed.
  EXPECT_EQ(rec.numbers, (std::vector<double>{0, 0, 0, 0, 8, 3, 10, 0, 11, 1, 0, 0, 0, 0}));
}

TEST(StudioReader, EmptyListsGiveNoPathCallbacks)
{
  CDV_FileStudio file;
  Recorder rec;
  // A subpath whose point list is empty gives only its end.
  Read(file, rec, EarlyDocument({ShapeEntry(Style(), {Subpath{true, {}}})}));
  EXPECT_EQ(rec.calls, Calls({"EndSubpath 1", "Stroke", "Fill", "Transform", "EndShape"}));
  // A path chunk with no subpath: the entry opens a group by its flag.
  CDV_FileStudio second;
  Recorder rec2;
  Read(second, rec2, EarlyDocument({Entry(Header(Style()), Geometry({}), "G", 1)}));
  EXPECT_EQ(rec2.calls, Calls({"Transform", "BeginGroup G 0"}));
}

// A signature that does not fit the reader is not an error: the read ends with no callback and the
// error code 0.
TEST(StudioReader, SignaturesAndAbsentListsReadNothing)
{
  struct Case
  {
    std::string bytes;
    bool studio3;
  };
  const Case cases[] = {
      {EarlyDocument({}, Bytes(), true), false},                               // absent object list
      {Studio3Document({ShapeEntry(Style(), {Triangle()})}, Bytes(), 4), true},  // second signature 4
      {Studio3Document({ShapeEntry(Style(), {Triangle()})}), false},            // version 5 for the earlier reader
      {"silhouette04" + std::string("x"), false},                              // no ";"
  };
  for (const Case& c : cases) {
    // The two generations are two readers with one interface. Neither picks the other for a
    // document of the wrong generation, so the caller has to choose.
    std::unique_ptr<CDV_FileStudio> file(c.studio3 ? new CDV_FileStudio3() : new CDV_FileStudio());
    Recorder rec;
    Read(*file, rec, c.bytes);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(file->GetError(), 0);
  }
  CDV_FileStudio3 file;
  Recorder rec;
  Read(file, rec, Studio3Document({ShapeEntry(Style(), {Triangle()})}));
  // The same document with a matching second signature gives the eight calls of one triangle, so
  // the silence above comes from the signature and not from the contents.
  EXPECT_EQ(rec.calls.size(), 8u);
}

TEST(StudioReader, DashListsOfTwoWithAZeroAreSolid)
{
  struct Case
  {
    std::vector<float> dashes;
    std::vector<double> expected;
  };
  // A zero in either place of a pair makes the stroke solid, reported as an empty list. The last
  // case has the dash block present but with the last index -1.
  const Case cases[] = {{{0, 2}, {}}, {{3, 0}, {}}, {{3, 2}, {3, 2}}, {{}, {}}};
  for (const Case& c : cases) {
    Style style;
    style.dash = true;
    style.dashes = c.dashes;
    CDV_FileStudio file;
    Recorder rec;
    Read(file, rec, EarlyDocument({ShapeEntry(style, {Triangle()})}));
    ASSERT_EQ(rec.strokes.size(), 1u);
    EXPECT_EQ(rec.strokes[0].m_vDash, c.expected);
  }
}

TEST(StudioReader, LongStringsAreCutAndTheChunkEndsAtItsLength)
{
  std::string effect = "effect=rhinestone;rhinestone_style=edge;rhinestone_radius=1.5;rhinestone_typeid=ss10";
  // Fills the string up to 300 bytes exactly, so that the key rhinestone_gap begins at the first
  // byte that is cut off. The filler joins the value of the type id, which is why just its first
  // four characters are compared below.
  effect += std::string(300 - effect.size(), 'x');
  effect += ";rhinestone_gap=7;";
  effect += std::string(500 - effect.size(), 'y');
  ASSERT_EQ(effect.size(), 500u);
  Style style;
  style.effect = effect;
  CDV_FileStudio file;
  Recorder rec;
  Read(file, rec, EarlyDocument({ShapeEntry(style, {Triangle()}), ShapeEntry(Style(), {Triangle()}, "Next")}));
  ASSERT_EQ(rec.fills.size(), 2u);
  EXPECT_EQ(rec.fills[0].m_strEffect, "rhinestone");
  EXPECT_EQ(rec.fills[0].m_strRhinestoneStyle, "edge");
  EXPECT_DOUBLE_EQ(rec.fills[0].m_dRhinestoneRadius, 1.5);
  EXPECT_EQ(rec.fills[0].m_strRhinestoneTypeId.substr(0, 4), "ss10");
  EXPECT_DOUBLE_EQ(rec.fills[0].m_dRhinestoneGap, 0.0);  // beyond the first 300 bytes
  // The second shape is still found, since the reader goes on at the announced end of the chunk
  // and not where it stopped reading the string. The difference is recorded as a mismatch, but it
  // does not stop the read.
  EXPECT_EQ(rec.names, (std::vector<std::string>{"Shape", "Next"}));
  EXPECT_EQ(file.GetError(), kDV_StudioErrorMismatch);
}

TEST(StudioReader, EffectStringsKeepTheFirstOfAKey)
{
  CDV_FileStudio_Doc doc;
  CDV_FileStudioFill fill;
  // The string also holds a piece without "=" and a key without a value; neither disturbs the keys
  // around them. Of the two gaps the first, 0.5, counts.
  doc.ParseEffectString("ab;effect=rhinestone;rhinestone_gap=0.5;rhinestone_gap=9;x=;rhinestone_style=fill", fill);
  EXPECT_EQ(fill.m_strEffect, "rhinestone");
  EXPECT_DOUBLE_EQ(fill.m_dRhinestoneGap, 0.5);
  EXPECT_EQ(fill.m_strRhinestoneStyle, "fill");
  CDV_FileStudioFill other;
  doc.ParseEffectString("effect=glow;rhinestone_gap=2", other);
  EXPECT_EQ(other.m_strEffect, "glow");
  // The rhinestone keys are taken only together with the rhinestone effect. Here the gap of 2 is
  // ignored and the field keeps 0.
  EXPECT_DOUBLE_EQ(other.m_dRhinestoneGap, 0.0);
}

TEST(StudioReader, ImageFileNames)
{
  // The ending after the last part is a number and no picture type, so the name gets .jpg. With
  // "leaf.png_2" the underscore and number go and the type stays; a name without an underscore
  // gives an empty result.
  EXPECT_EQ(StudioImageFileName("photo.00000_1"), "photo.jpg");
  EXPECT_EQ(StudioImageFileName("leaf.png_2"), "leaf.png");
  EXPECT_EQ(StudioImageFileName("noscore"), "");
  // Names come from the document, so they may contain paths. Just the part after the last slash or
  // backslash is kept, and a name that is empty, ".." or holds a control character is refused with
  // an empty result.
  EXPECT_EQ(SanitizeStudioFileName("../../x.png"), "x.png");
  EXPECT_EQ(SanitizeStudioFileName("C:\\pics\\y.jpg"), "y.jpg");
  EXPECT_EQ(SanitizeStudioFileName(".."), "");
  EXPECT_EQ(SanitizeStudioFileName("a/"), "");
  EXPECT_EQ(SanitizeStudioFileName(std::string("a\nb")), "");
}

// Gives the bytes of a real PNG file, 4 x 4 grey pixels of 24 bits, for tests where the reader or
// importer must recognise or decode the data. It leaves source.png behind in the directory it is
// given.
std::string PngBytes(const vrimtest::TempDir& dir)
{
  const std::vector<uint8_t> pixels(4 * 4 * 3, 128);
  const std::string path = dir.File("source.png");
  EXPECT_TRUE(WritePngFile(4, 4, 24, pixels.data(), CDV_Path(path)));
  return vrimtest::ReadBytes(path);
}

TEST(StudioReader, EmbeddedImagesAreWrittenIntoTheImageFolderOnly)
{
  InstallVrimImporters();
  vrimtest::TempDir dir;
  const std::string png = PngBytes(dir);
  const std::string folder = dir.File("images");
  fs::create_directory(folder);
  // An existing file of the name is kept; the image gets a free name beside it.
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/photo.jpg", "keep"));
  Style pattern;
  pattern.fillType = 3;
  pattern.pattern = "photo.00000_1";
  CDV_FileStudio file;
  file.m_ImageFolder = CDV_Path(folder);
  Recorder rec;
  Read(file, rec,
       EarlyDocument({ShapeEntry(pattern, {Triangle()})},
                     EarlyImages({{"photo.00000_1", "JPEGDATA"}, {"../../evil.png_3", "X"}})));
  ASSERT_EQ(rec.images.size(), 2u);
  EXPECT_EQ(rec.images[0].first, "photo.00000_1");
  EXPECT_EQ(rec.images[0].second, folder + "/photo_1.jpg");
  EXPECT_EQ(vrimtest::ReadBytes(folder + "/photo.jpg"), "keep");
  EXPECT_EQ(vrimtest::ReadBytes(folder + "/photo_1.jpg"), "JPEGDATA");
  EXPECT_EQ(rec.images[1].second, folder + "/evil.png");
  // Seen from the image folder, "../../" leads to the parent of the temporary directory. That is
  // the place where the file would lie if the name were used as it is.
  EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "evil.png"));

  // Studio 3: a file name without extension takes the type of its data.
  CDV_FileStudio3 file3;
  file3.m_ImageFolder = CDV_Path(folder);
  Recorder rec3;
  // "flower" has no ending; the data is a PNG, so the file becomes flower.png. The image name pat1
  // stays the key by which fills refer to it.
  Read(file3, rec3, Studio3Document({ShapeEntry(pattern, {Triangle()})}, Studio3Images("pat1", "flower", png)));
  ASSERT_EQ(rec3.images.size(), 1u);
  EXPECT_EQ(rec3.images[0].first, "pat1");
  EXPECT_EQ(rec3.images[0].second, folder + "/flower.png");
  EXPECT_EQ(vrimtest::ReadBytes(folder + "/flower.png"), png);
}

// The search for the marker has a limit close to 200 bytes. Both sides of it are tested, and a
// marker that is not found means a document without images, not an error.
TEST(StudioReader, WithoutImageFolderOrMarkerNothingIsWritten)
{
  vrimtest::TempDir dir;
  Style pattern;
  pattern.fillType = 3;
  pattern.pattern = "p";
  // The marker 201 bytes on is not found.
  CDV_FileStudio3 far;
  far.m_ImageFolder = CDV_Path(dir.Str());
  Recorder rec;
  Read(far, rec, Studio3Document({ShapeEntry(pattern, {Triangle()})}, Studio3Images("p", "p.png", "PNG", 201)));
  EXPECT_TRUE(rec.images.empty());
  EXPECT_EQ(far.GetError(), 0);
  // 199 bytes on it is.
  CDV_FileStudio3 near;
  near.m_ImageFolder = CDV_Path(dir.Str());
  Recorder rec2;
  Read(near, rec2, Studio3Document({ShapeEntry(pattern, {Triangle()})}, Studio3Images("p", "p.png", "PNG", 199)));
  EXPECT_EQ(rec2.images.size(), 1u);
  // No image folder: nothing written.
  CDV_FileStudio none;
  Recorder rec3;
  Read(none, rec3, EarlyDocument({ShapeEntry(pattern, {Triangle()})}, EarlyImages({{"a.png_1", "X"}})));
  EXPECT_TRUE(rec3.images.empty());
  // The folder may already hold the picture of the second reader, so it is enough that the file of
  // this last document is absent.
  EXPECT_TRUE(fs::is_empty(dir.Path()) || !fs::exists(dir.File("a.png")));
}

TEST(StudioReader, GroupBodiesReportTheirMembers)
{
  const Bytes member = EntryContent(Header(Style()), Geometry({Triangle()}), "M", 0);
  Bytes entry;
  entry.u8(1).chunk(GroupBodyContent({member, member}));
  CDV_FileStudio file;
  Recorder rec;
  Read(file, rec, EarlyDocument({entry}));
  // A group with a body reports itself before its members. It has no name in the document and is
  // given the name Group; the 1 marks it as a true group, not a layer made by markers.
  EXPECT_EQ(rec.calls.front(), "BeginGroup Group 1");
  EXPECT_EQ(rec.names, (std::vector<std::string>{"M", "M"}));
  EXPECT_EQ(rec.calls.back(), "EndGroup");
}

TEST(StudioReader, ForgedCountsAndDeepNestingEndFast)
{
  const auto start = std::chrono::steady_clock::now();
  CDV_FileStudio forged;
  Recorder rec;
  // The path claims 0x7FFFFFFF as its last subpath but holds one. The entry is dropped as a whole:
  // not even the one good subpath, the stroke or the fill is reported.
  Read(forged, rec, EarlyDocument({Entry(Header(Style()), Geometry({Triangle()}, true, 0x7FFFFFFF), "F", 0)}));
  EXPECT_TRUE(rec.calls.empty());

  Bytes inner = EntryContent(Header(Style()), Geometry({Triangle()}), "Leaf", 0);
  // Each turn wraps the previous content in one more group body, so the leaf ends up deeper than
  // the reader's limit.
  for (int depth = 0; depth < kDV_StudioMaxDepth + 5; ++depth)
    inner = GroupBodyContent({inner});
  Bytes entry;
  entry.u8(1).chunk(inner);
  CDV_FileStudio deep;
  Recorder rec2;
  Read(deep, rec2, EarlyDocument({entry}));
  EXPECT_EQ(deep.GetError(), kDV_StudioErrorTooComplex);
  // The leaf lies below the limit, so its name must not appear. The time limit after it covers
  // both documents and would show a loop that follows a forged count.
  EXPECT_TRUE(rec2.names.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(StudioReader, DamagedDocumentsReadSafely)
{
  // Every byte of a document with a group, a text-free shape, a pattern and its image, changed
  // in turn to values that break counts and lengths: the readers end, and write only into their
  // image folder.
  vrimtest::TempDir dir;
  const std::string folder = dir.File("images");
  fs::create_directory(folder);
  Style pattern;
  pattern.fillType = 5;
  pattern.pattern = "a.png_1";
  pattern.dash = true;
  pattern.dashes = {1, 2, 3};
  const Bytes member = EntryContent(Header(Style()), Geometry({Triangle()}), "M", 0);
  Bytes group;
  group.u8(1).chunk(GroupBodyContent({member}));
  const std::string early = EarlyDocument({group, ShapeEntry(pattern, {Triangle()})}, EarlyImages({{"a.png_1", "PNGDATA"}}));
  const std::string studio3 = Studio3Document({ShapeEntry(pattern, {Triangle()})}, Studio3Images("a.png_1", "", "DATA"));
  // Put into the high byte of a 32-bit word, 0x7F makes a huge positive number and 0xFF a negative
  // one; 0x00 and 0x01 switch flags and shorten counts.
  const uint8_t values[] = {0x00, 0x01, 0x7F, 0xFF};
  for (const std::string* doc : {&early, &studio3}) {
    // The step takes every fifth byte and tries all four values there. Each attempt starts from an
    // undamaged copy, so exactly one byte is changed at a time.
    for (size_t at = 0; at < doc->size(); at += 5) {
      for (const uint8_t value : values) {
        std::string bytes = *doc;
        bytes[at] = static_cast<char>(value);
        std::unique_ptr<CDV_FileStudio> file(doc == &early ? new CDV_FileStudio() : new CDV_FileStudio3());
        file->m_ImageFolder = CDV_Path(folder);
        Recorder rec;
        rec.Install(*file);
        ASSERT_TRUE(file->OpenMemory(bytes.data(), bytes.size(), 0));
        // Emptying the folder after each read gives the next one the same start. Otherwise the
        // files of earlier reads would force ever new free names.
        for (const auto& written : fs::directory_iterator(folder))
          fs::remove(written.path());
      }
    }
  }
  // The image folder must still be the only thing in the temporary directory; any other entry was
  // written outside of it.
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename(), "images");
}

// ---------------------------------------------------------------------------------------------
// Importer
// ---------------------------------------------------------------------------------------------

class StudioImporterTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallVrimImporters();
    // The list of line styles for the null document is shared by all tests of the process, so it
    // is created once and found again by the later ones.
    if (!FindLineStyleList(nullptr))
      CreateLineStyleList(nullptr)->AddDefaults();
  }

  std::unique_ptr<CDV_VrimObject> Import(const std::string& bytes, const char* name = "Design.studio",
                                         bool studio3 = false)
  {
    const std::string path = m_Dir.File(name);
    EXPECT_TRUE(vrimtest::WriteBytes(path, bytes));
    std::unique_ptr<CDV_VrimObjectImporterStudio> importer(studio3 ? new CDV_VrimObjectImporterStudio3()
                                                                   : new CDV_VrimObjectImporterStudio());
    // ImportFile returns a raw pointer that the caller owns, or null on failure. The error is read
    // before the importer is destroyed at the end of this function.
    std::unique_ptr<CDV_VrimObject> result(importer->ImportFile(CDV_Path(path), 0));
    m_nError = importer->GetError();
    return result;
  }

  vrimtest::TempDir m_Dir;
  int64_t m_nError = 0;
};

TEST_F(StudioImporterTest, ASquareBecomesOneScaledShape)
{
  Style style;
  style.width = 0;
  auto root = Import(EarlyDocument({ShapeEntry(style, {Subpath{true, {{0, 0}, {25.4f, 0}, {25.4f, 25.4f}, {0, 25.4f}}}})}));
  ASSERT_TRUE(root);
  // The root takes the file name without its extension.
  EXPECT_STREQ(root->m_strName.GetBuffer(), "Design");
  ASSERT_EQ(root->GetChildCount(), 1);
  CDV_VrimObject* shape = root->GetChild(0);
  EXPECT_EQ(shape->m_nKind, kVrimKindShape);
  const CDV_Box2d box = shape->GetBounds();
  // Lengths in the document are millimetres and objects have 96 units to the inch: 25.4 mm become
  // 96. The tolerance is wide because 25.4f is a rounded float.
  EXPECT_NEAR(box.maxX - box.minX, 96.0, 1e-3);
  EXPECT_NEAR(box.maxY - box.minY, 96.0, 1e-3);
  double width = 0;
  shape->GetStrokeWidth(width);
  // A stroke of width 0 is raised to 0.1 mm, which is 0.1 * 96 / 25.4, about 0.378 units.
  EXPECT_NEAR(width, 0.1 * 96 / 25.4, 1e-9);
  int mode = 0;
  shape->GetCutDrawType(mode);
  EXPECT_EQ(mode, 3);
  int fillType = -1;
  shape->GetFillType(fillType);
  EXPECT_EQ(fillType, 1);
  double alpha = 0;
  shape->GetFillAlpha(alpha);
  EXPECT_DOUBLE_EQ(alpha, 0.75);
}

TEST_F(StudioImporterTest, DashListsBecomeLineStyles)
{
  struct Case
  {
    std::vector<float> dashes;
    double first, second;
  };
  // Dashes are scaled like all lengths: 2 mm become about 7.559 units and 1 mm about 3.780. A dash
  // of 0.1 mm would be 0.378, which is below the smallest length, so 1 is used.
  const Case cases[] = {{{2, 1}, 2 / 25.4 * 96, 1 / 25.4 * 96}, {{0.1f, 0.1f}, 1, 1}};
  for (const Case& c : cases) {
    Style style;
    style.dash = true;
    style.dashes = c.dashes;
    auto root = Import(EarlyDocument({ShapeEntry(style, {Triangle()})}));
    ASSERT_TRUE(root);
    CDV_VrimLineStyle* line = root->GetChild(0)->GetCustomStroke();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_nCount, 2);
    EXPECT_NEAR(line->m_dLengths[0], c.first, 1e-4);
    EXPECT_NEAR(line->m_dLengths[1], c.second, 1e-4);
    // The importer makes a line style that is not in any list yet. It stays pending until
    // RegisterPendingLineStyles has gone through the imported tree.
    EXPECT_TRUE(IsPendingLineStyle(line));
    RegisterPendingLineStyles(root.get());
    // The stroke is asked for again, so the check does not rely on the earlier pointer still being
    // the shape's style after the registration.
    EXPECT_NE(FindLineStyleList(nullptr)->FindEqual(*root->GetChild(0)->GetCustomStroke()), nullptr);
  }
  EXPECT_NEAR(StudioDashLengths({2, 1})[0], 7.559, 1e-3);
  EXPECT_NEAR(StudioDashLengths({2, 1})[1], 3.780, 1e-3);
}

TEST_F(StudioImporterTest, GradientsAndRhinestones)
{
  Style style;
  style.fillType = 2;
  style.effect = "effect=rhinestone;rhinestone_style=edge;rhinestone_radius=1;rhinestone_gap=0.5";
  auto root = Import(EarlyDocument({ShapeEntry(style, {Triangle()})}));
  ASSERT_TRUE(root);
  CDV_VrimObject* shape = root->GetChild(0);
  int fillType = -1;
  shape->GetFillType(fillType);
  // The numbering differs on the two sides: a gradient is fill type 2 in the document and 3 on the
  // object.
  EXPECT_EQ(fillType, 3);
  double alpha = 0;
  shape->GetFillAlpha(alpha);
  EXPECT_DOUBLE_EQ(alpha, 0.75);
  CDV_VrimGradient* gradient = nullptr;
  shape->GetGradient(gradient);
  ASSERT_NE(gradient, nullptr);
  ASSERT_EQ(gradient->m_vStops.size(), 2u);
  EXPECT_FLOAT_EQ(gradient->m_vStops[1]->m_fOffset, 1.0f);
  // The stones are an addition to the fill, not a replacement: the same shape keeps its gradient.
  EXPECT_NE(shape->GetRhinestoneFill(), nullptr);
}

TEST_F(StudioImporterTest, GroupsFoldersAndEmptyGroups)
{
  // Six entries in a flat list: Layer opens, takes the shape and closes, Empty opens and closes at
  // once, and one more closing marker has no group left to close.
  auto root = Import(EarlyDocument({GroupMarker("Layer", 1), ShapeEntry(Style(), {Triangle()}), GroupMarker("", 0),
                                    GroupMarker("Empty", 1), GroupMarker("", 0), GroupMarker("", 0)}));
  ASSERT_TRUE(root);
  // Only Layer remains. The group without content is removed, and the surplus closing marker does
  // no harm to the root.
  ASSERT_EQ(root->GetChildCount(), 1);
  CDV_VrimObject* folder = root->GetChild(0);
  EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
  EXPECT_STREQ(folder->m_strName.GetBuffer(), "Layer");
  EXPECT_EQ(folder->GetChildCount(), 1);
}

TEST_F(StudioImporterTest, TwoShapesSharingOnePatternImageBothGetIt)
{
  vrimtest::TempDir source;
  const std::string png = PngBytes(source);
  Style pattern;
  pattern.fillType = 3;
  pattern.pattern = "tile.png_1";
  auto root = Import(EarlyDocument({ShapeEntry(pattern, {Triangle()}), ShapeEntry(pattern, {Triangle()})},
                                   EarlyImages({{"TILE.png_1", png}})));
  ASSERT_TRUE(root);
  ASSERT_EQ(root->GetChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    CDV_VrimObject* holder = root->GetChild(i);
    // A shape with a pattern becomes a group: the painted picture first, so that it lies below,
    // then the shape itself without a fill. The opacity of the fill moves to the picture.
    ASSERT_EQ(holder->m_nKind, kVrimKindGroup);
    ASSERT_EQ(holder->GetChildCount(), 2);
    EXPECT_EQ(holder->GetChild(0)->m_nKind, 13);
    EXPECT_EQ(holder->GetChild(1)->m_nKind, kVrimKindShape);
    int fillType = -1;
    holder->GetChild(1)->GetFillType(fillType);
    EXPECT_EQ(fillType, 0);
    double alpha = 0;
    holder->GetChild(0)->GetFillAlpha(alpha);
    EXPECT_DOUBLE_EQ(alpha, 0.75);
    // The painted pattern covers the shape's box.
    const CDV_Box2d shape = holder->GetChild(1)->GetBounds();
    const CDV_Box2d painted = holder->GetChild(0)->GetBounds();
    EXPECT_NEAR(painted.minX, shape.minX, 1e-6);
    EXPECT_NEAR(painted.maxX, shape.maxX, 1e-6);
    EXPECT_NEAR(painted.maxY, shape.maxY, 1e-6);
  }
}

// A 2 x 2 picture of four colours (the red channel tells them apart: 10, 20, 30, 40).
void FourColours(CDV_Image& picture)
{
  EXPECT_TRUE(picture.Create(2, 2, 32, nullptr, false));
  for (int i = 0; i < 4; ++i) {
    // Four bytes a pixel, row by row from the top: 10 and 20 in the first row, 30 and 40 in the
    // second. The last byte makes each pixel opaque.
    uint8_t* p = picture.GetPixels() + i * 4;
    p[0] = static_cast<uint8_t>(10 * (i + 1));
    p[1] = p[2] = 0;
    p[3] = 255;
  }
}

// A fill whose matrices are all the identity apart from a shift in the first and a horizontal
// scale in the second. A scale given here changes x alone; tests that need y set element 4
// themselves. The shift is in millimetres.
CDV_FileStudioFill PatternFill(double scale, double shiftMm, bool tile)
{
  CDV_FileStudioFill fill;
  fill.m_nType = 5;
  fill.m_bTile = tile ? 1 : 0;
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (auto& m : fill.m_matPattern)
    std::copy(identity, identity + 9, m);
  fill.m_matPattern[0][2] = shiftMm;
  fill.m_matPattern[1][0] = scale;
  return fill;
}

TEST(StudioPattern, TilesRepeatFromTheirOffset)
{
  CDV_Image picture;
  FourColours(picture);
  CDV_Image out;
  // 5 x 3 pixels at 72 dots an inch, the first tile one pixel to the right.
  ASSERT_TRUE(PaintStudioPattern(picture, 72, 72, PatternFill(1, 25.4 / 72, false), 5.0 / 72, 3.0 / 72, out));
  ASSERT_EQ(out.GetWidth(), 5);
  ASSERT_EQ(out.GetHeight(), 3);
  auto red = [&](int x, int y) { return out.GetPixels()[(y * 5 + x) * 4]; };
  // With the shift of one, pixel x shows picture column (x - 1) mod 2: x = 0 gives column 1, red
  // 20, and x = 1 gives column 0, red 10. Rows are not shifted, so row 2 repeats row 0.
  EXPECT_EQ(red(0, 0), 20);  // the tile starting at -1
  EXPECT_EQ(red(1, 0), 10);
  EXPECT_EQ(red(2, 0), 20);
  EXPECT_EQ(red(3, 0), 10);
  EXPECT_EQ(red(1, 1), 30);
  EXPECT_EQ(red(1, 2), 10);
}

TEST(StudioPattern, TextFillsCoverTheLargerSideOnce)
{
  CDV_Image picture;
  FourColours(picture);
  CDV_FileStudioFill fill = PatternFill(1, 10, false);
  // Marks the fill as one of a text. The shift of 10 mm and the tiling are then expected to have
  // no effect.
  fill.m_nTextMarker = 1;
  CDV_Image out;
  ASSERT_TRUE(PaintStudioPattern(picture, 72, 72, fill, 5.0 / 72, 3.0 / 72, out));
  CDV_Image expected;
  // The larger side, five pixels, sets the size of the square picture. The rectangle is three
  // pixels high, so the result must equal the top three rows, the first 5 * 3 * 4 bytes.
  ASSERT_TRUE(picture.ResizeInto(expected, 5, 5, false));
  ASSERT_EQ(out.GetWidth(), 5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.GetPixels()), 5 * 3 * 4),
            std::string(reinterpret_cast<const char*>(expected.GetPixels()), 5 * 3 * 4));
}

TEST(StudioPattern, ScalesTilesAndLimits)
{
  CDV_Image picture;
  FourColours(picture);
  CDV_Image out;
  // A tiled fill takes the larger scale both ways: (2, 1) paints as (2, 2), not as (2, 1) untiled.
  auto paint = [&](double sx, double sy, bool tile) {
    CDV_FileStudioFill fill = PatternFill(sx, 0, tile);
    fill.m_matPattern[1][4] = sy;
    CDV_Image image;
    EXPECT_TRUE(PaintStudioPattern(picture, 72, 72, fill, 8.0 / 72, 8.0 / 72, image));
    return std::string(reinterpret_cast<const char*>(image.GetPixels()), 8 * 8 * 4);
  };
  EXPECT_EQ(paint(2, 1, true), paint(2, 2, false));
  EXPECT_NE(paint(2, 1, true), paint(2, 1, false));
  // A tile of no size, too many tiles, an empty rectangle.
  EXPECT_FALSE(PaintStudioPattern(picture, 72, 72, PatternFill(0, 0, false), 1, 1, out));
  // 1000 inches are 72000 pixels, or 36000 tiles of two pixels each way: about 1.3 billion, which
  // is refused before any painting.
  EXPECT_FALSE(PaintStudioPattern(picture, 72, 72, PatternFill(1, 0, false), 1000, 1000, out));
  EXPECT_FALSE(PaintStudioPattern(picture, 72, 72, PatternFill(1, 0, false), 0, 1, out));
  // A large rectangle is painted at a lower resolution within the pixel budget.
  CDV_Image big;
  // A larger picture keeps the number of tiles low, about 113 each way, so this case meets the
  // limit on pixels and not the one on tiles.
  ASSERT_TRUE(big.Create(64, 64, 32, nullptr, false));
  std::fill(big.GetPixels(), big.GetPixels() + 64 * 64 * 4, uint8_t{200});
  ASSERT_TRUE(PaintStudioPattern(big, 72, 72, PatternFill(1, 0, false), 100, 100, out));
  EXPECT_LE(out.GetWidth() * out.GetHeight(), kDV_StudioMaxPatternPixels);
  // At the full 72 dots the side would be 7200 pixels. The lower bound makes sure that the
  // resolution is reduced no further than the budget asks for.
  EXPECT_GT(out.GetWidth(), 4000);
}

TEST(StudioPattern, TheFirstMatrixTurnsSkewsAndScalesTheTiles)
{
  CDV_Image picture;
  FourColours(picture);  // red 10 20 over 30 40
  struct Case
  {
    const char* what;
    double a, b, c, d;
    int expected[3][3];  // red of the pixels (x, y), rows y = 0, 1, 2
  };
  // The matrix sends the picture point (x, y) to (a x + c y, b x + d y), and painting goes
  // backwards. For the turn, the middle of pixel (0, 0) is (0.5, 0.5) and comes from the picture
  // point (0.5, -0.5), column 0 and, after wrapping, row 1: red 30.
  const Case cases[] = {
      // A quarter turn: the picture's x axis runs down, its y axis to the left.
      {"turn", 0, 1, -1, 0, {{30, 10, 30}, {40, 20, 40}, {30, 10, 30}}},
      // A skew: each row down moves the tiles one pixel to the right.
      {"skew", 1, 0, 1, 1, {{10, 20, 10}, {40, 30, 40}, {10, 20, 10}}},
      // A mirror about the vertical axis.
      {"mirror", -1, 0, 0, 1, {{20, 10, 20}, {40, 30, 40}, {20, 10, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDV_FileStudioFill fill = PatternFill(1, 0, false);
    fill.m_matPattern[0][0] = c.a;
    // The elements are stored row by row with the translation at 2 and 5, so b is element 1 and c
    // is element 3.
    fill.m_matPattern[0][1] = c.b;
    fill.m_matPattern[0][3] = c.c;
    fill.m_matPattern[0][4] = c.d;
    CDV_Image out;
    ASSERT_TRUE(PaintStudioPattern(picture, 72, 72, fill, 3.0 / 72, 3.0 / 72, out));
    ASSERT_EQ(out.GetWidth(), 3);
    ASSERT_EQ(out.GetHeight(), 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(out.GetPixels()[(y * 3 + x) * 4], c.expected[y][x]) << x << "," << y;
  }
  // A scale alone paints as the same scale of the second matrix does.
  auto paint = [&](int matrix) {
    CDV_FileStudioFill fill = PatternFill(1, 0, false);
    fill.m_matPattern[matrix][0] = 2;
    fill.m_matPattern[matrix][4] = 2;
    CDV_Image image;
    EXPECT_TRUE(PaintStudioPattern(picture, 72, 72, fill, 3.0 / 72, 3.0 / 72, image));
    return std::string(reinterpret_cast<const char*>(image.GetPixels()), 3 * 3 * 4);
  };
  EXPECT_EQ(paint(0), paint(1));
  // The third matrix does not act as a scale of the tiles in this way, so its result has to
  // differ.
  EXPECT_NE(paint(0), paint(2));
  // A turn that squeezes a tile below one pixel, or lays too many tiles, paints nothing.
  CDV_FileStudioFill thin = PatternFill(1, 0, false);
  thin.m_matPattern[0][0] = 0.001;
  thin.m_matPattern[0][1] = 0.1;
  // Element 4 stays 1, so the determinant is 0.001 * 1 + 0.1 * 0.1 = 0.011. The tile of 2 x 2
  // pixels shrinks to an area of 0.044 pixels.
  thin.m_matPattern[0][3] = -0.1;
  CDV_Image out;
  EXPECT_FALSE(PaintStudioPattern(picture, 72, 72, thin, 1, 1, out));
  CDV_FileStudioFill many = PatternFill(1, 0, false);
  many.m_matPattern[0][0] = 0;
  many.m_matPattern[0][1] = 1;
  many.m_matPattern[0][3] = -1;
  many.m_matPattern[0][4] = 0;
  // The same 1.3 billion tiles as in the plain case, now behind a quarter turn: the limit has to
  // hold for turned tiles too.
  EXPECT_FALSE(PaintStudioPattern(picture, 72, 72, many, 1000, 1000, out));
  // A nearly flat first matrix under a vast second one: each tile is a few pixels, but the
  // picture position of a pixel overflows; nothing is painted.
  CDV_FileStudioFill steep = PatternFill(1e150, 0, false);
  steep.m_matPattern[1][4] = 1e150;
  // The determinants are 1e-310 * 1e10 = 1e-300 and 1e150 * 1e150 = 1e300, so a tile still has an
  // area of 4 pixels. A check of the area alone would let it through; the overflow has to be
  // noticed separately.
  steep.m_matPattern[0][0] = 1e-310;
  steep.m_matPattern[0][1] = 1;
  steep.m_matPattern[0][3] = 0;
  steep.m_matPattern[0][4] = 1e10;
  EXPECT_FALSE(PaintStudioPattern(picture, 72, 72, steep, 3.0 / 72, 3.0 / 72, out));
}

// The fill's matrix is placed into the shape's, and the result is measured from the corner (1, 2)
// of the painted rectangle. The numbers are small integers, so exact comparison is possible.
TEST(StudioPattern, ThePatternFollowsTheShapesMatrix)
{
  struct Case
  {
    const char* what;
    double fill[9];
    bool withShape;
    double shape[9];
    double expected[6];  // a b tx c d ty of the placed first matrix
  };
  const Case cases[] = {
      // No recorded matrix: the fill's translation measured from the rectangle's corner.
      {"alone", {1, 0, 5, 0, 1, 7, 0, 0, 1}, false, {}, {1, 0, 4, 0, 1, 5}},
      // A shape turned a quarter and moved: the tiles turn with it and start at its origin.
      {"turned", {1, 0, 5, 0, 1, 7, 0, 0, 1}, true, {0, 1, 10, -1, 0, 20, 0, 0, 1}, {0, 1, 2, -1, 0, 23}},
      // A skewed fill on a doubled shape.
      {"skewed", {1, 0, 0, 1, 1, 0, 0, 0, 1}, true, {2, 0, 1, 0, 2, 2, 0, 0, 1}, {2, 0, 0, 2, 2, 0}},
      // Matrices without area count as the identity.
      {"empty", {0, 0, 3, 0, 0, 4, 0, 0, 0}, true, {0, 0, 1, 0, 0, 2, 0, 0, 0}, {1, 0, 3, 0, 1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDV_FileStudioFill fill;
    std::copy(c.fill, c.fill + 9, fill.m_matPattern[0]);
    // A null matrix stands for a shape that recorded none. The fill is changed in place: its first
    // matrix is both input and result.
    PlaceStudioPattern(fill, c.withShape ? c.shape : nullptr, 1, 2);
    const double* m = fill.m_matPattern[0];
    EXPECT_EQ(m[0], c.expected[0]);
    EXPECT_EQ(m[1], c.expected[1]);
    EXPECT_EQ(m[2], c.expected[2]);
    EXPECT_EQ(m[3], c.expected[3]);
    EXPECT_EQ(m[4], c.expected[4]);
    EXPECT_EQ(m[5], c.expected[5]);
  }
}

TEST_F(StudioImporterTest, FilesThatAreNotDocumentsAndTooComplexOnes)
{
  auto empty = Import("not a studio document", "Other.studio");
  // A file that can be read but is no document gives an empty root, while a file that cannot be
  // opened gives null and an error code. Callers have to tell the two apart.
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->GetChildCount(), 0);
  EXPECT_STREQ(empty->m_strName.GetBuffer(), "Other");
  CDV_VrimObjectImporterStudio importer;
  EXPECT_EQ(importer.ImportFile(CDV_Path(m_Dir.File("missing.studio")), 0), nullptr);
  EXPECT_EQ(importer.GetError(), kDV_StudioErrorOpen);

  Bytes inner = EntryContent(Header(Style()), Geometry({Triangle()}), "Leaf", 0);
  for (int depth = 0; depth < kDV_StudioMaxDepth + 1; ++depth)
    inner = GroupBodyContent({inner});
  Bytes entry;
  entry.u8(1).chunk(inner);
  // Groups that are nested too deeply end the whole import with null; there is no partly filled
  // tree.
  EXPECT_EQ(Import(EarlyDocument({entry})), nullptr);
  EXPECT_EQ(m_nError, kDV_StudioErrorTooComplex);
}

TEST_F(StudioImporterTest, Studio3DocumentsImportThroughTheRegistry)
{
  const std::string path = m_Dir.File("Card.studio3");
  ASSERT_TRUE(vrimtest::WriteBytes(path, Studio3Document({ShapeEntry(Style(), {Triangle()})})));
  int64_t error = -1;
  // The key "studio3" selects the importer for the later generation. SetUp has to have installed
  // the importers, or the registry would have nothing to find.
  std::unique_ptr<CDV_VrimObject> root(RunObjectImporter("studio3", CDV_Path(path), 0, 0, error));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetChildCount(), 1);
  // The extension is looked up without regard to case, and the filter comes back in lower case.
  EXPECT_EQ(ImportFilterForExtension("STUDIO3"), "*.studio3");
  EXPECT_EQ(ImportFilterForExtension("studio"), "*.studio");
}

TEST(StudioRhinestones, StylesChooseTheStoneSets)
{
  struct Case
  {
    const char* style;
    bool built, outline, fill;
    int mode;
  };
  // The style decides between an outline of stones and a fill, and the mode tells the two fills
  // apart: 4 for "lfill", 0 for "fill". An unknown style returns false, with the outline flag set
  // and mode 3 in the settings.
  const Case cases[] = {{"edge", true, true, false, 3}, {"lfill", true, false, true, 4},
                        {"fill", true, false, true, 0}, {"other", false, true, false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    CDV_FileStudioFill fill;
    fill.m_strEffect = "rhinestone";
    fill.m_strRhinestoneStyle = c.style;
    fill.m_dRhinestoneRadius = 1.5;
    fill.m_dRhinestoneGap = 0.4;
    CDV_VrimRhinestoneSettings out;
    EXPECT_EQ(BuildStudioRhinestoneFill(fill, out), c.built);
    EXPECT_EQ(out.m_bOutline, c.outline);
    EXPECT_EQ(out.m_bFill, c.fill);
    EXPECT_EQ(out.m_nFillMode, c.mode);
    if (!c.built)
      continue;
    // Outline and fill have their own size and spacing fields, so the check has to look at the
    // pair that the style uses.
    const double size = c.outline ? out.m_dStoneSize : out.m_dFillStoneSize;
    const double gap = c.outline ? out.m_dSpacing : out.m_dFillSpacing;
    // The document gives a radius and the settings hold a diameter: 1.5 becomes 3.0. The gap is
    // taken over as it is.
    EXPECT_EQ(size, 3.0);
    EXPECT_EQ(gap, 0.4);
    if (c.fill) {
      EXPECT_TRUE(out.m_bFillAdjustSpacing);
      EXPECT_EQ(out.m_nFillAdjustMode, 1);
      EXPECT_EQ(out.m_nFillAdjustPercent, 15);
    }
  }
  // Another effect, or sizes that are no numbers.
  CDV_FileStudioFill other;
  other.m_strEffect = "emboss";
  other.m_strRhinestoneStyle = "edge";
  CDV_VrimRhinestoneSettings out;
  EXPECT_FALSE(BuildStudioRhinestoneFill(other, out));
  other.m_strEffect = "rhinestone";
  // Sizes that make no sense do not stop the build. A radius that is no number gives the stone
  // size 3.2, and a negative gap is raised to 0.
  other.m_dRhinestoneRadius = std::nan("");
  other.m_dRhinestoneGap = -4;
  ASSERT_TRUE(BuildStudioRhinestoneFill(other, out));
  EXPECT_EQ(out.m_dStoneSize, 3.2);
  EXPECT_EQ(out.m_dSpacing, 0.0);
}

TEST_F(StudioImporterTest, RhinestoneFillsLayStonesOfTheFirstStonePicture)
{
  InstallRhinestoneSettingsHooks();
  InstallRhinestoneObjectHooks();
  InstallLineFillHooks();
  InstallObjectOffsetHooks();
  InstallRhinestoneFillHooks();
  // The stone templates are global state. Clearing them first removes what another test may have
  // left, which matters because the importer takes the first one in the list.
  ClearStoneTemplates();
  CDV_VrimStoneTemplateList* stones = RegisterStoneTemplates(nullptr);
  ASSERT_NE(stones, nullptr);
  // Kept in a variable so that the settings can be compared with it. The second template below is
  // there to show that the choice falls on the first.
  auto* first = new CDV_VrimStoneTemplate(new CDV_VrimObjectGroup());
  ASSERT_TRUE(AddStoneTemplate(stones, first));
  ASSERT_TRUE(AddStoneTemplate(stones, new CDV_VrimStoneTemplate(new CDV_VrimObjectGroup())));
  struct Case
  {
    const char* style;
    int64_t outline, fill;
  };
  // A square of 25.4 mm: 101.6 mm of outline for stones of 2 mm with 0.5 mm between them; the
  // fills lay rings (contour) or rows (linear) of such stones inside, up to 15 % tighter.
  const Case cases[] = {{"edge", 40, 0}, {"fill", 0, 128}, {"lfill", 0, 132}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Style style;
    style.effect = std::string("effect=rhinestone;rhinestone_style=") + c.style + ";rhinestone_radius=1;rhinestone_gap=0.5";
    auto root = Import(EarlyDocument({ShapeEntry(style, {Subpath{true, {{0, 0}, {25.4f, 0}, {25.4f, 25.4f}, {0, 25.4f}}}})}));
    ASSERT_TRUE(root);
    CDV_VrimObject* shape = root->GetChild(0);
    const CDV_VrimRhinestoneSettings* settings = shape->GetRhinestoneFill();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m_pStoneTemplate, first);
    // Sizes stay in millimetres here, unlike the shape itself: a radius of 1 is the diameter 2.0
    // and not its value in object units.
    EXPECT_EQ(c.outline ? settings->m_dStoneSize : settings->m_dFillStoneSize, 2.0);
    EXPECT_EQ(c.outline ? settings->m_dSpacing : settings->m_dFillSpacing, 0.5);
    // The stones are laid during the import, not on a later request. They hang on the shape as a
    // separate object, whose counts are kept apart for outline and fill.
    auto* laid = dynamic_cast<CDV_VrimObjectRhinestone*>(shape->Rare().m_pRhinestoneObject);
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->GetOutlineStoneCount(), c.outline);
    EXPECT_EQ(laid->GetFillStoneCount(), c.fill);
  }
  // Leaves no templates behind for the tests that follow.
  ClearStoneTemplates();
}

}  // namespace

}  // namespace studio_document_test
