// One saved magazine cover: the 21 values of a cover record (look and facing in 0 to 15, frame,
// title, subtitle and filter in 16 to 19, the girl's character index in 20), enough to redraw the
// cover without her wardrobe record, and the skin tone and hair colour she had (choices, 0 her own).
// Written to and read from the save file as {"Vec":[...]}, with "SkinTone" and "HairColour" after it
// only when they are not 0: a cover in her own tone and colour is the same line as it always was, a
// reader that knows only "Vec" skips the two extra keys, and a cover saved before they existed reads
// as 0 and 0, her own tone and colour, which is how it was drawn then.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/storage/RecordJson.h"
#include "wardrobe/CoverRecord.h"

namespace album {

struct Serilizer2 {
  // The record's layout is wardrobe::CoverRecord's.
  static constexpr int kValues = wardrobe::CoverRecord::kValues;
  static constexpr int kCharacter = wardrobe::CoverRecord::kCharacter;

  std::vector<std::int32_t> Vec = std::vector<std::int32_t>(kValues, 0);
  std::int32_t SkinTone = 0;
  std::int32_t HairColour = 0;
};
// The record's JSON form, by hand rather than with DRESSUP_RECORD for the keys left out at 0.
inline void DressupRecordWrite(platform::RecordJson::Json& json, const Serilizer2& cover) {
  json = platform::RecordJson::Json::object();
  platform::RecordJson::WriteField(json, "Vec", cover.Vec);
  if (cover.SkinTone != 0) platform::RecordJson::WriteField(json, "SkinTone", cover.SkinTone);
  if (cover.HairColour != 0) platform::RecordJson::WriteField(json, "HairColour", cover.HairColour);
}
inline bool DressupRecordRead(const platform::RecordJson::Json& json, Serilizer2& cover) {
  return json.is_object() && platform::RecordJson::ReadField(json, "Vec", cover.Vec) &&
         platform::RecordJson::ReadField(json, "SkinTone", cover.SkinTone) &&
         platform::RecordJson::ReadField(json, "HairColour", cover.HairColour);
}

}  // namespace album
