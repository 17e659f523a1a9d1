// The Hints section: short help pages for what the user is doing, shown from the hints folder in
// the interface language when a translated page exists, with home, back and forward buttons.
// The panel neither refreshes nor switches it off with the other sections.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_LayoutItems.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"

class CDV_VrimPropertiesSectionUI4Hints : public CDV_VrimPropertiesSectionUI4
{
public:
  explicit CDV_VrimPropertiesSectionUI4Hints(CDV_VrimPropertiesUI4* owner);
  ~CDV_VrimPropertiesSectionUI4Hints() override;

  // Records the pane's size, binds the controls (the height becomes the layout's), lets the page
  // view stretch with the pane, finds the hints folder, builds the maps and shows the index;
  // the floating window may grow to 600 x 2000.
  bool OnInitDialog() override;
  bool AttachSectionControls() override;
  bool InitSectionControls() override;
  // "bHom" the index, "bBak" back, "bFor" forward; 1 for these.
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // The page view follows the pane's size.
  int64_t OnSize(int64_t width, int64_t height) override;
  void DataToControls() override {}
  bool ControlsToData() override;

  // Shows the page of a topic (0 to 21): the translated page, else the English one; false for a
  // topic outside the maps (the page stays). Unless forced, a section whose flag is clear
  // answers true and loads nothing. An anchor beginning with "_" selects a variant page; any
  // other anchor is the place on the page.
  bool ShowHint(int64_t topic, const char* anchor = nullptr, bool force = false);
  bool ShowHomeHint() { return ShowHint(0, nullptr, true); }
  // Loads the page of that name from the hints folder; false when it does not exist.
  bool LoadHintFile(const std::string& name, const char* anchor);

  // Another hints folder or language (the maps are rebuilt).
  void SetHintsFolder(const CDV_Path& folder) { m_pathFolder = folder; }
  const CDV_Path& GetHintsFolder() const { return m_pathFolder; }
  void SetLanguageCode(const std::string& code);
  // The file the page view shows; empty when none.
  std::string GetShownFile() { return m_HtmlHelp.GetCurrentFile(); }

  CDV_ControlButton m_buttonHome, m_buttonBack, m_buttonForward;
  CDV_ControlWebBrowser m_HtmlHelp;

private:
  // The file in the page view, at the fragment when there is one.
  bool LoadPage(const CDV_Path& file, const std::string& fragment);

  std::map<int64_t, std::string> m_mapLocalized;
  std::map<int64_t, std::string> m_mapPlain;
  std::string m_strLanguage;
  CDV_Path m_pathFolder;
  DV_RECT m_rcInitial;
  CDV_LayoutList m_Layout;
};

// The hint topic of a tool kind: select 1, node editing 2, drawing 3, the text tools 4, zoom in
// 5, zoom out 6, the hand 7; -1 for the tools without a hint.
int64_t HintTopicOfTool(int32_t toolKind);
// Shows the topic in the workspace's hints section (not forced).
void ShowWorkspaceHint(CDV_VrimSectionsHost& workspace, int64_t topic);
