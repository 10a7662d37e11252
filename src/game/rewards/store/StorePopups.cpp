/*
 * Fills the store's two popups anew for each use. The info popup only takes a picture and two
 * texts, while the confirmation popup is also rewired, so that one popup can serve many callers.
 */
#include "game/rewards/store/StorePopups.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace brindle {
namespace {

constexpr float kPopInSeconds = 0.5F;

}  // namespace

void InfoPopup::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("infoImage", infoImage);
    fields.Required("title", title);
    fields.Required("description", description);
}

// Does not show the popup; that is left to the caller.
void InfoPopup::Initialize(Sprite sprite, std::string_view titleName, std::string_view itemDescription) {
    infoImage->SetSprite(sprite);
    title->SetText(titleName);
    description->SetText(itemDescription);
}

void ConfirmationPopup::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("descriptionText", descriptionText);
    fields.Required("positiveButton", positiveButton);
    fields.Required("negativeButton", negativeButton);
    fields.Required("container", container);
}

void ConfirmationPopup::InitializeConfirmationUI(std::string_view description, const Owner& owner,
                                                 std::function<void()> positiveAction,
                                                 std::function<void()> negativeAction) {
    Show();
    descriptionText->SetText(description);
    // Answers bound for earlier questions would otherwise still be there, and one yes would also
    // pay for the products asked about before.
    positiveButton->OnClick.Clear();
    negativeButton->OnClick.Clear();
    positiveButton->OnClick.Add(owner, std::move(positiveAction));
    if (negativeAction) negativeButton->OnClick.Add(owner, std::move(negativeAction));
    // The clearing above removed this handler too, so it is bound again for each question.
    negativeButton->OnClick.Add(this, &ConfirmationPopup::Hide);
    _popIn.SetOpenPopupEffect(kPopInSeconds);
}

}  // namespace brindle
