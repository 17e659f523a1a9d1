/*
 * Runs the headless versions of the platform services and checks what they did through return
 * values and recorded calls. Tests build their own queue, desktop services or clipboard as locals
 * and read the results back from them. The main queue, desktop services and clipboard also have a
 * process-wide slot holding a plain pointer, so a test that fills a slot with a local object
 * resets it to null before that object dies. In the threaded tests the test's own thread plays the
 * main thread: it starts a worker, serves the queue until a condition holds, and only then joins.
 */
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_Url.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace platform_test {

namespace {

// Installs a desktop-services object for the test's lifetime.
class ScopedDesktopServices
{
public:
    // The guard does not own the services object. Declare it after that object, so that reverse
    // destruction order empties the slot while the object still exists.
    explicit ScopedDesktopServices(CDV_DesktopServices* services) { SetDesktopServices(services); }
    // Resets to null, not to whatever was installed before, so guards don't nest: the end of an
    // inner one would also uninstall the outer one's object. As a destructor it also runs when a
    // failed ASSERT returns early.
    ~ScopedDesktopServices() { SetDesktopServices(nullptr); }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Main queue
// ---------------------------------------------------------------------------------------------

TEST(MainQueueTest, SyncPostOnTheMainThreadRunsInline)
{
    CDV_HeadlessMainQueue queue;
    ASSERT_TRUE(queue.IsMainThread());
    int ran = 0;
    queue.PostSync([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);  // already done when PostSync returns
    EXPECT_EQ(queue.GetPendingCount(), 0u);
}

TEST(MainQueueTest, AsyncPostOnTheMainThreadWaitsForTheQueue)
{
    CDV_HeadlessMainQueue queue;
    std::vector<int> order;
    // The queue holds this task and the one posted next when the run starts. Running this one
    // appends a third behind the second, which gives the order 1, 2, 3.
    queue.PostAsync([&order, &queue] {
        order.push_back(1);
        queue.PostAsync([&order] { order.push_back(3); });
    });
    queue.PostAsync([&order] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(queue.GetPendingCount(), 2u);
    // The count of 3 includes the task posted during the run, so RunPending goes on until the
    // queue is empty instead of stopping at the two tasks it started with.
    EXPECT_EQ(queue.RunPending(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueueTest, WorkerPostsRunInTheNestedRunOnTheMainThread)
{
    CDV_HeadlessMainQueue queue;
    // Atomic because the worker writes it. It starts as true so that the EXPECT_FALSE below fails
    // if the worker never stores its answer.
    std::atomic<bool> workerSawMainThread{true};
    std::thread::id asyncRanOn;
    std::thread::id syncRanOn;
    // A plain bool is enough: both the task that sets it and the predicate that reads it run on
    // the main thread.
    bool finished = false;
    std::thread worker([&] {
        workerSawMainThread = queue.IsMainThread();
        queue.PostAsync([&] { asyncRanOn = std::this_thread::get_id(); });
        // Blocks until the main thread's nested run has run it.
        queue.PostSync([&] { syncRanOn = std::this_thread::get_id(); });
        queue.PostAsync([&] { finished = true; });
    });
    // Must come before the join. The worker is blocked in PostSync until this thread runs its
    // task, so joining first would leave both threads waiting for each other.
    queue.RunUntil([&finished] { return finished; });
    worker.join();
    EXPECT_FALSE(workerSawMainThread.load());
    EXPECT_EQ(asyncRanOn, std::this_thread::get_id());
    EXPECT_EQ(syncRanOn, std::this_thread::get_id());
    EXPECT_TRUE(finished);
    EXPECT_EQ(queue.GetPendingCount(), 0u);
}

TEST(MainQueueTest, PredicateEndsTheRunAndLaterTasksStayQueued)
{
    CDV_HeadlessMainQueue queue;
    int ran = 0;
    bool stop = false;
    queue.PostAsync([&] { ++ran; });
    queue.PostAsync([&] {
        ++ran;
        stop = true;
    });
    queue.PostAsync([&] { ++ran; });
    // The predicate is tested between tasks. The second task sets stop, so the run ends with ran
    // at 2 and the third task still queued.
    queue.RunUntil([&stop] { return stop; });
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(queue.GetPendingCount(), 1u);
    queue.RunUntil([] { return true; });  // already true: runs nothing
    EXPECT_EQ(ran, 2);
}

TEST(MainQueueTest, WakeEndsAWaitForAFlagSetByAWorker)
{
    CDV_HeadlessMainQueue queue;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // The flag is set before Wake. In the other order the main thread could wake, still read
        // false and go back to waiting, with no posted task to rouse it again.
        done = true;
        queue.Wake();
    });
    queue.RunUntil([&done] { return done.load(); });
    worker.join();
    EXPECT_TRUE(done.load());
}

TEST(MainQueueTest, GlobalQueueIsHeadlessUntilOneIsInstalled)
{
    CDV_HeadlessMainQueue mine;
    // Taken before anything is installed, so that the last check can show that null brings back
    // the very same fallback object and not a new one.
    CDV_MainQueue& before = GetMainQueue();
    EXPECT_NE(&before, &mine);
    SetMainQueue(&mine);
    EXPECT_EQ(&GetMainQueue(), &mine);
    SetMainQueue(nullptr);
    EXPECT_EQ(&GetMainQueue(), &before);
}

// ---------------------------------------------------------------------------------------------
// Please-wait window
// ---------------------------------------------------------------------------------------------

TEST(PleaseWaitTest, WorkerWaitsForTheWindowThenClosesIt)
{
    CDV_HeadlessMainQueue queue;
    // The HUD is not handed a queue, so the local one is installed globally for ShowModal to
    // serve. The worker posts to this same queue and would otherwise never get its PostSync
    // answered.
    SetMainQueue(&queue);
    CDV_HeadlessDesktopServices services;
    CDV_PleaseWaitOptions options;
    options.message = "Working";
    // The caller owns the returned HUD and deletes it at the end of the test.
    CDV_PleaseWaitHud* hud = services.CreatePleaseWaitHud(options);
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->IsWindowUp());
    std::atomic<bool> sawWindowUp{false};
    // Started before ShowModal, because that call blocks this thread until someone closes the
    // window.
    std::thread worker([&] {
        queue.RunUntil([hud] { return hud->IsWindowUp(); });  // waits off the main thread
        sawWindowUp = hud->IsWindowUp();
        // An empty task is enough: PostSync returns only once the main thread has run it. If the
        // modal run did not serve the queue, the worker would never reach Close and the test would
        // hang.
        queue.PostSync([] {});  // the modal run keeps serving the queue
        hud->Close();
    });
    hud->ShowModal();  // returns once the worker has closed it
    worker.join();
    EXPECT_TRUE(sawWindowUp.load());
    EXPECT_FALSE(hud->IsWindowUp());
    // Only after the join, since the worker uses this pointer up to its call to Close.
    delete hud;
    SetMainQueue(nullptr);
}

TEST(PleaseWaitTest, CloseBeforeShowReturnsAtOnce)
{
    CDV_HeadlessPleaseWaitHud hud(CDV_PleaseWaitOptions{});
    // The close has to be remembered, as no other thread exists here to end the modal run.
    hud.Close();
    hud.ShowModal();
    EXPECT_FALSE(hud.IsWindowUp());
}

// ---------------------------------------------------------------------------------------------
// Desktop services
// ---------------------------------------------------------------------------------------------

TEST(DesktopServicesTest, MessageBoxIsRecordedAndAnswersTheDefaultButton)
{
    CDV_HeadlessDesktopServices services;
    CDV_AlertRequest request;
    request.style = 0x208;
    request.title = "Title";
    request.message = "Message";
    request.customButton[1] = true;
    request.buttonText[1] = "Keep";
    EXPECT_EQ(services.MessageBox(request), 0);
    services.SetAlertAnswer(2);
    request.title = "Second";
    // The same request object is reused with a new title, yet the first recorded alert must still
    // read "Title", so each call has to store its own copy.
    EXPECT_EQ(services.MessageBox(request), 2);
    const std::vector<CDV_AlertRequest> alerts = services.GetAlerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].style, 0x208u);
    EXPECT_EQ(alerts[0].title, "Title");
    EXPECT_EQ(alerts[0].message, "Message");
    EXPECT_TRUE(alerts[0].customButton[1]);
    EXPECT_EQ(alerts[0].buttonText[1], "Keep");
    EXPECT_EQ(alerts[1].title, "Second");
}

TEST(DesktopServicesTest, OnlyHttpAndHttpsAddressesAreOpened)
{
    static const struct
    {
        const char* url;
        bool opened;
    } kCases[] = {
        {"https://example.org/a?b=c#d", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"mailto:a@b.c", false},
        {"-e https://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n", false},
        {"", false},
        {"http:/example.org", false},
    };
    CDV_HeadlessDesktopServices services;
    std::vector<std::string> expected;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsLaunchableUrl(c.url), c.opened);
        EXPECT_EQ(services.OpenUrl(c.url), c.opened);
        // Collects the accepted rows in table order. Comparing this list with the recorded one at
        // the end also proves that refused addresses, the null one included, leave no record.
        if (c.opened)
            expected.push_back(c.url);
    }
    EXPECT_FALSE(services.OpenUrl(nullptr));
    EXPECT_EQ(services.GetOpenedUrls(), expected);
}

TEST(DesktopServicesTest, OnlyExistingLocalFilesAndFoldersAreOpened)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("doc.txt"), "x"));
    // A FIFO exists but is neither a regular file nor a folder, so it shows that existence alone
    // is not enough.
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    CDV_HeadlessDesktopServices services;
    EXPECT_TRUE(services.OpenFile(dir.File("doc.txt").c_str()));
    EXPECT_TRUE(services.OpenFile(dir.Str().c_str()));
    EXPECT_FALSE(services.OpenFile(dir.File("missing.txt").c_str()));
    EXPECT_FALSE(services.OpenFile(dir.File("pipe").c_str()));
    EXPECT_FALSE(services.OpenFile("https://example.org/"));
    EXPECT_FALSE(services.OpenFile(""));
    EXPECT_FALSE(services.OpenFile(nullptr));
    EXPECT_EQ(services.GetOpenedFiles(), (std::vector<std::string>{dir.File("doc.txt"), dir.Str()}));

    // A relative path is handed on as an absolute one.
    const std::filesystem::path old = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back right after the one
    // call that needs it.
    std::filesystem::current_path(dir.Path());
    EXPECT_TRUE(services.OpenFile("doc.txt"));
    std::filesystem::current_path(old);
    EXPECT_EQ(services.GetOpenedFiles().back(), dir.File("doc.txt"));
}

TEST(DesktopServicesTest, OpenerProgramGetsTheAddressAsOneArgumentWithoutAShell)
{
    vrimtest::TempDir dir;
    const std::string script = dir.File("opener.sh");
    const std::string fifo = dir.File("args.fifo");
    // The fake opener writes its argument count and arguments into a FIFO; reading the FIFO
    // waits for it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The shell's printf repeats its format for each argument, so an address passed whole arrives
    // as "1|address|", while one split in two would begin with "2|".
    ASSERT_TRUE(vrimtest::WriteBytes(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + fifo + "\"\n"));
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);
    CDV_HeadlessDesktopServices services;
    services.SetOpenerProgram(script);
    // A shell would split this text at the semicolon and ampersand and expand the dollar parts.
    // Its unchanged arrival in the FIFO shows that no shell handled it.
    const char* url = "https://example.org/a;touch${IFS}x$(id)&b='c'";
    ASSERT_TRUE(services.OpenUrl(url));
    EXPECT_EQ(vrimtest::ReadBytes(fifo), std::string("1|") + url + "|");
    EXPECT_FALSE(std::filesystem::exists(dir.File("x")));

    // A program that cannot be started must show up in the return value of OpenUrl.
    services.SetOpenerProgram(dir.File("no-such-opener"));
    EXPECT_FALSE(services.OpenUrl("https://example.org/"));
}

TEST(DesktopServicesTest, AppearanceScreensAndTerminate)
{
    CDV_HeadlessDesktopServices services;
    EXPECT_FALSE(services.IsDarkMode());
    CDV_RgbTriple text;
    CDV_RgbTriple background;
    ASSERT_TRUE(services.GetSystemColour(0, text));
    ASSERT_TRUE(services.GetSystemColour(2, background));
    // The sum of the three channels stands in for brightness: kind 0 is darker than kind 2 in
    // light mode, and the relation flips once dark mode is set.
    EXPECT_LT(text.red + text.green + text.blue, background.red + background.green + background.blue);
    services.SetDarkMode(true);
    EXPECT_TRUE(services.IsDarkMode());
    ASSERT_TRUE(services.GetSystemColour(0, text));
    ASSERT_TRUE(services.GetSystemColour(2, background));
    EXPECT_GT(text.red + text.green + text.blue, background.red + background.green + background.blue);
    // Valid kinds run from 0 to 7; the values just outside, 8 and -1, are refused.
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_TRUE(services.GetSystemColour(kind, text)) << kind;
    EXPECT_FALSE(services.GetSystemColour(8, text));
    EXPECT_FALSE(services.GetSystemColour(-1, text));

    std::vector<CDV_ScreenFrame> screens;
    // Until frames are supplied the query reports failure and adds nothing to the list.
    EXPECT_FALSE(services.GetScreenFrames(screens));
    EXPECT_TRUE(screens.empty());
    CDV_ScreenFrame frame;
    frame.right = 1920;
    frame.bottom = 1080;
    frame.visibleTop = 30;
    frame.visibleRight = 1920;
    frame.visibleBottom = 1080;
    services.SetScreenFrames({frame});
    ASSERT_TRUE(services.GetScreenFrames(screens));
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].right, 1920);
    EXPECT_EQ(screens[0].visibleTop, 30);

    EXPECT_EQ(services.GetTerminateCount(), 0);
    // The headless version only counts the request, so the test process carries on.
    services.Terminate();
    EXPECT_EQ(services.GetTerminateCount(), 1);
}

TEST(UrlTest, LaunchGoesThroughTheDesktopServices)
{
    CDV_HeadlessDesktopServices services;
    ScopedDesktopServices installed(&services);
    CDV_Url page("https://example.org/help", CDV_Url::kMethodGet);
    EXPECT_EQ(page.GetMethod(), 0);
    EXPECT_TRUE(page.Launch());
    CDV_Url post(CDV_String("http://127.0.0.1/form"), CDV_Url::kMethodPost);
    EXPECT_EQ(post.GetMethod(), 1);
    EXPECT_EQ(post.GetUrl(), "http://127.0.0.1/form");
    EXPECT_TRUE(post.Launch());
    CDV_Url local("file:///etc/passwd", 0);
    EXPECT_FALSE(local.Launch());
    // The cast selects the const char* constructor for a null address. The out-of-range method 7
    // falls back to 0, and launching without an address fails.
    CDV_Url none(static_cast<const char*>(nullptr), 7);
    EXPECT_EQ(none.GetMethod(), 0);
    EXPECT_FALSE(none.Launch());
    EXPECT_EQ(services.GetOpenedUrls(),
              (std::vector<std::string>{"https://example.org/help", "http://127.0.0.1/form"}));
}

// ---------------------------------------------------------------------------------------------
// Clipboard
// ---------------------------------------------------------------------------------------------

TEST(ClipboardBackendTest, HeadlessClipboardKeepsOneItem)
{
    CDV_HeadlessClipboard clipboard;
    std::vector<std::string> formats;
    // An empty clipboard still answers this query with success and an empty list, whereas GetData
    // fails for a format that is not present.
    ASSERT_TRUE(clipboard.GetFormats(formats));
    EXPECT_TRUE(formats.empty());
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(clipboard.GetData(kDV_ClipboardFormatText, bytes));

    // One item can carry several formats, which are listed in the order given. The second argument
    // is what IsProcessOnly reports afterwards.
    ASSERT_TRUE(clipboard.PutItem({{kDV_ClipboardFormatText, {'h', 'i'}}, {"application/x-own", {1, 2}}}, false));
    ASSERT_TRUE(clipboard.GetFormats(formats));
    EXPECT_EQ(formats, (std::vector<std::string>{kDV_ClipboardFormatText, "application/x-own"}));
    ASSERT_TRUE(clipboard.GetData("application/x-own", bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(clipboard.IsProcessOnly());

    ASSERT_TRUE(clipboard.PutItem({{kDV_ClipboardFormatPng, {9}}}, true));  // replaces the item
    EXPECT_TRUE(clipboard.IsProcessOnly());
    EXPECT_FALSE(clipboard.GetData(kDV_ClipboardFormatText, bytes));
    ASSERT_TRUE(clipboard.Clear());
    ASSERT_TRUE(clipboard.GetFormats(formats));
    EXPECT_TRUE(formats.empty());

    CDV_ClipboardBackend& before = GetClipboardBackend();
    SetClipboardBackend(&clipboard);
    EXPECT_EQ(&GetClipboardBackend(), &clipboard);
    // Uninstalls the local clipboard before it goes out of scope, which must bring back the same
    // default backend as before.
    SetClipboardBackend(nullptr);
    EXPECT_EQ(&GetClipboardBackend(), &before);
}

}  // namespace platform_test
