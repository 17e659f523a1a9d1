// Helpers of the property-section tests: a section with its layout loaded offscreen, and the
// texts its fields and lists show.
#pragma once

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_MenuActionRelay.h"
#include "workspace/sections/CDV_VrimAppearanceMenus.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace sectiontest {

// The property sections' layouts declared and their menus' action relays made by the toolkit, as
// start-up does; the relays' hooks are taken away by RemoveSectionMenuRelays.
inline void InstallPropertySections()
{
  DeclarePropertySectionControllers();
  SetMenuRelayHooks({[](VrimMenuRelayHandler handler) { return CreateMenuActionRelay(std::move(handler)); },
                     [](CDV_NativeObject relay) { DestroyMenuActionRelay(relay); }});
}
inline void RemoveSectionMenuRelays()
{
  SetMenuRelayHooks({});
}

// Loads a section's layout, which binds and fills its controls.
template <class Section>
Section* Loaded(Section* section)
{
  section->CreateChildFromNib(GetAppInstance(), section->GetLayoutName(), 0, nullptr, nullptr, 0, false);
  section->GetNativeController()->GetRootView();
  return section;
}

inline std::string Text(CDV_ControlEditBox& field)
{
  CDV_String text;
  field.GetTextString(text);
  return text.GetBuffer() != nullptr ? text.GetBuffer() : "";
}

inline std::string Title(CDV_ControlDropList& list, int64_t index)
{
  const int64_t before = list.GetCurSel();
  list.SetCurSel(index);
  CDV_String title;
  list.GetCurSel(&title);
  list.SetCurSel(before);
  return title.GetBuffer() != nullptr ? title.GetBuffer() : "";
}

inline std::vector<std::string> Titles(CDV_ControlDropList& list)
{
  std::vector<std::string> out;
  for (int64_t i = 0; i < list.GetCount(); ++i)
    out.push_back(Title(list, i));
  return out;
}

}  // namespace sectiontest
