#pragma once

#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/motion/Tween.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class Image;
class OrderDatabase;
class ProductionMachine;
class Rect;
class ResourceSO;
class SettingsManager;
class Text;
struct ResourceSoHandler;

/// A bubble that pops up over the machine that the player tapped. It is part of the persistent interface and
/// serves one machine at a time, of whichever town.
class MachinePanel : public GroupView {
public:
    void Describe(Fields& fields) override;
    void Construct(ResourceSoHandler& resourceSoHandler, SettingsManager& settingsManager);

    void Open(ProductionMachine& machine);
    /// Does nothing unless it is open for that machine.
    void Close(const ProductionMachine& machine);
    bool IsOpenFor(const ProductionMachine& machine) const { return IsShown() && _machine == &machine; }

    void Show() override;
    void Hide() override;

protected:
    /// Fills the panel from `_machine`, and follows whatever it needs to for the span `_whileOpen`.
    virtual void Init() = 0;
    /// Follows the money while the panel is open.
    virtual void ControlCost() = 0;
    /// The goods' name as the player reads it ("Medical Kit"), not as the code spells it.
    const std::string& GoodsName() const;

    Ref<Text> nameText;
    Ref<Text> costText;
    AudioClip clip;

    Ref<ProductionMachine> _machine;
    Ref<SettingsManager> _settingsManager;
    ResourceSO* _money = nullptr;
    ResourceSO* _gem = nullptr;
    Span _whileOpen{*this};

private:
    void SetRectPosition(Vec3 worldPoint);

    /// What is shifted to stay on the screen, while the panel's own point stays over the machine.
    Ref<Rect> card;
    /// How far the card keeps from the sides and from the top of the screen.
    Vec2 screenMargin{0};
    Vec3 worldOffset{0};
    Ref<Image> goodsImage;
    OrderDatabase* orderDatabase = nullptr;

    Tween _scaleTween;
};

}  // namespace brindle
