/*
 * Mirrors the running quest step on its displays and pays out when it is claimed. A step arrives
 * through OnInitializedQuestStep, and from then on each change in its progress redraws the bars,
 * the texts and the claim button. Visibility goes separately: the quest manager calls Active or
 * DeActive, and Active may have to wait for a tutorial. QuestPanel prices the same prize when it
 * opens.
 */
#include "game/progression/quests/QuestArea.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/tutorial/TutorialInfoSO.hpp"

namespace brindle {
namespace {

constexpr float kClaimVolume = 0.5F;

}  // namespace

void QuestArea::Display::Describe(Fields& fields) {
    fields.Required("questIcon", questIcon);
    fields.Required("infoText", infoText);
    fields.Required("sliderParent", sliderParent);
    fields.Required("slider", slider);
    fields.Required("sliderText", sliderText);
}

void QuestArea::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("displays", displays);
    fields.Required("prizeParent", prizeParent);
    fields.Required("questParent", questParent);
    fields.Required("clip", clip);
    fields.Required("condition", condition);
}

void QuestArea::Expose(Operations& operations) {
    operations.Add("Take", this, &QuestArea::Take);
}

void QuestArea::Construct(ResourceSoHandler& resourceSoHandler, IFeedbackPlayer& feedbackPlayer) {
    _money = resourceSoHandler.moneyResourceSo;
    _feedbackPlayer = &feedbackPlayer;
}

void QuestArea::OnEnable() {
    ListenWhileEnabled(QuestEvents::OnInitializedQuestStep, &QuestArea::GetQuestStep);
}

void QuestArea::Active() {
    // Active runs again each time the quests are rebuilt, so an earlier subscription is dropped
    // first; otherwise they would pile up on the tutorial.
    StopWaitingForTutorial();
    if (condition->MeetCondition()) {
        BrindleExtensions::Activate(*canvasGroup);
    } else {
        // Active is its own handler: once the tutorial is completed it runs again and asks the
        // condition anew.
        condition->Condition()->OnCompletedQuest.Add(this, &QuestArea::Active);
        BrindleExtensions::Deactivate(*canvasGroup);
    }
    // The bars come back by default. When TryLoadQuests starts the last quest, it hides them after
    // this call, so that order matters.
    SetActiveSlider(true);
}

void QuestArea::DeActive() {
    StopWaitingForTutorial();
    BrindleExtensions::Deactivate(*canvasGroup);
    SetActiveSlider(true);
}

void QuestArea::StopWaitingForTutorial() {
    if (TutorialInfoSO* tutorial = condition->Condition()) tutorial->OnCompletedQuest.RemoveAll(*this);
}

void QuestArea::SetActiveSlider(bool active) const {
    for (const Display& display : displays) display.sliderParent->SetActive(active);
}

void QuestArea::GetQuestStep(QuestStep& step) {
    _questStep = &step;
    ListenWhileEnabled(step.OnCurrentChanged, &QuestArea::SetUpdateValue);
    for (const Display& display : displays) {
        display.questIcon->SetSprite(step.QuestInfo().Icon());
        display.infoText->SetText(step.Description());
    }
    // Drawn at once, because a step loads its saved progress only after its initial delay; until
    // then the count reads zero.
    SetUpdateValue();
}

void QuestArea::SetUpdateValue() const {
    const std::string progress =
        FormatNumber::Format(_questStep->Current()) + " / " + FormatNumber::Format(_questStep->Total());
    for (const Display& display : displays) {
        display.slider->SetFillAmount(_questStep->Ratio());
        display.sliderText->SetText(progress);
    }
    prizeParent->SetActive(_questStep->IsFinished());
    questParent->SetActive(!_questStep->IsFinished());
}

void QuestArea::Take() {
    // Claiming clears the step's finished flag, so a second tap on the same step pays nothing.
    if (!_questStep || !_questStep->IsFinished()) return;
    _feedbackPlayer->PlaySound(clip, kClaimVolume);
    _feedbackPlayer->Vibrate(HapticPreset::LightImpact);
    // If the quest goes on, the next step is spawned inside this call and GetQuestStep replaces
    // _questStep, so the member may already mean another step below.
    _questStep->FinishQuestStep();

    // Priced at the moment of the claim, so it can differ from what QuestPanel showed if the
    // income has changed since it opened.
    const BigAmount prize = GameFunc::GetAllProductionIncome();
    Log::Info("prize {}", prize.ToString());
    _money->Increase(prize);
    GameEvents::OnCollectEffect.Raise(ResourceType::Money, questParent->Position(), kRewardIconCount);
}

void QuestPanel::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("prizeText", prizeText);
    fields.Required("unpricedPrize", unpricedPrize);
}

void QuestPanel::Show() {
    const std::string price = FormatNumber::Format(GameFunc::GetAllProductionIncome());
    prizeText->SetText("<sprite=money> " + (GameFunc::IsEarning() ? price : unpricedPrize));
    GroupView::Show();
}

}  // namespace brindle
