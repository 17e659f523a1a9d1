// Stand-ins for lpstat, lpoptions and lp first on PATH: two queues ("Office" and "Cutter_One",
// the default), Office's paper sizes Letter and A4 (the default), and an lp that records its
// arguments one a line, keeps a copy of the file it was given, answers a request id and ends
// with the status the test chose.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/TestSupport.h"

class PrintToolStandIns
{
public:
  explicit PrintToolStandIns(int lpStatus = 0)
      : m_Path("PATH", m_Dir.Str() + ":" + (getenv("PATH") ? getenv("PATH") : "")),
        m_Record("VRIM_TEST_RECORD", m_Dir.Str())
  {
    Script("lp", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$VRIM_TEST_RECORD/args\"\n"
                 "for a in \"$@\"; do last=\"$a\"; done\n"
                 "cp \"$last\" \"$VRIM_TEST_RECORD/job.pdf\"\n"
                 "echo 'request id is Office-7 (1 file(s))'\n"
                 "exit " + std::to_string(lpStatus) + "\n");
    Script("lpstat", "case \"$1\" in\n"
                     "  -e) printf 'Office\\nCutter_One\\n' ;;\n"
                     "  -d) echo 'system default destination: Cutter_One' ;;\n"
                     "  *) exit 1 ;;\n"
                     "esac\n");
    Script("lpoptions", "[ \"$2\" = Office ] || exit 1\n"
                        "echo 'ColorModel/Color Mode: *Gray RGB'\n"
                        "echo 'PageSize/Media Size: Letter *A4 Custom.WIDTHxHEIGHT'\n");
  }
  std::string Args() const { return vrimtest::ReadBytes(m_Dir.File("args")); }
  std::string Job() const { return vrimtest::ReadBytes(m_Dir.File("job.pdf")); }
  std::string File(const char* name) const { return m_Dir.File(name); }

private:
  void Script(const std::string& name, const std::string& body)
  {
    vrimtest::WriteBytes(m_Dir.File(name), "#!/bin/sh\n" + body);
    chmod(m_Dir.File(name).c_str(), 0755);
  }
  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Path;
  vrimtest::ScopedEnv m_Record;
};
