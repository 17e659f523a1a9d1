/*
 * Makes relays on the heap behind opaque handles and casts a handle back to delete its relay.
 */
#include "ui/native/CDVNS_MenuActionRelay.h"

#include "ui/native/CDVNS_Menu.h"

CDV_NativeObject CreateMenuActionRelay(CDVNS_MenuActionRelay::Handler handler)
{
  return AsNativeObject(new CDVNS_MenuActionRelay(std::move(handler)));
}

void DestroyMenuActionRelay(CDV_NativeObject relay)
{
  delete qobject_cast<CDVNS_MenuActionRelay*>(AsQObject(relay));
}
