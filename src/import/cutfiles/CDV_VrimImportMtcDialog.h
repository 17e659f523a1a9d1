// The page-choice window of MTC files: the PDF page window under the title "Import MTC" whose
// pages are read by the MTC importer. The workspace opens it for files of two pages or more and
// the window imports and places the chosen page itself; the page chooser below runs the same
// window only to learn the page.
#pragma once

#include <cstdint>
#include <memory>

#include "import/cutfiles/internal/CDV_VrimMtcPageChooser.h"
#include "import/pdf/CDV_VrimImportPdfDialog.h"

class CDV_VrimImportMtcDialog : public CDV_VrimImportPdfDialog
{
public:
  CDV_VrimImportMtcDialog(CDV_VrimImportPdfOwner* owner, const CDV_Path& path, int64_t pageCount);

  // The base's initialisation, then the window title.
  bool OnInitDialog() override;
  // A new MTC importer.
  std::unique_ptr<CDV_VrimObjectImporter> CreateImporter() override;
};

// Runs the window for a file of `pageCount` pages over the owner; its end code.
int64_t RunImportMtcDialog(CDV_VrimImportPdfOwner* owner, const CDV_Path& path, int64_t pageCount);

// The page chooser over the window: the user steps through (and may preview) the pages, and OK
// answers the page shown instead of importing it.
class CDV_VrimMtcDialogPageChooser : public CDV_VrimMtcPageChooser
{
public:
  bool ChoosePage(const CDV_Path& path, int64_t pageCount, const char* title, int64_t& page) override;
};

// Makes the window's chooser the one ChooseMtcPage asks. True.
bool InstallMtcPageChooser();
