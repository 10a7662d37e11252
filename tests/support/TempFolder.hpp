#pragma once

#include <filesystem>

namespace brindle {

/// A folder of this test's own under the system's temporary folder, made empty and removed with this object.
/// Its name is new each time, so that other accounts and other checkouts testing at once never share one.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace brindle
