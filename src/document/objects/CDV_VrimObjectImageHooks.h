// Services that image objects and pattern fills need from code above the object model (the
// importers by file type, the JPEG codec, the digital-content reader), and the assets folder
// where both keep the files they own. The libraries that provide the services fill the
// registry at start-up; tests fill it with fakes. An empty entry means "not available".
#pragma once

#include <cstddef>
#include <cstdint>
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

// The name of a file an image or pattern fill owns in the assets folder:
// "<prefix><number>_<random><suffix>". False when there is no assets folder.
bool MakeAssetFilePath(const char* prefix, int64_t number, int64_t random, const char* suffix, CDV_Path& out);

// Writes the bytes as the whole of a file in the assets folder. The file replaces an old one in
// one step but does not wait for the disk: the assets live as long as the session (a crash of the
// machine loses them with it), and saving the document writes them into the project, which is
// flushed then. An import of a page of thousands of pictures would otherwise wait on the disk for
// every one of them.
bool WriteAssetFile(CDV_Path& file, const uint8_t* bytes, size_t length);
// The picture as a PNG file in the assets folder, written as WriteAssetFile writes. False when it
// cannot be encoded or written.
bool WriteAssetPng(const CDV_Image& picture, CDV_Path& file);

// Writes JPEG or PNG bytes to the stored copy "<prefix><number>_<random>.jpg|.png" and, when
// asked, to the import copy "<prefix>import_<number>_<random>.jpg|.png"; the stored type becomes
// 1 (JPEG) or 2 (PNG). False (nothing changed) without bytes or an assets folder.
bool StoreAssetBytes(const char* prefix, int64_t number, int64_t random, const uint8_t* bytes, size_t length,
                     bool withImportCopy, bool jpeg, CDV_Path& stored, CDV_Path& import, int32_t& storedType);

// A file's extension in lower case, without the dot.
std::string LowerFileExtension(const CDV_Path& file);
