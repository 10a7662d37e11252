/*
 * Reads the lines of a model's data into ModelPart values. A line is split into phrases, each a
 * word with the numbers that follow it. The first phrase must name a shape, and PartReader applies
 * the others in turn as options, joints, repaints, models or paints. ReadPart turns nested lists
 * into groups with members. A fault is reported at the value that holds it.
 */
#include "engine/visual/ModelPart.hpp"

#include <fast_float/fast_float.h>
#include <fmt/core.h>

#include "engine/content/Fields.hpp"
#include "engine/scene/Library.hpp"
#include "engine/visual/Model.hpp"

namespace brindle {
namespace {

constexpr std::size_t kMostNumbers = 400;
constexpr float kMostCopies = 1000;

/// A word of a part's line, with the numbers that follow it.
struct Phrase {
    std::string_view word;
    // May be empty. The accessors below need at least one number, which a word's arity has to
    // demand before they are used.
    std::vector<float> numbers;

    /// The last number stands in for those that were left out.
    float operator[](std::size_t index) const { return numbers[std::min(index, numbers.size() - 1)]; }
    // A single number fills all three: "scale 2" gives (2, 2, 2).
    Vec3 Vector(std::size_t first = 0) const {
        return {(*this)[first], (*this)[first + 1], (*this)[first + 2]};
    }
    // Cuts off the fraction, so 2.9 gives 2, while 0 and -3 give 1. The clamp comes before the
    // cast, because casting a float too large for an int is undefined. "sides" and "seed" use this
    // too, so a written seed lies between 1 and 1000.
    int Count() const { return static_cast<int>(std::clamp(numbers.front(), 1.0F, kMostCopies)); }
};

/// How many numbers a word takes.
struct Arity {
    std::size_t least = 0;
    // Follows `least` when left out: {3} means exactly three numbers, and {} means none.
    std::size_t most = least;
    std::size_t step = 1;

    // {7, 400, 3} allows 7, 10, 13 and so on, but not 8, as (8 - 7) % 3 is 1. The counts are
    // unsigned, so the subtraction relies on the first test having passed.
    bool Allows(std::size_t count) const {
        return count >= least && count <= most && (count - least) % step == 0;
    }
};

struct ShapeWord {
    std::string_view word;
    PartShape shape;
    Arity arity;
};

constexpr ShapeWord kShapeWords[] = {
    {"group", PartShape::Group, {}},
    {"use", PartShape::Use, {}},
    {"box", PartShape::Box, {1, 3}},
    {"cyl", PartShape::Cylinder, {1, 3}},
    {"cone", PartShape::Cone, {1, 3}},
    {"ball", PartShape::Ball, {1, 3}},
    {"dome", PartShape::Dome, {1, 3}},
    {"rock", PartShape::Rock, {1, 3}},
    {"roof", PartShape::Roof, {1, 3}},
    {"wedge", PartShape::Wedge, {1, 3}},
    {"ring", PartShape::Ring, {2, 3}},
    {"lathe", PartShape::Lathe, {4, kMostNumbers, 2}},
    {"bar", PartShape::Bar, {7, kMostNumbers, 3}},
    {"prism", PartShape::Prism, {7, kMostNumbers, 2}},
    {"slab", PartShape::Slab, {7, kMostNumbers, 2}},
    {"plane", PartShape::Plane, {1, 2}},
    {"disc", PartShape::Disc, {1, 2}},
    {"patch", PartShape::Patch, {6, kMostNumbers, 2}},
    {"path", PartShape::Path, {5, kMostNumbers, 2}},
};

void AddCopying(ModelPart& part, Copying::Kind kind, int count, Vec3 amount) {
    part.copyings.push_back({kind, count, amount});
}

// Without a second number the copies share a full circle: "around 6" steps by 60 degrees, while
// "around 6 20" places them from 0 to 100. Count is at least 1, so the division is defined.
void CopyAround(ModelPart& part, const Phrase& given, Vec3 axis) {
    const float step = given.numbers.size() > 1 ? given[1] : 360.0F / given.Count();
    AddCopying(part, Copying::Kind::Around, given.Count(), axis * step);
}

// Serves both "at" and "on", and the later one on a line decides. Only "on" lets MeshBuilder leave
// out the facets that rest on the ground.
void Place(ModelPart& part, const Phrase& given) {
    part.position = given.Vector();
    part.isStanding = given.word == "on";
}

struct OptionWord {
    std::string_view word;
    Arity arity;
    // Runs after the arity check, so it can read the numbers its word demands. Options apply in
    // the order written: "turn 0 90 0 yaw 45" ends with a yaw of 45, the reverse order with 90.
    void (*apply)(ModelPart&, const Phrase&);
};

// clang-format off
constexpr OptionWord kOptionWords[] = {
    {"at", {3}, Place},
    {"on", {3}, Place},
    {"turn", {3}, [](auto& part, auto& given) { part.turn = given.Vector(); }},
    {"yaw", {1}, [](auto& part, auto& given) { part.turn.y = given[0]; }},
    {"scale", {1, 3, 2}, [](auto& part, auto& given) { part.scale = given.Vector(); }},
    {"bevel", {1}, [](auto& part, auto& given) { part.bevel = given[0]; }},
    {"sides", {1}, [](auto& part, auto& given) { part.sides = std::max(3, given.Count()); }},
    {"taper", {1, 2}, [](auto& part, auto& given) { part.taper = {given[0], given[1]}; }},
    {"lean", {2}, [](auto& part, auto& given) { part.lean = {given[0], given[1]}; }},
    {"arc", {1}, [](auto& part, auto& given) { part.arc = given[0]; }},
    {"round", {1}, [](auto& part, auto& given) { part.round = given[0]; }},
    {"rough", {1}, [](auto& part, auto& given) { part.rough = given[0]; }},
    {"seed", {1}, [](auto& part, auto& given) { part.seed = given.Count(); }},
    {"shade", {1}, [](auto& part, auto& given) { part.shade = given[0]; }},
    {"vary", {1}, [](auto& part, auto& given) { part.vary = given[0]; }},
    {"jitter", {1, 3}, [](auto& part, auto& given) { std::copy(given.numbers.begin(), given.numbers.end(), &part.jitter.x); }},
    {"smooth", {}, [](auto& part, auto&) { part.isSmooth = true; }},
    {"noshadow", {}, [](auto& part, auto&) { part.castsShadow = false; }},
    {"glow", {}, [](auto& part, auto&) { part.finish = Finish::Glow; }},
    {"scroll", {}, [](auto& part, auto&) { part.finish = Finish::Scroll; }},
    {"mottled", {}, [](auto& part, auto&) { part.finish = Finish::Mottled; }},
    {"glass", {}, [](auto& part, auto&) { part.finish = Finish::Glass; }},
    {"mirror", {}, [](auto& part, auto&) { AddCopying(part, Copying::Kind::Mirror, 2, {-1, 1, 1}); }},
    {"mirrorz", {}, [](auto& part, auto&) { AddCopying(part, Copying::Kind::Mirror, 2, {1, 1, -1}); }},
    {"repeat", {4}, [](auto& part, auto& given) { AddCopying(part, Copying::Kind::Repeat, given.Count(), given.Vector(1)); }},
    {"scatter", {3}, [](auto& part, auto& given) { AddCopying(part, Copying::Kind::Scatter, given.Count(), {given[1], 0, given[2]}); }},
    {"around", {1, 2}, [](auto& part, auto& given) { CopyAround(part, given, kUp); }},
    {"aroundx", {1, 2}, [](auto& part, auto& given) { CopyAround(part, given, kRight); }},
    {"aroundz", {1, 2}, [](auto& part, auto& given) { CopyAround(part, given, kForward); }},
};
// clang-format on

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    // The words are views into the text and must not outlive it. A run of separators yields no
    // empty words.
    std::vector<std::string_view> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        // After the last word find_first_of gives npos, and npos - start is still long enough for
        // substr to run to the end.
        words.push_back(text.substr(start, text.find_first_of(separators, start) - start));
        start += words.back().size();
    }
    return words;
}

std::vector<Phrase> SplitPhrases(std::string_view line) {
    std::vector<Phrase> phrases;
    for (const std::string_view word : SplitWords(line, " ,")) {
        float number = 0;
        const char* end = word.data() + word.size();
        // A word is a number only if parsing uses up all of it, so "2x" opens a phrase of its own.
        // So does the first word, as no phrase is there to hold it.
        if (!phrases.empty() && fast_float::from_chars(word.data(), end, number).ptr == end) {
            phrases.back().numbers.push_back(number);
        } else {
            phrases.push_back({word, {}});
        }
    }
    return phrases;
}

// Taking the table by reference lets the compiler deduce its length. The result is null for an
// unknown word.
template <class Word, std::size_t count>
const Word* FindWord(const Word (&words)[count], std::string_view wanted) {
    const Word* found =
        std::find_if(words, words + count, [&](const Word& word) { return word.word == wanted; });
    return found == words + count ? nullptr : found;
}

/// Reads one line into a part, and reports its faults at the line's value.
class PartReader {
public:
    PartReader(const Value& line, const Recoloring& colors) : _line(line), _colors(colors) {}

    ModelPart Read() {
        const std::vector<Phrase> phrases = SplitPhrases(_line.Text());
        const ShapeWord* shape = phrases.empty() ? nullptr : FindWord(kShapeWords, phrases.front().word);
        // An empty line has no shape either, and the failed first test keeps phrases.front() from
        // being touched.
        if (!_line.Expect(shape, "a line that opens with a shape") || !Takes(phrases.front(), shape->arity))
            return {};
        // Has to be set before the other phrases are read, since ReadPhrase goes by it to tell a
        // model's path from a paint.
        _part.shape = shape->shape;
        _part.numbers = phrases.front().numbers;
        for (std::size_t index = 1; index < phrases.size(); ++index) ReadPhrase(phrases[index]);
        if (_part.shape == PartShape::Use)
            _line.Expect(_part.used, "the path of another model after \"use\"");
        // MeshBuilder divides by the number of paints when it deals them out to the copies. Groups
        // and used models need none.
        if (_part.shape > PartShape::Use) _line.Expect(!_part.paints.empty(), "a colour");
        // A member is not moved on return by itself. The move empties the reader, so Read serves
        // for one call.
        return std::move(_part);
    }

private:
    bool Takes(const Phrase& phrase, Arity arity) const {
        return _line.Expect(arity.Allows(phrase.numbers.size()),
                            fmt::format("another count of numbers after \"{}\"", phrase.word));
    }

    // Tries the meanings in a fixed order, options first, so a colour called "glow" could not be
    // used as a paint. A word that is no option must have no numbers after it.
    void ReadPhrase(const Phrase& phrase) {
        const OptionWord* option = FindWord(kOptionWords, phrase.word);
        if (!Takes(phrase, option ? option->arity : Arity())) return;
        const std::string_view word = phrase.word;
        // The earlier mark decides. "red=blue" repaints red as blue, while "red>blue" is a paint
        // that goes from red at the bottom to blue at the top.
        const std::size_t mark = word.find_first_of("=>");
        if (option) {
            option->apply(_part, phrase);
        } else if (word.front() == '@') {
            _part.joint = word.substr(1);
        } else if (mark != word.npos && word[mark] == '=') {
            _part.repaints[std::string(word.substr(0, mark))] = ReadPaint(word.substr(mark + 1));
        } else if (_part.shape == PartShape::Use) {
            const auto* model = dynamic_cast<Model*>(Library::Load(_line.GetReading(), word));
            // Null for an asset of another kind and for a model still being read, which is this
            // one or one that led here. Read then reports the missing model.
            _part.used = model && model->IsComplete() ? model : nullptr;
        } else {
            // "red/blue>white" adds two paints, which the copies take in turn, and one fade that
            // they share.
            for (const auto name : SplitWords(word.substr(0, mark), "/"))
                _part.paints.push_back(ReadPaint(name));
            if (mark != word.npos) _part.fade = ReadPaint(word.substr(mark + 1));
        }
    }

    // The model's own colours come before those of the content. The name is kept with the colour,
    // because repaints and recolourings look it up when the mesh is built. An unknown name is
    // reported and becomes white, so the rest of the line can still be read.
    Paint ReadPaint(std::string_view name) const {
        Paint paint{std::string(name), {}};
        const auto own = _colors.find(name);
        const auto color = own != _colors.end() ? own->second : FindColor(_line.GetReading().content, name);
        _line.Expect(color.has_value(), fmt::format("\"{}\" to be a colour or an option", name));
        paint.color = color.value_or(kWhite);
        return paint;
    }

    // Both are borrowed, and must outlive the reader; ReadPart makes a new one for each line.
    const Value& _line;
    const Recoloring& _colors;
    ModelPart _part;
};

// A list becomes its first entry, with the others as members: "group at 0 1 0" followed by "box 1
// red" gives a raised group that holds one box. Entries may be lists themselves. An empty list has
// no value[0], so it is handed on as if it were a line.
ModelPart ReadPart(const Value& value, const Recoloring& colors) {
    if (!value.IsList() || value.Count() == 0) return PartReader(value, colors).Read();
    ModelPart group = ReadPart(value[0], colors);
    value[0].Expect(group.shape == PartShape::Group, "a list of parts to open with \"group\"");
    for (std::size_t index = 1; index < value.Count(); ++index)
        group.members.push_back(ReadPart(value[index], colors));
    return group;
}

}  // namespace

// Keeps the written order, on which the mesh depends: parts draw their seeds in turn, and later
// flat parts lie above earlier ones.
void Read(const Value& value, PartList& list) {
    if (!value.Expect(value.IsList(), "a list")) return;
    for (std::size_t index = 0; index < value.Count(); ++index)
        list.parts.push_back(ReadPart(value[index], list.colors));
}

}  // namespace brindle
