/*
 * Registers no peer and reports that by returning false.
 */
#include "ui/native/web/CDVNS_WebEngine.h"

bool RegisterWebEngineControlPeer()
{
  return false;
}
