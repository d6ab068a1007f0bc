// artgen: draws the game's placeholder sprites and synthesises its music and click into a
// resource folder.
//
//   artgen --out DIR [--jobs N] [--only TEXT]   write everything (or the paths containing TEXT)
//   artgen --list                               print every file it writes, one per line
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <charconv>
#include <chrono>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "Catalog.h"
#include "Generator.h"

namespace {

// Returns 2 so callers can write "return Usage(...)"; bad arguments thus stay distinct from the 1
// that main returns when generation fails.
int Usage(const std::string& problem) {
  std::cerr << "artgen: " << problem << "\n"
            << "usage: artgen --out DIR [--jobs N] [--only TEXT]\n"
            << "       artgen --list\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, only;
  bool list = false;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Advances i past the value so the loop does not read it as an option. Whatever comes next is
    // taken, even another option: "--out --list" names a folder called "--list".
    auto value = [&](std::string_view name) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)name;
      return argv[++i];
    };
    if (arg == "--list") {
      list = true;
    } else if (arg == "--out") {
      const char* v = value(arg);
      if (v == nullptr) return Usage("--out needs a folder");
      out = v;
    } else if (arg == "--only") {
      const char* v = value(arg);
      if (v == nullptr) return Usage("--only needs a text");
      only = v;
    } else if (arg == "--jobs") {
      const char* v = value(arg);
      // The empty text gives from_chars a valid range when the value is absent; the null test
      // below still rejects that case.
      const std::string_view text = v == nullptr ? "" : v;
      int n = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
      // Comparing end with the text's end refuses trailing characters: "4x" parses as 4 but stops
      // at the x. "0" parses fully and fails n < 1.
      if (v == nullptr || ec != std::errc() || end != text.data() + text.size() || n < 1) {
        return Usage("--jobs needs a whole number of at least 1");
      }
      jobs = n;
    } else {
      return Usage("unknown argument '" + std::string(arg) + "'");
    }
  }

  std::vector<artgen::Asset> assets = artgen::Catalog::All();
  // Handled before the folder check and the filter, so --list works without --out and prints the
  // whole catalog even when --only is given.
  if (list) {
    for (const auto& asset : assets) std::cout << asset.FileName() << "\n";
    return 0;
  }
  if (out.empty()) return Usage("nothing to do: give --out DIR or --list");
  if (!only.empty()) {
    // A plain, case-sensitive substring match on the path. An empty --only value never gets here
    // and selects everything.
    std::erase_if(assets, [&](const artgen::Asset& a) { return a.path.find(only) == std::string::npos; });
    if (assets.empty()) return Usage("no resource path contains '" + only + "'");
  }

  const auto start = std::chrono::steady_clock::now();
  artgen::Generator generator(out, jobs);
  // The second argument is true when --only narrowed the list, which tells Run that assets is not
  // the full catalog.
  const bool ok = generator.Run(assets, !only.empty(), std::cerr);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (ok) {
    std::cout << "artgen: wrote " << assets.size() << " resources to " << out << " in " << seconds << " s\n";
  } else {
    std::cerr << "artgen: some resources could not be written to " << out << " (see above)\n";
  }
  // hand back cairo's and fontconfig's caches so leak checkers see a clean exit
  cairo_debug_reset_static_data();
  // Comes after the cairo reset because cairo's font caches can hold fontconfig objects, which
  // must be released before fontconfig shuts down.
  FcFini();
  return ok ? 0 : 1;
}
