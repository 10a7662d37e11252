/*
 * Reads the states and conditions of an animator from content, lines up the tracks of their clips
 * and picks states. Describe turns parameter names into indices as it meets them, so the choosing
 * methods need only a span with one float for each parameter. OnLoaded then gathers what the clips
 * move into one list of targets and gives each state a track table of that length. Both choosing
 * methods search from the last state back, so later states take precedence.
 */
#include "engine/motion/AnimatorController.hpp"

#include <cstdlib>

#include "engine/content/Fields.hpp"

namespace brindle {
namespace {

// True for an empty list, which suits a state with only a trigger; Choose has to rule that case
// out itself.
bool AllHold(const AnimatorController::State& state, std::span<const float> values) {
    return std::all_of(state.when.begin(), state.when.end(),
                       [&](const auto& each) { return each.Holds(values); });
}

}  // namespace

struct AnimatorController::StateReader {
    AnimatorController& controller;
    State& state;

    void Describe(Fields& fields) {
        fields.Optional("clip", state.clip);
        fields.Optional("speed", state.speed);
        fields.Expect(state.speed >= 0, "speed", "0 or more");
        state.fade = controller.fade;
        fields.Optional("fade", state.fade);

        const auto text = [&](std::string_view name) {
            std::string value;
            fields.Optional(name, value);
            return value;
        };
        ReadConditions(text("when"), fields);
        if (fields.Has("on")) state.trigger = controller.AddParameter(text("on"));
        if (fields.Has("speedParameter")) {
            state.speedParameter = controller.AddParameter(text("speedParameter"));
            // Starts at 1 where other parameters start at 0, even if an earlier state has already
            // added the name.
            controller._defaults[state.speedParameter] = 1;
        }
        state.next = controller.FindState(text("next"));
        fields.Expect(state.next != kNone || !fields.Has("next"), "next", "the name of a state");
    }

    void ReadConditions(std::string_view words, Fields& fields) {
        while (!words.empty()) {
            const std::string_view word = words.substr(0, words.find(' '));
            if (!word.empty()) state.when.push_back(controller.ParseCondition(word, fields));
            // The last word has no space behind it, so the step is cut to what is left. Two spaces
            // in a row give an empty word, which is skipped.
            words.remove_prefix(std::min(word.size() + 1, words.size()));
        }
    }
};

// The order of the states matters, which a map would lose.
struct AnimatorController::StateListReader {
    AnimatorController& controller;

    void ReadAll(const Value& value) {
        if (!value.Expect(value.IsRecord() && value.Count() > 0, "a record of states")) return;
        // All states get their names before any is read, so that next can name a later one, and so
        // that the list no longer grows while a reader holds a reference into it.
        for (const auto& item : value.Node().items) controller._states.emplace_back().name = item.key;
        for (std::size_t index = 0; index < value.Count(); ++index) {
            StateReader reader{controller, controller._states[index]};
            Read(value[index], reader);
        }
    }
};

void Read(const Value& value, AnimatorController::StateListReader& reader) {
    reader.ReadAll(value);
}

void AnimatorController::Describe(Fields& fields) {
    fields.Optional("fade", fade);
    StateListReader reader{*this};
    fields.Required("states", reader);
    std::vector<std::string> ignores;
    fields.Optional("ignores", ignores);
    for (const std::string& name : ignores) AddParameter(name);
}

void AnimatorController::OnLoaded() {
    for (State& state : _states) {
        if (!state.clip) continue;
        for (const AnimationClip::Track& track : state.clip->tracks) AddTrack(state, track);
    }
    // A state handled early has a table only as long as the targets known by then. With two
    // targets after the first clip and three after the second, the first state gets its third
    // entry, a null, here.
    for (State& state : _states) state.tracks.resize(_targets.size());
}

void AnimatorController::AddTrack(State& state, const AnimationClip::Track& track) {
    auto target = std::find_if(_targets.begin(), _targets.end(),
                               [&](const Target& each) { return each.name == track.target; });
    if (target == _targets.end()) target = _targets.insert(target, {track.target, track.MovesObject()});
    target->moves |= track.Drives(Channel::x, Channel::z);
    target->turns |= track.Drives(Channel::rx, Channel::rz);
    target->scales |= track.Drives(Channel::sx, Channel::scale);
    target->fades |= track.Drives(Channel::alpha, Channel::alpha);
    state.tracks.resize(_targets.size());
    state.tracks[target - _targets.begin()] = &track;
}

AnimatorController::Condition AnimatorController::ParseCondition(std::string_view word, Fields& fields) {
    // "!Carry" holds at 0 and a bare "Run" at anything but 0, so one float serves for flags as
    // well as numbers.
    if (word.starts_with('!')) return {AddParameter(word.substr(1)), '=', 0};
    const std::size_t sign = word.find_first_of("=>");
    if (sign == std::string_view::npos) return {AddParameter(word), '!', 0};
    const std::string number(word.substr(sign + 1));
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    // For "Gym=" the end pointer already stands at the terminator, so only the test for emptiness
    // catches a missing number.
    fields.Expect(!number.empty() && *end == '\0', "when",
                  "conditions such as \"Run !Carry Gym=2 Speed>0.5\"");
    return {AddParameter(word.substr(0, sign)), word[sign], value};
}

// Returns the index of a known name instead of adding it twice, and keeps the defaults as long as
// the names.
int AnimatorController::AddParameter(std::string_view name) {
    if (FindParameter(name) == kNone) {
        _parameters.emplace_back(name);
        _defaults.push_back(0);
    }
    return FindParameter(name);
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::find(_parameters.begin(), _parameters.end(), name);
    return found == _parameters.end() ? kNone : static_cast<int>(found - _parameters.begin());
}

int AnimatorController::FindState(std::string_view name) const {
    const auto found =
        std::find_if(_states.begin(), _states.end(), [&](const State& each) { return each.name == name; });
    return found == _states.end() ? kNone : static_cast<int>(found - _states.begin());
}

bool AnimatorController::Condition::Holds(std::span<const float> values) const {
    const float actual = values[parameter];
    // Equality must be true for '=' and false for '!': against 2, an actual 3 fails the first and
    // passes the second.
    return test == '>' ? actual > value : (actual == value) == (test == '=');
}

int AnimatorController::Choose(std::span<const float> values) const {
    // Stops short of state 0, the fallback, whose own conditions are not consulted. A state with
    // neither trigger nor conditions is passed over too, or it would hide those before it.
    for (int index = static_cast<int>(_states.size()) - 1; index > 0; --index) {
        const State& state = _states[index];
        if (state.trigger == kNone && !state.when.empty() && AllHold(state, values)) return index;
    }
    return 0;
}

int AnimatorController::ChooseTriggered(std::span<const float> values) const {
    // Unlike in Choose, state 0 takes part and there may be no answer. The trigger keeps its
    // value; clearing it is left to the caller.
    for (int index = static_cast<int>(_states.size()) - 1; index >= 0; --index) {
        const State& state = _states[index];
        if (state.trigger != kNone && values[state.trigger] != 0 && AllHold(state, values)) return index;
    }
    return kNone;
}

}  // namespace brindle
