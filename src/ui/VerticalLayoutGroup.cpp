#include "ui/VerticalLayoutGroup.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

void VerticalLayoutGroup::Rebuild() {
  float y = paddingTop;
  bool any = false;
  for (auto& ch : gameObject().children()) {
    if (ch->destroyed() || !ch->activeSelf()) continue;
    auto* rt = ch->GetComponent<RectTransform>();
    if (!rt) continue;
    float h = rt->sizeDelta.y;
    // Pinned to the top edge, so the row's height is its sizeDelta.
    rt->anchorMin.y = rt->anchorMax.y = 1;
    if (controlWidth) {
      rt->anchorMin.x = 0;
      rt->anchorMax.x = 1;
      rt->sizeDelta.x = -(paddingLeft + paddingRight);
      rt->anchoredPosition.x = paddingLeft * (1 - rt->pivot.x) - paddingRight * rt->pivot.x;
    }
    if (any) y += spacing;
    rt->anchoredPosition.y = -(y + (1 - rt->pivot.y) * h);
    y += h;
    any = true;
  }
  if (!fitHeight) return;
  if (auto* own = gameObject().GetComponent<RectTransform>()) own->SetHeight(y + paddingBottom);
}

}  // namespace ui
