#include "import/pdf/CDV_PdfImporterSetup.h"

#include <podofo/podofo.h>

#include <cstdarg>
#include <memory>
#include <string>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Path.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

namespace {

// PoDoFo's messages go to the program log instead of the standard error.
class PdfLogToProgramLog : public PoDoFo::PdfError::LogMessageCallback
{
public:
  void LogMessage(PoDoFo::ELogSeverity, const char* prefix, const char* message, va_list& args) override
  {
    std::string text;
    va_list copy;
    va_copy(copy, args);
    FormatLogText(text, message ? message : "", copy);
    va_end(copy);
    if (CDV_ProgramLog* log = GetProgramLog())
      WriteProgramLog(log, "PDF: %s%s", prefix ? prefix : "", text.c_str());
  }
  void LogMessage(PoDoFo::ELogSeverity, const wchar_t*, const wchar_t*, va_list&) override {}
};

// Objects a file may declare before PoDoFo refuses it.
constexpr long kMaxPdfObjects = 8000000;
// Nesting of arrays and dictionaries PoDoFo's parser follows.
constexpr int32_t kMaxPdfNesting = 256;

}  // namespace

int64_t GetPdfPageCount(const CDV_Path& path)
{
  CDV_VrimObjectImporterPdf importer;
  return importer.GetPageCount(path);
}

bool InstallPdfImporter()
{
  static PdfLogToProgramLog logger;
  PoDoFo::PdfError::SetLogMessageCallback(&logger);
  PoDoFo::PdfParser::SetMaxObjectCount(kMaxPdfObjects);
  PoDoFo::PdfTokenizer::RecursionGuard::SetMaxRecursionDepth(kMaxPdfNesting);
  RegisterObjectImporter("pdf", [] { return std::make_unique<CDV_VrimObjectImporterPdf>(); }, EDV_ImporterEntry::Page);
  return true;
}
