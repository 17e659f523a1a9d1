// The project information window: four tabs over the current document. Notes holds the
// project's title, author, e-mail, website and notes (written to the document only on OK);
// Colours, Fonts and Rhinestones count the colours of the shapes, the characters of each font and
// the stones of each colour and size, for one page or for all pages. A page's counts are made
// when the page is first shown and kept while the window is open; the all-pages counts are the
// sums of the pages'.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlListView.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlTab.h"
#include "ui/CDV_ControlTextViewBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"

class CDV_VrimDocument;
class CDV_VrimPage;
class CDV_VrimProjectInfoPane_Rhinestones;
class CDV_VrimWorkspaceUI;

inline constexpr const char* kVrimProjectInfoWindowClass = "CDVNS_VrimProjectInfoWindowController";
inline constexpr int64_t kVrimProjectInfoDialogId = 2200;
inline constexpr const char* kVrimProjectInfoNotesView = "CDVNS_VrimProjectInfoNotesViewController";
inline constexpr const char* kVrimProjectInfoColorsView = "CDVNS_VrimProjectInfoColorsViewController";
inline constexpr const char* kVrimProjectInfoFontsView = "CDVNS_VrimProjectInfoFontsViewController";

// The notes tab: the five fields of the document's project notes.
class CDV_VrimProjectInfoPane_Notes : public CDV_Dialog
{
public:
  explicit CDV_VrimProjectInfoPane_Notes(CDV_VrimDocument* document) : m_pDocument(document) {}
  bool OnInitDialog() override { return AttachControls(); }
  bool AttachControls() override;
  void DataToControls() override;
  // The five texts go back into the document; true.
  bool ControlsToData() override;

  CDV_ControlEditBox m_editTitle, m_editAuthor, m_editEmail, m_editWebsite;
  CDV_ControlTextViewBox m_editNotes;

private:
  CDV_VrimDocument* m_pDocument;  // not owned
};

// A counting tab: the page pop-up (all pages, then the pages), the list and the total. A count is
// an ordered map from a key (the font's name, or the colour's packed value as eight hexadecimal
// digits, which sort as the values do) to its number.
class CDV_VrimProjectInfoCountPane : public CDV_Dialog
{
public:
  using Counts = std::map<std::string, int64_t>;

  explicit CDV_VrimProjectInfoCountPane(CDV_VrimDocument* document) : m_pDocument(document) {}
  bool OnInitDialog() override;
  bool AttachControls() override;
  // The two columns and the page pop-up.
  bool InitControls() override;
  // The current page's entry, counted anew.
  void DataToControls() override;
  bool ControlsToData() override { return true; }
  // 'mPag': the chosen page's counts (entry 0: all pages).
  int64_t OnCommand(int64_t id, int64_t* result) override;

  void ShowCounts(const Counts& counts);
  int64_t GetCountRuns() const { return m_nCountRuns; }

  CDV_ControlDropList m_comboPages;
  CDV_ControlStaticText m_staticTotal;
  CDV_ControlListView m_list;

protected:
  // The page's counts (added to `out`).
  virtual void CountPage(CDV_VrimPage* page, Counts& out) = 0;
  // The first column's title and the second's.
  virtual std::string FirstColumnTitle() const = 0;
  virtual const char* SecondColumnTitle() const = 0;
  // The first cell's text of a key.
  virtual std::string KeyText(const std::string& key) const { return key; }
  // The swatch colour of a key (0x00BBGGRR), or -1 for none.
  virtual int64_t KeySwatch(const std::string& key) const
  {
    (void)key;
    return -1;
  }

private:
  const Counts& CountsOf(CDV_VrimPage* page);

  CDV_VrimDocument* m_pDocument;  // not owned
  std::map<CDV_VrimPage*, std::unique_ptr<Counts>> m_pageCounts;
  std::unique_ptr<Counts> m_pAllPages;
  std::vector<std::unique_ptr<CDV_DrawContext>> m_vSwatches;
  int64_t m_nCountRuns = 0;
};

class CDV_VrimProjectInfoPane_Fonts : public CDV_VrimProjectInfoCountPane
{
public:
  using CDV_VrimProjectInfoCountPane::CDV_VrimProjectInfoCountPane;

protected:
  void CountPage(CDV_VrimPage* page, Counts& out) override;
  std::string FirstColumnTitle() const override;
  const char* SecondColumnTitle() const override { return "Characters"; }
};

class CDV_VrimProjectInfoPane_Colors : public CDV_VrimProjectInfoCountPane
{
public:
  using CDV_VrimProjectInfoCountPane::CDV_VrimProjectInfoCountPane;
  // The key of a packed colour (0xFFBBGGRR) and back.
  static std::string KeyOf(uint32_t packed);
  static uint32_t PackedOf(const std::string& key);

protected:
  void CountPage(CDV_VrimPage* page, Counts& out) override;
  std::string FirstColumnTitle() const override;
  const char* SecondColumnTitle() const override { return "Shapes"; }
  // "RR GG BB" in hexadecimal.
  std::string KeyText(const std::string& key) const override;
  int64_t KeySwatch(const std::string& key) const override;
};

class CDV_VrimProjectInfoDialog : public CDV_Dialog
{
public:
  CDV_VrimProjectInfoDialog(CDV_VrimWorkspaceUI* workspace, CDV_VrimDocument* document);
  ~CDV_VrimProjectInfoDialog() override;

  // Binds the tab control, makes the four tabs (notes, colours, fonts, rhinestones), selects the
  // first and shows the document.
  bool OnInitDialog() override;
  bool AttachControls() override;
  void DataToControls() override;
  // Every tab in order; false at the first that refuses.
  bool ControlsToData() override;
  // OK: the notes go to the document, the side bar's Document entry follows them, and the
  // window ends; Cancel ends it with nothing stored.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  CDV_ControlTab& GetTab() { return m_controlTab; }
  CDV_VrimProjectInfoPane_Notes& GetNotes() { return *m_pNotes; }
  CDV_VrimProjectInfoPane_Fonts& GetFonts() { return *m_pFonts; }
  CDV_VrimProjectInfoPane_Colors& GetColors() { return *m_pColors; }
  CDV_VrimProjectInfoPane_Rhinestones& GetRhinestones() { return *m_pRhinestones; }

private:
  CDV_VrimWorkspaceUI* m_pWorkspace;  // not owned
  CDV_VrimDocument* m_pDocument;      // not owned
  CDV_ControlTab m_controlTab;
  std::unique_ptr<CDV_VrimProjectInfoPane_Notes> m_pNotes;
  std::unique_ptr<CDV_VrimProjectInfoPane_Fonts> m_pFonts;
  std::unique_ptr<CDV_VrimProjectInfoPane_Rhinestones> m_pRhinestones;
  std::unique_ptr<CDV_VrimProjectInfoPane_Colors> m_pColors;
};

// (Whether the project notes hold anything, HasProjectNotes, is the side bar's.)
// Makes the window's and its panes' controllers known to the window layer.
void DeclareProjectInfoControllers();
