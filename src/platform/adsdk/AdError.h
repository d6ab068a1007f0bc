// An error the ad network reports: a failed load or a failed show. Clients read the message text
// (it goes to the debug log); the code follows the mobile-ads SDK's numbering.
#pragma once
#include <string>
#include <utility>

namespace platform::adsdk {

class AdError {
 public:
  static constexpr int kInternalError = 0;
  static constexpr int kNoFill = 3;
  static constexpr int kAdNotReady = 4;
  static constexpr int kAdAlreadyShowing = 5;

  AdError(int code, std::string message) : code_(code), message_(std::move(message)) {}

  int GetCode() const { return code_; }
  const std::string& GetMessage() const { return message_; }

 private:
  int code_;
  std::string message_;
};

}  // namespace platform::adsdk
