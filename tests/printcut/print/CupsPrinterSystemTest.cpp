// The machine's printing system through stand-ins for lpstat, lpoptions and lp first on PATH:
// the queue list, the default queue, paper names with the common sizes, and a job handed to lp
// as one argument per element with "--" before the file and the exit status checked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "transport/CDV_ChildProcess.h"
#include "printcut/print/CDV_CupsPrinterSystem.h"
#include "PrintToolStandIns.h"
#include "support/TestSupport.h"

namespace cups_printer_system_test {

namespace {

TEST(CupsAnswers, ParsedFromTheToolsOutput)
{
  // Indentation is trimmed, the empty line is skipped, and a line with inner spaces is dropped
  // because it cannot be a queue name.
  EXPECT_EQ(ParseQueueList("Office\n  Cutter_One \n\nnot a queue\n"),
            (std::vector<std::string>{"Office", "Cutter_One"}));
  std::string queue = "kept";
  // A failed parse must leave the caller's string alone, hence the "kept" sentinel.
  EXPECT_FALSE(ParseDefaultQueue("no system default destination\n", queue));
  EXPECT_EQ(queue, "kept");
  EXPECT_TRUE(ParseDefaultQueue("system default destination: Office\n", queue));
  EXPECT_EQ(queue, "Office");
  std::vector<std::string> names;
  std::string defaultName;
  // The star marks the default choice and is stripped from the name, so "*A4" gives "A4" in the
  // list and as the default.
  EXPECT_TRUE(ParsePageSizeChoices("PageSize/Media Size: Letter *A4 Legal\n", names, defaultName));
  EXPECT_EQ(names, (std::vector<std::string>{"Letter", "A4", "Legal"}));
  EXPECT_EQ(defaultName, "A4");
  EXPECT_FALSE(ParsePageSizeChoices("Duplex/2-Sided: *None\n", names, defaultName));
  EXPECT_EQ(ParseRequestId("request id is Office-12 (1 file(s))\n"), "Office-12");
  EXPECT_EQ(ParseRequestId("lp: error\n"), "");
  TDV_PrintMedia a4;
  ASSERT_TRUE(LookUpCommonMedia("A4", a4));
  // Sizes are in points, 72 to the inch; the margin of 18 is a quarter inch.
  EXPECT_EQ(a4.m_dWidth, 595.0);
  EXPECT_EQ(a4.m_dHeight, 842.0);
  EXPECT_EQ(a4.m_dMarginLeft, 18.0);
  EXPECT_FALSE(LookUpCommonMedia("Custom.WIDTHxHEIGHT", a4));
  // 2540 hundredths of a millimetre are 25.4 mm, one inch, so 72 points.
  EXPECT_NEAR(HundredthsMmToPoints(2540), 72.0, 1e-12);
}

TEST(CupsPrinterSystem, QueuesAndPapersFromTheTools)
{
  PrintToolStandIns tools;
  CDV_CupsPrinterSystem system;
  std::vector<std::string> queues;
  ASSERT_TRUE(system.ListQueues(queues));
  EXPECT_EQ(queues, (std::vector<std::string>{"Office", "Cutter_One"}));
  std::string queue;
  ASSERT_TRUE(system.GetDefaultQueue(queue));
  EXPECT_EQ(queue, "Cutter_One");
  std::vector<TDV_PrintMedia> media;
  ASSERT_TRUE(system.ListMedia("Office", media));
  ASSERT_EQ(media.size(), 2u);
  EXPECT_EQ(media[0].m_strName, "Letter");
  EXPECT_EQ(media[1].m_strName, "A4");
  TDV_PrintMedia paper;
  ASSERT_TRUE(system.GetDefaultMedia("Office", paper));
  EXPECT_EQ(paper.m_strName, "A4");
  ASSERT_TRUE(system.GetMediaByName("Office", "Letter", paper));
  EXPECT_EQ(paper.m_dHeight, 792.0);
  // Legal is not among the two papers listed for Office, so the lookup by name fails.
  EXPECT_FALSE(system.GetMediaByName("Office", "Legal", paper));
  // A queue can be listed, and even be the default, and still have no paper list.
  EXPECT_FALSE(system.ListMedia("Cutter_One", media));
}

TEST(CupsPrinterSystem, JobArgumentsOneElementEachWithTheFileAfterTheEnd)
{
  PrintToolStandIns tools;
  // The space in the name would split the path in two if the arguments were ever joined into one
  // command line.
  const std::string file = tools.File("page one.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, "%PDF-1.5 test"));
  TDV_PrintJobRequest request;
  request.m_strQueue = "Office";
  request.m_strFile = file;
  // Shell characters must arrive untouched. Args() holds one argument per line, so a split or
  // expanded title would change the text compared below.
  request.m_strTitle = "Sign; rm -rf $HOME `x`";
  request.m_strMedia = "A4";
  request.m_nOrientation = 2;
  request.m_nCopies = 2;
  CDV_CupsPrinterSystem system;
  std::string id;
  ASSERT_EQ(system.SubmitJob(request, id), 0);
  EXPECT_EQ(id, "Office-7");
  EXPECT_EQ(tools.Args(), "-d\nOffice\n-n\n2\n-o\nmedia=A4\n-o\norientation-requested=4\n-t\nSign; rm -rf $HOME `x`\n--\n" +
                              file + "\n");
  EXPECT_EQ(tools.Job(), "%PDF-1.5 test");

  struct Case
  {
    int orientation;
    const char* value;
  };
  // Orientations 1, 2, 3, 4 become 3, 4, 6, 5, so the last two are crossed rather than offset by
  // two; the unknown 9 falls back to 3, portrait.
  for (const Case& c : {Case{1, "3"}, Case{3, "6"}, Case{4, "5"}, Case{9, "3"}}) {
    request.m_nOrientation = c.orientation;
    // In the recorded arguments the orientation is at index 7 counting from 0; here it is 8, as
    // one element precedes "-d".
    EXPECT_EQ(BuildSubmitArguments(request)[8], std::string("orientation-requested=") + c.value);
  }
}

TEST(CupsPrinterSystem, FailuresAreReportedNotHidden)
{
  PrintToolStandIns tools(3);
  const std::string file = tools.File("job.pdf.in");
  ASSERT_TRUE(vrimtest::WriteBytes(file, "%PDF"));
  CDV_CupsPrinterSystem system;
  TDV_PrintJobRequest request;
  request.m_strQueue = "Office";
  request.m_strFile = file;
  // A stale id must not survive a failed submission.
  std::string id = "old";
  EXPECT_EQ(system.SubmitJob(request, id), 3);
  EXPECT_EQ(id, "");

  // Queues come from the system's list only; lp never sees another name.
  std::remove(tools.File("args").c_str());
  // Passed on as it is, this name could be read as an option.
  request.m_strQueue = "-dOffice";
  EXPECT_EQ(system.SubmitJob(request, id), kDV_PrintErrNoQueue);
  // The queue is valid again, so the absent file is the sole reason for the next refusal.
  request.m_strQueue = "Office";
  request.m_strFile = tools.File("missing.pdf");
  EXPECT_EQ(system.SubmitJob(request, id), kDV_PrintErrNoFile);
  // The earlier record was removed, so an empty one shows that neither refused job reached lp.
  EXPECT_EQ(tools.Args(), "");
}

TEST(CupsPrinterSystem, ChildExitStatusIsReported)
{
  int status = -1;
  // The call succeeds though the child exits with 7: the result tells that it ran, the status how
  // it ended.
  ASSERT_TRUE(RunChildProcess({"sh", "-c", "exit 7"}, nullptr, 1 << 10, &status));
  EXPECT_EQ(status, 7);
  // The status still holds 7 here, so reading 0 proves it was written anew.
  ASSERT_TRUE(RunChildProcess({"true"}, nullptr, 1 << 10, &status));
  EXPECT_EQ(status, 0);
}

// With a running scheduler and a PDF queue, a page really goes through CUPS.
TEST(CupsPrinterSystem, PrintsToAPdfQueueWhenTheSchedulerRuns)
{
  std::string output;
  int status = -1;
  if (!RunChildProcess({"lpstat", "-r"}, &output, 1 << 12, &status) ||
      output.find("scheduler is running") == std::string::npos)
    GTEST_SKIP() << "no print scheduler";
  if (!RunChildProcess({"lpstat", "-v"}, &output, 1 << 16, &status))
    GTEST_SKIP() << "no queue list";
  size_t at = output.find("cups-pdf:/");
  if (at == std::string::npos)
    GTEST_SKIP() << "no PDF queue";
  size_t lineStart = output.rfind('\n', at);
  // On the first line of the output no newline precedes the match, so the line starts at 0.
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  std::string line = output.substr(lineStart, at - lineStart);
  // "device for QUEUE: cups-pdf:/"
  std::string queue = line.substr(11, line.find(':') - 11);
  vrimtest::TempDir dir;
  const std::string file = dir.File("page.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(file, "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                                         "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                                         "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]>>endobj\n"
                                         "trailer<</Root 1 0 R>>\n%%EOF\n"));
  CDV_CupsPrinterSystem system;
  TDV_PrintJobRequest request;
  request.m_strQueue = queue;
  request.m_strFile = file;
  request.m_strTitle = "vrim test page";
  std::string id;
  EXPECT_EQ(system.SubmitJob(request, id), 0);
  // The scheduler picks the job number, so just the queue name and the dash are compared.
  EXPECT_EQ(id.compare(0, queue.size() + 1, queue + "-"), 0) << id;
}

}  // namespace

}  // namespace cups_printer_system_test
