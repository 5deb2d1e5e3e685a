/*
 * Finds objects, images and labels in a hierarchy; the two name searches recurse depth first here,
 * while the others use GameObject's component queries.
 */
#include "ui/Find.h"

#include "ui/Image.h"
#include "ui/Label.h"

namespace ui {

engine::GameObject* FindObjectNamed(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (const auto& child : root.children()) {
    // A destroyed child is skipped together with everything below it.
    if (child->destroyed()) continue;
    if (auto* found = FindObjectNamed(*child, name)) return found;
  }
  return nullptr;
}

namespace {

Image* Named(const engine::GameObject& o, std::string_view name) {
  for (auto& ch : o.children()) {
    if (ch->destroyed()) continue;
    // A matching name without an Image does not end the search: its children and later siblings
    // are still tried.
    if (ch->name() == name)
      if (auto* img = ch->GetComponent<Image>()) return img;
    if (auto* img = Named(*ch, name)) return img;
  }
  return nullptr;
}

}  // namespace

void FindImagesBelow(const engine::GameObject& obj, std::vector<Image*>& out) {
  auto found = obj.GetComponentsInChildren<Image>(true);
  out.insert(out.end(), found.begin(), found.end());
}

Image* FindImageNamed(const engine::GameObject& root, std::string_view name) {
  return Named(root, name);
}

Label* FindLabel(const engine::GameObject& obj, bool includeHidden) {
  return obj.GetComponentInChildren<Label>(includeHidden);
}

}  // namespace ui
