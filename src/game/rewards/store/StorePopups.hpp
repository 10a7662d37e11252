#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Sprite.hpp"
#include "game/foundation/views/PopupScaleEffect.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class Button;
class Image;
class Text;

/// A product's picture, name and description.
class InfoPopup final : public GroupView {
public:
    void Describe(Fields& fields) override;

    void Initialize(Sprite sprite, std::string_view titleName, std::string_view itemDescription);

private:
    Ref<Image> infoImage;
    Ref<Text> title;
    Ref<Text> description;
};

/// Asks a question of yes or no. A new question takes the place of the last, and of its answers.
class ConfirmationPopup final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _popIn = PopupScaleEffect(*container); }

    /// The actions end with their owner. A no also hides the popup; a yes leaves that to its action.
    void InitializeConfirmationUI(std::string_view description, const Owner& owner,
                                  std::function<void()> positiveAction,
                                  std::function<void()> negativeAction = {});

private:
    Ref<Text> descriptionText;
    Ref<Button> positiveButton;
    Ref<Button> negativeButton;
    Ref<Object> container;

    PopupScaleEffect _popIn;
};

}  // namespace brindle
