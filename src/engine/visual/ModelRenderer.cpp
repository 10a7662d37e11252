/*
 * Reads a renderer's look and effects, and changes the look at run time. The setters that touch
 * the look also reset the ticket, since triangles kept under it no longer match. Tint, emission
 * and outline are stored apart from the look.
 */
#include "engine/visual/ModelRenderer.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void ModelRenderer::Describe(Fields& fields) {
    look.Describe(fields);
    fields.Optional("tint", tint);
    fields.Optional("emission", emission);
    fields.Optional("outlineWidth", outlineWidth);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("castsShadow", castsShadow);
}

void ModelRenderer::SetLook(const ModelLook& value) {
    look = value;
    _ticket = {};
}

void ModelRenderer::SetModel(Model* model) {
    look.model = model;
    _ticket = {};
}

// A place without an entry gives the same answer as one that holds null.
Model* ModelRenderer::Piece(std::string_view place) const {
    const auto found = look.pieces.find(place);
    return found == look.pieces.end() ? nullptr : found->second;
}

void ModelRenderer::SetPiece(std::string_view place, Model* piece) {
    look.pieces[std::string(place)] = piece;
    _ticket = {};
}

void ModelRenderer::Recolor(std::string_view name, Color color) {
    look.colors[std::string(name)] = color;
    _ticket = {};
}

}  // namespace brindle
