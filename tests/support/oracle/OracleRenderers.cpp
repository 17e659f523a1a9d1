/*
 * Draws a design file into a PNG by running an outside program. The Render functions share one
 * path: they find the tool, answer kMissing before touching a file when it is absent, remove the
 * picture of an earlier run, start the tool and let Outcome judge the exit status together with
 * the file left behind. A DXF takes one step more, since the embedded Python script first flattens
 * it into an SVG that then goes through RenderSvgToPng. Helper files, such as style sheets and the
 * script, are written beside the PNG under names derived from it and stay there.
 */
#include "support/oracle/OracleRenderers.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/RunCommand.h"
#include "support/TestSupport.h"

namespace vrimoracle {

// The !important lets this rule win over style attributes in the drawing itself, which outrank an
// ordinary style sheet rule.
const char* const kOracleFillCss = "* { stroke: none !important; }\n";
// Mask contents need the rule of their own: drawn as black outlines like the rest, they would hide
// what they are meant to show, while a white fill keeps the masked shape visible. Both rules are
// !important, so "mask *" wins by its higher specificity.
const char* const kOracleCutCss =
    "* { fill: none !important; stroke: #000 !important; stroke-opacity: 1 !important;"
    " stroke-dasharray: none !important; stroke-linejoin: round !important; opacity: 1 !important; }\n"
    "mask * { fill: #fff !important; stroke: none !important; }\n"
    "image { visibility: hidden !important; }\n";

namespace {

// The classic locale keeps the decimal sign a point whatever locale the test program has set.
// Fifteen digits are needed for the zoom of RenderSvgToPng: at 96 pixels an inch it is
// 0.999999999, which the default six digits would print as 1.
std::string Number(double value)
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.precision(15);
  text << value;
  return text.str();
}

// The error_code overloads report a missing path as false instead of throwing. An empty file
// counts as no file, so a tool that only created its output has not succeeded.
bool IsFile(const std::string& path)
{
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0;
}

// A zero exit status alone is not enough, since a tool can end normally without writing a picture.
// The file test means something only because the callers remove the old PNG before the run.
EDV_OracleRun Outcome(int status, const std::string& png)
{
  if (status != 0 || !IsFile(png))
    return EDV_OracleRun::kFailed;
  return EDV_OracleRun::kDone;
}

// The DXF flattener: every entity of the model space, blocks expanded, as SVG paths in drawing
// coordinates under a transform that turns y upward; the root is the extents' size in inches.
// Entities on layers that are off or frozen (and inserts on them, with all they hold) are left out.
const char* const kDxfToSvg = R"PY(
import sys
import ezdxf
from ezdxf import disassemble

source, target, units, kind = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
doc = ezdxf.readfile(source)
filled_types = {"HATCH", "SOLID", "TRACE", "3DFACE", "MPOLYGON"}
def hidden(entity):
    # A layer that is off or frozen, as ezdxf reads the layer table: what is on it is not drawn.
    name = entity.dxf.get("layer", "0") if entity is not None else "0"
    if not doc.layers.has_entry(name):
        return False
    layer = doc.layers.get(name)
    return layer.is_off() or layer.is_frozen()
shapes = []
for top in doc.modelspace():
    if hidden(top):
        continue
    for primitive in disassemble.to_primitives(disassemble.recursive_decompose([top])):
        if hidden(primitive.entity):
            continue
        points = [(v.x, v.y) for v in primitive.vertices()]
        if not points:
            continue
        entity = primitive.entity.dxftype() if primitive.entity is not None else ""
        closed = len(points) > 2 and abs(points[0][0] - points[-1][0]) < 1e-9 and abs(points[0][1] - points[-1][1]) < 1e-9
        shapes.append((points, entity in filled_types or closed))
if not shapes:
    sys.exit(2)
xs = [p[0] for s in shapes for p in s[0]]
ys = [p[1] for s in shapes for p in s[0]]
minx, maxx, miny, maxy = min(xs), max(xs), min(ys), max(ys)
w = max(maxx - minx, 1e-6)
h = max(maxy - miny, 1e-6)
out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%.10gin" height="%.10gin" viewBox="%.10g %.10g %.10g %.10g">'
       % (w / units, h / units, minx, -maxy, w, h)]
out.append('<g transform="scale(1,-1)">')
for points, fill in shapes:
    d = "M" + " L".join("%.10g %.10g" % p for p in points)
    if kind == "fill":
        if fill:
            out.append('<path d="%sZ" fill="#000" fill-rule="evenodd" stroke="none"/>' % d)
    else:
        out.append('<path d="%s" fill="none" stroke="#000" stroke-width="%.10g"/>' % (d, units / 96.0))
out.append('</g></svg>')
with open(target, "w") as f:
    f.write("\n".join(out))
)PY";

}  // namespace

// The first folder that holds an executable of that name wins, as in a shell. An unset PATH falls
// back to the two standard folders.
std::string FindOracleProgram(const std::string& name)
{
  const char* path = std::getenv("PATH");
  const std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The last folder has no colon after it, so its end is the length of the string and the next
  // start lies one past it. With "/usr/bin:/bin" the ends are 8 and 13, the starts 0, 9 and 14,
  // and 14 ends the loop.
  while (start <= folders.size())
  {
    size_t end = folders.find(':', start);
    if (end == std::string::npos)
      end = folders.size();
    // An empty entry, as "::" leaves, is skipped, so the current folder is not searched.
    if (end > start)
    {
      const std::string candidate = folders.substr(start, end - start) + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    start = end + 1;
  }
  return std::string();
}

EDV_OracleRun RenderSvgToPng(const std::string& svg, const std::string& png, double pixelsPerInch,
                             const std::string& css)
{
  const std::string program = FindOracleProgram("rsvg-convert");
  if (program.empty())
    return EDV_OracleRun::kMissing;
  // rsvg-convert rounds the page size up: a zoom a hair below the exact one keeps a page of
  // whole pixels at its size.
  const double zoom = pixelsPerInch / 96.0 * (1.0 - 1e-9);
  // Both resolutions stay at 96, which fixes a CSS px at 1/96 inch, and the zoom alone carries the
  // wanted resolution: 192 pixels an inch gives a zoom a hair below 2.
  std::vector<std::string> args = {program, "-f", "png", "-d", "96", "-p", "96", "-z", Number(zoom)};
  if (!css.empty())
  {
    const std::string sheet = png + ".css";
    if (!vrimtest::WriteBytes(sheet, css))
      return EDV_OracleRun::kFailed;
    args.insert(args.end(), {"-s", sheet});
  }
  args.insert(args.end(), {"-o", png, svg});
  // A picture left by an earlier run would otherwise pass for the result of a run that wrote
  // nothing. Removing a file that is not there is no error.
  std::filesystem::remove(png);
  return Outcome(vrimtest::RunCommand(args), png);
}

EDV_OracleRun RenderSvgWithInkscape(const std::string& svg, const std::string& png, double pixelsPerInch, int seconds)
{
  const std::string program = FindOracleProgram("inkscape");
  const std::string timeout = FindOracleProgram("timeout");
  if (program.empty() || timeout.empty())
    return EDV_OracleRun::kMissing;
  std::filesystem::remove(png);
  // When the time is up, timeout ends the run with a non-zero status, so a hanging Inkscape comes
  // back as kFailed instead of blocking the test program.
  return Outcome(
      vrimtest::RunCommand({timeout, std::to_string(seconds), program, "--export-type=png",
                            "--export-dpi=" + Number(pixelsPerInch), "--export-background=white", "-o", png, svg}),
      png);
}

EDV_OracleRun RenderPdfToPng(const std::string& pdf, const std::string& png, double pixelsPerInch, int page)
{
  const std::string program = FindOracleProgram("pdftocairo");
  if (program.empty())
    return EDV_OracleRun::kMissing;
  // pdftocairo names the file itself: the base name and ".png".
  std::string base = png;
  // "out/page.png" is passed as "out/page", to which pdftocairo adds the ending again. A name
  // without the ending, such as "page.out", is written as "page.out.png" and renamed after a
  // successful run.
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0)
    base.resize(base.size() - 4);
  std::filesystem::remove(base + ".png");
  const int status = vrimtest::RunCommand({program, "-png", "-singlefile", "-transp", "-r", Number(pixelsPerInch), "-f",
                                           std::to_string(page), "-l", std::to_string(page), pdf, base});
  if (status == 0 && base + ".png" != png && IsFile(base + ".png"))
    std::filesystem::rename(base + ".png", png);
  return Outcome(status, png);
}

EDV_OracleRun RenderPostScriptToPng(const std::string& ps, const std::string& png, double pixelsPerInch, bool epsCrop,
                                    const std::vector<std::string>& extra)
{
  const std::string program = FindOracleProgram("gs");
  if (program.empty())
    return EDV_OracleRun::kMissing;
  // Without -dBATCH and -dNOPAUSE Ghostscript would wait at its prompt or between pages. The alpha
  // bits smooth the edges, so a partly covered pixel gets a partial value.
  std::vector<std::string> args = {program,
                                   "-q",
                                   "-dSAFER",
                                   "-dBATCH",
                                   "-dNOPAUSE",
                                   "-sDEVICE=pngalpha",
                                   "-dGraphicsAlphaBits=4",
                                   "-dTextAlphaBits=4",
                                   "-r" + Number(pixelsPerInch),
                                   "-sOutputFile=" + png};
  if (epsCrop)
    args.push_back("-dEPSCrop");
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(ps);
  std::filesystem::remove(png);
  return Outcome(vrimtest::RunCommand(args), png);
}

EDV_OracleRun RenderHpglToPng(const std::string& plt, const std::string& png, double pixelsPerInch,
                              const std::vector<std::string>& extra)
{
  const std::string program = FindOracleProgram("hp2xx");
  if (program.empty())
    return EDV_OracleRun::kMissing;
  // The resolution is passed as a whole number, so 101.6 pixels an inch is drawn at 102 and only
  // whole resolutions are met exactly.
  std::vector<std::string> args = {program, "-q", "-m", "png", "-t", "-d", std::to_string(std::lround(pixelsPerInch)),
                                   "-f", png};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(plt);
  std::filesystem::remove(png);
  return Outcome(vrimtest::RunCommand(args), png);
}

std::string FindPythonWithEzdxf()
{
  // Probing starts an interpreter, so the answer is worked out on the first call and kept for the
  // process, the empty one included.
  static const std::string found = [] {
    // The python3 found along PATH may belong to an environment without ezdxf, so the system's
    // interpreter is tried first and a successful import decides.
    for (const std::string& candidate : {std::string("/usr/bin/python3"), FindOracleProgram("python3")})
      if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0 &&
          vrimtest::RunCommand({candidate, "-c", "import ezdxf"}) == 0)
        return candidate;
    return std::string();
  }();
  return found;
}

EDV_OracleRun RenderDxfToPng(const std::string& dxf, const std::string& png, double pixelsPerInch,
                             double unitsPerInch, EDV_OraclePicture kind)
{
  const std::string python = FindPythonWithEzdxf();
  // Both tools are checked before the script runs, so a missing rsvg-convert skips the test and
  // does not appear as a failed conversion.
  if (python.empty() || FindOracleProgram("rsvg-convert").empty())
    return EDV_OracleRun::kMissing;
  const std::string script = png + ".py";
  std::string svg = png;
  if (svg.size() > 4 && svg.compare(svg.size() - 4, 4, ".png") == 0)
    svg.resize(svg.size() - 4);
  svg += ".svg";
  if (!vrimtest::WriteBytes(script, kDxfToSvg))
    return EDV_OracleRun::kFailed;
  // The script sizes the SVG as the extent divided by the units: 254 units at 25.4 an inch become
  // 10 inches, or 960 pixels at 96 an inch. A drawing without shapes makes it exit with 2, which
  // is reported as kFailed and not as an empty picture.
  if (vrimtest::RunCommand({python, script, dxf, svg, Number(unitsPerInch),
                            kind == EDV_OraclePicture::kFill ? "fill" : "cut"}) != 0 ||
      !IsFile(svg))
    return EDV_OracleRun::kFailed;
  // No style sheet is passed, because the script has already written only the fills or only the
  // outlines.
  return RenderSvgToPng(svg, png, pixelsPerInch);
}

}  // namespace vrimoracle
