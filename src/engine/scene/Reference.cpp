#include "engine/scene/Reference.hpp"

#include <fmt/core.h>

#include "engine/content/Value.hpp"
#include "engine/core/TypeName.hpp"

namespace brindle {
namespace {

bool EndsInPath(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    return object.Name() == path.substr(slash + 1) && object.Parent() &&
           EndsInPath(*object.Parent(), path.substr(0, slash));
}

struct ReferenceSearch {
    std::string_view path;
    ObjectTest test;
    Object* best = nullptr;
    const Object* rival = nullptr;
    int bestDepth = 0;

    void Visit(Object& object, const Object* searched, int depth) {
        if (&object == searched || (best && depth > bestDepth)) return;
        if (!EndsInPath(object, path) || !test(object)) {
            for (Object* child : object.Children()) Visit(*child, searched, depth + 1);
        } else if (best && depth == bestDepth) {
            rival = &object;
        } else {
            best = &object;
            bestDepth = depth;
            rival = nullptr;
        }
    }

    void Run(Object* from) {
        if (path == "." || path == "..") {
            Object* object = from && path == ".." ? from->Parent() : from;
            best = object && test(*object) ? object : nullptr;
            return;
        }
        for (const Object* searched = nullptr; from && !best; from = from->Parent()) {
            Visit(*from, searched, 0);
            searched = from;
        }
    }
};

}  // namespace

Object* FindReferenced(const Value& value, std::string_view path, ObjectTest test,
                       const std::type_info& type) {
    ReferenceSearch search{path, test};
    search.Run(value.Self());
    if (!search.best) {
        const bool isAnyObject = type == typeid(Object);
        value.Expect(false,
                     fmt::format("the name of an object{}", isAnyObject ? "" : " with " + TypeName(type)));
    } else if (search.rival) {
        value.Report(
            fmt::format("expected one object, found {} and {}", search.best->Path(), search.rival->Path()));
        return nullptr;
    }
    return search.best;
}

Object* FindReferenced(const Value& value, ObjectTest test, const std::type_info& type) {
    return FindReferenced(value, value.Text(), test, type);
}

void Read(const Value& value, Ref<Object>& object) {
    object = FindReferenced(value, [](const Object&) { return true; }, typeid(Object));
}

}  // namespace brindle
