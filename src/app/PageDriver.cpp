/*
 * Splits a scripted command in two: Command issues it and records the frames or seconds left in
 * one shared Pending, and AfterFrame counts that record down. A command that issues without an
 * error overwrites the record, so the next one has to wait until nothing is pending.
 */
#include "app/PageDriver.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ScriptDriver.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Application.h"

namespace app {
namespace {

struct Pending {
  bool active = false;
  long long frames = 0;
  double until = 0;  // on the page's clock; 0: no wait
};
Pending& P() {
  static Pending p;
  return p;
}
const bool kRegistered = platform::ProcessState::Register("PageDriver", [] { PageDriver::Reset(); });

}  // namespace

std::string PageDriver::Command(const std::string& line, double nowSeconds) {
  std::ostringstream out;
  nlohmann::json reply;
  try {
    const ScriptDriver::Advance advance = ScriptDriver::Issue(line, 1, out);
    Pending& p = P();
    // In the page the game quits where its loop sees the request (see docs/web.md).
    if (advance.quit) platform::Application::Quit();
    p.frames = advance.quit ? 0 : advance.frames;
    p.until = advance.quit || advance.seconds <= 0 ? 0 : nowSeconds + advance.seconds;
    p.active = p.frames > 0 || p.until > 0;
    reply = {{"out", out.str()}, {"pending", p.active}};
  } catch (const ScriptError& e) {
    reply = {{"error", "script:" + std::to_string(e.line) + ": " + e.message}, {"out", out.str()}};
  } catch (const std::exception& e) {
    reply = {{"error", e.what()}, {"out", out.str()}};
  }
  // Printed text that is not valid UTF-8 gets replacement characters; the default handler would
  // throw here, outside the try block.
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PageDriver::AfterFrame(double nowSeconds) {
  Pending& p = P();
  if (!p.active) return false;
  if (p.frames > 0) --p.frames;
  // Both conditions have to be met. With 3 frames and no deadline, the third call returns true.
  if (p.frames > 0 || (p.until > 0 && nowSeconds < p.until)) return false;
  p = {};
  return true;
}

void PageDriver::Reset() { P() = {}; }

}  // namespace app
