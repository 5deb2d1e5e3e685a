/*
 * Walks the interface addresses and stops at the first one that counts as a network connection; a
 * failed query counts as not reachable.
 */
#include "platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

engine::NetworkReachability ProbeNetworkReachability(bool forcedOff) {
  if (forcedOff) return engine::NetworkReachability::NotReachable;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return engine::NetworkReachability::NotReachable;
  bool reachable = false;
  for (ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
    // An interface without an address may be listed with a null ifa_addr.
    if (!i->ifa_addr) continue;
    int family = i->ifa_addr->sa_family;
    // Link-level entries are skipped, so an interface needs an IP address to count.
    if (family != AF_INET && family != AF_INET6) continue;
    unsigned flags = i->ifa_flags;
    reachable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return reachable ? engine::NetworkReachability::ViaLocalArea
                   : engine::NetworkReachability::NotReachable;
}

}  // namespace platform
