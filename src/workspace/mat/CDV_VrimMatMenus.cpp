// The mat view's two context menus: the document menu for a secondary click on the mat or an
// empty selection, the object menu while objects are selected.
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "ui/CDV_Dialog.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace {

// Builds the mat view's popup menus on demand, sets their check marks and enabled items from the
// current state, and passes the chosen command to the owner. The menus share m_Menus under the
// indices below: two are attached to dialog resources, the others are submenus taken out of those
// two. Both Show methods load through the owner's window if loading has not succeeded yet, refresh
// the items, then open the popup with SendCommand as its listener.
enum : int
{
  kMenuDocument = 0,
  kMenuObject = 1,
  kMenuMatSizes = 2,
  kMenuOrientation = 3,
  kMenuMaterialSizes = 4,
  kMenuUnits = 5,
  kMenuPathOperations = 6,
};

}  // namespace

bool CDV_VrimControlMatUI::LoadContextMenus(CDV_Dialog* window)
{
  if (m_bMenusLoaded)
    return true;
  if (!window)
    return false;
  CDV_AppInstance* instance = GetAppInstance();
  CDV_Menu& document = m_Menus[kMenuDocument];
  CDV_Menu& object = m_Menus[kMenuObject];
  if (!document.AttachToDialog(instance, "IDR_CMENU_DOCUMENT", window) ||
      !object.AttachToDialog(instance, "IDR_CMENU_OBJECT", window)) {
    // If either resource fails, both menus are released and m_bMenusLoaded stays false, so the
    // next request starts from nothing instead of from one attached menu.
    document.ReleaseNative();
    object.ReleaseNative();
    return false;
  }
  // Submenus are taken by position while the document menu still has all its entries. With entry 2
  // removed first, the entry at 15 would move to 14 and the units lookup would hit its neighbour.
  document.GetSubMenu(0, m_Menus[kMenuMatSizes]);
  document.GetSubMenu(1, m_Menus[kMenuOrientation]);
  document.GetSubMenu(2, m_Menus[kMenuMaterialSizes]);
  document.GetSubMenu(15, m_Menus[kMenuUnits]);
  object.GetSubMenu(3, m_Menus[kMenuPathOperations]);
  // The material sizes are chosen in the page's settings, not here; the smallest mat either.
  document.RemoveItem(2, true);
  m_Menus[kMenuMaterialSizes].ReleaseNative();
  m_Menus[kMenuMatSizes].RemoveItem(DV_FourCC("mSz1"), false);
  if (m_pOwner)
    m_pOwner->LabelMatSizeMenu(m_Menus[kMenuMatSizes]);
  m_bMenusLoaded = true;
  return true;
}

int64_t CDV_VrimControlMatUI::SendCommand(int64_t code)
{
  // Without an owner the command is dropped and the result is 0.
  return m_pOwner ? m_pOwner->OnMatMenuCommand(code) : 0;
}

void CDV_VrimControlMatUI::ShowDocumentMenu(int64_t x, int64_t y)
{
  if (!m_bMenusLoaded && m_pOwner)
    LoadContextMenus(m_pOwner->GetMatMenuWindow());
  CDV_Menu& menu = m_Menus[kMenuDocument];
  // Check marks are set again before the popup opens, because the setting and the orientation may
  // have changed since the last one.
  menu.CheckItem(DV_FourCC("mSrl"), false, ApplicationSettings().GetBool("show_rulers"));
  if (CDV_VrimDocument* document = GetDocument()) {
    m_Menus[kMenuOrientation].CheckItem(DV_FourCC("mMoH"), false, document->m_nOrientation == kVrimOrientationHorizontal);
    m_Menus[kMenuOrientation].CheckItem(DV_FourCC("mMoV"), false, document->m_nOrientation == kVrimOrientationVertical);
  }
  if (m_pOwner)
  {
    m_pOwner->CheckMatMenuItems(&m_Menus[kMenuMatSizes], &m_Menus[kMenuUnits]);
    m_pOwner->DisableUnbuiltMatItems(&menu);
  }
  // The native view is the visible area: client points are its own.
  menu.TrackPopupMenu(x, y, CDV_Menu::Listener::Bind(this, &CDV_VrimControlMatUI::SendCommand), 0,
                      m_pPeer ? m_pPeer->GetNativeView() : nullptr, nullptr);
}

void CDV_VrimControlMatUI::ShowObjectMenu(int64_t x, int64_t y)
{
  CDV_VrimSelection* selection = GetSelection();
  if (!selection)
    return;
  if (!m_bMenusLoaded && m_pOwner)
    LoadContextMenus(m_pOwner->GetMatMenuWindow());
  CDV_Menu& menu = m_Menus[kMenuObject];
  // One group among the objects is enough; null entries are passed over.
  bool holdsGroup = false;
  for (CDV_VrimObject* object : selection->GetObjects())
    holdsGroup = holdsGroup || (object && object->IsGroup());
  menu.EnableItem(DV_FourCC("mObg"), false, selection->CountLeafObjects(nullptr) > 1);
  menu.EnableItem(DV_FourCC("mObu"), false, holdsGroup);
  if (m_pOwner)
  {
    m_pOwner->EnableMatPathItems(&m_Menus[kMenuPathOperations]);
    m_pOwner->DisableUnbuiltMatItems(&menu);
  }
  menu.TrackPopupMenu(x, y, CDV_Menu::Listener::Bind(this, &CDV_VrimControlMatUI::SendCommand), 0,
                      m_pPeer ? m_pPeer->GetNativeView() : nullptr, nullptr);
}
