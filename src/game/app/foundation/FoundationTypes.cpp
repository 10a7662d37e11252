/*
 * Registers the foundation's components and assets in six themed groups, which AddFoundationTypes
 * calls one after another on the same registry. The groups are local to this file and order the
 * list for reading; only AddFoundationTypes is declared in TypeLists.hpp, and GameTypes calls it
 * right after the engine's types. Each Add names a class whose definition has to be included
 * above, so a new type takes an include as well as a line in one of the groups.
 */
#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/app/installers/GlobalInstaller.hpp"
#include "game/app/installers/LevelInstaller.hpp"
#include "game/app/installers/ZombieHuntInstaller.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "game/foundation/camera/CameraMovement.hpp"
#include "game/foundation/camera/CameraPosChange.hpp"
#include "game/foundation/camera/CameraShaker.hpp"
#include "game/foundation/camera/PlayerInputController.hpp"
#include "game/foundation/controls/ButtonClickEffect.hpp"
#include "game/foundation/controls/ButtonLooks.hpp"
#include "game/foundation/controls/ButtonSound.hpp"
#include "game/foundation/controls/DraggableButton.hpp"
#include "game/foundation/controls/PanelPose.hpp"
#include "game/foundation/controls/ScrollMoreHint.hpp"
#include "game/foundation/currencies/ResourceManager.hpp"
#include "game/foundation/currencies/ResourceNotificationSender.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/currencies/ResourceUIContainer.hpp"
#include "game/foundation/effects/CollectEffectManager.hpp"
#include "game/foundation/effects/FloatingText.hpp"
#include "game/foundation/effects/GameHandler.hpp"
#include "game/foundation/effects/Governor.hpp"
#include "game/foundation/effects/ImageAnimator.hpp"
#include "game/foundation/effects/MaterialCustomizationData.hpp"
#include "game/foundation/effects/MoneyBlust.hpp"
#include "game/foundation/effects/ParticleSystemPoolable.hpp"
#include "game/foundation/effects/ScrollingPattern.hpp"
#include "game/foundation/effects/SpendEffectManager.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/save/DataManager.hpp"
#include "game/foundation/save/ObservableData.hpp"
#include "game/foundation/save/SaveNotice.hpp"
#include "game/foundation/settings/AudioCollection.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/settings/SettingsPanel.hpp"
#include "game/foundation/settings/VibrationManager.hpp"
#include "game/foundation/startup/DITester.hpp"
#include "game/foundation/startup/GameConfig.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/startup/SplashMenu.hpp"
#include "game/foundation/stats/StatManager.hpp"

namespace brindle {
namespace {

// The installers for all kinds of scene are registered here, although they bind objects from
// higher floors too. Their headers only forward declare those classes, so this list compiles
// without the headers of the rewards, the settlement or the hunt.
void AddStartUpAndSaving(TypeRegistry& types) {
    types.Add<ArtLevelInstaller>();
    types.Add<BoolObservableData>();
    types.Add<DITester>();
    types.Add<DataManager>();
    types.Add<SaveNotice>();
    types.Add<GameConfig>();
    // The objects it refers to come from three lists: PoolManager and others from this one,
    // CharacterAvatar from the rewards and RadioTowerPanel from the settlement.
    types.Add<GlobalInstaller>();
    types.Add<LevelInstaller>();
    types.Add<SceneBootstrapper>();
    types.Add<SceneSettingsSO>();
    // Its two fields need ZombieHuntManager from the hunt's list and CameraShaker from AddCamera
    // below.
    types.Add<ZombieHuntInstaller>();
}

// The currency types are split: ResourceSO is here, while ResourceManager,
// ResourceNotificationSender and ResourceUIContainer are in AddViewsAndSettings.
void AddCurrenciesPoolsAndStats(TypeRegistry& types) {
    types.Add<PoolManager>();
    types.Add<PoolableObj>();
    types.Add<QuestCounterSo>();
    types.Add<ResourceSO>();
    types.Add<StatController>();
    types.Add<StatDatabase>();
    types.Add<StatDefinition>();
    types.Add<StatManager>();
}

// SettingsManager and ViewController are the two that GlobalInstaller binds twice, once as an
// interface and once as themselves.
void AddViewsAndSettings(TypeRegistry& types) {
    types.Add<AudioCollection>();
    types.Add<GameSettings>();
    types.Add<GroupView>();
    types.Add<NotificationReceiver>();
    types.Add<ObjectView>();
    types.Add<PanelView>();
    types.Add<ResourceManager>();
    types.Add<ResourceNotificationSender>();
    types.Add<ResourceUIContainer>();
    types.Add<RewardedPanel>();
    types.Add<SettingsManager>();
    types.Add<SettingsPanel>();
    types.Add<SplashMenu>();
    types.Add<TopPanel>();
    types.Add<TutorialInfoSO>();
    types.Add<UIController>();
    types.Add<UIPanelManager>();
    types.Add<UpgradeView>();
    types.Add<VibrationManager>();
    types.Add<ViewCondition>();
    types.Add<ViewController>();
    types.Add<WarningUIText>();
}

// None of these is bound by an installer, so a change to this group leaves the installers alone.
void AddControls(TypeRegistry& types) {
    types.Add<ButtonClickEffect>();
    types.Add<ButtonPressed>();
    types.Add<ButtonSound>();
    types.Add<ButtonSpriteSwap>();
    types.Add<ButtonSpriteSwapInstant>();
    types.Add<ButtonStatusEffectUpClick>();
    types.Add<CanvasCameraLook>();
    types.Add<DraggableButton>();
    types.Add<PopIn>();
    types.Add<ScrollMoreHint>();
    types.Add<UIPanelScaler>();
}

// GameHandler is a required field of LevelInstaller, so a town's scene depends on this group as
// well as on the settlement's list.
void AddEffectsAndAdverts(TypeRegistry& types) {
    types.Add<AdsBilboardAnimation>();
    types.Add<AdsManager>();
    types.Add<AnimatedImage>();
    types.Add<brom_governor>();
    types.Add<CollectEffectManager>();
    types.Add<FloatingText>();
    types.Add<GameHandler>();
    types.Add<ImageAnimator>();
    types.Add<MaterialCustomizationData>();
    types.Add<MoneyBlust>();
    types.Add<ParticleSystemPoolable>();
    types.Add<SpendEffectManager>();
    types.Add<TankPalet>();
}

// PlayerInputController has its header among the camera's but no line here, since LevelInstaller
// and ArtLevelInstaller make it in code through the container.
void AddCamera(TypeRegistry& types) {
    types.Add<CameraMovement>();
    types.Add<CameraPosChange>();
    types.Add<CameraShaker>();
}

}  // namespace

// The groups don't depend on one another, as each one only adds to the registry it is handed. A
// group that is not called from here registers nothing.
void AddFoundationTypes(TypeRegistry& types) {
    AddStartUpAndSaving(types);
    AddCurrenciesPoolsAndStats(types);
    AddViewsAndSettings(types);
    AddControls(types);
    AddEffectsAndAdverts(types);
    AddCamera(types);
}

}  // namespace brindle
