/*
 * Shows an amount with a plus sign, grows it from nothing to the scale it had at creation, and
 * then hides it.
 */
#include "game/foundation/effects/MoneyBlust.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"

namespace brindle {
namespace {

constexpr float kBounceSeconds = 1;

}  // namespace

void MoneyBlust::Describe(Fields& fields) {
    fields.Required("moneyText", moneyText);
}

void MoneyBlust::Init(BigAmount money, Color color) {
    moneyText->SetColor(color);
    moneyText->SetText("+" + FormatNumber::Format(money));
    moneyText->SetActive(true);
    moneyText->Self().SetLocalScale(Vec3(0));
    // If Init is called again within the second, the earlier tween would otherwise end first and
    // hide the new amount.
    _tween.Stop();
    _tween = Tween::Scale(*moneyText, _startScale, kBounceSeconds)
                 .Eased(Ease::OutBounce)
                 .OnComplete(*this, [this] { moneyText->SetActive(false); });
}

}  // namespace brindle
