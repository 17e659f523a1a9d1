// A fuzz input written to a private temporary file, for readers that take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class FuzzInputFile
{
public:
    FuzzInputFile(const uint8_t* data, size_t size)
    {
        char name[] = "/tmp/vrimfuzz-XXXXXX";
        int fd = mkstemp(name);
        if (fd < 0)
            return;
        m_path = name;
        size_t done = 0;
        while (done < size) {
            ssize_t n = write(fd, data + done, size - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        close(fd);
    }
    ~FuzzInputFile()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Points the program's private temporary root at a fresh folder "/tmp/vrimfuzz-<tag>-XXXXXX",
// removed when the run ends, so that whatever the readers store there stays out of the user's
// cache. The folder's path, or empty when it could not be made.
inline const std::string& UsePrivateFuzzTempRoot(const char* tag)
{
    static std::string root;
    std::string pattern = std::string("/tmp/vrimfuzz-") + tag + "-XXXXXX";
    if (root.empty() && mkdtemp(pattern.data())) {
        root = pattern;
        setenv("XDG_CACHE_HOME", root.c_str(), 1);
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(root, error);
        });
    }
    return root;
}
