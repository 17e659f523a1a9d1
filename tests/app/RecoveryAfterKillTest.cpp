// A run of the program that is killed loses no work: the program runs as a child process in a
// profile of its own, makes a two-page project with every object class on its first page and an
// effect's result on each page (the design of the project round trip), saves it under a name,
// changes it again and waits until its recovery copy has caught up; then it is killed with
// SIGKILL. The next run in the same profile is asked whether to recover, recovers,
// shows the recovered document in its window and opens it with a click: the document is the one
// that was there, object for object, under its name and path. Killed again with the recovered
// document open and not edited, the run after it is offered the document once more. A project that
// was named in the new-project window and never saved comes back under its name as well, and the
// recovered documents window lists each document by its name.
//
// The runs are this test program started again with one of the disabled child tests below; each
// launches the program as it starts and drives it through its windows, and hands what it saw to
// the parent in files of an exchange folder (a killed child cannot report otherwise).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "DesignFixture.h"
#include "ObjectRecords.h"
#include "ProfileEnvironment.h"
#include "UiTestSupport.h"
#include "app/internal/CDV_VrimStartWindows.h"
#include "app/internal/CDV_VrimStartup.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/commands/CDV_VrimWorkspaceFiles.h"

namespace recovery_after_kill_test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kExchangeVariable = "VRIM_RECOVERY_EXCHANGE";
constexpr const char* kRunVariable = "VRIM_RECOVERY_RUN";
// A short recovery interval, so that the children need not wait long for their copies.
constexpr uint64_t kShortInterval = 300;

std::string Exchange()
{
  const char* folder = std::getenv(kExchangeVariable);
  return folder ? folder : "";
}

std::string RunNumber()
{
  const char* run = std::getenv(kRunVariable);
  return run ? run : "0";
}

// A file of the exchange folder, written whole under a temporary name and renamed: the parent
// never reads half of one.
void Hand(const std::string& name, const std::string& text)
{
  const std::string path = Exchange() + "/" + name;
  {
    std::ofstream out(path + ".part", std::ios::binary);
    out << text;
  }
  std::rename((path + ".part").c_str(), path.c_str());
}

// A record as lines of the exchange folder: key, number flag, value and text, tab-separated, with
// tabs, line breaks and backslashes of the text escaped.
std::string Escape(const std::string& text)
{
  std::string out;
  for (char c : text)
  {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

std::string Unescape(const std::string& text)
{
  std::string out;
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] != '\\' || i + 1 == text.size())
    {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return out;
}

std::string RecordText(const records::Record& record)
{
  std::string out;
  char value[64];
  for (const records::Field& field : record)
  {
    std::snprintf(value, sizeof(value), "%.17g", field.value);
    out += Escape(field.key) + "\t" + (field.number ? "1" : "0") + "\t" + value + "\t" + Escape(field.text) + "\n";
  }
  return out;
}

records::Record RecordFromText(const std::string& text)
{
  records::Record record;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
  {
    std::vector<std::string> parts;
    size_t start = 0;
    for (int i = 0; i < 3; ++i)
    {
      const size_t tab = line.find('\t', start);
      if (tab == std::string::npos)
        break;
      parts.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    if (parts.size() != 3)
      continue;
    records::Field field;
    field.key = Unescape(parts[0]);
    field.number = parts[1] == "1";
    field.value = std::strtod(parts[2].c_str(), nullptr);
    field.text = Unescape(line.substr(start));
    record.push_back(field);
  }
  return record;
}

// Serves the event loop until the parent ends this run (at most five minutes).
void WaitForTheEnd()
{
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 300000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Answers every question as Return would (the recovery question: Yes) and counts them.
class ReturnPresenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    m_vMessages.push_back(alert.title);
    m_vTexts.push_back(alert.message);
    return alert.defaultButton;
  }
  std::vector<std::string> m_vMessages;
  std::vector<std::string> m_vTexts;  // what each said
};

// ---- the children --------------------------------------------------------------------------

// The first run: the project made, saved, changed again, its copy caught up.
class RecoveryMakeRun : public apptest::DesignFixture
{
protected:
  void SetUp() override
  {
    CDV_VrimWorkspaceUI::SetRecoveryCopyInterval(kShortInterval);
    PrepareRunFolder();
    DesignFixture::SetUp();
  }
};

TEST_F(RecoveryMakeRun, DISABLED_MakeTwoPagesWithEffectsThenWait)
{
  ASSERT_FALSE(Exchange().empty());
  CDV_VrimDocument* document = Workspace()->GetDocument();
  // Every object class on page 1 (a lattice and rhinestones among the effects' results), and on
  // page 2 a circle with rhinestones.
  BuildEverything(Exchange());
  ASSERT_EQ(document->GetPageCount(), 2);
  CDV_VrimObject* circle = DrawShape(kDV_ToolShapeCircle, 2, 2, 4.36, 4.36);
  Select({circle});
  AddRhinestonesWithFill();
  // Saved under a name, then changed on page 2: a star drawn and nudged with the arrow key. That
  // work is only in the recovery copy. The undo trigger is made to stay quiet for the nudge, so
  // that the copy that holds it is the recovery timer's.
  SaveAs(Exchange() + "/Garden.jurn6");
  CDV_VrimObject* star = DrawShape(kDV_ToolShapeStar, 5, 5, 7, 7);
  Select({star});
  const int64_t actions = document->m_pUndoManager->GetCount();
  g_nUndoRecoveryCounter = 0;
  Press(Qt::Key_Right);
  ASSERT_EQ(document->m_pUndoManager->GetCount(), actions + 1);
  ASSERT_TRUE(Workspace()->IsDocumentModified(document));
  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(uitest::RunUntil([&] { return !record->IsOutOfDate(); }));
  ASSERT_FALSE(HasFailure());

  const records::Record before = records::DocumentRecord(document);
  Hand("before.txt", RecordText(before));
  Hand("origin.txt", std::string(document->m_strName.GetBuffer()) + "\n" + document->m_pathFile.GetPathString() + "\n");
  Hand("made", "");
  WaitForTheEnd();
}

// The first run of an unsaved project: File > New with the name "RecoveryTest" typed into the
// new-project window, a star drawn, never saved; its copy caught up.
TEST_F(RecoveryMakeRun, DISABLED_MakeANamedProjectThenWait)
{
  ASSERT_FALSE(Exchange().empty());
  RunAndPress("new ", "ok  ", [] {
    if (auto* name = qobject_cast<QLineEdit*>(Tagged("eNam")))
      name->setText("RecoveryTest");
  });
  CDV_VrimDocument* document = Workspace()->GetDocument();
  ASSERT_NE(document, nullptr);
  ASSERT_STREQ(document->m_strName.GetBuffer(), "RecoveryTest");
  DrawShape(kDV_ToolShapeStar, 2, 2, 4, 4);
  ASSERT_TRUE(Workspace()->IsDocumentModified(document));
  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(uitest::RunUntil([&] { return record->HasCopy() && !record->IsOutOfDate(); }));
  ASSERT_FALSE(HasFailure());
  Hand("origin.txt", std::string(document->m_strName.GetBuffer()) + "\n" + document->m_pathFile.GetPathString() + "\n");
  Hand("made", "");
  WaitForTheEnd();
}

// A later run: asked, recovers, opens the recovered document from the recovered documents window,
// reports it and waits with it open.
class RecoveryRecoverRun : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    SetAlertPresenter(&m_presenter);
    CDV_VrimWorkspaceUI::SetRecoveryCopyInterval(kShortInterval);
  }
  void TearDown() override
  {
    SetAlertPresenter(nullptr);
    LaunchFixture::TearDown();
  }
  ReturnPresenter m_presenter;
};

TEST_F(RecoveryRecoverRun, DISABLED_RecoverOpenAndWait)
{
  ASSERT_FALSE(Exchange().empty());
  const std::string run = RunNumber();
  PrepareRunFolder();
  // A click on the first thumbnail of the recovered documents window, as it shows; the names
  // under its thumbnails are kept.
  bool clicked = false;
  std::string listed;
  WhenShown("CDVNS_VrimRecoveredDocsWindowController", [&] {
    CDVNS_WindowController* controller = GetInnermostModalController();
    QWidget* grid = controller ? controller->GetNativeControl(DV_FourCC("uThb")) : nullptr;
    if (grid == nullptr)
      return;
    if (auto* window = dynamic_cast<CDV_VrimRecoveredDocsUI*>(controller->m_pCPPDlg))
      for (const CDV_VrimThumbGridControl::Frame& frame : window->GetThumbs().GetFrames())
        listed += frame.m_sName + "\n";
    const QPoint cell(16 + 50, 16 + 50);
    QTest::mouseMove(grid, cell);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, cell);
    clicked = true;
  });
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  CDV_VrimWorkspaceDialog5* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  ASSERT_TRUE(uitest::RunUntil([&] { return clicked && workspace->GetDocument() != nullptr; }));
  uitest::Flush();
  CDV_VrimDocument* document = workspace->GetDocument();
  const records::Record after = records::DocumentRecord(document);
  // The document has a copy of its own before its recovered file goes.
  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  ASSERT_NE(record, nullptr);
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(CDV_VrimAutoSave::GetRecoveryFolder().GetPathString()))
    files.push_back(entry.path().filename().string());
  std::ostringstream report;
  report << "asked " << m_presenter.m_vMessages.size() << "\n"
         << "copy " << (record->HasCopy() ? 1 : 0) << "\n"
         << "modified " << (workspace->IsDocumentModified(document) ? 1 : 0) << "\n"
         << "left " << files.size() << "\n";
  Hand("recovered-" + run + ".txt", RecordText(after));
  Hand("origin-" + run + ".txt", std::string(document->m_strName.GetBuffer()) + "\n" + document->m_pathFile.GetPathString() + "\n");
  Hand("report-" + run + ".txt", report.str());
  Hand("listed-" + run + ".txt", listed);
  Hand("proposed-" + run + ".txt", GetProjectPanelName(document, "jurn6") + "\n");
  Hand("question-" + run + ".txt", m_presenter.m_vTexts.empty() ? std::string() : m_presenter.m_vTexts[0]);
  ASSERT_FALSE(HasFailure());
  Hand("opened-" + run, "");
  WaitForTheEnd();
}

// ---- the parent ----------------------------------------------------------------------------

class RecoveryAfterKill : public testing::Test
{
protected:
  void SetUp() override
  {
    for (const char* folder : {"config", "data", "cache", "runtime", "Documents", "exchange"})
      ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_profile.File(folder))));
    QFile::setPermissions(QString::fromStdString(m_profile.File("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  std::string ExchangeFile(const std::string& name) { return m_profile.File("exchange") + "/" + name; }

  // Runs the child test until it has handed the file `done` over, then kills it with SIGKILL.
  // True when the file came and the child was killed.
  bool RunAndKill(const char* test, const std::string& run, const std::string& done)
  {
    QProcess child;
    QProcessEnvironment environment = apptest::ProfileEnvironment(m_profile);
    environment.insert("XDG_DOCUMENTS_DIR", QString::fromStdString(m_profile.File("Documents")));
    environment.insert("VRIM_TEST_KEEP_PROFILE", "1");
    environment.insert(kExchangeVariable, QString::fromStdString(m_profile.File("exchange")));
    environment.insert(kRunVariable, QString::fromStdString(run));
    // The child runs the one test it is named; a shard of a split whole run (googletest's sharding
    // variables) would leave it out.
    for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
      environment.remove(sharding);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1").arg(test), "--gtest_also_run_disabled_tests"});
    if (!child.waitForStarted(10000))
      return false;
    // Generous: a loaded machine may be slow; the wait ends as soon as the child reports, or
    // when it ended without reporting.
    QElapsedTimer timer;
    timer.start();
    while (!fs::exists(ExchangeFile(done)) && child.state() == QProcess::Running && timer.elapsed() < 240000)
      child.waitForFinished(100);
    m_output += child.readAllStandardOutput().toStdString();
    const bool reported = fs::exists(ExchangeFile(done));
    if (child.state() == QProcess::Running)
    {
      child.kill();  // SIGKILL
      child.waitForFinished(10000);
      m_output += child.readAllStandardOutput().toStdString();
      return reported && child.exitStatus() == QProcess::CrashExit;
    }
    return false;
  }

  vrimtest::TempDir m_profile;
  std::string m_output;
};

// The road: the whole document comes back after a kill, with its name and path, and a
// recovered document left open and unedited is offered again after the next kill.
TEST_F(RecoveryAfterKill, TheWholeDocumentComesBackUnderItsNameAndStaysRecoverable)
{
  ASSERT_TRUE(RunAndKill("RecoveryMakeRun.DISABLED_MakeTwoPagesWithEffectsThenWait", "0", "made")) << m_output;
  const records::Record before = RecordFromText(vrimtest::ReadBytes(ExchangeFile("before.txt")));
  const std::string origin = vrimtest::ReadBytes(ExchangeFile("origin.txt"));
  ASSERT_EQ(origin, "Garden\n" + ExchangeFile("Garden.jurn6") + "\n");
  // What the comparison is about: an effect's result on each page, the last change on page 2.
  std::string pages;
  for (const records::Field& field : before)
    if (field.key.find(".latticeObject.class") != std::string::npos || field.key.find(".stoneObject.class") != std::string::npos)
      pages += field.key.substr(0, field.key.find('.')) + " ";
  EXPECT_NE(pages.find("page0"), std::string::npos) << pages;
  EXPECT_NE(pages.find("page1"), std::string::npos) << pages;

  for (const std::string run : {"1", "2"})
  {
    SCOPED_TRACE("run " + run);
    m_output.clear();
    ASSERT_TRUE(RunAndKill("RecoveryRecoverRun.DISABLED_RecoverOpenAndWait", run, "opened-" + run)) << m_output;
    const records::Record after = RecordFromText(vrimtest::ReadBytes(ExchangeFile("recovered-" + run + ".txt")));
    EXPECT_EQ(records::Differences(before, after), std::vector<std::string>{});
    EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("origin-" + run + ".txt")), origin);
    EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("listed-" + run + ".txt")), "Garden\n");
    // The start-up question names the project, its folder and when its copy was last kept.
    const std::string question = vrimtest::ReadBytes(ExchangeFile("question-" + run + ".txt"));
    const std::string start = "Documents of an earlier run that ended unexpectedly were found: \"Garden\" in " +
                              m_profile.File("exchange") + " (last kept ";
    EXPECT_EQ(question.substr(0, start.size()), start) << question;
    EXPECT_EQ(question.size(), start.size() + std::string("2027-01-01 21:36). Recover them?").size()) << question;
    EXPECT_NE(question.find("). Recover them?", start.size()), std::string::npos) << question;
    // Asked once; the open document has its own copy, is unsaved, and its recovered file is gone.
    EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("report-" + run + ".txt")), "asked 1\ncopy 1\nmodified 1\nleft 0\n");
  }
}

// A project the user named and never saved comes back under its name, is listed by it, and Save
// As proposes it.
TEST_F(RecoveryAfterKill, AnUnsavedNamedProjectComesBackUnderItsName)
{
  ASSERT_TRUE(RunAndKill("RecoveryMakeRun.DISABLED_MakeANamedProjectThenWait", "0", "made")) << m_output;
  ASSERT_EQ(vrimtest::ReadBytes(ExchangeFile("origin.txt")), "RecoveryTest\n\n");
  m_output.clear();
  ASSERT_TRUE(RunAndKill("RecoveryRecoverRun.DISABLED_RecoverOpenAndWait", "1", "opened-1")) << m_output;
  EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("origin-1.txt")), "RecoveryTest\n\n");
  EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("listed-1.txt")), "RecoveryTest\n");
  const std::string question = vrimtest::ReadBytes(ExchangeFile("question-1.txt"));
  const std::string start =
      "Documents of an earlier run that ended unexpectedly were found: \"RecoveryTest\", never saved (last kept ";
  EXPECT_EQ(question.substr(0, start.size()), start) << question;
  EXPECT_NE(question.find("). Recover them?", start.size()), std::string::npos) << question;
  EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("proposed-1.txt")), "RecoveryTest.jurn6\n");
  EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("report-1.txt")), "asked 1\ncopy 1\nmodified 1\nleft 0\n");
}

}  // namespace

}  // namespace recovery_after_kill_test
