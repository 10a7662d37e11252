#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "game/foundation/currencies/ResourceTransaction.hpp"

namespace brindle {

class AreaManager;
class Text;
class ZombieHuntManager;

/// The sign that names an area.
class RoadSign final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(std::string_view txt) const;

private:
    Ref<Text> distanceText;
};

/// A stretch of the road: three stages of three pieces. While it is the active one it asks for each run's
/// wave and settles each stop. It saves only when a stage is cleared, which is where a reload resumes.
class Area final : public Component {
public:
    class Stage;

    static constexpr int kStages = 3;
    static constexpr int kPiecesPerStage = 3;
    static constexpr int kPieces = kStages * kPiecesPerStage;

    struct AreaResourceReward {
        int requiredPieceCount = kPiecesPerStage;
        ResourceTransaction reward;

        void Describe(Fields& fields);
        bool CheckAndGiveReward(int pieceCount) const;
    };

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// `normalizedIndex` is the area's number as the player sees it, from 1.
    void Initialize(ZombieHuntManager& zmManager, AreaManager& areaManager, int normalizedIndex);
    /// For the area behind the start, whose end the vehicle has passed.
    void BecomeScenery();
    void Subscribe();
    void Unsubscribe() { _whileSubscribed.End(); }

    const std::string& GetAreaName() const { return areaName[_areaNameIndex % areaName.size()]; }
    Stage& GetCurrentStage() const;
    int GetAreaPieceProgress() const;
    float GetAreaWidth() const;
    bool IsInLastStage() const { return _currentStageIndex == kStages - 1; }
    bool IsInBossStage() const { return IsInLastStage() && IsInMiniBossStage(); }
    bool IsInMiniBossStage() const;

private:
    void Load();
    void SaveStageIndex() const;
    void SetStagePositioning() const;
    void IntroduceArea();
    void SpawnZombies_OnStartedGame();
    void IncreasePieceProgress();
    void ProcessPiecePhase();
    void ProcessStagePhase();
    void TryGiveAreaResourceReward() const;
    void IncreaseStageProgress();
    void FinishArea();
    void ActivateAreaClearUI() const { AnnounceCleared("Area Cleared!"); }
    void AnnounceCleared(std::string_view headline) const;

    Ref<RoadSign> sign;
    /// One after the other, each time that the road comes back to this kind of area.
    std::vector<std::string> areaName;
    Ref<Object> barricadeObject;
    std::string idRoot = "Area_";
    std::vector<Ref<Stage>> stages;
    int bossIndex = 2;
    int miniBossIndex = 0;
    /// Times the level of the piece's other zombies.
    int bossLevelFactor = 1;
    int miniBossLevelFactor = 1;
    int miniBossCount = 1;
    /// Paid for a piece cleared of zombies.
    int clearBonusStars = 0;
    std::vector<AreaResourceReward> areaResourceRewards;

    ZombieHuntManager* _zmManager = nullptr;
    AreaManager* _areaManager = nullptr;
    Span _whileSubscribed{*this};
    int _currentStageIndex = 0;
    int _areaNameIndex = 0;
    int _normalizedIndex = 0;
};

/// The road pieces from one checkpoint to the next; they are its children.
class Area::Stage final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    float GetStageLength() const { return pieceLength * kPiecesPerStage; }
    int CurrentPieceIndex() const { return _currentPieceIndex; }
    void IncreasePieceProgress() { _currentPieceIndex = std::min(_currentPieceIndex + 1, kPiecesPerStage); }
    bool ArrivedCheckpoint() const { return _currentPieceIndex >= kPiecesPerStage; }
    bool IsInMiniBossStage() const { return _currentPieceIndex + 1 == kPiecesPerStage; }

private:
    void SetPiecePositioning() const;

    float pieceLength = 24.1F;

    int _currentPieceIndex = 0;
};

}  // namespace brindle
