/*
 * Keeps one ordered, process-wide list of data parts and works out which of them a user still
 * waits for; ReadyFor is only MissingFor with an empty answer.
 */
#include "platform/assets/DataArrival.h"

#include <algorithm>

#include "platform/core/ProcessState.h"

namespace platform {
namespace {

std::vector<DataArrival::Part>& Parts() {
  static std::vector<DataArrival::Part> parts;
  return parts;
}
const bool kRegistered = ProcessState::Register("DataArrival", [] { Parts().clear(); });

}  // namespace

void DataArrival::Expect(std::vector<Part> parts) { Parts() = std::move(parts); }

void DataArrival::Arrived(const std::string& part) {
  for (Part& p : Parts())
    if (p.name == part) p.arrived = true;
}

std::string DataArrival::MissingFor(const std::string& user) {
  const auto& parts = Parts();
  const auto own = std::find_if(parts.begin(), parts.end(),
                                [&](const Part& p) { return std::find(p.neededBy.begin(), p.neededBy.end(), user) != p.neededBy.end(); });
  if (own == parts.end()) return {};
  // Runs from the first part up to the user's own, so with A in, B missing and C in, a user of C
  // still waits for B.
  for (auto it = parts.begin(); it <= own; ++it)
    if (!it->arrived) return it->name;
  return {};
}

bool DataArrival::ReadyFor(const std::string& user) { return MissingFor(user).empty(); }

bool DataArrival::AllArrived() {
  return std::all_of(Parts().begin(), Parts().end(), [](const Part& p) { return p.arrived; });
}

}  // namespace platform
