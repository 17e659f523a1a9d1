// A fuzz input written to a private temporary file, for readers that take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Where the fuzz inputs' files and folders go: the memory-backed /dev/shm when it can be written
// (a reader that syncs what it writes, as the SQLite stores do, then waits for no disk), /tmp
// otherwise.
inline const char* FuzzTempBase()
{
    static const char* const s_base = access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp";
    return s_base;
}

class FuzzInputFile
{
public:
    FuzzInputFile(const uint8_t* data, size_t size)
    {
        std::string name = std::string(FuzzTempBase()) + "/vrimfuzz-XXXXXX";
        int fd = mkstemp(name.data());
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

// Points the program's private temporary root at a fresh folder "vrimfuzz-<tag>-XXXXXX" there,
// removed when the run ends, so that whatever the readers store there stays out of the user's
// cache. The folder's path, or empty when it could not be made.
inline const std::string& UsePrivateFuzzTempRoot(const char* tag)
{
    static std::string root;
    std::string pattern = std::string(FuzzTempBase()) + "/vrimfuzz-" + tag + "-XXXXXX";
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

// Writes the bytes as the whole file; false when it cannot be written.
inline bool WriteFuzzBytes(const std::string& file, const uint8_t* data, size_t size)
{
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && ok;
}

// A folder `name` inside the private temporary root of UsePrivateFuzzTempRoot (tag), made once;
// empty when it could not be made.
inline std::string MakePrivateFuzzFolder(const char* tag, const char* name)
{
    const std::string& root = UsePrivateFuzzTempRoot(tag);
    if (root.empty())
        return std::string();
    const std::string folder = root + "/" + name;
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? folder : std::string();
}
