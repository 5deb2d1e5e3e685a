#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace game {

// One skill button of the main screen: hidden while its skill has level 0, a tap runs the skill
// and starts its cooldown, shown by a filling overlay and a countdown. The moment of the last
// use is stored, so a cooldown runs on in real time across restarts.
class SkillButtonController : public engine::Component {
 public:
  // The active skill's name, exactly; also the first part of the stored key.
  std::string yetenekID;
  engine::Ref<ui::Button> skillButton;
  engine::Ref<ui::Image> cooldownOverlay;
  engine::Ref<ui::Label> cooldownText;
  engine::Ref<engine::GameObject> kilitIkonu;

  void Start() override;
  void Update() override;

  // Bound to the button's click.
  void UseSkill();
  // A level of the skill was bought.
  void UnlockSkill();
  void CheckUnlockStatus();
  // Picks up a cooldown from the stored moment of the last use.
  void OfflineCooldownKontrol();

  // The stored key of the last use of a skill.
  static std::string SonKullanimAnahtari(const std::string& yetenekID) {
    return yetenekID + "_SonKullanim";
  }
  // "mm:ss" of a remaining time; the minutes are not carried into hours.
  static std::string GeriSayimYazisi(float kalanSaniye);

  bool IsUnlocked() const { return isUnlocked; }
  bool IsOnCooldown() const { return isOnCooldown; }
  float CurrentCooldownTimer() const { return currentCooldownTimer; }
  float MaxCooldown() const { return maxCooldown; }

 private:
  // The cooldown of the skill at its level; the current one without the skill manager.
  float CooldownAl();
  void Hazir();

  bool isUnlocked = false;
  bool isOnCooldown = false;
  float currentCooldownTimer = 0;
  float maxCooldown = 1;
};

}  // namespace game
