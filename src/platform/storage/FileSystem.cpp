#include "platform/storage/FileSystem.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

namespace platform {

FileSystem::NewFile::NewFile(NewFile&& other) noexcept : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, kNoHandle)) {}

FileSystem::NewFile& FileSystem::NewFile::operator=(NewFile&& other) noexcept {
  if (this != &other) {
    if (IsOpen()) Drop(handle_);
    path_ = std::move(other.path_);
    handle_ = std::exchange(other.handle_, kNoHandle);
  }
  return *this;
}

FileSystem::NewFile::~NewFile() {
  if (IsOpen()) Drop(handle_);
}

std::string FileSystem::UniqueToken() {
  // Seeded once from the system's entropy and the clock, so two processes started together differ;
  // the game's own Random is never touched (its sequence belongs to the seed the run was given).
  static std::mt19937_64 source = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
    return std::mt19937_64(seed);
  }();
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string token(8, '0');
  for (char& c : token) c = kLetters[source() % (sizeof kLetters - 1)];
  return token;
}

}  // namespace platform
