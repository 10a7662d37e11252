/*
 * Keeps at most one model under the spawn parent: each spawn destroys the model before it,
 * instantiates the given template, puts its children on the layer of kRangerLayer and gives an
 * Animator found among them the configured controller.
 */
#include "game/hunt/garage/RangerRenderTextureManager.hpp"

#include "engine/motion/Animator.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/scene/Layer.hpp"

namespace brindle {
namespace {

const NeededName kRangerLayer(Layer::kNames, "RangerRenderTexture");

}  // namespace

void RangerRenderTextureManager::Describe(Fields& fields) {
    fields.Required("rangerRenderTextureAnimatorController", rangerRenderTextureAnimatorController);
    fields.Required("rangerSpawnParent", rangerSpawnParent);
}

void RangerRenderTextureManager::Spawn(const Template& obj) {
    if (_rangerModel) _rangerModel->Destroy();
    _rangerModel = &obj.Instantiate(rangerSpawnParent.Get());
    for (Object* child : _rangerModel->Children()) child->SetLayer(Layer::Named(kRangerLayer.name));
    // A model without an animator is still shown, only without the controller.
    if (auto* animator = _rangerModel->FindInChildren<Animator>()) {
        animator->SetController(rangerRenderTextureAnimatorController);
    }
}

}  // namespace brindle
