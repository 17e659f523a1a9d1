// The system panels behind the file dialogs.
//
// The panel classes (save, open, choose folder) read the dialog's parameter record, describe
// the panel to show in a CDV_FilePanelRequest, run it through a CDV_FilePanel and fill the
// result record from its answer. The CDV_FilePanel that shows the request is made by the
// factory the window layer installs (a QFileDialog); tests install a scripted one. Without a
// factory no panel is shown and every run counts as cancelled.
//
// What the panels do with the records:
// - All three: with flag 0x80 the type list's entries become the panel's formats (each entry's
//   description with the extensions it allows) and the index of the format the user picks goes
//   into the result; with flag 8 the title; with flag 4 the default name's last path component
//   fills the name field. Hidden files are not shown. The panel starts in the folder
//   ChooseFilePanelFolder picks.
// - Save panel: folders may be created; each format allows its entry's first extension; picking
//   a format replaces the name's extension with that format's extension. On confirmation the
//   result gets one path and is accepted.
// - Open panel: files can be chosen, folders cannot be created; flag 0x100 allows several files;
//   each format allows all extensions of its entry, or every type when one of them is "*" or
//   empty. On confirmation every chosen file is added (the first as the first path, the others
//   as further paths) and the result is accepted.
// - Folder panel: folders may be created and chosen, files not; flag 0x10 sets the button text
//   to the prompt. On confirmation the result gets one path and is accepted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDV_FileDialog;
class CDV_FileDialogParams;
class CDV_FileDialogResult;
class CDV_FileTypeList;

enum class CDV_FilePanelKind
{
  Save,
  Open,
  Folder,
};

// One format of a panel's format choice.
struct CDV_FilePanelFormat
{
  std::string m_strDescription;          // may be empty
  std::vector<std::string> m_vExtensions;  // the extensions the format allows (without "*" and "")
  bool m_bAnyType = false;               // the format allows every type
};

// Everything a panel shows.
struct CDV_FilePanelRequest
{
  CDV_FilePanelKind m_Kind = CDV_FilePanelKind::Open;
  bool m_bHasTitle = false;
  std::string m_strTitle;
  std::string m_strName;    // the name field's text; empty for none
  std::string m_strFolder;  // the folder the panel starts in; empty: the panel's own choice
  std::string m_strPrompt;  // the confirming button's text; empty for the panel's own
  std::vector<CDV_FilePanelFormat> m_vFormats;  // empty: no format choice
  bool m_bMultipleSelection = false;
  bool m_bCanCreateFolders = false;
  bool m_bShowsHiddenFiles = false;
};

// What the user did.
struct CDV_FilePanelAnswer
{
  bool m_bConfirmed = false;
  std::vector<std::string> m_vPaths;  // in the panel's order
  int64_t m_nFormatIndex = 0;         // the format picked last; 0 when not changed
};

// One run of a system panel.
class CDV_FilePanel
{
public:
  virtual ~CDV_FilePanel() = default;
  // Shows the panel application-modally and fills the answer; true when the user confirmed.
  virtual bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) = 0;
};

using CDV_FilePanelFactory = std::function<std::unique_ptr<CDV_FilePanel>()>;
// Installs the factory of panels (an empty one removes it) and answers the one it replaces.
CDV_FilePanelFactory SetFilePanelFactory(CDV_FilePanelFactory factory);
// A new panel from the factory; null without one.
std::unique_ptr<CDV_FilePanel> CreateFilePanel();

// The current project's folder, which the workspace tells the panels through this source
// (empty when the project was never saved or none is open).
using CDV_FilePanelProjectFolder = std::function<std::string()>;
// Installs the source (an empty one removes it) and answers the one it replaces.
CDV_FilePanelProjectFolder SetFilePanelProjectFolder(CDV_FilePanelProjectFolder source);
// The folder a panel with these parameters starts in, the first existing one of: the parameters'
// folder; the folder of a default name given as a path (flag 4); the current project's folder;
// the parameters' last-used folder; the user's documents folder; the home folder. Empty when
// none exists.
std::string ChooseFilePanelFolder(const CDV_FileDialogParams* params);

// The formats of a type list as the panel kind offers them (see the header comment).
std::vector<CDV_FilePanelFormat> MakePanelFormats(const CDV_FileTypeList& list, CDV_FilePanelKind kind);
// The name filter of a format: "Description (*.jpg *.jpeg)", or "Description (*)" for every
// type; without a description the patterns alone ("*.jpg *.jpeg").
std::string MakeFileNameFilter(const CDV_FilePanelFormat& format);
// The name with its extension (the text after the last dot of the last component, when that
// dot is not the component's first character) replaced by `extension`; a name without one
// gains it. An empty name, an empty extension and "*" leave the name as it is.
std::string ReplaceFileNameExtension(const std::string& name, const std::string& extension);

class CDVNS_NSSavePanel
{
public:
  // Runs the panel with the records; 1 when the user confirmed, else 0.
  int64_t DoModal(CDV_FileDialogParams* params, CDV_FileDialogResult* result);
};

class CDVNS_NSOpenPanel
{
public:
  int64_t DoModal(CDV_FileDialogParams* params, CDV_FileDialogResult* result);
};

class CDVNS_NSOpenFolderPanel
{
public:
  static CDVNS_NSOpenFolderPanel openPanel() { return CDVNS_NSOpenFolderPanel(); }
  int64_t DoModal(CDV_FileDialogParams* params, CDV_FileDialogResult* result);
};

// The three runs of the file dialogs: each answers kDV_EndOK when the panel ran to
// confirmation and kDV_EndCancel otherwise.
class CDVNS_FileDialog
{
public:
  static int64_t ShowSaveDialog(CDV_FileDialog* dialog);
  static int64_t ShowOpenDialog(CDV_FileDialog* dialog);
  static int64_t ShowChooseFolderDialog(CDV_FileDialog* dialog);
};
