// The in-memory tracer: 8-bit buffers into one shape, crop, mask reading, point outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/TestSupport.h"
#include "trace/CDV_TraceBitmap4.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"
#include "TraceSvgPath.h"

namespace trace_bitmap4_test {

namespace {

// One byte per pixel, row after row without padding, so the width also serves as the stride. Fill
// leaves out right and bottom, as the traced outlines do: Fill(2, 2, 7, 7) should give bounds 2,
// 2, 7, 7. The rectangle must lie inside the buffer.
struct Buffer
{
  Buffer(int w, int h, uint8_t value) : width(w), height(h), bytes(w * h, value) {}
  void Fill(int left, int top, int right, int bottom, uint8_t value)
  {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        bytes[y * width + x] = value;
  }
  int width;
  int height;
  std::vector<uint8_t> bytes;
};

struct Bounds
{
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

Bounds SubpathBounds(const CDV_VrimSubpath* subpath)
{
  Bounds b;
  for (int i = 0; i < subpath->GetPointCount(); ++i)
  {
    const CDV_VrimPathPoint* p = subpath->GetPoint(i);
    b.left = std::min(b.left, p->m_dX);
    b.right = std::max(b.right, p->m_dX);
    b.top = std::min(b.top, p->m_dY);
    b.bottom = std::max(b.bottom, p->m_dY);
  }
  return b;
}

void ExpectBounds(const CDV_VrimSubpath* subpath, double l, double t, double r, double b)
{
  const Bounds got = SubpathBounds(subpath);
  EXPECT_NEAR(got.left, l, 1e-6);
  EXPECT_NEAR(got.top, t, 1e-6);
  EXPECT_NEAR(got.right, r, 1e-6);
  EXPECT_NEAR(got.bottom, b, 1e-6);
}

class TraceBitmap4Test : public ::testing::Test
{
protected:
  // The tracer does not free its result, so the fixture does, here and before each new trace.
  ~TraceBitmap4Test() override { delete m_tracer.m_pResult; }
  int64_t Trace(const Buffer& buffer)
  {
    delete m_tracer.m_pResult;
    m_tracer.m_pResult = nullptr;
    // This tracer reads an all-zero crop as nothing to trace, so the helper puts in the whole
    // buffer. The crop then stays in m_options: a later call with a buffer of another size still
    // uses the first one unless the test resets it.
    if (m_options.cropRight == 0 && m_options.cropBottom == 0 && !m_bKeepCrop)
    {
      m_options.cropRight = buffer.width;
      m_options.cropBottom = buffer.height;
    }
    return m_tracer.TraceBuffer(buffer.bytes.data(), buffer.width, buffer.height, 8,
                                buffer.width, CDV_Path(m_svg), m_options);
  }
  // Gives -1 when there is no shape at all and 0 for a shape without subpaths; the tests tell
  // these two apart.
  int64_t SubpathCount() const
  {
    return m_tracer.m_pResult ? m_tracer.m_pResult->GetOwnPathList().GetSubpathCount() : -1;
  }
  // Needs a result to exist, and the pointer is only good until the next Trace deletes the shape.
  const CDV_VrimSubpath* Subpath(int64_t i) const
  {
    return m_tracer.m_pResult->GetOwnPathList().GetSubpath(i);
  }
  vrimtest::TempDir m_dir;
  // Uses m_dir in its initialiser, so it must stay declared after it: members are built in order
  // of declaration.
  std::string m_svg = m_dir.File("out.svg");
  CDV_TraceBitmap4 m_tracer;
  CDV_TraceOptions m_options;
  bool m_bKeepCrop = false;
};

TEST_F(TraceBitmap4Test, NullBufferMakesNoResult)
{
  // The return value is 0 here as well, so callers must check the pointer to know whether there is
  // a shape.
  EXPECT_EQ(m_tracer.TraceBuffer(nullptr, 10, 10, 8, 10, CDV_Path(m_svg), m_options), 0);
  EXPECT_EQ(m_tracer.m_pResult, nullptr);
}

TEST_F(TraceBitmap4Test, GreyThresholdWithoutMaskReading)
{
  Buffer buffer(30, 10, 200);
  buffer.Fill(2, 2, 7, 7, 127);
  buffer.Fill(12, 2, 17, 7, 128);
  ASSERT_EQ(Trace(buffer), 0);
  // 127 is the lightest grey still read as black and 128 is already white, so only the first
  // square is traced.
  ASSERT_EQ(SubpathCount(), 1);
  ExpectBounds(Subpath(0), 2, 2, 7, 7);
  EXPECT_TRUE(Subpath(0)->IsClosedOrEndsMeet());
  EXPECT_FALSE(std::filesystem::exists(m_svg));
}

TEST_F(TraceBitmap4Test, MaskReadingMakesEveryNonZeroByteBlack)
{
  Buffer buffer(30, 10, 0);
  buffer.Fill(2, 2, 7, 7, 1);
  buffer.Fill(12, 2, 17, 7, 255);
  m_options.maskMode = true;
  ASSERT_EQ(Trace(buffer), 0);
  ASSERT_EQ(SubpathCount(), 2);
  ExpectBounds(Subpath(0), 2, 2, 7, 7);
  ExpectBounds(Subpath(1), 12, 2, 17, 7);
  // Other depths read 255 as the background.
  Buffer light(10, 10, 255);
  light.Fill(2, 2, 7, 7, 0);
  // TraceBuffer is called directly because the helper passes a depth of 8. The old result must
  // then be freed by hand, and the crop left at 30 x 10 by the first trace set to the new size.
  delete m_tracer.m_pResult;
  m_tracer.m_pResult = nullptr;
  m_options.cropRight = 10;
  m_options.cropBottom = 10;
  ASSERT_EQ(m_tracer.TraceBuffer(light.bytes.data(), 10, 10, 32, 10, CDV_Path(m_svg), m_options),
            0);
  ASSERT_EQ(SubpathCount(), 1);
  ExpectBounds(Subpath(0), 2, 2, 7, 7);
}

TEST_F(TraceBitmap4Test, CropTracesRelativeToItsCorner)
{
  Buffer buffer(200, 100, 255);
  buffer.Fill(20, 30, 30, 40, 0);
  buffer.Fill(150, 5, 160, 15, 0);
  m_options.cropLeft = 10;
  m_options.cropTop = 20;
  m_options.cropRight = 110;
  m_options.cropBottom = 70;
  m_options.writeFile = true;
  ASSERT_EQ(Trace(buffer), 0);
  ASSERT_EQ(SubpathCount(), 1);
  // The corner (10, 20) is subtracted: x 20 to 30 becomes 10 to 20, and y 30 to 40 becomes 10 to
  // 20. The second square starts at x = 150, beyond the crop, and leaves no outline.
  ExpectBounds(Subpath(0), 10, 10, 20, 20);
  const std::string svg = vrimtest::ReadBytes(m_svg);
  EXPECT_NE(svg.find(" width=\"100pt\" height=\"50pt\" viewBox=\"0 0 100 50\""), std::string::npos);
  EXPECT_NE(svg.find("<g transform=\"scale(1.000000,1.000000)\"\n"), std::string::npos);
  const auto paths = tracetest::ParsePathData(tracetest::PathData(svg));
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].letters, "llllllll");
}

TEST_F(TraceBitmap4Test, AllZeroCropTracesNothing)
{
  Buffer buffer(20, 20, 0);
  m_bKeepCrop = true;
  ASSERT_EQ(Trace(buffer), 0);
  // The buffer is all black, so 0 can only come from the crop. It is not -1: an empty shape is
  // still made.
  EXPECT_EQ(SubpathCount(), 0);
}

TEST_F(TraceBitmap4Test, CropOutsideTheBufferReadsNothing)
{
  Buffer buffer(20, 20, 0);
  m_options.cropLeft = 10;
  m_options.cropRight = 40;
  m_options.cropBottom = 20;
  ASSERT_EQ(Trace(buffer), 0);
  // Columns 10 to 20 of the crop lie inside the black buffer, yet none are traced: a crop that
  // reaches outside is dropped whole and not trimmed.
  EXPECT_EQ(SubpathCount(), 0);
}

TEST_F(TraceBitmap4Test, ResolutionScalesTheShape)
{
  Buffer buffer(10, 10, 255);
  buffer.Fill(2, 2, 7, 7, 0);
  m_options.resolution = 144.0;
  ASSERT_EQ(Trace(buffer), 0);
  ASSERT_EQ(SubpathCount(), 1);
  // Coordinates are scaled to 72 to the inch by resolution / 72, here 2, so 2 becomes 4 and 7
  // becomes 14.
  ExpectBounds(Subpath(0), 4, 4, 14, 14);
}

TEST_F(TraceBitmap4Test, UnwritableSvgGivesFourAndKeepsTheResult)
{
  Buffer buffer(10, 10, 255);
  buffer.Fill(2, 2, 7, 7, 0);
  m_options.writeFile = true;
  m_svg = m_dir.File("missing/folder/out.svg");
  // The folder does not exist, so writing fails. The shape is made regardless and still has to be
  // freed, even though the call returns an error.
  EXPECT_EQ(Trace(buffer), 4);
  EXPECT_EQ(SubpathCount(), 1);
}

TEST_F(TraceBitmap4Test, PointOutlineMode)
{
  Buffer none(10, 10, 255);
  m_options.traceMode = 3;
  EXPECT_EQ(Trace(none), 0);
  EXPECT_EQ(m_tracer.m_pResult, nullptr);

  Buffer square(20, 20, 255);
  square.Fill(3, 4, 9, 12, 0);
  EXPECT_EQ(Trace(square), 0);
  ASSERT_EQ(SubpathCount(), 1);
  // The outline runs through the black pixels themselves, not round their outer edges, so it ends
  // at the last column 8 and row 11, not at 9 and 12. The first call left a 10 x 10 crop, so this
  // mode is expected to look past it.
  ExpectBounds(Subpath(0), 3, 4, 8, 11);
  EXPECT_TRUE(Subpath(0)->IsClosedOrEndsMeet());
}

TEST_F(TraceBitmap4Test, TraceImageReadsTheImagesOwnPixels)
{
  CDV_Image image;
  ASSERT_TRUE(image.Create(12, 8, 8, nullptr, false));
  // 96 is 12 x 8: the test takes the rows to be packed without padding, as does the index y * 12 +
  // x below.
  std::fill(image.GetPixels(), image.GetPixels() + 96, uint8_t(255));
  for (int y = 1; y < 5; ++y)
    for (int x = 2; x < 9; ++x)
      image.GetPixels()[y * 12 + x] = 0;
  m_options.cropRight = 12;
  m_options.cropBottom = 8;
  ASSERT_EQ(m_tracer.TraceImage(image, CDV_Path(m_svg), m_options), 0);
  ASSERT_EQ(SubpathCount(), 1);
  ExpectBounds(Subpath(0), 2, 1, 9, 5);
}

}  // namespace

}  // namespace trace_bitmap4_test
