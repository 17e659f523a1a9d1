// The two front ends through which the rest of the program saves and opens projects: they
// choose the version class from the file's extension (letter case does not count), keep the
// chosen object and forward the call.
//
// The version classes are made through a small table of makers: version 6 is always there; the
// other versions' libraries add theirs with RegisterJurnVersion at start-up (tests may add
// fakes). A version without a maker is treated as a class that cannot be had: Write answers
// false with error 8, the reader's operations answer false.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/internal/CDV_VrimJurnFailure.h"

class CDV_ImagePng;
class CDV_Path;
class CDV_VrimDocument;
class CDV_VrimJurn;
struct CDV_VrimSpoolRecord;

using FDV_VrimJurnMaker = CDV_VrimJurn* (*)();

// Sets (or with null removes) the maker of a version, 1 to 7. Version 6 falls back to
// CDV_VrimJurnV6 when no maker is set. False for a version outside 1 to 7.
bool RegisterJurnVersion(int version, FDV_VrimJurnMaker maker);
// A new object of the version's class, or null when no maker is known.
CDV_VrimJurn* MakeJurnVersion(int version);

// The version that writes a file with this extension (without the dot), 0 when none.
int ChooseJurnWriteVersion(const char* extension);
// The version that reads a file with this extension; never 0.
int ChooseJurnReadVersion(const char* extension);
// Whether the reader's table names the extension (letter case does not count): the file is a
// project, not a design to import.
bool IsJurnProjectExtension(const char* extension);
// Every extension of the reader's table, in table order, each once.
std::vector<std::string> ListJurnProjectExtensions();

class CDV_VrimJurnWriter
{
public:
    CDV_VrimJurnWriter();
    virtual ~CDV_VrimJurnWriter();
    CDV_VrimJurnWriter(const CDV_VrimJurnWriter&) = delete;
    CDV_VrimJurnWriter& operator=(const CDV_VrimJurnWriter&) = delete;

    bool Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags);
    // The kept object's last error, or 8 when there is none.
    int64_t GetLastError() const;
    CDV_VrimJurn* GetJurn() const { return m_pJurn; }
    // The version chosen by the last call (0 when none fitted).
    int GetVersion() const { return m_nVersion; }

private:
    CDV_VrimJurn* m_pJurn = nullptr;
    int m_nVersion = 0;
    bool m_bNewDocument = false;
};

class CDV_VrimJurnReader
{
public:
    CDV_VrimJurnReader();
    virtual ~CDV_VrimJurnReader();
    CDV_VrimJurnReader(const CDV_VrimJurnReader&) = delete;
    CDV_VrimJurnReader& operator=(const CDV_VrimJurnReader&) = delete;

    bool ProbeHeader(const CDV_Path& path);
    // On failure the file is looked at once more to say why (GetFailure). The objects the read
    // brings to the pages whose numbers the mat and the cutters cannot hold (infinite, not a
    // number, or beyond the limits of CDV_VrimObjectRange) are left out, the rest stay as read.
    bool Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags);
    // How many objects that are no groups the last Read left out for their numbers.
    int64_t GetObjectsLeftOut() const { return m_nObjectsLeftOut; }
    // Why the last Read failed (kind None after a read that succeeded).
    const CDV_VrimJurnFailure& GetFailure() const { return m_Failure; }
    // The next reads go into documents made for them and dropped when they fail (see
    // CDV_VrimJurn::SetReadsIntoNewDocument).
    void SetReadsIntoNewDocument(bool fresh) { m_bNewDocument = fresh; }
    bool ReadPreview(const CDV_Path& path, CDV_ImagePng& image);
    bool ReadSpoolData(const CDV_Path& path, CDV_VrimSpoolRecord& spool);
    // The object kept from the last call (its last error and reading context), or null.
    CDV_VrimJurn* GetJurn() const { return m_pJurn; }
    int GetVersion() const { return m_nVersion; }
    // The format version the file's root element gave ("version_major"), 0 before a read.
    int64_t GetFormatVersionRead() const;
    // Whether that version is newer than the newest this program writes and reads in full.
    bool ReadNewerFormat() const { return GetFormatVersionRead() > kVrimJurnNewestVersion; }

private:
    // Deletes the previous object and makes the one for the path.
    CDV_VrimJurn* Choose(const CDV_Path& path);

    CDV_VrimJurn* m_pJurn = nullptr;
    int m_nVersion = 0;
    bool m_bNewDocument = false;
    CDV_VrimJurnFailure m_Failure;
    int64_t m_nObjectsLeftOut = 0;
};
