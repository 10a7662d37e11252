#include "tests/support/TempFolder.hpp"

#include <cerrno>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace brindle {
namespace {

std::filesystem::path MakeFolder() {
    // mkdtemp makes the folder itself, readable by this account only, under a name nobody else holds.
    std::string pattern = (std::filesystem::temp_directory_path() / "brindle-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    return pattern;
}

}  // namespace

TempFolder::TempFolder() : _path(MakeFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace brindle
