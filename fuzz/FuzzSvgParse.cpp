// SVG text from outside reaches the reader's own handlers, the element tree and the walk. The
// first byte chooses between reading from memory and reading a file (gzip and the namespace
// patch are only taken by files).
#include "import/svg/CDV_SvgParser.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// A client that touches what every callback hands over.
class Touch : public CDV_SvgCallbacks
{
public:
    double m_sum = 0;
    void MoveTo(double x, double y) override { m_sum += x + y; }
    void LineTo(double x, double y) override { m_sum += x + y; }
    void CurveTo(double, double, double, double, double x, double y) override { m_sum += x + y; }
    void ArcTo(int a, int s, double rx, double ry, double r, double x, double y) override { m_sum += a + s + rx + ry + r + x + y; }
    void SetDashArray(const double* d, int n) override
    {
        for (int i = 0; i < n; ++i)
            m_sum += d[i];
    }
    void Text(const CDV_SvgLength& x, const CDV_SvgLength&, const char* text) override { m_sum += x.m_dValue + text[0]; }
    void Image(const uint8_t* pixels, uint32_t w, uint32_t h, const CDV_SvgLength&, const CDV_SvgLength&,
               const CDV_SvgLength&, const CDV_SvgLength&) override
    {
        m_sum += pixels[0] + pixels[size_t(w) * h * 4 - 1];
    }
    void BeginGroup(const char* name, const SvgStyleRecord& style, double) override
    {
        m_sum += (name ? name[0] : 0) + style.m_dOpacity;
    }
    void BeginClipPathDef(const char* id) override { m_sum += id ? id[0] : 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Touch client;
    CDV_SvgParser parser;
    parser.SetCallbacks(&client);
    const char* text = reinterpret_cast<const char*>(data + 1);
    if (data[0] & 1)
    {
        char path[] = "/tmp/fuzz_svg_XXXXXX";
        const int fd = mkstemp(path);
        if (fd < 0)
            return 0;
        const ssize_t written = write(fd, text, size - 1);
        close(fd);
        if (written == static_cast<ssize_t>(size - 1))
            parser.ParseFile(path);
        unlink(path);
    }
    else
        parser.ParseMemory(text, size - 1);
    return 0;
}
