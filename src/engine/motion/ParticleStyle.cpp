/*
 * Works out a particle's look from its seed and age alone, with no state kept between frames. Life
 * and At start the same random stream from the seed, so the order of the draws is part of the
 * contract.
 */
#include "engine/motion/ParticleStyle.hpp"

#include "engine/content/Fields.hpp"
#include "engine/core/Random.hpp"

namespace brindle {

void ParticleStyle::Describe(Fields& fields) {
    fields.Optional("life", life);
    fields.Expect(life.x > 0 && life.y > 0, "life", "more than 0");
    fields.Optional("speed", speed);
    fields.Optional("shape", shape);
    fields.Optional("spread", spread);
    fields.Optional("radius", radius);
    fields.Optional("box", box);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("size", size);
    fields.Optional("sizes", sizes);
    fields.Optional("angle", angle);
    fields.Optional("spin", spin);
    fields.Optional("colors", colors);
    fields.Expect(!colors.empty(), "colors", "at least one");
    fields.Optional("tints", tints);
    fields.Expect(!tints.empty(), "tints", "at least one");
}

float ParticleStyle::Life(std::uint64_t seed) const {
    return RandomStream(seed).Range(life.x, life.y);
}

ParticleLook ParticleStyle::At(std::uint64_t seed, float age, Quat facing, bool isFlat) const {
    RandomStream random(seed);
    const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    // Must stay the first draw, so that it equals what Life returns for this seed.
    const float moment = Clamp01(age / draw(life));

    const float around = random.Value();
    const Vec3 heading = Heading(around, random.Value(), isFlat);
    const Vec3 inBox = box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5F);
    // Distance covered at a starting speed of 1. With drag 2 and age 1 it is 0.43 instead of 1,
    // and it never exceeds 1 / drag.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);

    ParticleLook look{};
    // Facing turns the box and the flight but not the fall, which stays straight down.
    look.offset = facing * (inBox + heading * (radius + draw(speed) * coasted)) - kUp * fallen;
    look.size = draw(size) * sizes.At(moment);
    look.degrees = draw(angle);
    // Kept apart from the line above because the order of two draws within one sum would be
    // unspecified.
    look.degrees += draw(spin) * age;
    look.color = ColorAt(moment) * tints[random.Range(0, static_cast<int>(tints.size()))];
    return look;
}

Vec3 ParticleStyle::Heading(float around, float across, bool isFlat) const {
    const float opening = shape == Shape::Ring ? kPi : glm::radians(spread);
    if (isFlat) {
        // Leans evenly to both sides of up: with a spread of 60, 0.75 gives 30 degrees.
        const float lean = (2 * around - 1) * opening;
        return {std::sin(lean), std::cos(lean), 0};
    }
    // Drawing the height evenly, not the angle, spreads headings evenly over the sphere's surface.
    const float rise = shape == Shape::Ring ? 0 : glm::mix(1.0F, std::cos(opening), across);
    const float reach = std::sqrt(std::max(1 - rise * rise, 0.0F));
    return {reach * std::cos(2 * kPi * around), rise, reach * std::sin(2 * kPi * around)};
}

Color ParticleStyle::ColorAt(float moment) const {
    const float place = moment * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // With three colors, moment 0.75 gives place 1.5, halfway from the second to the third. At
    // moment 1 the bound keeps the index inside.
    return Mix(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

}  // namespace brindle
