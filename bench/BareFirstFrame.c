/* The anchor of the start-up benchmark: the smallest honest SDL program that does what the game does
 * before its first frame, a window of the game's default size and flags with a renderer, one frame
 * cleared to the game's backdrop colour and presented. It prints the moment of that present on the
 * monotonic clock ("first-present-ns N"), the clock the launching benchmark shares, and quits.
 *
 * Plain C linking SDL2 alone, so that the launch pays only for what any SDL program pays: the dynamic
 * loader, SDL's own libraries and SDL_Init.
 *
 * With --sound it also opens an audio device as the game's mixer does (44.1 kHz, 16-bit stereo,
 * 1024-frame buffers, playing silence) once its frame is up, so that its quitting, device closing
 * included, is the anchor of the game's. */
#include <SDL.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

static void Silence(void* user, Uint8* stream, int length) {
  (void)user;
  memset(stream, 0, (size_t)length);
}

int main(int argc, char** argv) {
  const int sound = argc > 1 && strcmp(argv[1], "--sound") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "bare: cannot start SDL video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    fprintf(stderr, "bare: cannot open a window with a renderer: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 255, 230, 240, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);

  SDL_AudioDeviceID device = 0;
  if (sound && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Silence;
    device = SDL_OpenAudioDevice(NULL, 0, &want, NULL, 0);
    if (device) SDL_PauseAudioDevice(device, 0);
  }

  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  printf("first-present-ns %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  fflush(stdout);

  if (device) SDL_CloseAudioDevice(device);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
