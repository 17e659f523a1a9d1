#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtNetwork/QLocalSocket>

#include <string>
#include <utility>
#include <vector>

#include "ProfileEnvironment.h"
#include "app/CDVNS_VrimSingleInstance.h"
#include "support/TestSupport.h"

namespace single_instance_test {

namespace {

using Received = std::vector<std::pair<std::string, int64_t>>;

// Starts the real program with files, its home and runtime folder in `folder` and its working
// folder there, and serves events until it has ended (or for 20 s).
void RunSecondStart(QProcess& second, const vrimtest::TempDir& folder, const QStringList& arguments)
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    environment.insert(name, QString::fromStdString(folder.Str()));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  second.setProcessEnvironment(environment);
  second.setWorkingDirectory(QString::fromStdString(folder.Str()));
  QEventLoop loop;
  QObject::connect(&second, &QProcess::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  second.start(QCoreApplication::applicationDirPath() + "/vrim", arguments);
  loop.exec();
}

TEST(SingleInstanceTest, CommandLineMarksImports)
{
  const auto files = CDVNS_VrimSingleInstance::ParseCommandLine({"/a.SVG", "--import", "/b.jurn6", "-x", "/c"});
  ASSERT_EQ(files.size(), 3u);
  EXPECT_FALSE(files[0].m_bImport);
  EXPECT_TRUE(files[1].m_bImport);
  EXPECT_FALSE(files[2].m_bImport);
  const auto relative = CDVNS_VrimSingleInstance::ParseCommandLine({"rel.jurn6"});
  ASSERT_EQ(relative.size(), 1u);
  EXPECT_EQ(relative[0].m_sPath, QDir::current().absoluteFilePath("rel.jurn6").toStdString());
}

// The hand-over lines in pieces as they may arrive: the files asked for, then what ends the talk.
TEST(SingleInstanceTest, HandOverReaderTakesLinesInPiecesWithinItsLimits)
{
  using State = CDV_VrimHandOverReader::EState;
  struct Case
  {
    std::vector<std::string> pieces;
    std::vector<std::string> files;  // "o:" opened, "i:" imported
    State last;
  };
  const std::string longPath = "/" + std::string(kDV_MaxHandOverLine, 'a');
  std::string manyLines;
  for (size_t i = 0; i < kDV_MaxHandOverLines; ++i)
    manyLines += "open\t/f\n";
  const Case cases[] = {
      {{"open\t/a.svg\nimport\t/b.svg\nend\n"}, {"o:/a.svg", "i:/b.svg"}, State::End},
      {{"op", "en\t/a", ".svg\ne", "nd\n"}, {"o:/a.svg"}, State::End},
      // Other forms and relative paths are passed over.
      {{"open\trelative\nshow\t/x\nno tab\nopen\t\nend\n"}, {}, State::End},
      {{"open\t/a\n", "open\t/b"}, {"o:/a"}, State::More},
      // Bytes after the end are not read.
      {{"end\nopen\t/late\n"}, {}, State::End},
      {{"open\t" + longPath + "\n"}, {}, State::Refused},
      {{"open\t" + longPath}, {}, State::Refused},
      {{manyLines + "open\t/g\n"}, std::vector<std::string>(kDV_MaxHandOverLines, "o:/f"), State::Refused},
      {{std::string("open\t/n\0ul\n", 11), "end\n"}, {std::string("o:/n\0ul", 7)}, State::End},
  };
  for (const Case& c : cases)
  {
    CDV_VrimHandOverReader reader;
    std::vector<SDV_OpenRequest> requests;
    State state = State::More;
    for (const std::string& piece : c.pieces)
      state = reader.Take(piece.data(), piece.size(), requests);
    std::vector<std::string> files;
    for (const SDV_OpenRequest& request : requests)
      files.push_back((request.m_bImport ? "i:" : "o:") + request.m_sPath);
    EXPECT_EQ(files, c.files) << c.pieces[0].substr(0, 40);
    EXPECT_EQ(state, c.last) << c.pieces[0].substr(0, 40);
  }
}

TEST(SingleInstanceTest, SecondStartHandsItsFilesOverAndExits)
{
  vrimtest::TempDir folder;
  const QString socket = QString::fromStdString(folder.File("vrim.sock"));
  CDVNS_VrimSingleInstance server(socket);
  ASSERT_TRUE(server.Listen());
  Received received;
  server.SetHandler([&](const std::string& path, int64_t flags) { received.emplace_back(path, flags); });

  QProcess second;
  RunSecondStart(second, folder, {"a.SVG", "--import", "b.jurn6"});
  ASSERT_EQ(second.state(), QProcess::NotRunning);
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(received, (Received{{folder.File("a.SVG"), 0}, {folder.File("b.jurn6"), 1}}));
}

// Opening a handed-over file may show a window that waits for the user (a damaged file, a
// question): the second start has its answer before that and ends, instead of waiting for it in
// vain and starting as a second program.
TEST(SingleInstanceTest, SecondStartEndsWhileTheFirstFileShowsAWindow)
{
  QProcess second;  // ended last: the handler below refers to it
  Received received;
  bool secondEndedInWindow = false;
  vrimtest::TempDir folder;
  const QString socket = QString::fromStdString(folder.File("vrim.sock"));
  CDVNS_VrimSingleInstance server(socket);
  ASSERT_TRUE(server.Listen());
  server.SetHandler([&](const std::string& path, int64_t flags) {
    received.emplace_back(path, flags);
    if (received.size() != 1)
      return;
    // The window's own event loop, left when the second start has ended (or after 20 s).
    QEventLoop window;
    QObject::connect(&second, &QProcess::finished, &window, &QEventLoop::quit);
    QTimer::singleShot(20000, &window, &QEventLoop::quit);
    if (second.state() != QProcess::NotRunning)
      window.exec();
    secondEndedInWindow = second.state() == QProcess::NotRunning;
  });

  RunSecondStart(second, folder, {"damaged.jurn6", "b.jurn6"});
  QCoreApplication::processEvents();  // the second file's turn, once the first one's window closed
  const bool ended = second.state() == QProcess::NotRunning;
  if (!ended)
  {
    second.kill();  // it started as a second program
    second.waitForFinished(10000);
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(secondEndedInWindow);
  EXPECT_EQ(received, (Received{{folder.File("damaged.jurn6"), 0}, {folder.File("b.jurn6"), 0}}));
}

TEST(SingleInstanceTest, StaleSocketIsReplacedAndBadLinesAreRefused)
{
  vrimtest::TempDir folder;
  const QString socket = QString::fromStdString(folder.File("vrim.sock"));
  {
    CDVNS_VrimSingleInstance crashed(socket);
    ASSERT_TRUE(crashed.Listen());
  }
  ASSERT_TRUE(vrimtest::WriteBytes(folder.File("vrim.sock.keep"), ""));
  CDVNS_VrimSingleInstance server(socket);
  ASSERT_TRUE(server.Listen());
  Received received;
  server.SetHandler([&](const std::string& path, int64_t flags) { received.emplace_back(path, flags); });

  QLocalSocket client;
  client.connectToServer(socket);
  ASSERT_TRUE(client.waitForConnected(2000));
  client.write("open\trelative/path\nopen\t/abs/ok.jurn6\nbogus\t/x\n");
  client.write(QByteArray(5000, 'x'));  // a line longer than 4 KiB ends the connection
  client.flush();
  QElapsedTimer timer;
  timer.start();
  while (client.state() == QLocalSocket::ConnectedState && timer.elapsed() < 3000)
  {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    client.waitForDisconnected(20);
  }
  EXPECT_NE(client.state(), QLocalSocket::ConnectedState);
  EXPECT_EQ(received, (Received{{"/abs/ok.jurn6", 0}}));
}

}  // namespace

namespace {

// The real program ends cleanly on SIGTERM: settings written, its run folder gone, status 0.
TEST(ProgramRunTest, TermSignalTakesTheQuitRoad)
{
  vrimtest::TempDir home;
  for (const char* folder : {"config", "data", "cache", "runtime"})
    QDir().mkpath(QString::fromStdString(home.File(folder)));
  QFile::setPermissions(QString::fromStdString(home.File("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcess program;
  program.setProcessEnvironment(apptest::ProfileEnvironment(home));
  program.start(QCoreApplication::applicationDirPath() + "/vrim", {});
  ASSERT_TRUE(program.waitForStarted(5000));
  // The program is up once it answers on its socket (its run folder exists by then).
  const std::string runFolder = home.File("cache") + "/vrim/tmp/" + std::to_string(program.processId());
  const QString socket = QString::fromStdString(home.File("runtime") + "/vrim.sock");
  QElapsedTimer timer;
  timer.start();
  bool up = false;
  while (!up && timer.elapsed() < 10000 && program.state() == QProcess::Running)
  {
    QLocalSocket probe;
    probe.connectToServer(socket);
    up = probe.waitForConnected(200);
    if (!up)
      program.waitForFinished(50);  // returns early only when the program ended
  }
  ASSERT_TRUE(up);
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(runFolder)));
  program.terminate();  // SIGTERM
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(runFolder)));
  // Nothing else of the run stays in the temporary folders either (no folder of another name made
  // before the run's was named); only the recovery copies' folder is kept between runs.
  const QStringList left = QDir(QString::fromStdString(home.File("cache") + "/vrim/tmp"))
                               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  EXPECT_EQ(left.join(" ").toStdString(), "ru");
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(home.File("config") + "/com.vandrel.tarvelmax/preferences.xml")));
}

}  // namespace

}  // namespace single_instance_test
