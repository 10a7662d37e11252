/*
 * Cuts the pack from front to back: every take shortens the same view, so the order of the calls
 * is the format. After "a.txt", "3" and "abc", the next path starts at once, with no line break
 * between.
 */
#include "host/web/ContentPack.hpp"

#include <charconv>

#include "engine/content/ContentError.hpp"
#include "engine/content/FileDigests.hpp"

namespace brindle {
namespace {

std::string_view TakeBytes(std::string_view& pack, std::size_t count) {
    if (count > pack.size()) throw DamagedFiles("the downloaded content is incomplete");
    const std::string_view taken = pack.substr(0, count);
    pack.remove_prefix(count);
    return taken;
}

std::string_view TakeLine(std::string_view& pack) {
    // Without a line break find gives npos, which is more than any pack holds, so TakeBytes
    // throws.
    const std::string_view line = TakeBytes(pack, pack.find('\n'));
    TakeBytes(pack, 1);
    return line;
}

}  // namespace

ContentFiles Unpack(std::string_view pack) {
    ContentFiles files;
    while (!pack.empty()) {
        const std::string_view path = TakeLine(pack);
        const std::string_view digits = TakeLine(pack);
        std::size_t size = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), size);
        files.emplace(path, TakeBytes(pack, size));
    }
    return files;
}

}  // namespace brindle
