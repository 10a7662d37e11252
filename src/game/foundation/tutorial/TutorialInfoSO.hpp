#pragma once

#include <vector>

#include "engine/scene/Asset.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

/// One tutorial: its steps, and the saved flag that much of the game waits for. The flag is saved under the
/// asset's name, so renaming the asset plays the tutorial again.
class TutorialInfoSO final : public Asset {
public:
    /// After the flag is stored.
    Event<> OnCompletedQuest;

    void Describe(Fields& fields) override;

    const std::string& Id() const { return id; }
    const std::vector<Template>& TutorialSteps() const { return tutorialSteps; }

    bool CompletedTutorial() const;
    void SetCompletedTutorial(bool completed);

private:
    std::string SaveKey() const { return Name() + "_CompletedQuest"; }

    std::string id;
    std::vector<Template> tutorialSteps;
    Sprite icon;
    std::string displayName;
};

}  // namespace brindle
