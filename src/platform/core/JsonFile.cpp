#include "platform/core/JsonFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace platform {

JsonFile::Result JsonFile::Read(const std::string& path) {
  Result result;
  result.value = nlohmann::json(nlohmann::json::value_t::discarded);
  // Only a regular file is opened: nothing waits on a FIFO or a device at a content path.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return result;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxBytes) return result;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return result;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return result;
  result.value = nlohmann::json::parse(bytes, nullptr, false);
  result.outcome = result.value.is_discarded() ? Outcome::Invalid : Outcome::Parsed;
  return result;
}

}  // namespace platform
