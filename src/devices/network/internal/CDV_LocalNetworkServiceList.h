// The list of local network services that a server keeps: append, remove by name and host,
// find by name. Names and hosts are compared byte for byte (letter case counts), and the
// first entry that matches is the one taken.
#pragma once

#include <vector>

class CDV_LocalNetworkService;
class CDV_String;

using CDV_LocalNetworkServiceList = std::vector<CDV_LocalNetworkService*>;

// Appends the service (the list owns it from now on); false, with nothing added, for null.
bool AddLocalNetworkService(CDV_LocalNetworkServiceList& list, CDV_LocalNetworkService* service);
// Deletes the first entry whose name and then host equal these and closes the gap; false when
// no entry matches.
bool RemoveLocalNetworkService(CDV_LocalNetworkServiceList& list, const CDV_String& name,
                               const CDV_String& host);
// The first entry whose name equals the text, or null; the list keeps it.
CDV_LocalNetworkService* FindLocalNetworkService(const CDV_LocalNetworkServiceList& list,
                                                 const CDV_String& name);
