#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class IViewController;
class ResourceSO;

/// Put into a scene, it shows in the log whether injection and the save reach that scene.
class DITester final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IViewController& viewController);
    void Start() override;

private:
    ResourceSO* resourceSo = nullptr;
    IViewController* _viewController = nullptr;
};

}  // namespace brindle
