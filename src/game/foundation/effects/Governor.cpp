/*
 * Picks a piece for each slot of the figure, at the start and again once more than a second of
 * frame time has added up. The weapon and its animator controller share one index, so their two
 * lists must keep the same order.
 */
#include "game/foundation/effects/Governor.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr float kOutfitSeconds = 1;

}  // namespace

void brom_governor::Describe(Fields& fields) {
    fields.Required("tops", tops);
    fields.Required("bottoms", bottoms);
    fields.Required("head", head);
    fields.Required("shoes", shoes);
    fields.Required("weapons", weapons);
    fields.Required("weaponOverrides", weaponOverrides);
    fields.Expect(weaponOverrides.size() == weapons.size(), "weaponOverrides", "one for each weapon");
}

void brom_governor::Start() {
    // The figure is dressed first, so that the animator already has the weapon's controller when
    // it is restarted.
    Dress();
    Self().Get<Animator>().Restart(Random::Value());
}

void brom_governor::Update() {
    _time += Clock::Delta();
    if (_time <= kOutfitSeconds) return;
    // Counting again from zero drops the overshoot, so one long frame changes the outfit once and
    // not several times.
    _time = 0;
    Dress();
}

void brom_governor::Dress() const {
    auto& figure = Self().Get<ModelRenderer>();
    figure.SetPiece("shirt", Random::Pick(tops));
    figure.SetPiece("pants", Random::Pick(bottoms));
    figure.SetPiece("hat", Random::Pick(head));
    figure.SetPiece("shoes", Random::Pick(shoes));
    const int weapon = Random::Range(0, static_cast<int>(weapons.size()));
    figure.SetPiece("held", weapons.at(weapon));
    Self().Get<Animator>().SetController(weaponOverrides.at(weapon));
}

}  // namespace brindle
