#include "engine/ui/FitsList.hpp"

#include <algorithm>

#include "engine/scene/Designer.hpp"
#include "engine/ui/Sizer.hpp"

namespace brindle {

void FitsList::Describe(Fields& fields) {
    fields.Required("list", list);
    fields.Optional("frame", frame);
    fields.Required("least", least);
    fields.Required("most", most);
    fields.Required("empty", empty);
    fields.Expect(least <= most, "least", "no more than most");
}

void FitsList::AfterFrame() {
    // The list's own layout would otherwise settle only at the end of the frame, a frame late for this.
    Sizer::RunAll();
    Rect& content = list->GetContent();
    const auto& items = content.ChildRects();
    const bool isEmpty =
        std::none_of(items.begin(), items.end(), [](Rect* item) { return item->Self().IsActive(); });
    const float height = isEmpty ? empty : std::clamp(content.Size().y + frame, least, most);
    const Vec2 size = GetRect().Size();
    if (size.y != height) GetRect().SetSize({size.x, height});
}

}  // namespace brindle
