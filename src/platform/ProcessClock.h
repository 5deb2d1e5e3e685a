#pragma once

namespace platform {

// Seconds since this process was started, by the kernel's account (libraries loaded before main
// included); negative when the system does not tell.
double SecondsSinceProcessStart();

}  // namespace platform
