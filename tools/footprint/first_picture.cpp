// Preloaded into a program, this ends it the moment it has shown its first picture, so that timing the
// program times its start-up.

#include <dlfcn.h>

#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  reinterpret_cast<void (*)(SDL_Renderer*)>(::dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  std::_Exit(EXIT_SUCCESS);
}
