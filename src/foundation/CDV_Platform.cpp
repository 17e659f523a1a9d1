/*
 * Gives the process one main queue, one set of desktop services and one clipboard, each reached
 * through a global getter. A getter answers the object installed through the matching setter, or
 * else an in-process default that works without any window system. The default queue holds tasks
 * that worker threads post and the main thread runs, and the please-wait window is built on it:
 * showing it runs the queue until another call closes it. The default desktop services record what
 * they are asked and start a program only when an opener is set. The default state objects each
 * have their own mutex, which is never held while a task or a predicate runs.
 */
#include "foundation/CDV_Platform.h"

#include "foundation/CDV_String.h"
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

extern char** environ;

namespace {

// A nested run that waits for its predicate looks again at least this often, so that a predicate
// changed without a Wake still ends the run.
constexpr std::chrono::milliseconds kPredicateRecheck(20);

// The acquire load pairs with the release store in the setters, so a thread that sees a new
// pointer also sees the object behind it fully built. The fallback is an argument, so the callers
// below build the default object even when another one is installed.
template <typename T>
T& Installed(std::atomic<T*>& installed, T& fallback)
{
    T* current = installed.load(std::memory_order_acquire);
    return current != nullptr ? *current : fallback;
}

// These pointers own nothing: the setters neither delete nor keep alive what they replace, so an
// installed object must outlive its use. Null selects the default.
std::atomic<CDV_MainQueue*> g_mainQueue{nullptr};
std::atomic<CDV_DesktopServices*> g_desktopServices{nullptr};
std::atomic<CDV_ClipboardBackend*> g_clipboard{nullptr};

CDV_HeadlessMainQueue& DefaultMainQueue()
{
    // Never destroyed: detached worker threads may still wake it while the process exits.
    static CDV_HeadlessMainQueue* queue = new CDV_HeadlessMainQueue;
    return *queue;
}

// Built on the first call; concurrent first callers wait until it is ready. Unlike the queue
// above, it is destroyed during normal process exit.
CDV_HeadlessDesktopServices& DefaultDesktopServices()
{
    static CDV_HeadlessDesktopServices services;
    return services;
}

CDV_HeadlessClipboard& DefaultClipboard()
{
    static CDV_HeadlessClipboard clipboard;
    return clipboard;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Main queue
// ---------------------------------------------------------------------------------------------

CDV_MainQueue::~CDV_MainQueue() = default;

// The mutex guards both the tasks and the count. The count rises with each post, each finished
// synchronous task and each Wake, so a waiter can tell that something happened between its last
// look and its going to sleep.
struct CDV_HeadlessMainQueue::State
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Task> tasks;
    uint64_t wakeCount = 0;
};

CDV_HeadlessMainQueue::CDV_HeadlessMainQueue() : m_pState(new State) {}

CDV_HeadlessMainQueue::~CDV_HeadlessMainQueue()
{
    delete m_pState;
}

void CDV_HeadlessMainQueue::PostAsync(Task task)
{
    // An empty function is dropped here, because calling it later in RunOne would throw.
    if (!task)
        return;
    {
        std::lock_guard<std::mutex> lock(m_pState->mutex);
        m_pState->tasks.push_back(std::move(task));
        ++m_pState->wakeCount;
    }
    m_pState->changed.notify_all();
}

void CDV_HeadlessMainQueue::PostSync(Task task)
{
    if (!task)
        return;
    // Waiting here on the main thread would never end, since that is the thread that has to run
    // the task. The direct call also means the task runs ahead of those already queued.
    if (IsMainThread()) {
        task();
        return;
    }
    bool done = false;
    State* state = m_pState;
    // The task and the flag are captured by reference, which holds only because this frame stays
    // blocked until the flag is set. Once the lock in the lambda is released the caller may
    // already have returned, so the notification uses the copied state pointer and nothing from
    // this frame.
    PostAsync([state, &task, &done] {
        task();
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            done = true;
            ++state->wakeCount;
        }
        state->changed.notify_all();
    });
    // The flag is tested under the lock before sleeping, so a task that finished before this point
    // is noticed, and wakes meant for others just lead to another test. The wait ends only if the
    // main thread runs the queue.
    std::unique_lock<std::mutex> lock(m_pState->mutex);
    m_pState->changed.wait(lock, [&done] { return done; });
}

bool CDV_HeadlessMainQueue::IsMainThread() const
{
    // The process's initial thread has the process id as its thread id.
    return gettid() == getpid();
}

bool CDV_HeadlessMainQueue::RunOne()
{
    Task task;
    {
        std::lock_guard<std::mutex> lock(m_pState->mutex);
        if (m_pState->tasks.empty())
            return false;
        // The task is taken out and the lock released before it runs, so it may itself post tasks
        // or start a nested RunUntil without blocking on this mutex.
        task = std::move(m_pState->tasks.front());
        m_pState->tasks.pop_front();
    }
    task();
    return true;
}

// On the main thread this alternates between the predicate and one queued task; on any other
// thread it only waits and tests. An empty predicate returns at once without running anything.
void CDV_HeadlessMainQueue::RunUntil(const std::function<bool()>& predicate)
{
    if (!predicate)
        return;
    const bool mainThread = IsMainThread();
    for (;;) {
        uint64_t seen = 0;
        {
            // The count must be read before the predicate is tested. Say it is 7 and the predicate
            // answers false, then another thread changes the condition and calls Wake, making it
            // 8: the comparison below sees 8 against 7 and looks again instead of sleeping through
            // the change.
            std::lock_guard<std::mutex> lock(m_pState->mutex);
            seen = m_pState->wakeCount;
        }
        if (predicate())
            return;
        // One task per round, so the predicate is tested after each; tasks still queued when it
        // turns true stay for a later run.
        if (mainThread && RunOne())
            continue;
        // The lock is held from the comparison until the wait releases it, so no post or Wake can
        // slip in between.
        std::unique_lock<std::mutex> lock(m_pState->mutex);
        if (m_pState->wakeCount != seen)
            continue;
        if (mainThread && !m_pState->tasks.empty())
            continue;
        m_pState->changed.wait_for(lock, kPredicateRecheck);
    }
}

// Raising the count matters as much as notifying: a thread that is between its predicate and its
// wait would miss the notification alone.
void CDV_HeadlessMainQueue::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_pState->mutex);
        ++m_pState->wakeCount;
    }
    m_pState->changed.notify_all();
}

size_t CDV_HeadlessMainQueue::RunPending()
{
    if (!IsMainThread())
        return 0;
    size_t count = 0;
    // Tasks posted by the running tasks are run and counted too, as the loop ends only when the
    // queue is found empty. Tasks run by a nested RunUntil are not in the count.
    while (RunOne())
        ++count;
    return count;
}

size_t CDV_HeadlessMainQueue::GetPendingCount() const
{
    // The number is only a snapshot, and a task that is running has already left the queue.
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->tasks.size();
}

CDV_MainQueue& GetMainQueue()
{
    return Installed<CDV_MainQueue>(g_mainQueue, DefaultMainQueue());
}

void SetMainQueue(CDV_MainQueue* queue)
{
    // Tasks waiting in the previous queue are not carried over to the new one.
    g_mainQueue.store(queue, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------
// Please-wait window
// ---------------------------------------------------------------------------------------------

CDV_PleaseWaitHud::~CDV_PleaseWaitHud() = default;

CDV_HeadlessPleaseWaitHud::CDV_HeadlessPleaseWaitHud(const CDV_PleaseWaitOptions& options) : m_options(options) {}

void CDV_HeadlessPleaseWaitHud::ShowModal()
{
    // A Close that came first wins, and the window never comes up. One that arrives after this
    // test is caught too, because RunUntil tests the predicate before it waits.
    if (m_bClosed.load())
        return;
    // Set before the Wake below, so that a thread woken by it finds the window up.
    m_bUp.store(true);
    CDV_MainQueue& queue = GetMainQueue();
    queue.Wake();  // a thread waiting for the window to come up looks again
    queue.RunUntil([this] { return m_bClosed.load(); });
    m_bUp.store(false);
}

bool CDV_HeadlessPleaseWaitHud::IsWindowUp() const
{
    return m_bUp.load();
}

void CDV_HeadlessPleaseWaitHud::Close()
{
    // The flag is set before the Wake, or a woken run could still read the old value. No member is
    // touched after the store, since ShowModal may then return on another thread.
    m_bClosed.store(true);
    GetMainQueue().Wake();
}

// ---------------------------------------------------------------------------------------------
// Desktop services
// ---------------------------------------------------------------------------------------------

bool IsLaunchableUrl(const char* url)
{
    if (url == nullptr)
        return false;
    size_t prefix = 0;
    if (AsciiStartsWithNoCase(url, "https://"))
        prefix = 8;
    else if (AsciiStartsWithNoCase(url, "http://"))
        prefix = 7;
    else
        return false;
    const char first = url[prefix];
    if (first == 0 || first == '/' || first == '?' || first == '#')
        return false;  // no host
    for (const char* p = url; *p != 0; ++p) {
        // Without the cast, a byte such as 0xC3 would be -61 where char is signed and be refused
        // as a control character; as 195 it passes.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

CDV_DesktopServices::~CDV_DesktopServices() = default;

bool CDV_DesktopServices::OpenUrl(const char* url)
{
    // The check sits in front of DoOpenUrl, so an implementation reached this way gets only a web
    // address without spaces or control characters.
    if (!IsLaunchableUrl(url))
        return false;
    return DoOpenUrl(url);
}

bool CDV_DesktopServices::OpenFile(const char* path)
{
    if (path == nullptr || *path == 0)
        return false;
    std::error_code error;
    // A relative path is taken from the current folder. The absolute result starts with "/", so an
    // opener cannot mistake a file named "-x" for an option.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return false;
    // Links are followed, so a link to a file or folder passes, while a missing entry, a device, a
    // socket or a pipe is refused.
    const std::filesystem::file_status status = std::filesystem::status(absolute, error);
    if (error || !(std::filesystem::is_regular_file(status) || std::filesystem::is_directory(status)))
        return false;
    return DoOpenFile(absolute.string());
}

// The mutex guards the preset answers as well as the recorded requests. With the opener left
// empty, requests are only recorded.
struct CDV_HeadlessDesktopServices::State
{
    std::mutex mutex;
    int alertAnswer = 0;
    bool darkMode = false;
    std::vector<CDV_ScreenFrame> screens;
    std::string opener;
    std::vector<CDV_AlertRequest> alerts;
    std::vector<std::string> urls;
    std::vector<std::string> files;
    int terminateCount = 0;
};

CDV_HeadlessDesktopServices::CDV_HeadlessDesktopServices() : m_pState(new State) {}

CDV_HeadlessDesktopServices::~CDV_HeadlessDesktopServices()
{
    delete m_pState;
}

int CDV_HeadlessDesktopServices::MessageBox(const CDV_AlertRequest& request)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    // Nothing is shown and nobody is waited for: the request is recorded and the preset answer, 0
    // unless changed, comes back at once.
    m_pState->alerts.push_back(request);
    return m_pState->alertAnswer;
}

bool CDV_HeadlessDesktopServices::IsDarkMode()
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->darkMode;
}

bool CDV_HeadlessDesktopServices::GetSystemColour(int kind, CDV_RgbTriple& colour)
{
    // A plain palette: text, selected text, text background, selected text background, label,
    // selected menu item text, control, control background.
    static const CDV_RgbTriple kLight[8] = {
        {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0},    {1.0, 1.0, 1.0}, {0.70, 0.84, 1.0},
        {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0},    {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0},
    };
    static const CDV_RgbTriple kDark[8] = {
        {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0},    {0.12, 0.12, 0.12}, {0.25, 0.37, 0.55},
        {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0},    {0.25, 0.25, 0.25}, {0.12, 0.12, 0.12},
    };
    if (kind < 0 || kind > 7)
        return false;
    // IsDarkMode takes the mutex itself, so it must not be held here. Kind 3 in dark mode, for
    // example, gives 0.25, 0.37, 0.55.
    colour = IsDarkMode() ? kDark[kind] : kLight[kind];
    return true;
}

bool CDV_HeadlessDesktopServices::GetScreenFrames(std::vector<CDV_ScreenFrame>& screens)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    // The caller's list is replaced even when no screens are set; it is then empty and the answer
    // is false.
    screens = m_pState->screens;
    return !screens.empty();
}

void CDV_HeadlessDesktopServices::Terminate()
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    // Only counts the request; the process goes on running.
    ++m_pState->terminateCount;
}

CDV_PleaseWaitHud* CDV_HeadlessDesktopServices::CreatePleaseWaitHud(const CDV_PleaseWaitOptions& options)
{
    // No pointer to the new object is kept here, so deleting it falls to the caller.
    return new CDV_HeadlessPleaseWaitHud(options);
}

void CDV_HeadlessDesktopServices::SetAlertAnswer(int buttonIndex)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->alertAnswer = buttonIndex;
}

void CDV_HeadlessDesktopServices::SetDarkMode(bool dark)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->darkMode = dark;
}

void CDV_HeadlessDesktopServices::SetScreenFrames(const std::vector<CDV_ScreenFrame>& screens)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->screens = screens;
}

void CDV_HeadlessDesktopServices::SetOpenerProgram(const std::string& program)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->opener = program;
}

std::vector<CDV_AlertRequest> CDV_HeadlessDesktopServices::GetAlerts() const
{
    // The getters copy under the lock, so the caller can walk the result while other threads add
    // requests.
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->alerts;
}

std::vector<std::string> CDV_HeadlessDesktopServices::GetOpenedUrls() const
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->urls;
}

std::vector<std::string> CDV_HeadlessDesktopServices::GetOpenedFiles() const
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->files;
}

int CDV_HeadlessDesktopServices::GetTerminateCount() const
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->terminateCount;
}

bool CDV_HeadlessDesktopServices::DoOpenUrl(const std::string& url)
{
    {
        // Recorded before the start is tried, so the list also holds addresses whose opener failed
        // to start. The lock has to end before Spawn, which takes the same mutex.
        std::lock_guard<std::mutex> lock(m_pState->mutex);
        m_pState->urls.push_back(url);
    }
    return Spawn(url);
}

bool CDV_HeadlessDesktopServices::DoOpenFile(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(m_pState->mutex);
        m_pState->files.push_back(path);
    }
    return Spawn(path);
}

// Starts the opener program with one argument, without a shell; the child is reaped by a
// detached thread. Without an opener nothing is started and the request counts as done.
bool CDV_HeadlessDesktopServices::Spawn(const std::string& argument)
{
    std::string program;
    {
        std::lock_guard<std::mutex> lock(m_pState->mutex);
        program = m_pState->opener;
    }
    if (program.empty())
        return true;
    // The argument array needs writable character pointers, which the const argument cannot give.
    std::string argumentCopy = argument;
    char* argv[] = {program.data(), argumentCopy.data(), nullptr};
    pid_t pid = 0;
    // A program name without "/" is looked up in PATH. Success means that the child was started,
    // not that it managed to open anything.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    try {
        std::thread([pid] {
            int status = 0;
            // An ended child stays a zombie until it is waited for; a wait interrupted by a signal
            // is repeated.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (...) {
        // When no thread can be started the child is reaped here, which blocks the caller until
        // the opener ends.
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return true;
}

CDV_DesktopServices& GetDesktopServices()
{
    return Installed<CDV_DesktopServices>(g_desktopServices, DefaultDesktopServices());
}

void SetDesktopServices(CDV_DesktopServices* services)
{
    g_desktopServices.store(services, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------
// Clipboard
// ---------------------------------------------------------------------------------------------

CDV_ClipboardBackend::~CDV_ClipboardBackend() = default;

struct CDV_HeadlessClipboard::State
{
    std::mutex mutex;
    // Holds one clipboard item as a list of representations, one format and its bytes in each.
    std::vector<CDV_ClipboardData> item;
    bool processOnly = false;
};

CDV_HeadlessClipboard::CDV_HeadlessClipboard() : m_pState(new State) {}

CDV_HeadlessClipboard::~CDV_HeadlessClipboard()
{
    delete m_pState;
}

bool CDV_HeadlessClipboard::GetFormats(std::vector<std::string>& formats)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    // An empty clipboard is a success with an empty list; the formats come in the order they were
    // put.
    formats.clear();
    for (const CDV_ClipboardData& data : m_pState->item)
        formats.push_back(data.format);
    return true;
}

bool CDV_HeadlessClipboard::GetData(const std::string& format, std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    for (const CDV_ClipboardData& data : m_pState->item) {
        // Formats must match exactly, and the first match wins if one was put twice. When none
        // matches, the caller's bytes stay unchanged.
        if (data.format == format) {
            bytes = data.bytes;
            return true;
        }
    }
    return false;
}

bool CDV_HeadlessClipboard::PutItem(const std::vector<CDV_ClipboardData>& representations, bool processOnly)
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    // Replaces the whole previous item, so formats missing from the new one are gone.
    m_pState->item = representations;
    m_pState->processOnly = processOnly;
    return true;
}

bool CDV_HeadlessClipboard::Clear()
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    m_pState->item.clear();
    // The flag describes the item, so it is reset along with it.
    m_pState->processOnly = false;
    return true;
}

bool CDV_HeadlessClipboard::IsProcessOnly() const
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->processOnly;
}

CDV_ClipboardBackend& GetClipboardBackend()
{
    return Installed<CDV_ClipboardBackend>(g_clipboard, DefaultClipboard());
}

void SetClipboardBackend(CDV_ClipboardBackend* backend)
{
    g_clipboard.store(backend, std::memory_order_release);
}
