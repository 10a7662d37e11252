#include "game/settlement/villagers/VillagerLooks.hpp"

#include "engine/core/Random.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {
namespace {

constexpr float kKnockVolume = 0.5F;

void Embody(ModelRenderer& renderer, const VillagerModelData& body) {
    renderer.SetPiece("hair", body.mesh);
    for (const auto& [name, color] : body.mat) renderer.Recolor(name, color);
}

}  // namespace

void VillagerModelData::Describe(Fields& fields) {
    fields.Required("mesh", mesh);
    fields.Required("mat", mat);
}

void VillagerModelDataBase::Describe(Fields& fields) {
    fields.Required("villagerModelList", villagerModelList);
    // VillagerModel draws from this list without a check of its own, so it must not be empty.
    fields.Expect(!villagerModelList.empty(), "villagerModelList", "at least one body");
}

void VillagerModel::Describe(Fields& fields) {
    fields.Required("villagerModelDataBase", villagerModelDataBase);
    fields.Required("meshRenderer", meshRenderer);
    fields.Optional("fakeMeshRenderer", fakeMeshRenderer);
}

void VillagerModel::Start() {
    // Drawn once and used for both renderers, so that the sleeper on the mat has the same hair and
    // colours as the villager.
    const VillagerModelData& body = Random::Pick(villagerModelDataBase->villagerModelList);
    Embody(*meshRenderer, body);
    if (fakeMeshRenderer) Embody(*fakeMeshRenderer, body);
    Remove();
}

void VillagerSleepMat::Describe(Fields& fields) {
    fields.Required("humanModel", humanModel);
}

void VillagerSleepMat::Expose(Operations& operations) {
    operations.Add("SleepMatObj", this, &VillagerSleepMat::SleepMatObj);
}

void VillagerKnockAnimationEvent::Describe(Fields& fields) {
    fields.Required("villager", villager);
    fields.Required("clip", clip);
}

void VillagerKnockAnimationEvent::Expose(Operations& operations) {
    operations.Add("PlayKnockSound", this, &VillagerKnockAnimationEvent::PlayKnockSound);
}

void VillagerKnockAnimationEvent::PlayKnockSound() {
    // The player comes from the villager's town, so Villager::Init must have run before the first
    // knock.
    villager->Town().feedbackPlayer->PlaySound(clip, kKnockVolume);
}

}  // namespace brindle
