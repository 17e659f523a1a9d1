/*
 * Adds, removes and finds peer records in a list of raw pointers that owns its records, since
 * removal also deletes them.
 */
#include "devices/network/internal/CDV_LocalNetworkServiceList.h"

#include "devices/network/CDV_LocalNetworkServer.h"
#include "foundation/CDV_String.h"

bool AddLocalNetworkService(CDV_LocalNetworkServiceList& list, CDV_LocalNetworkService* service)
{
  if (!service)
    return false;
  list.push_back(service);
  return true;
}

bool RemoveLocalNetworkService(CDV_LocalNetworkServiceList& list, const CDV_String& name,
                               const CDV_String& host)
{
  for (auto at = list.begin(); at != list.end(); ++at)
  {
    CDV_LocalNetworkService* service = *at;
    if (service->m_Name.IsEqual(name, 1) && service->m_Host.IsEqual(host, 1))
    {
      // The entry leaves the list before its record is deleted, and the loop must end here because
      // erase has invalidated the iterator. Further records with the same name and host stay.
      list.erase(at);
      delete service;
      return true;
    }
  }
  return false;
}

CDV_LocalNetworkService* FindLocalNetworkService(const CDV_LocalNetworkServiceList& list,
                                                 const CDV_String& name)
{
  for (CDV_LocalNetworkService* service : list)
    if (service->m_Name.IsEqualCString(name.GetBuffer(), 1))
      return service;
  return nullptr;
}
