#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

// An engine with an empty scene holding one canvas on a 1080 x 1920 window (so screen pixels
// are canvas units with y flipped).
struct UiTest : ::testing::Test {
  engine::Engine engine;
  engine::Scene* scene = nullptr;
  ui::Canvas* canvas = nullptr;

  UiTest() {
    engine.scenes().Register(0, "ui", [](engine::Scene&) {});
    engine.scenes().LoadSceneNow(0);
    scene = engine.scenes().active();
    auto& root = scene->CreateObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    canvas = &root.AddComponent<ui::Canvas>();
    canvas->SetScreenSize(1080, 1920);
  }

  engine::GameObject& root() { return canvas->gameObject(); }

  // A point-anchored element of the given size whose pivot sits at `pos` from its parent's
  // centre.
  static ui::RectTransform& Element(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                                    engine::Vec2 size) {
    auto& o = parent.CreateChild(std::move(name));
    auto& rt = o.AddComponent<ui::RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
  }

  // Screen pixel of a canvas point on the 1080 x 1920 window.
  static engine::Vec2 Screen(float x, float y) { return {x, 1920 - y}; }
};
