// Converts SVG files into FCM cut files without opening them as projects: each input is
// imported with the SVG importer and written with the FCM exporter's group export into an
// output folder, optionally repeating the input's place below a base folder.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"

struct CDV_VrimBatchFcmCallbacks
{
  bool m_bMirrorFolders = false;  // outputs repeat their input's place below the base folder
  CDV_Path m_BaseFolder;
  // The base folder of each input by its index, where it differs per input (inputs that came
  // out of an archive lie below the archive's working folder); m_BaseFolder for the others.
  std::vector<CDV_Path> m_vInputBaseFolders;
  void (*OnBegin)(int64_t fileCount, void* user) = nullptr;
  void (*OnEnd)(void* user) = nullptr;
  void (*OnFile)(int64_t index, const CDV_Path& path, void* user) = nullptr;
  // Told after each file whether it was converted.
  void (*OnFileDone)(int64_t index, const CDV_Path& path, bool converted, void* user) = nullptr;
  void* m_pUserData = nullptr;
};

class CDV_VrimBatchFcmConverter
{
public:
  CDV_VrimBatchFcmConverter() = default;

  // Converts every input in order; a file that fails does not stop the run. False (nothing
  // converted, no callback) when the output folder does not exist.
  bool Run(const std::vector<CDV_Path*>& inputs, const CDV_Path& outputFolder,
           CDV_VrimBatchFcmCallbacks* callbacks);
  // One file: true only when an FCM file was written for it.
  bool ConvertFile(const CDV_Path& input, int64_t index);
  // The place of `input` below `baseFolder`, repeated below the output folder, with every
  // folder on the way created. False when the input does not lie below the base folder, or
  // the result would leave the output folder (a linked folder on the way included).
  bool GetMirroredOutputPath(const CDV_Path& baseFolder, const CDV_Path& input, CDV_Path& output);

  // The inputs of the last run that were not converted, in order.
  const std::vector<CDV_Path>& GetFailedFiles() const { return m_vFailed; }

  CDV_VrimBatchFcmCallbacks* m_pCallbacks = nullptr;
  CDV_Path m_OutputFolder;

private:
  // `path` itself, or with " (2)", " (3)", ... before the extension when this run already
  // wrote a file of that name.
  CDV_Path UniqueInRun(const CDV_Path& path);

  std::set<std::string> m_Written;
  std::vector<CDV_Path> m_vFailed;
};
