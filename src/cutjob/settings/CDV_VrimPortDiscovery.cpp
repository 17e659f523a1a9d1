/*
 * Holds the one set of port services for the process and chooses the enumerator that lists ports.
 */
#include "cutjob/settings/CDV_VrimPortDiscovery.h"

#include "transport/CDV_PortListing.h"

namespace {

// The system's ports: libusb, /sys/class/tty and the printer queues.
class SystemPortEnumerator : public CDV_VrimPortEnumerator
{
public:
  // The leading :: is needed: without it the call would find this method and recurse without end.
  bool ListPorts(CDV_VrimDevicePortList& list, uint32_t kind) override { return ::ListPorts(list, kind); }
};

}  // namespace

CDV_VrimPortDiscoveryServices& GetPortDiscoveryServices()
{
  static CDV_VrimPortDiscoveryServices services;
  return services;
}

CDV_VrimPortEnumerator& GetPortEnumerator()
{
  static SystemPortEnumerator system;
  // Looked up on each call, so a later install takes effect at once.
  CDV_VrimPortEnumerator* installed = GetPortDiscoveryServices().m_pEnumerator;
  return installed ? *installed : system;
}
