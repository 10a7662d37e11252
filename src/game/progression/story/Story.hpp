#pragma once

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// Marks a piece of the story that gives way to the next; pictures stay.
class StoryText final : public Component {};

/// The pictures and words of the very first launch. The world stands still while they show.
class Story final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Start() override;
    void Hide() override;

    void PassPiece();

private:
    void Init();
    static void FadeAnim(CanvasGroup& piece);

    std::vector<Ref<CanvasGroup>> pieces;
    /// The second replaces the first.
    std::vector<Ref<Object>> sections;
    /// The button's words, which change to `lastLabel` on the last piece, where it ends the story.
    Ref<Text> nextLabel;
    std::string lastLabel;

    int _passCount = 0;
};

}  // namespace brindle
