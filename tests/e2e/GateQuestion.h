// What the grown-ups' gate asks, read from a dump, and the taps that answer it: for tests that must
// get past the gate to reach what it guards.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/Dump.h"
#include "e2e/ScenePaths.h"
#include "e2e/Scripts.h"

namespace e2e {

// What the open dialog asks, as the dump reports it on the gate that asked.
struct Question {
  std::vector<int> factors;  // the two numbers named
  std::vector<int> task;     // the three digits of their product, to tap in order
  std::vector<int> keys;     // the digit on each key, by key index

  static Question Of(const Dump& d, const std::string& control) {
    const auto gate = d.Component(control, "GrownUpGate");
    if (gate.is_null()) return {};
    return {gate["factors"].get<std::vector<int>>(), gate["taskDigits"].get<std::vector<int>>(), gate["keyDigits"].get<std::vector<int>>()};
  }
  std::string TapDigit(int digit) const {
    for (std::size_t k = 0; k < keys.size(); ++k)
      if (keys[k] == digit) return scripts::Tap(paths::GateKey(static_cast<int>(k)));
    ADD_FAILURE() << "no key shows " << digit;
    return "";
  }
  std::string Answer() const {
    std::string s;
    for (int digit : task) s += TapDigit(digit);
    return s;
  }
  // A key that is not the first digit of the answer.
  std::string WrongKey() const { return TapDigit((task.at(0) + 1) % 10); }
};

}  // namespace e2e
