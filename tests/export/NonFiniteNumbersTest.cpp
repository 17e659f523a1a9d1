// Every exporter over a page that holds, beside an inch square, a shape whose points are
// infinite, not a number or absurdly far: no file says "nan" or "inf" anywhere (the number
// writer the exporters share writes 0 in their place), and the square keeps its path. The FCM
// cut file's numbers are binary: decoded from its bytes, every word and float is finite and
// within the 32-bit range, and the square's piece keeps its exact numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ExportPageFixture.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "export/CDV_VrimObjectExporterPdf.h"
#include "export/CDV_VrimObjectExporterGCode.h"
#include "export/CDV_VrimObjectExporterPlt.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "export/internal/CDV_VrimObjectExporterDxf.h"
#include "export/internal/CDV_VrimObjectExporterEps.h"
#include "export/internal/CDV_VrimObjectExporterFcm.h"
#include "formats/fcm/CDV_VrimFcmFile.h"

namespace non_finite_numbers_test {

namespace {

using exporttest::PageFixture;

// What an FCM file's pieces hold, decoded from its bytes: each piece's width and height words and
// its six transform floats (found before the words 4 and 4 and the byte 1 that end the piece's
// fixed words), and what its reader reports of each path ("M x y", "L x y" in absolute file units).
struct SDV_FcmNumbers
{
  std::vector<int32_t> sizes;
  std::vector<float> transforms;
  std::vector<std::string> calls;
  bool read = false;
  void Add(const char* what, double x, double y)
  {
    if (!std::isfinite(x) || !std::isfinite(y))
      calls.push_back(std::string(what) + " not finite");
    else
      calls.push_back(std::string(what) + " " + std::to_string(std::llround(x)) + " " +
                      std::to_string(std::llround(y)));
  }
};

int32_t Word(const std::string& bytes, size_t at)
{
  uint32_t u = 0;
  for (int i = 3; i >= 0; --i)
    u = (u << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  int32_t value = 0;
  std::memcpy(&value, &u, 4);
  return value;
}

float Float(const std::string& bytes, size_t at)
{
  const int32_t word = Word(bytes, at);
  float value = 0.0f;
  std::memcpy(&value, &word, 4);
  return value;
}

SDV_FcmNumbers DecodeFcm(const std::string& bytes, const std::string& path)
{
  SDV_FcmNumbers out;
  const std::string end("\x04\x00\x00\x00\x04\x00\x00\x00\x01", 9);
  for (size_t at = bytes.find(end); at != std::string::npos; at = bytes.find(end, at + 1))
  {
    if (at < 44)
      continue;
    out.sizes.push_back(Word(bytes, at - 44));
    out.sizes.push_back(Word(bytes, at - 40));
    for (size_t k = 0; k < 6; ++k)
      out.transforms.push_back(Float(bytes, at - 32 + 4 * k));
  }
  CDV_VrimFcmFile file;
  file.m_Callbacks.m_pUserData = &out;
  file.m_Callbacks.MoveTo = [](void* u, double x, double y) { static_cast<SDV_FcmNumbers*>(u)->Add("M", x, y); };
  file.m_Callbacks.LineTo = [](void* u, double x, double y) { static_cast<SDV_FcmNumbers*>(u)->Add("L", x, y); };
  file.m_Callbacks.CurveTo = [](void* u, double a, double b, double c, double d, double e, double f) {
    static_cast<SDV_FcmNumbers*>(u)->Add("C", a, b);
    static_cast<SDV_FcmNumbers*>(u)->Add("C", c, d);
    static_cast<SDV_FcmNumbers*>(u)->Add("C", e, f);
  };
  out.read = file.Read(CDV_Path(path)) && file.LastParseResult();
  return out;
}

// Every number of the FCM file is finite and within the 32-bit range, the file reads back, and
// it holds the inch square exactly: `corner` its top-left corner (file units, 2540 an inch) and
// `pieces` how many pieces the file has (0: any number).
void ExpectFcmSquare(const std::string& bytes, const CDV_Path& path, int corner, size_t pieces)
{
  const SDV_FcmNumbers fcm = DecodeFcm(bytes, path.GetPathString());
  ASSERT_TRUE(fcm.read);
  if (pieces > 0)
    EXPECT_EQ(fcm.sizes.size(), 2 * pieces);
  ASSERT_EQ(fcm.transforms.size(), 3 * fcm.sizes.size());
  for (const float value : fcm.transforms)
    EXPECT_TRUE(std::isfinite(value) && std::fabs(value) <= 2147483647.0f) << value;
  for (const std::string& call : fcm.calls)
    EXPECT_EQ(call.find("not finite"), std::string::npos) << call;
  // The square's piece: an inch wide and high, its centre half an inch from its corner.
  const float centre = static_cast<float>(corner + 1270);
  bool square = false;
  for (size_t i = 0; i + 1 < fcm.sizes.size(); i += 2)
  {
    const float* t = &fcm.transforms[3 * i];
    square = square || (fcm.sizes[i] == 2540 && fcm.sizes[i + 1] == 2540 && t[0] == 1.0f && t[1] == 0.0f &&
                        t[2] == 0.0f && t[3] == 1.0f && t[4] == centre && t[5] == centre);
  }
  EXPECT_TRUE(square);
  const std::string a = std::to_string(corner), b = std::to_string(corner + 2540);
  const std::vector<std::string> corners = {"M " + a + " " + a, "L " + b + " " + a, "L " + b + " " + b,
                                            "L " + a + " " + b};
  EXPECT_NE(std::search(fcm.calls.begin(), fcm.calls.end(), corners.begin(), corners.end()), fcm.calls.end())
      << ::testing::PrintToString(fcm.calls);
}

// A piece of the bounds given (millimetres) holding one path of straight lines through the points.
void AddLinePiece(CDV_VrimFcmDocument& document, const CDV_Box2d& bounds,
                  const std::vector<std::pair<double, double>>& points)
{
  auto* piece = new CDV_VrimFcmPiece;
  piece->m_dLeft = bounds.minX;
  piece->m_dTop = bounds.minY;
  piece->m_dRight = bounds.maxX;
  piece->m_dBottom = bounds.maxY;
  document.AddPiece(piece);
  auto* path = new CDV_VrimFcmPath;
  piece->AddPath(path);
  path->SetStartPointMm(points[0].first, points[0].second);
  auto* lines = new CDV_VrimFcmSegment(0);
  path->AddSegment(lines);
  for (size_t i = 1; i < points.size(); ++i)
    lines->AddPointMm(points[i].first, points[i].second);
}

}  // namespace

TEST(NonFiniteNumbers, NoExporterWritesThemAndTheSquareKeepsItsPath)
{
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* name;
    std::function<std::unique_ptr<CDV_VrimObjectExporter>()> make;
    const char* square;  // how the file writes the inch square from (1, 1) to (2, 2) inches
  } exporters[] = {
      {"out.svg", [] { return std::make_unique<CDV_VrimObjectExporterSvg>(); },
       "d=\"M 72 72 L 144 72 L 144 144 L 72 144 z\""},
      {"out.pdf", [] { return std::make_unique<CDV_VrimObjectExporterPdf>(); }, ""},
      {"out.plt", [] { return std::make_unique<CDV_VrimObjectExporterPlt>(); }, "PD2032,1016;"},
      {"out.dxf", [] { return std::make_unique<CDV_VrimObjectExporterDxf>(); }, "\n 10\n25.4\n"},
      {"out.nc", [] { return std::make_unique<CDV_VrimObjectExporterGCode>(); }, "X25.400 Y"},
      {"out.eps", [] { return std::make_unique<CDV_VrimObjectExporterEps>(); }, ""},
      {"out.fcm", [] { return std::make_unique<CDV_VrimObjectExporterFcm>(); }, ""},
  };
  const struct
  {
    const char* what;
    double x, y;
  } points[] = {
      {"infinite", inf, inf}, {"minus infinite", -inf, 5}, {"not a number", nan, nan}, {"1e300", 1e300, -1e300}};
  for (const auto& p : points)
  {
    PageFixture f;
    f.AddInchSquare();
    f.AddPolygon({{0, 0}, {p.x, p.y}, {10, p.y}}, true);
    for (const auto& e : exporters)
    {
      SCOPED_TRACE(std::string(p.what) + " " + e.name);
      std::unique_ptr<CDV_VrimObjectExporter> exporter = e.make();
      exporter->Export(&f.m_Document, f.m_pPage, f.FilePath(e.name), &f.m_Options);
      const std::string bytes = f.Read(e.name);
      const size_t at = vrimtest::FindNonFiniteWord(bytes);
      EXPECT_EQ(at, std::string::npos) << bytes.substr(at == std::string::npos ? 0 : (at > 40 ? at - 40 : 0), 80);
      if (*e.square)
        EXPECT_NE(bytes.find(e.square), std::string::npos) << bytes.substr(0, 2000);
    }

    SCOPED_TRACE(std::string(p.what) + " out.fcm");
    ExpectFcmSquare(f.Read("out.fcm"), f.FilePath("out.fcm"), 2540, 0);

    // The same shapes as one free-standing group, which the exporter writes as one piece with its
    // corner at the origin (the batch converter's and the job service's way): the absurd shape
    // stays out of the piece and of its bounds.
    SCOPED_TRACE(std::string(p.what) + " group.fcm");
    CDV_VrimObject* square = f.AddInchSquare();
    CDV_VrimObject* absurd = f.AddPolygon({{0, 0}, {p.x, p.y}, {10, p.y}}, true);
    auto group = std::make_unique<CDV_VrimObjectGroup>();
    for (CDV_VrimObject* shape : {square, absurd})
    {
      shape->RemoveFromParent();
      group->AddChild(shape);
    }
    CDV_VrimObjectExporterFcm exporter;
    ASSERT_TRUE(exporter.ExportGroup(group.get(), f.FilePath("group.fcm"), &f.m_Options));
    ExpectFcmSquare(f.Read("group.fcm"), f.FilePath("group.fcm"), 0, 1);
  }
}

// The FCM writer itself, given a piece whose bounds, start point and line point are absurd beside
// the inch square's piece: each of its numbers goes through the one checked conversion, so the
// words hold 0 where the value is not finite and the nearest end of the 32-bit range where it
// lies beyond, and the square's numbers stay exact.
TEST(NonFiniteNumbers, TheFcmWriterKeepsEveryNumberWithinItsField)
{
  const double inf = std::numeric_limits<double>::infinity();
  const struct
  {
    double value;
    int32_t word;       // what the absurd piece's width and height words hold
    const char* start;  // its start point as read back: the start words plus the centre float
  } cases[] = {{inf, 0, "M 0 0"},
               {-inf, 0, "M 0 0"},
               {std::numeric_limits<double>::quiet_NaN(), 0, "M 0 0"},
               {1e300, 2147483647, "M 4294967167 4294967167"},
               {-1e300, -2147483647 - 1, "M -4294967168 -4294967168"},
               {1e30, 2147483647, "M 4294967167 4294967167"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.value);
    vrimtest::TempDir dir;
    CDV_VrimFcmFile file;
    AddLinePiece(file.m_Document, {25.4, 25.4, 50.8, 50.8}, {{25.4, 25.4}, {50.8, 25.4}, {50.8, 50.8}, {25.4, 50.8}});
    AddLinePiece(file.m_Document, {0.0, 0.0, c.value, c.value}, {{c.value, c.value}, {c.value, 0.0}});

    const std::string out = dir.File("absurd.fcm");
    ASSERT_TRUE(file.Write(CDV_Path(out)));
    ExpectFcmSquare(vrimtest::ReadBytes(out), CDV_Path(out), 2540, 2);
    const SDV_FcmNumbers fcm = DecodeFcm(vrimtest::ReadBytes(out), out);
    ASSERT_EQ(fcm.sizes.size(), 4u);
    EXPECT_EQ(fcm.sizes[2], c.word);
    EXPECT_EQ(fcm.sizes[3], c.word);
    ASSERT_EQ(fcm.calls.size(), 6u);
    EXPECT_EQ(fcm.calls[4], c.start);
  }
}

}  // namespace non_finite_numbers_test
