// The question about one CSV data file of an opened project that was found neither where the
// project says nor beside it: locate it, or go on without it. Sources that needed a located file
// read it from there afterwards.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_FileDialog.h"

class CDV_VrimWorkspaceUI;
struct CDV_VrimJurnMissingCsv;

inline constexpr const char* kDV_CsvMissingControllerClass = "CDVNS_VrimDataSourceCsvMissingWindowController";
constexpr int64_t kDV_CsvMissingDialogId = 2241;

class CDV_VrimDataSourceCsvMissingDialog : public CDV_Dialog
{
public:
    CDV_VrimDataSourceCsvMissingDialog(CDV_VrimWorkspaceUI* workspace, const char* storedPath);
    ~CDV_VrimDataSourceCsvMissingDialog() override;

    bool OnInitDialog() override;
    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    // "bRep" opens the chooser of CSV files, "not!" ends without a file; 0.
    int64_t OnCommand(int64_t id, int64_t* result) override;

    void ChooseFile();
    void OnFileChosen(CDV_FileDialog* dialog);

    const CDV_Path& GetChosenLocation() const { return m_pathChosen; }
    const CDV_String& GetStoredPath() const { return m_strStoredPath; }

    CDV_ControlStaticText m_staticName;
    CDV_ControlButton m_buttonReplace;
    CDV_VrimWorkspaceUI* m_pWorkspace;  // not owned
    CDV_String m_strStoredPath;
    CDV_Path m_pathChosen;
};

// Declares the controller class as a window controller served by its layout.
bool DeclareDataSourceCsvMissingWindowController();

// Asks about one missing CSV file (owner window may be null): 0x6F6B2020 with the chosen file in
// `chosen`, or "not!".
int64_t AskMissingCsvFile(CDV_VrimWorkspaceUI* workspace, void* parent, const std::string& storedPath,
                          std::string& chosen);

// Every CSV source that needed the file loads it, preview only, from its new location with its
// own separator; answers how many loaded.
int64_t VrimReloadMissingCsvSources(CDV_VrimJurnMissingCsv& missing);
