// The program in a browser page (the web build): the page (src/backends/web/site/page.js) has read the
// data folder back from the browser's storage and the assets lie in the packaged file system; Run sets
// the game up on the page's canvas and hands the loop to the browser, which calls one frame of the game
// per animation frame. The page reaches the game through the dressup_* functions (WebProgram.cpp).
#pragma once

namespace app {

class WebProgram {
 public:
  WebProgram() = delete;

  // Returns at once with the browser calling the frames; non-zero when the game cannot start.
  static int Run();
};

}  // namespace app
