// Services that image objects and pattern fills need from code above the object model (the
// importers by file type, the JPEG codec, the digital-content reader), and the assets folder
// where both keep the files they own. The libraries that provide the services fill the
// registry at start-up; tests fill it with fakes. An empty entry means "not available".
#pragma once

#include <functional>
#include <string>

class CDV_Image;
class CDV_Path;

// The opaque key object that digital content files are opened with.
class CDV_ContentKey;

struct CDV_VrimImageHooks
{
    // Decodes a picture file through the importer that the file-type registry finds for it,
    // into `out` at 32 bits a pixel; false when no importer opens it.
    std::function<bool(const CDV_Path& file, CDV_Image& out)> decodeImageFile;
    // Decodes JPEG bytes into `out`; false when they are not a JPEG picture.
    std::function<bool(const unsigned char* bytes, size_t length, CDV_Image& out)> decodeJpeg;
    // Reads a digital pattern file with the key and copies its picture into `out`.
    std::function<bool(const CDV_Path& file, const CDV_ContentKey* key, CDV_Image& out)> loadDigitalPattern;
    // The application's content key object, for callers that have none. Its key material comes
    // from the application settings; nothing here holds one.
    std::function<const CDV_ContentKey*()> getGlobalContentKey;
};

// The one registry of the process.
CDV_VrimImageHooks& GetImageHooks();

// The current assets folder: the "Assets" sub-folder of the program's temporary folder unless
// the workspace pointed it elsewhere (inside that temporary folder). Created when missing.
// False when no such folder can be made.
bool GetImageAssetsFolder(CDV_Path& out);
// Points the assets folder at another sub-folder of the program's temporary folder; an empty
// path returns to the default. False (and nothing changed) for a folder outside it.
bool SetImageAssetsFolder(const CDV_Path& folder);

// True when `file` is an existing regular file directly inside the program's own temporary
// folder tree (symbolic links resolved). Only such files are ever taken from a project's
// stored-copy and thumbnail locations, and even then only read.
bool IsProgramTempFile(const CDV_Path& file);
