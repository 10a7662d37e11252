#pragma once

#include "engine/ui/Text.hpp"

namespace brindle {

/// A pooled text in the world; its animation ends it. The colour, offset and spread that one user sets are
/// gone when the next one pulls it. Its world canvas faces the camera, or keeps the text's own turn.
class FloatingText final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnEnable() override;

    Text& FloatingTmpText() const { return *_text; }
    void SetMessage(std::string_view message) { _text->SetText(message); }
    void SetMessageColor(Color color) { _text->SetColor(color); }
    void SetScaleDownAnimation();

    void SetOffset(Vec3 vector) { _offset = vector; }
    void SetRandomizeVector(Vec3 vector) { _randomizeVector = vector; }
    /// Moves it on from where it is: by the offset, and by up to the spread each way.
    void RandomizeSpawnPoint();

private:
    void OnCompleted() { onCompleted.Raise(); }

    bool lookToCamera = true;
    Vec3 offset{0, 2, 0};
    Vec3 randomizeVector{5, 0, 0};
    Event<> onCompleted;

    Ref<Text> _text;
    Color _usualColor;
    Vec3 _offset{0};
    Vec3 _randomizeVector{0};
};

}  // namespace brindle
