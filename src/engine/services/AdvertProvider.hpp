#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Event.hpp"

namespace brindle {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec };
inline constexpr std::size_t kAdFormatCount = 5;

/// One `T` for each format.
template <class T>
class PerAdFormat {
public:
    T& operator[](AdFormat format) { return _values[static_cast<std::size_t>(format)]; }
    const T& operator[](AdFormat format) const { return _values[static_cast<std::size_t>(format)]; }

private:
    std::array<T, kAdFormatCount> _values{};
};

enum class AdError { NotInitialized, NoFill, NotReady, AlreadyShowing, DisplayFailed };

/// What a provider reports about one format.
struct AdEvents {
    Event<> OnLoaded;
    Event<AdError> OnLoadFailed;
    Event<> OnDisplayed;
    Event<AdError> OnDisplayFailed;
    Event<> OnClicked;
    Event<> OnRevenuePaid;
    /// Only for an advert that was watched to its end, and before `OnHidden`.
    Event<> OnRewardReceived;
    Event<> OnHidden;
};

struct AdOptions {
    std::vector<std::string> testDevices;
    std::string userId;
    bool isVerbose = false;
};

/// An advert network as the game sees it. Starting and loading take time; how they went is told by events.
class AdvertProvider {
public:
    Event<> OnInitialized;

    AdEvents& EventsOf(AdFormat format) { return _events[format]; }

    virtual void Initialize(const AdOptions& options) = 0;

    /// A full-screen advert is used up by showing it, and must be loaded anew.
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;

    /// A banner or medium rectangle sits at the bottom centre. It loads by itself and starts hidden.
    virtual void CreateStrip(AdFormat format, std::string_view unitId, Color background) = 0;
    virtual void SetStripVisible(AdFormat format, bool visible) = 0;

protected:
    ~AdvertProvider() = default;

private:
    PerAdFormat<AdEvents> _events;
};

}  // namespace brindle
