#pragma once

#include <cstddef>
#include <vector>

namespace brindle {

/// The members that a system visits every frame, in order of joining. Joining and leaving cost nothing and
/// are safe during a visit. A member holds its own `Seat` and leaves when that is destroyed.
template <class T>
class Roster {
public:
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Leave() {
            if (!_roster) return;
            _roster->_entries[_index].member = nullptr;
            ++_roster->_vacant;
            _roster = nullptr;
        }

    private:
        friend class Roster;

        Roster* _roster = nullptr;
        std::size_t _index = 0;
    };

    void Join(Seat& seat, T& member) {
        seat.Leave();
        CloseGaps();
        seat._roster = this;
        seat._index = _entries.size();
        _entries.push_back({&member, &seat});
    }

    /// Visits those who were members when the visit began and still are when their turn comes.
    template <class Visit>
    void ForEach(const Visit& visit) {
        CloseGaps();
        const VisitMark mark(_visits);
        for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
            if (T* member = _entries[index].member) visit(*member);
        }
    }

    std::size_t Count() const { return _entries.size() - _vacant; }

private:
    struct Entry {
        T* member;
        Seat* seat;
    };

    struct VisitMark {
        explicit VisitMark(int& counter) : visits(++counter) {}
        ~VisitMark() { --visits; }
        int& visits;
    };

    void CloseGaps() {
        if (_visits > 0 || _vacant <= Count() / 4) return;
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t index = 0; index < _entries.size(); ++index) _entries[index].seat->_index = index;
        _vacant = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _vacant = 0;
    int _visits = 0;
};

}  // namespace brindle
