// A stand-in importer of one kind in the import library's registry for the life of a scope:
// every run of the kind calls the test's function with the file, the flags, the page (0 for a
// whole file) and the error to set, and answers its group. When the scope ends the kind's
// earlier importer is back, or the kind is gone again when it had none.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporter.h"

namespace vrimtest {

using FDV_StubImport =
    std::function<CDV_VrimObject*(const CDV_Path& path, int64_t flags, int64_t page, int64_t& error)>;

class ScopedObjectImporter
{
public:
  // `leftOut`: what the stub says it left out of each import that gives a result.
  ScopedObjectImporter(std::string kind, FDV_StubImport read, std::vector<std::string> leftOut = {})
      : m_kind(std::move(kind))
  {
    FindObjectImporter(m_kind, m_earlier, m_earlierEntry);
    auto shared = std::make_shared<const FDV_StubImport>(std::move(read));
    RegisterObjectImporter(
        m_kind, [shared, leftOut] { return std::make_unique<Stub>(shared, leftOut); }, EDV_ImporterEntry::Page);
  }
  ~ScopedObjectImporter() { RegisterObjectImporter(m_kind, m_earlier, m_earlierEntry); }
  ScopedObjectImporter(const ScopedObjectImporter&) = delete;
  ScopedObjectImporter& operator=(const ScopedObjectImporter&) = delete;

private:
  class Stub : public CDV_VrimObjectImporter
  {
  public:
    Stub(std::shared_ptr<const FDV_StubImport> read, std::vector<std::string> leftOut)
        : m_read(std::move(read)), m_StubLeftOut(std::move(leftOut))
    {
    }
    CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override { return ImportPage(path, 0, flags); }
    CDV_VrimObject* ImportPage(const CDV_Path& path, int64_t page, uint64_t flags) override
    {
      m_vLeftOut = m_StubLeftOut;
      return (*m_read)(path, static_cast<int64_t>(flags), page, m_nError);
    }

  private:
    std::shared_ptr<const FDV_StubImport> m_read;
    std::vector<std::string> m_StubLeftOut;
  };

  std::string m_kind;
  FDV_ObjectImporterFactory m_earlier;  // empty: the kind had no importer
  EDV_ImporterEntry m_earlierEntry = EDV_ImporterEntry::File;
};

}  // namespace vrimtest
