/*
 * The builder copies its extras into each request, so changing it after Build() leaves earlier
 * requests as they were.
 */
#include "platform/adsdk/AdRequest.h"

#include <utility>

namespace platform::adsdk {

AdRequest::Builder& AdRequest::Builder::AddExtra(const std::string& key, const std::string& value) {
  extras_[key] = value;
  return *this;
}

AdRequest AdRequest::Builder::Build() const { return AdRequest(extras_); }

AdRequest::AdRequest(std::map<std::string, std::string> extras) : extras_(std::move(extras)) {}

}  // namespace platform::adsdk
