#pragma once

#include "platform/DesktopRewardedAdService.h"

namespace platform {

// Shows the game's own ad over the active scene of the running engine; with no scene the ad
// closes at once without a reward.
DesktopRewardedAdService::Presenter HouseAdPresenter();

}  // namespace platform
