// How rectangles find their parents and children. They do so when first asked, since an object that has
// never been active gets no callbacks.
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Sizer.hpp"

namespace brindle {

void Rect::OnCreate() {
    _hearsOfChildren = true;
    Attach();
}

void Rect::OnDestroy() {
    if (_parent) _parent->_areChildrenKnown = false;
}

void Rect::OnChildrenChanged() {
    _areChildrenKnown = false;
}

Rect* Rect::ParentRect() {
    Attach();
    return _parent.Get();
}

const std::vector<Rect*>& Rect::ChildRects() {
    if (_areChildrenKnown) return _children;
    _children.clear();
    for (const Object* child : Self().Children()) {
        if (Rect* rect = child->Find<Rect>(); rect && rect->ParentRect() == this) _children.push_back(rect);
    }
    _areChildrenKnown = _hearsOfChildren;
    return _children;
}

Rect* Rect::FindParentRect() const {
    Object* parent = Self().Parent();
    const Canvas* canvas = Self().Find<Canvas>();
    if (!parent || (canvas && canvas->IsInWorld())) return nullptr;
    if (Rect* rect = parent->Find<Rect>(); rect && !canvas) return rect;
    return parent->FindInParents<Canvas>() ? &Of(*parent) : nullptr;
}

void Rect::Attach() {
    if (std::exchange(_attachedTo, Self().Parent()) == Self().Parent()) return;
    _parent = FindParentRect();
    if (_parent) _parent->_areChildrenKnown = false;
    const Canvas* canvas = Self().Find<Canvas>();
    _fillsScreen = !_parent && canvas && !canvas->IsInWorld();
    _cell.reset();

    // An object that was moved on its way here stays where it is; any other keeps its anchored position.
    const Vec2 size = _size;
    Measure();
    _size = size;
    NoticeMove();
    Resolve();
}

}  // namespace brindle
