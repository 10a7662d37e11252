/*
 * Plays the story once, with game time stopped, and moves on a piece at each press. When the
 * splash screen ends, Init either hides the view, if the save says the story was shown, or fades
 * in the first piece and stops the clock. PassPiece then advances until the pieces run out, and
 * Hide lets time run again.
 */
#include "game/progression/story/Story.hpp"

#include "engine/core/Clock.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr std::string_view kStoryShownKey = "StoryShow";
constexpr float kFadeSeconds = 0.5F;
constexpr int kSecondSectionFirstPiece = 7;

}  // namespace

void Story::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("pieces", pieces);
    fields.Required("sections", sections);
    fields.Required("nextLabel", nextLabel);
    fields.Required("lastLabel", lastLabel);
    fields.Expect(!pieces.empty(), "pieces", "at least one");
    fields.Expect(sections.size() == 2, "sections", "two");
}

void Story::Expose(Operations& operations) {
    GroupView::Expose(operations);
    operations.Add("PassPiece", this, &Story::PassPiece);
}

void Story::Start() {
    SceneBootstrapper::OnSplashScreenFinished.Add(this, &Story::Init);
}

void Story::Hide() {
    Clock::SetTimeScale(1);
    GroupView::Hide();
}

void Story::Init() {
    SceneBootstrapper::OnSplashScreenFinished.Remove(this, &Story::Init);
    if (BrindleSave::Load(kStoryShownKey, false)) return Hide();
    FadeAnim(*pieces.front());
    // Saved as soon as the story opens, so quitting halfway does not bring it back.
    BrindleSave::Save(true, kStoryShownKey);
    Show();
    Clock::SetTimeScale(0);
}

void Story::PassPiece() {
    // With nine pieces, the eighth press shows index 8 and changes the label, and the ninth hides
    // the story.
    if (++_passCount >= std::ssize(pieces)) return Hide();
    FadeAnim(*pieces[_passCount]);
    if (Object& previous = pieces[_passCount - 1]->Self(); previous.Find<StoryText>())
        previous.SetActive(false);
    if (_passCount == std::ssize(pieces) - 1) nextLabel->SetText(lastLabel);
    // Index 7 is reached on the seventh press; a story of seven pieces or fewer ends before the
    // sections change.
    if (_passCount >= kSecondSectionFirstPiece) {
        sections.front()->SetActive(false);
        sections.back()->SetActive(true);
    }
}

void Story::FadeAnim(CanvasGroup& piece) {
    piece.SetActive(true);
    piece.SetAlpha(0);
    // The fade runs on unscaled time, since the zero time scale would otherwise hold the piece
    // invisible.
    Tween::Alpha(piece, 1, kFadeSeconds).Eased(Ease::OutCubic).Unscaled();
}

}  // namespace brindle
