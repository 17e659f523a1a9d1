// The menu state of the workspace: which items are enabled and checked, computed afresh from the
// current document, page, selection and cutter after every change; the Undo and Redo titles;
// and the menus rebuilt at run time (open documents, cutters, mat sizes).
#include <algorithm>
#include <initializer_list>

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_PrefsManager.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimObjectCopyBuffer.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/sections/CDV_VrimMatSizes.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace {

// Menu ids of the main menu.
constexpr int64_t kFileMenu = 1000;
constexpr int64_t kEditMenu = 1001;
constexpr int64_t kObjectMenu = 1002;
constexpr int64_t kPageMenu = 1003;
constexpr int64_t kTextMenu = 1004;
constexpr int64_t kViewMenu = 1005;
constexpr int64_t kCutterMenu = 1006;
constexpr int64_t kEffectsMenu = 1007;
constexpr int64_t kPathMenu = 1008;
constexpr int64_t kWindowMenu = 1009;
constexpr int64_t kHelpMenu = 1010;

// The command code of four letters (packed big-endian).
int64_t CodeOf(const char* letters)
{
  // Packs exactly four characters, first one highest: "save" becomes 0x73617665. Shorter names are
  // padded with a space, as in "cut " and "new ". The cast to unsigned char keeps a byte above
  // 0x7F from sign-extending over the letters already packed.
  int64_t code = 0;
  for (int i = 0; i < 4; ++i)
    code = (code << 8) | static_cast<unsigned char>(letters[i]);
  return code;
}

// Runs the operation on the item of the code in the menu and in its sub-menus, at any depth.
void ForItemCode(CDV_Menu* menu, int64_t code, bool (CDV_Menu::*operation)(int64_t, bool, bool), bool on)
{
  // Callers pass the result of GetMenuById straight in, so a menu that does not exist is skipped
  // here instead of being tested at each call.
  if (menu == nullptr)
    return;
  (menu->*operation)(code, false, on);
  // The operation has already run on this level; the loop only descends. An item found here does
  // not stop the search, so a code that appears in several sub-menus is changed in all of them.
  const int64_t count = menu->GetItemCount();
  for (int64_t i = 0; i < count; ++i)
  {
    // A fresh CDV_Menu for each position: GetSubMenu fills it and tells whether the item has a
    // sub-menu at all, which ends the recursion at plain items.
    CDV_Menu sub;
    if (menu->GetSubMenu(i, sub))
      ForItemCode(&sub, code, operation, on);
  }
}

// The same for the items of the codes.
void ForItems(CDV_Menu* menu, std::initializer_list<const char*> codes, bool (CDV_Menu::*operation)(int64_t, bool, bool),
              bool on)
{
  // Each code costs one full walk of the menu tree, and a code that is nowhere in it simply
  // changes nothing here.
  for (const char* code : codes)
    ForItemCode(menu, CodeOf(code), operation, on);
}

// Enables or disables the items of the codes, at any depth.
void SetItems(CDV_Menu* menu, std::initializer_list<const char*> codes, bool on)
{
  ForItems(menu, codes, &CDV_Menu::EnableItem, on);
}

// Every item of the sub-menu at the position (when the item there has one).
void SetSubMenu(CDV_Menu* menu, int64_t position, bool on)
{
  // A position past the end is ignored, so callers may name a fixed position without checking how
  // many items the menu has.
  CDV_Menu sub;
  if (menu != nullptr && position < menu->GetItemCount() && menu->GetSubMenu(position, sub))
    sub.EnableAll(on);
}

// Checks or clears the items of the codes, at any depth.
void CheckItems(CDV_Menu* menu, std::initializer_list<const char*> codes, bool on)
{
  ForItems(menu, codes, &CDV_Menu::CheckItem, on);
}

// Switches a menu as one block, for menus whose items share a single condition; a null menu is
// accepted.
void EnableWhole(CDV_Menu* menu, bool on)
{
  if (menu != nullptr)
    menu->EnableAll(on);
}

bool IsTextKind(CDV_VrimObject* object)
{
  return object != nullptr &&
         (object->m_nKind == kVrimKindText || object->m_nKind == kVrimKindTextOnPath);
}

// Null counts as no container, which is what lets the loop in CanWeld end when it runs out of
// children.
bool IsContainer(CDV_VrimObject* object)
{
  return object != nullptr &&
         (object->m_nKind == kVrimKindGroup || object->m_nKind == kVrimKindFolder ||
          object->m_nKind == kVrimKindClippingGroup);
}

// Adds the object's own subpaths to those of all its descendants. A group without paths of its
// own, holding one object of 1 subpath and one of 3, gives 4; null gives 0.
int64_t CountSubpaths(CDV_VrimObject* object)
{
  if (object == nullptr)
    return 0;
  int64_t count = 0;
  if (CDV_VrimPathList* paths = object->GetPathList(4))
    count += paths->GetSubpathCount();
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    count += CountSubpaths(object->GetChild(i));
  return count;
}

// Whether the selection can be welded: two or more selected objects, or one container whose
// chain of single children reaches two or more children.
bool CanWeld(CDV_VrimSelection* selection)
{
  if (selection == nullptr)
    return false;
  if (selection->GetCount() >= 2)
    return true;
  // Only a selection of exactly one object goes on to the descent; an empty one leaves object
  // null, so the loop is skipped and the answer is false.
  CDV_VrimObject* object = selection->GetCount() == 1 ? selection->GetObject(0) : nullptr;
  while (IsContainer(object))
  {
    if (object->GetChildCount() >= 2)
      return true;
    // Descends only through a single child. A group holding just a group of two shapes can be
    // welded: the outer one has one child, the inner one reaches two. An empty container, or a
    // lone shape at the bottom, ends the loop with false.
    object = object->GetChildCount() == 1 ? object->GetChild(0) : nullptr;
  }
  return false;
}

// Null without a current page. LeafCount and CanWeld accept that null, so the menu updates can
// pass the result on unchecked.
CDV_VrimSelection* PageSelection(CDV_VrimWorkspaceUI& workspace)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  return page ? page->GetSelection() : nullptr;
}

int64_t LeafCount(CDV_VrimSelection* selection)
{
  return selection ? selection->CountLeafObjects(nullptr) : 0;
}

// Commands that have no behaviour on this platform: the codes are routed, but nothing gives them
// work. Their items stay disabled, so that neither a click nor a key equivalent (which obeys the
// item's state) answers and does nothing.
const char* const kUnbuiltCommands[] = {
    "mLmu", "mLmd",  // the layer list's move up and move down: empty in every host
    "mLyh", "mLyk",  // two hooks of the layer list that no host fills
    "mOBg",          // the stencil bridge command does nothing (the stencil bridge is a tool)
};

// Main-menu commands that run a window the application makes: built where the application has
// installed the window's maker.
struct SDV_WindowCommand
{
  const char* code;
  // A plain function pointer, so the lambdas in the table capture nothing and get the workspace as
  // an argument. It is called again at each test, so a hook installed later is noticed at the next
  // refresh.
  bool (*installed)(CDV_VrimWorkspaceUI& workspace);
};

// Both IsCommandBuilt and DisableUnbuiltItems read this table, so one row decides whether the
// command counts as built and whether its item is turned off.
const SDV_WindowCommand kWindowCommands[] = {
    {"abou", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceShellHooks().runAbout); }},
    {"pref", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceShellHooks().runOptions); }},
    {"mSys", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceShellHooks().writeReport); }},
    {"mUpd",
     [](CDV_VrimWorkspaceUI&) {
       // Two conditions: the hook must be there and the update server must have an address. Either
       // one alone leaves the item off.
       return GetWorkspaceShellHooks().checkForUpdates && !GetOnlineServerAddress(EDV_OnlineServer::Update).empty();
     }},
    {"new ", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceShellHooks().runNewProject); }},
    {"mPgp", [](CDV_VrimWorkspaceUI& workspace) { return workspace.HasPageWindow(); }},
    {"mLyp",
     [](CDV_VrimWorkspaceUI& workspace) {
       return HasWorkspaceTextWindow(workspace, EDV_WorkspaceTextWindow::LayerProperties);
     }},
    {"mImp", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceImportHooks().chooseImportFile); }},
    {"mMgC", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceWindowHooks().createCutterManager); }},
    {"mWNt", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceWindowHooks().createProjectInfoWindow); }},
    // The font preview and Send to Layer windows come from the application's text windows.
    {"mFPv", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceTextWindowHooks().createWindow); }},
    {"mLyv", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceTextWindowHooks().createWindow); }},
    {"mWif", [](CDV_VrimWorkspaceUI&) { return static_cast<bool>(GetWorkspaceShellHooks().showNetworkServiceWindow); }},
    {"mWns", [](CDV_VrimWorkspaceUI& workspace) { return workspace.HasLibraryWindow(); }},
    {"help", [](CDV_VrimWorkspaceUI&) { return !GetOnlinePageAddress(EDV_OnlinePage::Tutorials).empty(); }},
    {"mSup", [](CDV_VrimWorkspaceUI&) { return !GetOnlinePageAddress(EDV_OnlinePage::Support).empty(); }},
    {"mBuy",
     [](CDV_VrimWorkspaceUI&) {
       // The store is asked for with kind 1, while publishing and sharing below use kind 0, so one
       // can be available without the other.
       return CDV_VrimWorkspaceOnline::IsSecureStoreAddress(CDV_VrimOnlineAccount::GetServerBaseOfKind(1));
     }},
    // Publishing and sharing sign in to the first account's server: the installation names it.
    {"mPbC",
     [](CDV_VrimWorkspaceUI&) {
       return GetWorkspaceShellHooks().runPublishWindow &&
              CDV_VrimWorkspaceOnline::IsSecureStoreAddress(CDV_VrimOnlineAccount::GetServerBaseOfKind(0));
     }},
    {"mShr",
     [](CDV_VrimWorkspaceUI&) {
       return GetWorkspaceShellHooks().runShareWindow &&
              CDV_VrimWorkspaceOnline::IsSecureStoreAddress(CDV_VrimOnlineAccount::GetServerBaseOfKind(0));
     }},
};

// The Help > Language items and their language codes.
struct SDV_LanguageItem
{
  const char* command;
  // Passed to the hasLanguage hook as it stands. It cannot be derived from the command's last
  // letters: "mlZT" stands for "ZH-HANT".
  const char* language;
};
const SDV_LanguageItem kLanguageItems[] = {
    {"mlDE", "DE"}, {"mlEN", "EN"}, {"mlES", "ES"}, {"mlFR", "FR"}, {"mlIT", "IT"},      {"mlJA", "JA"},
    {"mlNL", "NL"}, {"mlPT", "PT"}, {"mlRU", "RU"}, {"mlZH", "ZH"}, {"mlZT", "ZH-HANT"},
};

// A language item is built when the program has its language.
bool HasLanguageOfItem(const char* language)
{
  // Both hooks are needed: a language the program has, but with no hook to load it, still counts
  // as not built.
  const auto& has = GetWorkspaceShellHooks().hasLanguage;
  return has && GetWorkspaceShellHooks().loadLanguage && has(language);
}

}  // namespace

// Also serves as the test for a language command: null means the code is none of them. The
// returned text is a literal from the table and needs no freeing.
const char* LanguageOfCommand(int64_t code)
{
  for (const SDV_LanguageItem& item : kLanguageItems)
    if (CodeOf(item.command) == code)
      return item.language;
  return nullptr;
}

bool CDV_VrimWorkspaceUI::IsCommandBuilt(int64_t code)
{
  // Language codes are settled first and on their own; the answer for them does not depend on the
  // two tables below.
  if (const char* language = LanguageOfCommand(code))
    return HasLanguageOfItem(language);
  for (const char* letters : kUnbuiltCommands)
    if (CodeOf(letters) == code)
      return false;
  for (const SDV_WindowCommand& command : kWindowCommands)
    if (CodeOf(command.code) == code)
      return command.installed(*this);
  // A code found in no table counts as built, so a new command needs an entry only when it can be
  // unavailable.
  return true;
}

// Only ever turns items off. Whoever enables items must do so before this runs, or an unavailable
// command would become clickable again; and an item whose hook appears later stays off until an
// update enables it.
void CDV_VrimWorkspaceUI::DisableUnbuiltItems(CDV_Menu& menu)
{
  for (const char* letters : kUnbuiltCommands)
    SetItems(&menu, {letters}, false);
  for (const SDV_WindowCommand& command : kWindowCommands)
    if (!command.installed(*this))
      SetItems(&menu, {command.code}, false);
  for (const SDV_LanguageItem& item : kLanguageItems)
    if (!HasLanguageOfItem(item.language))
      SetItems(&menu, {item.command}, false);
}

void CDV_VrimWorkspaceUI::DisableUnbuiltCommands()
{
  for (CDV_Menu& menu : m_Menus)
    DisableUnbuiltItems(menu);
  // The layer menu is kept in the command state apart from m_Menus, so it gets its own pass.
  DisableUnbuiltItems(CommandState().layerMenu);
}

std::string FormatUndoTitle(const char* base, const char* description, size_t maxBytes)
{
  // A null base is treated as empty text, since building a std::string from a null pointer is
  // undefined.
  std::string title = base ? base : "";
  // Null and empty differ: with the base "Undo", the description "Move" gives "Undo (Move)", null
  // gives "Undo", and an empty text gives "Undo ()".
  if (description != nullptr)
  {
    title += " (";
    title += description;
    title += ")";
  }
  // maxBytes includes room for a closing zero. Zero is handled first because maxBytes - 1 below
  // would wrap around to the largest size_t.
  if (maxBytes == 0)
    return std::string();
  if (title.size() > maxBytes - 1)
  {
    // The text is UTF-8, where bytes of the form 10xxxxxx continue a character. Cutting "Grö" (4
    // bytes) with maxBytes 4 starts at end 3, which is the second byte of "ö"; end moves to 2 and
    // "Gr" remains instead of half a character.
    size_t end = maxBytes - 1;
    // Back to the first byte of the character the cut falls into.
    while (end > 0 && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80)
      --end;
    title.resize(end);
  }
  return title;
}

// ---------------------------------------------------------------------------------------------
// Undo titles and the enable operations
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::UpdateUndoMenu()
{
  CDV_Menu* edit = GetMenuById(kEditMenu);
  CDV_String undoBase(4011);
  CDV_String redoBase(4012);
  CDV_UndoManager* manager = GetUndoManager();
  // Without a document or manager the titles fall back to the bare words, so no description of a
  // closed document's last action stays in the menu.
  if (GetDocument() == nullptr || manager == nullptr)
  {
    if (edit)
    {
      edit->SetItemText(undoBase.GetBuffer(), DV_FourCC("undV"), false);
      edit->SetItemText(redoBase.GetBuffer(), DV_FourCC("redV"), false);
    }
    EnableUndoAlias(false);
    EnableRedoAlias(false);
    return;
  }
  CDV_UndoAction* undo = manager->GetUndoAction();
  CDV_UndoAction* redo = manager->GetRedoAction();
  // No action means a null description and therefore the plain title. FormatUndoTitle copies the
  // text, so the action's buffer is not needed after this line.
  const std::string undoTitle = FormatUndoTitle(undoBase.GetBuffer(), undo ? undo->GetDescription().GetBuffer() : nullptr);
  const std::string redoTitle = FormatUndoTitle(redoBase.GetBuffer(), redo ? redo->GetDescription().GetBuffer() : nullptr);
  if (edit)
  {
    edit->SetItemText(undoTitle.c_str(), DV_FourCC("undV"), false);
    edit->SetItemText(redoTitle.c_str(), DV_FourCC("redV"), false);
  }
  // Undo and Redo follow the two actions separately: after undoing the only action, undo is null
  // and redo is not.
  EnableUndoAlias(undo != nullptr);
  EnableRedoAlias(redo != nullptr);
}

void CDV_VrimWorkspaceUI::EnableEditMenuItem(const char* code, bool on)
{
  // The menu item and the quick bar button of one command are set from the same value, so they
  // cannot drift apart.
  EnableEditItem(CodeOf(code), on);
  EnableQuickBarButton(CodeOf(code), on);
}

void CDV_VrimWorkspaceUI::EnableObjectMenuItem(const char* code, bool on)
{
  SetItems(GetMenuById(kObjectMenu), {code}, on);
}

void CDV_VrimWorkspaceUI::UpdateViewChecks()
{
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  CDV_Menu* view = GetMenuById(kViewMenu);
  // Checks are read from the settings rather than toggled, so calling this repeatedly, or after a
  // setting changed elsewhere, gives the right marks.
  CheckItems(view, {"mGrd"}, settings.GetBool("show_grid"));
  CheckItems(view, {"mSrl"}, settings.GetBool("show_rulers"));
  CheckItems(view, {"mScc"}, settings.GetBool("show_mat_cake_circles"));
  CheckItems(view, {"mDou"}, settings.GetBool("outlines_only"));
  // The one mark here that sits in the File menu; the others are in the View menu.
  CheckItems(GetMenuById(kFileMenu), {"mPrO"}, settings.GetBool("print_outlines_only"));
}

void CDV_VrimWorkspaceUI::UpdateLibraryWindowItem(bool shown)
{
  CDV_Menu* window = GetMenuById(kWindowMenu);
  // Enabled state and check mark are independent: the item needs a window to show and a current
  // page, while the mark follows only the shown argument.
  SetItems(window, {"mWns"}, HasLibraryWindow() && GetCurrentPage() != nullptr);
  CheckItems(window, {"mWns"}, shown);
}

void CDV_VrimWorkspaceUI::UpdateGuidelineItems()
{
  CDV_Menu* view = GetMenuById(kViewMenu);
  const bool shown = ApplicationSettings().GetBool("show_guidelines");
  // Two items stand for one setting, so exactly one of the pair carries the mark.
  CheckItems(view, {"mVGs"}, shown);
  CheckItems(view, {"mVGh"}, !shown);
  CDV_VrimPage* page = GetCurrentPage();
  SetItems(view, {"mVGs", "mVGh"}, page != nullptr);
  // These three need guidelines on the page, not just a page, so they are set apart from the show
  // and hide pair.
  SetItems(view, {"mVGl", "mVGu", "mVGx"}, PageHoldsGuidelines(page));
}

void CDV_VrimWorkspaceUI::UpdateSnapMenu()
{
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  CDV_Menu* view = GetMenuById(kViewMenu);
  // Kept in a variable because it is used twice: as the mark of its own item and as the condition
  // for the two refinements below.
  const bool objects = settings.GetBool("snap_obj");
  CheckItems(view, {"mVSg"}, settings.GetBool("snap_grid"));
  CheckItems(view, {"mVSb"}, objects);
  CheckItems(view, {"mVSc"}, settings.GetBool("snap_objc"));
  CheckItems(view, {"mVSl"}, settings.GetBool("snap_objl"));
  CheckItems(view, {"mVSd"}, settings.GetBool("snap_guide"));
  // Centres and groups refine snapping to objects: off while it is.
  SetItems(view, {"mVSc", "mVSl"}, objects);
  // The snap distance: one item, or none for a value without an item.
  CheckItems(view, {"mSL0", "mSL1", "mSL2", "mSL3", "mSL4", "mSL5", "mSL6", "mSL7", "mSL8", "mSL9", "mSLa", "mSLb",
                    "mSLc", "mSLd"},
             false);
  // All distance items were cleared just above, so at most one mark results. SnapItemOfValue gives
  // 0 when no item has the stored distance, and then none is marked.
  if (view != nullptr)
    if (const int64_t item = SnapItemOfValue(settings.GetInt("snapto")); item != 0)
      ForItemCode(view, item, &CDV_Menu::CheckItem, true);
}

void CDV_VrimWorkspaceUI::UpdateAlignModeChecks()
{
  // One boolean shown as two exclusive items: true marks mOlP, false marks mOlS.
  const bool cutArea = ApplicationSettings().GetBool("align_obj_page");
  CDV_Menu* object = GetMenuById(kObjectMenu);
  CheckItems(object, {"mOlP"}, cutArea);
  CheckItems(object, {"mOlS"}, !cutArea);
}

void CDV_VrimWorkspaceUI::UpdateDistributeModeChecks()
{
  // Values 0, 1 and 2 mark one item each; another stored value leaves all three clear.
  const int64_t mode = ApplicationSettings().GetInt("distribute_obj_to");
  CDV_Menu* object = GetMenuById(kObjectMenu);
  CheckItems(object, {"mODp"}, mode == 0);
  CheckItems(object, {"mODs"}, mode == 1);
  CheckItems(object, {"mODB"}, mode == 2);
  // The number of objects a distribution needs follows the reference.
  UpdateObjectMenu(true, GetCurrentPage() != nullptr ? GetCurrentPage()->GetSelection() : nullptr);
}

void CDV_VrimWorkspaceUI::EnableUndo(bool on)
{
  EnableEditMenuItem("undV", on);
}

void CDV_VrimWorkspaceUI::EnableRedo(bool on)
{
  EnableEditMenuItem("redV", on);
}

void CDV_VrimWorkspaceUI::EnableCut(bool on)
{
  EnableEditMenuItem("cut ", on);
}

void CDV_VrimWorkspaceUI::EnableCopy(bool on)
{
  EnableEditMenuItem("copy", on);
}

void CDV_VrimWorkspaceUI::EnableSelectAll()
{
  SetItems(GetMenuById(kEditMenu), {"sall"}, true);
}

void CDV_VrimWorkspaceUI::EnableFileMenu(bool on)
{
  // The request to enable counts only with a current page; without one the listed items go off
  // whatever the caller asked for.
  const bool v = on && GetCurrentPage() != nullptr;
  SetItems(GetMenuById(kFileMenu),
           {"clos", "clsa", "save", "svas", "rvrt", "mImp", "mImg", "mExp", "mTbm", "mS2C", "page", "prnt"}, v);
  EnableQuickBarButton(DV_FourCC("save"), v);
}

void CDV_VrimWorkspaceUI::EnableEditMenu(bool on)
{
  // A coarse switch that looks at neither selection nor copy buffer. UpdateObjectMenu later sets
  // Cut, Copy and Delete by the selection, and RefreshMenuState sets Paste by the copy buffer.
  const bool v = on && GetCurrentPage() != nullptr;
  EnableUndo(v);
  EnableRedo(v);
  EnableCut(v);
  EnableCopy(v);
  EnablePaste(v);
  EnableDelete(v);
  SetItems(GetMenuById(kEditMenu), {"sall", "mDsl"}, v);
}

void CDV_VrimWorkspaceUI::EnablePageMenu(bool on)
{
  // EnableAll makes no difference between items, so turning a whole menu on also reaches commands
  // that are not built; DisableUnbuiltCommands has to run afterwards to turn those off again.
  EnableWhole(GetMenuById(kPageMenu), on && GetCurrentPage() != nullptr);
}

void CDV_VrimWorkspaceUI::EnableTextMenu(bool on)
{
  EnableWhole(GetMenuById(kTextMenu), on && GetCurrentPage() != nullptr);
}

void CDV_VrimWorkspaceUI::EnableViewMenu(bool on)
{
  EnableWhole(GetMenuById(kViewMenu), on && GetCurrentPage() != nullptr);
}

void CDV_VrimWorkspaceUI::EnableCutterMenu(bool on)
{
  EnableWhole(GetMenuById(kCutterMenu), on && GetCurrentPage() != nullptr);
}

void CDV_VrimWorkspaceUI::EnableWindowMenu(bool on)
{
  EnableWhole(GetMenuById(kWindowMenu), on && GetCurrentPage() != nullptr);
}

// ---------------------------------------------------------------------------------------------
// State from the selection
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::UpdateObjectMenu(bool allow, CDV_VrimSelection* selection)
{
  // Part of each condition below, so without permission or without a page the items all go off. A
  // null selection is allowed and leaves the flags at false.
  const bool a = allow && GetCurrentPage() != nullptr;
  int64_t b = 0;
  bool texts = false, ungroup = false, merge = false, effects = false, clip = false, breakable = false;
  int mode = 0;
  if (selection != nullptr)
  {
    // Two different counts are used: b counts the leaf objects, count the selected objects
    // themselves.
    b = selection->CountLeafObjects(nullptr);
    const int64_t count = selection->GetCount();
    // Starts true only when something is selected and is then narrowed by each object, so it means
    // "all are texts" and an empty selection gives false.
    texts = count > 0;
    int64_t subpaths = 0;
    bool modeFound = false;
    for (int64_t i = 0; i < count; ++i)
    {
      CDV_VrimObject* object = selection->GetObject(i);
      texts = texts && IsTextKind(object);
      // One container with children is enough; empty containers do not enable ungrouping.
      ungroup = ungroup || (IsContainer(object) && object->GetChildCount() > 0);
      subpaths += CountSubpaths(object);
      // Asked of each object by itself, unlike the subpath total. Two objects of one subpath each
      // give a total of 2, so they can be merged, but neither can be broken apart.
      breakable = breakable || IsTextKind(object) || CountSubpaths(object) > 1;
      if (!modeFound && object != nullptr &&
          (object->m_nKind == kVrimKindGroup ||
           object->m_nKind == kVrimKindClippingGroup))
      {
        // The first group or clipping group in the selection decides the mode and later ones are
        // ignored. Folders are containers too but do not count here.
        modeFound = true;
        // GetClip writes into mode. Of its values only 1 and 2 matter below, each enabling one
        // release item; the starting value 0 enables neither.
        object->GetClip(mode);
      }
    }
    merge = subpaths > 1;
    effects = selection->HasEffects();
    clip = count >= 2;
  }
  // c stands for at least one leaf object and many for at least two, both tied to a, so the lines
  // below need no page test of their own.
  const bool c = b > 0 && a;
  const bool many = b > 1 && a;

  CDV_Menu* object = GetMenuById(kObjectMenu);
  SetItems(object, {"mObg"}, many);
  SetItems(object, {"mObu"}, ungroup && a);
  // The stacking order, alignment and fitting act on any selection; a distribution needs three
  // objects to spread (and a fourth, the backmost, to spread them in when it is the frame).
  const int64_t selected = selection != nullptr ? selection->GetCount() : 0;
  // With the reference set to 2 one object serves as the frame, so three selected objects are
  // enough for the other modes but leave the distribution items off here.
  const int64_t spread = ApplicationSettings().GetInt("distribute_obj_to") == 2 ? 4 : 3;
  const std::vector<CDV_VrimObject*> none;
  // The empty vector stands in for a missing selection and outlives the reference bound to it.
  const std::vector<CDV_VrimObject*>& listed = selection != nullptr ? selection->GetObjects() : none;
  // Each direction is tested separately, so an object that can go no further one way may still be
  // moved the other way.
  const bool forward = c && CanRestackForward(listed), backward = c && CanRestackBackward(listed);
  SetItems(object, {"mOaF", "mOaf"}, forward);
  SetItems(object, {"mOab", "mOaB"}, backward);
  SetItems(object, {"mOtF"}, c);
  SetItems(object, {"mOlL", "mOlR", "mOlT", "mOlB", "mOlC", "mOlH", "mOlV"}, c);
  SetItems(object, {"mODl", "mODr", "mODh", "mODx", "mODt", "mODb", "mODv", "mODy"}, a && selected >= spread);
  // These choose a reference or a mode and touch no object, so they need only a page.
  SetItems(object, {"mOlP", "mOlS", "mODp", "mODs", "mODB", "mOSw"}, a);
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimObject* root = page != nullptr ? page->GetRoot() : nullptr;
  // The next four look at the whole page from its root, not at the selection, since the objects to
  // show or unlock may not be selectable. Without a page a is false, so the null root is not
  // passed on.
  SetItems(object, {"mObH"}, a && HoldsObjectShown(root, true));
  SetItems(object, {"mObs"}, a && HoldsObjectShown(root, false));
  SetItems(object, {"mObL"}, a && HoldsObjectLocked(root, false));
  SetItems(object, {"mObk"}, a && HoldsObjectLocked(root, true));
  SetItems(object, {"mObh", "mObl", "mOdu", "mOdr"}, c);
  // Breaking apart needs an object of several paths (or a text).
  SetItems(object, {"mObb"}, c && breakable);
  SetItems(object, {"mOrx"}, effects && a);
  SetItems(object, {"mOmg"}, merge && a);
  // These four go by position, so they depend on the order of the first items in the Object menu.
  // EnableAll overwrites whatever those sub-menus held before, so item states that must differ are
  // set after it.
  SetSubMenu(object, 0, a);
  SetSubMenu(object, 1, a);
  SetSubMenu(object, 2, c);
  SetSubMenu(object, 3, many);
  SetItems(object, {"mCPm", "mCMm"}, clip && a);
  SetItems(object, {"mCPr"}, mode == 1 && a);
  SetItems(object, {"mCMr"}, mode == 2 && a);
  EnableCut(c);
  EnableCopy(c);
  EnableDelete(c);

  CDV_Menu* fx = GetMenuById(kEffectsMenu);
  SetItems(fx, {"mOrh", "mOrR", "mOLt", "mOsh", "mOWd", "mO3d", "mO3r", "mOAr", "mOBr", "mOBl", "mOWv",
                "mOWr", "mOTc", "mOTu", "mOlf", "mOpc", "mORy", "mOcs", "mOSy", "mObW", "mOds"},
           c);
  // Three groups of effects: those above act on a selection, these two need at least two leaf
  // objects, and the ones below need only a page.
  SetItems(fx, {"mOKn", "mOOp"}, many);
  SetItems(fx, {"mOPz", "mOTl", "mOMo", "mOBc", "mOQR", "mONs", "mOfc"}, a);

  // Needs a selection made of nothing but texts; one other object among them turns these items
  // off.
  SetItems(GetMenuById(kTextMenu), {"mNtx", "mFPv", "mFSg", "mFSs", "mFSl"}, texts && a);
  // The flips act on the selection; the font size window on selected texts.
  SetItems(object, {"mOth", "mOtv"}, c);
  SetItems(GetMenuById(kTextMenu), {"mTso"}, a && CanSetFontSize());
}

void CDV_VrimWorkspaceUI::UpdatePathMenu()
{
  if (CDV_Menu* path = GetMenuById(kPathMenu))
    UpdatePathMenuItems(*path);
}

// Takes the menu as an argument, so the same rules can be applied to a menu other than the main
// Path menu.
void CDV_VrimWorkspaceUI::UpdatePathMenuItems(CDV_Menu& menu)
{
  if (GetCurrentPage() == nullptr)
  {
    menu.EnableAll(false);
    return;
  }
  // Everything is turned on first and narrowed afterwards, so an item not named below stays on
  // whenever there is a page.
  menu.EnableAll(true);
  CDV_VrimSelection* selection = PageSelection(*this);
  const int64_t count = LeafCount(selection);
  SetItems(&menu, {"mNun"}, CanWeld(selection));
  // These act on exactly two leaf objects. With one selected they are off while the single-object
  // items below are on; with three they go off again, but mNDv and mNdv stay on.
  SetItems(&menu, {"mNin", "mNex", "mNab", "mNba"}, count == 2);
  SetItems(&menu, {"mNsm", "mNsp", "mNrv", "mNof", "mN2p", "mNrd", "mNFl", "mNtx", "mNuj"}, count > 0);
  SetItems(&menu, {"mNbk"}, CanBreakAtNode(selection));
  // Closing and joining need an open path.
  SetItems(&menu, {"mNcl", "mNjn"}, count > 0 && SelectionHoldsOpenSubpath(selection));
  SetItems(&menu, {"mNDv", "mNdv"}, count > 1);
}

void CDV_VrimWorkspaceUI::UpdateLayerMenu()
{
  CDV_Menu* layer = &CommandState().layerMenu;
  const bool p = GetCurrentPage() != nullptr;
  // Includes the page test, so items that depend on s need no separate check for p.
  const bool s = p && LeafCount(PageSelection(*this)) > 0;
  CDV_VrimDocument* document = GetDocument();
  SetItems(layer, {"mLyf", "mLsw", "mLhd", "mLvt", "mLlk", "mLun", "mLlt", "mLEa", "mLCa"}, p);
  SetItems(layer, {"mLyd", "mLyc", "mLyp"}, s);
  CDV_VrimSelection* selection = PageSelection(*this);
  const std::vector<CDV_VrimObject*> none;
  const std::vector<CDV_VrimObject*>& listed = selection != nullptr ? selection->GetObjects() : none;
  SetItems(layer, {"mLy0", "mLy1"}, s && CanRestackForward(listed));
  SetItems(layer, {"mLy2", "mLy3"}, s && CanRestackBackward(listed));
  // Needs a second page besides a selection, because with one page there is nowhere else to send
  // the objects.
  SetItems(layer, {"mLyv"}, s && document != nullptr && document->GetPageCount() > 1);
  // Off in all states: no condition enables these two.
  SetItems(layer, {"mLEc", "mLCc"}, false);
}

namespace {

void CheckSizeItems(CDV_Menu* menu, const std::vector<SDV_SizeCode>& table, int64_t other, int64_t width,
                    int64_t height, bool eitherWay)
{
  if (menu == nullptr)
    return;
  // Starts as the "other" item, so a size that is in no row marks that one instead of leaving the
  // menu without a mark.
  int64_t match = other;
  // The exact comparison tells orientations apart: with a row of 12 by 24, a document of 24 by 12
  // falls through to "other". MatchSizeCode is used where orientation should not matter.
  if (eitherWay)
    match = MatchSizeCode(table, width, height, other);
  else
    for (const SDV_SizeCode& row : table)
      if (row.width == width && row.height == height)
      {
        // The first matching row wins.
        match = row.code;
        break;
      }
  // Each row is set, not just the match, which clears the mark left by the previous size.
  for (const SDV_SizeCode& row : table)
    menu->CheckItem(row.code, false, row.code == match);
  menu->CheckItem(other, false, other == match);
}

}  // namespace

void CDV_VrimWorkspaceUI::UpdateMatSizeChecks(CDV_Menu* menu)
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  // Null means the workspace's own menu; another caller can pass a menu of its own. Mat sizes are
  // compared exactly as width by height.
  CheckSizeItems(menu ? menu : &CommandState().matSizeMenu, GetMatSizeTable(), kVrimMatSizeOtherCode,
                 document->m_nMatWidth, document->m_nMatHeight, false);
}

void CDV_VrimWorkspaceUI::UpdateMaterialSizeChecks(CDV_Menu* menu)
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr)
    return;
  // Unlike the mat sizes, material sizes go through MatchSizeCode.
  CheckSizeItems(menu ? menu : &CommandState().materialSizeMenu, GetMaterialSizeTable(), kVrimMaterialSizeOtherCode,
                 document->m_nMaterialWidth, document->m_nMaterialHeight, true);
}

void CDV_VrimWorkspaceUI::UpdateUnitsChecks(CDV_Menu* menu)
{
  CDV_VrimDocument* document = GetDocument();
  // Without a given menu the units menu of the mat view is used; with neither, or without a
  // document, the marks are left as they are.
  if (menu == nullptr && GetMatView() != nullptr)
    menu = &GetMatView()->GetUnitsMenu();
  if (document == nullptr || menu == nullptr)
    return;
  menu->CheckItem(DV_FourCC("mRu1"), false, document->m_nMatUnits == kVrimUnitsInches);
  menu->CheckItem(DV_FourCC("mRu2"), false, document->m_nMatUnits == kVrimUnitsCentimetres);
  menu->CheckItem(DV_FourCC("mRu3"), false, document->m_nMatUnits == kVrimUnitsMillimetres);
}

bool CDV_VrimWorkspaceUI::HasCopiedObjects()
{
  return !GetCopyBuffer().IsEmpty();
}

void CDV_VrimWorkspaceUI::RefreshMenuState()
{
  // The updates run from general to restrictive. Each recomputes its items from the current state,
  // so this can be called after any change without knowing what changed.
  UpdateUndoMenu();
  // With a page the items that need no selection (the generators that make new objects among
  // them) are on; the others follow the selection.
  CDV_VrimSelection* selection = PageSelection(*this);
  UpdateObjectMenu(GetCurrentPage() != nullptr, selection);
  UpdatePathMenu();
  UpdateLayerMenu();
  EnablePaste(HasCopiedObjects());
  UpdateMatSizeChecks(nullptr);
  UpdateMaterialSizeChecks(nullptr);
  UpdateGuidelineItems();
  // Revert needs a saved file to go back to.
  CDV_VrimDocument* document = GetDocument();
  SetItems(GetMenuById(kFileMenu), {"rvrt"}, document != nullptr && document->m_pathFile.FileExists());
  // Has to follow the updates above, which enable items by page and selection without asking
  // whether the command is built.
  DisableUnbuiltCommands();
  // May run after the step before it because it tests HasLibraryWindow itself and so does not turn
  // an unavailable library item back on.
  UpdateLibraryWindowItem(IsLibraryWindowShown());
}

void CDV_VrimWorkspaceUI::OnMenuNeedsUpdate(int64_t position)
{
  // The position is only remembered; the refresh covers all menus, not just the one about to open.
  m_nLastMenuUpdate = position;
  RefreshMenuState();
}

// ---------------------------------------------------------------------------------------------
// Menus made and rebuilt
// ---------------------------------------------------------------------------------------------

void CDV_VrimWorkspaceUI::BindCommandMenus()
{
  // The mat sizes are a sub-menu of the View menu.
  SDV_WorkspaceCommandState& state = CommandState();
  if (CDV_Menu* view = GetMenuById(kViewMenu))
  {
    // A negative index means the menu has no such item. The sub-menu is found by its command code,
    // so moving it within the View menu does not break the binding.
    const int64_t index = view->IndexOfCommand(CodeOf("mSzM"));
    // GetSubMenu fills the menu held in the command state; the later mat size updates work through
    // that member.
    if (index >= 0 && view->GetSubMenu(index, state.matSizeMenu))
    {
      // Labels and rebuilding come before the check marks, so the marks are put on the items the
      // menu ends up with.
      LabelMatSizeItems(state.matSizeMenu);
      RebuildMatSizeMenu();
      UpdateMatSizeChecks(nullptr);
    }
  }
  // The layers are a sub-menu of the Object menu, the material sizes one of the Cut menu.
  if (CDV_Menu* object = GetMenuById(kObjectMenu))
  {
    const int64_t index = object->IndexOfCommand(CodeOf("mLyM"));
    if (index >= 0 && object->GetSubMenu(index, state.layerMenu))
      UpdateLayerMenu();
  }
  if (CDV_Menu* cut = GetMenuById(kCutterMenu))
  {
    const int64_t index = cut->IndexOfCommand(CodeOf("mPzM"));
    if (index >= 0 && cut->GetSubMenu(index, state.materialSizeMenu))
      UpdateMaterialSizeChecks(nullptr);
  }
}

void CDV_VrimWorkspaceUI::InitMenus()
{
  // Fetched once and used again near the end, so both places must allow for null.
  CDV_Menu* effects = GetMenuById(kEffectsMenu);
  for (const char* code : {"mOBw", "mOfc", "mOBg", "mOAr", "mOPr", "mOfy", "mOSm", "mORe"})
    if (effects)
      effects->RemoveItem(CodeOf(code), false);
  BuildMatSizeMenu();
  // The FCM export only where the edition cuts FCM files; the forum and video help items are
  // not offered. Items are found by their codes: the menus' order is this program's own.
  const int64_t edition = GetBundleBrandNumber();
  if (CDV_Menu* file = GetMenuById(kFileMenu); file && (edition == 1 || edition == 5 || edition == 8 || edition == 9))
    file->RemoveItem(DV_FourCC("mFCM"), false);
  if (CDV_Menu* help = GetMenuById(kHelpMenu))
  {
    help->RemoveItem(DV_FourCC("mFrm"), false);
    help->RemoveItem(DV_FourCC("mVid"), false);
  }
  if (CDV_Menu* layer = &CommandState().layerMenu)
    layer->RemoveItem(DV_FourCC("mLyv"), false);
  UpdateViewChecks();
  UpdateSnapMenu();
  UpdateGuidelineItems();
  UpdateAlignModeChecks();
  // This also calls UpdateObjectMenu with the real selection, which is why the call that disables
  // the Object menu comes after it.
  UpdateDistributeModeChecks();
  UpdateObjectMenu(false, nullptr);
  UpdatePathMenu();
  UpdateLayerMenu();
  RebuildMatSizeMenu();
  if (CDV_Menu* window = GetMenuById(kWindowMenu))
    window->RemoveItem(DV_FourCC("mWlb"), false);
  // The effects menu ends without a trailing sub-menu.
  if (effects != nullptr && effects->GetItemCount() > 0)
  {
    CDV_Menu sub;
    // The second argument of RemoveItem selects the meaning of the first: true for a position, as
    // here, false for a command code, as above.
    if (effects->GetSubMenu(effects->GetItemCount() - 1, sub))
      effects->RemoveItem(effects->GetItemCount() - 1, true);
  }
  // Last, so that none of the updates above can leave an unavailable command enabled.
  DisableUnbuiltCommands();
}

void CDV_VrimWorkspaceUI::BuildMatSizeMenu()
{
  // Only one edition has a mat-size menu of its own: two letter sizes, narrowed to the one the
  // current machine takes, in place of the table's sizes.
  if (GetBundleBrandNumber() != kVrimLetterMatEdition)
    return;
  CDV_Menu& menu = CommandState().matSizeMenu;
  const int64_t eight = DV_FourCC("mSzG"), sevenHalf = DV_FourCC("mSzF");
  // Without a cutter there is nothing to narrow by, so both sizes are offered.
  bool addEight = true, addSevenHalf = true;
  if (CDV_VrimCutter* cutter = GetWorkspaceCutter())
  {
    // UpdateCutterState calls this again at each cutter change. Taking both items out first keeps
    // them from appearing twice and drops a size the new machine does not take.
    menu.RemoveItem(eight, false);
    menu.RemoveItem(sevenHalf, false);
    // The sizes the machine's sub-model cuts on.
    const auto idOf = [](int64_t command) {
      const SDV_VrimDocumentMatSize* size = FindDocumentMatSize(command);
      // -1 marks a command without a known mat size.
      return size != nullptr ? size->id : -1;
    };
    // Both candidates go in and the ids the cutter accepts come back; a size is offered only if
    // its id is among them.
    const std::vector<int> ids =
        MatSizeIdsForCutter({idOf(sevenHalf), idOf(eight)}, cutter->GetCompanyId(), cutter->GetCurrentSubModel());
    addEight = std::find(ids.begin(), ids.end(), idOf(eight)) != ids.end();
    addSevenHalf = std::find(ids.begin(), ids.end(), idOf(sevenHalf)) != ids.end();
  }
  // Both are inserted at position 0, the later one above the earlier, so with both present
  // 7.5"x10.5" stands over 8"x10".
  if (addEight)
    menu.InsertItem(0, eight, "8\"x10\"");
  if (addSevenHalf)
    menu.InsertItem(0, sevenHalf, "7.5\"x10.5\"");
  for (const char* code : {"mSz1", "mSz2", "mSz3", "mSzD", "mSz4", "mSz6", "mSz7"})
    menu.RemoveItem(CodeOf(code), false);
}

void CDV_VrimWorkspaceUI::RebuildWindowMenu()
{
  CDV_Menu* window = GetMenuById(kWindowMenu);
  if (window == nullptr)
    return;
  // Removes the old document items from the bottom up, so a removal does not shift the positions
  // still to visit.
  for (int64_t i = window->GetItemCount() - 1; i >= 0; --i)
  {
    CDV_String title;
    if (!window->GetItemText(title, i, true))
      return;
    // An item with an empty title, such as a separator, marks where the fixed part ends. One must
    // stand above the documents, or the loop would remove the whole menu.
    if (title.GetBuffer()[0] == '\0')
      break;
    window->RemoveItem(i, true);
  }
  if (m_pDataList == nullptr)
    return;
  for (int64_t i = 0; i < m_pDataList->GetDocumentCount(); ++i)
  {
    CDV_VrimDocument* document = m_pDataList->m_vecDocuments[static_cast<size_t>(i)];
    // The command code carries the document's index: the third document gets
    // kDV_SelectDocumentFirst + 2. The codes are valid only until the list changes, so the menu
    // must be rebuilt then.
    window->AppendItem(kDV_SelectDocumentFirst + i, document->m_strName.GetBuffer());
    window->CheckItem(kDV_SelectDocumentFirst + i, false, document == m_pDataList->GetCurrentDocument());
  }
}

bool CDV_VrimWorkspaceUI::RebuildRecentMenu()
{
  LoadRecentProjects();
  return true;
}

void CDV_VrimWorkspaceUI::RebuildCutterMenu()
{
  CDV_Menu* menu = GetMenuById(kCutterMenu);
  if (menu == nullptr)
    return;
  // Removes as many numbered items as the last build added; m_nCutterMenuCount therefore has to
  // match what is really in the menu.
  RemoveNumberedItems(*menu, kDV_CutterMenuFirst, m_nCutterMenuCount);
  // Cleared before the early return, so that with no cutters the count agrees with the now empty
  // list and OnCutterChoice accepts no code.
  m_nCutterMenuCount = 0;
  CDV_VrimCutterList* list = GetCutterSelection(kVrimUserCutterList);
  if (list == nullptr || list->m_vecCutters.empty())
    return;
  menu->UncheckAll();
  for (size_t i = 0; i < list->m_vecCutters.size(); ++i)
  {
    CDV_VrimCutter* cutter = list->m_vecCutters[i];
    CDV_String name;
    cutter->GetDisplayName(name);
    // The index is packed into the code here and taken out again in OnCutterChoice, so menu order
    // and list order must stay the same.
    const int64_t code = kDV_CutterMenuFirst + static_cast<int64_t>(i);
    menu->AppendItem(code, name.GetBuffer());
    menu->CheckItem(code, false, cutter == list->m_pCurrent);
  }
  m_nCutterMenuCount = static_cast<int64_t>(list->m_vecCutters.size());
}

bool CDV_VrimWorkspaceUI::OnCutterChoice(int64_t code)
{
  const int64_t index = code - kDV_CutterMenuFirst;
  // False means the code is not a cutter item and may belong to someone else. From here on the
  // result is true, even when the choice has no effect.
  if (index < 0 || index >= GetCutterMenuCount())
    return false;
  CDV_VrimCutterList* list = GetCutterSelection(kVrimUserCutterList);
  // The menu reflects the list at its last rebuild; if the list has become shorter since, the code
  // is consumed without touching a cutter.
  if (list == nullptr || index >= static_cast<int64_t>(list->m_vecCutters.size()))
    return true;
  CDV_VrimCutter* cutter = list->m_vecCutters[static_cast<size_t>(index)];
  // What the cutters hold now is written first: the chosen one is read again from its file.
  SaveAllPrefs(list);
  if (!SelectCutter(list, cutter))
    return true;
  cutter->LoadPrefs(true);
  if (CDV_Menu* menu = GetMenuById(kCutterMenu))
  {
    // Moves the mark by setting all numbered items, without rebuilding the menu from inside its
    // own command.
    for (int64_t i = 0; i < m_nCutterMenuCount; ++i)
      menu->CheckItem(kDV_CutterMenuFirst + i, false, i == index);
  }
  // The choice holds for the next start too.
  CDV_PrefsManager prefs;
  SaveUserCutters(list, prefs);
  prefs.Synchronize();
  // Comes last, when the chosen cutter is current and its preferences are loaded, since it reads
  // model, name and cut area from them.
  UpdateCutterState();
  return true;
}

void CDV_VrimWorkspaceUI::UpdateCutterState()
{
  CDV_VrimCutter* cutter = GetWorkspaceCutter();
  CDV_VrimDocument* document = GetDocument();
  CDV_Menu* menu = GetMenuById(kCutterMenu);
  // The mat takes the cutter's brand picture and origin corner (brand 0 without a cutter).
  if (GetMatView() != nullptr)
  {
    // Without a cutter the untouched default values are still handed to the mat, so nothing of the
    // previous cutter stays on it.
    SDV_MatCutterInfo info;
    if (cutter != nullptr)
    {
      info.brand = cutter->GetMatLogoKind();
      info.originKind = cutter->GetOriginCorner();
      info.family = cutter->GetCompanyId();
      info.subModel = static_cast<int32_t>(cutter->GetDeviceModelIndex());
      info.hasCutter = true;
    }
    GetMatView()->SetCutterInfo(info);
  }
  if (cutter != nullptr)
  {
    // Preferences are loaded only if they were not yet, so values already in memory are not read
    // over; OnCutterChoice forces the reading instead.
    if (!cutter->IsPrefsLoaded())
      cutter->LoadPrefs(false);
    if (document != nullptr)
      document->UpdateCutArea();
    CDV_String name;
    cutter->GetDisplayName(name);
    CDV_String title(1233);
    std::string text = title.GetBuffer();
    text += name.GetBuffer();
    text += "...";  // the item opens the cut window
    if (menu)
      menu->SetItemText(text.c_str(), DV_FourCC("zUvo"), false);
    if (GetMatView() != nullptr)
      GetMatView()->SetBrandText(name);
    // The sizes offered depend on the cutter's company and sub-model, so they are worked out anew
    // with each cutter.
    BuildMatSizeMenu();
  }
  else
  {
    CDV_String title(1037);
    if (menu)
      menu->SetItemText(title.GetBuffer(), DV_FourCC("zUvo"), false);
  }
  // Drawing and the properties come last, so they show the new cutter information and cut area.
  RedrawMat(1);
  if (CDV_VrimPropertiesUI4* properties = GetProperties())
    properties->OnCutterChanged();
  RefreshProperties();
}
