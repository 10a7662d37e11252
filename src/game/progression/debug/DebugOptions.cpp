/*
 * Registers named entries in the debug panel at start, which run methods of Hack or play haptic
 * presets. The entries reach Hack through this component when they run, not when they are added.
 */
#include "game/progression/debug/DebugOptions.hpp"

#include <fmt/format.h>

#include "engine/core/EnumName.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/services/DebugPanel.hpp"
#include "engine/services/Haptics.hpp"
#include "game/progression/debug/Hack.hpp"

namespace brindle {
namespace {

constexpr int kPanelTimeScale = 5;
constexpr int kWarLevel = 7;

}  // namespace

void DebugOptions::Describe(Fields& fields) {
    fields.Required("panel", panel);
    fields.Required("hack", hack);
}

void DebugOptions::Start() {
    AddCheat("AddMoney", &Hack::SetMoney);
    AddCheat("AddManyMoney", &Hack::SetMoney2);
    AddCheat("AddStar", &Hack::SetStar);
    AddCheat("AddCoin", &Hack::SetCoin);
    AddCheat("AddGem", &Hack::SetGem);
    AddCheat("AddSpin", &Hack::SetSpin);
    AddCheat("AddFuel", &Hack::SetFuel);
    AddCheat("OpenItemChest", &Hack::OpenItemChest);
    AddCheat("OpenRangerChest", &Hack::OpenRangerChest);
    // SetTimeScale takes an argument, which AddCheat has no place for, hence the lambda.
    panel->Add("SetTime", *this, [this] { hack->SetTimeScale(kPanelTimeScale); });
    AddCheat("SpawnVillager", &Hack::SpawnHouse);
    AddCheat("AllUpgradePanel", &Hack::AllUpgrade);
    AddCheat("AllUpgradeProductionMax", &Hack::AllProductionMachineUpgrade);
    AddCheat("NextLevel", &Hack::NextLevel);
    AddTowns();
    AddHaptics();
}

void DebugOptions::AddCheat(const std::string& name, void (Hack::*cheat)()) const {
    // The method pointer is captured by value, since the parameter is gone by the time the entry
    // runs.
    panel->Add(name, *this, [this, cheat] { std::invoke(cheat, *hack); });
}

void DebugOptions::AddTowns() const {
    // The upper end is included, so the entries run from Level0 to Level6, and index 7 is named
    // WarLevel.
    for (int level = 0; level <= kWarLevel; ++level) {
        const std::string name = level == kWarLevel ? "WarLevel" : fmt::format("Level{}", level);
        panel->Add(name, *this, [this, level] { hack->SpecificLevel(level); });
    }
}

void DebugOptions::AddHaptics() const {
    using enum HapticPreset;
    for (const HapticPreset preset : {LightImpact, MediumImpact, HeavyImpact, Failure, Success, Selection,
                                      Warning, RigidImpact, SoftImpact}) {
        // The label comes from the enumerator's name, so renaming a preset also renames its entry.
        panel->Add(std::string(EnumName(preset)), *this, [preset] { Haptics::Play(preset); });
    }
}

}  // namespace brindle
