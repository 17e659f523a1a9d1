// A PostScript program cannot reach the file system or start a process, whatever it names:
// a watched folder sees no access while such programs run.
#include "PostscriptRunSupport.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/inotify.h>
#include <unistd.h>

namespace postscript_safety_test {

namespace {

// Counts the inotify events of a folder and its files.
class FolderWatch
{
public:
    explicit FolderWatch(const std::string& folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, folder.c_str(), IN_ALL_EVENTS);
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool Ready() const { return m_fd >= 0 && m_watch >= 0; }
    // Events queued since the last call.
    int Drain()
    {
        int events = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;)
        {
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return events;
            for (ssize_t at = 0; at < n;)
            {
                auto* event = reinterpret_cast<inotify_event*>(buffer + at);
                ++events;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

TEST(PostscriptSafety, ProgramsNamingFilesTouchNothing)
{
    vrimtest::TempDir dir;
    const std::string secret = dir.File("secret.txt");
    const std::string created = dir.File("created.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(secret, "keep me\n"));
    FolderWatch watch(dir.Str());
    ASSERT_TRUE(watch.Ready());
    watch.Drain();

    const std::string programs[] = {
        "(" + secret + ") (r) file",
        "(" + secret + ") (r) file 100 string readstring",
        "(" + secret + ") deletefile",
        "(" + secret + ") (" + created + ") renamefile",
        "(" + secret + ") run",
        "(" + created + ") (w) file (x) writestring",
        "(%pipe%touch " + created + ") (w) file",
        "(%pipe%cat " + secret + ") (r) file",
        "/" + secret + " cvx exec",
        "(" + secret + ") cvx exec",
        "(" + secret + ") cvn exec",
        "[ (" + secret + ") ] cvx exec",
        "%%IncludeResource: procset " + secret + "\n1",
        "%%BeginBinary: 10\n" + secret + "\n%%EndBinary\n1",
    };
    for (const std::string& program : programs)
    {
        PostscriptRunner runner;
        runner.RunProgram(program);
        PostscriptRunner withHeader;
        withHeader.RunProgram("%!PS-Adobe-3.0\n%%EndComments\n" + program, true);
    }
    EXPECT_EQ(watch.Drain(), 0);
    EXPECT_FALSE(std::filesystem::exists(created));
    EXPECT_EQ(vrimtest::ReadBytes(secret), "keep me\n");
    // The watch does see an access: the test itself reading the file.
    watch.Drain();
    EXPECT_EQ(vrimtest::ReadBytes(secret), "keep me\n");
    EXPECT_GT(watch.Drain(), 0);
}

}  // namespace

}  // namespace postscript_safety_test
