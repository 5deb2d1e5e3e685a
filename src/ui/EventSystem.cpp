/*
 * Turns pointer, wheel and key events into calls on buttons, sliders, scroll lists and input
 * fields. PointerDown hit-tests once and keeps the handlers it finds as Refs in a Press keyed by
 * pointer id. PointerMove works from that record alone, while PointerUp hit-tests again to learn
 * whether the release lands on the same control. Typing skips hit tests and goes to focused_,
 * which PointerUp sets and which PointerDown, Key and FieldTakingKeys clear.
 */
#include "ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"

namespace ui {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

namespace {

// Moves the point into the rectangle's own space, so rotation and scale need no special case. A
// matrix that cannot be inverted, such as one with zero scale, contains no point.
bool Inside(const Affine2& m, const Rect& r, Vec2 world) {
  Affine2 inv;
  if (!m.Invert(inv)) return false;
  return r.Contains(inv.Apply(world));
}

// Searches depth first from the front: children last to first, then the object's own components
// last to first, so the first match is the topmost. pm and pr are the parent's matrix and
// rectangle, from which NodeSpace derives this object's m and r.
Graphic* Hit(const GameObject& o, const Affine2& pm, const Rect& pr, bool root, Vec2 world) {
  if (o.destroyed() || !o.activeSelf()) return nullptr;
  Affine2 m;
  Rect r;
  RectTransform::NodeSpace(o, pm, pr, root, m, r);
  // Returning here drops the whole subtree, so a blocking group nested inside a non-blocking one
  // is not reached.
  if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts)
    return nullptr;
  if (auto* mask = o.GetComponent<RectMask>(); mask && mask->enabled() && !Inside(m, r, world))
    return nullptr;
  auto& kids = o.children();
  for (size_t i = kids.size(); i-- > 0;)
    if (Graphic* g = Hit(*kids[i], m, r, false, world)) return g;
  auto& comps = o.components();
  for (size_t i = comps.size(); i-- > 0;) {
    auto* g = dynamic_cast<Graphic*>(comps[i].get());
    if (!g || !g->enabled() || !g->raycastTarget) continue;
    if (Inside(m, r, world)) return g;
  }
  return nullptr;
}

template <class T>
T* InParents(GameObject* o) {
  for (; o; o = o->parent())
    if (auto* t = o->GetComponent<T>(); t && t->enabled()) return t;
  return nullptr;
}

}  // namespace

engine::SceneManager& EventSystem::scenes() const {
  return scenes_ ? *scenes_ : engine::Engine::current().scenes();
}

// The result points into presses_, so it is good only until an entry is added or erased.
EventSystem::Press* EventSystem::Find(int id) {
  for (auto& p : presses_)
    if (p.id == id) return &p;
  return nullptr;
}

Graphic* EventSystem::Raycast(Vec2 screen) {
  return Raycast(screen, nullptr);
}

Graphic* EventSystem::Raycast(Vec2 screen, Canvas** canvasOut) {
  canvases_.clear();
  Canvas::Collect(scenes(), canvases_);
  // Collect's order is taken as back to front, so the scan starts at the end.
  for (size_t i = canvases_.size(); i-- > 0;) {
    Canvas* c = canvases_[i];
    Vec2 world = c->ScreenToCanvas(screen);
    if (Graphic* g = Hit(c->gameObject(), Affine2{}, Rect{}, true, world)) {
      if (canvasOut) *canvasOut = c;
      return g;
    }
  }
  return nullptr;
}

void EventSystem::PointerDown(Vec2 screen, int pointerId) {
  // A second press with an id still held first ends the old one where it was last seen, which can
  // count as a click.
  if (Press* old = Find(pointerId)) PointerUp(old->last, pointerId);
  Canvas* canvas = nullptr;
  Graphic* g = Raycast(screen, &canvas);
  Press p;
  p.id = pointerId;
  p.start = p.last = screen;
  if (g) {
    p.canvas = canvas->ref<Canvas>();
    // The nearest handler of a press, walking up from what was hit.
    for (GameObject* o = &g->gameObject(); o; o = o->parent()) {
      if (auto* b = o->GetComponent<Button>(); b && b->enabled()) {
        p.button = b->ref<Button>();
        break;
      }
      if (auto* f = o->GetComponent<InputField>(); f && f->enabled()) {
        p.field = f->ref<InputField>();
        break;
      }
      // A slider that is not interactable is passed over and the walk goes on upward, whereas an
      // enabled button ends the walk even if it may not be pressed.
      if (auto* s = o->GetComponent<Slider>(); s && s->enabled() && s->interactable) {
        p.slider = s->ref<Slider>();
        break;
      }
    }
    // Looked up apart from the control, so a press on a button inside a list holds both and can
    // still become a drag.
    if (ScrollRect* s = InParents<ScrollRect>(&g->gameObject())) p.scroll = s->ref<ScrollRect>();
  }
  // Pressing anywhere but the focused field ends its editing.
  if (InputField* f = focused_.get(); f && f != p.field.get()) {
    // Cleared before Blur, because Blur invokes onEndEdit and its listeners should find no focused
    // field.
    focused_.reset();
    f->Blur();
  }
  if (Button* b = p.button.get(); b && b->IsInteractable()) b->SetPressed(true);
  if (Slider* s = p.slider.get(); s && !CanvasGroup::AllowsInteraction(s->gameObject()))
    p.slider.reset();
  if (Slider* s = p.slider.get()) s->SetFromScreenPoint(screen);
  presses_.push_back(std::move(p));
}

void EventSystem::PointerMove(Vec2 screen, int pointerId) {
  Press* p = Find(pointerId);
  if (!p) return;
  Vec2 prev = p->last;
  p->last = screen;
  // A held slider takes the move, so a list around it does not scroll.
  if (Slider* s = p->slider.get()) {
    s->SetFromScreenPoint(screen);
    return;
  }
  ScrollRect* scroll = p->scroll.get();
  if (!scroll) return;
  if (!p->dragging) {
    // Measured from the start of the press, so small moves add up: with a threshold of 10, three
    // moves of 4 pixels in one direction give 4, 8, then 12, and the third starts the drag.
    if ((screen - p->start).length() < dragThreshold) return;
    p->dragging = true;
    if (Button* b = p->button.get()) b->SetPressed(false);
    // The first drag step covers the whole way from the start, so the content does not lag behind
    // by the threshold.
    prev = p->start;
  }
  Canvas* c = p->canvas.get();
  if (!c) return;
  scroll->DragBy(c->ScreenToCanvas(screen) - c->ScreenToCanvas(prev));
}

void EventSystem::PointerUp(Vec2 screen, int pointerId) {
  Press* found = Find(pointerId);
  if (!found) return;
  // Taken out of presses_ before any handler runs, so p stays usable even if a handler changes
  // that vector.
  Press p = std::move(*found);
  presses_.erase(presses_.begin() + (found - presses_.data()));
  if (Button* b = p.button.get()) b->SetPressed(false);
  if (p.dragging) return;
  Graphic* g = Raycast(screen);
  if (!g) return;
  // Released over the same control it was pressed on.
  for (GameObject* o = &g->gameObject(); o; o = o->parent()) {
    if (auto* b = o->GetComponent<Button>(); b && b->enabled()) {
      // Whether or not it matches, the nearest control ends the walk, so a button further up gets
      // no click.
      if (b == p.button.get()) b->Click();
      return;
    }
    if (auto* f = o->GetComponent<InputField>(); f && f->enabled()) {
      if (f == p.field.get() && f->interactable && f->isActiveAndEnabled() &&
          CanvasGroup::AllowsInteraction(*o)) {
        // Focus moves the caret to the end, so a field already focused is left alone to keep its
        // caret.
        if (!f->focused()) f->Focus();
        focused_ = f->ref<InputField>();
      }
      return;
    }
    if (auto* s = o->GetComponent<Slider>(); s && s->enabled() && s->interactable) return;
  }
}

void EventSystem::Wheel(Vec2 screen, float notches) {
  Graphic* g = Raycast(screen);
  if (!g) return;
  // The sign flips here: 2 notches at a sensitivity of 30 become ScrollBy(-60).
  if (ScrollRect* s = InParents<ScrollRect>(&g->gameObject()))
    s->ScrollBy(-notches * s->scrollSensitivity);
}

InputField* EventSystem::FieldTakingKeys() {
  InputField* f = focused_.get();
  if (f && !f->isActiveAndEnabled()) {
    // Hidden or switched off while focused: it loses the focus instead of taking keys.
    focused_.reset();
    f->Blur();
    return nullptr;
  }
  return f;
}

void EventSystem::TextInput(std::string_view text) {
  if (InputField* f = FieldTakingKeys()) f->OnTextInput(text);
}

void EventSystem::Key(EditKey key) {
  InputField* f = FieldTakingKeys();
  if (!f) return;
  f->OnKey(key);
  // Enter makes the field blur itself inside OnKey, so focused_ is brought back in step here.
  if (!f->focused()) focused_.reset();
}

}  // namespace ui
