#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/visual/Model.hpp"

namespace brindle {

class ModelRenderer;
class Villager;

struct VillagerModelData {
    /// The hair.
    Model* mesh = nullptr;
    Recoloring mat;

    void Describe(Fields& fields);
};

/// The bodies that villagers come in.
class VillagerModelDataBase final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<VillagerModelData> villagerModelList;
};

/// Gives a villager a body drawn at random, and is gone.
class VillagerModel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    VillagerModelDataBase* villagerModelDataBase = nullptr;
    Ref<ModelRenderer> meshRenderer;
    /// The stand-in on a sleeping mat, if there is one.
    Ref<ModelRenderer> fakeMeshRenderer;
};

/// Shows and hides a stand-in for the sleeper, as an animation tells it to.
class VillagerSleepMat final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Start() override { humanModel->SetActive(false); }

    void SleepMatObj() { humanModel->SetActive(!humanModel->IsActiveSelf()); }

private:
    Ref<Object> humanModel;
};

/// Lets the knocking animation be heard.
class VillagerKnockAnimationEvent final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void PlayKnockSound();

private:
    Ref<Villager> villager;
    AudioClip clip;
};

/// Marks a villager of the war workshop; it has no behaviour.
class WarWorkshopVillagerState final : public Component {};

}  // namespace brindle
