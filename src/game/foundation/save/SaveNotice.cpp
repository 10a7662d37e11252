/*
 * Gathers the troubles that the preferences report into one message and shows it. The splash event
 * sets a flag and the reset event clears it, and `Update` does nothing while the flag is off or a
 * message is still up.
 */
#include "game/foundation/save/SaveNotice.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr std::string_view kBetweenTroubles = "\n\n";

}  // namespace

void SaveNotice::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("messageText", messageText);
    fields.Required("backupUsed", backupUsed);
    fields.Required("startedAfresh", startedAfresh);
    fields.Required("valueReset", valueReset);
    fields.Required("notSaved", notSaved);
}

void SaveNotice::OnEnable() {
    SceneBootstrapper::OnSplashScreenFinished.Add(WhileEnabled(), [this] { _isTownShown = true; });
    SceneBootstrapper::OnResetData.Add(WhileEnabled(), [this] { _isTownShown = false; });
}

void SaveNotice::Update() {
    // This comes before `TakeTroubles`, so troubles are asked for only when they can be shown at
    // once.
    if (!_isTownShown || IsShown()) return;
    std::string message;
    for (const SaveTrouble trouble : Preferences::TakeTroubles()) {
        // The gap goes between messages only: two troubles give one gap, a single one none.
        if (!message.empty()) message += kBetweenTroubles;
        message += Say(trouble);
    }
    if (message.empty()) return;
    messageText->SetText(message);
    Show();
}

const std::string& SaveNotice::Say(SaveTrouble trouble) const {
    switch (trouble) {
        case SaveTrouble::BackupUsed:
            return backupUsed;
        case SaveTrouble::StartedAfresh:
            return startedAfresh;
        case SaveTrouble::ValueReset:
            return valueReset;
        case SaveTrouble::NotSaved:
            // Leaves the switch for the return below it, so that every path returns a text.
            break;
    }
    return notSaved;
}

}  // namespace brindle
