#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Content.hpp"
#include "engine/scene/Asset.hpp"

namespace brindle {

class TypeRegistry;
struct Reading;

/// The running application's content, and the assets loaded from it. A fault throws `ContentError`.
class Library {
public:
    /// For the application. Both must outlive it.
    static void Open(Content& content, const TypeRegistry& types);

    static Content& GetContent();
    static const TypeRegistry& Types();

    template <class T>
    static T& Load(std::string_view path) {
        T* asset = dynamic_cast<T*>(Load(path));
        if (!asset) ThrowMissing(path, typeid(T));
        return *asset;
    }

    /// Every asset of that type below a folder or in a collection.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> assets;
        for (const std::string& path : GetContent().List(folder)) {
            if (T* asset = dynamic_cast<T*>(Load(path))) assets.push_back(asset);
        }
        return assets;
    }

    // For the loader. Each gives null where there is no asset.
    static bool IsAsset(const ContentNode& document);
    static Asset* Load(std::string_view path);
    static Asset* Load(Reading& reading, std::string_view path);
    static Asset* LoadInPlace(const Value& value, std::string_view defaultType);

private:
    static Asset* Build(const Value& value, std::string_view defaultType, std::string_view path);
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
};

}  // namespace brindle
