#include "tools/playtest/Autoplay.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Log.hpp"
#include "engine/scene/Library.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Interface.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "tools/playtest/Reach.hpp"
#include "tools/playtest/Script.hpp"

namespace brindle {
namespace {

// Longer than any town should take, so that a player who is stuck ends the run.
constexpr double kLongestTownSeconds = 6 * 3600;
constexpr double kLookSeconds = 0.05;
// How long the player looks on when there is nothing to do.
constexpr double kIdleSeconds = 1;
// A place that had nothing to sell, or would not sell, is looked at again after this long.
constexpr double kRevisitSeconds = 60;
// How much of the screen's height one slide of a look about pans, and how many slides reach an end of the
// longest town with room to spare.
constexpr float kLookAboutShare = 0.4F;
constexpr int kMostLookAboutSlides = 12;

constexpr std::string_view kTutorialHole = "Tutorial/Mask/Hole";
// What hands the player something for a tap, the first first: the chest's button takes it away.
constexpr std::string_view kClaims[] = {"Claim",   "Collect",   "Prize", "TipBox",
                                        "DropBox", "Safe/Next", "Gate",  "Interface/Chest"};
// What buys something, with a price on it.
constexpr std::string_view kPurchases[] = {"Buy", "Unlock", "Upgrade", "Build", "MoveOn"};
constexpr std::string_view kMoveOn = "MoveOn";
// The buttons of the town's bar that open shops.
constexpr std::string_view kShopButtons[] = {"UpgradeButton", "RenovateButton"};
// What closes a panel, or leaves the hunt for the town.
constexpr std::string_view kLeaves[] = {"Close", "Hunt/TownButton"};
// Adverts, and what is bought with real money or from outside the town.
constexpr std::string_view kShunned[] = {"Advert", "Watch", "Boost", "Store", "Settings", "Shared"};
// The counter that shows each currency, by the icon on a price.
constexpr std::pair<std::string_view, std::string_view> kCounters[] = {{"money", "Counters/Money/Value"},
                                                                       {"coin", "Counters/Coins/Value"},
                                                                       {"gem", "Counters/Gems/Value"},
                                                                       {"star", "Counters/Stars/Value"}};

constexpr std::string_view kHuntButton = "HuntButton";
constexpr std::string_view kStartRun = "Launch/Start";
constexpr std::string_view kBackToTown = "Hunt/TownButton";
// Offers fuel for an advert, between pieces, when there is none left.
constexpr std::string_view kOutOfFuel = "Launch/GetFuel";
// What the player taps in the garage before a run, in order, and whether it opens a panel that may sell
// something: the vehicle's upgrade, then the first ranger's, and back to the vehicles.
constexpr std::pair<std::string_view, bool> kGarage[] = {
    {"Vehicles/Details", true}, {"RangersTab", false}, {"Scout", true}, {"VehiclesTab", false}};
constexpr std::string_view kGarageShown = "RangersTab";
// How long a garage tab takes to show its list.
constexpr double kTabSeconds = 0.5;
// Shown while the prize chest waits for taps anywhere.
constexpr std::string_view kChestHint = "Tap the chest";
// A player with nothing to buy in town goes hunting, at most this often.
constexpr double kHuntEverySeconds = 300;

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool EndsInOneOf(const Object& object, std::span<const std::string_view> names) {
    const std::string path = object.Path();
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        return path.ends_with(name) && path.size() > name.size() &&
               path[path.size() - name.size() - 1] == '/';
    });
}

bool IsShunned(std::string_view path) {
    return std::any_of(std::begin(kShunned), std::end(kShunned),
                       [&](std::string_view word) { return path.find(word) != std::string_view::npos; });
}

const Target* FindTarget(const std::vector<Target>& targets, const std::function<bool(const Target&)>& test) {
    const auto found = std::find_if(targets.begin(), targets.end(), test);
    return found == targets.end() ? nullptr : &*found;
}

/// The first of the names that a target's path ends in comes first.
const Target* Named(const std::vector<Target>& targets, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        const Target* found = FindTarget(targets, [&](const Target& target) {
            return EndsInOneOf(*target.object, std::span(&name, 1)) && !IsShunned(target.object->Path());
        });
        if (found) return found;
    }
    return nullptr;
}

bool IsAmong(const std::vector<Target>& targets, const Object& object) {
    return FindTarget(targets, [&](const Target& target) { return target.object.Get() == &object; });
}

/// A place is a selectable part of the town, or a button of the town's bar that opens a shop.
bool IsPlace(const Target& target) {
    const std::string& name = target.object->Name();
    if (EndsInOneOf(*target.object, kClaims) || IsShunned(target.object->Path())) return false;
    return target.isInWorld || IsOneOf(name, kShopButtons);
}

std::string Screenful() {
    std::string shown;
    for (const SeenText& seen : Sight::Texts()) shown += fmt::format(" \"{}\"", seen.text);
    for (const Target& target : Sight::Targets()) shown += fmt::format(" [{}]", target.object->Path());
    return shown;
}

}  // namespace

TownPace Autoplay::PlayTown() {
    const auto& towns = Library::Load<SceneSettingsSO>("SceneSettings");
    const int town = towns.Level();
    const double start = _device.Elapsed();
    const Ledger ledger;
    PlayWhile([&] {
        if (_device.Elapsed() - start > kLongestTownSeconds) {
            throw PlaytestFailure(fmt::format("still in {} after {} seconds; on the screen:{}",
                                              towns.LevelName(town), kLongestTownSeconds, Screenful()));
        }
        return towns.Level() == town;
    });
    Bought();
    return {towns.LevelName(town), _device.Elapsed() - start, _longestWait, ledger.Flows()};
}

void Autoplay::PlayFor(double seconds) {
    const auto& towns = Library::Load<SceneSettingsSO>("SceneSettings");
    const int town = towns.Level();
    const double end = _device.Elapsed() + seconds;
    PlayWhile([&] { return towns.Level() == town && _device.Elapsed() < end; });
}

void Autoplay::PlayWhile(const std::function<bool()>& isPlaying) {
    _places.clear();
    _visiting.clear();
    _waited = 0;
    _lookedAbout.reset();
    _huntedAt.reset();
    _longestWait = 0;
    while (isPlaying()) {
        const double before = _device.Elapsed();
        Act();
        if (_device.Elapsed() == before) _device.RunFrames();
        _checkHealth();
    }
}

void Autoplay::Act() {
    const std::vector<Target> targets = Sight::Targets();
    const Target* hole = FindTarget(
        targets, [](const Target& target) { return target.object->Path().ends_with(kTutorialHole); });
    if (hole) {
        TapWhenSteady(hole->object);
    } else if (const Target* prize = Named(targets, kClaims)) {
        TapWhenSteady(prize->object);
    } else if (_isHunting && _visiting.empty()) {
        Hunt(targets);
    } else if (!_visiting.empty() || Named(targets, kLeaves)) {
        Shop(targets);
    } else {
        Browse(targets);
    }
}

bool Autoplay::TapWhenSteady(const Ref<Object>& object) {
    const auto pointNow = [&] {
        const std::optional<Target> target = object ? Sight::AsTarget(*object) : std::nullopt;
        return target ? Sight::TouchPoint(*target) : std::nullopt;
    };
    const std::optional<Vec2> before = pointNow();
    _device.RunFor(kLookSeconds);
    const std::optional<Vec2> now = pointNow();
    if (!before || !now || !Reach::IsSteady(*before, *now)) return false;
    Log::Info("Autoplay taps {} at {:.1f} s", object->Path(), _device.Elapsed());
    _hand.Tap(*now);
    return true;
}

void Autoplay::Hunt(const std::vector<Target>& targets) {
    if (Sight::Shows(kChestHint)) {
        _hand.Tap(Screen::Size() / 2.F);
        return;
    }
    const Target* start = Named(targets, std::span(&kStartRun, 1));
    const bool isOutOfFuel = Named(targets, std::span(&kOutOfFuel, 1));
    if (!start && !isOutOfFuel) {
        // A piece is under way.
        _device.RunFor(kIdleSeconds);
        return;
    }
    if (LookOverGarage(targets)) return;
    if (!isOutOfFuel) {
        TapWhenSteady(start->object);
    } else if (const Target* town = Named(targets, std::span(&kBackToTown, 1))) {
        if (TapWhenSteady(town->object)) _isHunting = false;
    }
}

bool Autoplay::LookOverGarage(const std::vector<Target>& targets) {
    // The garage shows at the start of an area and after a checkpoint; the player looks it over each time.
    const bool isGarageShown = Named(targets, std::span(&kGarageShown, 1));
    if (!isGarageShown) _garageSeen.clear();
    const auto garage = std::find_if(std::begin(kGarage), std::end(kGarage), [&](const auto& place) {
        return !_garageSeen.contains(std::string(place.first));
    });
    if (!isGarageShown || garage == std::end(kGarage)) return false;
    const Target* place = Named(targets, std::span(&garage->first, 1));
    if (place && TapWhenSteady(place->object)) {
        if (garage->second) {
            _visiting = place->object->Path();
            _places[_visiting].visited = _device.Elapsed();
        } else {
            _device.RunFor(kTabSeconds);
        }
    }
    _garageSeen.emplace(garage->first);
    return true;
}

void Autoplay::GoHunting(const std::vector<Target>& targets) {
    const Target* button = Named(targets, std::span(&kHuntButton, 1));
    if (!button || !TapWhenSteady(button->object)) return;
    _isHunting = true;
    _huntedAt = _device.Elapsed();
    _garageSeen.clear();
}

void Autoplay::Shop(const std::vector<Target>& targets) {
    const std::vector<Offer> offers = OffersShown(targets);
    const auto chosen = std::find_if(offers.begin(), offers.end(), [](const Offer& offer) {
        return offer.isAffordable && offer.button->Name() == kMoveOn;
    });
    const auto cheapest =
        chosen != offers.end() ? chosen : std::find_if(offers.begin(), offers.end(), [](const Offer& offer) {
            return offer.isAffordable;
        });
    if (!_visiting.empty()) {
        Memory& memory = _places[_visiting];
        memory.cheapest = offers.empty() ? std::nullopt : std::optional(offers.front());
        memory.isRefused =
            cheapest == offers.end() &&
            std::any_of(offers.begin(), offers.end(), [this](const Offer& offer) { return CanPay(offer); });
    }
    if (cheapest != offers.end() && (cheapest == chosen || !IsCheaperElsewhere(*cheapest))) {
        if (TapWhenSteady(cheapest->button)) Bought();
        return;
    }
    if (const Target* close = Named(targets, kLeaves)) {
        if (TapWhenSteady(close->object)) _visiting.clear();
        return;
    }
    // A panel that is still opening, or a place that opens none.
    _device.RunFor(kLookSeconds);
    if (offers.empty() && _places[_visiting].visited + kIdleSeconds < _device.Elapsed()) _visiting.clear();
}

std::vector<Autoplay::Offer> Autoplay::OffersShown(const std::vector<Target>& targets) {
    std::vector<Offer> offers;
    for (const Interface::VisibleText& seen : Interface::VisibleTexts()) {
        Object* price = seen.object->Parent();
        Object* button = price ? price->Parent() : nullptr;
        if (!button || seen.object->Name() != "Value" || price->Name() != "Price" ||
            !IsOneOf(button->Name(), kPurchases) || IsShunned(button->Path())) {
            continue;
        }
        const std::optional<BigAmount> amount = FormatNumber::Read(seen.text);
        const Object* icon = price->FindChild("Icon");
        const Image* image = icon ? icon->Find<Image>() : nullptr;
        if (amount && image)
            offers.push_back({button, *amount, image->GetSprite().Name(), IsAmong(targets, *button)});
    }
    std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
    return offers;
}

bool Autoplay::IsCheaperElsewhere(const Offer& offer) const {
    return std::any_of(_places.begin(), _places.end(), [&](const auto& place) {
        const std::optional<Offer>& other = place.second.cheapest;
        return place.first != _visiting && IsDue(place.first) && other && other->currency == offer.currency &&
               other->price < offer.price;
    });
}

void Autoplay::Browse(const std::vector<Target>& targets) {
    Remember(targets);
    if (!_lookedAbout) LookAbout();
    const std::optional<std::string> place = NextPlace();
    if (!place && (!_huntedAt || _device.Elapsed() - *_huntedAt > kHuntEverySeconds)) {
        GoHunting(targets);
        if (_isHunting) return;
    }
    if (!place) {
        Idle();
        return;
    }
    const std::vector<Target> named = Sight::TargetsNamed(*place);
    if (named.empty() || named.front().object->Path() != *place) {
        // Gone, as a sign is when its machine is bought.
        _places.erase(*place);
        return;
    }
    Memory& memory = _places[*place];
    const Ref<Object>& object = named.front().object;
    if (!IsAmong(targets, *object) && !Reach(_hand, *place).ByDragging()) {
        // Out of reach for now: behind a panel, say.
        memory.visited = _device.Elapsed();
        memory.isRefused = true;
        return;
    }
    if (TapWhenSteady(object)) {
        _visiting = *place;
        memory.visited = _device.Elapsed();
    }
}

void Autoplay::LookAbout() {
    _lookedAbout = _device.Elapsed();
    for (const float way : {1.F, -1.F}) {
        for (int slide = 0; slide < kMostLookAboutSlides && Reach::PanTown(_hand, way * kLookAboutShare);
             ++slide)
            Remember(Sight::Targets());
    }
}

void Autoplay::Remember(const std::vector<Target>& targets) {
    for (const Target& target : targets) {
        if (IsPlace(target)) _places.try_emplace(target.object->Path());
    }
}

std::optional<std::string> Autoplay::NextPlace() const {
    std::optional<std::string> next;
    std::optional<BigAmount> nextPrice;
    for (const auto& [path, memory] : _places) {
        if (std::isinf(memory.visited)) return path;
        if (!IsDue(path)) continue;
        const BigAmount price = memory.cheapest ? memory.cheapest->price : BigAmount(0);
        if (!nextPrice || price < *nextPrice) {
            next = path;
            nextPrice = price;
        }
    }
    return next;
}

bool Autoplay::IsDue(const std::string& place) const {
    const auto memory = _places.find(place);
    if (memory == _places.end()) return true;
    const Memory& seen = memory->second;
    if (_device.Elapsed() - seen.visited > kRevisitSeconds) return true;
    return seen.cheapest && !seen.isRefused && CanPay(*seen.cheapest);
}

bool Autoplay::CanPay(const Offer& offer) const {
    const std::optional<BigAmount> balance = Balance(offer.currency);
    return balance && *balance >= offer.price;
}

std::optional<BigAmount> Autoplay::Balance(std::string_view currency) const {
    // Reading the screen's texts is the costliest look there is, and the counters change only as frames run.
    if (_balancesRead != _device.Elapsed()) {
        _balancesRead = _device.Elapsed();
        _balances.clear();
        for (const Interface::VisibleText& seen : Interface::VisibleTexts()) {
            const std::string path = seen.object->Path();
            for (const auto& [shown, counter] : kCounters) {
                if (path.ends_with(counter)) _balances.try_emplace(shown, FormatNumber::Read(seen.text));
            }
        }
    }
    const auto found = _balances.find(currency);
    return found == _balances.end() ? std::nullopt : found->second;
}

void Autoplay::Bought() {
    _longestWait = std::max(_longestWait, _waited);
    _waited = 0;
    for (auto& [place, memory] : _places) memory.isRefused = false;
}

void Autoplay::Idle() {
    const double start = _device.Elapsed();
    if (_device.Elapsed() - *_lookedAbout > kRevisitSeconds) {
        LookAbout();
    } else {
        _device.RunFor(kIdleSeconds);
    }
    _waited += _device.Elapsed() - start;
}

}  // namespace brindle
