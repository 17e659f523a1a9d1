#include "app/internal/CDV_VrimMainWindowFrame.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "workspace/CDV_VrimWorkspaceJob.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

QRect ChooseMainWindowFrame(const SDV_SettingsRect& stored, const QList<QRect>& screens)
{
  const QRect frame(static_cast<int>(stored.m_nLeft), static_cast<int>(stored.m_nTop),
                    static_cast<int>(stored.m_nRight - stored.m_nLeft), static_cast<int>(stored.m_nBottom - stored.m_nTop));
  if (frame.width() >= kVrimMainWindowMinWidth && frame.height() >= kVrimMainWindowMinHeight)
  {
    // The top strip (where the title bar goes) must be reachable on some screen; on that screen
    // the frame is kept within the available area, with room above it for the title bar (a frame
    // left at the screen's top edge, or taller than the screen, put the title bar off it).
    const QRect top(frame.left(), frame.top(), frame.width(), 40);
    for (const QRect& screen : screens)
    {
      const QRect shared = screen.intersected(top);
      if (shared.width() < 100 || shared.height() < 20)
        continue;
      const int width = std::min(frame.width(), screen.width());
      const int height = std::min(frame.height(), std::max(1, screen.height() - kVrimMainWindowTitleRoom));
      const int left = std::clamp(frame.left(), screen.left(), screen.left() + screen.width() - width);
      const int upper = screen.top() + kVrimMainWindowTitleRoom;
      const int topEdge = std::clamp(frame.top(), upper, std::max(upper, screen.top() + screen.height() - height));
      return QRect(left, topEdge, width, height);
    }
  }
  const QRect screen = screens.isEmpty() ? QRect(0, 0, kVrimMainWindowWidth, kVrimMainWindowHeight) : screens.front();
  return QRect(screen.left() + std::max(0, (screen.width() - kVrimMainWindowWidth) / 2),
               screen.top() + std::max(0, (screen.height() - kVrimMainWindowHeight) / 2), kVrimMainWindowWidth,
               kVrimMainWindowHeight);
}

void PlaceMainWindow(QWidget* window)
{
  if (window == nullptr)
    return;
  QList<QRect> screens;
  if (QScreen* primary = QGuiApplication::primaryScreen())
    screens.push_back(primary->availableGeometry());
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != QGuiApplication::primaryScreen())
      screens.push_back(screen->availableGeometry());
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  window->setMinimumSize(kVrimMainWindowMinWidth, kVrimMainWindowMinHeight);
  window->setGeometry(ChooseMainWindowFrame(settings.m_MainWindow, screens));
  if (settings.m_bMainWindowMaximised)
    window->setWindowState(window->windowState() | Qt::WindowMaximized);

  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.mainWindowPlacement = [guarded = QPointer<QWidget>(window)](int64_t frame[4], bool& maximised) {
    if (guarded.isNull())
      return false;
    maximised = guarded->isMaximized();
    const QRect normal = maximised ? guarded->normalGeometry() : guarded->geometry();
    frame[0] = normal.left();
    frame[1] = normal.top();
    frame[2] = normal.left() + normal.width();
    frame[3] = normal.top() + normal.height();
    return true;
  };
  hooks.placeMainWindow = [guarded = QPointer<QWidget>(window)](const int64_t frame[4], bool maximised) {
    if (guarded.isNull())
      return;
    guarded->setWindowState(guarded->windowState() & ~Qt::WindowMaximized);
    guarded->setGeometry(QRect(static_cast<int>(frame[0]), static_cast<int>(frame[1]),
                               static_cast<int>(frame[2] - frame[0]), static_cast<int>(frame[3] - frame[1])));
    if (maximised)
      guarded->setWindowState(guarded->windowState() | Qt::WindowMaximized);
  };
  SetWorkspaceShellHooks(hooks);
}

namespace {

// The key sequences of the menu's items, submenus included.
void CollectMenuKeys(const QList<QAction*>& actions, QList<QKeySequence>& keys)
{
  for (QAction* action : actions)
  {
    keys.append(action->shortcuts());
    if (QMenu* menu = action->menu())
      CollectMenuKeys(menu->actions(), keys);
  }
}

// The menu item whose key the sequence is, submenus included; null when none is.
QAction* FindMenuItemOfKey(const QList<QAction*>& actions, const QKeySequence& key)
{
  for (QAction* action : actions)
  {
    if (QMenu* menu = action->menu())
    {
      if (QAction* found = FindMenuItemOfKey(menu->actions(), key))
        return found;
    }
    else if (action->shortcuts().contains(key))
    {
      return action;
    }
  }
  return nullptr;
}

// What the menu keys pressed during the jobs wait for: the keys not answered yet, in their
// order, and whether an answer is on its way or shown. Lives as long as the hook.
struct SDV_BusyKeys
{
  QPointer<QMainWindow> window;
  std::function<void()> refuse;
  bool busy = false;
  bool answering = false;
  std::vector<QKeySequence> pending;
};

// Runs the first key left over from a job as its item runs for the key (when the item is
// enabled); the others wait while what it started runs (a job of its own: its end runs the next).
void RunPendingKeys(const std::shared_ptr<SDV_BusyKeys>& keys)
{
  while (!keys->busy && !keys->answering && !keys->pending.empty() && !keys->window.isNull())
  {
    const QKeySequence key = keys->pending.front();
    keys->pending.erase(keys->pending.begin());
    QMenuBar* bar = keys->window->menuBar();
    QAction* item = bar != nullptr ? FindMenuItemOfKey(bar->actions(), key) : nullptr;
    if (item != nullptr && item->isEnabled())
      item->trigger();
  }
}

// The answer to the keys pressed while a job runs: the refusal (which says that the task has to
// end first) while the job's work goes on. A refusal that the user closed answers every key
// pressed until then; one still up when the work has ended is withdrawn (it would no longer be
// true), and the keys then run once the job is over, as they do when the job ended before their
// answer came.
void AnswerBusyKeys(const std::shared_ptr<SDV_BusyKeys>& keys)
{
  if (!keys->busy || HasWorkspaceJobWorkEnded())
  {
    keys->answering = false;
    RunPendingKeys(keys);
    return;
  }
  bool withdrawn = false;
  QPointer<QWidget> box;
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (box.isNull())
      if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); shown != nullptr)
        box = shown;
    if (!box.isNull() && HasWorkspaceJobWorkEnded())
    {
      withdrawn = true;
      closer.stop();
      static_cast<QMessageBox*>(box.data())->reject();
    }
  });
  closer.start();
  if (keys->refuse)
    keys->refuse();
  closer.stop();
  keys->answering = false;
  if (!withdrawn && keys->busy)
    keys->pending.clear();
  RunPendingKeys(keys);
}

// While a job runs, a key of one of the main menu's items (Save, Open, Quit, Undo...) pressed in
// any of the program's windows is answered instead of going nowhere (AnswerBusyKeys): the menu bar
// takes no input then, and the job's window is the active one. Presses while an answer is on its
// way or shown wait with it.
class CDV_BusyMenuKeys : public QObject
{
public:
  explicit CDV_BusyMenuKeys(std::shared_ptr<SDV_BusyKeys> keys) : m_keys(std::move(keys))
  {
    if (QMenuBar* bar = m_keys->window.isNull() ? nullptr : m_keys->window->menuBar())
      CollectMenuKeys(bar->actions(), m_sequences);
    qApp->installEventFilter(this);
  }
  ~CDV_BusyMenuKeys() override { qApp->removeEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
      return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence sequence(key->keyCombination());
    if (!m_sequences.contains(sequence))
      return QObject::eventFilter(watched, event);
    // The override asks whether the widget takes the key itself: it does, so that no shortcut
    // runs; the press that follows is answered.
    if (event->type() == QEvent::ShortcutOverride)
    {
      event->accept();
      return true;
    }
    if (key->isAutoRepeat())
      return true;
    m_keys->pending.push_back(sequence);
    if (!m_keys->answering)
    {
      m_keys->answering = true;
      // Answered from the queue, not inside the key's delivery; the answer outlives this filter,
      // which goes with the busy state.
      QTimer::singleShot(0, qApp, [keys = m_keys] { AnswerBusyKeys(keys); });
    }
    return true;
  }

private:
  std::shared_ptr<SDV_BusyKeys> m_keys;
  QList<QKeySequence> m_sequences;
};

}  // namespace

void InstallMainWindowBusyHook(QMainWindow* window, std::function<void()> refuse)
{
  struct BusyState
  {
    std::vector<QPointer<QWidget>> disabled;  // what the job turned off
    QPointer<QWidget> focus;
    std::unique_ptr<CDV_BusyMenuKeys> menuKeys;
  };
  auto keys = std::make_shared<SDV_BusyKeys>();
  keys->window = window;
  keys->refuse = std::move(refuse);
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.mainWindowBusy = [guarded = QPointer<QMainWindow>(window), state = std::make_shared<BusyState>(),
                          keys](bool busy) {
    if (guarded.isNull())
      return;
    keys->busy = busy;
    if (busy)
    {
      state->menuKeys = std::make_unique<CDV_BusyMenuKeys>(keys);
      QWidget* focus = QApplication::focusWidget();
      state->focus = focus != nullptr && focus->window() == guarded.data() ? focus : nullptr;
      // The window's own parts; its dialogs (windows of their own) stay live.
      for (QWidget* part : guarded->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!part->isWindow() && part->isEnabled())
        {
          state->disabled.emplace_back(part);
          part->setEnabled(false);
        }
      // The program's other open windows that work beside it (the design library), which reach
      // the document without the main window: a modal window that is up stays live, and so do
      // the windows the job shows later (its please-wait window, its messages).
      for (QWidget* other : QApplication::topLevelWidgets())
      {
        const Qt::WindowType type = other->windowType();
        if (other != guarded.data() && other->isVisible() && other->isEnabled() && !other->isModal() &&
            (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
        {
          state->disabled.emplace_back(other);
          other->setEnabled(false);
        }
      }
      return;
    }
    state->menuKeys.reset();
    for (const QPointer<QWidget>& part : state->disabled)
      if (!part.isNull())
        part->setEnabled(true);
    state->disabled.clear();
    // The keys go back where they went before the job; when they went to a window of its own
    // then (the file panel, the options window that started it) they go to the mat, never to
    // whichever control comes first (the zoom box).
    if (!state->focus.isNull() && state->focus->isEnabled() && state->focus->isVisible())
      state->focus->setFocus();
    else if (auto* mat = guarded->findChild<CDVNS_VrimMatNSScrollView*>())
      mat->TakeKeyFocus();
    state->focus = nullptr;
    // Keys of the job's time that were not refused run now, in their order, once what ended
    // the job has returned.
    if (!keys->pending.empty() && !keys->answering)
      QTimer::singleShot(0, qApp, [keys] { RunPendingKeys(keys); });
  };
  SetWorkspaceShellHooks(hooks);
}
