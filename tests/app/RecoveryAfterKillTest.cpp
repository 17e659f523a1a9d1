// A run of the program that is killed loses no work: the program runs as a child process in a
// profile of its own, makes a two-page project with every object class on its first page and an
// effect's result on each page (the design of the project round trip), saves it under a name,
// changes it again and waits until its recovery copy has caught up; then it is killed with
// SIGKILL. The next run in the same profile is asked whether to recover, recovers,
// shows the recovered document in its window and opens it with a click: the document is the one
// that was there, object for object, under its name and path. Killed again with the recovered
// document open and not edited, the run after it is offered the document once more. A project that
// was named in the new-project window and never saved comes back under its name as well, and the
// recovered documents window lists each document by its name. A project saved under a name and
// changed after its save comes back under its name and folder (the question says where it was
// saved), with its Reg. marks switch. A run that the system ends (SIGTERM or SIGHUP) ends at
// once without a question, also when its main thread is held, and the next start offers its
// unsaved work as after a crash.
//
// The runs are this test program started again with one of the disabled child tests below; each
// launches the program as it starts and drives it through its windows, and hands what it saw to
// the parent in files of an exchange folder (a killed child cannot report otherwise).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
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
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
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

// A new project under a name, from File > New's window.
void NewNamedProject(apptest::DesignFixture& fixture, const char* name)
{
  fixture.RunAndPress("new ", "ok  ", [name] {
    if (auto* field = qobject_cast<QLineEdit*>(uitest::Find("eNam")))
      field->setText(name);
  });
}

// Every alert that shows is answered as Return would answer it and handed to the parent: a run the
// system ends must end without one.
class HandingPresenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    Hand("asked", alert.title + "|" + alert.message);
    return alert.defaultButton;
  }
};

// The recovery timer as good as stopped: a copy comes only from the program's own moments (the
// first change of a project, the end the system asks for).
void HoldTheRecoveryTimer(CDV_VrimWorkspaceDialog5* workspace)
{
  CDV_VrimWorkspaceUI::SetRecoveryCopyInterval(3600 * 1000);
  workspace->StartRecoveryTimer();
}

// "k20k": a named project with a star, its Reg. marks switch ticked in the Document panel, saved
// under its name, then a rectangle drawn: the work after the save. No copy is written by the timer.
TEST_F(RecoveryMakeRun, DISABLED_SaveANamedProjectThenChangeIt)
{
  ASSERT_FALSE(Exchange().empty());
  HoldTheRecoveryTimer(Workspace());
  NewNamedProject(*this, "k20k");
  CDV_VrimDocument* document = Workspace()->GetDocument();
  ASSERT_STREQ(document->m_strName.GetBuffer(), "k20k");
  DrawShape(kDV_ToolShapeStar, 2, 2, 4, 4);
  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(record->HasCopy());  // a new project's first change is copied at once
  auto* marks =
      qobject_cast<QAbstractButton*>(SectionControl(Workspace()->GetProperties()->GetDocumentSection(), "cSrm"));
  ASSERT_NE(marks, nullptr);
  ASSERT_FALSE(marks->isChecked());
  marks->click();
  uitest::Flush();
  ASSERT_TRUE(ApplicationSettings().GetBool("doc_show_reg_marks"));
  SaveAs(Exchange() + "/k20k.jurn6");
  g_nUndoRecoveryCounter = 0;
  DrawShape(kDV_ToolShapeRect, 5, 5, 7, 6);
  ASSERT_TRUE(Workspace()->IsDocumentModified(document));
  ASSERT_FALSE(HasFailure());
  Hand("before.txt", RecordText(records::DocumentRecord(document)));
  Hand("made", "");
  WaitForTheEnd();
}

// "Evening": a named project never saved, a star drawn and then nudged with the arrow key after
// its last copy; the road by which the system ends the run installed as the program's start
// installs it.
TEST_F(RecoveryMakeRun, DISABLED_MakeUnsavedWorkThenWaitForTheSystem)
{
  ASSERT_FALSE(Exchange().empty());
  HoldTheRecoveryTimer(Workspace());
  NewNamedProject(*this, "Evening");
  CDV_VrimDocument* document = Workspace()->GetDocument();
  CDV_VrimObject* star = DrawShape(kDV_ToolShapeStar, 2, 2, 4, 4);
  Select({star});
  g_nUndoRecoveryCounter = 0;
  Press(Qt::Key_Right);
  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(record->HasCopy() && record->IsOutOfDate());  // the nudge is in no copy yet
  HandingPresenter presenter;
  SetAlertPresenter(&presenter);
  InstallSystemEndRoad();
  ASSERT_FALSE(HasFailure());
  Hand("before.txt", RecordText(records::DocumentRecord(document)));
  Hand("made", "");
  WaitForTheEnd();
  SetAlertPresenter(nullptr);
}

// The same work with its copy caught up, then the main thread held by a long command (two
// minutes without serving its events) when the system asks the run to end.
TEST_F(RecoveryMakeRun, DISABLED_MakeUnsavedWorkThenHoldTheMainThread)
{
  ASSERT_FALSE(Exchange().empty());
  NewNamedProject(*this, "Evening");
  CDV_VrimDocument* document = Workspace()->GetDocument();
  CDV_VrimObject* star = DrawShape(kDV_ToolShapeStar, 2, 2, 4, 4);
  Select({star});
  Press(Qt::Key_Right);
  CDV_VrimAutoSave* record = GetDocumentAutoSave(document);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(uitest::RunUntil([&] { return record->HasCopy() && !record->IsOutOfDate(); }));
  InstallSystemEndRoad();
  ASSERT_FALSE(HasFailure());
  Hand("before.txt", RecordText(records::DocumentRecord(document)));
  QTimer::singleShot(0, [] {
    Hand("made", "");
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < 120000)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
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
  Hand("regmarks-" + run + ".txt", ApplicationSettings().GetBool("doc_show_reg_marks") ? "on" : "off");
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

  // Starts the child test in the profile; false when it did not start.
  bool StartChild(QProcess& child, const char* test, const std::string& run)
  {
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
    return child.waitForStarted(10000);
  }

  // Waits until the child has handed the file `done` over, or has ended without it.
  bool WaitForReport(QProcess& child, const std::string& done)
  {
    // Generous: a loaded machine may be slow; the wait ends as soon as the child reports, or
    // when it ended without reporting.
    QElapsedTimer timer;
    timer.start();
    while (!fs::exists(ExchangeFile(done)) && child.state() == QProcess::Running && timer.elapsed() < 240000)
      child.waitForFinished(100);
    m_output += child.readAllStandardOutput().toStdString();
    return fs::exists(ExchangeFile(done));
  }

  // Runs the child test until it has handed the file `done` over, then kills it with SIGKILL.
  // True when the file came and the child was killed.
  bool RunAndKill(const char* test, const std::string& run, const std::string& done)
  {
    QProcess child;
    if (!StartChild(child, test, run))
      return false;
    const bool reported = WaitForReport(child, done);
    if (child.state() == QProcess::Running)
    {
      child.kill();  // SIGKILL
      child.waitForFinished(10000);
      m_output += child.readAllStandardOutput().toStdString();
      return reported && child.exitStatus() == QProcess::CrashExit;
    }
    return false;
  }

  // Runs the child test until it has handed the file `done` over, then sends it the signal as
  // the system does and waits for its end: how it ended ("exit 0", "crash", "still running") and
  // after how many milliseconds.
  std::string RunAndEndBySignal(const char* test, const std::string& run, const std::string& done, int signal,
                                qint64& elapsed)
  {
    QProcess child;
    if (!StartChild(child, test, run))
      return "not started";
    if (!WaitForReport(child, done))
      return "no report";
    if (child.state() != QProcess::Running)
      return "ended before the signal";
    QElapsedTimer timer;
    timer.start();
    kill(static_cast<pid_t>(child.processId()), signal);
    // Far longer than the program may take: a run that waits for an answer is still there.
    child.waitForFinished(60000);
    elapsed = timer.elapsed();
    m_output += child.readAllStandardOutput().toStdString();
    if (child.state() == QProcess::Running)
    {
      child.kill();
      child.waitForFinished(10000);
      return "still running";
    }
    return child.exitStatus() == QProcess::NormalExit ? "exit " + std::to_string(child.exitCode()) : "crash";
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

// A project saved under a name and changed after the save, killed before any timer: the start-up
// question says where the project was saved (not that it was never saved), and the recovered
// document holds the change after the save and its Reg. marks switch.
TEST_F(RecoveryAfterKill, ASavedProjectIsNamedWithItsFolderAndComesBackWithItsSettings)
{
  ASSERT_TRUE(RunAndKill("RecoveryMakeRun.DISABLED_SaveANamedProjectThenChangeIt", "0", "made")) << m_output;
  const records::Record before = RecordFromText(vrimtest::ReadBytes(ExchangeFile("before.txt")));
  m_output.clear();
  ASSERT_TRUE(RunAndKill("RecoveryRecoverRun.DISABLED_RecoverOpenAndWait", "1", "opened-1")) << m_output;
  const std::string question = vrimtest::ReadBytes(ExchangeFile("question-1.txt"));
  const std::string start = "Documents of an earlier run that ended unexpectedly were found: \"k20k\" in " +
                            m_profile.File("exchange") + " (last kept ";
  EXPECT_EQ(question.substr(0, start.size()), start) << question;
  EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("origin-1.txt")), "k20k\n" + ExchangeFile("k20k.jurn6") + "\n");
  // The copy was made as the rectangle was drawn, with the rectangle tool chosen; the arrow
  // chosen afterwards is no change of the project.
  const records::Record after = RecordFromText(vrimtest::ReadBytes(ExchangeFile("recovered-1.txt")));
  std::vector<std::string> differences = records::Differences(before, after);
  std::erase_if(differences, [](const std::string& line) { return line.rfind("document.tool:", 0) == 0; });
  EXPECT_EQ(differences, std::vector<std::string>{});
  EXPECT_EQ(vrimtest::ReadBytes(ExchangeFile("regmarks-1.txt")), "on");
}

// SIGTERM (a log-out, a shut-down, `systemctl stop`, `kill`) and SIGHUP (the session gone) with
// unsaved work: the run ends at once, with its exit status 0 and no question shown; the next start
// asks whether to recover and brings back the work, the change made after its last copy
// included.
class SystemsEnd : public RecoveryAfterKill, public ::testing::WithParamInterface<int>
{
};

TEST_P(SystemsEnd, KeepsTheWorkWithoutAQuestion)
{
  const int signal = GetParam();
  qint64 elapsed = 0;
  EXPECT_EQ(
      RunAndEndBySignal("RecoveryMakeRun.DISABLED_MakeUnsavedWorkThenWaitForTheSystem", "0", "made", signal, elapsed),
      "exit 0")
      << m_output;
  std::printf("signal %d: the run ended after %lld ms\n", signal, static_cast<long long>(elapsed));
  EXPECT_FALSE(fs::exists(ExchangeFile("asked"))) << vrimtest::ReadBytes(ExchangeFile("asked"));
  const records::Record before = RecordFromText(vrimtest::ReadBytes(ExchangeFile("before.txt")));
  m_output.clear();
  ASSERT_TRUE(RunAndKill("RecoveryRecoverRun.DISABLED_RecoverOpenAndWait", "1", "opened-1")) << m_output;
  const std::string question = vrimtest::ReadBytes(ExchangeFile("question-1.txt"));
  const std::string start =
      "Documents of an earlier run that ended unexpectedly were found: \"Evening\", never saved (last kept ";
  EXPECT_EQ(question.substr(0, start.size()), start) << question;
  const records::Record after = RecordFromText(vrimtest::ReadBytes(ExchangeFile("recovered-1.txt")));
  EXPECT_EQ(records::Differences(before, after), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, SystemsEnd, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "Sigterm" : "Sighup");
                         });

// A main thread held by a long command cannot keep the work when the system asks: the run still
// ends, long before the command would have let it, and the work comes back as its last copy had it.
TEST_F(RecoveryAfterKill, TheSystemsEndDoesNotWaitForAHeldMainThread)
{
  qint64 elapsed = 0;
  EXPECT_EQ(
      RunAndEndBySignal("RecoveryMakeRun.DISABLED_MakeUnsavedWorkThenHoldTheMainThread", "0", "made", SIGTERM, elapsed),
      "exit 0")
      << m_output;
  std::printf("the held run ended after %lld ms\n", static_cast<long long>(elapsed));
  const records::Record before = RecordFromText(vrimtest::ReadBytes(ExchangeFile("before.txt")));
  m_output.clear();
  ASSERT_TRUE(RunAndKill("RecoveryRecoverRun.DISABLED_RecoverOpenAndWait", "1", "opened-1")) << m_output;
  const records::Record after = RecordFromText(vrimtest::ReadBytes(ExchangeFile("recovered-1.txt")));
  EXPECT_EQ(records::Differences(before, after), std::vector<std::string>{});
}

}  // namespace

}  // namespace recovery_after_kill_test
