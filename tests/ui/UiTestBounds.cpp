// The bounds of the window tests, in every test program that runs windows (each of those has a
// main of its own, which makes the application object): the waits' bound (WaitBoundMs, which
// UiTestSupport's waits keep), and a watch over the message boxes. A message box that a test
// expects is answered by it at once (its timer clicks the box or reads and accepts it); one that
// is still open when the bound has passed since it showed was expected by no one, and would wait
// for a user for ever: the test fails there, naming the box, and the box is closed unanswered, so
// that the test goes on to its own end instead of hanging until CTest stops it.
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "UiTestSupport.h"

namespace uitest {

namespace {

int g_nWaitBoundMs = 30000;

}  // namespace

int WaitBoundMs()
{
  return g_nWaitBoundMs;
}

ScopedWaitBound::ScopedWaitBound(int milliseconds) : m_nOld(g_nWaitBoundMs)
{
  g_nWaitBoundMs = milliseconds;
}

ScopedWaitBound::~ScopedWaitBound()
{
  g_nWaitBoundMs = m_nOld;
}

namespace {

// Looks at the open message boxes from the start of each test to its end.
class UnansweredMessageBoxes : public ::testing::EmptyTestEventListener
{
public:
  void OnTestStart(const ::testing::TestInfo&) override
  {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
      return;
    m_pTimer = std::make_unique<QTimer>();
    m_pTimer->setInterval(20);
    QObject::connect(m_pTimer.get(), &QTimer::timeout, [this] { Look(); });
    m_pTimer->start();
  }
  void OnTestEnd(const ::testing::TestInfo&) override
  {
    m_pTimer.reset();
    m_vOpen.clear();
  }

private:
  void Look()
  {
    std::vector<std::pair<QPointer<QMessageBox>, QElapsedTimer>> open;
    for (QWidget* window : QApplication::topLevelWidgets())
    {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (box == nullptr || !box->isVisible())
        continue;
      auto seen = std::find_if(m_vOpen.begin(), m_vOpen.end(), [box](const auto& entry) { return entry.first == box; });
      QElapsedTimer since;
      if (seen != m_vOpen.end())
        since = seen->second;
      else
        since.start();
      if (since.elapsed() < WaitBoundMs())
      {
        open.emplace_back(box, since);
        continue;
      }
      ADD_FAILURE() << "the message box \"" << box->text().toStdString() << "\" (\""
                    << box->informativeText().toStdString() << "\") was still open " << WaitBoundMs()
                    << " ms after it showed: no one answered it, and it is closed unanswered";
      box->reject();
    }
    m_vOpen = std::move(open);
  }

  std::unique_ptr<QTimer> m_pTimer;
  std::vector<std::pair<QPointer<QMessageBox>, QElapsedTimer>> m_vOpen;
};

// Installed before main runs: the listeners live as long as the program.
const bool g_bWatching = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new UnansweredMessageBoxes);
  return true;
}();

}  // namespace

}  // namespace uitest
