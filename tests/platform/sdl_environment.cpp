/*
 * Hands GoogleTest an SdlLibraries environment, which it owns and sets up before the first test.
 */
#include "render_support.h"

namespace {
[[maybe_unused]] testing::Environment* const kSdl =
    testing::AddGlobalTestEnvironment(new SdlLibraries);
}
