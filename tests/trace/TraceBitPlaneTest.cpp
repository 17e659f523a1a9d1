// Tracing a black-and-white picture from its bits: the file tracer, the in-memory tracer and the
// trace window's working picture give exactly what the same picture gives at 8 and 24 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "image/CDV_BitPlane.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_TraceOptions.h"
#include "support/TestSupport.h"
#include "trace/CDV_TraceBitmap.h"
#include "trace/CDV_TraceBitmap4.h"
#include "trace/internal/CDV_VrimAutotrace4Prepare.h"
#include "TraceSvgPath.h"

namespace trace_bit_plane_test {

namespace {

// Rings across the word edges at 64 and 128, a bar, a slanted stroke and specks of one to four
// pixels (the default speckle size drops two and keeps three), on white.
bool Black(int64_t x, int64_t y)
{
  // Both limits count as inside, and distance is measured to the pixel's whole-number coordinates.
  // An inner radius of 0 makes a filled disc, as with the one centred at x = 128.5, which lies
  // evenly across the word edge at 128.
  const auto ring = [&](double cx, double cy, double outer, double inner) {
    const double d = std::hypot(x - cx, y - cy);
    return d <= outer && d >= inner;
  };
  if (ring(64, 40, 30, 12) || ring(128.5, 60, 20, 0) || ring(20, 75, 14, 6))
    return true;
  // Rows 5 to 10 and columns 3 to 126, so the bar crosses the edge at 64 and stops just short of
  // the one at 128.
  if (y >= 5 && y < 11 && x >= 3 && x < 127)
    return true;
  // Integer division moves the stroke one pixel right every two rows. It is three pixels wide:
  // columns 89 to 91 at y = 70, and 101 to 103 at y = 94.
  if (std::abs((x - 90) - (y - 70) / 2) <= 1 && y >= 70 && y < 95)
    return true;
  return (y == 90 && (x == 5 || x == 6)) || (y == 92 && x >= 10 && x < 13) || (y >= 93 && y < 95 && x >= 40 && x < 42);
}

struct Fixture
{
  // Draws the same picture three times, so that a difference between two traces can only come from
  // how the tracer reads its input. The checks are EXPECT because gtest's ASSERT macros return
  // from the function, which a constructor does not allow.
  Fixture(int64_t width, int64_t height)
  {
    EXPECT_TRUE(plane.Allocate(width, height));
    EXPECT_TRUE(rgb.Create(width, height, 24, nullptr, false));
    EXPECT_TRUE(grey.Create(width, height, 8, nullptr, false));
    for (int64_t y = 0; y < height; ++y)
      for (int64_t x = 0; x < width; ++x)
      {
        const bool black = Black(x, y);
        plane.Put(x, y, black);
        // All three channels get the same byte, so the channel order cannot matter.
        std::memset(rgb.GetPixelPtr(x, y), black ? 0 : 255, 3);
        *grey.GetPixelPtr(x, y) = black ? 0 : 255;
      }
  }
  // Two tests move this plane into a loaded picture. After that only the pixel images of the
  // fixture may be used.
  CDV_BitPlane plane;
  CDV_Image rgb;   // no bits: traced from its pixels
  CDV_Image grey;  // no bits: traced from its pixels
};

// The least and greatest coordinate of a subpath's points, as "low..high".
std::string Extent(const CDV_VrimSubpath& subpath)
{
  // x and y go into one range, which is enough to tell squares apart by position. A subpath
  // without points keeps these start values and gives a low above its high, which matches no
  // expected text.
  double low = 1e9, high = -1e9;
  for (int i = 0; i < subpath.GetPointCount(); ++i)
  {
    const CDV_VrimPathPoint* p = subpath.GetPoint(i);
    low = std::min({low, p->m_dX, p->m_dY});
    high = std::max({high, p->m_dX, p->m_dY});
  }
  return std::to_string(int(std::lround(low))) + ".." + std::to_string(int(std::lround(high)));
}

// 131 columns end three pixels into a third 64-pixel word, 64 columns end exactly on a word edge,
// and 150 x 12 is wider than tall and cuts the first ring off after its top two rows.
const struct
{
  int64_t width, height;
} kSizes[] = {{131, 97}, {64, 97}, {150, 12}};

}  // namespace

TEST(TraceBitPlane, TheFileTracerWritesTheSameSvgFromTheBitsAsFromThePixels)
{
  vrimtest::TempDir dir;
  // Points the cache folder into the temporary directory, so the test does not depend on the
  // user's own cache. It is declared after dir and is therefore destroyed before it.
  vrimtest::ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  for (const auto& size : kSizes)
  {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    Fixture fixture(size.width, size.height);
    CDV_TraceOptions options;
    CDV_TraceBitmap fromPixels, fromBits;
    ASSERT_EQ(fromPixels.Trace(fixture.rgb, CDV_Path(dir.File("pixels.svg")), options), 0);
    ASSERT_EQ(fromBits.TraceBits(fixture.plane, CDV_Path(dir.File("bits.svg")), options), 0);
    const std::string expected = vrimtest::ReadBytes(dir.File("pixels.svg"));
    // Two empty or missing files would also compare equal, so the pixel trace must hold path data
    // before the comparison means anything.
    ASSERT_NE(tracetest::PathData(expected), "");
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("bits.svg")), expected);
  }
}

TEST(TraceBitPlane, AScanOf8000By6000TracesFromItsBitsAsFromItsPixels)
{
  // Squares of 9 x 9 on a grid of 500 pixels, each across a word edge, and one in each corner.
  constexpr int64_t kWidth = 8000, kHeight = 6000;
  // Only black pixels are put into this plane, so the test relies on Allocate leaving every bit
  // white. The image has no such start value and is filled with 255 below.
  CDV_BitPlane plane;
  CDV_Image rgb;
  ASSERT_TRUE(plane.Allocate(kWidth, kHeight));
  ASSERT_TRUE(rgb.Create(kWidth, kHeight, 24, nullptr, false));
  std::memset(rgb.GetPixels(), 255, rgb.GetByteSize());
  int64_t squares = 0;
  const auto square = [&](int64_t left, int64_t top) {
    for (int64_t y = top; y < top + 9; ++y)
      for (int64_t x = left; x < left + 9; ++x)
      {
        plane.Put(x, y, true);
        std::memset(rgb.GetPixelPtr(x, y), 0, 3);
      }
    ++squares;
  };
  // Tops run from 250 to 5750 (12 rows) and lefts from 60 to 7740 (16 columns), giving 192
  // squares. The step of 512 is eight words of 64, so each square starts at bit 60 of a word and
  // runs four pixels into it and five into the next.
  for (int64_t top = 250; top < kHeight; top += 500)
    for (int64_t left = 60; left < kWidth; left += 512)
      square(left, top);
  // The corners bring the count to 196. The width of 8000 is exactly 125 words, so the right-hand
  // squares end on the last bit of a row.
  square(0, 0);
  square(kWidth - 9, 0);
  square(0, kHeight - 9);
  square(kWidth - 9, kHeight - 9);

  vrimtest::TempDir dir;
  vrimtest::ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  CDV_TraceOptions options;
  CDV_TraceBitmap fromPixels, fromBits;
  ASSERT_EQ(fromPixels.Trace(rgb, CDV_Path(dir.File("pixels.svg")), options), 0);
  ASSERT_EQ(fromBits.TraceBits(plane, CDV_Path(dir.File("bits.svg")), options), 0);
  const std::string expected = vrimtest::ReadBytes(dir.File("pixels.svg"));
  // A solid square has one outline and no hole, so the number of subpaths must equal the number of
  // squares drawn. This also catches a case where both tracers lose the same squares.
  EXPECT_EQ(static_cast<int64_t>(tracetest::ParsePathData(tracetest::PathData(expected)).size()), squares);
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("bits.svg")), expected);

  // The file tracer above took the whole picture with the crop left at its default, but the
  // in-memory tracer traces nothing when the crop is all zero, so it has to be given here.
  options.cropRight = kWidth;
  options.cropBottom = kHeight;
  CDV_TraceBitmap4 inMemory;
  ASSERT_EQ(inMemory.TraceBits(plane, CDV_Path(dir.File("unused.svg")), options), 0);
  // The tracer hands its shape out as a raw pointer and the caller must free it. Taking it over
  // before the next ASSERT keeps an early return from leaking it.
  std::unique_ptr<CDV_VrimObjectShape> shape(inMemory.m_pResult);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->GetOwnPathList().GetSubpathCount(), squares);
  // The corner squares reach the picture's last row and column: "low..high" of x and y together.
  std::set<std::string> extents;
  for (int64_t i = 0; i < shape->GetOwnPathList().GetSubpathCount(); ++i)
    extents.insert(Extent(*shape->GetOwnPathList().GetSubpath(i)));
  // For example, the bottom left square has x 0 to 9 and y 5991 to 6000, which merge to "0..6000".
  // Grid squares may share a text in the set, so this proves presence only; the count above covers
  // the number.
  for (const char* corner : {"0..9", "0..6000", "0..8000", "5991..8000"})
    EXPECT_EQ(extents.count(corner), 1u) << corner;
}

TEST(TraceBitPlane, TheInMemoryTracerGivesTheSamePathsFromTheBitsInAnyCrop)
{
  vrimtest::TempDir dir;
  Fixture fixture(131, 97);
  // The left edge decides how bits line up with words: 0 and 64 start on a word, while 37 and 70
  // start inside one. The last crop reaches one column past the width of 131, and both tracers
  // must treat it alike.
  const struct
  {
    const char* name;
    int64_t left, top, right, bottom;
  } crops[] = {
      {"whole", 0, 0, 131, 97},      {"from a word edge", 64, 0, 131, 97}, {"inside a word", 37, 5, 120, 90},
      {"one column", 70, 0, 71, 97}, {"outside", 0, 0, 132, 97},
  };
  for (const auto& crop : crops)
  {
    SCOPED_TRACE(crop.name);
    CDV_TraceOptions options;
    options.cropLeft = crop.left;
    options.cropTop = crop.top;
    options.cropRight = crop.right;
    options.cropBottom = crop.bottom;
    CDV_TraceBitmap4 fromPixels, fromBits;
    ASSERT_EQ(fromPixels.TraceImage(fixture.grey, CDV_Path(dir.File("pixels.svg")), options), 0);
    ASSERT_EQ(fromBits.TraceBits(fixture.plane, CDV_Path(dir.File("bits.svg")), options), 0);
    std::unique_ptr<CDV_VrimObjectShape> a(fromPixels.m_pResult), b(fromBits.m_pResult);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->GetOwnPathList().GetSubpathCount(), a->GetOwnPathList().GetSubpathCount());
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("bits.svg")), vrimtest::ReadBytes(dir.File("pixels.svg")));
  }
}

TEST(TraceBitPlane, APictureThatCarriesBitsIsTracedFromThemWhereTheyHold)
{
  vrimtest::TempDir dir;
  vrimtest::ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  // Pixels all white, bits a black square at (4, 4)-(12, 12): the outline tells which was read.
  CDV_Image picture;
  ASSERT_TRUE(picture.Create(20, 20, 8, nullptr, false));
  std::memset(picture.GetPixels(), 255, picture.GetByteSize());
  auto plane = std::make_shared<CDV_BitPlane>();
  ASSERT_TRUE(plane->Allocate(20, 20));
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x)
      plane->Put(x, y, true);
  picture.SetBitPlane(plane);

  // The in-memory tracer: the bits, or with mask reading (every byte not 0 black) the pixels.
  for (const bool mask : {false, true})
  {
    SCOPED_TRACE(mask ? "mask reading" : "plain");
    CDV_TraceOptions options;
    options.cropRight = options.cropBottom = 20;
    options.maskMode = mask;
    CDV_TraceBitmap4 tracer;
    ASSERT_EQ(tracer.TraceImage(picture, CDV_Path(dir.File("unused.svg")), options), 0);
    std::unique_ptr<CDV_VrimObjectShape> shape(tracer.m_pResult);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
    // With mask reading the white bytes of 255 all count as black, so the outline is the whole 20
    // x 20 picture. Otherwise it is the square held in the bits.
    EXPECT_EQ(Extent(*shape->GetOwnPathList().GetSubpath(0)), mask ? "0..20" : "4..12");
  }
  // The file tracer: the bits at black levels 0 to below 1; at 1 every pixel is black and the
  // pixels are read.
  const struct
  {
    double level;
    const char* extent;
  } levels[] = {{0.5, "4..12 x 8..16"}, {0.0, "4..12 x 8..16"}, {0.999, "4..12 x 8..16"}, {1.0, "0..20 x 0..20"}};
  // The file's y axis points up: rows 4 to 12 of 20 become 20 - 12 = 8 to 20 - 4 = 16, while x
  // stays 4 to 12. The in-memory shape above is not flipped.
  for (const auto& level : levels)
  {
    SCOPED_TRACE(level.level);
    CDV_TraceOptions options;
    options.threshold = level.level;
    CDV_TraceBitmap file;
    ASSERT_EQ(file.Trace(picture, CDV_Path(dir.File("out.svg")), options), 0);
    const auto paths = tracetest::ParsePathData(tracetest::PathData(vrimtest::ReadBytes(dir.File("out.svg"))));
    ASSERT_EQ(paths.size(), 1u);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const auto& p : paths[0].points)
    {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    // The cast cuts toward zero and does not round, so the coordinates in the file must be whole
    // numbers: 7.999 would read as 7 and fail.
    EXPECT_EQ(std::to_string(int(left)) + ".." + std::to_string(int(right)) + " x " + std::to_string(int(top)) + ".." +
                  std::to_string(int(bottom)),
              level.extent);
  }
}

TEST(TraceBitPlane, TheTraceWindowsWorkingPictureIsTheBitsOfAOneBitPicture)
{
  // The picture as the window's PNG reader leaves a 1-bit file: 24-bit black and white pixels
  // with their bits; and the same pixels without bits.
  vrimtest::TempDir dir;
  Fixture fixture(131, 97);
  CDV_Image loaded;
  ASSERT_TRUE(loaded.Create(131, 97, 24, fixture.rgb.GetPixels(), true));
  loaded.SetBitPlane(std::make_shared<CDV_BitPlane>(std::move(fixture.plane)));

  // The bits stand for the working picture only while it equals the source in black and white. At
  // level 1 every pixel turns black, and a median filter changes pixels by their neighbours, so in
  // both cases the plane must be gone.
  const struct
  {
    const char* name;
    double threshold;
    bool median;
    bool bits;
  } cases[] = {
      {"level 0.5", 0.5, false, true},
      {"level 0", 0.0, false, true},
      {"level 1", 1.0, false, false},
      {"median", 0.5, true, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDV_TraceOptions options;
    options.threshold = c.threshold;
    options.medianFilter = c.median;
    CDV_VrimAutotrace4Prepare withBits(options), withoutBits(options);
    ASSERT_TRUE(withBits.SetSource(loaded));
    ASSERT_TRUE(withoutBits.SetSource(fixture.rgb));
    withBits.PrepareWorkingImage();
    withoutBits.PrepareWorkingImage();
    EXPECT_EQ(withBits.m_Working.GetBitPlane() != nullptr, c.bits);
    EXPECT_EQ(withoutBits.m_Working.GetBitPlane(), nullptr);
    ASSERT_EQ(withBits.m_Working.GetBitsPerPixel(), 8);
    // The sizes must agree first, since memcmp below reads that many bytes from both pictures.
    ASSERT_EQ(withBits.m_Working.GetByteSize(), withoutBits.m_Working.GetByteSize());
    // Having bits does not excuse the working picture from having right pixels: its 8-bit bytes
    // must match those made without bits.
    EXPECT_EQ(0, std::memcmp(withBits.m_Working.GetPixels(), withoutBits.m_Working.GetPixels(),
                             withBits.m_Working.GetByteSize()));
    // The traces of the two working pictures are the same.
    options.cropRight = 131;
    options.cropBottom = 97;
    CDV_TraceBitmap4 a, b;
    ASSERT_EQ(a.TraceImage(withBits.m_Working, CDV_Path(dir.File("a.svg")), options), 0);
    ASSERT_EQ(b.TraceImage(withoutBits.m_Working, CDV_Path(dir.File("b.svg")), options), 0);
    std::unique_ptr<CDV_VrimObjectShape> sa(a.m_pResult), sb(b.m_pResult);
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("a.svg")), vrimtest::ReadBytes(dir.File("b.svg")));
  }
}

TEST(TraceBitPlane, TheWindowsSegmentationWritesOverTheBitsOfTheWorkingPicture)
{
  Fixture fixture(131, 97);
  CDV_Image loaded;
  ASSERT_TRUE(loaded.Create(131, 97, 24, fixture.rgb.GetPixels(), true));
  loaded.SetBitPlane(std::make_shared<CDV_BitPlane>(std::move(fixture.plane)));
  CDV_TraceOptions options;
  CDV_VrimAutotrace4Prepare prepare(options);
  ASSERT_TRUE(prepare.SetSource(loaded));
  prepare.PrepareWorkingImage();
  // Shows that the bits were there after the first pass, so that their absence at the end is the
  // work of the second.
  ASSERT_NE(prepare.m_Working.GetBitPlane(), nullptr);
  // The segmentation mode labels the same working picture in place.
  options.traceMode = 4;
  // The option is changed behind the back of prepare, which was built earlier from the same
  // options object, so the test sets the flag itself before asking for the picture again.
  prepare.m_bDirty = 1;
  prepare.PrepareWorkingImage();
  // The picture must still have its size, so the missing plane below is not just the result of an
  // empty picture.
  ASSERT_EQ(prepare.m_Working.GetWidth(), 131);
  EXPECT_EQ(prepare.m_Working.GetBitPlane(), nullptr);
}

}  // namespace trace_bit_plane_test
