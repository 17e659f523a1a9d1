// Design files for the library tests: a design titled `title` with content id `id` (and a
// rectangle unless `withObject` is false), saved at `path` with its folders made.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "document/ObjectTestShapes.h"
#include "foundation/CDV_Path.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"

namespace librarytest {

inline void SaveDesign(const std::string& path, const char* title, uint32_t id, bool withObject = true)
{
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  CDV_VrimDigiFile file;
  file.GetContext().m_nContentId = id;
  auto* header = new CDV_VrimDigiFile_TagHeader();
  header->SetTitle(title);
  file.SetHeader(header);
  if (withObject)
  {
    auto* tag = new CDV_VrimDigiFile_TagContents();
    tag->SetObject(vrimtest::NewRectShape(0, 0, 40, 20));
    file.SetContents(tag);
  }
  ASSERT_TRUE(file.SaveToFile(CDV_Path(path), 0, nullptr));
}

}  // namespace librarytest
