// The services Foundation needs from the window system, as small interfaces.
//
// The window layer installs its implementations at start-up with the Set... functions; until
// then (and in tests) headless defaults answer. Every Get... function returns the installed
// implementation, or the headless default when none is installed. The installer keeps its object
// alive while it is installed; passing null restores the headless default.
//
// - CDV_MainQueue: running work on the main thread, and nested runs until a condition holds.
// - CDV_PleaseWaitHud: the modal please-wait window behind worker threads.
// - CDV_DesktopServices: alerts, opening web addresses and files, appearance, screens, quitting.
// - CDV_ClipboardBackend: the system clipboard's items and formats.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Main queue
// ---------------------------------------------------------------------------------------------

class CDV_MainQueue
{
public:
    using Task = std::function<void()>;

    virtual ~CDV_MainQueue();

    // Queues a task to run on the main thread and returns at once. Any thread may call it.
    virtual void PostAsync(Task task) = 0;

    // Runs a task on the main thread and returns when it has finished. On the main thread the
    // task runs at once, inline (waiting for the queue there would deadlock). From another
    // thread the caller blocks until the main thread runs the queue.
    virtual void PostSync(Task task) = 0;

    // True when the caller runs on the main thread.
    virtual bool IsMainThread() const = 0;

    // On the main thread: runs queued tasks (and, with a window system, its events) until the
    // predicate answers true; the predicate is checked first and after every task. On another
    // thread it runs nothing and just waits for the predicate.
    virtual void RunUntil(const std::function<bool()>& predicate) = 0;

    // Makes a waiting RunUntil check its predicate again; call it after changing, from another
    // thread, something a predicate reads.
    virtual void Wake() = 0;
};

// The headless main queue: posted tasks wait in a list that RunUntil (or RunPending) drains on
// the main thread. The main thread is the process's initial thread.
class CDV_HeadlessMainQueue : public CDV_MainQueue
{
public:
    CDV_HeadlessMainQueue();
    ~CDV_HeadlessMainQueue() override;
    CDV_HeadlessMainQueue(const CDV_HeadlessMainQueue&) = delete;
    CDV_HeadlessMainQueue& operator=(const CDV_HeadlessMainQueue&) = delete;

    void PostAsync(Task task) override;
    void PostSync(Task task) override;
    bool IsMainThread() const override;
    void RunUntil(const std::function<bool()>& predicate) override;
    void Wake() override;

    // On the main thread: runs the tasks queued so far (and those they queue); answers how many
    // ran. Nothing on another thread.
    size_t RunPending();

    // Number of tasks waiting.
    size_t GetPendingCount() const;

private:
    struct State;
    bool RunOne();

    State* m_pState;
};

CDV_MainQueue& GetMainQueue();
void SetMainQueue(CDV_MainQueue* queue);

// ---------------------------------------------------------------------------------------------
// Please-wait window
// ---------------------------------------------------------------------------------------------

// What a please-wait window shows.
struct CDV_PleaseWaitOptions
{
    void* owner = nullptr;  // owner window, or null
    std::string message;    // text shown in the window (may be empty)
    // The window offers Cancel: pressing it marks the window cancelled and turns the button off;
    // the window stays until it is closed, for the work to notice and stop.
    bool canCancel = false;
};

class CDV_PleaseWaitHud
{
public:
    virtual ~CDV_PleaseWaitHud();

    // Main thread: shows the window modally and returns when it has been closed. A Close that
    // came first makes it return at once.
    virtual void ShowModal() = 0;

    // Any thread: true while the window is up (shown and running its modal loop).
    virtual bool IsWindowUp() const = 0;

    // Any thread: closes the window.
    virtual void Close() = 0;

    // Any thread: whether the user pressed Cancel (also after the window has gone). Base: false.
    virtual bool IsCancelled() const { return false; }
};

// The headless please-wait window: ShowModal runs the main queue until Close is called.
class CDV_HeadlessPleaseWaitHud : public CDV_PleaseWaitHud
{
public:
    explicit CDV_HeadlessPleaseWaitHud(const CDV_PleaseWaitOptions& options);

    void ShowModal() override;
    bool IsWindowUp() const override;
    void Close() override;

    const CDV_PleaseWaitOptions& GetOptions() const { return m_options; }

private:
    CDV_PleaseWaitOptions m_options;
    std::atomic<bool> m_bUp{false};
    std::atomic<bool> m_bClosed{false};
};

// ---------------------------------------------------------------------------------------------
// Desktop services
// ---------------------------------------------------------------------------------------------

// One modal alert: the style word and the texts of a message box. The style flags choose the
// buttons and the look; the window layer interprets them.
struct CDV_AlertRequest
{
    void* owner = nullptr;  // owner window, or null
    uint64_t style = 0;
    std::string title;      // main text
    std::string message;    // informative text
    // Replacement texts for the first, second and third button (used where the flag is set).
    bool customButton[3] = {false, false, false};
    std::string buttonText[3];
};

// A screen's frame and its visible frame (without menu bars and docks), in pixels, top-left
// origin: left, top, right, bottom.
struct CDV_ScreenFrame
{
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    int64_t visibleLeft = 0, visibleTop = 0, visibleRight = 0, visibleBottom = 0;
};

// A colour as red, green and blue, each 0 to 1.
struct CDV_RgbTriple
{
    double red = 0.0, green = 0.0, blue = 0.0;
};

// True for a web address that may be handed to a browser: "http://" or "https://" (any letter
// case) followed by a host, with no spaces or control characters.
bool IsLaunchableUrl(const char* url);

class CDV_DesktopServices
{
public:
    virtual ~CDV_DesktopServices();

    // Shows a modal alert on the main thread; answers the index of the pressed button
    // (0 = the first, default button).
    virtual int MessageBox(const CDV_AlertRequest& request) = 0;

    // Opens a web address in the user's browser. False, and nothing opened, for anything but
    // an http or https address (IsLaunchableUrl), or when opening fails.
    bool OpenUrl(const char* url);

    // Opens a local file or folder with its default application. False, and nothing opened,
    // unless the path names an existing regular file or folder, or when opening fails. The path
    // is made absolute first.
    bool OpenFile(const char* path);

    // True when the system appearance is dark.
    virtual bool IsDarkMode() = 0;

    // A system colour: 0 text, 1 selected text, 2 text background, 3 selected text background,
    // 4 label, 5 selected menu item text, 6 control, 7 control background. False for other
    // numbers.
    virtual bool GetSystemColour(int kind, CDV_RgbTriple& colour) = 0;

    // The screens, the main screen first; false (and an empty list) without a screen.
    virtual bool GetScreenFrames(std::vector<CDV_ScreenFrame>& screens) = 0;

    // Asks the application to quit.
    virtual void Terminate() = 0;

    // A new please-wait window (the caller deletes it).
    virtual CDV_PleaseWaitHud* CreatePleaseWaitHud(const CDV_PleaseWaitOptions& options) = 0;

protected:
    // Called only with an address that passed IsLaunchableUrl.
    virtual bool DoOpenUrl(const std::string& url) = 0;
    // Called only with the absolute path of an existing regular file or folder.
    virtual bool DoOpenFile(const std::string& path) = 0;
};

// The headless desktop services. Nothing is shown and nothing is opened: every alert, address
// and file is recorded; alerts answer a set button index (0, the default button, unless
// changed). Opening for real is possible only when an opener program is set explicitly
// (SetOpenerProgram("xdg-open")): it is then started with the address or path as its only
// argument, without a shell.
class CDV_HeadlessDesktopServices : public CDV_DesktopServices
{
public:
    CDV_HeadlessDesktopServices();
    ~CDV_HeadlessDesktopServices() override;
    CDV_HeadlessDesktopServices(const CDV_HeadlessDesktopServices&) = delete;
    CDV_HeadlessDesktopServices& operator=(const CDV_HeadlessDesktopServices&) = delete;

    int MessageBox(const CDV_AlertRequest& request) override;
    bool IsDarkMode() override;
    bool GetSystemColour(int kind, CDV_RgbTriple& colour) override;
    bool GetScreenFrames(std::vector<CDV_ScreenFrame>& screens) override;
    void Terminate() override;
    CDV_PleaseWaitHud* CreatePleaseWaitHud(const CDV_PleaseWaitOptions& options) override;

    // Settings.
    void SetAlertAnswer(int buttonIndex);
    void SetDarkMode(bool dark);
    void SetScreenFrames(const std::vector<CDV_ScreenFrame>& screens);
    // The program started by OpenUrl/OpenFile (looked up in PATH); empty (the default) opens
    // nothing.
    void SetOpenerProgram(const std::string& program);

    // What was asked.
    std::vector<CDV_AlertRequest> GetAlerts() const;
    std::vector<std::string> GetOpenedUrls() const;
    std::vector<std::string> GetOpenedFiles() const;
    int GetTerminateCount() const;

protected:
    bool DoOpenUrl(const std::string& url) override;
    bool DoOpenFile(const std::string& path) override;

private:
    struct State;
    bool Spawn(const std::string& argument);

    State* m_pState;
};

CDV_DesktopServices& GetDesktopServices();
void SetDesktopServices(CDV_DesktopServices* services);

// ---------------------------------------------------------------------------------------------
// Clipboard
// ---------------------------------------------------------------------------------------------

// Format names of clipboard data (MIME types). The program's own types are
// "application/x-" followed by their type identifier.
inline constexpr const char* kDV_ClipboardFormatText = "text/plain;charset=utf-8";
inline constexpr const char* kDV_ClipboardFormatPng = "image/png";
inline constexpr const char* kDV_ClipboardFormatTiff = "image/tiff";

// One representation of a clipboard item.
struct CDV_ClipboardData
{
    std::string format;
    std::vector<uint8_t> bytes;
};

class CDV_ClipboardBackend
{
public:
    virtual ~CDV_ClipboardBackend();

    // The formats on the clipboard: the items in order and each item's formats in order.
    // False when the clipboard cannot be read.
    virtual bool GetFormats(std::vector<std::string>& formats) = 0;

    // The bytes of the first representation with exactly that format. False when there is none.
    virtual bool GetData(const std::string& format, std::vector<uint8_t>& bytes) = 0;

    // Clears the clipboard and puts one item with the given representations. With `processOnly`
    // the item is visible to this process alone (it never reaches the system clipboard).
    virtual bool PutItem(const std::vector<CDV_ClipboardData>& representations, bool processOnly) = 0;

    // Empties the clipboard.
    virtual bool Clear() = 0;
};

// The headless clipboard: one item kept in memory.
class CDV_HeadlessClipboard : public CDV_ClipboardBackend
{
public:
    CDV_HeadlessClipboard();
    ~CDV_HeadlessClipboard() override;
    CDV_HeadlessClipboard(const CDV_HeadlessClipboard&) = delete;
    CDV_HeadlessClipboard& operator=(const CDV_HeadlessClipboard&) = delete;

    bool GetFormats(std::vector<std::string>& formats) override;
    bool GetData(const std::string& format, std::vector<uint8_t>& bytes) override;
    bool PutItem(const std::vector<CDV_ClipboardData>& representations, bool processOnly) override;
    bool Clear() override;

    // Whether the item was put for this process alone.
    bool IsProcessOnly() const;

private:
    struct State;
    State* m_pState;
};

CDV_ClipboardBackend& GetClipboardBackend();
void SetClipboardBackend(CDV_ClipboardBackend* backend);
