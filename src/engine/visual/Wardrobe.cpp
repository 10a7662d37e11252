/*
 * Dresses objects: a wardrobe deals its renderer the next look on creation, and a worn piece goes
 * to a renderer found through its parents.
 */
#include "engine/visual/Wardrobe.hpp"

#include "engine/core/LaunchLocal.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

LaunchLocal<std::size_t> looksDealt;

}  // namespace

void Wardrobe::Describe(Fields& fields) {
    fields.Required("looks", looks);
    fields.Expect(!looks.empty(), "looks", "at least one look");
}

void Wardrobe::OnCreate() {
    auto& renderer = Self().Get<ModelRenderer>();
    // One count serves all wardrobes: with three looks, a count of 4 picks look 1. An empty list
    // would divide by zero.
    const ModelLook& look = looks[(*looksDealt)++ % looks.size()];
    if (look.model) renderer.SetModel(look.model);
    // Places that the look leaves out keep their pieces.
    for (const auto& [place, piece] : look.pieces) renderer.SetPiece(place, piece);
    for (const auto& [name, color] : look.colors) renderer.Recolor(name, color);
}

void WornPiece::Describe(Fields& fields) {
    fields.Required("piece", piece);
}

// The object's name is the place; without a wearer nothing happens.
void WornPiece::Wear(Model* worn) const {
    if (auto* wearer = Self().FindInParents<ModelRenderer>()) wearer->SetPiece(Self().Name(), worn);
}

}  // namespace brindle
