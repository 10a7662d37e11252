#pragma once

#include "engine/scene/Container.hpp"

namespace brindle {

class CameraShaker;
class ZombieHuntManager;

/// Binds the single instances of the hunt, for as long as its scene is loaded.
class ZombieHuntInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<ZombieHuntManager> manager;
    Ref<CameraShaker> shaker;
};

}  // namespace brindle
