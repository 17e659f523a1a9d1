// Shared set-up of the library tests: notices recorded instead of shown, the shape reader
// without a key and without an earlier refusal, no folder set.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryNotice.h"
#include "library/CDV_VrimShapeFileCipher.h"

namespace vrimtest {

class LibraryNoticeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetAppFoldersForTesting();
    ClearOlderShapeFileKey();
    ResetOlderShapeFileNotice();
    SetLibraryNoticeHook([this](const std::string& text) { m_notices.push_back(text); });
  }
  void TearDown() override
  {
    SetLibraryNoticeHook(nullptr);
    ClearOlderShapeFileKey();
    ResetAppFoldersForTesting();
  }
  std::vector<std::string> m_notices;
};

}  // namespace vrimtest
