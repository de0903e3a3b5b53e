/*
 * Removes the whole object the glove sits on, not just this component.
 */
#include "game/saber/Glove.h"

#include "engine/core/Engine.h"

void Glove::Destroy() {
    engine::Destroy(&gameObject());
}
