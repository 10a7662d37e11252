#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/visual/Model.hpp"

namespace brindle {

/// Moves a model's joints. It is asked only while drawing, and only for models in view.
class JointPoser {
public:
    /// There is a pose for each of the model's joints, and each arrives at rest. It turns and scales the
    /// joint about its pivot and shifts it from there; joints further down follow.
    virtual void PoseJoints(const Model& model, std::span<Pose> poses) const = 0;

protected:
    ~JointPoser() = default;
};

/// Shows a dressed model at its object's pose, while it is enabled.
class ModelRenderer final : public Component {
public:
    /// The number under which a renderer keeps this look's triangles, and which renderer gave it.
    struct Ticket {
        int issuer = 0;
        int number = 0;
    };

    template <class Visit>
    static void ForEachLive(const Visit& visit) {
        _live.ForEach(visit);
    }

    void Describe(Fields& fields) override;
    void OnEnable() override { _live.Join(_seat, *this); }
    void OnDisable() override { _seat.Leave(); }

    const ModelLook& Look() const { return look; }
    void SetLook(const ModelLook& value);
    Model* GetModel() const { return look.model; }
    void SetModel(Model* model);
    /// What is worn in a named place, such as "hat"; null for nothing.
    Model* Piece(std::string_view place) const;
    void SetPiece(std::string_view place, Model* piece);
    /// Repaints every part that is painted with that name. For lasting colours: to animate one, use the tint.
    void Recolor(std::string_view name, Color color);

    /// Multiplies every colour; an alpha below 1 makes the model see-through.
    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color; }
    /// Added after lighting; black for none.
    Color Emission() const { return emission; }
    void SetEmission(Color color) { emission = color; }
    /// 0 for none; 1 is a bold line.
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float width) { outlineWidth = width; }
    Color OutlineColor() const { return outlineColor; }
    /// Moves the stripes of parts marked "scroll", by one stripe for each unit.
    Vec2 PatternOffset() const { return _patternOffset; }
    void SetPatternOffset(Vec2 offset) { _patternOffset = offset; }
    bool CastsShadow() const { return castsShadow; }

    const JointPoser* Poser() const { return _poser.Get(); }
    void SetPoser(JointPoser* poser) { _poser = poser; }

    /// For the renderer; it is void again whenever the look changes.
    Ticket& GetTicket() const { return _ticket; }

private:
    static inline Roster<ModelRenderer> _live;

    ModelLook look;
    Color tint;
    Color emission = kBlack;
    float outlineWidth = 0;
    Color outlineColor;
    bool castsShadow = true;
    Vec2 _patternOffset{0};
    Ref<JointPoser> _poser;
    mutable Ticket _ticket;
    Roster<ModelRenderer>::Seat _seat;
};

}  // namespace brindle
