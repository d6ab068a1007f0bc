// Test fixture for the app shell's behaviours: a clean engine at 24 fps (EngineFixture) whose resources
// come from a small folder of stand-in files made for the test (the two songs and the speech bubbles),
// so the tests do not depend on the generated art. Helpers build buttons and UI objects.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace shell::test {

class ShellFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    for (const char* song : {"Sounds/melodie-principala", "Sounds/melodie-podium"}) scratch.Write(std::string(song) + ".ogg", "OggS");
    for (const char* name : {"Amelia", "Elle", "Lydia", "Mia", "Violet"}) PutPng(std::string("Sprites/butoane&co/norisor") + name);
    platform::Resources::SetRoot(resources.string());
  }

  // A UI object (with a rect) under parent, or a root when parent is null.
  platform::GameObject* Ui(const std::string& name, platform::GameObject* parent = nullptr, float height = 100) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    o->AddComponent<platform::RectTransform>()->sizeDelta = {100, height};
    return o;
  }
  // A button with its picture (buttons are hit through their pictures).
  platform::Button* MakeButton(const std::string& name, platform::GameObject* parent = nullptr) {
    platform::GameObject* o = Ui(name, parent);
    o->AddComponent<platform::Image>();
    return o->AddComponent<platform::Button>();
  }
  // A click on the object, delivered as input at the start of the next frame, which runs.
  void Tap(platform::GameObject* o) {
    platform::Engine::QueueClickOn(o);
    Frame();
  }

  // Writes <path>.png holding the header of a 1 x 1 PNG: all the resource loader reads.
  void PutPng(const std::string& path) const {
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1};
    scratch.Write(path + ".png", std::string(reinterpret_cast<const char*>(header), sizeof header));
  }

  testing_support::ScratchFolder scratch{"shell"};
  const std::filesystem::path resources = scratch.Path();
};

}  // namespace shell::test
