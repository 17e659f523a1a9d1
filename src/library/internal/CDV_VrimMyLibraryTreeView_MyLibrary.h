// The designs view's tree pane: the design folders with the add-folder, delete-folder, add-files
// and reload buttons, their states following the chosen folder's kind as in the projects pane.
// Added files are the designs the library reads (SVG and own designs), never over a file of the
// same name.
#pragma once

#include <string>
#include <vector>

#include "library/CDV_VrimMyLibraryTreeView_Projects.h"

inline constexpr const char* kDV_DesignTreeLayout = "CDVNS_VrimMyLibraryTreeView_MyLib_NSViewController";
constexpr int64_t kDV_DesignTreeDialogId = 2166;
constexpr int64_t kDV_DesignTreeWidth = 212;

// The design files the add-files panel offers.
std::vector<std::string> DesignFilePatterns();

class CDV_VrimMyLibraryTreeView_MyLibrary : public CDV_VrimMyLibraryTreeView_Projects
{
public:
  explicit CDV_VrimMyLibraryTreeView_MyLibrary(CDV_VrimMyLibraryViewUI* view);
  ~CDV_VrimMyLibraryTreeView_MyLibrary() override;

  // Copies the chosen design files into the folder, then reloads keeping the chosen folder.
  void AddFiles(CDV_VrimFileEntry* folder) override;
  // As the projects pane; when the folder chosen before is gone, the collection's default folder
  // is chosen.
  void ReloadKeepingSelection() override;
};

// Declares the pane's layout as a view controller.
bool DeclareDesignTreePane();
