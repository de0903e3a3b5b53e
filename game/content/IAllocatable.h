#pragma once

namespace Orvo::Game {

// A reward that can be granted to the player.
class IAllocatable {
public:
    virtual ~IAllocatable() = default;
    virtual void Allocate() = 0;
};

}  // namespace Orvo::Game
