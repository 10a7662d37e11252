/*
 * Shows one of two splash pictures and fills its bar by elapsed time, not by how far loading has
 * come. `Start` chooses by `_isGameOpen`, which all instances share, and runs `Fill` on the bar
 * and text of the chosen picture.
 */
#include "game/foundation/startup/SplashMenu.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"

namespace brindle {
namespace {

constexpr float kFullBarSeconds = 1;

}  // namespace

void SplashMenu::Describe(Fields& fields) {
    fields.Required("sceneSettings", sceneSettings);
    fields.Required("fillImage", fillImage);
    fields.Required("loadingText", loadingText);
    fields.Required("nextLevelFillImage", nextLevelFillImage);
    fields.Required("nextLevelLoadingText", nextLevelLoadingText);
    fields.Required("applicationSplash", applicationSplash);
    fields.Required("nextLevelSplash", nextLevelSplash);
}

void SplashMenu::Start() {
    const bool isTravelling = std::exchange(*_isGameOpen, true);
    applicationSplash->SetActive(!isTravelling);
    nextLevelSplash->SetActive(isTravelling);
    StartRoutine(isTravelling ? Fill(nextLevelFillImage, nextLevelLoadingText)
                              : Fill(fillImage, loadingText));
}

Routine SplashMenu::Fill(Ref<Image> bar, Ref<Text> text) const {
    // The bar is timed to fill one second early: a splash of 3 seconds leaves 2 for filling. At 1
    // second or less the loop never runs, which also avoids dividing by zero.
    const float total = sceneSettings->SplashScreenLoadingTime() - kFullBarSeconds;
    for (float elapsed = 0; elapsed < total;) {
        elapsed += Clock::Delta();
        // The last step usually overshoots, and the clamp makes it end on exactly 100%: 2.01 of 2
        // seconds counts as 1.
        const float ratio = Clamp01(elapsed / total);
        bar->SetFillAmount(ratio);
        text->SetText(fmt::format("{}%", static_cast<int>(ratio * 100)));
        co_await NextFrame();
    }
}

}  // namespace brindle
