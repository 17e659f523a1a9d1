// The application settings record: the one process-wide record of interface flags, tool and
// effect defaults, import and export options, cut-job choices, the last mat, tracing and snapping
// options, favourite fonts, window positions, saved workspace layouts, folders, the local
// network server's options and the online-account slots.
//
// It is mirrored to and from the preferences of the application id "com.vandrel.tarvelmax":
// `LoadAppPreferences` reads every key once at start-up, `SaveAppPreferences` writes them all
// when the workspace exits. Between those moments other code reads and changes the fields; a
// change handler hears of every change (the running program writes the record soon after one,
// so that an unexpected end loses nothing changed before it).
//
// The plain stored values (flags, numbers, texts and enumeration codes) are kept in one table
// keyed by their preference key, so that a field is named exactly as it is stored: `GetBool
// ("show_hints")`, `SetDouble("angle_constrain", 20.0)`. Enumeration codes are small integers
// read and written as short texts. The structured values (colours, favourite fonts, window
// rectangles, saved workspace layouts, folders, account slots) are members of their own.
//
// Main thread only; the record has no lock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings/CDV_VrimRecentProjects.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

class CDV_PrefsManager;

// The preferences' application id.
constexpr const char* kDV_VrimPrefsApplicationId = "com.vandrel.tarvelmax";

// Kinds of stored values.
enum class EDV_SettingKind
{
  Bool,
  Int,     // 64-bit integer
  Double,
  String,
  Code,    // a short text mapped to a small integer
};

// One entry of a code table: the field value and its stored text.
struct SDV_SettingCode
{
  int64_t m_nValue;
  const char* m_szText;
};

// A window rectangle as the record keeps it (left, top, right, bottom).
struct SDV_SettingsRect
{
  int64_t m_nLeft = 0;
  int64_t m_nTop = 0;
  int64_t m_nRight = 0;
  int64_t m_nBottom = 0;
};

// A saved workspace layout.
class CDV_VrimWorkspaceRecord
{
public:
  CDV_VrimWorkspaceRecord() = default;
  virtual ~CDV_VrimWorkspaceRecord() = default;

  std::string m_sName;
  int32_t m_nMatUnits = 0;        // 0 inch, 1 mm, 2 cm
  int32_t m_nMatOrientation = 0;  // 0 horizontal, 1 vertical
  int64_t m_nMatWidth = 1200;     // hundredths of the record's mat unit
  int64_t m_nMatHeight = 1200;
  SDV_SettingsRect m_Shapes;      // x, y, width, height as stored
  bool m_bShapesVisible = false;
  SDV_SettingsRect m_Main;        // x, y, width, height as stored
  bool m_bMainMaximised = false;
  std::vector<int64_t> m_vPropIndices;
  std::vector<int64_t> m_vPropHeights;
  // The pop-up state of the property sections, by section name ("doc", "pos", "appearance",
  // "style", "text", "layers", "hints"), and their rectangles (x, y, width, height).
  std::map<std::string, bool> m_PopUp;
  std::map<std::string, SDV_SettingsRect> m_PopUpRect;
  bool m_bChanged = false;  // not stored: only changed layouts are written
};

// The settings record's own name for a saved layout: its list of layouts holds these records.
using CDV_VrimWorkspaceLayout = CDV_VrimWorkspaceRecord;

// The section names of a layout's pop-up keys, in key order.
const std::vector<std::string>& GetWorkspaceRecordSectionNames();

// The snap table: code, text and distance in inches.
struct SDV_SnapEntry
{
  int32_t m_nCode;
  const char* m_szText;
  double m_fDistance;
};
const std::vector<SDV_SnapEntry>& GetSnapTable();

class CDV_VrimApplicationSettings
{
public:
  // The record with its defaults (folders are named, not created).
  CDV_VrimApplicationSettings();
  virtual ~CDV_VrimApplicationSettings();
  CDV_VrimApplicationSettings(const CDV_VrimApplicationSettings&) = delete;
  CDV_VrimApplicationSettings& operator=(const CDV_VrimApplicationSettings&) = delete;

  // ---- the plain stored values, by key (an unknown key answers 0, false or empty)

  bool HasKey(const char* key) const;
  EDV_SettingKind GetKind(const char* key) const;
  bool GetBool(const char* key) const;
  void SetBool(const char* key, bool value);
  int64_t GetInt(const char* key) const;
  void SetInt(const char* key, int64_t value);
  double GetDouble(const char* key) const;
  void SetDouble(const char* key, double value);
  std::string GetString(const char* key) const;
  void SetString(const char* key, const std::string& value);
  // Enumeration codes: the field value (GetInt) and its text; SetCodeText answers false (field
  // unchanged) for a text outside the key's table.
  int64_t GetCode(const char* key) const { return GetInt(key); }
  void SetCode(const char* key, int64_t value) { SetInt(key, value); }
  bool SetCodeText(const char* key, const char* text);
  // The text of the field's value; empty when the value is outside the table.
  std::string GetCodeText(const char* key) const;
  // Every key of the table, in reading order.
  std::vector<std::string> GetTableKeys() const;

  // ---- structured values

  CDV_Color m_LastFillColor;
  CDV_Color m_LastStrokeColor;
  std::vector<std::string> m_vFavoriteFonts;
  std::vector<std::string> m_vFavoriteShapes;  // not stored
  SDV_SettingsRect m_ShapesWindow;
  bool m_bShapesWindowShown = true;
  SDV_SettingsRect m_MainWindow;
  bool m_bMainWindowMaximised = false;
  std::vector<std::unique_ptr<CDV_VrimWorkspaceLayout>> m_vWorkspaces;
  CDV_VrimRecentProjects m_RecentProjects;

  // Folders.
  CDV_Path m_AppFolder;
  CDV_Path m_ImportFolder;
  CDV_Path m_UserDataFolder;
  CDV_Path m_UserLibraryFolder;
  CDV_Path m_UserArtFolder;
  CDV_Path m_ContentRoot;
  std::vector<CDV_Path> m_vContentFolders;  // the eight content folders, in order

  // Account slots 0 to 2 (1 and 2 are stored): user name and token. The token is kept for the
  // run only and never written.
  std::string m_sUserName[3];
  std::string m_sToken[3];
  // The local network server's password, kept for the run only.
  std::string m_sServerPassword;
  // The interface language code ("EN", "ZH-HANS", ...).
  std::string m_sLanguageCode;
  // The installation's cutter file and whether an install descriptor was read.
  CDV_Path m_InitCutterFile;
  bool m_bDescriptorRead = false;
  // Units of the open project for the options dialog: 1 mm, 2 cm, any other inches.
  int32_t m_nUnits = 0;
  // Print-and-cut values of the options pane (not stored).
  double m_fPrintCutEdge[4] = {0.625, 0.625, 0.625, 0.625};
  double m_fPrintCutFifth = 20.0;
  double m_fPrintCutSixth = 0.5;
  // The options dialog's hidden "cFsh" flag (not stored; on at start, off once the dialog is
  // confirmed).
  bool m_bFillShapes = true;
  // Grid values that are not stored.
  double m_fGridVDistance = 6.0;
  int64_t m_nGridVSubdivisions = 6;
  // The snap distance of the "snapto" code, in inches.
  double m_fSnapDistance = 0.0;
  // The UI scale of the main window (1.0 unless changed).
  double m_fUiScale = 1.0;
  // Working values of dialogs that are not stored.
  std::string m_sDateFormat = "MM-DD-YYYY";

  // ---- operations

  // Applies the defaults again (the structured values too); the recent list is left alone.
  void ApplyDefaults();
  // Defaults, empty recent list, empty account slots 1 and 2.
  void Reset();

  // 90, 96, 100 or 300 for "svg_dpi" 1 to 4; 72 otherwise (the setting starts at 2: 96).
  int64_t GetSvgDpi() const;
  // The factor of "import_dxf_scale" 0 to 8; 1.0 otherwise.
  double GetDxfScale() const;
  // Horizontal distance / horizontal subdivisions, and the subdivisions.
  double GetGridSpacing(int64_t* subdivisions = nullptr) const;
  // Sets the "snapto" code and, for a code of the snap table, the distance.
  void SetSnapTo(int32_t code);
  void AddFavoriteFont(const char* name);

  // Saved workspace layouts.
  CDV_VrimWorkspaceLayout* FindWorkspaceLayout(const char* name) const;  // names ignore case
  CDV_VrimWorkspaceLayout* GetWorkspaceLayout(int64_t index) const;
  int64_t GetWorkspaceCount() const { return static_cast<int64_t>(m_vWorkspaces.size()); }
  // Removes and deletes the layout; false when it is not in the list.
  bool RemoveWorkspaceLayout(CDV_VrimWorkspaceLayout* record);
  // Copies into the layout of the same name (the argument stays with the caller, answer false)
  // or appends it (the list takes it, answer true) and sets "current_workspace" to 99 + count.
  bool AddWorkspaceLayout(CDV_VrimWorkspaceLayout* record);

  // Points the content root at "Vandrel" in the user data folder and the eight content folders
  // inside it; with `create`, makes the missing ones. `root` receives the root when given.
  void SetContentFolders(bool create, CDV_Path* root = nullptr);

  // Account slots.
  void ClearAccountSlot(int slot);

  // ---- changes

  // Called after a stored value changed: a Set... operation that gave a key another value, the
  // favourite fonts and workspace layouts changed through the operations above, or NoteChanged.
  // Empty (the default): nothing is called.
  void SetChangeHandler(std::function<void()> handler);
  // Tells the change handler that a structured value changed (code that changes one of the
  // public members directly calls it).
  void NoteChanged();

private:
  struct Value
  {
    EDV_SettingKind m_kind = EDV_SettingKind::Bool;
    bool m_b = false;
    int64_t m_n = 0;
    double m_f = 0.0;
    std::string m_s;
  };
  Value* Find(const char* key);
  const Value* Find(const char* key) const;
  // A field of a stored value (its default when the key is unknown), and its change.
  template <class T>
  T Read(const char* key, T Value::*field) const;
  template <class T>
  void Write(const char* key, T Value::*field, const T& data);

  std::map<std::string, Value> m_Values;
  std::function<void()> m_OnChange;
};

// The process-wide record (made with its defaults on first use).
CDV_VrimApplicationSettings& ApplicationSettings();

// Reads every stored key into the record; false (nothing read) when the store cannot be opened.
bool LoadAppPreferences(CDV_VrimApplicationSettings& settings);
// Writes every key (and the recent-projects file); false when the store cannot be opened.
bool SaveAppPreferences(CDV_VrimApplicationSettings& settings);
// Writes the record's application and import folders to "app_path" and "import_path" (the
// reader does so when the stored ones differ: they are never adopted); false when the store
// cannot be opened.
bool RewriteAppFolders(const CDV_VrimApplicationSettings& settings);
// Defaults, empty recent list and account slots.
void ResetAppSettings(CDV_VrimApplicationSettings& settings);

// The user's account slots (1 or 2). LoadAccountSlot answers the slot's data block when it and
// the user name exist (the token is never stored, so a remembered sign-in is not read back).
bool LoadAccountSlot(CDV_VrimApplicationSettings& settings, int slot, std::vector<uint8_t>& data);
bool SaveAccountSlot(CDV_VrimApplicationSettings& settings, int slot, const char* userName, const char* token,
                     const void* data, size_t length);

// Points `out` at "<name>_<code>.html" in the folder for a language other than "EN" when that
// file exists, else at "<name>.html".
void ResolveLocalizedHtmlFile(CDV_Path& out, const char* name, const CDV_Path& folder,
                              const CDV_VrimApplicationSettings& settings);

// Hooks for the user's cutters (list 0), which store themselves in the same preferences. Empty
// functions do nothing. The writer hook is called after every cutter saved its own settings file;
// the cutter catalogue reads the user's cutters itself when it starts, before the settings are
// read. The shared custom mat-size list (CDV_VrimMatSizeList.h) is read right after the mat keys
// and written with them, when it exists.
struct SDV_SettingsListHooks
{
  std::function<void(CDV_PrefsManager&)> writeCutters;
};
void SetSettingsListHooks(const SDV_SettingsListHooks& hooks);
const SDV_SettingsListHooks& GetSettingsListHooks();

// The user's documents folder (XDG user-dirs), the program's data folder ($XDG_DATA_HOME/vrim)
// and its configuration folder ($XDG_CONFIG_HOME/vrim); empty when they cannot be named.
std::string GetUserDocumentsFolder();
std::string GetProgramDataFolder();
std::string GetProgramConfigFolder();
