/*
 * Checks the FCM cutting files that are written from free groups, whole pages and single shapes.
 * Shapes in design units go through the exporter, and the result is examined in three ways: read
 * back through the file reader's callbacks, as raw bytes at fixed offsets, or as the in-memory
 * document that AddObjectPieces fills before anything is written. The embedded preview bitmap is
 * unpacked into rows of bits so that single pixels can be tested. Some tests change process-wide
 * hooks and have to reset them before they end, since later tests share them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimJobExportService.h"
#include "export/internal/CDV_VrimObjectExporterFcm.h"
#include "formats/fcm/CDV_VrimFcmFile.h"
#include "support/TestSupport.h"

namespace fcm_exporter_test {

namespace {

using vrimtest::ReadBytes;
using vrimtest::TempDir;

// 96 internal units to the inch: one inch is 2540 file units.
CDV_VrimObjectShape* NewRect(double left, double top, double right, double bottom)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
  // The rectangle goes straight into the path list, so the bounds are recomputed here. The caller
  // receives a raw pointer and must delete the shape or hand it to a group or page.
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// Turns a file back into a list of short texts, such as "M 0 0" or "L 2540 0", so that a test can
// compare drawing calls by index.
struct Reader
{
  std::vector<std::string> calls;
  int pieces = 0;
  // The callbacks capture nothing and reach the reader through the user pointer, so that pointer
  // must be a Reader.
  static Reader& Of(void* u) { return *static_cast<Reader*>(u); }
  void Add(std::string name, std::initializer_list<double> values)
  {
    // Rounds to the nearest whole number, halves away from zero, so tiny floating-point
    // differences don't matter: 2539.7 becomes 2540 and −1270.2 becomes −1270.
    for (double v : values)
      name += " " + std::to_string(static_cast<long long>(v >= 0 ? v + 0.5 : v - 0.5));
    calls.push_back(name);
  }
  bool Read(const std::string& path)
  {
    CDV_VrimFcmFile file;
    file.m_Callbacks.m_pUserData = this;
    file.m_Callbacks.BeginPiece = [](void* u) { ++Of(u).pieces; };
    file.m_Callbacks.MoveTo = [](void* u, double x, double y) { Of(u).Add("M", {x, y}); };
    file.m_Callbacks.LineTo = [](void* u, double x, double y) { Of(u).Add("L", {x, y}); };
    file.m_Callbacks.CurveTo = [](void* u, double a, double b, double c, double d, double e, double f) {
      Of(u).Add("C", {a, b, c, d, e, f});
    };
    file.m_Callbacks.AddCircle = [](void* u, double r, double x, double y) { Of(u).Add("O", {r, x, y}); };
    // Success needs both answers: the file could be read and its content was parsed.
    return file.Read(CDV_Path(path)) && file.LastParseResult();
  }
};

std::vector<std::string> PieceNames(const std::string& bytes)
{
  std::vector<std::string> names;
  // The pattern holds zero bytes, so its length of 9 is passed explicitly: as a plain C string it
  // would end after the first byte. The three characters behind it are taken as the piece name.
  for (size_t at = bytes.find("\x04\x00\x00\x00\x04\x00\x00\x00\x01", 0, 9); at != std::string::npos;
       at = bytes.find("\x04\x00\x00\x00\x04\x00\x00\x00\x01", at + 1, 9))
    names.push_back(bytes.substr(at + 9, 3));
  return names;
}

class FcmExporter : public ::testing::Test
{
protected:
  TempDir dir;
  CDV_VrimExportOptions options;
  // Runs before each test of the fixture, so changes to the options don't carry over.
  void SetUp() override { InitExporterOptions(&options); }
  CDV_Path Out(const char* name) { return CDV_Path(dir.File(name)); }
};

TEST_F(FcmExporter, AGroupIsOnePieceMovedToTheOriginAndReadsBackToTheSameCoordinates)
{
  std::unique_ptr<CDV_VrimObjectGroup> group(new CDV_VrimObjectGroup);
  group->AddChild(NewRect(96, 96, 192, 288));
  group->AddChild(NewRect(192, 96, 288, 192));
  group->AddChild(NewRect(96, 288, 144, 336));
  CDV_VrimObjectExporterFcm exporter;
  ASSERT_TRUE(exporter.ExportGroup(group.get(), Out("g.fcm"), &options));
  EXPECT_EQ(group->GetParent(), nullptr);  // handed back to the caller
  // The export moves the group itself and doesn't move it back: its left edge was at 96 before the
  // call.
  EXPECT_EQ(group->GetBounds().minX, 0.0);

  const std::string bytes = ReadBytes(dir.File("g.fcm"));
  EXPECT_EQ(PieceNames(bytes), (std::vector<std::string>{"A01"}));
  // The name field holds the file's title.
  EXPECT_EQ(bytes.substr(16, 8), std::string("g\0\0\0\0\0\0\0", 8));
  Reader reader;
  ASSERT_TRUE(reader.Read(dir.File("g.fcm")));
  EXPECT_EQ(reader.pieces, 1);
  // Each rectangle is a start and four lines (its last point repeats the first).
  ASSERT_EQ(reader.calls.size(), 3u * 5u);
  // The first rectangle: 1 x 2 inches from the origin.
  EXPECT_EQ(reader.calls[0], "M 0 0");
  // After the shift by (−96, −96) the rectangle measures 96 × 192 units, which are 2540 × 5080
  // file units.
  EXPECT_EQ(reader.calls[1], "L 2540 0");
  EXPECT_EQ(reader.calls[2], "L 2540 5080");
  EXPECT_EQ(reader.calls[3], "L 0 5080");
  EXPECT_EQ(reader.calls[4], "L 0 0");
  // Every rectangle takes five calls, so the second starts at index 5 and the third at 10. The
  // second one's left edge is 192 − 96 = 96 units, one inch or 2540.
  EXPECT_EQ(reader.calls[5], "M 2540 0");
  EXPECT_EQ(reader.calls[10], "M 0 5080");
  // The opposite corner of the third rectangle: 144 − 96 = 48 units give 1270 and 336 − 96 = 240
  // give 6350.
  EXPECT_EQ(reader.calls[12], "L 1270 6350");
}

TEST_F(FcmExporter, PageObjectsArePiecesInPageOrderAndLeftOutObjectsWriteNothing)
{
  CDV_VrimDocument document(nullptr);
  document.m_nOrientation = kVrimOrientationHorizontal;
  // The cut area is set directly, in inches, from 0 to 12 both ways. The rightmost object ends at
  // 480 / 96 = 5 inches and so lies well inside.
  document.m_rcCutArea[0] = 0;
  document.m_rcCutArea[1] = 12;
  document.m_rcCutArea[2] = 0;
  document.m_rcCutArea[3] = 12;
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  page->AddObject(NewRect(0, 0, 96, 96), 0, nullptr);
  page->AddObject(NewRect(192, 0, 288, 96), 0, nullptr);
  CDV_VrimObject* hidden = NewRect(0, 192, 96, 288);
  page->AddObject(hidden, 0, nullptr);
  hidden->SetVisible(false);
  CDV_VrimObject* printOnly = NewRect(0, 192, 96, 288);
  // Unlike the hidden one, this object stays visible. Its cut draw type 4 alone keeps it out of
  // the file.
  printOnly->SetCutDrawType(4);
  page->AddObject(printOnly, 0, nullptr);
  page->AddObject(NewRect(384, 0, 480, 96), 0, nullptr);
  CDV_VrimObjectExporterFcm exporter;
  ASSERT_TRUE(exporter.Export(&document, page, Out("p.fcm"), &options));
  // Names are given to written pieces only, so the numbering has no gaps: the fifth object on the
  // page becomes A03.
  EXPECT_EQ(PieceNames(ReadBytes(dir.File("p.fcm"))), (std::vector<std::string>{"A01", "A02", "A03"}));
  Reader reader;
  ASSERT_TRUE(reader.Read(dir.File("p.fcm")));
  EXPECT_EQ(reader.pieces, 3);
  ASSERT_EQ(reader.calls.size(), 15u);
  // With five calls per piece, index 10 is the start of the third piece: 384 / 96 = 4 inches, or
  // 10160 file units.
  EXPECT_EQ(reader.calls[10], "M 10160 0");

  EXPECT_FALSE(exporter.Export(&document, nullptr, Out("none.fcm"), &options));
  EXPECT_FALSE(exporter.ExportGroup(nullptr, Out("none.fcm"), &options));
  CDV_VrimObject* placed = page->GetRoot()->GetChild(0);
  // An object that already has a parent is refused, and the failed call must leave it in its place
  // on the page.
  EXPECT_FALSE(exporter.ExportGroup(placed, Out("none.fcm"), &options));
  EXPECT_EQ(placed->GetParent(), page->GetRoot());
  // The three refused exports share one target name, so a single look shows that none of them left
  // any content.
  EXPECT_TRUE(ReadBytes(dir.File("none.fcm")).empty());
}

TEST_F(FcmExporter, PointsBecomeLineAndCurveSegments)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  // Five anchors, closed: one line segment of four points.
  list.MoveTo(0, 0, 0);
  list.LineTo(96, 0);
  list.LineTo(96, 96);
  list.LineTo(0, 96);
  list.LineTo(0, 48);
  list.EndSubpath(0);
  // Ending the subpath doesn't mark it as closed here, so the flag is set by hand. The second
  // subpath stays open for comparison.
  list.GetSubpath(0)->m_bClosed = true;
  // Two lines, one curve, one line: three segments.
  list.MoveTo(0, 0, 192);
  list.LineTo(96, 192);
  list.CurveTo(120, 192, 144, 216, 144, 240);
  list.LineTo(0, 240);
  list.EndSubpath(0);
  // A single point is left out.
  list.MoveTo(0, 10, 10);
  list.EndSubpath(0);
  shape->RecomputeBoundsFromPaths();

  CDV_VrimFcmDocument fcm;
  CDV_VrimObjectExporterFcm exporter;
  // Builds the piece in memory only, which allows the segments to be checked without a file. The
  // shape stays with the caller, who deletes it at the end.
  ASSERT_TRUE(exporter.AddObjectPieces(shape, nullptr, &fcm));
  ASSERT_EQ(fcm.m_vPieces.size(), 1u);
  const CDV_VrimFcmPiece& piece = *fcm.m_vPieces[0];
  // The widest point is at 144 units. This edge is kept in millimetres, while the path points
  // further down are in file units of 2540 to the inch.
  EXPECT_DOUBLE_EQ(piece.m_dRight, 38.1);  // 1.5 inches
  ASSERT_EQ(piece.m_vPaths.size(), 2u);
  const CDV_VrimFcmPath& closed = *piece.m_vPaths[0];
  EXPECT_EQ(closed.m_nFlags, 2);
  ASSERT_EQ(closed.m_vSegments.size(), 1u);
  EXPECT_EQ(closed.m_vSegments[0]->m_nType, 0);
  // Five anchors give four points because the first one is the start of the path and isn't
  // repeated in the segment.
  EXPECT_EQ(closed.m_vSegments[0]->m_vPoints.size(), 4u);
  const CDV_VrimFcmPath& mixed = *piece.m_vPaths[1];
  EXPECT_EQ(mixed.m_nFlags, 3);
  ASSERT_EQ(mixed.m_vSegments.size(), 3u);
  EXPECT_EQ(mixed.m_vSegments[0]->m_nType, 0);
  EXPECT_EQ(mixed.m_vSegments[1]->m_nType, 1);
  // A curve takes two control points and an end point, and its start is the last point of the line
  // before it.
  EXPECT_EQ(mixed.m_vSegments[1]->m_vPoints.size(), 3u);
  EXPECT_EQ(mixed.m_vSegments[2]->m_nType, 0);
  // Relative to the piece centre (0.75, 1.25 inches): the curve's end (1.5, 2.5) inches.
  EXPECT_EQ(mixed.m_vSegments[1]->m_vPoints[2].x, 1905);
  // The offsets from the centre are 1.5 − 0.75 = 0.75 and 2.5 − 1.25 = 1.25 inches; times 2540
  // that gives 1905 and 3175.
  EXPECT_EQ(mixed.m_vSegments[1]->m_vPoints[2].y, 3175);
  delete shape;
}

TEST_F(FcmExporter, AnAnchorFollowedByTwoControlPointsHasNoSegments)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  list.MoveTo(0, 0, 0);
  list.CurveTo(10, 0, 20, 0, 30, 0);
  list.EndSubpath(0);
  // Cut the end anchor off: an anchor and two control points remain.
  CDV_VrimSubpath* subpath = list.GetSubpath(0);
  ASSERT_EQ(subpath->m_vecPoints.size(), 4u);
  // The list holds raw pointers, so the point is deleted before its entry is removed. The new last
  // point still links to it, and following that link would touch freed memory, hence the reset to
  // null.
  delete subpath->m_vecPoints.back();
  subpath->m_vecPoints.pop_back();
  subpath->m_vecPoints.back()->m_pNext = nullptr;
  shape->RecomputeBoundsFromPaths();
  CDV_VrimFcmDocument fcm;
  CDV_VrimObjectExporterFcm exporter;
  ASSERT_TRUE(exporter.AddObjectPieces(shape, nullptr, &fcm));
  // The path itself is still recorded; it just has no segments, since two control points without
  // an end anchor make no curve.
  ASSERT_EQ(fcm.m_vPieces[0]->m_vPaths.size(), 1u);
  EXPECT_TRUE(fcm.m_vPieces[0]->m_vPaths[0]->m_vSegments.empty());
  delete shape;
}

TEST_F(FcmExporter, AClosedCutStoneIsACircleRecord)
{
  // Setting a rhinestone fill obtains its copy of the settings through this global hook, so the
  // test supplies one that returns a default object.
  GetObjectHooks().copyRhinestoneSettings = [](const CDV_VrimRhinestoneSettings&) -> CDV_VrimRhinestoneSettings* {
    return new CDV_VrimRhinestoneSettings;
  };
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddCircle(CDV_Box2d{0, 0, 9.6, 9.6});
  shape->GetOwnPathList().AddCircle(CDV_Box2d{96, 0, 105.6, 9.6});
  shape->RecomputeBoundsFromPaths();
  CDV_VrimRhinestoneSettings settings;
  shape->SetRhinestoneFill(&settings, false);
  // The hook is cleared before the next ASSERT, because a failing ASSERT leaves the test at once
  // and would let the hook live on into other tests.
  GetObjectHooks().copyRhinestoneSettings = nullptr;
  ASSERT_NE(shape->GetRhinestoneFill(), nullptr);
  CDV_VrimFcmDocument fcm;
  CDV_VrimObjectExporterFcm exporter;
  ASSERT_TRUE(exporter.AddObjectPieces(shape, nullptr, &fcm));
  const CDV_VrimFcmPiece& piece = *fcm.m_vPieces[0];
  ASSERT_EQ(piece.m_vPaths.size(), 2u);
  EXPECT_EQ(piece.m_vPaths[0]->m_nFlags, 0x12);
  // The circle is 9.6 units wide, a tenth of an inch, so the radius is 0.05 × 2540 = 127 file
  // units.
  EXPECT_EQ(piece.m_vPaths[0]->m_nRadius, 127);  // 0.05 inch radius
  // Centres 0.05 and 1.05 inches across, the piece centre at 0.55 inches.
  EXPECT_EQ(piece.m_vPaths[0]->m_nStartX, -1270);
  EXPECT_EQ(piece.m_vPaths[1]->m_nStartX, 1270);
  EXPECT_EQ(piece.m_vPaths[1]->m_nStartY, 0);
  delete shape;
}

// The preview's pixel rows as bits, top row first: true for white.
std::vector<std::vector<bool>> PreviewBits(const std::string& bmp)
{
  // The pixels begin at byte 62 and BMP stores the bottom row first, so file row r becomes row 99
  // − r. The 92 bits of a row need 11.5 bytes and are padded to 12, and the highest bit of a byte
  // is its leftmost pixel.
  std::vector<std::vector<bool>> rows(100, std::vector<bool>(92));
  for (int r = 0; r < 100; ++r)
    for (int x = 0; x < 92; ++x)
      rows[99 - r][x] = (static_cast<uint8_t>(bmp[62 + 12 * r + x / 8]) >> (7 - x % 8)) & 1;
  return rows;
}

int CountBlack(const std::vector<std::vector<bool>>& rows)
{
  int n = 0;
  for (const auto& row : rows)
    for (bool white : row)
      n += white ? 0 : 1;
  return n;
}

std::string PreviewOf(CDV_VrimObject* object, TempDir& dir)
{
  // The object is handed over to a temporary group, so callers must not delete it themselves.
  std::unique_ptr<CDV_VrimObjectGroup> group(new CDV_VrimObjectGroup);
  if (object)
    group->AddChild(object);
  CDV_VrimObjectExporterFcm exporter;
  EXPECT_TRUE(exporter.ExportGroup(group.get(), CDV_Path(dir.File("x.fcm")), nullptr));
  const std::string bytes = ReadBytes(dir.File("x.fcm"));
  // The preview starts at byte 39. The first 12 bytes are the file's opening mark, and the 8-byte
  // title sits at offset 16.
  return bytes.substr(12 + 4 + 8 + 1 + 2 + 8 + 4, 1262);
}

TEST_F(FcmExporter, PreviewIsA1262ByteOneBitBmp)
{
  CDV_VrimDocument document(nullptr);
  document.AddPage(new CDV_VrimPage(&document));
  CDV_VrimObjectExporterFcm exporter;
  // An empty page before any export: the exporter has no document and still writes white.
  ASSERT_TRUE(exporter.WritePreview(Out("empty.bmp")));
  const std::string bmp = ReadBytes(dir.File("empty.bmp"));
  ASSERT_EQ(bmp.size(), 1262u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // The file's size, 1262 (0x04EE), in its size field.
  EXPECT_EQ(bmp.substr(2, 4), std::string("\xEE\x04\0\0", 4));
  // Expected values of four consecutive 32-bit fields from byte 10 on: where the pixels start, the
  // size of the info header, the width and the height.
  const int64_t header[] = {62, 40, 92, 100};
  for (int i = 0; i < 4; ++i)
  {
    uint32_t v = 0;
    // The fields are little-endian, so the bytes are put together from the highest, at offset 3,
    // down to the lowest.
    for (int b = 3; b >= 0; --b)
      v = (v << 8) | static_cast<uint8_t>(bmp[10 + 4 * i + b]);
    EXPECT_EQ(v, header[i]);
  }
  // The palette has two entries, black for 0 and white for 1, which is why a set bit counts as
  // white. It ends at byte 62, where the pixels begin.
  EXPECT_EQ(bmp.substr(54, 8), std::string("\0\0\0\0\xFF\xFF\xFF\xFF", 8));
  EXPECT_EQ(CountBlack(PreviewBits(bmp)), 0);
  EXPECT_FALSE(exporter.WritePreview(Out("no/such/folder/p.bmp")));
}

TEST_F(FcmExporter, PreviewDrawsStrokesBlackAndLeavesFillOnlyShapesOut)
{
  CDV_VrimObject* yellow = NewRect(0, 0, 960, 96);
  CDV_Color color;
  color.SetFromRgbValue(0x0000FFFF);
  yellow->SetStrokeColor(color);
  yellow->SetFillType(0);
  // The scale is 84 pixels over 960 units, or 0.0875, so 24 units come to about 2.1 pixels and the
  // height of 96 units to about 8.4.
  yellow->SetStrokeWidth(24);  // a quarter inch: about two pixels in the preview
  const auto stroked = PreviewBits(PreviewOf(yellow, dir));
  // The threshold is deliberately loose: an outline of about 84 × 8 pixels, two pixels thick, has
  // several hundred black ones. The yellow stroke must come out black, not as the white it is
  // closer to.
  EXPECT_GT(CountBlack(stroked), 100);
  // A wide design spans the frame's 84-pixel width and is centred vertically: the outline's
  // top and bottom edges lie around rows 46 and 54, its sides at columns 4 and 88.
  EXPECT_FALSE(stroked[45][46]);
  EXPECT_FALSE(stroked[54][46]);
  EXPECT_FALSE(stroked[50][4]);
  EXPECT_TRUE(stroked[20][46]);
  EXPECT_TRUE(stroked[80][46]);
  // The middle of the rectangle stays white because the fill is switched off.
  EXPECT_TRUE(stroked[50][46]);

  CDV_VrimObject* fillOnly = NewRect(0, 0, 96, 96);
  // Without a stroke there is nothing to draw, although the fill is on: the preview must stay
  // completely white.
  fillOnly->SetStrokeType(0);
  fillOnly->SetFillType(1);
  EXPECT_EQ(CountBlack(PreviewBits(PreviewOf(fillOnly, dir))), 0);
}

TEST_F(FcmExporter, TheJobServiceWritesTheFcmFileOfAFreeGroup)
{
  // Registers the job export hook for the whole process, so it has to be taken out again at the
  // end of the test.
  InstallExportServices();
  CDV_VrimJobExportHook* hook = GetJobExportHook();
  ASSERT_NE(hook, nullptr);
  // The group lives on the stack, so the service may borrow it but not keep or delete it. The
  // check for a null parent after the export makes sure it was released.
  CDV_VrimObjectGroup group;
  group.AddChild(NewRect(96, 96, 192, 192));
  std::string bytes;
  // The content of the file comes back in the string, so the test needs no path of its own.
  ASSERT_TRUE(hook->ExportFcm(group, bytes));
  EXPECT_EQ(bytes.substr(0, 12), std::string("#FCM0100\x01\x84\xD7\x17", 12));
  EXPECT_EQ(PieceNames(bytes), (std::vector<std::string>{"A01"}));
  EXPECT_EQ(group.GetParent(), nullptr);
  RegisterJobExportHook(nullptr);
}

}  // namespace

}  // namespace fcm_exporter_test
