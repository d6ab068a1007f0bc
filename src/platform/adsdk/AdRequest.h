// One request for an ad, as handed to LoadAd: a set of string extras (for instance "npa" = "1" to
// ask for non-personalised ads). Built with AdRequest::Builder; a built request does not change.
#pragma once
#include <map>
#include <string>

namespace platform::adsdk {

class AdRequest {
 public:
  class Builder {
   public:
    // Adds an extra; a second value for the same key replaces the first.
    Builder& AddExtra(const std::string& key, const std::string& value);
    AdRequest Build() const;

   private:
    std::map<std::string, std::string> extras_;
  };

  const std::map<std::string, std::string>& GetExtras() const { return extras_; }

 private:
  explicit AdRequest(std::map<std::string, std::string> extras);

  std::map<std::string, std::string> extras_;
};

}  // namespace platform::adsdk
