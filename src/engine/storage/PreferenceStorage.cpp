/*
 * Moves texts between the current, previous and set-aside places in memory.
 */
#include "engine/storage/PreferenceStorage.hpp"

#include <utility>

#include <fmt/core.h>

namespace brindle {

void MemoryStorage::Write(std::string_view text, bool keepsPrevious) {
    std::optional<std::string> replaced = std::exchange(current, std::string(text));
    // With no current text to move, the previous one stays.
    if (!keepsPrevious && replaced) previous = std::move(replaced);
    ++writes;
}

std::string MemoryStorage::SetAside() {
    // Throws when there is no current text, before anything has changed.
    setAside.push_back(current.value());
    current = std::exchange(previous, std::nullopt);
    return fmt::format("copy {} in memory", setAside.size());
}

}  // namespace brindle
