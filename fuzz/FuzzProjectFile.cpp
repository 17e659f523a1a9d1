// Project files are opened from anywhere the user picks: the version-6 reader (and the version-5
// and version-7 readers built on it) and the readers of versions 2 to 4 must refuse what they
// cannot read and keep within the data.
// The object classes of other libraries are the stand-ins of FuzzJurnHooks.h.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "FuzzInputFile.h"
#include "FuzzJurnHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "projectfile/CDV_VrimJurnV5.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/CDV_VrimJurnV7.h"
#include "image/CDV_ImagePng.h"

namespace {

std::string g_helpFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Everything the readers put into the program's temporary folder stays in a folder of our own.
    const std::string& root = UsePrivateFuzzTempRoot("jurn");
    if (!root.empty()) {
        g_helpFolder = root + "/help";
        mkdir(g_helpFolder.c_str(), 0700);
    }
    InstallJurnFuzzHooks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    if (file.Path().empty())
        return 0;
    CDV_Path path;
    path.SetPath(file.Path());

    // The version and the way of opening follow from the size, so that every input is read the
    // same way each time and all of them are reached.
    static const uint64_t kFlags[4] = {0, kVrimJurnReadFlagMerge | kVrimJurnReadFlagMergeSingle,
                                       kVrimJurnReadFlagAppend, kVrimJurnReadFlagReplace};
    const int version = static_cast<int>(size % 6);
    const uint64_t flags = kFlags[(size / 6) % 4];
    CDV_VrimJurn* jurn = nullptr;
    switch (version) {
    case 0: jurn = new CDV_VrimJurnV6(); break;
    case 1: jurn = new CDV_VrimJurnV5(); break;
    case 2: jurn = new CDV_VrimJurnV7(); break;
    case 3: jurn = new CDV_VrimJurnV2(); break;
    // Version 3 in its version-2 style set too: the body element chooses.
    case 4: jurn = new CDV_VrimJurnV3((size / 24) % 2 ? 0 : -1); break;
    default: jurn = new CDV_VrimJurnV4(); break;
    }
    {
        CDV_VrimDocument document(nullptr);
        document.AddPage(new CDV_VrimPage(&document));
        jurn->Read(path, &document, flags);
    }
    jurn->ProbeHeader(path);
    CDV_ImagePng preview;
    jurn->ReadPreview(path, preview);
    CDV_VrimSpoolRecord spool;
    jurn->ReadSpoolData(path, spool);
    if (!g_helpFolder.empty()) {
        CDV_Path folder;
        folder.SetPath(g_helpFolder);
        CDV_VrimProjectNotes notes;
        jurn->ReadProjectHelp(path, folder, notes);
    }
    delete jurn;
    return 0;
}
