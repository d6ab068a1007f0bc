// The pictograms on the game's buttons, drawn in one flat style by IconPainter.
#pragma once

namespace artgen {

enum class Icon {
  kPlay,
  kAlbum,
  kSettings,
  kMore,
  kPrivacy,
  kPolicy,
  kRate,
  kBack,
  kNext,
  kPrev,
  kClose,
  kYes,
  kNo,
  kReset,
  kMirror,
  kShutter,
  kSave,
  kDelete,
  kKeep,
  kWink,
  kHome,
  kMusic,
  kSound,
  kUp,
  kDown,
  kOk,
  kExit,
  kCake,
  kSurprise,
  kUndo,
  kWalls,
  kFloor,
  kLights,
  kConfetti,
  kFrame,
  kTitles,
  kSubtitles,
  kFilters,
};

}  // namespace artgen
