#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Layout.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class TutorialInfoSO;

struct BottomButtonData {
    Ref<Button> button;
    /// Shows the button.
    Ref<View> view;
};

/// The name of an object that has both.
void Read(const Value& value, BottomButtonData& data);

/// The town's bottom bar. Its buttons gather at the left while the tutorial introduces them, then centre.
class BottomPanel final : public TopPanel {
public:
    BottomButtonData upgradeButton;
    BottomButtonData renovateButton;
    BottomButtonData boostButton;
    BottomButtonData inventoryButton;
    BottomButtonData zombieHuntButton;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void ActivateExpand() const { Align(kAlignCenter); }
    void Align(Alignment alignment) const;

    Ref<RowLayout> layoutGroup;
    TutorialInfoSO* questInfoToExpandView = nullptr;
};

}  // namespace brindle
