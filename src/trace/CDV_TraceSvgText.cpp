/*
 * Turns a potrace path tree into the text of a black-filled SVG with a single path element, and
 * writes such text to a file. The tree walk hands over one closed curve at a time, and each curve
 * becomes a move, its segments and a close. The caller's state object carries the last letter and
 * the current point from command to command, because everything after an absolute move is written
 * relative to that point.
 */
#include "trace/internal/CDV_TraceSvgText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "trace/CDV_TraceBitmap.h"

namespace
{
// The number as "%.3f " writes it in the C locale (to_chars with a precision is printf's
// conversion), appended without a format to read: a large trace writes millions of them.
void AppendFixed3(std::string& out, double value)
{
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value, std::chars_format::fixed, 3);
  // A number too long for the buffer makes to_chars fail, and 0.000 stands in for it. The size
  // passed above keeps one byte free for the trailing space.
  char* end = written.ec == std::errc() ? written.ptr : buffer;
  if (end == buffer)
    end = std::copy_n("0.000", 5, buffer);
  *end++ = ' ';
  out.append(buffer, static_cast<size_t>(end - buffer));
}

// Visits each outer curve, then its holes, then recurses into the shapes lying inside those holes,
// which count as outer curves again. A ring with a dot in it gives ring (true), hole (false), dot
// (true).
void VisitChildren(const potrace_path_t* list,
                   const std::function<void(const potrace_curve_t&, bool)>& visit)
{
  for (const potrace_path_t* path = list; path; path = path->sibling)
  {
    visit(path->curve, true);
    for (const potrace_path_t* child = path->childlist; child; child = child->sibling)
      visit(child->curve, false);
    for (const potrace_path_t* child = path->childlist; child; child = child->sibling)
      VisitChildren(child->childlist, visit);
  }
}

// Appends one command: the letter only when it differs from the last one written, then the
// points, each scaled and relative to the current point (absolute for 'M'); the current point
// becomes the last of them.
void AppendCommand(std::string& out, CDV_TraceSvgState& state, char letter,
                   const potrace_dpoint_t* points, int count)
{
  if (state.m_cLastCommand != letter)
    out += letter;
  state.m_cLastCommand = letter;
  const double scale = state.m_dResolution / 72.0;
  // With a resolution of 144 the scale is 2, so point 10,5 becomes 20,10; from a current point of
  // 15,10 it is written as 5.000 0.000. All points of one curve command share the same base.
  const double baseX = letter == 'M' ? 0.0 : state.m_dCurrentX;
  const double baseY = letter == 'M' ? 0.0 : state.m_dCurrentY;
  for (int i = 0; i < count; ++i)
  {
    const double x = points[i].x * scale;
    const double y = points[i].y * scale;
    AppendFixed3(out, x - baseX);
    AppendFixed3(out, y - baseY);
  }
  state.m_dCurrentX = points[count - 1].x * scale;
  state.m_dCurrentY = points[count - 1].y * scale;
}

void AppendCurve(std::string& out, CDV_TraceSvgState& state, const potrace_curve_t& curve,
                 bool absolute)
{
  if (curve.n <= 0)
    return;
  // potrace curves are closed, so the end of the last segment is also the start. The close
  // therefore leaves the pen where the state's current point already is, and a following relative
  // move starts from the right place.
  AppendCommand(out, state, absolute ? 'M' : 'm', &curve.c[curve.n - 1][2], 1);
  for (int i = 0; i < curve.n; ++i)
  {
    if (curve.tag[i] == POTRACE_CURVETO)
      AppendCommand(out, state, 'c', curve.c[i], 3);
    else
    {
      // A corner segment has only its vertex and end point, in slots 1 and 2; slot 0 is unused.
      AppendCommand(out, state, 'l', &curve.c[i][1], 1);
      AppendCommand(out, state, 'l', &curve.c[i][2], 1);
    }
  }
  out += "z ";
}
}  // namespace

void ForEachTracedCurve(const potrace_path_t* pathTree,
                        const std::function<void(const potrace_curve_t& curve, bool first)>& visit)
{
  VisitChildren(pathTree, visit);
}

std::string MakeTracedPathsSvgText(CDV_TraceSvgState& tracer, const potrace_path_t* pathTree,
                                   int64_t width, int64_t height, bool flipped)
{
  const int64_t w = width == 0 ? 1 : width;
  const int64_t h = height == 0 ? 1 : height;
  std::string out;
  out += "<?xml version=\"1.0\" standalone=\"no\"?>\n";
  out += "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 20010904//EN\"\n";
  out += " \"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\">\n";
  out += "<svg version=\"1.0\" xmlns=\"http://www.w3.org/2000/svg\"\n";
  out += FormatCLocale(" width=\"%lldpt\" height=\"%lldpt\" viewBox=\"0 0 %lld %lld\"\n",
                       static_cast<long long>(w), static_cast<long long>(h),
                       static_cast<long long>(w), static_cast<long long>(h));
  out += " >\n";
  // potrace's y axis points up and SVG's points down: the flip maps y to h - y, so y 0 lands on
  // the bottom edge.
  if (flipped)
    out += FormatCLocale("<g transform=\"translate(%.0f,%.0f) scale(%f,%f)\"\n", 0.0,
                         static_cast<double>(h), 1.0, -1.0);
  else
    out += FormatCLocale("<g transform=\"scale(%f,%f)\"\n", 1.0, 1.0);
  out += FormatCLocale("fill=\"#%06x\" stroke=\"none\">\n", 0u);
  out += "<path d=\"";
  // Only the pen is reset, so that the state can serve several texts; the resolution must be set
  // before the call.
  tracer.m_cLastCommand = 0;
  tracer.m_dCurrentX = 0.0;
  tracer.m_dCurrentY = 0.0;
  ForEachTracedCurve(pathTree, [&](const potrace_curve_t& curve, bool first) {
    AppendCurve(out, tracer, curve, first);
  });
  out += "\"/>\n";
  out += "</g>\n";
  out += "</svg>\n";
  return out;
}

bool WriteTraceSvgFile(const CDV_Path& path, const std::string& text)
{
  CDV_FileReplacement file;
  if (!file.Begin(path.GetPathString()))
    return false;
  if (!file.Write(text.data(), text.size()))
    return false;
  // Reached only when the whole text has been written, so an incomplete text is never committed.
  return file.Commit(true);
}
