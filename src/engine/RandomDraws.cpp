/*
 * Looks up the Engine's source once, at construction; later draws reuse it.
 */
#include "engine/RandomDraws.h"

#include "engine/Engine.h"

namespace engine {

RandomDraws::RandomDraws() : RandomDraws(Engine::current().random()) {}

}  // namespace engine
