// Where the main window opens: where the user left it at the last quit (its frame when not
// maximised, and maximised again when it was), as long as that frame still lies on a screen;
// otherwise 900 x 700 centred on the primary screen (its top-left corner kept on it). The window never gets smaller than the
// least size at which the mat and the bars keep room.
#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>

#include <functional>

class QMainWindow;
class QWidget;
struct SDV_SettingsRect;

inline constexpr int kVrimMainWindowWidth = 900;
inline constexpr int kVrimMainWindowHeight = 700;
inline constexpr int kVrimMainWindowMinWidth = 640;
inline constexpr int kVrimMainWindowMinHeight = 480;
// The room kept above a restored frame for the window's title bar (the frame is the content's).
inline constexpr int kVrimMainWindowTitleRoom = 32;

// The frame the window opens with for the stored frame and the screens' available areas (the
// primary one first): the stored frame when it is at least the least size and its top strip lies
// on a screen, moved and cut to lie within that screen's available area below the room of a
// title bar; else the default size centred on the primary screen.
QRect ChooseMainWindowFrame(const SDV_SettingsRect& stored, const QList<QRect>& screens);

// Sizes, places and (when it was) maximises the window from the settings, and lets the quit
// read the window's place (the shell hook mainWindowPlacement).
void PlaceMainWindow(QWidget* window);

// While a background job runs (the shell hook mainWindowBusy) the window's menu bar, content and
// bars take no input, nor do the program's other open modeless windows (the design library);
// a key of a menu item pressed meanwhile runs `refuse` (which tells the user that the job has to
// end first) while the job's work goes on. A refusal the user closes answers the keys pressed
// until then; one still up when the work has ended closes by itself, and those keys, like keys
// whose answer had not come yet, run their items once the job is over, in their order (Undo
// pressed during a long Undo undoes the step before it then). Afterwards those that took input
// before take it again, and the widget that had the key focus has it back, or the mat when the
// focus was in another window.
void InstallMainWindowBusyHook(QMainWindow* window, std::function<void()> refuse);
