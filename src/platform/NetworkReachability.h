#pragma once

#include "engine/Device.h"

namespace platform {

// Whether the machine can reach a network: an interface other than loopback is up and has an
// address. forcedOff (a setting) reports "not reachable" whatever the interfaces say.
engine::NetworkReachability ProbeNetworkReachability(bool forcedOff = false);

}  // namespace platform
