#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace brindle {

enum class QueuePointDirection { Right, Left, Up, Down };

/// The places of a queue, front first: `size` of them, `offset` apart. Up is along +z.
std::vector<Vec3> QueuePointList(QueuePointDirection direction, int size, Vec3 start, float offset);

/// How the first of a queue faces, and how those behind do.
struct QueueEuler {
    Vec3 frontEuler{0};
    Vec3 backEuler{0};
};

/// What a queue needs of its walkers.
class IQueueElement {
public:
    /// Gives up any walk in progress.
    virtual void MoveInQueue(Vec3 target, std::function<void()> onArrive) = 0;
    virtual void RotateInQueue(Vec3 euler, float seconds) = 0;

    bool ArrivedAtFrontPoint() const { return _arrivedAtFrontPoint; }
    void SetArrivedAtFrontPoint(bool arrived) { _arrivedAtFrontPoint = arrived; }

protected:
    ~IQueueElement() = default;

private:
    bool _arrivedAtFrontPoint = false;
};

/// A line of walkers who move up as the first one leaves. Those for whom no place is left wait at the last.
template <class T>
class QueueSystem final : public Owner {
public:
    Event<T&> OnQueueElementArrivedAtFront;

    QueueSystem(std::vector<Vec3> positions, QueueEuler euler)
        : _queuePositions(std::move(positions)), _euler(euler) {}

    int MaxCount() const { return static_cast<int>(_queuePositions.size()); }
    int GetElementCount() const { return static_cast<int>(_elementList.size()); }
    bool HasElement() const { return !_elementList.empty(); }
    bool CanAddToQueue() const { return GetElementCount() < MaxCount(); }

    /// The first in line, who may still be on the way.
    T* GetElementInFront() const { return HasElement() ? _elementList.front().Get() : nullptr; }
    /// Whoever stands at the front place.
    T* Front() const { return _front.Get(); }

    Vec3 GetQueuePosition(const T& element) const {
        const auto index =
            std::find(_elementList.begin(), _elementList.end(), &element) - _elementList.begin();
        return _queuePositions.at(std::min(static_cast<int>(index), MaxCount() - 1));
    }

    void AddElement(T& element) {
        _elementList.emplace_back(&element);
        SendToPlace(element);
    }

    /// Takes the first in line out of the queue; null when it is empty.
    T* ExecuteElementInFront(bool reposition) {
        T* first = GetElementInFront();
        if (!first) return nullptr;
        _elementList.erase(_elementList.begin());
        _front = nullptr;
        if (reposition) RepositionAllElements();
        first->SetArrivedAtFrontPoint(false);
        return first;
    }

    void RepositionAllElements() {
        for (const Ref<T>& element : _elementList) SendToPlace(*element);
    }

private:
    static constexpr float kTurnSeconds = 0.1F;

    void SendToPlace(T& element) {
        const auto onArrive = [this, &element] { OnElementArrivedAtQueuePosition(element); };
        element.MoveInQueue(GetQueuePosition(element), onArrive);
    }

    void OnElementArrivedAtQueuePosition(T& element) {
        if (&element != GetElementInFront()) {
            element.RotateInQueue(_euler.backEuler, kTurnSeconds);
            return;
        }
        OnQueueElementArrivedAtFront.Raise(element);
        element.RotateInQueue(_euler.frontEuler, kTurnSeconds);
        element.SetArrivedAtFrontPoint(true);
        _front = &element;
    }

    std::vector<Ref<T>> _elementList;
    std::vector<Vec3> _queuePositions;
    QueueEuler _euler;
    Ref<T> _front;
};

class Villager;
using VillagerQueueSystem = QueueSystem<Villager>;

}  // namespace brindle
