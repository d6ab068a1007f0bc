// What the initialisation callback receives: the status of every adapter by name. The map is
// ordered by adapter name, so every run enumerates it in the same order.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/adsdk/AdapterStatus.h"

namespace platform::adsdk {

class InitializationStatus {
 public:
  explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters) : adapters_(std::move(adapters)) {}

  const std::map<std::string, AdapterStatus>& GetAdapterStatusMap() const { return adapters_; }

 private:
  std::map<std::string, AdapterStatus> adapters_;
};

}  // namespace platform::adsdk
