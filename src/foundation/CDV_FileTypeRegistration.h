// The file-type registry: importers registered under file-name extensions, and the search for
// the importer that reads a given file.
//
// The registry is a process-wide list of registrations, one per owner (the program's own has
// the owner null). A registration owns its importers: a list in registration order and two maps
// (mode 0 and mode 1) from extension lists to importers. The importers themselves (the raster
// loaders) live in a higher library and derive from `CDV_FileImporter`.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/internal/CDV_FileExtensionList.h"

class CDV_Image;  // the bitmap of the image library
class CDV_Path;

// A rectangle of pixels: left, top, right, bottom; right and bottom are exclusive.
struct CDV_PixelRect
{
  int64_t left;
  int64_t top;
  int64_t right;
  int64_t bottom;
};

// An importer as the registry and its callers see it. A registered importer is a prototype:
// the registry asks it whether it reads a file, and callers usually work on a new instance of
// it. The steps of a caller: `LoadFile` (the file is opened and read; false when it cannot be),
// then `CopyToImage` at 24 or 32 bits per pixel, then delete the importer.
class CDV_FileImporter
{
public:
  virtual ~CDV_FileImporter();

  // The registry's own check: whether this importer reads the file.
  virtual bool CanLoadFile(const CDV_Path& path) = 0;
  // A new, empty importer of the same kind, owned by the caller.
  virtual CDV_FileImporter* NewInstance() const = 0;
  // Opens and reads the file; false when it cannot.
  virtual bool LoadFile(const CDV_Path& path) = 0;
  // Copies the loaded picture (or the part inside `rect`, null for all of it) into `image`
  // at `bitsPerPixel` (24 or 32); false when nothing is loaded or the copy fails.
  virtual bool CopyToImage(CDV_Image* image, const CDV_PixelRect* rect, int bitsPerPixel) = 0;

  // Whether this importer recognises a file's contents held in memory (by its signature);
  // importers that cannot tell answer false.
  virtual bool CanLoadData(const void* bytes, size_t size) { return false; }

  // The names other callers use for the two steps: open the file (whether it could be opened),
  // and read picture `index` (only 0) into an image.
  bool CanOpen(const CDV_Path& path) { return LoadFile(path); }
  bool LoadImage(int index, CDV_Image* image, int bitsPerPixel)
  {
    return index == 0 && CopyToImage(image, nullptr, bitsPerPixel);
  }
};

// Which map of a registration a search uses. Numbers other than 0 and 1 find nothing.
enum class CDV_ImportMode : int
{
  Mode0 = 0,
  Mode1 = 1,
};

// Whether a search answers the registered importer itself or a new instance of it.
enum class CDV_ImporterInstance : int
{
  Registered = 0,  // the registered prototype (owned by the registration)
  Fresh = 1,       // a new instance made by NewInstance (owned by the caller)
};

class CDV_FileTypeRegistration
{
public:
  explicit CDV_FileTypeRegistration(const void* owner);
  // Deletes the registered importers.
  ~CDV_FileTypeRegistration();
  CDV_FileTypeRegistration(const CDV_FileTypeRegistration&) = delete;
  CDV_FileTypeRegistration& operator=(const CDV_FileTypeRegistration&) = delete;

  const void* GetOwner() const { return m_owner; }

  // Registers an importer (the registration takes it over) under a copy of the extension list,
  // in both maps, and appends it to the list (once, however often it is registered). False for
  // a null importer.
  bool RegisterImporter(CDV_FileImporter* importer, const CDV_FileExtensionList& extensions);
  // The same under one extension and an optional second one.
  bool RegisterImporter(CDV_FileImporter* importer, const char* extension,
                        const char* extension2 = nullptr);
  size_t GetImporterCount() const;

  // The importer for a file. In the map of `mode`: the first importer whose extension list
  // holds the file's extension (letter case ignored) and whose own check accepts the file;
  // when extensions matched but none of those accepted, the map's other entries are asked in
  // order; when the map gives nothing, every importer of the list not asked yet is asked in
  // registration order. With `instance` Fresh the answer is a new instance that the caller
  // deletes, otherwise the registered importer. Null when nothing accepts the file.
  // The two flags have their own types so that they cannot be swapped; either order compiles.
  CDV_FileImporter* FindImporterForFile(
      const CDV_Path& path, CDV_ImportMode mode = CDV_ImportMode::Mode1,
      CDV_ImporterInstance instance = CDV_ImporterInstance::Fresh) const;
  CDV_FileImporter* FindImporterForFile(const CDV_Path& path, CDV_ImporterInstance instance,
                                        CDV_ImportMode mode = CDV_ImportMode::Mode1) const
  {
    return FindImporterForFile(path, mode, instance);
  }

  // The filter pattern ("*.png") of the first importer, in registration order, that recognises
  // the block (CanLoadData): "*." and the first extension it was registered under. "*.dat"
  // when none does or the block is empty.
  std::string DetectType(const void* bytes, size_t size) const;

private:
  using MapEntry = std::pair<CDV_FileExtensionList, CDV_FileImporter*>;

  const void* m_owner;
  std::vector<std::unique_ptr<CDV_FileImporter>> m_importers;
  std::vector<MapEntry> m_maps[2];
  mutable std::mutex m_mutex;
};

// The registration of an owner (null: the program's own); null when there is none.
CDV_FileTypeRegistration* FindFileTypeRegistration(const void* owner);
// The registration of an owner, made (empty) when there is none.
CDV_FileTypeRegistration* FindOrCreateFileTypeRegistration(const void* owner);
// Deletes every registration with its importers (the workspace does it when it ends).
void DeleteFileTypeRegistrations();
