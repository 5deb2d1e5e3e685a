#pragma once

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

// A list row template without a row view: a button with a child image named "Image".
inline engine::GameObject& PlainButtonRow(engine::GameObject& parent) {
  engine::GameObject& row = parent.CreateChild("Buton");
  row.AddComponent<ui::RectTransform>();
  row.AddComponent<ui::Image>();
  row.AddComponent<ui::Button>();
  engine::GameObject& img = row.CreateChild("Image");
  img.AddComponent<ui::RectTransform>();
  img.AddComponent<ui::Image>();
  return row;
}
