// velmora-bare-window: an empty window of the game's size, the yardstick for start-up time and memory.

#include <SDL.h>

#include <iostream>

#include "resident_memory.h"

int main(int /*argc*/, char** /*argv*/) {
  constexpr int kFrames = 10;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_RendererInfo info;
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) {
    std::cerr << SDL_GetError() << '\n';
    return EXIT_FAILURE;
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  std::cout << "bare window on " << info.name << ": " << velmora::footprint::residentMegabytes() << " MB\n";
  return EXIT_SUCCESS;
}
