#include "ui/VerticalLayoutGroup.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

bool VerticalLayoutGroup::StillPlaced() const {
  // No change to the children since: the rows and their rectangles are the ones noted.
  if (!placed_ || edits_ != gameObject().childEdits() || last_ != settings()) return false;
  for (const Row& r : rows_) {
    const RectTransform& rt = *r.rt;
    if (rt.anchorMin != r.anchorMin || rt.anchorMax != r.anchorMax || rt.pivot != r.pivot ||
        rt.anchoredPosition != r.anchoredPosition || rt.sizeDelta != r.sizeDelta)
      return false;
  }
  if (!fitHeight || !own_) return true;
  return ownFixed_ && own_->anchorMin == ownAnchorMin_ && own_->anchorMax == ownAnchorMax_ &&
         own_->sizeDelta == ownSizeDelta_;
}

void VerticalLayoutGroup::Rebuild() {
  if (StillPlaced()) return;
  Place();
  placed_ = true;
  edits_ = gameObject().childEdits();
  last_ = settings();
}

void VerticalLayoutGroup::Place() {
  rows_.clear();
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
    rows_.push_back(
        {rt, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta});
  }
  own_ = nullptr;
  if (!fitHeight) return;
  own_ = gameObject().GetComponent<RectTransform>();
  if (!own_) return;
  own_->SetHeight(y + paddingBottom);
  // Anchors that meet vertically: the height is the own sizeDelta, whatever the parent.
  ownFixed_ = own_->anchorMin.y == own_->anchorMax.y;
  ownAnchorMin_ = own_->anchorMin;
  ownAnchorMax_ = own_->anchorMax;
  ownSizeDelta_ = own_->sizeDelta;
}

}  // namespace ui
