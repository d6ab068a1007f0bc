// The saved covers as the save file holds them: {"Poze":[{"Vec":[...]}, ...]}, the oldest cover first.
#pragma once
#include <vector>

#include "album/Serilizer2.h"
#include "platform/storage/RecordJson.h"

namespace album {

struct Serilizer {
  std::vector<Serilizer2> Poze;
};
DRESSUP_RECORD(Serilizer, Poze)

}  // namespace album
