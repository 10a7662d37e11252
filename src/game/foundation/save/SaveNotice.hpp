#pragma once

#include <string>

#include "engine/storage/Preferences.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class Text;

/// Tells the player, once each, what went wrong with their save and what was kept. It waits until the splash
/// has ended, and speaks up again only for a trouble it has not told yet.
class SaveNotice final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    const std::string& Say(SaveTrouble trouble) const;

    Ref<Text> messageText;
    std::string backupUsed;
    std::string startedAfresh;
    std::string valueReset;
    std::string notSaved;

    /// Between the splash's end and the next move, when nothing covers the interface.
    bool _isTownShown = false;
};

}  // namespace brindle
