/*
 * Builds sounds as numbers: the themes are written as lists of notes on a grid of sixteenths, and
 * one renderer turns such a list into 16-bit samples. Chords and Melody append to a theme's list,
 * the theme functions add bass and drums bar by bar, and Render mixes the voices around the loop,
 * smooths the result and scales it. The noise drums share one random source, so note order affects
 * them. Click skips all this and writes its samples directly.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Dice.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Voice { kBell, kPad, kBass, kPluck, kKick, kHat, kClap, kShaker };

struct Note {
  int step;    // in sixteenths from the start of the loop
  int length;  // in sixteenths
  int pitch;   // MIDI note number (ignored by the drums)
  Voice voice;
  double level;
};

// Pitch 69 gives 440 Hz and every 12 steps up double it, so 60 gives about 261.6 Hz. Dividing by
// 12.0 keeps the fraction.
double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// One sample of a voice, t seconds into a note of `seconds` length.
double VoiceSample(Voice voice, double f, double t, double seconds, Dice& noise) {
  // A 6 ms rise keeps notes from starting with a click. The pad and shaker have their own slower
  // rise; kick, hat and clap start at once.
  const double attack = std::min(1.0, t / 0.006);
  switch (voice) {
    case Voice::kBell: {
      const double env = attack * std::exp(-t * 2.6);
      return env * (std::sin(2 * kPi * f * t) + 0.28 * std::sin(4 * kPi * f * t) * std::exp(-t * 6) +
                    0.12 * std::sin(6 * kPi * f * t) * std::exp(-t * 9));
    }
    case Voice::kPad: {
      // After its rise the pad holds its level until the written length is over, then fades out in
      // 0.3 s. The second sine is slightly sharp and beats against the first, about 1.3 times a
      // second at 440 Hz.
      const double in = std::min(1.0, t / 0.12), out = std::clamp((seconds + 0.3 - t) / 0.3, 0.0, 1.0);
      return in * out * (std::sin(2 * kPi * f * t) + 0.5 * std::sin(2 * kPi * f * 1.003 * t) + 0.2 * std::sin(4 * kPi * f * t));
    }
    case Voice::kBass: {
      const double env = attack * std::exp(-t * 3.0) * std::clamp((seconds - t) / 0.03 + 1, 0.0, 1.0);
      return env * (std::sin(2 * kPi * f * t) + 0.25 * std::sin(6 * kPi * f * t));
    }
    case Voice::kPluck: {
      const double env = attack * std::exp(-t * 14);
      double v = 0;
      // Odd harmonics at 1/h strength give a hollow, square-like tone. The highest pluck in the
      // themes is about 784 Hz, so its top harmonic, 5488 Hz, stays under half the sample rate.
      for (int h = 1; h <= 7; h += 2) v += std::sin(2 * kPi * f * h * t) / h;
      return env * v;
    }
    case Voice::kKick: {
      const double sweep = 50 + 90 * std::exp(-t * 30);
      return std::exp(-t * 18) * std::sin(2 * kPi * sweep * t);
    }
    case Voice::kHat: return std::exp(-t * 90) * (noise.Next() * 2 - 1);
    case Voice::kShaker: return std::min(1.0, t / 0.01) * std::exp(-t * 45) * (noise.Next() * 2 - 1);
    case Voice::kClap: return std::exp(-t * 30) * (noise.Next() * 2 - 1) * (t < 0.01 || t > 0.018 ? 1.0 : 0.4);
  }
  return 0;
}

// Seconds a voice goes on past its written length. Pad and bass need more than their fade times of
// 0.3 and 0.03 s, or they would be cut off before reaching silence.
double Tail(Voice voice) {
  switch (voice) {
    case Voice::kBell: return 1.6;
    case Voice::kPad: return 0.35;
    case Voice::kBass: return 0.05;
    case Voice::kPluck: return 0.35;
    default: return 0.3;
  }
}

Sound Render(const std::vector<Note>& notes, double bpm, int steps) {
  const double stepSeconds = 60.0 / bpm / 4;
  // At 104 beats a minute, 128 steps last 18.46 s, or 407077 samples. The count must be above
  // zero, since the wrap below divides by it.
  const auto total = static_cast<std::size_t>(std::lround(steps * stepSeconds * Synth::kRate));
  std::vector<double> mix(total, 0.0);
  Dice noise(7);
  for (const Note& n : notes) {
    const double seconds = n.length * stepSeconds;
    const double f = Frequency(n.pitch);
    const auto start = static_cast<std::size_t>(std::lround(n.step * stepSeconds * Synth::kRate));
    const auto count = static_cast<std::size_t>((seconds + Tail(n.voice)) * Synth::kRate);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / Synth::kRate;
      // the loop is seamless: what rings past the end sounds again at the start
      mix[(start + i) % total] += n.level * VoiceSample(n.voice, f, t, seconds, noise);
    }
  }
  // a gentle one-pole low-pass takes the edge off, then the mix is brought to a safe peak
  // (the filter is run over the loop once first, so its state at the start is the one it has at the end)
  double previous = 0;
  // This pass leaves the mix unchanged. Each sample keeps 0.45 of the old state, so the starting 0
  // is forgotten long before the end.
  for (double v : mix) previous += 0.55 * (v - previous);
  for (double& v : mix) {
    v = previous + 0.55 * (v - previous);
    previous = v;
  }
  // The tiny start value avoids a division by zero when the mix is silent. The loudest sample ends
  // at 0.8 of full scale, so note levels matter only relative to each other.
  double peak = 1e-9;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  Sound sound;
  sound.rate = Synth::kRate;
  sound.channels = 1;
  sound.samples.reserve(total);
  for (double v : mix) sound.samples.push_back(static_cast<std::int16_t>(std::lround(v / peak * 0.8 * 32767)));
  return sound;
}

void Chords(std::vector<Note>& out, const std::vector<std::vector<int>>& bars, double level) {
  for (std::size_t b = 0; b < bars.size(); ++b) {
    for (int pitch : bars[b]) out.push_back({static_cast<int>(b) * 16, 16, pitch, Voice::kPad, level});
  }
}

void Melody(std::vector<Note>& out, const std::vector<std::array<int, 3>>& notes, Voice voice, double level) {
  for (const auto& n : notes) out.push_back({n[0], n[1], n[2], voice, level});
}

}  // namespace

Sound Synth::MainTheme() {
  std::vector<Note> notes;
  const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62},
                                                {60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}};
  Chords(notes, chords, 0.10);
  // Bass roots are listed apart from the chords, so the two must be changed together. Each bar
  // plays the root, then the fifth, 7 semitones up.
  const int roots[] = {48, 45, 41, 43, 48, 45, 41, 43};
  for (int b = 0; b < 8; ++b) {
    notes.push_back({b * 16, 8, roots[b], Voice::kBass, 0.35});
    notes.push_back({b * 16 + 8, 8, roots[b] + 7, Voice::kBass, 0.25});
    for (int k = 0; k < 4; ++k) notes.push_back({b * 16 + k * 4 + 2, 1, 0, Voice::kShaker, 0.05});
  }
  Melody(notes, {{0, 4, 76},  {4, 4, 79},  {8, 2, 81},   {10, 2, 79},  {12, 4, 76},  {16, 4, 72},  {20, 4, 76}, {24, 6, 74},
                 {30, 2, 72}, {32, 4, 69}, {36, 4, 72},  {40, 4, 77},  {44, 4, 76},  {48, 6, 74},  {54, 2, 76}, {56, 4, 74},
                 {60, 4, 71}, {64, 4, 76}, {68, 4, 79},  {72, 4, 84},  {76, 4, 81},  {80, 4, 79},  {84, 4, 76}, {88, 6, 81},
                 {94, 2, 79}, {96, 4, 77}, {100, 4, 76}, {104, 4, 74}, {108, 4, 72}, {112, 8, 74}, {120, 4, 71}},
         Voice::kBell, 0.42);
  return Render(notes, 104, 8 * 16);
}

Sound Synth::PodiumTheme() {
  std::vector<Note> notes;
  const std::vector<std::vector<int>> chords = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60},
                                                {60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};
  Chords(notes, chords, 0.07);
  const int roots[] = {48, 43, 45, 41, 48, 43, 45, 41};
  for (int b = 0; b < 8; ++b) {
    for (int k = 0; k < 8; ++k) notes.push_back({b * 16 + k * 2, 2, roots[b] + ((k % 4 == 3) ? 12 : 0), Voice::kBass, 0.3});
    for (int k = 0; k < 4; ++k) {
      notes.push_back({b * 16 + k * 4, 1, 0, Voice::kKick, 0.55});
      notes.push_back({b * 16 + k * 4 + 2, 1, 0, Voice::kHat, 0.12});
    }
    notes.push_back({b * 16 + 4, 1, 0, Voice::kClap, 0.22});
    notes.push_back({b * 16 + 12, 1, 0, Voice::kClap, 0.22});
    const auto& chord = chords[static_cast<std::size_t>(b)];
    for (int k = 0; k < 16; ++k) {
      // The k % 3 needs three notes in each chord. Sixteen steps make five rounds and one more, so
      // a bar ends on its chord's first note.
      notes.push_back({b * 16 + k, 1, chord[static_cast<std::size_t>(k % 3)] + 12, Voice::kPluck, 0.06});
    }
  }
  Melody(notes,
         {{0, 2, 79},  {2, 2, 79},   {4, 2, 81},   {6, 2, 79},   {8, 4, 76},   {12, 4, 72},  {16, 2, 74},  {18, 2, 74},  {20, 2, 76},
          {22, 2, 74}, {24, 4, 71},  {28, 4, 67},  {32, 2, 72},  {34, 2, 76},  {36, 4, 81},  {40, 2, 79},  {42, 2, 81},  {44, 4, 84},
          {48, 4, 81}, {52, 2, 79},  {54, 2, 77},  {56, 4, 76},  {60, 4, 74},  {64, 2, 79},  {66, 2, 79},  {68, 2, 81},  {70, 2, 79},
          {72, 4, 76}, {76, 4, 72},  {80, 2, 74},  {82, 2, 74},  {84, 2, 76},  {86, 2, 74},  {88, 4, 71},  {92, 4, 67},  {96, 2, 72},
          {98, 2, 76}, {100, 2, 81}, {102, 2, 84}, {104, 4, 83}, {108, 4, 81}, {112, 4, 77}, {116, 2, 76}, {118, 2, 74}, {120, 8, 79}},
         Voice::kBell, 0.36);
  return Render(notes, 124, 8 * 16);
}

Sound Synth::Click() {
  Sound sound;
  sound.rate = kRate;
  const int count = kRate * 60 / 1000;
  Dice noise(3);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 700 + 900 * std::exp(-t * 140);
    // The pitch falls from 1600 Hz towards 700, so the phase is summed sample by sample; using f *
    // t would bend the pitch away from f. By 60 ms the tone has decayed to about 0.0007.
    phase += 2 * kPi * f / kRate;
    const double v = std::exp(-t * 120) * std::sin(phase) + 0.15 * std::exp(-t * 600) * (noise.Next() * 2 - 1);
    sound.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * 0.7, -1.0, 1.0) * 32767)));
  }
  return sound;
}

}  // namespace artgen
