// The plot file and the DXF drawing of a 1-inch square read by independent readers: hp2xx
// draws the plot file at true size once a pen is selected, and ezdxf loads the drawing, finds
// nothing to repair and reads the four lines back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ExportPageFixture.h"
#include "export/internal/CDV_VrimObjectExporterDxf.h"
#include "export/CDV_VrimObjectExporterPlt.h"

namespace plotter_file_oracle_test {

using exporttest::PageFixture;

namespace {

// The path is fixed, so PATH plays no part: a copy of hp2xx installed elsewhere counts as absent
// and the test skips.
constexpr const char* kHp2xx = "/usr/bin/hp2xx";
// The system's interpreter, where the distribution's ezdxf package is installed.
constexpr const char* kPython = "/usr/bin/python3";

// Looks for the interpreter first, then tries the import itself, since an installed Python says
// nothing about the package.
bool HasEzdxf()
{
  if (!std::filesystem::exists(kPython))
    return false;
  const std::string command = std::string(kPython) + " -c 'import ezdxf' > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Runs the command with its output into `report`; the command's exit status.
int RunCommand(const std::string& command, const std::string& report)
{
  // std::system returns a wait status, so on Linux a command that exits with 1 gives 256; compare
  // the result with 0 only. The order of the redirections puts both output streams into the
  // report, which the tests search and print on failure. The report's path must hold no single
  // quote.
  return std::system((command + " > '" + report + "' 2>&1").c_str());
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
  // The search resumes behind the inserted text, so a replacement that contains `from` is not
  // replaced again. `from` must not be empty: an empty string is found at every position and the
  // loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TEST(PlotterFileOracle, Hp2xxDrawsTheSquareAtTrueSizeOnceAPenIsSelected)
{
  if (!std::filesystem::exists(kHp2xx))
    GTEST_SKIP() << "hp2xx is not installed";
  PageFixture f;
  f.AddInchSquare();
  CDV_VrimObjectExporterPlt exporter;
  ASSERT_TRUE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath("square.plt"), &f.m_Options));
  const std::string plot = f.Read("square.plt");

  // As written, "P0;" selects no pen: the reader accepts every command and draws nothing.
  const std::string asIs = f.m_Dir.File("as-is.txt");
  // hp2xx has to exit with 0 here too, although nothing gets drawn.
  ASSERT_EQ(RunCommand(std::string(kHp2xx) + " -t -m eps -f '" + f.m_Dir.File("as-is.eps") + "' '" +
                    f.m_Dir.File("square.plt") + "'",
                asIs),
            0);
  const std::string asIsReport = vrimtest::ReadBytes(asIs);
  EXPECT_NE(asIsReport.find("HPGL command(s) ignored: 0"), std::string::npos) << asIsReport;
  // The line break straight after the space is what proves the pen list empty; "Pens used: 1"
  // would not match.
  EXPECT_NE(asIsReport.find("Pens used: \n"), std::string::npos) << asIsReport;

  // Only the pen command changes in this copy, so the sizes and coordinates checked below are
  // still the exporter's own.
  ASSERT_TRUE(vrimtest::WriteBytes(f.m_Dir.File("pen.plt"), ReplaceAll(plot, "P0;", "SP1;")));
  const std::string report = f.m_Dir.File("pen.txt");
  ASSERT_EQ(RunCommand(std::string(kHp2xx) + " -t -m eps -f '" + f.m_Dir.File("pen.eps") + "' '" +
                    f.m_Dir.File("pen.plt") + "'",
                report),
            0);
  const std::string text = vrimtest::ReadBytes(report);
  EXPECT_NE(text.find("HPGL command(s) ignored: 0"), std::string::npos) << text;
  EXPECT_NE(text.find("Unexpected event(s):  0"), std::string::npos) << text;
  EXPECT_NE(text.find("Pens used: 1"), std::string::npos) << text;
  EXPECT_NE(text.find("Width  x  height: 25.40 x 25.40 mm, true sizes"), std::string::npos) << text;
  // An HPGL plotter unit is 0.025 mm: 2032 - 1016 = 1016 units, and 1016 x 0.025 = 25.4 mm, the
  // inch stated in the size line.
  EXPECT_NE(text.find("Coordinate range: (1016, 1016) ... (2032, 2032)"), std::string::npos) << text;
  // An inch is 72 PostScript points; the expected box is one point larger each way.
  EXPECT_NE(vrimtest::ReadBytes(f.m_Dir.File("pen.eps")).find("%%BoundingBox: 0 0 73 73"), std::string::npos);
}

TEST(PlotterFileOracle, EzdxfReadsTheDrawingWithoutRepairs)
{
  if (!HasEzdxf())
    GTEST_SKIP() << "python3-ezdxf is not installed";
  PageFixture f;
  f.AddInchSquare();
  CDV_VrimObjectExporterDxf exporter;
  ASSERT_TRUE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath("square.dxf"), &f.m_Options));
  const std::string script = f.m_Dir.File("read.py");
  // The script prints in a fixed order, with four decimals, so the whole report can be compared as
  // one text. It reads a start and an end from every entity; one that has neither raises an error,
  // and the run then fails on its exit status.
  ASSERT_TRUE(vrimtest::WriteBytes(script,
                                   "import sys, ezdxf\n"
                                   "doc = ezdxf.readfile(sys.argv[1])\n"
                                   "audit = doc.audit()\n"
                                   "print('version', doc.dxfversion)\n"
                                   "print('units', doc.header.get('$INSUNITS'))\n"
                                   "print('errors', len(audit.errors), 'fixes', len(audit.fixes))\n"
                                   "for e in doc.modelspace():\n"
                                   "    print(e.dxftype(), e.dxf.layer, '%.4f %.4f %.4f %.4f' % (e.dxf.start.x, "
                                   "e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))\n"));
  const std::string report = f.m_Dir.File("read.txt");
  ASSERT_EQ(RunCommand(std::string(kPython) + " '" + script + "' '" + f.m_Dir.File("square.dxf") + "'", report), 0)
      << vrimtest::ReadBytes(report);
  // AC1027 is the DXF 2013 format and unit 4 is millimetres, hence 25.4 for the inch. Each line
  // starts where the one before ended and the last returns to (0, 25.4). Comparing the full text
  // also fixes the number and order of the entities.
  EXPECT_EQ(vrimtest::ReadBytes(report),
            "version AC1027\n"
            "units 4\n"
            "errors 0 fixes 0\n"
            "LINE 0 0.0000 25.4000 25.4000 25.4000\n"
            "LINE 0 25.4000 25.4000 25.4000 0.0000\n"
            "LINE 0 25.4000 0.0000 0.0000 0.0000\n"
            "LINE 0 0.0000 0.0000 0.0000 25.4000\n");
}

}  // namespace plotter_file_oracle_test
