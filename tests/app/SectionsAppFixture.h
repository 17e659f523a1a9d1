// A fixture for the property sections in the running program: the program started with a private
// settings folder, a new project made from the welcome panel, and the sections reached by
// clicking their icons in the side bar's strip, as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <string>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace apptest {

// Clicks the section's icon in the side bar's strip of the running program's main window.
inline void ClickSectionIcon(AppDelegate& delegate, CDV_VrimWorkspaceDialog5* workspace,
                             CDV_VrimPropertiesSectionUI4* section)
{
  CDV_VrimPropSideBarUI_Entry* entry = workspace->GetPropSideBar()->GetEntry(section->GetKind());
  const int64_t index = entry->GetGroup()->IndexOf(entry);
  const QPoint icon(20, static_cast<int>(entry->GetGroup()->GetTop() + 22 + 42 * index + 16));
  QTest::mouseClick(delegate.GetViewController()->GetNativeControl(uitest::TagOf("uPrb")), Qt::LeftButton,
                    Qt::NoModifier, icon);
  uitest::Flush();
}

// The section's view, null until it is loaded.
inline QWidget* SectionViewOf(CDV_VrimPropertiesSectionUI4* section)
{
  CDVNS_ControllerBase* controller = section->GetNativeControllerOf();
  return controller != nullptr ? controller->PeekRootView() : nullptr;
}

class SectionsFixture : public LaunchFixture
{
protected:
  void SetUp() override
  {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    m_sSavedConfig = config != nullptr ? config : "";
    setenv("XDG_CONFIG_HOME", m_config.Str().c_str(), 1);
    LaunchFixture::SetUp();
    LaunchWithNewProject();
  }
  void TearDown() override
  {
    LaunchFixture::TearDown();
    setenv("XDG_CONFIG_HOME", m_sSavedConfig.c_str(), 1);
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().Reset();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPropertiesUI4* Properties() { return Workspace()->GetProperties(); }
  // Clicks the section's icon in the strip and answers the section.
  template <class Section>
  Section* Shown(Section* section)
  {
    ClickSectionIcon(*m_delegate, Workspace(), section);
    return section;
  }
  // The section's view, null until it is loaded.
  QWidget* View(CDV_VrimPropertiesSectionUI4* section) { return SectionViewOf(section); }
  // Whether the section's view shows in the panel.
  bool Visible(CDV_VrimPropertiesSectionUI4* section)
  {
    QWidget* view = View(section);
    return view != nullptr &&
           view->isVisibleTo(m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("vhPr")));
  }

  vrimtest::TempDir m_config;
  std::string m_sSavedConfig;
};

}  // namespace apptest
