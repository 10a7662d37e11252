#pragma once

#include "engine/services/AdvertCard.hpp"
#include "engine/services/AdvertProvider.hpp"

namespace brindle {

/// Our own advert provider, which advertises the game itself and sends nothing off the device. It behaves as
/// a network would: it takes its time, and can be told to fail.
class HouseAdverts final : public Component, public AdvertProvider {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Initialize(const AdOptions& options) override;
    void Load(AdFormat format, std::string_view unitId) override;
    bool IsReady(AdFormat format) const override { return _isLoaded[format]; }
    void Show(AdFormat format) override;
    void CreateStrip(AdFormat format, std::string_view unitId, Color background) override;
    void SetStripVisible(AdFormat format, bool visible) override;

    void SetFailsToLoad(bool fails) { failsToLoad = fails; }
    void SetFailsToDisplay(bool fails) { failsToDisplay = fails; }

private:
    Routine FinishInitializing();
    Routine FinishLoading(AdFormat format);
    void OnCardClosed(bool wasWatched);
    Image& StripOf(AdFormat format) const { return format == AdFormat::Banner ? *banner : *mediumRectangle; }

    std::string key;
    float loadSeconds = 1;
    bool failsToLoad = false;
    bool failsToDisplay = false;
    Ref<AdvertCard> card;
    Ref<Image> banner;
    Ref<Image> mediumRectangle;

    PerAdFormat<bool> _isLoaded;
    PerAdFormat<RoutineHandle> _loading;
    std::optional<AdFormat> _showing;
    bool _isInitialized = false;
    bool _isVerbose = false;
};

}  // namespace brindle
