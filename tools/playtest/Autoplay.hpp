#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/BigAmount.hpp"
#include "tools/playtest/Hand.hpp"
#include "tools/playtest/Ledger.hpp"
#include "tools/playtest/Sight.hpp"

namespace brindle {

/// How long a town kept a player.
struct TownPace {
    std::string town;
    double seconds = 0;
    /// The longest stretch in which the player could afford nothing.
    double longestWait = 0;
    std::vector<Ledger::Flow> flows;
};

/// A sensible player: follows the tutorial, claims whatever can be claimed, buys the cheapest thing that it
/// can afford, hunts now and then when there is nothing to buy, and moves on as soon as the map lets it. It
/// reads only what is on the screen, acts only by touch and watches no adverts. The same seed gives the same
/// game.
class Autoplay {
public:
    /// `checkHealth` is called as the game runs, and throws `PlaytestFailure` to end the run.
    Autoplay(HeadlessHost& device, std::function<void()> checkHealth)
        : _device(device), _checkHealth(std::move(checkHealth)), _hand(device) {}

    /// Plays until the map has taken the player to the next town. Throws `PlaytestFailure` when that takes
    /// far too long.
    TownPace PlayTown();
    /// Plays the town that it is in for that long, or until it moves on.
    void PlayFor(double seconds);

private:
    /// A button that buys something, as it is shown.
    struct Offer {
        Ref<Object> button;
        BigAmount price;
        std::string currency;
        bool isAffordable = false;
    };
    /// What the player remembers of a place that sells things: its cheapest offer at the last visit.
    struct Memory {
        std::optional<Offer> cheapest;
        /// Never, for a place only seen in passing.
        double visited = -std::numeric_limits<double>::infinity();
        /// The player had the money, but nothing there could be bought.
        bool isRefused = false;
    };

    /// Plays afresh in the town, as long as the condition holds.
    void PlayWhile(const std::function<bool()>& isPlaying);
    /// Does one thing, or looks on for a moment.
    void Act();
    bool TapWhenSteady(const Ref<Object>& object);
    /// In an open panel: buys, or closes it.
    void Shop(const std::vector<Target>& targets);
    /// The panel's prices, the cheapest first.
    static std::vector<Offer> OffersShown(const std::vector<Target>& targets);
    bool IsCheaperElsewhere(const Offer& offer) const;
    /// In the hunt: looks over the garage, runs while there is fuel, and goes back to the town.
    void Hunt(const std::vector<Target>& targets);
    void GoHunting(const std::vector<Target>& targets);
    /// Opens the next part of the garage that the player has not looked at since it showed. False when there
    /// is none, or the garage is hidden.
    bool LookOverGarage(const std::vector<Target>& targets);
    /// In the town: opens the place that is most worth a look, panning to it if need be, or looks on.
    void Browse(const std::vector<Target>& targets);
    /// Pans the town from one end to the other and remembers the places on the way, as a player who looks
    /// for what has changed off the screen.
    void LookAbout();
    void Remember(const std::vector<Target>& targets);
    /// A place not visited yet, or else the cheapest of those that are due.
    std::optional<std::string> NextPlace() const;
    /// Whether the place may well sell something now, or has gone unseen for long enough.
    bool IsDue(const std::string& place) const;
    /// Whether the player can see enough of that currency to pay the price.
    bool CanPay(const Offer& offer) const;
    /// What the currency's counter shows, by the icon on a price.
    std::optional<BigAmount> Balance(std::string_view currency) const;
    void Bought();
    void Idle();

    HeadlessHost& _device;
    std::function<void()> _checkHealth;
    Hand _hand;
    std::map<std::string, Memory> _places;
    /// The place whose panel is open.
    std::string _visiting;
    /// How long the player has looked on in the town, with nothing to buy, since it last bought something.
    double _waited = 0;
    std::optional<double> _lookedAbout;
    /// What the counters showed when last read, at that time.
    mutable std::map<std::string_view, std::optional<BigAmount>> _balances;
    mutable std::optional<double> _balancesRead;
    bool _isHunting = false;
    std::optional<double> _huntedAt;
    /// What of the garage the player has looked at on this trip.
    std::set<std::string> _garageSeen;
    double _longestWait = 0;
};

}  // namespace brindle
