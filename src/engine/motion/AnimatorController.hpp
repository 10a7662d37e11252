#pragma once

#include <span>
#include <string_view>

#include "engine/motion/AnimationClip.hpp"

namespace brindle {

/// The states of an animator and the parameters that choose among them; see docs/motion.md.
class AnimatorController final : public Asset {
public:
    static constexpr int kNone = -1;

    struct Condition {
        int parameter = 0;
        /// '=' or '>' against `value`; '!' wants anything else.
        char test = '!';
        float value = 0;

        bool Holds(std::span<const float> values) const;
    };

    struct State {
        std::string name;
        AnimationClip* clip = nullptr;
        std::vector<Condition> when;
        int trigger = kNone;
        int speedParameter = kNone;
        /// The state that follows the end of the clip.
        int next = kNone;
        float speed = 1;
        /// Seconds in which the previous state fades out.
        float fade = 0;
        /// The clip's track for each of the controller's targets, or null.
        std::vector<const AnimationClip::Track*> tracks;
    };

    /// A joint or an object that some clip moves.
    struct Target {
        std::string name;
        bool isObject = false;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        bool fades = false;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::vector<State>& States() const { return _states; }
    const std::vector<Target>& Targets() const { return _targets; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    /// The value of each parameter before anything is set.
    const std::vector<float>& Defaults() const { return _defaults; }

    /// The last state whose conditions hold, or else the first; triggers play no part.
    int Choose(std::span<const float> values) const;
    /// The last state whose trigger is set and whose conditions hold, or none.
    int ChooseTriggered(std::span<const float> values) const;

private:
    struct StateReader;
    struct StateListReader;
    friend void Read(const Value& value, StateListReader& reader);

    void AddTrack(State& state, const AnimationClip::Track& track);
    int AddParameter(std::string_view name);
    Condition ParseCondition(std::string_view word, Fields& fields);

    std::vector<State> _states;
    std::vector<Target> _targets;
    std::vector<std::string> _parameters;
    std::vector<float> _defaults;
    float fade = 0.12F;
};

}  // namespace brindle
