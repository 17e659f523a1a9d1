// The file tracer's SVG against the potrace command on the same BMP: the same subpaths with
// the same segment kinds, every end point within 0.002 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"
#include "trace/CDV_TraceBitmap.h"
#include "trace/internal/CDV_TraceSvgText.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_TraceOptions.h"
#include "TraceSvgPath.h"

namespace trace_oracle_test {

namespace
{
constexpr const char* kPotrace = "/usr/bin/potrace";

// A white 24-bit picture with seeded rings, bars and specks.
std::vector<uint8_t> MakePicture(int w, int h, unsigned seed)
{
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3, 255);
  std::mt19937 random(seed);
  auto paint = [&](int x, int y, uint8_t v) {
    if (x >= 0 && y >= 0 && x < w && y < h)
      std::memset(&pixels[(static_cast<size_t>(y) * w + x) * 3], v, 3);
  };
  for (int i = 0; i < 4; ++i)
  {
    const int cx = random() % w, cy = random() % h;
    const double outer = 8 + random() % 20, inner = outer * 0.5;
    for (int y = cy - 30; y <= cy + 30; ++y)
      for (int x = cx - 30; x <= cx + 30; ++x)
      {
        const double d = std::hypot(x - cx, y - cy);
        if (d <= outer && d >= inner)
          paint(x, y, 0);
      }
  }
  for (int i = 0; i < 4; ++i)
  {
    const int x0 = random() % w, y0 = random() % h, bw = 3 + random() % 30, bh = 3 + random() % 8;
    for (int y = y0; y < y0 + bh; ++y)
      for (int x = x0; x < x0 + bw; ++x)
        paint(x, y, static_cast<uint8_t>(random() % 100));
  }
  for (int i = 0; i < 40; ++i)
  {
    const int x0 = random() % w, y0 = random() % h, n = 1 + random() % 3;
    for (int k = 0; k < n; ++k)
      paint(x0 + k, y0, 0);
  }
  return pixels;
}

bool Before(const tracetest::Subpath& a, const tracetest::Subpath& b)
{
  const auto& p = a.points.front();
  const auto& q = b.points.front();
  if (std::abs(p.y - q.y) > 0.01)
    return p.y < q.y;
  return p.x < q.x;
}
}  // namespace

TEST(TraceOracle, PotraceCommandDrawsTheSamePaths)
{
  if (!std::filesystem::exists(kPotrace))
    GTEST_SKIP() << "potrace is not installed";
  vrimtest::TempDir dir;
  for (unsigned seed : {1u, 7u, 42u})
  {
    SCOPED_TRACE(seed);
    const int w = 160, h = 120;
    std::vector<uint8_t> pixels = MakePicture(w, h, seed);
    const std::string bmp = dir.File("in.bmp");
    ASSERT_TRUE(WriteBmpFile(w, h, 24, pixels.data(), CDV_Path(bmp)));

    CDV_TraceOptions options;
    CDV_PotraceBitmap bitmap;
    ASSERT_EQ(ReadTraceBmp(bitmap, CDV_Path(bmp), options.threshold), 0);
    potrace_state_t* state = RunPotrace(bitmap.GetBitmap(), options);
    ASSERT_NE(state, nullptr);
    CDV_TraceSvgState writer;
    const std::string ours = MakeTracedPathsSvgText(writer, state->plist, w, h, true);
    potrace_state_free(state);

    const std::string theirsFile = dir.File("theirs.svg");
    ASSERT_EQ(vrimtest::RunCommand({kPotrace, "-b", "svg", "--flat", "-u", "1000", "-o", theirsFile, bmp}), 0);
    const std::string theirs = vrimtest::ReadBytes(theirsFile);
    EXPECT_NE(theirs.find("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 20010904//EN\"\n"
                          " \"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\">"),
              std::string::npos);

    auto a = tracetest::ParsePathData(tracetest::PathData(ours));
    auto b = tracetest::ParsePathData(tracetest::PathData(theirs), 0.001);
    ASSERT_GT(a.size(), 4u);
    ASSERT_EQ(a.size(), b.size());
    std::sort(a.begin(), a.end(), Before);
    std::sort(b.begin(), b.end(), Before);
    for (size_t i = 0; i < a.size(); ++i)
    {
      ASSERT_EQ(a[i].letters, b[i].letters) << i;
      for (size_t k = 0; k < a[i].points.size(); ++k)
      {
        EXPECT_NEAR(a[i].points[k].x, b[i].points[k].x, 0.002) << i << " " << k;
        EXPECT_NEAR(a[i].points[k].y, b[i].points[k].y, 0.002) << i << " " << k;
      }
    }
  }
}

}  // namespace trace_oracle_test
