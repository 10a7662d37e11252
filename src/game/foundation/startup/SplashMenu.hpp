#pragma once

#include "engine/core/LaunchLocal.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {

class SceneSettingsSO;

/// Fills the splash's bar: on the title picture at launch, and on the travel picture every time after.
class SplashMenu final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Routine Fill(Ref<Image> bar, Ref<Text> text) const;

    SceneSettingsSO* sceneSettings = nullptr;
    Ref<Image> fillImage;
    Ref<Text> loadingText;
    Ref<Image> nextLevelFillImage;
    Ref<Text> nextLevelLoadingText;
    Ref<Object> applicationSplash;
    Ref<Object> nextLevelSplash;

    static inline LaunchLocal<bool> _isGameOpen;
};

}  // namespace brindle
