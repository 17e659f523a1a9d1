#include "export/internal/CDV_VrimBatchFcmConverter.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "document/objects/CDV_VrimObject.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/internal/CDV_VrimObjectExporterFcm.h"
#include "foundation/CDV_String.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"

namespace fs = std::filesystem;

namespace {

bool IsSvgExtension(const CDV_Path& path)
{
  const std::string ext = path.GetExtension();
  return AsciiEqualNoCase(ext, "svg") || AsciiEqualNoCase(ext, "svgz");
}

// The absolute, normalised form of a path, its existing part with links resolved.
fs::path Resolved(const std::string& text)
{
  std::error_code error;
  fs::path p = fs::weakly_canonical(fs::absolute(text, error), error);
  return error ? fs::path() : p.lexically_normal();
}

// The part of `inner` below `outer`, or empty when it does not lie strictly below it.
fs::path RelativeBelow(const fs::path& outer, const fs::path& inner)
{
  if (outer.empty() || inner.empty())
    return fs::path();
  const fs::path relative = inner.lexically_relative(outer);
  if (relative.empty() || relative == "." || relative.is_absolute() || *relative.begin() == "..")
    return fs::path();
  return relative;
}

// Creates the folders of `relative` below `root` one by one; a part that is a link or not a
// folder stops it.
bool MakeFoldersBelow(const fs::path& root, const fs::path& relative)
{
  fs::path current = root;
  for (const fs::path& part : relative)
  {
    current /= part;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(current, error);
    if (status.type() == fs::file_type::not_found)
    {
      if (!fs::create_directory(current, error) || error)
        return false;
    }
    else if (status.type() != fs::file_type::directory)
    {
      return false;
    }
  }
  return true;
}

}  // namespace

bool CDV_VrimBatchFcmConverter::Run(const std::vector<CDV_Path*>& inputs, const CDV_Path& outputFolder,
                                    CDV_VrimBatchFcmCallbacks* callbacks)
{
  if (!outputFolder.FolderExists())
    return false;
  m_OutputFolder = outputFolder;
  m_pCallbacks = callbacks;
  m_Written.clear();
  m_vFailed.clear();
  void* user = callbacks ? callbacks->m_pUserData : nullptr;
  if (callbacks && callbacks->OnBegin)
    callbacks->OnBegin(static_cast<int64_t>(inputs.size()), user);
  for (size_t i = 0; i < inputs.size(); ++i)
  {
    if (inputs[i] == nullptr)
      continue;
    const bool converted = ConvertFile(*inputs[i], static_cast<int64_t>(i));
    if (!converted)
      m_vFailed.push_back(*inputs[i]);
    if (callbacks && callbacks->OnFileDone)
      callbacks->OnFileDone(static_cast<int64_t>(i), *inputs[i], converted, user);
  }
  if (callbacks && callbacks->OnEnd)
    callbacks->OnEnd(user);
  return true;
}

bool CDV_VrimBatchFcmConverter::ConvertFile(const CDV_Path& input, int64_t index)
{
  if (m_pCallbacks && m_pCallbacks->OnFile)
    m_pCallbacks->OnFile(index, input, m_pCallbacks->m_pUserData);
  if (!IsSvgExtension(input))
    return false;
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> group(importer.ImportChecked(input, -1, 0));
  if (!group)
    return false;
  CDV_VrimExportOptions options;
  InitExporterOptions(&options);
  CDV_VrimObjectExporterFcm exporter;

  CDV_Path output;
  if (m_pCallbacks && m_pCallbacks->m_bMirrorFolders)
  {
    const std::vector<CDV_Path>& bases = m_pCallbacks->m_vInputBaseFolders;
    const CDV_Path& base = index >= 0 && static_cast<size_t>(index) < bases.size()
                               ? bases[static_cast<size_t>(index)]
                               : m_pCallbacks->m_BaseFolder;
    if (!GetMirroredOutputPath(base, input, output))
      return false;
  }
  else if (!output.SetChildPath(input.GetFileName().c_str(), m_OutputFolder))
  {
    return false;
  }
  if (!output.SetExtension("fcm"))
    return false;
  output = UniqueInRun(output);
  const bool written = exporter.ExportGroup(group.get(), output, &options);
  if (written)
    m_Written.insert(output.GetPathString());
  return written;
}

bool CDV_VrimBatchFcmConverter::GetMirroredOutputPath(const CDV_Path& baseFolder, const CDV_Path& input,
                                                      CDV_Path& output)
{
  const fs::path outputRoot = Resolved(m_OutputFolder.GetPathString());
  const fs::path relative = RelativeBelow(Resolved(baseFolder.GetPathString()),
                                          Resolved(input.GetPathString()));
  if (outputRoot.empty() || relative.empty())
    return false;
  const fs::path target = (outputRoot / relative).lexically_normal();
  if (RelativeBelow(outputRoot, target).empty())
    return false;
  if (!MakeFoldersBelow(outputRoot, relative.parent_path()))
    return false;
  output.SetPath(target.string());
  return true;
}

CDV_Path CDV_VrimBatchFcmConverter::UniqueInRun(const CDV_Path& path)
{
  if (m_Written.count(path.GetPathString()) == 0)
    return path;
  const std::string title = path.GetFileName(2);
  const std::string ext = path.GetExtension();
  for (int n = 2;; ++n)
  {
    CDV_Path candidate(path);
    CDV_String name;
    name.Format("%s (%d).%s", title.c_str(), n, ext.c_str());
    candidate.ReplaceFileName(name.GetBuffer());
    if (m_Written.count(candidate.GetPathString()) == 0)
      return candidate;
  }
}
