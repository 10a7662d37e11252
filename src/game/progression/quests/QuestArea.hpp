#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"
#include "game/foundation/views/ViewCondition.hpp"
#include "game/progression/quests/QuestStep.hpp"

namespace brindle {

/// Shows the running quest step, in the corner of the town and in the quest panel, and pays its prize.
class QuestArea final : public View {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(ResourceSoHandler& resourceSoHandler, IFeedbackPlayer& feedbackPlayer);
    void OnEnable() override;

    // The quest manager switches it, through `Active` and `DeActive`.
    void Show() override {}
    void Hide() override {}
    void HideInitial() override {}
    /// Shows it, now or once its tutorial is completed.
    void Active();
    void DeActive();
    void SetActiveSlider(bool active) const;

    /// Claims the step, if it is finished.
    void Take();

private:
    /// One place where the step is shown.
    struct Display {
        Ref<Image> questIcon;
        Ref<Text> infoText;
        Ref<Object> sliderParent;
        Ref<Image> slider;
        Ref<Text> sliderText;

        void Describe(Fields& fields);
    };

    void GetQuestStep(QuestStep& step);
    void SetUpdateValue() const;
    void StopWaitingForTutorial();

    Ref<CanvasGroup> canvasGroup;
    std::vector<Display> displays;
    /// The claim button takes the quest's place while the step is finished.
    Ref<Object> prizeParent;
    Ref<Object> questParent;
    AudioClip clip;
    Ref<ViewCondition> condition;

    Ref<QuestStep> _questStep;
    ResourceSO* _money = nullptr;
    IFeedbackPlayer* _feedbackPlayer = nullptr;
};

/// The running quest in large. Its prize follows the town's income, so it is priced each time it opens;
/// before any machine earns it has no price yet, and says so.
class QuestPanel final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void Show() override;

private:
    Ref<Text> prizeText;
    std::string unpricedPrize;
};

}  // namespace brindle
