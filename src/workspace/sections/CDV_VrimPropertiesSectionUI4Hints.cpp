/*
 * Shows help pages from a folder on disk in an embedded web view and moves among them.
 * OnInitDialog binds the controls, then loads the index; after that a page is reached through
 * ShowHint by topic or LoadHintFile by name, and both end in LoadPage. The two topic maps depend
 * on the language code, so whatever changes the code must rebuild them before the next lookup.
 * ShowWorkspaceHint is the entry for the rest of the workspace and respects the section's flag,
 * while the index is loaded by force.
 */
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Hints.h"

#include <algorithm>
#include <cctype>

#include "foundation/CDV_Resources.h"
#include "workspace/sections/CDV_VrimHintPages.h"
#include "workspace/sections/CDV_VrimPropertiesSectionWindow4.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"

namespace {

// The four letters are packed with the first in the highest byte: 0x62 is 'b', 0x48 'H', 0x6F 'o',
// 0x6D 'm'.
constexpr int64_t kIdHome = 0x62486F6D;     // "bHom"
constexpr int64_t kIdBack = 0x6242616B;     // "bBak"
constexpr int64_t kIdForward = 0x62466F72;  // "bFor"
constexpr int64_t kIdPageView = 0x75486C70; // "uHlp"

std::string UpperLanguage()
{
  std::string code = GetInterfaceLanguage();
  // The cast to unsigned char is needed because toupper is undefined for negative char values;
  // "de" becomes "DE".
  for (char& c : code)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace

CDV_VrimPropertiesSectionUI4Hints::CDV_VrimPropertiesSectionUI4Hints(CDV_VrimPropertiesUI4* owner)
    : CDV_VrimPropertiesSectionUI4(owner, kVrimPropHints), m_strLanguage(UpperLanguage())
{
  BuildHintMaps(m_strLanguage, m_mapLocalized, m_mapPlain);
  ::GetHintsFolder(m_pathFolder);
}

CDV_VrimPropertiesSectionUI4Hints::~CDV_VrimPropertiesSectionUI4Hints() { DestroyLayoutItems(m_Layout); }

// The code is stored as given, without the upper-casing the constructor applies. The page in view
// stays until the next hint is shown.
void CDV_VrimPropertiesSectionUI4Hints::SetLanguageCode(const std::string& code)
{
  m_strLanguage = code;
  BuildHintMaps(m_strLanguage, m_mapLocalized, m_mapPlain);
}

bool CDV_VrimPropertiesSectionUI4Hints::OnInitDialog()
{
  m_bViewLoaded = true;
  // OnSize measures growth from this rectangle, so it is taken before the page view joins the
  // layout.
  GetClientRect(m_rcInitial);
  AttachSectionControls();
  AddLayoutItem(m_Layout, &m_HtmlHelp, 0, 0, 1, 1);
  InitSectionControls();
  if (CDV_VrimPropertiesSectionWindow4* window = GetSectionWindow())
    window->SetContentMaxSize(600, 2000);
  return true;
}

bool CDV_VrimPropertiesSectionUI4Hints::AttachSectionControls()
{
  // A height of 0 or less leaves the section height as it was.
  const int64_t height = GetHeight();
  if (height > 0)
    m_nSectionHeight = height;
  AttachControl(kIdHome, &m_buttonHome);
  AttachControl(kIdBack, &m_buttonBack);
  AttachControl(kIdForward, &m_buttonForward);
  AttachControl(kIdPageView, &m_HtmlHelp);
  return true;
}

bool CDV_VrimPropertiesSectionUI4Hints::InitSectionControls()
{
  m_buttonHome.SetImageName("browser_home.icns");
  m_buttonBack.SetImageName("browser_back.icns");
  m_buttonForward.SetImageName("browser_forward.icns");
  BuildHintMaps(m_strLanguage, m_mapLocalized, m_mapPlain);
  // Forced, because with the section's flag clear an unforced call would leave the view empty.
  ShowHint(0, nullptr, true);
  return true;
}

int64_t CDV_VrimPropertiesSectionUI4Hints::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  switch (id) {
    case kIdBack: m_HtmlHelp.GoBack(); return 1;
    case kIdForward: m_HtmlHelp.GoForward(); return 1;
    case kIdHome: ShowHomeHint(); return 1;
    default: return 0;
  }
}

int64_t CDV_VrimPropertiesSectionUI4Hints::OnSize(int64_t width, int64_t height)
{
  const int64_t initialWidth = m_rcInitial.right - m_rcInitial.left;
  const int64_t initialHeight = m_rcInitial.bottom - m_rcInitial.top;
  // The layout gets the difference from the first size: a pane that began at 300 x 400 and is now
  // 350 x 380 passes 50 and -20.
  ArrangeLayoutItems(m_Layout, width - initialWidth, height - initialHeight);
  return 0;
}

// Nothing is written back; the answer only tells whether a document is there.
bool CDV_VrimPropertiesSectionUI4Hints::ControlsToData()
{
  CDV_VrimSectionsHost* workspace = GetWorkspace();
  return workspace != nullptr && workspace->GetDocument() != nullptr;
}

bool CDV_VrimPropertiesSectionUI4Hints::ShowHint(int64_t topic, const char* anchor, bool force)
{
  // Checked before the flag, so an unknown topic answers false even when nothing would be loaded.
  // A known topic answers true even if no file is found for it.
  if (m_mapLocalized.find(topic) == m_mapLocalized.end())
    return false;
  if (!force && !GetSectionFlag())
    return true;
  CDV_Path file;
  std::string fragment;
  if (FindHintTopicFile(m_pathFolder, m_mapLocalized, m_mapPlain, topic, anchor, file, fragment))
    LoadPage(file, fragment);
  return true;
}

bool CDV_VrimPropertiesSectionUI4Hints::LoadHintFile(const std::string& name, const char* anchor)
{
  CDV_Path file;
  std::string fragment;
  return FindHintFile(m_pathFolder, name, anchor, file, fragment) && LoadPage(file, fragment);
}

bool CDV_VrimPropertiesSectionUI4Hints::LoadPage(const CDV_Path& file, const std::string& fragment)
{
  std::string address = file.GetPathString();
  // A fragment "top" on "/hints/a.html" gives "/hints/a.html#top"; an empty one adds no "#".
  if (!fragment.empty())
    address += "#" + fragment;
  return m_HtmlHelp.LoadAddress(address.c_str());
}

int64_t HintTopicOfTool(int32_t toolKind)
{
  switch (toolKind) {
    case kDV_ToolArrow: return kVrimHintSelect;
    case kDV_ToolArrowNode: return kVrimHintEditShapes;
    case kDV_ToolDraw: return kVrimHintDrawing;
    case kDV_ToolText:
    case kDV_ToolTextVert:
    case kDV_ToolTextPath:
    case kDV_ToolTextArch: return kVrimHintText;
    case kDV_ToolZoom: return kVrimHintZoomIn;
    case kDV_ToolZoomOut: return kVrimHintZoomOut;
    case kDV_ToolHand: return kVrimHintHand;
    // ShowHint answers false for -1, so a tool without a hint leaves the page in view.
    default: return -1;
  }
}

void ShowWorkspaceHint(CDV_VrimSectionsHost& workspace, int64_t topic)
{
  CDV_VrimPropertiesUI4* properties = workspace.GetProperties();
  // A workspace without the panel, or a panel without this section, is passed over quietly.
  if (CDV_VrimPropertiesSectionUI4Hints* hints = properties != nullptr ? properties->GetHintsSection() : nullptr)
    hints->ShowHint(topic, nullptr, false);
}
