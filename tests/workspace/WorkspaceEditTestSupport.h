// Shared pieces of the edit, text-entry and placement tests: a workspace over one document of
// one page with the page selection installed, a clipboard held in memory, private folders and
// a fake text model behind the workspace's text hooks.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "MatViewTestSupport.h"
#include "document/SelectionTestSupport.h"
#include "foundation/CDV_Clipboard.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_PrefsManager.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "support/TestSupport.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/sections/CDV_VrimWorkspaceFontLists.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"

namespace wsedit {

// A workspace that records what the commands hand to the parts not built here.
class EditWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  std::vector<std::string> m_vImported;       // image files handed to the import
  std::vector<bool> m_vImportedExisted;       // whether each existed at the import
  std::vector<int64_t> m_vFillQuestions;      // copies asked about
  bool m_bFillAnswer = false;
  std::vector<std::string> m_vViewNotices;    // "list index added"
  std::vector<std::string> m_vFilterImports;  // "filter path"
  int m_nRedraws = 0;

  int64_t ImportImageFile(const CDV_Path& path) override
  {
    m_vImported.push_back(path.GetPathString());
    m_vImportedExisted.push_back(path.FileExists());
    return 0;
  }
  bool ConfirmPasteFill(int64_t copies) override
  {
    m_vFillQuestions.push_back(copies);
    return m_bFillAnswer;
  }
  // Font application: the library font view's entries shown and the property refreshes.
  std::vector<int64_t> m_vLibraryFonts;
  int m_nPropertyRefreshes = 0;
  void ShowFontInLibrary(int64_t index) override { m_vLibraryFonts.push_back(index); }
  void RefreshProperties() override { ++m_nPropertyRefreshes; }
  int64_t NotifyFontListViews(int list, int64_t index, bool added) override
  {
    m_vViewNotices.push_back(std::to_string(list) + " " + std::to_string(index) + (added ? " added" : " removed"));
    return 0;
  }
  bool ImportWithFilter(const CDV_Path& path, const char* filter) override
  {
    m_vFilterImports.push_back(std::string(filter) + " " + path.GetFileName());
    return true;
  }
  void RedrawMat(int64_t) override { ++m_nRedraws; }
};

// A text model for the text hooks: each text object (kind 8) has its characters, its chosen
// range and a caret; glyphs are typed at the caret.
struct FakeTexts
{
  struct Text
  {
    std::u32string characters;
    int64_t start = 0, end = 0;
    int64_t caret = 0;
  };
  std::map<const CDV_VrimObject*, Text> texts;
  std::vector<uint32_t> typed;
  int deletedBackward = 0;
  int deletedForward = 0;
  std::string font = "Serif";
  CDV_VrimPage* page = nullptr;

  CDV_VrimObject* NewText(const std::u32string& characters)
  {
    auto* text = new CDV_VrimObject();
    text->m_nKind = kVrimKindText;
    texts[text].characters = characters;
    return text;
  }
  void Install()
  {
    CDV_VrimWorkspaceTextHooks& h = GetWorkspaceTextHooks();
    h = CDV_VrimWorkspaceTextHooks();
    h.newGlyph = [this](uint32_t code, int) {
      auto* glyph = new CDV_VrimObject();
      glyph->m_nKind = kVrimKindGlyph;
      glyph->SetRare(&CDV_VrimObjectRareFields::m_nKindExtra, static_cast<int32_t>(code));
      return glyph;
    };
    h.getGlyphFont = [this](const CDV_VrimObject*) { return font; };
    h.getCharacters = [this](CDV_VrimObject* text, std::u32string& out) {
      auto it = texts.find(text);
      if (it == texts.end())
        return false;
      out = it->second.characters;
      return true;
    };
    h.getCharacterRange = [this](CDV_VrimObject* text, int64_t& s, int64_t& e) {
      s = texts[text].start, e = texts[text].end;
    };
    h.setCaret = [this](CDV_VrimObject* text, int64_t index) { texts[text].caret = index; };
    h.deleteCharacter = [this](CDV_VrimObject* text, int direction, CDV_UndoAction*) {
      Text& t = texts[text];
      if (direction == 1) {
        if (t.caret == 0)
          return false;
        t.characters.erase(static_cast<size_t>(--t.caret), 1);
        ++deletedBackward;
      } else {
        if (t.caret >= static_cast<int64_t>(t.characters.size()))
          return false;
        t.characters.erase(static_cast<size_t>(t.caret), 1);
        ++deletedForward;
      }
      return true;
    };
    // A glyph goes into the selected text at its caret (the model keeps only its character).
    GetDocumentHooks().addGlyph = [this](CDV_VrimPage* p, CDV_VrimObject* glyph, int, CDV_UndoAction*) {
      CDV_VrimObject* text = p->GetSelectedText();
      if (!text)
        return false;
      Text& t = texts[text];
      const uint32_t code = static_cast<uint32_t>(glyph->Rare().m_nKindExtra);
      t.characters.insert(static_cast<size_t>(t.caret++), 1, static_cast<char32_t>(code));
      typed.push_back(code);
      delete glyph;
      AddChangeCount(1);
      return true;
    };
    GetDocumentHooks().getSingleText = [](CDV_VrimSelection* selection) -> CDV_VrimObject* {
      const auto& objects = selection->GetObjects();
      if (objects.size() == 1 && objects[0]->m_nKind == kVrimKindText)
        return objects[0];
      return nullptr;
    };
  }
  ~FakeTexts() { GetWorkspaceTextHooks() = CDV_VrimWorkspaceTextHooks(); }
};

// A mat view of 12 x 12 inches laid out over the document, handed to the workspace for the
// test's lifetime.
struct WorkspaceMat
{
  WorkspaceMat(CDV_VrimWorkspaceUI& workspace, CDV_VrimDocument* document) : m_workspace(workspace)
  {
    owner.m_pDocument = document;
    view.SetPeer(&peer);
    view.SetMatSize(0, 12, 12);
    view.FitDocument();
    workspace.SetMatView(&view);
    view.GetPlacementPoint(placementX, placementY);
  }
  ~WorkspaceMat() { m_workspace.SetMatView(nullptr); }
  WorkspaceMat(const WorkspaceMat&) = delete;
  WorkspaceMat& operator=(const WorkspaceMat&) = delete;

  CDV_VrimWorkspaceUI& m_workspace;
  mattest::FakeOwner owner;
  mattest::FakePeer peer;
  CDV_VrimControlMat view{&owner};
  double placementX = 0.0, placementY = 0.0;
};

// Documents made after Install get an undo manager that writes real undo files (the selection
// hooks of the test put the document hooks back).
struct ScopedUndoFiles
{
  void Install()
  {
    InstallUndoHooks();
    InstallJurnUndoIO();
  }
  ~ScopedUndoFiles() { SetUndoElementIOFactory(nullptr); }
};

// A workspace with one document of one page (page selection installed) and an in-memory
// clipboard; the folders of the run are private to the test.
class WorkspaceEditTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    SetClipboardBackend(&m_clipboard);
    m_texts.Install();
    m_pDocument = new CDV_VrimDocument(m_workspace.GetDataList());
    m_pDocument->AddPage(new CDV_VrimPage(m_pDocument));
    m_workspace.GetDataList()->AddDocument(m_pDocument, 0);
  }
  void TearDown() override
  {
    SetClipboardBackend(nullptr);
    ApplicationSettings().ApplyDefaults();
    CDV_PrefsManager::ResetAllForTesting();
  }
  CDV_VrimPage* Page() { return m_workspace.GetCurrentPage(); }
  CDV_VrimSelection* Sel() { return Page()->GetSelection(); }
  // A rectangle on the page, selected when asked.
  CDV_VrimObject* AddRect(const char* name, double l, double t, double w, double h, bool select)
  {
    CDV_VrimObject* o = vrimseltest::NewRect(l, t, w, h);
    o->SetName(name);
    Page()->AddObject(o, 0, nullptr);
    if (select)
      Sel()->AddObject(o, false, false);
    return o;
  }
  std::vector<CDV_VrimObject*> TopLevel()
  {
    std::vector<CDV_VrimObject*> out;
    CDV_VrimObject* root = Page()->GetRoot();
    for (int64_t i = 0; i < root->GetChildCount(); ++i)
      out.push_back(root->GetChild(i));
    return out;
  }
  static std::string Name(const CDV_VrimObject* o) { return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : ""; }
  static double Left(CDV_VrimObject* o) { return o->GetBounds().minX / g_dUnitsPerInch; }
  static double Top(CDV_VrimObject* o) { return o->GetBounds().minY / g_dUnitsPerInch; }

  vrimtest::TempDir m_home;
  vrimtest::ScopedEnv m_homeEnv{"HOME", m_home.Str()};
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.File("config")};
  vrimtest::ScopedEnv m_data{"XDG_DATA_HOME", m_home.File("data")};
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.File("cache")};
  vrimseltest::ScopedSelectionHooks m_hooks;
  CDV_HeadlessClipboard m_clipboard;
  FakeTexts m_texts;
  EditWorkspace m_workspace;
  CDV_VrimDocument* m_pDocument = nullptr;
};

}  // namespace wsedit
